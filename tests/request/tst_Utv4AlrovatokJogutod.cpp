/*
 * Checks how the predecessor and successor sub-entries (16, 22, 63, 64) react to typed values, and
 * one rule of the chamber sub-entry 18. Type() writes a text and reports the change; TKeeper, the
 * sections' parent, then compares them in pairs and sets global conflict flags when both sides of
 * a pair are filled. The tests read states from section, sub-entry and field, in an order that
 * matters where a stale state could show. Because the flags are global, init() clears them before
 * each test.
 */
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "request/Utv4AlrovatokJogutod.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4ElementTypesExtra.h"
#include "request/Utv4RequestGlobals.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;

namespace {

// These texts are compared in full with StateString() or MandatoryMessage(), so punctuation and
// the line breaks within them count.
const QString SEUID = QStringLiteral("Az EUID megadása kötelező vagy annak hiánya jelölendő.");
const QString SEgyütt =
    QStringLiteral("A külföldi nyilvántartási számot és a külföldi hatóság\r\nmegnevezését együttesen kell megadni.");
const QString SCégjegyzékszám = QStringLiteral("A cégjegyzékszám kitöltése kötelező.");
const QString SJogelődConflict = QStringLiteral(
    "A kérelem egyszerre tartalmaz belföldi jogelőd (16. rovat) és külföldi jogelőd (63. rovat) adatokat.");
const QString SEUIDValue = QStringLiteral("HUOCCSZ.01-23-456789");

// What typing does: the element's text, then the change report.
void Type(TtvNodeHandler *h, const QString &text)
{
    // The local object refers to the handler's own node, so the text lands in the document. The
    // report comes last so that whatever it sets off reads the new text.
    IXMLNode n = h->XMLNode();
    n.SetText(text);
    h->ChildNodeChanged();
}

// Country and town are enough: with the other fields filled, the sub-entries reach tvsOK with just
// these two.
void FillAddress(TTagoltCím *c)
{
    Type(c->Ország, QStringLiteral("DE"));
    Type(c->Hely, QStringLiteral("Berlin"));
}

// The general data's part in this: it keeps the conflict flags of sections 16/63 and
// 22/64 and re-evaluates the sections' filled sub-entries when a flag changes.
class TKeeper : public TtvParentedNodeHandler
{
public:
    using TtvParentedNodeHandler::TtvParentedNodeHandler;
    // The flags are brought up to date before the base class runs, so a state computed from then
    // on sees their current values.
    void InvalidateState() override
    {
        Keep(R16, JogelődConflict16, R63, JogelődConflict63);
        Keep(R22, JogutódConflict22, R64, JogutódConflict64);
        TtvParentedNodeHandler::InvalidateState();
    }
    // These stay null until the Fixture has built the sections; Keep() relies on that.
    TRovat *R16 = nullptr, *R22 = nullptr, *R63 = nullptr, *R64 = nullptr;

private:
    // Both flags of a pair get the same value: true while both sections have content. With 16
    // filled and 63 empty both are false; the first value typed into 63 turns both true, and
    // emptying either section turns both false again.
    static void Keep(TRovat *a, bool &fa, TRovat *b, bool &fb)
    {
        // The sections are built one after another, so a change reported in between can find its
        // partner still null.
        if (!a || !b)
            return;
        // Computed once before the loop, so both sections are judged by the same value even if the
        // calls below lead back into this function.
        const bool both = a->Changed() && b->Changed();
        // Pairs each section with the address of its flag, because the write has to reach the
        // global variable and not a copy.
        for (auto [r, f] : {std::pair{a, &fa}, std::pair{b, &fb}}) {
            // An unchanged flag costs no re-evaluation. As the flag is written before the reports
            // go out, a nested call stops here instead of looping.
            if (*f == both)
                continue;
            *f = both;
            // Empty sub-entries are passed over. The filled ones are invalidated before the
            // section reports, so that the section does not settle on their old states.
            for (TAlrovat *s : r->Alrovatok())
                if (s->Changed())
                    s->InvalidateState();
            r->ChildNodeChanged();
        }
    }
};

// A request's general data with the four sections (whichever request kind has them).
// In a change request the user types the sub-entries' numbers.
struct Fixture
{
    // The kind is set before any handler exists. The XML already holds the ÁltalánosAdatok element
    // that the keeper is built for.
    explicit Fixture(TDocumentType kind = dtRegistration)
        : D(std::make_unique<TtvDocument>(
              IXMLDocument::LoadFromXML(QStringLiteral("<Nyomtatvány><ÁltalánosAdatok/></Nyomtatvány>"))))
    {
        D->SetDocumentType(kind);
        int pos = 0;
        K = new TKeeper(D->DocumentElementHandler(), QStringLiteral("ÁltalánosAdatok"), pos);
        // Counting starts again for the keeper's own children; the four sections then share this
        // one variable by reference.
        pos = 0;
        K->R16 = Section<TAlrovat_16>("Jogelőd", "16", pos);
        K->R22 = Section<TAlrovat_22>("Jogutód", "22", pos);
        K->R63 = Section<TAlrovat_63>("TőkeegyesítőJogelőd", "63", pos);
        K->R64 = Section<TAlrovat_64>("TőkeegyesítőJogutód", "64", pos);
    }
    // The template argument fixes the class of the section's sub-entries, and the accessors below
    // must use the same T for the same section.
    template<class T>
    TRovat *Section(const char *name, const char *number, int &pos)
    {
        return tvNew<TRovat>(K, QString::fromUtf8(name), AlrovatClassOf<T>(name), pos, QString::fromLatin1(number),
                             QStringLiteral("cím"));
    }
    // The cast is unchecked and first() needs a non-empty list. Both hold because a section has a
    // sub-entry from its construction on, of the class given to Section().
    template<class T>
    T *First(TRovat *r) const
    {
        return static_cast<T *>(r->Alrovatok().first());
    }
    TAlrovat_16 *A16() const { return First<TAlrovat_16>(K->R16); }
    TAlrovat_22 *A22() const { return First<TAlrovat_22>(K->R22); }
    TAlrovat_63 *A63() const { return First<TAlrovat_63>(K->R63); }
    TAlrovat_64 *A64() const { return First<TAlrovat_64>(K->R64); }

