/*
 * Tests how a Hungarian postal code fills in the rest of an address. An edited code or country
 * reaches the filler through the node handlers; the filler looks up the towns, updates the town
 * list and, when the user is typing, also sets town and district and moves the focus. The Address
 * struct wires document, controls and filler together, and the tests vary one condition at a time:
 * code, country, focus, the ChangesFocus setting or a deleted control. The code lists have to be
 * started before the tests run.
 */
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/codelists/Utv4IrszDB.h"
#include "core/editor/Utv4ZipNoHandler.h"
#include "core/model/Startup.h"

#include "EditorFixture.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QVBoxLayout>

using namespace tv;
using tv::test::TDocFixture;

namespace {

// An address with its postal-code boxes, town list, district and the field after them,
// wired the way the address stripe wires them.
struct Address
{
    // Starts with an old town and district but no code, so a test can tell "left alone" (Régi,
    // II.) from "cleared" and "filled".
    explicit Address(const QString &Country)
        : D(QStringLiteral("<Cím><Ország>%1</Ország><Irsz/><Település>Régi</Település><Kerület>II.</Kerület>"
                           "<Közterület/></Cím>")
                .arg(Country))
    {
        auto *l = new QVBoxLayout(&W);
        ZipNo = new TtvZipNoHandler(&W);
        City = new TtvEditWithList(&W);
        District = new TtvEdit(&W);
        After = new TtvEdit(&W);
        // The casts give the braced list one element type, which the loop needs. The order here is
        // also the order of the controls in the layout.
        for (QWidget *w : {static_cast<QWidget *>(ZipNo), static_cast<QWidget *>(City),
                           static_cast<QWidget *>(District), static_cast<QWidget *>(After)})
            l->addWidget(w);
        D.H(QStringLiteral("Irsz"))->SetXMLInputControl(ZipNo);
        D.H(QStringLiteral("Település"))->SetXMLInputControl(City);
        D.H(QStringLiteral("Kerület"))->SetXMLInputControl(District);
        D.H(QStringLiteral("Közterület"))->SetXMLInputControl(After);
        Filler.SetCity(City);
        Filler.SetDistrict(District);
        Filler.SetControlAfterAutofill(After);
        Filler.SetZipNoControl(ZipNo);
        Filler.SetCountryNode(D.H(QStringLiteral("Ország")));
        Filler.SetZipNoNode(D.H(QStringLiteral("Irsz")));
        // Subscribed last, when the filler already has its controls and nodes, because a change
        // may call it at once. The lambda captures this, so it works on this one Address.
        for (const char *name : {"Ország", "Irsz"})
            D.H(QString::fromUtf8(name))->SubscribeToOnChange([this](TtvNodeHandler *) { Filler.ZipOrCountryChanged(); });
    }
    QString Text(const char *Name) const { return D.Text(QString::fromUtf8(Name)); }

    // First member: the constructor needs the document before it can bind a control, and it is
    // destroyed after the controls and the filler.
    TDocFixture D;
    QWidget W;
    TtvZipNoHandler *ZipNo;
    TtvEditWithList *City;
    TtvEdit *District;
    TtvEdit *After;
    // Declared last and so destroyed first, while the controls owned by W and the nodes in D still
    // exist.
    TtvZipNoFiller Filler;
};

} // namespace

