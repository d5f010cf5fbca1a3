// Pictures of the general-data panels 13 to 64 on the request paper, checked on every run
// for clipped captions, controls on each other and frames off their places; with
// TV_SHOT_DIR set they are also written there (under Xvfb for the real fonts).

#include "LayoutChecks.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4PersonTypes.h"
#include "request/Utv4Request.h"
#include "request/view/UVisualFirmDoc.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

using namespace tv;
using namespace tv::request;
using namespace tv::request::view;

namespace {

QTreeWidgetItem *FindEntry(QTreeWidget *List, const QString &Caption)
{
    // Matches the whole caption at any depth of the tree and takes the first hit. With no hit it
    // gives null, which the tests stop on with QVERIFY.
    const QList<QTreeWidgetItem *> found = List->findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// What typing does to an element.
void Type(TtvNodeHandler *Handler, const QString &Text)
{
    // The text goes into the XML first and the handler is told second, so whatever it does on a
    // change already sees the new text.
    IXMLNode n = Handler->XMLNode();
    n.SetText(Text);
    Handler->ChildNodeChanged();
}

} // namespace

class TestUtv4GeneralPanels13Pictures final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The active query answers true so that the outcome does not hang
    // on whether the test has the desktop's focus.
    void initTestCase()
    {
        StartUp();
        StartUpRequest();
        StartUpEditor();
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
        // Unset and empty both mean no pictures; Shoot then returns before it uses FDir.
        FShots = !qEnvironmentVariableIsEmpty("TV_SHOT_DIR");
        FDir = QDir(qEnvironmentVariable("TV_SHOT_DIR"));
    }
    // The service holds a pointer to a member of this object, so it is taken out before the object
    // goes.
    void cleanupTestCase() { SetMessageService(nullptr); }

    // Each row is one run of RegistrationPanels with a view of its own. The caption must equal the
    // list entry letter for letter, dash and spaces included, or FindEntry returns null and the
    // run fails.
    void RegistrationPanels_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("file");
        QTest::newRow("14") << QStringLiteral("14 - Könyvvizsgálók") << QStringLiteral("reg_alt14.png");
        QTest::newRow("16") << QStringLiteral("16 - Jogelőd") << QStringLiteral("reg_alt16.png");
        QTest::newRow("45") << QStringLiteral("45 - Elektronikus elérhetőség") << QStringLiteral("reg_alt45.png");
        QTest::newRow("53") << QStringLiteral("53 - Mérleg fordulónap") << QStringLiteral("reg_alt53.png");
    }
    void RegistrationPanels()
    {
        QFETCH(QString, caption);
        QFETCH(QString, file);
        TtvVisualFirmDoc view;
        view.resize(1400, 1100);
        view.SetMainWindowActiveQuery([] { return true; });
        view.OpenEmptyRegDocument(7);
        view.StoreCurrentXML();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTreeWidgetItem *entry = FindEntry(view.ListView(), caption);
        QVERIFY(entry);
        view.ScrollToItem(entry);
        // Lets the scroll and any pending layout take effect before the picture and the measuring.
        QApplication::processEvents();
        // The picture is saved before the check, so a panel that fails the check still leaves its
        // picture to look at.
        QVERIFY(Shoot(view.Paper(), file));
        test::CheckPaper(view.Paper());
        if (QTest::currentTestFailed())
            return;
    }

    // A representative in a change request: an "egyéb:" office, a person with a signing
    // certificate and a firm; the frame in two pictures.
    void ChangeRepresentative()
    {
        TtvVisualFirmDoc view;
        view.resize(1400, 1100);
        view.SetMainWindowActiveQuery([] { return true; });
        view.OpenEmptyChangeDocument(7);
        // The cast is not checked at run time: the first sub-section of Rovat_13 in an empty
        // change document has to exist and be a TAlrovat_13.
        auto *a = static_cast<TAlrovat_13 *>(
            view.VáltozásbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_13->Alrovatok().first());
        // All fields are filled through the model's handlers before the view is shown, so the
        // panel comes up with its data in place.
        Type(a->KépviseletMódja, QStringLiteral("önálló"));
        Type(a->Tisztség->Tisztségviselő, QStringLiteral("egyéb: Cégvezető-helyettes"));
        TSzemélymutató *p = a->TermészetesSzemély->Személymutató;
        Type(p->Név, QStringLiteral("Kovács Éva"));
        Type(p->SzületésiIdő, QStringLiteral("1975-04-12"));
        Type(p->AnyjaNeve, QStringLiteral("Szabó Ilona"));
        Type(p->AdóazonosítóJel, QStringLiteral("8123456789"));
        Type(p->Lakóhely->TagoltCím->Irsz, QStringLiteral("1055"));
        Type(p->Lakóhely->TagoltCím->Hely, QStringLiteral("Budapest"));
        Type(p->Lakóhely->TagoltCím->Terület, QStringLiteral("Kossuth Lajos"));
        Type(p->Lakóhely->TagoltCím->Jelleg, QStringLiteral("tér"));
        Type(p->Lakóhely->TagoltCím->Hsz, QStringLiteral("1"));
        Type(a->TermészetesSzemély->AláíróTanúsítvány,
             QStringLiteral("-----BEGIN CERTIFICATE-----\r\nMIIB\r\n-----END CERTIFICATE-----"));
        // The firm goes into the same entry as the person above, so one frame has to hold both
        // sets of fields.
        TCégazonosító *firm = a->Cégmutató->CégAzonosító;
        Type(firm->Név, QStringLiteral("Példa Tanácsadó Korlátolt Felelősségű Társaság"));
        Type(firm->Cégjegyzékszám, QStringLiteral("0109654321"));
        Type(firm->TagoltCím->Irsz, QStringLiteral("1011"));
        Type(firm->TagoltCím->Hely, QStringLiteral("Budapest"));
        view.StoreCurrentXML();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTreeWidgetItem *entry = FindEntry(view.ListView(), QStringLiteral("13 - Képviseletre jogosultak"));
        QVERIFY(entry);
        view.ScrollToItem(entry);
        QApplication::processEvents();
        QVERIFY(Shoot(view.Paper(), QStringLiteral("change_alt13_top.png")));
        test::CheckPaper(view.Paper());
        if (QTest::currentTestFailed())
            return;
        QScrollBar *bar = view.Paper()->verticalScrollBar();
        // Moves on from where ScrollToItem stopped. The scroll bar limits the value to its range,
        // so with less than 800 left it ends at the bottom.
        bar->setValue(bar->value() + 800);
        QApplication::processEvents();
        QVERIFY(Shoot(view.Paper(), QStringLiteral("change_alt13_bottom.png")));
        test::CheckPaper(view.Paper());
        if (QTest::currentTestFailed())
            return;
    }

private:
    TRecordingMessageService FMessages;
    QDir FDir;
    bool FShots = false; // pictures only where asked for

    // Without TV_SHOT_DIR this succeeds and grabs nothing. With it, a failed save, such as into a
    // folder that does not exist, gives false and fails the calling test.
    bool Shoot(QWidget *Widget, const QString &File)
    {
        return !FShots || Widget->grab().save(FDir.filePath(File));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestUtv4GeneralPanels13Pictures)
#include "tst_Utv4GeneralPanels13Pictures.moc"