    // Everything but the EUID data.
    void Fill16()
    {
        // No number is typed, since the tests that use this build a registration request.
        Type(A16()->JogutódlásTípus, QStringLiteral("beolvadás"));
        Type(A16()->Cégjegyzékszám, QStringLiteral("0109123456"));
        Type(A16()->JogelődElnevezése, QStringLiteral("Előd Kft."));
        FillAddress(A16()->TagoltCím);
    }
    void Fill22()
    {
        // Used in a change request, hence the number. Registration number, EUID and mark stay
        // empty, and the sub-entry is still expected to be tvsOK.
        Type(A22()->Sorszám(), QStringLiteral("1"));
        Type(A22()->JogutódlásTípus, QStringLiteral("beolvadás"));
        Type(A22()->JogutódElnevezése, QStringLiteral("Utód Kft."));
        FillAddress(A22()->TagoltCím);
    }
    void Fill63()
    {
        // Leaves out the EUID, its mark and the two foreign fields, which the tests add as their
        // case requires.
        Type(A63()->TőkeegyesítőJogutódlásTípus, QStringLiteral("egyesülés"));
        Type(A63()->TársaságElnevezése, QStringLiteral("Vorgänger GmbH"));
        Type(A63()->TársaságiForma, QStringLiteral("GmbH"));
        FillAddress(A63()->TagoltCím);
    }

    std::unique_ptr<TtvDocument> D;
    TKeeper *K = nullptr;
};

} // namespace

class TestUtv4AlrovatokJogutod final : public QObject
{
    Q_OBJECT

private slots:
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
    // Runs before each test and each data row. A test that stops halfway at a failed check could
    // otherwise leave a flag set for the next one.
    void init() { JogelődConflict16 = JogelődConflict63 = JogutódConflict22 = JogutódConflict64 = false; }