class TestUtv4ZipNoHandler final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        // The code lists start after the base library and are shut down before it.
        StartUpCodeLists();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase()
    {
        SetApplicationActiveQuery({});
        ShutDownCodeLists();
        ShutDown();
    }

    void zipNoBoxes()
    {
        TtvZipNoHandler z;
        QCOMPARE(z.ColCount(), 4);
        z.SetXMLValue(QStringLiteral("1a39"));
        // One letter makes the whole value refused; no digits are kept. XMLValueRefused() tells
        // this from a value that was really empty.
        QCOMPARE(z.GetXMLValue(), QString());
        QVERIFY(z.XMLValueRefused());
        // A blank inside is accepted and keeps its place, so the later digits do not move to the
        // left.
        z.SetXMLValue(QStringLiteral("1 39"));
        QCOMPARE(z.GetXMLValue(), QStringLiteral("1 39"));
        // Loading makes the control as wide as its boxes.
        z.resize(200, 26);
        z.SetDefaultColWidth(20);
        z.Loaded();
        // The earlier width of 200 is replaced by four columns of 20 plus one pixel, which goes to
        // the last column.
        QCOMPARE(z.width(), 4 * 20 + 1);
        QCOMPARE(z.ColWidth(0), 20);
        QCOMPARE(z.ColWidth(3), 21);
        // The town name is compared without regard to case.
        QVERIFY(TtvZipNoFiller::IsZipNoInDB(QStringLiteral("1139"), QStringLiteral("budapest")));
        QVERIFY(!TtvZipNoFiller::IsZipNoInDB(QStringLiteral("1139"), QStringLiteral("Szeged")));
    }

    void typingACodeFillsTheAddress_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("district");
        QTest::addColumn<QString>("focus");
        const QStringList none;
        // The code settles both town and district, so the focus skips them and goes to the field
        // after.
        QTest::newRow("Budapest") << "HU" << "1139" << QStringList{QStringLiteral("Budapest")} << "Budapest" << "XIII." << "After";
        // A missing country is treated like Hungary.
        QTest::newRow("no country") << "" << "1011" << QStringList{QStringLiteral("Budapest")} << "Budapest" << "I." << "After";
        // The code gives a town but no district: the old district is cleared and gets the focus,
        // so that the user can fill it in. The country code may be in lower case.
        QTest::newRow("one town") << "hu" << "9985" << QStringList{QStringLiteral("Felsőszölnök")} << "Felsőszölnök" << ""
                                  << "District";
        // Until the code is complete nothing is looked up and the old address stays; a foreign
        // country or an unknown code ends the same way.
        QTest::newRow("three digits") << "HU" << "113" << none << "Régi" << "II." << "ZipNo";
        QTest::newRow("abroad") << "DE" << "1139" << none << "Régi" << "II." << "ZipNo";
        QTest::newRow("unknown code") << "HU" << "0000" << none << "Régi" << "II." << "ZipNo";
    }
    void typingACodeFillsTheAddress()
    {
        QFETCH(QString, country);
        QFETCH(QString, code);
        QFETCH(QStringList, lines);
        QFETCH(QString, town);
        QFETCH(QString, district);
        QFETCH(QString, focus);
        Address a(country);
        QVERIFY(tv::test::ShowActive(a.W));
        // The boxes need the focus: loadingFillsOnlyTheList() shows that without it just the list
        // is filled.
        a.ZipNo->setFocus();
        tv::test::TypeText(a.ZipNo, code);
        QCOMPARE(a.City->Lines(), lines);
        // With one town or none there is nothing to choose, so the list button stays away.
        QVERIFY(!a.City->ButtonVisible());
        QCOMPARE(a.City->text(), town);
        QCOMPARE(a.Text("Település"), town);
        QCOMPARE(a.District->text(), district);
        QCOMPARE(a.Text("Kerület"), district);
        QWidget *focused = QApplication::focusWidget();
        // Turns the name in the data row into the control; the casts give the conditional a common
        // type.
        QCOMPARE(focused, focus == QLatin1String("After") ? static_cast<QWidget *>(a.After)
                          : focus == QLatin1String("District") ? static_cast<QWidget *>(a.District)
                                                : static_cast<QWidget *>(a.ZipNo));
    }

    void aSharedCodeOpensTheTownList()
    {
        const QStringList towns = TownsOfZipNo(QStringLiteral("9983"));
        // Guards the data behind the test: later steps pick the second town, at(1).
        QCOMPARE(towns.size(), 2);
        Address a(QStringLiteral("HU"));
        QVERIFY(tv::test::ShowActive(a.W));
        a.ZipNo->setFocus();
        tv::test::TypeText(a.ZipNo, QStringLiteral("9983"));
        QCOMPARE(a.City->Lines(), towns);
        QVERIFY(a.City->ButtonVisible());
        QCOMPARE(a.District->text(), QString()); // cleared while typing
        // The old town stays until the user has chosen, as the code alone cannot decide between
        // the two.
        QCOMPARE(a.City->text(), QStringLiteral("Régi"));
        QComboBox *cb = a.City->ComboBox();
        QVERIFY(cb);
        // The popup may open after some event processing, so its visibility is polled.
        QTRY_VERIFY(cb->view()->isVisible());
        // visualRect() is in viewport coordinates, which is why the click goes to the viewport and
        // not to the view.
        QTest::mouseClick(cb->view()->viewport(), Qt::LeftButton, {},
                          cb->view()->visualRect(cb->model()->index(1, 0)).center());
        QCOMPARE(a.City->text(), towns.at(1));
        QCOMPARE(a.City->selectedText(), towns.at(1));
        QCOMPARE(a.Text("Település"), towns.at(1));
        QVERIFY(a.City->hasFocus());
        // The combo box exists just while the list is open; its removal may come later, hence
        // another poll.
        QTRY_VERIFY(!a.City->ComboBox());
    }

    void loadingFillsOnlyTheList()
    {
        Address a(QStringLiteral("HU"));
        QVERIFY(tv::test::ShowActive(a.W));
        a.After->setFocus(); // the boxes are not focused
        // Set from code while another field has the focus: the node and the town list follow, but
        // town, district and focus stay as they were.
        a.ZipNo->SetXMLValue(QStringLiteral("1139"));
        QCOMPARE(a.Text("Irsz"), QStringLiteral("1139"));
        QCOMPARE(a.City->Lines(), QStringList{QStringLiteral("Budapest")});
        QCOMPARE(a.City->text(), QStringLiteral("Régi"));
        QCOMPARE(a.District->text(), QStringLiteral("II."));
        QVERIFY(a.After->hasFocus());

        // Without ChangesFocus typing only fills the list too.
        a.Filler.SetChangesFocus(false);
        a.ZipNo->setFocus();
        // Empties the boxes, which still hold 1139, so that the four typed digits have room.
        a.ZipNo->SetXMLValue(QString());
        tv::test::TypeText(a.ZipNo, QStringLiteral("9983"));
        QCOMPARE(a.City->Lines().size(), 2);
        // The same shared code opens the list in aSharedCodeOpensTheTownList(); here the two towns
        // are listed but no popup appears and the district is kept.
        QVERIFY(!a.City->ComboBox());
        QCOMPARE(a.District->text(), QStringLiteral("II."));
    }

    void freedControlsAreForgotten()
    {
        Address a(QStringLiteral("HU"));
        delete a.District;
        delete a.After;
        // The filler must drop its pointers when a control is destroyed elsewhere, so both now
        // read as null.
        QVERIFY(!a.Filler.District());
        QVERIFY(!a.Filler.ControlAfterAutofill());
        QVERIFY(tv::test::ShowActive(a.W));
        a.ZipNo->setFocus();
        tv::test::TypeText(a.ZipNo, QStringLiteral("1139"));
        // Filling goes on with the controls that are left, without a district or a field to move
        // to.
        QCOMPARE(a.City->text(), QStringLiteral("Budapest"));
        delete a.City;
        QVERIFY(!a.Filler.City());
        a.Filler.ZipOrCountryChanged(); // nothing to fill
    }
};

QTEST_MAIN(TestUtv4ZipNoHandler)
#include "tst_Utv4ZipNoHandler.moc"
