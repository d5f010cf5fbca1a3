#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "core/model/Utv4Document.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLAltalanos.h"
#include "founding/Utv4LOXMLGyules.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"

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
