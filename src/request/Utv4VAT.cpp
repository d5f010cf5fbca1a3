/*
 * Judges one VAT declaration by its marked boxes and puts the explanations of every forbidden
 * combination into the handler's state. The constructor makes a child handler for each row of a
 * table that pairs element names with member fields, and the same table later tells which handler
 * belongs to which box. On a state query the marks, the counts per point and the company form are
 * gathered into a plain facts record. A list of rules, each a test with its text, is run over that
 * record, and the lines of those that apply are joined into one error message.
 */
#include "request/Utv4VAT.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace tv::request {

namespace {

// The boxes in element order.
enum TBox {
    // Each value is an index into both Children() and TFacts::Marked, so this order and the table
    // rows have to change together. Count() also relies on the boxes of a point lying side by
    // side: b1 to bP is 14 boxes, c6 to c5 is five, and e1 to e7 is four, as e8 and e9 lie between
    // them. BoxCount has to stay last, being the size of both arrays.
    aPont, b1, bG, bH, bI, bJ, bK, bL, bM, bR, bN, bS, bT, bV, bP, c6, c2, c7, c8, c5,
    e1, e8, e9, e7, fPénzforgalom, g1, g2, iPont, j1, j2, k1, k2, m1, m2, BoxCount
};

// One row of the child table. Field is a pointer to member, so a single static table serves every
// declaration object: this->*Field picks the handler of the object at hand.
struct TChild
{
    QString Name;
    TtvParentedNodeHandler *TÁFANyilatkozat::*Field;
};

// Element names and the fields that keep their handlers, in schema order.
const std::array<TChild, BoxCount> &Children()
{
    using T = TÁFANyilatkozat;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. A missing row would still compile: the array would end with an empty name and a null
    // Field, which neither the constructor nor DoQueryState tests for.
    static const std::array<TChild, BoxCount> children = {{
        {QStringLiteral("a-pont"), &T::a_pont},
        {QStringLiteral("b-pont-1"), &T::b_pont_1},
        {QStringLiteral("b-pont-G"), &T::b_pont_g},
        {QStringLiteral("b-pont-H"), &T::b_pont_h},
        {QStringLiteral("b-pont-I"), &T::b_pont_i},
        {QStringLiteral("b-pont-J"), &T::b_pont_j},
        {QStringLiteral("b-pont-K"), &T::b_pont_k},
        {QStringLiteral("b-pont-L"), &T::b_pont_l},
        {QStringLiteral("b-pont-M"), &T::b_pont_m},
        {QStringLiteral("b-pont-R"), &T::b_pont_r},
        {QStringLiteral("b-pont-N"), &T::b_pont_n},
        {QStringLiteral("b-pont-S"), &T::b_pont_s},
        {QStringLiteral("b-pont-T"), &T::b_pont_t},
        {QStringLiteral("b-pont-V"), &T::b_pont_v},
        {QStringLiteral("b-pont-P"), &T::b_pont_p},
        {QStringLiteral("c-pont-6"), &T::c_pont_6},
        {QStringLiteral("c-pont-2"), &T::c_pont_2},
        {QStringLiteral("c-pont-7"), &T::c_pont_7},
        {QStringLiteral("c-pont-8"), &T::c_pont_8},
        {QStringLiteral("c-pont-5"), &T::c_pont_5},
        {QStringLiteral("e-pont-1"), &T::e_pont_1},
        {QStringLiteral("e-pont-8"), &T::e_pont_8},
        {QStringLiteral("e-pont-9"), &T::e_pont_9},
        {QStringLiteral("e-pont-7"), &T::e_pont_7},
        {QStringLiteral("f-pont-penzforgalom"), &T::f_pont_penzforgalom},
        {QStringLiteral("g-pont-1"), &T::g_pont_1},
        {QStringLiteral("g-pont-2"), &T::g_pont_2},
        {QStringLiteral("i-pont"), &T::i_pont},
        {QStringLiteral("j-pont"), &T::j_pont},
        {QStringLiteral("j-pont-2"), &T::j_pont_2},
        {QStringLiteral("k-pont-1"), &T::k_pont_1},
        {QStringLiteral("k-pont-2"), &T::k_pont_2},
        {QStringLiteral("m-pont-1"), &T::m_pont_1},
        {QStringLiteral("m-pont-2"), &T::m_pont_2},
    }};
    return children;
}

// What the rules look at: the marked boxes, the counts per point and the company form.
struct TFacts
{
    std::array<bool, BoxCount> Marked{};
    // A is the code read from "a-pont", with 0 for none; the others are numbers of marked boxes,
    // so the rules can add them up and compare the sum with 0.
    int A = 0, B = 0, C = 0, E = 0, F = 0, G = 0, I = 0, J = 0, K = 0;
    // The tests for 11 and 15 speak of forms 12 and 16 in their texts, so the id is one lower than
    // the number shown there. The initial 0 is neither 11 nor 16, so code 3 in "a-pont" is
    // rejected until a fitting form is set.
    TFirmTypeID Cégforma = 0;

