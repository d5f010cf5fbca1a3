#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "core/model/Utv4Document.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLAltalanos.h"
#include "founding/Utv4LOXMLGyules.h"
#include "founding/Utv4LOXMLKepviselet.h"
#include "founding/Utv4LOXMLKonyvvizsgalo.h"
#include "founding/Utv4LOXMLVezetes.h"
#include "founding/Utv4LOXMLVezeto.h"
#include "founding/Utv4LOXMLFelugyeloBizottsag.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/Utv4LOXMLToke.h"
#include "founding/Utv4LOXMLUzletresz.h"

#include <QTest>

#include <memory>
#include <vector>

using namespace tv;
using namespace tv::founding;
using namespace Qt::StringLiterals;

namespace {

// What a reader must leave as it found it.
struct TModelSnapshot
{
    std::vector<bool> StatusDisplays;
    std::vector<bool> StatesValid;
    std::vector<int> SequenceMinimums;
    quint64 Generation = 0;

    static TModelSnapshot Of(const TFoundingFile &File)
    {
        TModelSnapshot s;
        for (TtvNodeHandler *h : File.Document->RegisteredNodes()) {
            s.StatusDisplays.push_back(h->StatusDisplayEnabled());
            s.StatesValid.push_back(h->StateValid());
            if (auto *lo = dynamic_cast<TLOParentedNodeHandler *>(h))
                for (const auto &sequence : lo->Sequences())
                    s.SequenceMinimums.push_back(sequence->MinOccurrences());
        }
        s.Generation = File.Document->XMLDocument().ModificationGeneration();
        return s;
    }
    bool operator==(const TModelSnapshot &) const = default;
};

TVHIÁltalánosAdatok *GeneralData(const TFoundingFile &File)
{
    return File.LétesítőOkirat->KftTársaságiSzerződés->ÁltalánosAdatok;
}

// A new Kft whose central administration has an address and that has two sites and a
// branch, with the status displays of the address, the sites and the branch still as they
// were before the data came: as the view holds them until its next state computation.
std::unique_ptr<TFoundingFile> FilledUnsettledKft()
{
    auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
    TVHIÁltalánosAdatok *general = GeneralData(*file);
    TNamedSequence *sites = general->CégTelephelyek->Telephely;
    sites->AddNewItemAfter(sites->Items(0));
    file->LétesítőOkirat->State();
    general->Cégnév->SetLeafText(u"Minta Kft."_s);
    general->KözpontiÜgyintézésHelye->Cím->TagoltCím->Hely->SetLeafText(u"Szeged"_s);
    static_cast<TTagoltCím *>(sites->Items(0))->TagoltCím->Hely->SetLeafText(u"Eger"_s);
    auto *branch = static_cast<TFióktelep *>(general->CégFióktelepek->Fióktelep->Items(0));
    branch->Cím->TagoltCím->Hely->SetLeafText(u"Pécs"_s);
    general->KözpontiÜgyintézésHelye->Cím->SetStatusDisplayEnabled(false);
    for (TLOParentedNodeHandler *item : *sites)
        item->SetStatusDisplayEnabled(false);
    branch->SetStatusDisplayEnabled(false);
    return file;
}

// The handlers of the general data and below, in registration order.
std::vector<TLOParentedNodeHandler *> GeneralDataHandlers(const TFoundingFile &File)
{
    std::vector<TLOParentedNodeHandler *> result;
    const IXMLNode top = GeneralData(File)->XMLNode();
    for (TtvNodeHandler *h : File.Document->RegisteredNodes()) {
        auto *lo = dynamic_cast<TLOParentedNodeHandler *>(h);
        if (!lo)
            continue;
        for (IXMLNode n = lo->XMLNode(); n; n = n.ParentNode())
            if (n == top) {
                result.push_back(lo);
                break;
            }
    }
    return result;
}

// The handlers of the elements below Top, in registration order.
std::vector<TLOParentedNodeHandler *> HandlersBelow(const TFoundingFile &File, const IXMLNode &Top)
{
    std::vector<TLOParentedNodeHandler *> result;
    for (TtvNodeHandler *h : File.Document->RegisteredNodes()) {
        auto *lo = dynamic_cast<TLOParentedNodeHandler *>(h);
        if (!lo)
            continue;
        for (IXMLNode n = lo->XMLNode(); n; n = n.ParentNode())
            if (n == Top) {
                result.push_back(lo);
                break;
            }
    }
    return result;
}

// A Zrt whose management, company managers, joint representation, supervisory board and
// auditor hold what only their own Changed counts: a chosen branch or kind without data,
// two empty company managers, a group of three names of which only one is filled, a
// second, empty board member.
std::unique_ptr<TFoundingFile> FilledZrt(bool Settled)
{
    auto file = NewFoundingDocument(tlotZrtAlapszabály);
    TZrtAlapszabály *zrt = file->LétesítőOkirat->ZrtAlapszabály;
    if (Settled)
        file->LétesítőOkirat->State();
    zrt->ÜgyvezetésKépviselet->SetÜgyvezetőTípus(utÜgyvezető);
    TNamedSequence *managers = zrt->Cégvezetők->Cégvezető;
    managers->AddNewItemAfter(managers->Items(0));
    TNamedSequence *groups = zrt->EgyüttesKépviselet->Együttes;
    auto *group = static_cast<TEgyüttes *>(groups->Items(0));
    group->Név->AddNewItemAfter(group->Név->Items(1));
    group->Név->Items(2)->SetLeafText(u"Kiss Anna"_s);
    TNamedSequence *board = zrt->FelügyelőBizottság->FelügyelőBizottságiTag;
    board->AddNewItemAfter(board->Items(0));
    zrt->Könyvvizsgáló->SetSzemélyTípus(sztCégmutató);
    if (Settled)
        for (int i = 0; i < 8 && !file->LétesítőOkirat->StateValid(); ++i)
            file->LétesítőOkirat->State();
    return file;
}

// A Kft whose jointly owned shares hold what only their own Changed counts: a first share
// with its size and a second, empty holder name, and a second, empty share.
std::unique_ptr<TFoundingFile> FilledShares(bool Settled)
{
    auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
    TKözösÜzletrész *shares = file->LétesítőOkirat->KftTársaságiSzerződés->KözösÜzletrész;
    if (Settled)
        file->LétesítőOkirat->State();
    auto *first = static_cast<TKözös *>(shares->Üzletrész->Items(0));
    first->ÜzletrészMértéke->SetLeafText(u"40"_s);
    first->Jogosultak->TagNév->AddNewItemAfter(first->Jogosultak->TagNév->Items(0));
    shares->Üzletrész->AddNewItemAfter(first);
    if (Settled)
        for (int i = 0; i < 8 && !file->LétesítőOkirat->StateValid(); ++i)
            file->LétesítőOkirat->State();
    return file;
}

// A single-member Zrt whose valuation has a chosen kind of expert and nothing else.
std::unique_ptr<TFoundingFile> ChosenValuation(bool Settled)
{
    auto file = NewFoundingDocument(tlotEgyszemélyesZrtAlapszabály);
    if (Settled)
        file->LétesítőOkirat->State();
    file->LétesítőOkirat->EgyszemélyesZrtAlapszabály->AlapTőke->Értékelés->SetSzemélyTípus(sztTermészetesSzemély);
    if (Settled)
        for (int i = 0; i < 8 && !file->LétesítőOkirat->StateValid(); ++i)
            file->LétesítőOkirat->State();
    return file;
}

} // namespace

