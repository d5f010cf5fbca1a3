/*
 * Builds small sub-entry classes from XML and reads back their child elements, mandatory flags,
 * messages, states and saved form. A Doc owns a one-root document; its First<A>() puts a section
 * "S" under the root and returns that section's first sub-entry as an A. A table maps class
 * suffixes such as "10_03" to these builders, so one data-driven test can run through many classes
 * by name. The core has to be started before the code lists and both before any Doc is built; the
 * teardown runs in reverse.
 */
#include "ModelSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4CleanCopy.h"
#include "core/model/Utv4Document.h"
#include "request/Utv4AlrovatokEgyeb.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using tv::test::Set;
using tv::test::ChildNames;

namespace {

// A document of the given kind whose root holds Inner; sections are built on "S".
struct Doc
{
    // The inner text takes the place of %1, so the default yields "<R></R>", a root without a
    // section, and "<S>...</S>" yields a root whose section already has content.
    explicit Doc(const QString &inner = QString())
        : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(QStringLiteral("<R>%1</R>").arg(inner))))
    {
        // The kind is set before First() builds a handler, so the section and its sub-entry belong
        // to a change request from their construction on.
        D->SetDocumentType(dtChange);
    }
    // Creates a new section handler on each call, so a test calls it once per Doc and keeps the
    // pointer. Errors in the XML of "S" surface here, as an exception thrown while the handlers
    // are built.
    template<class A>
    A *First()
    {
        int pos = 0;
        // AlrovatClassOf<A> tells the section which class to create, and that is what makes the
        // unchecked cast below valid.
        auto *s = tvNew<TRovat>(D->DocumentElementHandler(), QStringLiteral("S"), AlrovatClassOf<A>("A"), pos);
        return static_cast<A *>(s->Alrovatok().at(0));
    }
    std::unique_ptr<TtvDocument> D;
};

using TFactory = TAlrovat *(*)(Doc &);

// Wraps the member template in a free function, so that each class gives an address of the one
// type TFactory: the A* result converts to TAlrovat*, whatever A is.
template<class A>
TAlrovat *FirstOf(Doc &d)
{
    return d.First<A>();
}

// Lookup from the class suffix used in the data rows to the builder of that class. A suffix that
// is not listed gives a null function pointer from value(), so a new row in children_data() needs
// its entry here first.
const QHash<QString, TFactory> &Factories()
{
    // A function-local static is built on the first call and kept, so the returned reference stays
    // valid for later rows.
    static const QHash<QString, TFactory> factories{
        {QStringLiteral("01_01"), FirstOf<TAlrovat_01_01>}, {QStringLiteral("01_02"), FirstOf<TAlrovat_01_02>},
        {QStringLiteral("10_03"), FirstOf<TAlrovat_10_03>}, {QStringLiteral("10_04"), FirstOf<TAlrovat_10_04>},
        {QStringLiteral("10_05"), FirstOf<TAlrovat_10_05>}, {QStringLiteral("10_06"), FirstOf<TAlrovat_10_06>},
        {QStringLiteral("10_07"), FirstOf<TAlrovat_10_07>}, {QStringLiteral("10_08"), FirstOf<TAlrovat_10_08>},
        {QStringLiteral("10_09"), FirstOf<TAlrovat_10_09>}, {QStringLiteral("10_10"), FirstOf<TAlrovat_10_10>},
        {QStringLiteral("16_01"), FirstOf<TAlrovat_16_01>}, {QStringLiteral("20_03"), FirstOf<TAlrovat_20_03>},
        {QStringLiteral("20_04"), FirstOf<TAlrovat_20_04>}, {QStringLiteral("20_05"), FirstOf<TAlrovat_20_05>},
        {QStringLiteral("20_06"), FirstOf<TAlrovat_20_06>}, {QStringLiteral("20_08"), FirstOf<TAlrovat_20_08>},
        {QStringLiteral("20_10"), FirstOf<TAlrovat_20_10>}, {QStringLiteral("23_02"), FirstOf<TAlrovat_23_02>},
        {QStringLiteral("12_01"), FirstOf<TAlrovat_12_01>}, {QStringLiteral("17_01"), FirstOf<TAlrovat_17_01>},
        {QStringLiteral("22_01"), FirstOf<TAlrovat_22_01>}, {QStringLiteral("12_02"), FirstOf<TAlrovat_12_02>},
        {QStringLiteral("17_02"), FirstOf<TAlrovat_17_02>}, {QStringLiteral("19_02"), FirstOf<TAlrovat_19_02>},
        {QStringLiteral("20_07"), FirstOf<TAlrovat_20_07>}, {QStringLiteral("23_01"), FirstOf<TAlrovat_23_01>},
        {QStringLiteral("17_04"), FirstOf<TAlrovat_17_04>},
    };
    return factories;
}

} // namespace