    bool operator[](TBox Box) const { return Marked[Box]; }
    bool Any(std::initializer_list<TBox> Boxes) const
    {
        for (TBox box : Boxes)
            if (Marked[box])
                return true;
        return false;
    }
    // Both ends are included, and each bool adds 0 or 1: with b1 and bH marked, Count(b1, bP)
    // gives 2.
    int Count(TBox First, TBox Last) const
    {
        int n = 0;
        for (int box = First; box <= Last; ++box)
            n += Marked[box];
        return n;
    }
    // Exactly one exemption box marked, and that one is "c-pont-7".
    bool OnlyC7() const { return C == 1 && Marked[c7]; }
};

struct TRule
{
    // A plain function pointer, to which a lambda converts only if it captures nothing. A rule can
    // therefore depend on nothing but the facts handed to it.
    bool (*Applies)(const TFacts &);
    std::vector<const char16_t *> Lines;
};

// The combinations the tax authority rejects, in the order their explanations are listed.
const std::vector<TRule> &Rules()
{
    // The rules are independent, so one declaration can break several. Marking just S and T breaks
    // two: both call for the 1 box, and they exclude each other. The second rule treats code 1
    // apart by adding up e1 and e7 instead of E: "a-pont" 1 with e8 passes it, while "a-pont" 2
    // with e8 has E = 1 and is rejected.
    static const std::vector<TRule> rules = {
        {[](const TFacts &f) { return f.A + f.B + f.C == 0; },
         {u"Az áfa-alanyiságra, illetve az áfa-adózási módra vonatkozóan legalább egyik nyilatkozat jelölése kötelező. (Adószám-kérés esetén \"Az áfa-alanyiság kizárása\",vagy \"Az áfa-fizetési kötelezettség megállapításának módja\" vagy az \"Áfa-mentesség\" rovatok egyikének jelölése kötelező.)"}},
        {[](const TFacts &f) { return ((f.A == 2 || f.A == 3) && f.B + f.C + f.E + f.F + f.G + f.J + f.K > 0)
                || (f.A == 1 && f.B + f.C + f[e1] + f[e7] + f.F + f.G + f.J + f.K > 0); },
         {u"Ha \"Az áfaalanyiság kizárása\" rovat bármelyik nyilatkozata jelölt ",
          u"(1-es, vagy 2-es, vagy 3-as kód), akkor a következő rovatok nem jelölhetők: ",
          u"- \"Bejelentés az Áfa tv. 89/A. §-a vagy 96. §-a alapján\", ",
          u"- \"Az áfafizetési kötelezettség megállapításának módja\", ",
          u"- \"Áfamentesség\", ",
          u"- \"Bejelentés az Áfa tv. 49/A. § (2) vagy (3) bekezdése alapján\", ",
          u"- \"Közösségi adószám igénylése, illetve bejelentés az Áfa tv. 20. §-a és 257/B. §-a alapján\", ",
          u"- \"Az MNB- vagy EKB-árfolyam alkalmazásának bejelentése az ",
          u"  Áfa tv. 80. § (2) bekezdés b) pontja vagy 80/A. §-a alapján\",",
          u"- \"Pénzforgalmi elszámolás választásával kapcsolatos nyilatkozat\",",
          u"Kivéve: az 1-es kód jelölése (\"Nem minősülünk az általános forgalmi adó alanyának az",
          u"Áfa tv. 5. §-a szerint\") esetén a nem adóalany jogi személy közösségen belüli beszerzésre",
          u"vonatkozóan közösségi adószámot kérhet az Áfa tv. 20. §-a és 257/B. §-a alapján, ",
          u"tehát a közösségi adószám megállapítását eredményező nyilatkozatok között ",
          u"8-as vagy 9-es kód jelölhető."}},
        {[](const TFacts &f) { return f.A == 3 && f.Cégforma != 11 && f.Cégforma != 16; },
         {u"\"Az áfaalanyiság kizárása\" rovatban a 3-as kódot kizárólag a ",
          u"\"Külföldi vállalkozás magyarországi fióktelepe\" (GFO=226) és a ",
          u"\"Külföldiek magyarországi közvetlen kereskedelmi képviselete\" (GFO=611) töltheti ki."}},
        {[](const TFacts &f) { return f.Any({bH, bM, bR, bN, bS, bT, bV, bP}) && !f[b1]; },
         {u"Ha különös adózási mód, vagy adómentesség helyett választja az általános szabályokat, ",
          u"a megfelelő kódot és az 1-es kódot is jelölni kell. ",
          u"(A következő kódok bármelyikének jelölése esetén az 1-es kódot is jelölni kell: ",
          u" H, M, R, N, S, T, V, P.)"}},
        {[](const TFacts &f) { return f.Any({bI, bJ}) && !f[bG]; },
         {u"Az I-kóddal vagy J-kóddal jelölt nyilatkozat esetén a G-kódot is jelölni kell. ",
          u"(Az I-kód vagy J-kód jelölése esetén a G-kódot is jelölni kell.)"}},
        {[](const TFacts &f) { return f[bH] && f.Any({bG, bI, bJ}); },
         {u"A viszonteladói tevékenység egészére tett lemondó nyilatkozat ",
          u"kizárja az ezzel ellentétes nyilatkozatot. ",
          u"(A H-kód jelölése esetén a G, I, J kód bármelyikének jelölése kizárt.)"}},
        {[](const TFacts &f) { return f[bS] && f[bT]; },
         {u"Az ingatlan bérbeadása tevékenységre vonatkozóan csak az egyik nyilatkozat jelölhető. ",
          u"(Az S és T kód együttesen nem jelölhető.)"}},
        {[](const TFacts &f) { return f[bV] && f[bP]; },
         {u"Az ingatlan értékesítése tevékenységre vonatkozóan csak az egyik nyilatkozat jelölhető. ",
          u"(A V és P kód együttesen nem jelölhető.)"}},
        {[](const TFacts &f) { return f[c8] && !f[c7]; },
         {u"Kompenzációs rendszer melletti alanyi adómentesség választása esetén a kompenzációs rendszer ",
          u"választását is jelölni kell. (A 8-as kód jelölése esetén a 7-es kódot is jelölni kell.)"}},
        {[](const TFacts &f) { return f.C > 1 && f.Any({c6, c2, c5}); },
         {u"Az áfa-mentességre vonatkozó választás csak önmagában jelölhető. ",
          u"(A 6-os, 2-es, 5-ös kód bármelyikének jelölése esetén a 6-os, 2-es, 5-ös, 7-es, 8-as ",
          u" kódok közül másik nem jelölhető.)"}},
        {[](const TFacts &f) { return f.Any({bG, bH, bI, bJ, bK, bL, bM, bR}) && f.C > 0 && !f.OnlyC7(); },
         {u"Áfa-mentességre és áfa-fizetési kötelezettségre vonatkozó választás együttesen nem jelölhető. ",
          u"(Ha \"Az áfa-fizetési kötelezettség megállapításának módja\" rovat következő kódjainak ",
          u" valamelyike jelölt, az \"Áfa-mentesség\" rovatban kizárólag a 7-es kód lehet jelölt: ",
          u" G, H, I, J, K, L, M, R.)"}},
        {[](const TFacts &f) { return f[b1] && !f.Any({bS, bT, bV, bP}) && f.C > 0 && !f.OnlyC7(); },
         {u"Áfa- mentességre és áfa-fizetési kötelezettségre vonatkozó választás együttesen nem jelölhető. ",
          u"(Ha \"Az áfa-fizetési kötelezettség megállapításának módja\" rovatban az 1-es kód önmagában ",
          u" vagy más kóddal jelölt, és az S-, T-, V-, P-kódok egyike sem jelölt az 1-es kóddal együtt, ",
          u" akkor az \"Áfa-mentesség\" rovatban kizárólag a 7-es kód lehet jelölt.)"}},
        {[](const TFacts &f) { return f.Any({bS, bT, bV, bP}) && f[c6]; },
         {u"Áfa-mentességre és áfa-fizetési kötelezettségre vonatkozó választás együttesen nem jelölhető. ",
          u"(Ha \"Az áfa-fizetési kötelezettség megállapításának módja\" rovatban az S-, T-, V-, P-kódok ",
          u" valamelyike jelölt, akkor az \"Áfa-mentesség\" rovatban a 6-os kód nem jelölhető, ",
          u" a többi kód igen: 2, 7, 8, 5.)"}},
        {[](const TFacts &f) { return f[bN] && f.C > 0; },
         {u"Áfa-mentességre és áfa-fizetési kötelezettségre vonatkozó választás együttesen nem jelölhető. ",
          u"(Ha \"Az áfa-fizetési kötelezettség megállapításának módja\" rovat N-kódja jelölt, akkor az ",
          u" \"Áfa-mentesség\" rovatban egy kód sem lehet jelölt.)"}},
        {[](const TFacts &f) { return f[e9] && f[e8]; },
         {u"Ellentmondó nyilatkozat a közösségi adószám megállapítását eredményező nyilatkozatok között. ",
          u"(Ha a közösségi adószám megállapítását eredményező nyilatkozatok között a 8-as vagy ",
          u" 9-es kód jelölt, akkor a 8-as vagy 9-es kódok közül a másik nem jelölhető.)"}},
        {[](const TFacts &f) { return f.Any({c2, c8, c5}) && f.F > 0; },
         {u"Pénzforgalmi elszámolás választása az alanyi mentességgel egyidejűleg kizárt ",
          u"az Áfa-törvény 196/B. § (1) bek. c) pontja alapján. ",
          u"(\"A pénzforgalmi elszámolás\" választását jelentő nyilatkozat nem jelölhető, ha az adózó ",
          u" alanyi mentességet választott, tehát az \"Áfa-mentesség\" rovatban az alábbi kódok ",
          u" valamelyike jelölt: 2, 8, 5.)"}},
        {[](const TFacts &f) { return f.Cégforma == 11 && f.B + f.C + f.E + f.F + f.G + f.I + f.J + f.K > 0; },
         {u"A 12-es cégformához csak az a) választható!"}},
        {[](const TFacts &f) { return f.Cégforma == 15 && f.B + f.C > 0; },
         {u"A 16-os cégformához b) és/vagy c) nem választható!"}},
        {[](const TFacts &f) { return f[j1] && f[j2]; },
         {u"Bejelentés az Áfa tv. 49/A. § (2) vagy (3) bekezdése alapján jelölésekor a nyilatkozat ",
          u"1. és 2. kódnégyzete együtt nem jelölhető."}},
        {[](const TFacts &f) { return f[k1] && f[k2]; },
         {u"Az MNB- vagy EKB-árfolyam alkalmazásának bejelentése az Áfa tv. 80. § (2) bekezdés b) pontja ",
          u"vagy 80/A. §-a alapján jelölésekor a nyilatkozat kódnégyzetei együtt nem jelölhetők."}},
        {[](const TFacts &f) { return f[m1] && f[m2]; },
         {u"Társasági adó devizában történő megfizetésével kapcsolatos nyilatkozat: ",
          u"Egymást kizáró nyilatkozatok együtt nem jelölhetők."}},
    };
    return rules;
}

} // namespace