class TestHasData final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::StartUpFoundingTest(); }
    void cleanupTestCase() { test::ShutDownFoundingTest(); }

    void readingChangesNothing_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("untouched") << QString();
        QTest::newRow("filled, unsettled") << u"unsettled"_s;
        QTest::newRow("kft-filled.xml") << u"founding/kft-filled.xml"_s;
    }

    // A reader walks every handler of the document through HasData: no status display,
    // state, sequence minimum or text changes, and no change reaches the document.
    void readingChangesNothing()
    {
        QFETCH(QString, fixture);
        std::unique_ptr<TFoundingFile> file = fixture.isEmpty()         ? NewFoundingDocument(tlotKftTársaságiSzerződés)
                                              : fixture == u"unsettled"_s ? FilledUnsettledKft()
                                                                          : test::OpenFoundingFile(test::DataPath(fixture));
        // The states as the view shows them, except where the model was just filled in.
        if (fixture != u"unsettled"_s)
            for (int i = 0; i < 8 && !file->LétesítőOkirat->StateValid(); ++i)
                file->LétesítőOkirat->State();
        int textChanges = 0;
        file->Document->SetOnNodeTextChanged([&textChanges](QObject *) { ++textChanges; });

        const TModelSnapshot before = TModelSnapshot::Of(*file);
        int withData = 0;
        for (TtvNodeHandler *h : file->Document->RegisteredNodes())
            if (auto *lo = dynamic_cast<TLOParentedNodeHandler *>(h); lo && lo->HasData())
                ++withData;
        QCOMPARE(TModelSnapshot::Of(*file), before);
        QCOMPARE(textChanges, 0);
        QCOMPARE(withData > 0, !fixture.isEmpty());
    }

    // HasData answers what Changed answers, for the chapter and everything below it.
    void answersAsChanged_data() { readingChangesNothing_data(); }
    void answersAsChanged()
    {
        QFETCH(QString, fixture);
        std::unique_ptr<TFoundingFile> file = fixture.isEmpty()         ? NewFoundingDocument(tlotKftTársaságiSzerződés)
                                              : fixture == u"unsettled"_s ? FilledUnsettledKft()
                                                                          : test::OpenFoundingFile(test::DataPath(fixture));
        const std::vector<TLOParentedNodeHandler *> handlers = GeneralDataHandlers(*file);
        QVERIFY(handlers.size() > 10);
        std::vector<bool> answers;
        for (TLOParentedNodeHandler *h : handlers)
            answers.push_back(h->HasData());
        for (size_t i = 0; i < handlers.size(); ++i)
            QVERIFY2(handlers[i]->Changed() == answers[i], qPrintable(handlers[i]->XMLNode().NodeName()));
        TVHIÁltalánosAdatok *general = GeneralData(*file);
        QCOMPARE(general->KözpontiÜgyintézésHelye->HasData(), !fixture.isEmpty());
        QCOMPARE(general->CégTelephelyek->HasData(), !fixture.isEmpty());
        QCOMPARE(general->CégFióktelepek->HasData(), fixture == u"unsettled"_s);
    }

    // The meeting place's address given while its display was still off (as the view holds
    // it until its next state computation): reading the place through HasData leaves the
    // display as it is.
    void meetingPlaceReadingChangesNothing()
    {
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        THelyszín *place = file->LétesítőOkirat->KftTársaságiSzerződés->Taggyűlés->Helyszín;
        file->LétesítőOkirat->State();
        place->Cím->TagoltCím->Hely->SetLeafText(u"Szeged"_s);
        place->Cím->SetStatusDisplayEnabled(false);
        const TModelSnapshot before = TModelSnapshot::Of(*file);
        QVERIFY(place->HasData());
        QVERIFY(place->Cím->HasData());
        QVERIFY(!place->Székhely->HasData());
        QCOMPARE(TModelSnapshot::Of(*file), before);
        QVERIFY(!place->Cím->StatusDisplayEnabled());
    }

    // The Zrt's chapters of management and officers answer as their Changed does, before
    // and after the states were computed.
    void managementAnswersAsChanged_data()
    {
        QTest::addColumn<bool>("settled");
        QTest::newRow("as the view holds it") << true;
        QTest::newRow("just filled in") << false;
    }
    void managementAnswersAsChanged()
    {
        QFETCH(bool, settled);
        std::unique_ptr<TFoundingFile> file = FilledZrt(settled);
        TZrtAlapszabály *zrt = file->LétesítőOkirat->ZrtAlapszabály;
        std::vector<TLOParentedNodeHandler *> handlers;
        for (TLOParentedNodeHandler *chapter : std::initializer_list<TLOParentedNodeHandler *>{
                 zrt->ÜgyvezetésKépviselet, zrt->Cégvezetők, zrt->EgyüttesKépviselet, zrt->FelügyelőBizottság,
                 zrt->Könyvvizsgáló}) {
            const std::vector<TLOParentedNodeHandler *> below = HandlersBelow(*file, chapter->XMLNode());
            handlers.insert(handlers.end(), below.begin(), below.end());
        }
        std::vector<bool> answers;
        for (TLOParentedNodeHandler *h : handlers)
            answers.push_back(h->HasData());
        for (size_t i = 0; i < handlers.size(); ++i)
            QVERIFY2(handlers[i]->Changed() == answers[i], qPrintable(handlers[i]->XMLNode().NodeName()));
        QVERIFY(zrt->ÜgyvezetésKépviselet->HasData());
        QVERIFY(zrt->Cégvezetők->HasData());
        QVERIFY(zrt->EgyüttesKépviselet->HasData());
        QVERIFY(zrt->EgyüttesKépviselet->Együttes->Items(0)->HasData());
        QVERIFY(zrt->FelügyelőBizottság->HasData());
        QVERIFY(zrt->Könyvvizsgáló->HasData());
    }

    // Walking the filled Zrt through the query changes no minimum, status display or state.
    void walkingAFilledZrtChangesNothing()
    {
        std::unique_ptr<TFoundingFile> file = FilledZrt(true);
        TZrtAlapszabály *zrt = file->LétesítőOkirat->ZrtAlapszabály;
        // As the view holds it until its next state computation.
        zrt->Cégvezetők->Cégvezető->Items(1)->SetStatusDisplayEnabled(false);
        int textChanges = 0;
        file->Document->SetOnNodeTextChanged([&textChanges](QObject *) { ++textChanges; });
        const TModelSnapshot before = TModelSnapshot::Of(*file);
        for (TtvNodeHandler *h : file->Document->RegisteredNodes())
            if (auto *lo = dynamic_cast<TLOParentedNodeHandler *>(h))
                (void)lo->HasData();
        QCOMPARE(TModelSnapshot::Of(*file), before);
        QCOMPARE(textChanges, 0);
        // Where the query passed, Changed switches the unsettled display.
        QVERIFY(zrt->Cégvezetők->Changed());
        QVERIFY(zrt->Cégvezetők->Cégvezető->Items(1)->StatusDisplayEnabled());
    }

    // The jointly owned shares and the valuation answer as their Changed does, before and
    // after the states were computed.
    void sharesAndValuationAnswerAsChanged_data() { managementAnswersAsChanged_data(); }
    void sharesAndValuationAnswerAsChanged()
    {
        QFETCH(bool, settled);
        std::unique_ptr<TFoundingFile> kft = FilledShares(settled);
        std::unique_ptr<TFoundingFile> zrt = ChosenValuation(settled);
        TKözösÜzletrész *shares = kft->LétesítőOkirat->KftTársaságiSzerződés->KözösÜzletrész;
        TNemPénzbeliVagyoniHozzájárulásÉrtékelése *valuation =
            zrt->LétesítőOkirat->EgyszemélyesZrtAlapszabály->AlapTőke->Értékelés;
        std::vector<TLOParentedNodeHandler *> handlers = HandlersBelow(*kft, shares->XMLNode());
        const std::vector<TLOParentedNodeHandler *> below = HandlersBelow(*zrt, valuation->XMLNode());
        handlers.insert(handlers.end(), below.begin(), below.end());
        QVERIFY(handlers.size() > 10);
        std::vector<bool> answers;
        for (TLOParentedNodeHandler *h : handlers)
            answers.push_back(h->HasData());
        for (size_t i = 0; i < handlers.size(); ++i)
            QVERIFY2(handlers[i]->Changed() == answers[i], qPrintable(handlers[i]->XMLNode().NodeName()));
        QVERIFY(shares->HasData());
        auto *second = static_cast<TKözös *>(shares->Üzletrész->Items(1));
        // An empty second share is no data of its own; the run of two is.
        QVERIFY(!second->HasData());
        QVERIFY(shares->Üzletrész->HasData());
        QVERIFY(static_cast<TKözös *>(shares->Üzletrész->Items(0))->Jogosultak->HasData());
        QVERIFY(!second->Jogosultak->HasData());
        QVERIFY(valuation->HasData());
        QVERIFY(!valuation->TermészetesSzemély->HasData());
    }

    // Walking the shares and the valuation through the query changes no status display,
    // state, minimum or text, where their Changed would switch displays.
    void walkingSharesAndValuationChangesNothing()
    {
        std::unique_ptr<TFoundingFile> kft = FilledShares(true);
        std::unique_ptr<TFoundingFile> zrt = ChosenValuation(true);
        TKözösÜzletrész *shares = kft->LétesítőOkirat->KftTársaságiSzerződés->KözösÜzletrész;
        TNemPénzbeliVagyoniHozzájárulásÉrtékelése *valuation =
            zrt->LétesítőOkirat->EgyszemélyesZrtAlapszabály->AlapTőke->Értékelés;
        // As the view holds them until its next state computation.
        auto *first = static_cast<TKözös *>(shares->Üzletrész->Items(0));
        first->SetStatusDisplayEnabled(false);
        first->Jogosultak->TagNév->Items(1)->SetStatusDisplayEnabled(false);
        valuation->SetStatusDisplayEnabled(false);
        int textChanges = 0;
        for (TFoundingFile *file : {kft.get(), zrt.get()})
            file->Document->SetOnNodeTextChanged([&textChanges](QObject *) { ++textChanges; });
        const TModelSnapshot kftBefore = TModelSnapshot::Of(*kft);
        const TModelSnapshot zrtBefore = TModelSnapshot::Of(*zrt);
        for (TFoundingFile *file : {kft.get(), zrt.get()})
            for (TtvNodeHandler *h : file->Document->RegisteredNodes())
                if (auto *lo = dynamic_cast<TLOParentedNodeHandler *>(h))
                    (void)lo->HasData();
        QCOMPARE(TModelSnapshot::Of(*kft), kftBefore);
        QCOMPARE(TModelSnapshot::Of(*zrt), zrtBefore);
        QCOMPARE(textChanges, 0);
        // Where the query passed, Changed switches the unsettled displays.
        QVERIFY(shares->Changed());
        QVERIFY(first->Changed());
        QVERIFY(first->StatusDisplayEnabled());
        QVERIFY(first->Jogosultak->Changed());
        QVERIFY(first->Jogosultak->TagNév->Items(1)->StatusDisplayEnabled());
        QVERIFY(valuation->Changed());
        QVERIFY(valuation->StatusDisplayEnabled());
    }

    // Two empty sites are data (the list asks for both to be filled in or deleted), as
    // Changed says.
    void twoEmptySitesAreData()
    {
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TCégTelephelyek *sites = GeneralData(*file)->CégTelephelyek;
        QVERIFY(!sites->HasData());
        sites->Telephely->AddNewItemAfter(sites->Telephely->Items(0));
        QVERIFY(sites->HasData());
        QVERIFY(sites->Changed());
    }
};

QTEST_GUILESS_MAIN(TestHasData)
#include "tst_HasData.moc"