    void euidChoice_data()
    {
        // The first column chooses section 63 over 16; the foreign columns matter for 63 alone, so
        // the rows for 16 leave them false.
        QTest::addColumn<bool>("crossBorder");
        QTest::addColumn<bool>("euid");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<bool>("foreignNumber");
        QTest::addColumn<bool>("foreignAuthority");
        QTest::addColumn<QString>("hint"); // empty: OK
        QTest::newRow("16 EUID") << false << true << false << false << false << QString();
        QTest::newRow("16 mark") << false << false << true << false << false << QString();
        // Exactly one of EUID and mark is accepted: both together get the same hint as neither.
        QTest::newRow("16 both") << false << true << true << false << false << SEUID;
        QTest::newRow("16 neither") << false << false << false << false << false << SEUID;
        QTest::newRow("63 neither") << true << false << false << false << false << SEUID;
        QTest::newRow("63 EUID, foreign number only") << true << true << false << true << false << SEgyütt;
        QTest::newRow("63 mark, foreign authority only") << true << false << true << false << true << SEgyütt;
        QTest::newRow("63 EUID, both foreign") << true << true << false << true << true << QString();
        // Breaks two rules at once, and the EUID hint is expected, so that rule ranks before the
        // one about the foreign pair.
        QTest::newRow("63 both marks, foreign number only") << true << true << true << true << false << SEUID;
    }
    void euidChoice()
    {
        QFETCH(bool, crossBorder);
        QFETCH(bool, euid);
        QFETCH(bool, mark);
        QFETCH(bool, foreignNumber);
        QFETCH(bool, foreignAuthority);
        QFETCH(QString, hint);
        Fixture f;
        TAlrovat *a = nullptr;
        if (crossBorder) {
            f.Fill63();
            a = f.A63();
            if (foreignNumber)
                Type(f.A63()->KülföldiNyilvántartásiSzám, QStringLiteral("HRB 1234"));
            if (foreignAuthority)
                Type(f.A63()->KülföldiNyilvántartóHatóságNeve, QStringLiteral("Amtsgericht Berlin"));
        } else {
            f.Fill16();
            a = f.A16();
        }
        // The cast gives the two branches of the conditional a common type.
        auto *e = crossBorder ? static_cast<TtvNodeHandler *>(f.A63()->EUID) : f.A16()->EUID;
        auto *n = crossBorder ? f.A63()->NincsEUID : f.A16()->NincsEUID;
        if (euid)
            Type(e, SEUIDValue);
        if (mark)
            Type(n, QStringLiteral("true"));
        // The hint decides both checks: an empty one expects tvsOK and an empty state string.
        QCOMPARE(a->State(), hint.isEmpty() ? tvsOK : tvsError);
        QCOMPARE(a->StateString(), hint);
    }

    // A filled sub-entry in both predecessor sections: both warn; emptying either clears it.
    void predecessorConflict()
    {
        Fixture f;
        f.Fill16();
        Type(f.A16()->NincsEUID, QStringLiteral("true"));
        // Section 16 is complete and 63 still empty, so there is no conflict yet; this is the
        // state to return to at the end.
        QCOMPARE(f.A16()->State(), tvsOK);
        f.Fill63();
        Type(f.A63()->EUID, SEUIDValue);
        // The flags must be set by the typing alone, before any state has been read.
        QVERIFY(JogelődConflict16 && JogelődConflict63);
        for (TAlrovat *a : {static_cast<TAlrovat *>(f.A16()), static_cast<TAlrovat *>(f.A63())}) {
            // Both sub-entries are complete, so the conflict shows as a warning and not as an
            // error.
            QCOMPARE(a->State(), tvsWarning);
            QCOMPARE(a->StateString(), SJogelődConflict);
        }
        QCOMPARE(f.K->R16->State(), tvsWarning);

        TAlrovat_63 *a63 = f.A63();
        // These are all the fields that were typed into 63; one left filled would keep the section
        // changed and the conflict alive. The list names the base type because the fields differ
        // in theirs.
        for (TtvNodeHandler *h : std::initializer_list<TtvNodeHandler *>{
                 a63->TőkeegyesítőJogutódlásTípus, a63->EUID, a63->TársaságElnevezése, a63->TársaságiForma, a63->TagoltCím})
            h->Clear();
        QVERIFY(!JogelődConflict16);
        // Nothing was typed into 16 again, so its warning has to go through the flag change alone.
        QCOMPARE(f.A16()->State(), tvsOK);
        QCOMPARE(f.A63()->State(), tvsIrrelevant);
    }

    // The registration number of a domestic successor is mandatory exactly while an EUID or
    // its absence mark is given; the change shows in the very next state read, and the
    // view, told of it after the computation, reads current states only.
    void successorNumberMandatoryAtOnce()
    {
        Fixture f(dtChange);
        f.Fill22();
        TAlrovat_22 *a = f.A22();
        QCOMPARE(a->State(), tvsOK);
        QVERIFY(!a->Cégjegyzékszám->Mandatory());

        QList<int> depths;
        QList<TtvState> seen;
        // Stands in for the view: on each notification it notes whether a computation is under way
        // and which state it reads at that moment.
        f.D->SetOnNodeTextChanged([&](QObject *) {
            depths << f.D->StateComputationDepth();
            seen << a->State();
        });
        Type(a->EUID, SEUIDValue);
        // The section is read first, as the section list does: it must not settle on the
        // sub-entry's state from before the flag changed.
        QCOMPARE(f.K->R22->State(), tvsError);
        QCOMPARE(f.K->R22->StateString(), SCégjegyzékszám);
        QCOMPARE(a->State(), tvsError);
        QVERIFY(a->Cégjegyzékszám->Mandatory());
        QCOMPARE(a->Cégjegyzékszám->State(), tvsError);
        QCOMPARE(a->Cégjegyzékszám->MandatoryMessage(), SCégjegyzékszám);
        // The list must not be empty here, so this also relies on at least one notification having
        // arrived.
        QCOMPARE(seen.last(), tvsError);
        // Depth 0 means that no state computation was running when the view was told.
        for (int d : depths)
            QCOMPARE(d, 0);

        Type(a->Cégjegyzékszám, QStringLiteral("0109123456"));
        QCOMPARE(f.K->R22->State(), tvsOK);
        // The number alone, without EUID or mark: optional again, but the EUID is asked for.
        a->EUID->Clear();
        QCOMPARE(f.K->R22->State(), tvsError);
        QCOMPARE(f.K->R22->StateString(), SEUID);
        QVERIFY(!a->Cégjegyzékszám->Mandatory());
        // The field keeps its text, so it is tvsOK although it is optional again; an empty
        // optional field would be tvsIrrelevant.
        QCOMPARE(a->Cégjegyzékszám->State(), tvsOK);
    }