TÁFANyilatkozat::TÁFANyilatkozat(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Counts within this element's own children, apart from Position, which belongs to the
    // parent's level. The same variable goes to each child in turn, so the table has to keep the
    // schema order.
    int pos = 0;
    for (const TChild &child : Children())
        this->*child.Field = new TtvParentedNodeHandler(this, child.Name, pos);
    // Has to follow the loop, as it takes the position that the last child left behind.
    CheckNoMoreChildren(XMLNode(), pos);
}

// Invalidates the state even when the value is the same. Without this, a verdict reached under the
// former form could stand: code 3 in "a-pont" is accepted with form 16 but rejected with 15.
void TÁFANyilatkozat::SetCégforma(TFirmTypeID Value)
{
    FCégforma = Value;
    InvalidateState();
}

// Turns the children's marks into facts, runs the rules over them and sets the error state if at
// least one applies. With no rule broken it sets nothing itself.
void TÁFANyilatkozat::DoQueryState()
{
    // A declaration that is not Changed() is left unjudged; otherwise the first rule, which
    // demands a mark in points a, b or c, would report an error on it.
    if (Changed()) {
        TFacts facts;
        const auto &children = Children();
        for (int box = 0; box < BoxCount; ++box)
            facts.Marked[box] = (this->*children[box].Field)->Changed();
        if (facts[aPont]) {
            bool ok = false;
            const int code = a_pont->XMLNode().Text().toInt(&ok);
            // Text that is not a whole number counts as 0, the same as no code, so the first rule
            // still asks for a choice if b and c are empty too.
            facts.A = ok ? code : 0;
        }
        // The counts are taken from Marked, so the loop above has to be finished first.
        facts.B = facts.Count(b1, bP);
        // C also counts boxes that may stand together. c7 with c8 makes 2, which is accepted on
        // its own, but with G marked as well OnlyC7() is false and the pair is rejected.
        facts.C = facts.Count(c6, c5);
        facts.E = facts.Count(e1, e7);
        facts.F = facts[fPénzforgalom];
        facts.G = facts.Count(g1, g2);
        facts.I = facts[iPont];
        facts.J = facts.Count(j1, j2);
        facts.K = facts.Count(k1, k2);
        facts.Cégforma = FCégforma;

        QStringList lines;
        // There is no stop at the first hit, so the user sees all conflicts at once, in the order
        // of the table.
        for (const TRule &rule : Rules())
            if (rule.Applies(facts))
                for (const char16_t *line : rule.Lines)
                    lines.append(QString::fromUtf16(line));
        if (!lines.isEmpty()) {
            SetState(tvsError);
            // trimmed() works on the joined text, so it removes blanks at its two ends only; those
            // at the end of inner lines stay.
            SetStateString(lines.join(QStringLiteral("\r\n")).trimmed());
        }
    }
    // Runs in every case, also when the rules were skipped or have just set an error.
    TtvParentedNodeHandler::DoQueryState();
}

} // namespace tv::request
