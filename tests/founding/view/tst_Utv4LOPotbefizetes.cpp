#include "FoundingTestFiles.h"
#include "LayoutChecks.h"
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4NumEdit.h"
#include "founding/FoundingFiles.h"
#include "founding/view/Utv4LOPotbefizetes.h"
#include "founding/view/Utv4LO_CommonMoneyType.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(tv::TLOType)

namespace {

// The additional-payments panel on a window, over a new Kft's chapter.
struct THost
{
    std::unique_ptr<TFoundingFile> File = NewFoundingDocument(tlotKftTársaságiSzerződés);
    QWidget Window;
    TtvLOPotbefizetesPotbefizetes *Panel = new TtvLOPotbefizetesPotbefizetes(&Window);

    TPótbefizetés *Model() const { return File->LétesítőOkirat->KftTársaságiSzerződés->Pótbefizetés; }
    QString Once() const { return Model()->Gyakoriság->EgyAlkalommal->XMLNode().Text(); }
    QString Times() const { return Model()->Gyakoriság->ÜzletiÉvenként->XMLNode().Text(); }
    // The frame as the last state query of the chapter left it.
    bool FrameShown() const
    {
        File->LétesítőOkirat->State();
        return Panel->shpGyakorisagaHiba->isVisible();
    }

    bool Show()
    {
        Panel->SetNodeHandler(Model());
        Panel->AssignControls();
        Window.resize(700, 120);
        Window.show();
        Window.activateWindow();
        return QTest::qWaitForWindowActive(&Window);
    }
    void Type(QWidget *Edit, const QString &Text)
    {
        Edit->setFocus();
        test::TypeText(Edit, Text);
    }
};

} // namespace

class TestUtv4LOPotbefizetes final : public QObject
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

    // An amount without a frequency shows the frame; ticking the box hides it, and a
    // number typed then unticks the box.
    void frequencyFrameAndExclusivePair()
    {
        THost h;
        QVERIFY(h.Show());
        QVERIFY(!h.FrameShown());
        h.Type(h.Panel->tvLOMoneyTypeLegmagasabbOsszeg->tvnedtOsszeg, u"100000"_s);
        QCOMPARE(h.Model()->LegmagasabbÖsszeg->Számmal->XMLNode().Text(), u"100000"_s);
        QVERIFY(h.FrameShown());
        QCOMPARE(h.Model()->Gyakoriság->StateString(), u"A pótbefizetés gyakoriságának megadása kötelező."_s);

        QTest::mouseClick(h.Panel->tvcbEgyAlkalommal, Qt::LeftButton);
        QCOMPARE(h.Once(), u"true"_s);
        QVERIFY(!h.FrameShown());

        h.Type(h.Panel->tvneUzletiEvenkent, u"2"_s);
        QCOMPARE(h.Times(), u"2"_s);
        QCOMPARE(h.Once(), QString());
        QVERIFY(!h.Panel->tvcbEgyAlkalommal->GetChecked());
        QVERIFY(!h.FrameShown());

        // Ticking empties the number, and the box stays ticked.
        QTest::mouseClick(h.Panel->tvcbEgyAlkalommal, Qt::LeftButton);
        QCOMPARE(h.Once(), u"true"_s);
        QCOMPARE(h.Times(), QString());
        QCOMPARE(h.Panel->tvneUzletiEvenkent->text(), QString());
        QVERIFY(h.Panel->tvcbEgyAlkalommal->GetChecked());
    }

    // A file holding both keeps both: the model has no rule for the pair.
    void bothInAFileStay()
    {
        THost h;
        h.Model()->Gyakoriság->EgyAlkalommal->SetLeafText(u"true"_s);
        h.Model()->Gyakoriság->ÜzletiÉvenként->SetLeafText(u"3"_s);
        QVERIFY(h.Show());
        QVERIFY(h.Panel->tvcbEgyAlkalommal->GetChecked());
        QCOMPARE(h.Panel->tvneUzletiEvenkent->text(), u"3"_s);
        QCOMPARE(h.Once(), u"true"_s);
        QCOMPARE(h.Times(), u"3"_s);
        QCOMPARE(h.Model()->Gyakoriság->State(), tvsOK);
    }

    // Unbound, the controls write nothing and the frame stays hidden.
    void unboundWritesNothing()
    {
        THost h;
        QVERIFY(h.Show());
        h.Model()->Gyakoriság->EgyAlkalommal->SetLeafText(u"true"_s);
        h.Panel->UnassignControls();
        h.Type(h.Panel->tvneUzletiEvenkent, u"2"_s);
        QCOMPARE(h.Once(), u"true"_s);
        QCOMPARE(h.Times(), QString());
        QVERIFY(!h.Panel->shpGyakorisagaHiba->isVisible());
    }

    // No caption is clipped and no two inputs overlap, in the panel and in its embedded
    // panels; with TV_SHOT_DIR set, the panel's picture is saved there.
    void layout_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::newRow("Kft") << tlotKftTársaságiSzerződés;
    }
    void layout()
    {
        QFETCH(TLOType, type);
        auto file = NewFoundingDocument(type);
        QWidget window;
        TtvStripe *stripe = new TtvLOPotbefizetesPotbefizetes(&window);
        stripe->SetNodeHandler(file->LétesítőOkirat->KftTársaságiSzerződés->Pótbefizetés);
        stripe->AssignControls();
        window.resize(stripe->width(), stripe->height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(stripe->width(), 666);
        QStringList faults = test::ClippedCaptions(stripe) + test::OverlappingControls(stripe);
        for (QWidget *child : stripe->findChildren<QWidget *>())
            if (auto *inner = dynamic_cast<TtvStripe *>(child))
                faults += test::OverlappingControls(inner);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        if (!qEnvironmentVariableIsEmpty("TV_SHOT_DIR"))
            QVERIFY(window.grab().save(qEnvironmentVariable("TV_SHOT_DIR") + u'/' + QString::fromLatin1(stripe->metaObject()->className()).section(u':', -1) + u".png"_s));
    }
};

QTEST_MAIN(TestUtv4LOPotbefizetes)
#include "tst_Utv4LOPotbefizetes.moc"