    // Only the foreign authority of a cross-border successor: number, foreign number and
    // authority are mandatory, and their own states say so at once; cleared, all three
    // are optional again and no stale error is left on them.
    void crossBorderSuccessorFieldsMandatory()
    {
        Fixture f(dtChange);
        TAlrovat_64 *a = f.A64();
        Type(a->Sorszám(), QStringLiteral("1"));
        Type(a->TőkeegyesítőJogutódlásTípus, QStringLiteral("egyesülés"));
        Type(a->KülföldiNyilvántartóHatóságNeve, QStringLiteral("Amtsgericht Berlin"));
        QCOMPARE(f.K->R64->State(), tvsError);
        // Number and foreign number are both missing; the sub-entry names the registration number
        // first.
        QCOMPARE(a->StateString(), SCégjegyzékszám);
        QVERIFY(a->Cégjegyzékszám->Mandatory() && a->KülföldiNyilvántartásiSzám->Mandatory()
                && a->KülföldiNyilvántartóHatóságNeve->Mandatory());
        QCOMPARE(a->Cégjegyzékszám->State(), tvsError);
        QCOMPARE(a->KülföldiNyilvántartásiSzám->State(), tvsError);
        QCOMPARE(a->KülföldiNyilvántartásiSzám->StateString(),
                 QStringLiteral("A külföldi nyilvántartási szám kitöltése kötelező."));
        // Mandatory as well, but it has its text, so its own state is fine.
        QCOMPARE(a->KülföldiNyilvántartóHatóságNeve->State(), tvsOK);

        // The number and the succession type stay, so the sub-entry remains filled and its error
        // moves on to the missing company name.
        a->KülföldiNyilvántartóHatóságNeve->Clear();
        QCOMPARE(f.K->R64->State(), tvsError);
        QCOMPARE(a->StateString(), QStringLiteral("A társaság elnevezésének megadása kötelező."));
        QVERIFY(!a->Cégjegyzékszám->Mandatory() && !a->KülföldiNyilvántartásiSzám->Mandatory()
                && !a->KülföldiNyilvántartóHatóságNeve->Mandatory());
        QCOMPARE(a->Cégjegyzékszám->State(), tvsIrrelevant);
        QCOMPARE(a->KülföldiNyilvántartásiSzám->State(), tvsIrrelevant);
        // The message is withdrawn together with the flag, so no old text can show up on an
        // optional field.
        QCOMPARE(a->KülföldiNyilvántartásiSzám->MandatoryMessage(), QString());
    }

    // Needs no keeper: one section stands directly under the root, and the name alone makes the
    // sub-entry ask for the chamber number.
    void chamberNumberMandatory()
    {
        auto d = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(QStringLiteral("<R/>")));
        d->SetDocumentType(dtRegistration);
        int pos = 0;
        TRovat *r = tvNew<TRovat>(d->DocumentElementHandler(), QStringLiteral("KamaraiTagság"),
                                  AlrovatClassOf<TAlrovat_18>("TAlrovat_18"), pos);
        auto *a = static_cast<TAlrovat_18 *>(r->Alrovatok().first());
        Type(a->Név, QStringLiteral("Budapesti Kereskedelmi és Iparkamara"));
        QCOMPARE(a->State(), tvsError);
        QCOMPARE(a->StateString(), QStringLiteral("A kamarai számjel megadása kötelező."));
        // The missing field has its XML element even though nothing was typed into it.
        QVERIFY(a->Számjel->XMLNode());
    }
};

QTEST_GUILESS_MAIN(TestUtv4AlrovatokJogutod)
#include "tst_Utv4AlrovatokJogutod.moc"
