/*
 * Checks that the indefinite tick and the end date of a duration chapter exclude each other when
 * the user edits them, yet are both shown when a file already holds both. Each test builds its own
 * host, which owns a new document and a window with the panel, and binds the panel to a chapter.
 * Mouse clicks and typed digits then go to the controls, and the outcome is read back from the
 * chapter's XML text and its state. The founding side starts before the editor and shuts down
 * after it.
 */
#include "FoundingTestFiles.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4DateSimple.h"
#include "founding/FoundingFiles.h"
#include "founding/view/Utv4LOIdo.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace Qt::StringLiterals;

namespace {

const QString sBoth = u"A működés időtartama vagy határozatlan lehet, vagy végdátummal rendelkezhet."_s;

// The duration panel on a window, over a new Kft's chapter.
struct THost
{
    // Declared before the window, so it is destroyed after it: the panel, a child of the window,
    // goes while the chapter it is bound to still exists.
    std::unique_ptr<TFoundingFile> File = NewFoundingDocument(tlotKftTársaságiSzerződés);
    QWidget Window;
    TtvLOIdoMukodesIdotartama *Panel = new TtvLOIdoMukodesIdotartama(&Window);

    TMűködésIdőtartama *Model() const { return File->LétesítőOkirat->KftTársaságiSzerződés->MűködésIdőtartama; }
    QString Indefinite() const { return Model()->Határozatlan->XMLNode().Text(); }
    QString EndDate() const { return Model()->VégDátum->XMLNode().Text(); }

    // Binds first and shows second, so values set in the model beforehand are what the panel
    // displays. Returns false if the window does not become active in time; the tests stop there,
    // as focus and typing depend on an active window.
    bool Show()
    {
        Panel->SetNodeHandler(Model());
        Panel->AssignControls();
        Window.resize(700, 100);
        Window.show();
        Window.activateWindow();
        return QTest::qWaitForWindowActive(&Window);
    }
    void TypeDate(const QString &Digits)
    {
        Panel->tvdsVegDatum->setFocus();
        QTest::keyClicks(Panel->tvdsVegDatum, Digits);
    }
};

} // namespace

class TestUtv4LOIdo final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::StartUpFoundingTest();
        StartUpEditor();
    }
    void cleanupTestCase()
    {
        ShutDownEditor();
        test::ShutDownFoundingTest();
    }

    void tickingEmptiesTheDate()
    {
        THost h;
        QVERIFY(h.Show());
        h.TypeDate(u"20301231"_s);
        // Eight digits typed without separators, 20301231, reach the XML as 2030-12-31.
        QCOMPARE(h.EndDate(), u"2030-12-31"_s);
        QCOMPARE(h.Indefinite(), QString());

        QTest::mouseClick(h.Panel->tvcbHatarozatlan, Qt::LeftButton);
        QVERIFY(h.Panel->tvcbHatarozatlan->GetChecked());
        QCOMPARE(h.Indefinite(), u"true"_s);
        QCOMPARE(h.EndDate(), QString());
        QCOMPARE(h.Panel->tvdsVegDatum->GetXMLValue(), QString());
        QCOMPARE(h.Model()->State(), tvsOK);
    }

    void typingADateUnticks()
    {
        THost h;
        QVERIFY(h.Show());
        QTest::mouseClick(h.Panel->tvcbHatarozatlan, Qt::LeftButton);
        QCOMPARE(h.Indefinite(), u"true"_s);

        // The year alone is enough to clear the tick. The second call continues the same date, so
        // 2031 and then 0630 give 2031-06-30.
        h.TypeDate(u"2031"_s);
        QVERIFY(!h.Panel->tvcbHatarozatlan->GetChecked());
        QCOMPARE(h.Indefinite(), QString());
        h.TypeDate(u"0630"_s);
        QCOMPARE(h.EndDate(), u"2031-06-30"_s);
        QCOMPARE(h.Model()->State(), tvsOK);
    }

    // Binding shows a file's values as they stand: both kept, and the chapter in error.
    void bothInAFileStayAndAreAnError()
    {
        THost h;
        // Set directly in the model before Show, so no control's edit can empty the other value.
        h.Model()->Határozatlan->SetLeafText(u"true"_s);
        h.Model()->VégDátum->SetLeafText(u"2030-01-01"_s);
        QVERIFY(h.Show());
        QVERIFY(h.Panel->tvcbHatarozatlan->GetChecked());
        QCOMPARE(h.Panel->tvdsVegDatum->GetXMLValue(), u"2030-01-01"_s);
        QCOMPARE(h.Indefinite(), u"true"_s);
        QCOMPARE(h.EndDate(), u"2030-01-01"_s);
        QCOMPARE(h.Model()->State(), tvsError);
        QCOMPARE(h.Model()->StateString(), sBoth);
    }

    // Neither is an error too; an empty chapter says first that it is required.
    void neitherIsAnError()
    {
        THost h;
        QVERIFY(h.Show());
        QCOMPARE(h.Model()->State(), tvsError);
        QCOMPARE(h.Model()->StateString(), u"A működés időtartamának megadása kötelező."_s);
        QTest::mouseClick(h.Panel->tvcbHatarozatlan, Qt::LeftButton);
        QCOMPARE(h.Model()->State(), tvsOK);
        QTest::mouseClick(h.Panel->tvcbHatarozatlan, Qt::LeftButton);
        // Unticking leaves the text empty rather than "false", so the chapter counts as not filled
        // in again.
        QCOMPARE(h.Indefinite(), QString());
        QCOMPARE(h.Model()->State(), tvsError);
    }

    // A handler of another class leaves the panel unbound.
    void anotherClassIsNotBound()
    {
        THost h;
        h.Panel->SetNodeHandler(h.File->LétesítőOkirat->KftTársaságiSzerződés->TevékenységiKörök);
        h.Panel->AssignControls();
        QCOMPARE(h.Model()->VégDátum->XMLInputControl(), nullptr);
        QTest::mouseClick(h.Panel->tvcbHatarozatlan, Qt::LeftButton);
        QCOMPARE(h.Indefinite(), QString());
    }
};

QTEST_MAIN(TestUtv4LOIdo)
#include "tst_Utv4LOIdo.moc"
