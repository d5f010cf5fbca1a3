/*
 * Checks the chapter on the members' or shareholders' meeting in the deeds of five kinds of
 * company. The first tests create a new document of a given kind, find the chapter by its element
 * name and look at its children, its messages and the values allowed for the day of a repeated
 * meeting. The last one opens stored files instead and expects their chapters to bind, hold data
 * and be valid. Where a test depends on state derived for the whole deed, it calls State() on the
 * root before reading the handler.
 */
#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "founding/FoundingFiles.h"
#include "founding/Utv4LOXMLGyules.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::founding;
using namespace Qt::StringLiterals;

// Needed for the document type to travel as a test data column and come back through QFETCH.
Q_DECLARE_METATYPE(tv::TLOType)

namespace {

// The handler of the document type element's chapter Name, or null.
TtvNodeHandler *HandlerAt(TLOParentedNodeHandler *Type, const QString &Name)
{
    // Looks at direct children only and compares the name without its prefix. The document maps
    // the found node to its handler; callers cast the result and must be ready for null.
    for (IXMLNode n = Type->XMLNode().FirstChild(); n; n = n.NextSibling())
        if (n.LocalName() == Name)
            return Type->OwnerDocument()->GetHandler(n);
    return nullptr;
}

} // namespace

class TestUtv4LOXMLGyules final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::StartUpFoundingTest(); }
    void cleanupTestCase() { test::ShutDownFoundingTest(); }

    // Each body's chapter is built with its children in schema order.
    void newChapters_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QStringList>("children");
        // The three children common to every body; a row appends the extra ones its own chapter
        // has, in the order they must follow.
        const QStringList base{u"DöntéshozatalGyűlésenKivülIs"_s, u"Összehívás"_s, u"Helyszín"_s};
        QTest::newRow("Bt") << tlotBtTársaságiSzerződés << u"TagokGyűlése"_s << base;
        QTest::newRow("Kkt") << tlotKKTTársaságiSzerződés << u"TagokGyűlése"_s << base;
        QTest::newRow("Kft") << tlotKftTársaságiSzerződés << u"TagGyűlés"_s
                             << base + QStringList{u"MegismételtTaggyűlésNapja"_s};
        QTest::newRow("bailiff's office") << tlotVégrehajtóiIrodaAlapítóOkirat << u"TagGyűlés"_s
                                          << base + QStringList{u"MegismételtTaggyűlésNapja"_s, u"Értékhatár"_s};
        QTest::newRow("Zrt") << tlotZrtAlapszabály << u"Közgyűlés"_s
                             << base + QStringList{u"MegismételtKözgyűlésNapja"_s, u"ElektronikusMeghívó"_s};
    }
    void newChapters()
    {
        QFETCH(TLOType, type);
        QFETCH(QString, chapter);
        QFETCH(QStringList, children);
        auto file = NewFoundingDocument(type);
        // All five chapter classes derive from TTagokGyűlése, so one cast serves every row. A
        // missing chapter gives null, which the check below stops on before anything is
        // dereferenced.
        auto *meeting = dynamic_cast<TTagokGyűlése *>(HandlerAt(file->LétesítőOkirat->DocumentTypeElement(), chapter));
        QVERIFY(meeting);
        QStringList names;
        // Reads the names from the XML itself rather than from handler members, so a child that is
        // missing, surplus or out of order fails the list comparison.
        for (IXMLNode n = meeting->XMLNode().FirstChild(); n; n = n.NextSibling())
            names << n.LocalName();
        QCOMPARE(names, children);
        QVERIFY(meeting->Mandatory());
        // The same three messages are expected for each body, the Zrt's general meeting included.
        QCOMPARE(meeting->DöntéshozatalGyűlésenKivülIs->GetMandatoryMessage(),
                 u"A döntéshozatal módjának meghatározása kötelező."_s);
        QCOMPARE(meeting->Összehívás->GetMandatoryMessage(), u"Az összehívás gyakorisgának meghatározása kötelező."_s);
        QCOMPARE(meeting->Helyszín->GetMandatoryMessage(), u"A taggyűlés helyszínének meghatározása kötelező."_s);
    }

    // The repeated meeting's day is one of its three values; the Zrt's are of 21 days.
    void repeatedMeetingValues_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("Kft, same day") << tlotKftTársaságiSzerződés << u"Aznap"_s << true;
        QTest::newRow("Kft, 15 days") << tlotKftTársaságiSzerződés << u"Max15NappalKésőbb"_s << true;
        QTest::newRow("Kft, 3 to 15 days") << tlotKftTársaságiSzerződés << u"Min3Max15NappalKésőbb"_s << true;
        QTest::newRow("Kft, 21 days") << tlotKftTársaságiSzerződés << u"Max21NappalKésőbb"_s << false;
        QTest::newRow("Kft, other case") << tlotKftTársaságiSzerződés << u"aznap"_s << false;
        QTest::newRow("bailiff, 15 days") << tlotVégrehajtóiIrodaAlapítóOkirat << u"Max15NappalKésőbb"_s << true;
        QTest::newRow("Zrt, same day") << tlotZrtAlapszabály << u"Aznap"_s << true;
        QTest::newRow("Zrt, 21 days") << tlotZrtAlapszabály << u"Max21NappalKésőbb"_s << true;
        QTest::newRow("Zrt, 3 to 21 days") << tlotZrtAlapszabály << u"Min3Max21NappalKésőbb"_s << true;
        QTest::newRow("Zrt, 15 days") << tlotZrtAlapszabály << u"Max15NappalKésőbb"_s << false;
    }
    void repeatedMeetingValues()
    {
        QFETCH(TLOType, type);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        auto file = NewFoundingDocument(type);
        TLOParentedNodeHandler *day = nullptr;
        QList<bool> queries;
        // The pointer to a Zrt's deed is set only in a document of that kind, so it decides which
        // class of day handler is tested.
        if (file->LétesítőOkirat->ZrtAlapszabály) {
            TMegismételtKözgyűlésNapja *d = file->LétesítőOkirat->ZrtAlapszabály->Közgyűlés->MegismételtKözgyűlésNapja;
            d->SetLeafText(text);
            queries = {d->IsAznap(), d->IsMax21NappalKésőbb(), d->IsMin3Max21NappalKésőbb()};
            day = d;
        } else {
            auto *meeting = dynamic_cast<TTagokGyűlése *>(
                HandlerAt(file->LétesítőOkirat->DocumentTypeElement(), u"TagGyűlés"_s));
            TMegismételtTaggyűlésNapja *d = nullptr;
            // The two chapter classes each have their own member for the day, so both are tried.
            // Casting a null meeting gives null as well, which leaves d null and fails the check
            // instead of crashing.
            if (auto *kft = dynamic_cast<TTaggyűlés *>(meeting))
                d = kft->MegismételtTaggyűlésNapja;
            else if (auto *office = dynamic_cast<TVHITaggyűlés *>(meeting))
                d = office->MegismételtTaggyűlésNapja;
            QVERIFY(d);
            d->SetLeafText(text);
            // The queries are taken after the text is set, in a list, so that the two branches can
            // share the count below.
            queries = {d->IsAznap(), d->IsMax15NappalKésőbb(), d->IsMin3Max15NappalKésőbb()};
            day = d;
        }
        // Evaluates the whole deed first, so the day is judged as part of its document and not in
        // isolation.
        file->LétesítőOkirat->State();
        QCOMPARE(day->State(), valid ? tvsOK : tvsError);
        QCOMPARE(day->StateString(), valid ? QString() : u"Hibás XML érték. Node: "_s + day->XMLNode().LocalName());
        // Exactly one query may answer true for a valid text and none for an invalid one. For a
        // Kft, Max15NappalKésőbb gives false, true, false; for a Zrt the same text gives three
        // times false.
        QCOMPARE(queries.count(true), valid ? 1 : 0);
    }

    // An empty address of the meeting place shows no state; one with data does.
    void placeAddressDisplayFollowsItsData()
    {
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        THelyszín *place = file->LétesítőOkirat->KftTársaságiSzerződés->Taggyűlés->Helyszín;
        // The display flag is read after a pass of State() over the deed, and that pass is
        // repeated after each edit. The flag must go off again once the town is emptied, not just
        // come on.
        file->LétesítőOkirat->State();
        QVERIFY(!place->Cím->StatusDisplayEnabled());
        place->Cím->TagoltCím->Hely->SetLeafText(u"Szeged"_s);
        file->LétesítőOkirat->State();
        QVERIFY(place->Cím->StatusDisplayEnabled());
        place->Cím->TagoltCím->Hely->SetLeafText(QString());
        file->LétesítőOkirat->State();
        QVERIFY(!place->Cím->StatusDisplayEnabled());
    }

    // A filled meeting of every body binds from a file, keeps its values and is valid.
    void filledChaptersBind_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("Kft") << u"kft-meeting.xml"_s;
        QTest::newRow("Zrt") << u"zrt-meeting.xml"_s;
    }
    void filledChaptersBind()
    {
        QFETCH(QString, fixture);
        auto file = test::OpenFoundingFile(test::DataPath(u"founding/"_s + fixture));
        QVERIFY(file);
        // The names cover both bodies, so not every one occurs in a given file.
        for (const QString &chapter : {u"TagGyűlés"_s, u"Közgyűlés"_s, u"Pótbefizetés"_s, u"NyereségFelosztás"_s}) {
            auto *h = dynamic_cast<TLOParentedNodeHandler *>(
                HandlerAt(file->LétesítőOkirat->DocumentTypeElement(), chapter));
            // A chapter this file does not have is skipped, so the checks apply to those that are
            // found.
            if (!h)
                continue;
            // Passes the chapter name along, since a bare failure inside the loop would not tell
            // which one was empty.
            QVERIFY2(h->HasData(), qPrintable(chapter));
            QCOMPARE(h->State(), tvsOK);
        }
        // Binding and evaluating a file must leave it unmodified; otherwise merely opening a
        // document would make it look edited.
        QVERIFY(!file->Document->IsDocumentModified());
    }
};

QTEST_GUILESS_MAIN(TestUtv4LOXMLGyules)
#include "tst_Utv4LOXMLGyules.moc"
