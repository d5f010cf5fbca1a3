/*
 * Exercises a stripe on which one office is picked from two groups, leading offices as check boxes
 * and other offices as radio buttons, each group with an edit for an office typed by hand. Each
 * test builds its elements with TOffices, binds a handler through SetNodeHandler, then compares
 * boxes, edits and errors with the stored XML. A choice made in one group empties the element of
 * the other, and a typed office is stored behind the prefix "egyéb: ". Pending events are run
 * before checks that a value has stayed put, because a click also queues a write.
 */
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "request/Utv4PersonTypes.h"
#include "request/view/Utv4Tisztseg.h"

#include "TestSupport.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;

namespace {

// The same sentence is expected in two places, as the tool tip of the edit and as the handler's
// StateString.
const QString SOtherLeading = QStringLiteral("Az egyéb vezető tisztség megnevezése kötelező.");
const QString SOther = QStringLiteral("Az egyéb tisztség megnevezése kötelező.");

// A request part holding offices, one per element, each with its handler.
struct TOffices
{
    // The values go into the XML unescaped, so a test row must not use markup characters. The
    // two-argument arg() fills both places in one pass, so a percent marker inside a value is not
    // filled again. Handlers[i] belongs to Values[i].
    explicit TOffices(const QList<std::pair<QString, QString>> &Values)
    {
        QString xml = QStringLiteral("<R>");
        for (const auto &[leading, other] : Values)
            xml += QStringLiteral("<Tisztség><VezetőTisztségviselő>%1</VezetőTisztségviselő>"
                                  "<Tisztségviselő>%2</Tisztségviselő><Tisztség/></Tisztség>")
                       .arg(leading, other);
        D = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(xml + QStringLiteral("</R>")));
        D->SetDocumentType(dtRegistration);
        int pos = 0;
        for (qsizetype i = 0; i < Values.size(); ++i)
            Handlers << new TTisztség(D->DocumentElementHandler(), QStringLiteral("Tisztség"), pos);
        // Done once the handlers exist, so that whatever their construction did is not counted as
        // a change when a test asks IsDocumentModified.
        D->StoreCurrentXML();
    }
    // Reads the XML node behind the handler and not the stripe, so it shows what was really
    // written.
    QString Leading(int I = 0) const { return Handlers[I]->VezetőTisztségviselő->XMLNode().Text(); }
    QString Other(int I = 0) const { return Handlers[I]->Tisztségviselő->XMLNode().Text(); }
    // D owns the document, while Handlers are plain pointers that this struct does not delete. The
    // tests declare TOffices ahead of the stripe, so the stripe is destroyed first, with its
    // handler still there.
    std::unique_ptr<TtvDocument> D;
    QList<TTisztség *> Handlers;
};

// Gives the object names of all ticked boxes, joined by commas, or an empty text when none is
// ticked. Comparing with a single name therefore also proves that no second box is ticked: two
// would give "tvCheckBox2,tvRadioButton2".
QString Ticked(const TtvTisztseg &S)
{
    QStringList names;
    for (const TCRBase *box : S.findChildren<TCRBase *>())
        if (box->Checked())
            names << box->objectName();
    return names.join(QLatin1Char(','));
}

// The tool tip counts only while the edit is flagged with an error, so a tip left over without the
// flag reads as no error.
QString ShownError(const TtvEdit *Edit)
{
    return Edit->XMLError() ? Edit->toolTip() : QString();
}

} // namespace

