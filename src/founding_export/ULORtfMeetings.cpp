/*
 * Writes the chapter on the members' or general meeting from a list of rows that fixes wording,
 * numbering and marks for each company type. Every public chapter writer builds its row list once,
 * collects the document's elements into a TMeeting, and passes both to WriteRows with a set of
 * paragraph forms. WriteRows builds each opening and prints the row itself or hands it to
 * WriteCommon or WriteVotes; Holds answers the choice tests. Row lists hold no document data, so
 * they can be shared between calls. Vote items can also be written singly for Bt and Kkt members.
 */
#include "founding_export/ULORtfMeetings.h"

#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLTagsagInternal.h"
#include "founding_export/ULORtfClauses.h"
#include "founding_export/ULORtfForms.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"
#include "rtf/Utv4LORTFEscape.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using rtf::TLoRtfLines;

namespace {

// --- the point tables

enum class TKind {
    Text,         // the point's text
    Clause,       // the clause of the key in Text
    TextAndClause, // Text, a line break, the clause of the key in Second
    ClauseAndText, // the clause of the key in Text, a line break, Second
    Choice,       // a lettered alternative: Text, or the clause of the key in Second when Text is empty
    OnceAYear,    // the three common alternatives
    Frequency,
    Address,
    Votes,        // the members' vote items
    Limit,        // the office's value limit
};

enum class TTest {
    None,
    Seat,             // Helyszín.Székhely
    WithMeeting,      // DöntéshozatalGyűlésenKivülIs false
    WithoutMeeting,   // ... true
    EqualVotes,       // no member has a number of votes
    UnequalVotes,
    SameDay,          // the repeated meeting's day
    Within,           // within 15 (21) days
    Between,          // between 3 and 15 (21) days
    ByPost,           // ElektronikusMeghívó false
    Electronic,       // ... true
};

// Letter decides how the opening is built: when it is set, Point and Full are ignored. The meaning
// of Text and Second depends on Kind, and either may be a clause key instead of wording.
struct TRow
{
    TKind Kind;
    int Point = 0;       // a numbered point; 0 for a lettered line
    bool Full = true;    // the point's opening in full, or continued
    const char16_t *Letter = nullptr;
    QString Text = {};
    TTest Test = TTest::None;
    QString Second = {};
};

using TRows = QList<TRow>;

// The paragraph forms of a writer: the office's run 66 twips further right.
struct TForms
{
    // PointFi and PointLi apply to numbered points in full. Shift is added to the left indent of
    // lettered lines and vote items, whose hanging indents stay the same.
    int PointFi = -360;
    int PointLi = 360;
    int Shift = 0;
    const char16_t *Dots = u"........"; // the frequency without a number
    bool ShortAddress = false;          // "..." + " címre" rather than nine full stops
};

constexpr TForms Common = {};
// Points move from 360 to 426, and Shift carries the same 66 to the deeper levels: lettered lines
// go from 720 to 786 and vote items from 880 to 946. The two must change together to keep the
// levels aligned.
constexpr TForms Office = {-426, 426, 66};
constexpr TForms GeneralMeeting = {-360, 360, 0, u"...", true};

// Full must be true for a point that follows lettered lines or vote items, because RTF keeps
// paragraph indents until they are reset; a continued point would take over the deeper indent.
TRow Point(int N, bool Full, TKind Kind, const QString &Text, const QString &Second = {})
{
    return {Kind, N, Full, nullptr, Text, TTest::None, Second};
}

TRow Alternative(const char16_t *Letter, const QString &Text, TTest Test)
{
    return {TKind::Choice, 0, false, Letter, Text, Test};
}

// Text stays empty, so the line consists of the clause named by Key, looked up when the row is
// written.
TRow AlternativeClause(const char16_t *Letter, const QString &Key, TTest Test)
{
    return {TKind::Choice, 0, false, Letter, {}, Test, Key};
}

// For rows whose wording depends on the document or the forms: there is no text or test here, as
// WriteCommon or WriteVotes works out both.
TRow Common3(TKind Kind, const char16_t *Letter)
{
    return {Kind, 0, false, Letter};
}

// Bt and Kkt differ in the clause of 8 b) alone. Point 9 holds the vote items, and WriteVotes and
// WritePartnerVoteItem write the prefix "9." themselves, so moving the point means changing those
// too.
TRows PartnershipRows(const QString &VotesKey)
{
    return {
        Point(1, true, TKind::Text, u"A társaság legfőbb szerve a tagok gyűlése."_s),
        Point(2, true, TKind::Text, u"A tagok gyűlését évente"_s),
        Common3(TKind::OnceAYear, u"a"),
        Common3(TKind::Frequency, u"b"),
        Point(3, true, TKind::Text, u"A tagok gyűlését"_s),
        Alternative(u"a", u"a társaság székhelyére vagy telephelyére kell összehívni."_s, TTest::Seat),
        Common3(TKind::Address, u"b"),
        Point(4, true, TKind::Clause, u"partnership-meeting-quorum"_s),
        Point(5, false, TKind::TextAndClause,
              u"A tagok gyűlése a leadható összes szavazatszámhoz viszonyított szótöbbséggel hozza meg "
              u"határozatait."_s,
              u"partnership-meeting-majority"_s),
        Point(6, false, TKind::Clause, u"partnership-meeting-competence"_s),
        Point(7, false, TKind::Text, u"A tagok gyűlése hatáskörébe tartozó kérdésekben a tagok"_s),
        Alternative(u"a", u"ülés tartásával határozhatnak."_s, TTest::WithMeeting),
        Alternative(u"b", u"ülés tartása nélkül is határozhatnak."_s, TTest::WithoutMeeting),
        Point(8, true, TKind::Text, u"Az egyes tagokat megillető szavazatok megoszlása:"_s),
        Alternative(u"a", u"A döntések meghozatalakor minden tagnak azonos mértékű szavazata van."_s,
                    TTest::EqualVotes),
        AlternativeClause(u"b", VotesKey, TTest::UnequalVotes),
        Point(9, true, TKind::Text, u"A tag szavazata"_s),
        Common3(TKind::Votes, nullptr),
    };
}

// The Kft's points; the office's texts where they differ.
struct TMembersMeetingTexts
{
    QString Supreme;
    QString Exclusive;
    QString Written;    // b) of point 2
    bool WrittenClause; // Written is a clause key
    QString Seat;
    QString Distribution;
    QString Convenes;
    bool Limit;
};

// Shared by the Kft and the office. The vote items belong to point 5, whose number WriteVotes
// repeats as "5."; renumbering the points must take that along.
TRows MembersMeetingRows(const TMembersMeetingTexts &T)
{
    TRows rows = {
        Point(1, true, TKind::Text, T.Supreme),
        Point(2, false, TKind::Text, T.Exclusive),
        Alternative(u"a", u"taggyűlés tartásával határozhat."_s, TTest::WithMeeting),
        T.WrittenClause ? AlternativeClause(u"b", T.Written, TTest::WithoutMeeting)
                        : Alternative(u"b", T.Written, TTest::WithoutMeeting),
        Point(3, true, TKind::Text, u"A taggyűlést évente"_s),
        Common3(TKind::OnceAYear, u"a"),
        Common3(TKind::Frequency, u"b"),
        Point(4, true, TKind::Text, u"A taggyűlést"_s),
        Alternative(u"a", T.Seat, TTest::Seat),
        Common3(TKind::Address, u"b"),
        Point(5, true, TKind::Text, T.Distribution),
        Common3(TKind::Votes, nullptr),
        Point(6, true, TKind::Clause, u"kft-meeting-quorum"_s),
        Point(7, false, TKind::Text, u"A megismételt taggyűlés"_s),
        Alternative(u"a", u"a taggyűlés napjára is összehívható."_s, TTest::SameDay),
        Alternative(u"b", u"az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze."_s,
                    TTest::Within),
        Alternative(u"c",
                    u"az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra hívható "
                    u"össze."_s,
                    TTest::Between),
        Point(8, true, TKind::Clause, u"kft-meeting-majority"_s),
        Point(9, false, TKind::Text, T.Convenes),
    };
    // Appended last, so the office's extra point 10 does not disturb the shared numbers 1 to 9.
    if (T.Limit)
        rows.append(Point(10, false, TKind::Limit,
                          u"Értékhatár, mely felett a döntés a taggyűlés kizárólagos hatáskörébe tartozik"_s));
    return rows;
}

TRows KftRows()
{
    // The texts are matched to the fields of TMembersMeetingTexts by position. Most are plain
    // strings, so two in the wrong order would still compile.
    return MembersMeetingRows({u"A taggyűlés a társaság legfőbb szerve."_s,
                               u"A társaság a taggyűlés kizárólagos hatáskörébe tartozó ügyekben"_s,
                               u"taggyűlés tartása nélküli (írásbeli) döntéshozatallal is határozhat."_s, false,
                               u"a társaság székhelyére vagy telephelyére kell összehívni."_s,
                               u"Az egyes tagokat megillető szavazatok megoszlás:"_s,
                               u"A taggyűlést az ügyvezető hívja össze."_s, false});
}

TRows OfficeRows()
{
    // Written is a clause key here, hence the true after it; the last true adds point 10 with the
    // value limit.
    return MembersMeetingRows({u"A taggyűlés a végrehajtói iroda legfőbb szerve."_s,
                               u"A végrehajtói iroda a taggyűlés kizárólagos hatáskörébe tartozó ügyekben"_s,
                               u"vhi-meeting-written"_s, true,
                               u"a végrehajtói iroda székhelyére vagy telephelyére kell összehívni."_s,
                               u"Az egyes tagokat megillető szavazatok megoszlása:"_s,
                               u"A taggyűlést az irodavezető hívja össze a tagoknak küldött meghívó útján."_s, true});
}

// There is no vote row, as this chapter lists no members. The row for 5 b) is spelled out because
// it has both a text and a clause; the text ends in a blank so that the clause can follow
// directly.
TRows ZrtRows()
{
    return {
        Point(1, true, TKind::Text, u"A közgyűlés a társaság legfőbb szerve."_s),
        Point(2, false, TKind::Text, u"A közgyűlést évente"_s),
        Common3(TKind::OnceAYear, u"a"),
        Common3(TKind::Frequency, u"b"),
        Point(3, true, TKind::Text, u"A közgyűlést"_s),
        Alternative(u"a", u"a társaság székhelyére vagy telephelyére kell összehívni."_s, TTest::Seat),
        Common3(TKind::Address, u"b"),
        Point(4, true, TKind::Clause, u"zrt-meeting-invitation"_s),
        Point(5, false, TKind::Text, u"A közgyűlési meghívó megküldése"_s),
        Alternative(u"a", u"A meghívót postai úton kell megküldeni minden részvényesnek."_s, TTest::ByPost),
        {TKind::Choice, 0, false, u"b",
         u"A részvényesnek a meghívót postai úton kell megküldeni, ha az elektronikus megküldésre nincs "
         u"lehetőség. "_s,
         TTest::Electronic, u"zrt-meeting-electronic"_s},
        Point(6, true, TKind::Text, u"A közgyűlés"_s),
        Alternative(u"a", u"ülés tartásával határozhat."_s, TTest::WithMeeting),
        Alternative(u"b", u"írásbeli (közgyűlés összehívása nélküli) döntéshozatallal is határozhat."_s,
                    TTest::WithoutMeeting),
        Point(7, true, TKind::Clause, u"zrt-meeting-attendance"_s),
        Point(8, false, TKind::ClauseAndText, u"zrt-meeting-quorum"_s, u"A megismételt közgyűlés"_s),
        Alternative(u"a", u"a közgyűlés napjára is összehívható."_s, TTest::SameDay),
        Alternative(u"b", u"az eredeti időpontot legfeljebb huszonegy nappal követő időpontra hívható össze."_s,
                    TTest::Within),
        Alternative(u"c",
                    u"az eredeti időpontot legalább három és legfeljebb huszonegy nappal követő időpontra hívható "
                    u"össze."_s,
                    TTest::Between),
        Point(9, true, TKind::Text,
              u"A közgyűlés határozatait egyszerű többségével hozza, amennyiben a Ptk. másként nem rendelkezik."_s),
    };
}

// --- reading

// One member's vote as the chapter prints it.
struct TVote
{
    rtf::TLoValue Name;
    TtvNodeHandler *Count = nullptr;
    TtvNodeHandler *Ratio = nullptr;
};

// Holds borrowed pointers into the model for the length of one call. A chapter sets those its rows
// read and leaves the rest null, which Holds takes as not marked.
struct TMeeting
{
    TTagokGyűlése *Meeting = nullptr;
    // Set for a members' meeting, with RepeatedGeneral for a general meeting instead. Holds looks
    // at Repeated first, so RepeatedGeneral counts when this is null.
    TMegismételtTaggyűlésNapja *Repeated = nullptr;
    TMegismételtKözgyűlésNapja *RepeatedGeneral = nullptr;
    TLOXMLBoolean *Electronic = nullptr;
    TMoneyType *Limit = nullptr;
    QList<TVote> Votes;
    bool Partnership = false; // votes of a Bt or Kkt: a blank item when all are equal
    QString NameLabel = u"Név (Elnevezés)"_s;
};

// The natural person's name wins when it is filled; otherwise the firm's name is taken, so a
// person element that is present but empty does not hide the firm.
rtf::TLoValue NameOf(TSzemély *Data)
{
    TTermészetesSzemély *person = Data ? Data->TermészetesSzemély : nullptr;
    if (rtf::LoFilled(person ? person->Név : nullptr))
        return rtf::LoTextValue(person->Név);
    TCégmutató *firm = Data ? Data->Cégmutató : nullptr;
    return rtf::LoTextValue(firm ? firm->Elnevezés : nullptr);
}

// The office's members are read as natural persons, with no firm to fall back on.
rtf::TLoValue NameOf(TVHISzemélyAdatok *Data)
{
    TTermészetesSzemély *person = Data ? Data->TermészetesSzemély : nullptr;
    return rtf::LoTextValue(person ? person->Név : nullptr);
}

// Appends to Votes rather than replacing it, so a Bt can add its general and then its limited
// partners to one list. The ratio stays null because a partnership's items do not print it.
template<class TMember>
void AddPartnershipVotes(TNamedSequence *List, QList<TVote> &Votes)
{
    if (!List)
        return;
    for (TLOParentedNodeHandler *item : *List)
        if (auto *member = dynamic_cast<TMember *>(item))
            Votes.append({NameOf(member->SzemélyAdatok), member->SzavazatSzám, nullptr});
}

template<class TMember>
QList<TVote> MemberVotes(TNamedSequence *List)
{
    QList<TVote> votes;
    if (!List)
        return votes;
    for (TLOParentedNodeHandler *item : *List) {
        auto *member = dynamic_cast<TMember *>(item);
        // Entries of another type are left out before numbering, so the printed items run without
        // gaps.
        if (!member)
            continue;
        TSzavazat *vote = member->Szavazat;
        // A member without a vote element still gets an item with the name, and its count and
        // ratio stay blank.
        votes.append({NameOf(member->SzemélyAdatok), vote ? vote->SzavazatSzám : nullptr,
                      vote ? vote->SzavazatiArány : nullptr});
    }
    return votes;
}

// One filled count is enough to make the votes unequal, even if all the counts are the same
// number. A list without members counts as equal.
bool EqualVotes(const TMeeting &D)
{
    for (const TVote &v : D.Votes)
        if (rtf::LoFilled(v.Count))
            return false;
    return true;
}

// A missing element makes a test false, except for the vote tests, which look at the member list
// and are opposites of each other.
bool Holds(TTest Test, const TMeeting &D)
{
    TTagokGyűlése *m = D.Meeting;
    TLOXMLBoolean *outside = m ? m->DöntéshozatalGyűlésenKivülIs : nullptr;
    switch (Test) {
    case TTest::None:
        return false;
    case TTest::Seat:
        return m && m->Helyszín && rtf::LoFilled(m->Helyszín->Székhely);
    case TTest::WithMeeting:
        // Asks for an explicit false, not for the absence of true: when the flag is missing,
        // neither alternative is marked. ByPost and Electronic work the same way.
        return outside && outside->IsFalse();
    case TTest::WithoutMeeting:
        return outside && outside->IsTrue();
    case TTest::EqualVotes:
        return EqualVotes(D);
    case TTest::UnequalVotes:
        return !EqualVotes(D);
    case TTest::SameDay:
        return D.Repeated ? D.Repeated->IsAznap() : D.RepeatedGeneral && D.RepeatedGeneral->IsAznap();
    case TTest::Within:
        // The same row test serves both meeting kinds, with a limit of 15 days for a members'
        // meeting and 21 for a general one; the wording of the row has to agree with that.
        return D.Repeated ? D.Repeated->IsMax15NappalKésőbb()
                          : D.RepeatedGeneral && D.RepeatedGeneral->IsMax21NappalKésőbb();
    case TTest::Between:
        return D.Repeated ? D.Repeated->IsMin3Max15NappalKésőbb()
                          : D.RepeatedGeneral && D.RepeatedGeneral->IsMin3Max21NappalKésőbb();
    case TTest::ByPost:
        return D.Electronic && D.Electronic->IsFalse();
    case TTest::Electronic:
        return D.Electronic && D.Electronic->IsTrue();
    }
    return false;
}

// --- writing

QString PointOpening(const TForms &F, int N, bool Full)
{
    // In full, point 4 in the common forms gives "\pard\widctlpar\fi-360\li360\sl405\slmult0\qj
    // 4.\tab ". The continued form takes no indents from F, since those of the point before still
    // apply.
    return Full ? form::Numbered(F.PointFi, F.PointLi, QString::number(N)) : rtf::lo::C(N);
}

// a) opens the list in full, b) and c) continue it.
QString LetterOpening(const TForms &F, const char16_t *Letter)
{
    // A lettered list must therefore begin with a); a list starting at another letter would keep
    // the indent of its point. No blank ends the label, because the choice's start slot comes
    // next.
    if (QStringView(Letter) == u"a")
        return form::Indents(-360, 720 + F.Shift) + form::LetterChoice(Letter);
    return form::LetterChoice(Letter);
}

// The fixed parts of a vote item, escaped once for all the members' items.
struct TVoteEntries
{
    // Points at the forms rather than copying them, so the forms must outlive the entries. The
    // ones passed in are constants of namespace scope.
    const TForms *Forms;
    QString Heading; // after the item number's opening
    QString Name;    // a) with its label, the value to follow
    QString Count;   // aa)
    QString Ratio;   // ab)
};

// Builds what is the same for every member. The label ab) is short and inherits the indent of aa),
// so the ratio line has to follow the count line directly.
TVoteEntries VoteEntries(const TForms &F, const QString &NameLabel)
{
    return {&F, rtf::EscapeRtf(u"A tag szavazata") + u"\\par"_s,
            form::Lettered(-360, 1240 + F.Shift, u"a") + rtf::EscapeRtf(NameLabel),
            form::Lettered(-480, 1720 + F.Shift, u"aa") + rtf::EscapeRtf(u"szavazatszám"),
            form::Letter(u"ab") + rtf::EscapeRtf(u"szavazati arány")};
}

// A null Vote writes the item with labels and no values. The item takes three lines, or four with
// the ratio.
void WriteVoteItem(const TVoteEntries &E, const QString &Number, const TVote *Vote, bool WithRatio,
                   TLoRtfLines &Lines)
{
    Lines.Add(form::Numbered(-520, 880 + E.Forms->Shift, Number) + E.Heading);
    Lines.Add(E.Name + rtf::LoValuePart(Vote ? Vote->Name : rtf::TLoValue{}) + u"\\par"_s);
    rtf::TLoValue count;
    // The number is formatted only when the count is filled; otherwise the default value goes on,
    // which stands for nothing filled.
    if (Vote && rtf::LoFilled(Vote->Count))
        count = {true, rtf::FormatLoNumber(rtf::LoNodeText(Vote->Count))};
    Lines.Add(E.Count + rtf::LoValuePart(count) + u"\\par"_s);
    if (WithRatio)
        Lines.Add(E.Ratio + rtf::LoValuePart(rtf::LoPercentValue(Vote ? Vote->Ratio : nullptr)) + u"\\par"_s);
}

// Partnership items are numbered under point 9 without a ratio, the others under point 5 with one.
void WriteVotes(const TForms &F, const TMeeting &D, TLoRtfLines &Lines)
{
    const TVoteEntries e = VoteEntries(F, D.NameLabel);
    if (D.Partnership) {
        // When 8 a) is marked, no names are listed and a single blank item 9.1 is printed. As soon
        // as one member has a count, every member is listed, including those without one.
        if (EqualVotes(D)) {
            WriteVoteItem(e, u"9.1"_s, nullptr, false, Lines);
            return;
        }
        int n = 0;
        for (const TVote &v : D.Votes)
            WriteVoteItem(e, QString(u"9."_s + QString::number(++n)), &v, false, Lines);
        return;
    }
    int n = 0;
    // No blank item is added here: without members, point 5 is a heading alone.
    for (const TVote &v : D.Votes)
        WriteVoteItem(e, QString(u"5."_s + QString::number(++n)), &v, true, Lines);
}

// Works out the texts and marks that depend on how often and where the meeting is called. The
// three lines read the same elements, and null at any step leaves them unmarked.
void WriteCommon(TKind Kind, const QString &Opening, const TForms &F, const TMeeting &D, TLoRtfLines &Lines)
{
    TTagokGyűlése *m = D.Meeting;
    TÖsszehívás *convening = m ? m->Összehívás : nullptr;
    TtvNodeHandler *frequency = convening ? convening->GyakoriságÉvente : nullptr;
    const bool everyMonths = rtf::LoFilled(frequency);
    switch (Kind) {
    case TKind::OnceAYear:
        // A filled frequency takes precedence: even if the once-a-year element is filled too, the
        // mark goes to b) alone.
        Lines.Add(rtf::LoChoiceLine(Opening, u"legalább egyszer össze kell hívni."_s,
                                    convening && rtf::LoFilled(convening->ÉventeEgyszer) && !everyMonths));
        break;
    case TKind::Frequency: {
        // The line is written in either case: a filled 6 gives "6 hónapi gyakorisággal", and
        // without a number the forms' dots take its place.
        const QString months = everyMonths ? rtf::FormatLoNumber(rtf::LoNodeText(frequency)) : QString::fromUtf16(F.Dots);
        Lines.Add(rtf::LoChoiceLine(Opening, months + u" hónapi gyakorisággal össze kell hívni."_s, everyMonths));
        break;
    }
    case TKind::Address: {
        // The presence of an address decides the mark and the wording together. The seat in a) is
        // tested separately, so this line does not depend on it.
        const rtf::TLoValue address = rtf::LoAddressValue(m && m->Helyszín ? m->Helyszín->Cím : nullptr);
        QString text;
        if (address.Filled)
            text = address.Text + u" címre kell összehívni."_s;
        else if (F.ShortAddress)
            text = u"... címre kell összehívni."_s;
        else
            text = QString(9, u'.') + u"címre kell összehívni."_s;
        Lines.Add(rtf::LoChoiceLine(Opening, text, address.Filled));
        break;
    }
    default:
        break;
    }
}

// Each row adds one line, except Votes, which adds as many as the items need. Clauses are looked
// up here on every call and are not stored in the row list.
void WriteRows(const TRows &Rows, const TForms &F, const TMeeting &D, TLoRtfLines &Lines)
{
    for (const TRow &row : Rows) {
        // The vote row has neither letter nor point; the opening built for it goes unused, since
        // WriteVotes makes its own.
        const QString opening = row.Letter ? LetterOpening(F, row.Letter) : PointOpening(F, row.Point, row.Full);
        switch (row.Kind) {
        case TKind::Text:
            Lines.Add(rtf::LoTextLine(opening, row.Text));
            break;
        case TKind::Clause:
            Lines.Add(rtf::LoTextLine(opening, LoClause(row.Text)));
            break;
        case TKind::TextAndClause:
            // The parts are escaped separately and joined with raw \line markup, which escaping
            // the whole would turn into visible text.
            Lines.Add(opening + rtf::EscapeRtf(row.Text) + u"\\line "_s + rtf::EscapeRtf(LoClause(row.Second)) +
                      u"\\par"_s);
            break;
        case TKind::ClauseAndText:
            Lines.Add(opening + rtf::EscapeRtf(LoClause(row.Text)) + u"\\line "_s + rtf::EscapeRtf(row.Second) +
                      u"\\par"_s);
            break;
        case TKind::Choice:
            // Text and clause are joined, so a row can have one or both. The key is checked first,
            // so LoClause is not called with an empty one.
            Lines.Add(rtf::LoChoiceLine(opening, row.Text + (row.Second.isEmpty() ? QString() : LoClause(row.Second)),
                                        Holds(row.Test, D)));
            break;
        case TKind::OnceAYear:
        case TKind::Frequency:
        case TKind::Address:
            WriteCommon(row.Kind, opening, F, D, Lines);
            break;
        case TKind::Votes:
            WriteVotes(F, D, Lines);
            break;
        case TKind::Limit:
            Lines.Add(rtf::LoValueLine(opening, row.Text, rtf::LoMoneyValue(D.Limit)));
            break;
        }
    }
}

// Writes one partner's item outside a chapter, numbered 9.N by the caller. Unlike WriteVotes it
// does not ask whether the votes are equal, so a given member is printed with the name even
// without a count.
template<class TMember>
void WritePartnerVoteItem(TMember *Tag, int N, TLoRtfLines &Lines)
{
    // Built on the first call and kept for later ones. Each member type has its own copy, and the
    // label is the default one in TMeeting, which the partnership chapters print as well.
    static const TVoteEntries Entries = VoteEntries(Common, u"Név (Elnevezés)"_s);
    const TVote vote = {NameOf(Tag ? Tag->SzemélyAdatok : nullptr), Tag ? Tag->SzavazatSzám : nullptr, nullptr};
    WriteVoteItem(Entries, QString(u"9."_s + QString::number(N)), Tag ? &vote : nullptr, false, Lines);
}

} // namespace