// Each test builds its own Doc, so no XML passes from one test or data row to the next; what they
// share is the start-up below.
class TestUtv4AlrovatokEgyeb final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test; the code lists come second because they are torn down
    // first.
    void initTestCase()
    {
        StartUp();
        StartUpCodeLists();
    }
    void cleanupTestCase()
    {
        ShutDownCodeLists();
        ShutDown();
    }

    // Children in element order; only the named one is mandatory, with its message.
    void children_data()
    {
        // One row per class: its suffix, its children separated by single blanks, and the expected
        // message.
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("message"); // of the one mandatory child, the first unless "TagoltCím"
        // The suffix doubles as the row name, so a failure names the class. It is plain ASCII,
        // while the other two texts hold accented letters and need UTF-8.
        auto row = [](const char *cls, const char *children, const char *message) {
            QTest::newRow(cls) << QString::fromLatin1(cls) << QString::fromUtf8(children) << QString::fromUtf8(message);
        };
        row("01_01", "VállalatTípus", "A vállalat típusának megadása kötelező.");
        row("01_02", "Forma", "A vállalatirányítási forma megadása kötelező.");
        row("10_03", "Korlátozás", "A korlátozás megjelölése kötelező.");
        row("10_04", "Részvény", "A részvények adatainak megadása kötelező.");
        row("10_05", "Részvény", "A részvények adatainak megadása kötelező.");
        row("10_06", "Kötvény", "A kötvények adatainak megadása kötelező.");
        row("10_07", "Kötvény", "A kötvények adatainak megadása kötelező.");
        row("10_08", "KözzétételMódja", "A közzététel módjának megadása kötelező.");
        row("10_09", "RtÜgyvezetésTípusa", "Az ügyvezetés típusának megadása kötelező.");
        row("10_10", "RészvényAdatok", "A részvények adatainak megadása kötelező.");
        row("16_01", "VízgazdálkodásiTársulatTípus", "A társulat típusának megadása kötelező.");
        row("20_03", "RészvényAdatok", "A részvények adatainak megadása kötelező.");
        row("20_04", "Kötvény", "A kötvények adatainak megadása kötelező.");
        row("20_05", "Kötvény", "A kötvények adatainak megadása kötelező.");
        row("20_06", "KözzétételMódja", "A közzététel módjának megadása kötelező.");
        row("20_08", "RtÜgyvezetésTípusa", "Az ügyvezetés típusának megadása kötelező.");
        row("20_10", "Korlátozás", "A korlátozás megjelölése kötelező.");
        row("23_02", "Típus", "Az ügyvezetés típusának megadása kötelező.");
        row("12_01", "Cégmutató KülföldiCégforma NyilvántartóHatóság", "A cég adatainak megadása kötelező.");
        row("17_01", "Cégmutató KülföldiCégforma NyilvántartóHatóság", "A cég adatainak megadása kötelező.");
        row("22_01", "Cégmutató NyilvántartóHatóság", "A cég adatainak megadása kötelező.");
        // Here the name comes first in the element order, yet the address is the mandatory child;
        // children() picks it by its name, not its place.
        row("12_02", "Név TagoltCím", "A cím kitöltése kötelező.");
        row("17_02", "Név TagoltCím", "A cím kitöltése kötelező.");
        row("19_02", "TagoltCím NyilvántartóHatóság", "A cím kitöltése kötelező.");
        row("20_07", "TagoltCím NyilvántartóHatóság", "A cím kitöltése kötelező.");
        row("23_01", "TagoltCím NyilvántartóHatóság", "A cím kitöltése kötelező.");
        // The empty message means that no child is mandatory.
        row("17_04", "SportfióktelepMegjelölés", "");
    }
    void children()
    {
        QFETCH(QString, cls);
        QFETCH(QString, children);
        QFETCH(QString, message);
        Doc d;
        TAlrovat *a = Factories().value(cls)(d);
        // For "22_01" the split gives Cégmutató and NyilvántartóHatóság, and the change date added
        // below makes three names.
        QStringList expected = children.split(QLatin1Char(' '));
        // Every class but the sports branch ends with the change date.
        if (cls != QLatin1String("17_04"))
            expected << QStringLiteral("VáltozásIdőpontja");
        // The lists are compared in order, so a child in the wrong place fails just as a missing
        // one does.
        QCOMPARE(ChildNames(a->XMLNode()), expected);

        // "Név TagoltCím" gives TagoltCím, while "Cégmutató NyilvántartóHatóság" has no address
        // and gives its first name, Cégmutató.
        const QString mandatoryName = expected.contains(QStringLiteral("TagoltCím")) ? QStringLiteral("TagoltCím")
                                                                                    : expected.first();
        // Walks the real XML children until the node is null, so each element must have a handler
        // and an unexpected mandatory flag is caught too.
        for (IXMLNode c = a->XMLNode().FirstChild(); c; c = c.NextSibling()) {
            TtvNodeHandler *h = d.D->GetHandler(c);
            QVERIFY(h);
            // With an empty message this is false for each child, which is how 17_04 is checked
            // without a special case.
            const bool mandatory = !message.isEmpty() && c.NodeName() == mandatoryName;
            QVERIFY2(h->Mandatory() == mandatory, qPrintable(c.NodeName()));
            if (mandatory)
                QCOMPARE(h->MandatoryMessage(), message);
        }
    }

    // A change date alone makes the sub-entry evaluated, and the missing value is reported.
    void changeDateAloneIsEvaluated()
    {
        Doc d;
        auto *a = d.First<TAlrovat_10_03>();
        // Nothing has been entered yet, so there is nothing to judge and the state is not an
        // error.
        QCOMPARE(a->State(), tvsIrrelevant);
        Set(a->Sorszám(), QStringLiteral("1"));
        Set(a->VáltozásIdőpontja, QStringLiteral("2024-03-01"));
        // The date counts as content and takes the sub-entry out of tvsIrrelevant; from then on
        // the missing restriction is an error.
        QCOMPARE(a->State(), tvsError);
        QCOMPARE(a->StateString(), QStringLiteral("A korlátozás megjelölése kötelező."));
        Set(a->Korlátozás, QStringLiteral("Az átruházás az igazgatóság jóváhagyásához kötött."));
        QCOMPARE(a->State(), tvsOK);
    }

    // The sports-branch designation is written alone, and only when given.
    void sportsBranchSaved()
    {
        Doc d;
        auto *a = d.First<TAlrovat_17_04>();
        // Captures by reference and writes into a new target each time, so each call shows the
        // content at that moment and nothing is left from an earlier save.
        auto saved = [&] {
            IXMLDocument target = IXMLDocument::Create();
            CleanCopyDocument(d.D.get(), target, QStringLiteral("urn:t"), QString(), QString(), QString());
            return target;
        };
        // Searches the whole saved text, so an empty element of that name would fail as well.
        QVERIFY(!saved().XML().contains(QStringLiteral("SportfióktelepMegjelölés")));

        Set(a->Sorszám(), QStringLiteral("1"));
        Set(a->SportfióktelepMegjelölés, QStringLiteral("labdarúgás"));
        // The path runs from the root through the section to its sub-entry; the next check
        // confirms that it ended at an Alrovat.
        const IXMLNode alrovat = saved().DocumentElement().FirstChild().FirstChild();
        QCOMPARE(alrovat.NodeName(), QStringLiteral("Alrovat"));
        // The full list is compared, so neither a change date nor an empty sibling may be written
        // next to the designation.
        QCOMPARE(ChildNames(alrovat), QStringList{QStringLiteral("SportfióktelepMegjelölés")});
    }

    // The management type of section 2(23) is "Típus"; the element of the other sections
    // is foreign there.
    void managementTypeElementOf2_23()
    {
        // The date stands before Típus here on purpose: the check below expects Típus first, so
        // loading must put the children into element order and keep their text.
        Doc ok(QStringLiteral("<S><Alrovat sorszám=\"1\"><VáltozásIdőpontja/><Típus>igazgatóság</Típus>"
                              "</Alrovat></S>"));
        auto *a = ok.First<TAlrovat_23_02>();
        QCOMPARE(a->Típus->XMLNode().Text(), QStringLiteral("igazgatóság"));
        QCOMPARE(ChildNames(a->XMLNode()), (QStringList{QStringLiteral("Típus"), QStringLiteral("VáltozásIdőpontja")}));

        // This element name belongs to 10_09 and 20_08, so it is a known name in the wrong
        // section.
        Doc wrong(QStringLiteral("<S><Alrovat sorszám=\"1\"><RtÜgyvezetésTípusa>igazgatóság</RtÜgyvezetésTípusa>"
                                 "</Alrovat></S>"));
        // The exception has to come from building the handlers. If none comes, QFAIL records the
        // failure and returns.
        try {
            wrong.First<TAlrovat_23_02>();
            QFAIL("no error");
        } catch (const EInvalidXMLElement &e) {
            // The message has to carry both the general text and the name of the offending
            // element.
            QVERIFY2(e.Message().contains(QStringLiteral("Hibás XML elem")), qPrintable(e.Message()));
            QVERIFY2(e.Message().contains(QStringLiteral("RtÜgyvezetésTípusa")), qPrintable(e.Message()));
        }
    }
};

// Runs the tests with a core application and no GUI. The moc include after it is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUtv4AlrovatokEgyeb)
#include "tst_Utv4AlrovatokEgyeb.moc"