class TestUtv4Tisztseg final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        SetApplicationActiveQuery([] { return true; });
    }

    void bindingShowsTheStoredOffice_data()
    {
        QTest::addColumn<QString>("leading");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("edit1");
        QTest::addColumn<QString>("edit2");
        QTest::addColumn<QString>("error1");
        QTest::addColumn<QString>("error2");
        // A null string compares equal to an empty one, so this one value serves for an empty
        // element, no ticked box, an empty edit and no error.
        const QString none;
        QTest::newRow("named other office")
            << none << QStringLiteral("egyéb: Cégvezető-helyettes") << QStringLiteral("tvRadioButton7") << none
            << QStringLiteral("Cégvezető-helyettes") << none << none;
        // Blanks are trimmed for display only. The edit shows "titkár", while the element must
        // keep "egyéb:   titkár  " exactly as loaded.
        QTest::newRow("named other office, blanks trimmed")
            << none << QStringLiteral("egyéb:   titkár  ") << QStringLiteral("tvRadioButton7") << none
            << QStringLiteral("titkár") << none << none;
        // The prefix with nothing behind it still picks the box, and the missing name is reported
        // on the edit at once.
        QTest::newRow("unnamed other office") << none << QStringLiteral("egyéb: ") << QStringLiteral("tvRadioButton7")
                                              << none << none << none << SOther;
        QTest::newRow("unnamed other leading office")
            << QStringLiteral("egyéb: ") << none << QStringLiteral("tvCheckBox8") << none << none << SOtherLeading
            << none;
        QTest::newRow("named other leading office")
            << QStringLiteral("egyéb: főtitkár") << none << QStringLiteral("tvCheckBox8")
            << QStringLiteral("főtitkár") << none << none << none;
        QTest::newRow("leading office") << QStringLiteral("ügyvezető") << none << QStringLiteral("tvCheckBox2") << none
                                        << none << none << none;
        QTest::newRow("last leading office") << QStringLiteral("igazgatóság elnöke") << none
                                             << QStringLiteral("tvCheckBox7") << none << none << none << none;
        QTest::newRow("other office") << none << QStringLiteral("felszámoló") << QStringLiteral("tvRadioButton6")
                                      << none << none << none << none;
        // Without the prefix the value is not taken for a typed office: no box is ticked, no error
        // is shown and the element keeps its text.
        QTest::newRow("matching no box") << none << QStringLiteral("titkár") << none << none << none << none << none;
        // This value ticks the same box as the prefix does, but carries no name, so the edit is
        // empty and in error. The stored text is not rewritten to the prefix form.
        QTest::newRow("the other box's own value") << QStringLiteral("egyéb1") << none << QStringLiteral("tvCheckBox8")
                                                   << none << none << SOtherLeading << none;
        QTest::newRow("nothing") << none << none << none << none << none << none << none;
    }
    void bindingShowsTheStoredOffice()
    {
        QFETCH(QString, leading);
        QFETCH(QString, other);
        QFETCH(QString, ticked);
        QFETCH(QString, edit1);
        QFETCH(QString, edit2);
        QFETCH(QString, error1);
        QFETCH(QString, error2);
        TOffices o({{leading, other}});
        TtvTisztseg s;
        s.SetNodeHandler(o.Handlers[0]);
        // Lets any write queued by the binding happen now, so that the checks below would catch
        // it.
        QApplication::processEvents();
        QCOMPARE(Ticked(s), ticked);
        QCOMPARE(s.tvEdit1->text(), edit1);
        QCOMPARE(s.tvEdit2->text(), edit2);
        // Each edit is enabled exactly when the box it belongs to is ticked, in every row.
        QCOMPARE(s.tvEdit1->isEnabled(), s.tvCheckBox8->Checked());
        QCOMPARE(s.tvEdit2->isEnabled(), s.tvRadioButton7->Checked());
        QCOMPARE(ShownError(s.tvEdit1), error1);
        QCOMPARE(ShownError(s.tvEdit2), error2);
        // Binding only reads: both elements keep their loaded text, unnormalised values included,
        // and the document stays unmodified.
        QCOMPARE(o.Leading(), leading);
        QCOMPARE(o.Other(), other);
        QVERIFY(!o.D->IsDocumentModified());
    }

    void oneChoiceWritesBothElements()
    {
        TOffices o({{QStringLiteral("ügyvezető"), QString()}});
        TtvTisztseg s;
        s.SetNodeHandler(o.Handlers[0]);
        Show(s);
        Click(s.tvRadioButton2);
        // The click itself has to fill one element and empty the other, before any event is
        // processed. The same values are checked again afterwards, since a late write could bring
        // "ügyvezető" back.
        QCOMPARE(o.Leading(), QString());
        QCOMPARE(o.Other(), QStringLiteral("tag"));
        QApplication::processEvents();
        QCOMPARE(Ticked(s), QStringLiteral("tvRadioButton2"));
        QCOMPARE(o.Leading(), QString());
        QCOMPARE(o.Other(), QStringLiteral("tag"));
        QVERIFY(o.D->IsDocumentModified());

        // The step in the other direction, from a radio button to a check box, must clear "tag" in
        // the same way.
        Click(s.tvCheckBox5);
        QCOMPARE(o.Leading(), QStringLiteral("igazgatótanácsi tag"));
        QCOMPARE(o.Other(), QString());
        // A second click takes the choice back.
        Click(s.tvCheckBox5);
        QCOMPARE(o.Leading(), QString());
        QCOMPARE(Ticked(s), QString());
    }

    void theOtherLeadingOfficeIsTyped()
    {
        // The stored office matches no box, so nothing is ticked to begin with, yet choosing a
        // leading office must still clear it.
        TOffices o({{QString(), QStringLiteral("titkár")}});
        TtvTisztseg s;
        s.SetNodeHandler(o.Handlers[0]);
        Show(s);
        QVERIFY(!s.tvEdit1->isEnabled());
        Click(s.tvCheckBox8);
        QVERIFY(s.tvEdit1->isEnabled());
        QVERIFY(s.tvEdit1->hasFocus());
        // The prefix is written as soon as the box is ticked, before a name is typed. That puts
        // the element into the unnamed state, so edit and handler report the same error.
        QCOMPARE(o.Leading(), QStringLiteral("egyéb: "));
        QCOMPARE(o.Other(), QString());
        QCOMPARE(ShownError(s.tvEdit1), SOtherLeading);
        QCOMPARE(o.Handlers[0]->State(), tvsError);
        QCOMPARE(o.Handlers[0]->StateString(), SOtherLeading);

        // The blanks around the typed name are not stored, and the first valid name clears the
        // error on the edit and on the handler.
        tv::test::TypeText(s.tvEdit1, QStringLiteral("  igazgató-helyettes "));
        QCOMPARE(o.Leading(), QStringLiteral("egyéb: igazgató-helyettes"));
        QCOMPARE(ShownError(s.tvEdit1), QString());
        QCOMPARE(o.Handlers[0]->State(), tvsOK);

        // Leaving the typed office empties and disables its edit. Emptying it must not write
        // "egyéb: " over the new choice, neither now nor from the event queue.
        Click(s.tvCheckBox2);
        QVERIFY(!s.tvEdit1->isEnabled());
        QCOMPARE(s.tvEdit1->text(), QString());
        QCOMPARE(o.Leading(), QStringLiteral("ügyvezető"));
        QApplication::processEvents();
        QCOMPARE(o.Leading(), QStringLiteral("ügyvezető"));
    }

    void theOtherOfficeIsTyped()
    {
        TOffices o({{QStringLiteral("vezérigazgató"), QString()}});
        TtvTisztseg s;
        s.SetNodeHandler(o.Handlers[0]);
        Show(s);
        // The radio button group follows the same course: focus goes to its own edit, the leading
        // office is cleared and the error stays until a name is typed.
        Click(s.tvRadioButton7);
        QVERIFY(s.tvEdit2->hasFocus());
        QCOMPARE(o.Leading(), QString());
        QCOMPARE(ShownError(s.tvEdit2), SOther);
        tv::test::TypeText(s.tvEdit2, QStringLiteral("műszaki ellenőr"));
        QCOMPARE(o.Other(), QStringLiteral("egyéb: műszaki ellenőr"));
        QCOMPARE(ShownError(s.tvEdit2), QString());
        Click(s.tvRadioButton4);
        QCOMPARE(o.Other(), QStringLiteral("más munkavállaló"));
        QVERIFY(!s.tvEdit2->isEnabled());
        QCOMPARE(s.tvEdit2->text(), QString());
    }

    void theSpaceKeyWritesToo()
    {
        TOffices o({{QString(), QString()}});
        TtvTisztseg s;
        s.SetNodeHandler(o.Handlers[0]);
        Show(s);
        // The keyboard reaches the boxes by another route than the mouse, so the write is checked
        // separately here, after the events have run. The second key press also crosses from the
        // radio buttons to the check boxes.
        s.tvRadioButton1->setFocus();
        QTest::keyClick(s.tvRadioButton1, Qt::Key_Space);
        QApplication::processEvents();
        QCOMPARE(o.Other(), QStringLiteral("cégvezető"));
        s.tvCheckBox3->setFocus();
        QTest::keyClick(s.tvCheckBox3, Qt::Key_Space);
        QApplication::processEvents();
        QCOMPARE(o.Leading(), QStringLiteral("vezérigazgató"));
        QCOMPARE(o.Other(), QString());
    }

    void rebindingShowsTheNextOfficeAndWritesNothingIntoIt()
    {
        TOffices o({{QStringLiteral("ügyvezető"), QString()}, {QString(), QStringLiteral("titkár")}});
        TtvTisztseg s;
        s.SetNodeHandler(o.Handlers[0]);
        Show(s);
        // The write queued by the click must not reach the next office.
        Click(s.tvRadioButton3);
        // Rebinds with no event processing in between, so the queued write is still pending when
        // the handler changes. The first office keeps what the click wrote directly, the second
        // keeps "titkár".
        s.SetNodeHandler(o.Handlers[1]);
        QApplication::processEvents();
        QCOMPARE(o.Other(0), QStringLiteral("végelszámoló"));
        QCOMPARE(o.Leading(0), QString());
        QCOMPARE(o.Other(1), QStringLiteral("titkár"));
        // The second office matches no box, so the tick set for the first one has to disappear.
        QCOMPARE(Ticked(s), QString());
        // The first office's elements no longer follow the stripe.
        Click(s.tvRadioButton2);
        QCOMPARE(o.Other(1), QStringLiteral("tag"));
        QCOMPARE(o.Other(0), QStringLiteral("végelszámoló"));

        // With no handler bound a click must be harmless: the element bound last keeps "tag".
        s.SetNodeHandler(nullptr);
        Click(s.tvRadioButton1);
        QCOMPARE(o.Other(1), QStringLiteral("tag"));
    }

private:
    // Focus and mouse input need a window that is active and really on the screen, so this waits
    // for it before any click.
    static void Show(TtvTisztseg &S)
    {
        S.show();
        QApplication::setActiveWindow(&S);
        QVERIFY(QTest::qWaitForWindowExposed(&S));
    }
    // Aims at the drawn mark and not at the middle of the widget, which may lie beyond the mark
    // and its label when the widget is wide.
    static void Click(TCRBase *Box)
    {
        QTest::mouseClick(Box, Qt::LeftButton, {}, Box->GlyphArea().center());
    }
};

QTEST_MAIN(TestUtv4Tisztseg)
#include "tst_Utv4Tisztseg.moc"