void WriteBtLoMeetingVoteItem(TBTTag *Tag, int N, TLoRtfLines &Lines)
{
    WritePartnerVoteItem(Tag, N, Lines);
}

void WriteKktLoMeetingVoteItem(TKKTTag *Tag, int N, TLoRtfLines &Lines)
{
    WritePartnerVoteItem(Tag, N, Lines);
}

// General partners are added before limited ones, and the items are numbered through both lists:
// with one general and two limited partners, the limited ones are 9.2 and 9.3.
void WriteBtLoMeeting(TBTTagok *Beltagok, TBTTagok *Kültagok, TTagokGyűlése *TagokGyűlése, TLoRtfLines &Lines)
{
    // Built once and reused, as it depends on the clause key and not on the document.
    static const TRows Rows = PartnershipRows(u"bt-meeting-votes"_s);
    TMeeting d;
    d.Meeting = TagokGyűlése;
    // Selects the numbering under point 9 and the blank item for equal votes; without it
    // WriteVotes would print items under point 5 with a ratio.
    d.Partnership = true;
    AddPartnershipVotes<TBTTag>(Beltagok ? Beltagok->Tag : nullptr, d.Votes);
    AddPartnershipVotes<TBTTag>(Kültagok ? Kültagok->Tag : nullptr, d.Votes);
    WriteRows(Rows, Common, d, Lines);
}

