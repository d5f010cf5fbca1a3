#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4RadioButton.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/view/Utv4LOHozzajarulas.h"
#include "founding/view/Utv4LO_CommonMoneyType.h"

#include <QTest>

#include <memory>
#include <utility>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace Qt::StringLiterals;

namespace {

// A cash-part panel on a window, over the first member's cash part of a new document.
template<typename TPanel>
struct THost
{
    std::unique_ptr<TFoundingFile> File;
    QWidget Window;
    TPanel *Panel = new TPanel(&Window);
    decltype(std::declval<TPanel>().Model()) Cash = nullptr;

    explicit THost(TLOType Type)
        : File(NewFoundingDocument(Type))
    {
        if (Type == tlotKftTársaságiSzerződés)
            Cash = Pick(static_cast<TKFTTag *>(File->LétesítőOkirat->KftTársaságiSzerződés->Tagok->Tag->Items(0))
                       ->TörzsBetét->PénzbeliVagyoniBetét);
        else
            Cash = Pick(static_cast<TBTTag *>(File->LétesítőOkirat->BtTársaságiSzerződés->Beltagok->Tag->Items(0))
                       ->TörzsBetét->PénzbeliVagyoniBetét);
    }
    template<typename T>
    static auto Pick(T *Element)
    {
        return dynamic_cast<decltype(std::declval<TPanel>().Model())>(static_cast<TtvNodeHandler *>(Element));
    }
    static QString Text(TtvNodeHandler *Element) { return Element->XMLNode().Text(); }
    // The frame as the last state query of the document left it.
    bool FrameShown() const
    {
        File->LétesítőOkirat->State();
        return Panel->shpBefizetesHelyeHiba->isVisible();
    }
    bool Show()
    {
        Panel->SetNodeHandler(Cash);
        Panel->AssignControls();
        Window.resize(900, 140);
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

class TestUtv4LOHozzajarulas final : public QObject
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

    // A Kft member's cash part: an amount without a place shows the frame; the bank
    // account writes its value and hides it.
    void placeOfPayment()
    {
        THost<TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel> h(tlotKftTársaságiSzerződés);
        QVERIFY(h.Show());
        QVERIFY(!h.FrameShown());
        QCOMPARE(h.Panel->tvrbPenzforgalmiSzamla->Caption(), u"Pénzforgalmi számla "_s);
        h.Type(h.Panel->tvLOMoneyTypePenzbeliVagyoniBetet->tvnedtOsszeg, u"500000"_s);
        QCOMPARE(h.Text(h.Cash->Összeg->Számmal), u"500000"_s);
        QVERIFY(h.FrameShown());

        QTest::mouseClick(h.Panel->tvrbPenzforgalmiSzamla, Qt::LeftButton);
        QCOMPARE(h.Text(h.Cash->BefizetésHelye), u"PénzforgalmiSzámla"_s);
        QVERIFY(!h.FrameShown());
        QTest::mouseClick(h.Panel->tvrbHaziPenztar, Qt::LeftButton);
        QCOMPARE(h.Text(h.Cash->BefizetésHelye), u"HáziPénztár"_s);

        // Unbound, the frame stays hidden and the buttons write nothing.
        h.Cash->BefizetésHelye->SetLeafText(QString());
        h.Panel->UnassignControls();
        QVERIFY(!h.FrameShown());
        QTest::mouseClick(h.Panel->tvrbPenzforgalmiSzamla, Qt::LeftButton);
        QCOMPARE(h.Text(h.Cash->BefizetésHelye), QString());
    }

    // A Bt partner's cash part binds its amount, place and hand-over date.
    void partnerCashPart()
    {
        THost<TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal> h(tlotBtTársaságiSzerződés);
        QVERIFY(h.Show());
        QVERIFY(!h.FrameShown());
        h.Type(h.Panel->tvLOMoneyTypeOsszeg->tvnedtOsszeg, u"300000"_s);
        QVERIFY(h.FrameShown());
        QTest::mouseClick(h.Panel->tvrbHaziPenztar, Qt::LeftButton);
        QCOMPARE(h.Text(h.Cash->BefizetésHelye), u"HáziPénztár"_s);
        QVERIFY(!h.FrameShown());
        h.Type(h.Panel->tvdsRendelkezesreBocsatas, u"20250430"_s);
        QCOMPARE(h.Text(h.Cash->RendelkezésreBocsátás), u"2025-04-30"_s);
    }

    // A Zrt shareholder's cash part: the amount due by registration and the deadline.
    void shareholderCashPart()
    {
        auto file = NewFoundingDocument(tlotZrtAlapszabály);
        TPénzbeliVagyoniBetét *cash =
            static_cast<TZRTTag *>(file->LétesítőOkirat->ZrtAlapszabály->Részvényesek->Részvényes->Items(0))
                ->TörzsBetét->PénzbeliVagyoniBetét;
        QWidget window;
        auto *panel = new TtvLOHozzajarulasPenzbeliVagyoniBetet(&window);
        panel->SetNodeHandler(cash);
        QCOMPARE(panel->PénzbeliVagyoniBetét(), cash);
        panel->AssignControls();
        window.resize(900, 110);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        panel->tvLOMoneyTypeBejegyzesigSzolgaltatando->tvnedtOsszeg->setFocus();
        test::TypeText(panel->tvLOMoneyTypeBejegyzesigSzolgaltatando->tvnedtOsszeg, u"250000"_s);
        QCOMPARE(cash->BejegyzésigSzolgáltatandóÖsszeg->Számmal->XMLNode().Text(), u"250000"_s);
        panel->tvdatesBefizetesHatarideje->setFocus();
        test::TypeText(panel->tvdatesBefizetesHatarideje, u"20251231"_s);
        QCOMPARE(cash->FennmaradóÖsszegBefizetésiHatáridő->XMLNode().Text(), u"2025-12-31"_s);
        panel->UnassignControls();
        QVERIFY(!panel->PénzbeliVagyoniBetét());
    }
};

QTEST_MAIN(TestUtv4LOHozzajarulas)
#include "tst_Utv4LOHozzajarulas.moc"