void WriteKktLoMeeting(TKKTTagok *Tagok, TTagokGyűlése *TagokGyűlése, TLoRtfLines &Lines)
{
    static const TRows Rows = PartnershipRows(u"kkt-meeting-votes"_s);
    TMeeting d;
    d.Meeting = TagokGyűlése;
    d.Partnership = true;
    AddPartnershipVotes<TKKTTag>(Tagok ? Tagok->Tag : nullptr, d.Votes);
    WriteRows(Rows, Common, d, Lines);
}

// Partnership stays false, so the items go under point 5 with count and ratio. A null Tagok leaves
// the votes empty and the other points are still written.
void WriteKftLoMeeting(TKFTTagok *Tagok, TTaggyűlés *Taggyűlés, TLoRtfLines &Lines)
{
    static const TRows Rows = KftRows();
    TMeeting d;
    d.Meeting = Taggyűlés;
    d.Repeated = Taggyűlés ? Taggyűlés->MegismételtTaggyűlésNapja : nullptr;
    d.Votes = MemberVotes<TKFTTag>(Tagok ? Tagok->Tag : nullptr);
    WriteRows(Rows, Common, d, Lines);
}

void WriteVhiLoMeeting(TVHITagok *Tagok, TVHITaggyűlés *TagGyűlés, TLoRtfLines &Lines)
{
    static const TRows Rows = OfficeRows();
    TMeeting d;
    d.Meeting = TagGyűlés;
    d.Repeated = TagGyűlés ? TagGyűlés->MegismételtTaggyűlésNapja : nullptr;
    d.Limit = TagGyűlés ? TagGyűlés->Értékhatár : nullptr;
    d.Votes = MemberVotes<TVHITag>(Tagok ? Tagok->Tag : nullptr);
    // The office's members are natural persons, so the label drops the mention of a firm's name,
    // in line with the NameOf overload used for them.
    d.NameLabel = u"Név"_s;
    // The Office forms must go with this chapter, since all its levels are shifted by the same 66
    // twips.
    WriteRows(Rows, Office, d, Lines);
}

// Fills RepeatedGeneral and leaves Repeated null, which makes Holds use the 21-day tests. The
// general meeting's forms also shorten the dots for a missing frequency or address.
void WriteZrtLoMeeting(TKözgyűlés *Közgyűlés, TLoRtfLines &Lines)
{
    static const TRows Rows = ZrtRows();
    TMeeting d;
    d.Meeting = Közgyűlés;
    d.RepeatedGeneral = Közgyűlés ? Közgyűlés->MegismételtKözgyűlésNapja : nullptr;
    d.Electronic = Közgyűlés ? Közgyűlés->ElektronikusMeghívó : nullptr;
    WriteRows(Rows, GeneralMeeting, d, Lines);
}

} // namespace tv::founding_export
