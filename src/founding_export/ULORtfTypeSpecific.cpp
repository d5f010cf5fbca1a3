/*
 * Writes the RTF chapters that depend on the company type by appending finished lines to the
 * caller's list. Business share and share transfer each run through one shared writer, fed by a
 * table of wording for the Kft and one for the office. Share blocks are numbered 3.1, 3.2 and so
 * on across own and joint shares, and each block carries both the own and the joint half, the one
 * that doesn't apply left blank. Absent model elements are tolerated, so a chapter still comes out
 * as an empty form. The remaining chapters are mostly fixed text, either spelled out here or
 * fetched by key through LoClause.
 */
#include "founding_export/ULORtfTypeSpecific.h"

#include "core/model/Utv4Common.h"
#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLTagsagInternal.h"
#include "founding/Utv4LOXMLUzletreszInternal.h"
#include "founding_export/ULORtfClauses.h"
#include "founding_export/ULORtfForms.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"
#include "rtf/Utv4LORTFEscape.h"

#include <span>

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using rtf::TLoRtfLines;
using rtf::lo::C;
using rtf::lo::CL;
using rtf::lo::CLC;
using rtf::lo::LC;
using rtf::lo::P;

namespace {

// --- fixed texts

void WriteClause(const QString &Opening, QStringView Key, TLoRtfLines &Lines)
{
    // Opening is RTF that goes before the text, such as P(1) or C(2); Key selects the text through
    // LoClause and is never printed itself.
    Lines.Add(rtf::LoTextLine(Opening, LoClause(Key)));
}

// --- business share

// The labels of a share block that differ between the Kft and the office.
struct TShareTexts
{
    // Clause key for point 1 of the chapter, not text to print.
    const char16_t *DefinitionKey;
    const char16_t *MemberName;  // ab)
    const char16_t *HolderNames; // bb)
    bool FirmName;               // a legal person is named by its Elnevezés
};

// Pass this table and OfficeShare by reference only: EntriesOf recognises them by address, so a
// copy would not be taken for the Kft table.
constexpr TShareTexts KftShare = {u"kft-share-definition", u"a tag neve (elnevezése)",
                                  u"üzletrész jogosultjainak neve (elnevezése)", true};
constexpr TShareTexts OfficeShare = {u"vhi-share-definition", u"a tag neve", u"üzletrész jogosultjainak neve", false};

// The value on its own line under its label, or nothing.
QString Under(const rtf::TLoValue &Value)
{
    return rtf::LoValuePart(Value);
}

// The fixed entries of a share block, escaped once per table: a block is written for
// every member.
struct TShareEntries
{
    // Heading and label entries end up in every block, whether or not the member has values for
    // them.
    QString OwnHeading;  // a)
    // Kept open because WriteOwnPart puts the value between the label and the closing "\par".
    QString OwnPercent;  // aa), without its value and "\par"
    QString OwnName;     // ab), the same
    // Stands apart from the labels because WriteJointShare writes the heading but then fills in
    // its own entries.
    QString JointHeading; // b)
    QStringList JointLabels; // ba) to bd), whole entries
};

// Both tables are built on the first call and live until the program ends, so the returned
// reference stays valid. Initialisation of the local statics is thread-safe by the language.
const TShareEntries &EntriesOf(const TShareTexts &T)
{
    static const auto Build = [](const TShareTexts &T) {
        TShareEntries e;
        e.OwnHeading = rtf::LoTextLine(form::Lettered(-360, 1240, u"a"), u"Önálló üzletrész esetén:"_s);
        // Escaped here once; WriteOwnPart joins these pieces as raw RTF and must not escape them
        // again.
        e.OwnPercent = form::Lettered(-480, 1720, u"aa") + rtf::EscapeRtf(u"üzletrész mértéke");
        e.OwnName = form::Letter(u"ab") + rtf::EscapeRtf(QStringView(T.MemberName));
        e.JointHeading = rtf::LoTextLine(form::Lettered(-360, 1240, u"b"), u"Közös üzletrész esetén:"_s);
        e.JointLabels = {rtf::LoTextLine(form::Lettered(-480, 1720, u"ba"), u"üzletrész mértéke"_s),
                         rtf::LoTextLine(form::Letter(u"bb"), QString::fromUtf16(T.HolderNames)),
                         rtf::LoTextLine(form::Letter(u"bc"), u"közös képviselő neve"_s),
                         rtf::LoTextLine(form::Letter(u"bd"), u"közös képviselő lakcíme."_s)};
        return e;
    };
    static const TShareEntries Kft = Build(KftShare);
    static const TShareEntries Office = Build(OfficeShare);
    // Compares addresses, not contents. A third table would need its own static and its own branch
    // here, or it would get the office wording.
    return &T == &KftShare ? Kft : Office;
}

// Heading of one share block under point 3: N = 2 gives the number "3.2". N starts at 1.
QString SubPoint(int N)
{
    return rtf::LoTextLine(form::Numbered(-520, 880, QString(u"3."_s + QString::number(N))), u"A tag üzletrésze"_s);
}

// a), aa), ab): the own share, with its values when given.
void WriteOwnPart(const TShareTexts &T, const QString &Percent, const rtf::TLoValue &Name, TLoRtfLines &Lines)
{
    // Percent goes in as ready RTF, so the caller escapes it; Name passes through Under instead.
    // With both empty, the two labels are closed at once and leave a blank form.
    const TShareEntries &e = EntriesOf(T);
    Lines.Add(e.OwnHeading);
    Lines.Add(e.OwnPercent + Percent + u"\\par"_s);
    Lines.Add(e.OwnName + Under(Name) + u"\\par"_s);
}

// The joint half without values, used after an own share and in the empty block. WriteJointShare
// writes its own version because three of these entries then carry values.
void WriteJointLabels(const TShareTexts &T, TLoRtfLines &Lines)
{
    const TShareEntries &e = EntriesOf(T);
    Lines.Add(e.JointHeading);
    for (const QString &entry : e.JointLabels)
        Lines.Add(entry);
}

// A natural person's name wins over the firm's, and the firm's counts only where the table sets
// FirmName. With neither filled the result is a value not given. The dereferences rely on LoFilled
// answering false for null.
rtf::TLoValue MemberName(const TShareTexts &T, TTermészetesSzemély *Person, TCégmutató *Firm)
{
    if (rtf::LoFilled(Person ? Person->Név : nullptr))
        return rtf::LoTextValue(Person->Név);
    if (T.FirmName && rtf::LoFilled(Firm ? Firm->Elnevezés : nullptr))
        return rtf::LoTextValue(Firm->Elnevezés);
    return {};
}

// One own share: the percentage stands whether given or not, so an empty one leaves "%".
void WriteOwnShare(const TShareTexts &T, int N, TÖnálló *Share, const rtf::TLoValue &Name, TLoRtfLines &Lines)
{
    // Share must not be null; WriteBusinessShare has checked it. For a formatted share of 25 the
    // line ends in "\line\b\cf1 25%\cf0\b0\par": the value on a new line, bold and in colour 1,
    // then both switched off again.
    Lines.Add(SubPoint(N));
    const QString percent = rtf::FormatLoNumber(rtf::LoNodeText(Share->ÜzletrészMértéke));
    WriteOwnPart(T, u"\\line\\b\\cf1 "_s + rtf::EscapeRtf(percent) + u"%\\cf0\\b0"_s, Name, Lines);
    WriteJointLabels(T, Lines);
}

// Mirror image of WriteOwnShare: the own half stays blank and the joint half carries the values.
void WriteJointShare(const TShareTexts &T, int N, TKözös *Share, TLoRtfLines &Lines)
{
    Lines.Add(SubPoint(N));
    WriteOwnPart(T, {}, {}, Lines);
    Lines.Add(EntriesOf(T).JointHeading);
    rtf::TLoValue percent;
    // Unlike the own share, the percent sign is added only to a given value; otherwise percent
    // stays the default, not given, and no lone "%" appears.
    if (rtf::LoFilled(Share->ÜzletrészMértéke))
        percent = {true, rtf::FormatLoNumber(rtf::LoNodeText(Share->ÜzletrészMértéke)) + u'%'};
    Lines.Add(rtf::LoValueLine(form::Lettered(-480, 1720, u"ba"), u"üzletrész mértéke"_s, percent));
    Lines.Add(rtf::LoTextLine(form::Letter(u"bb"), QString::fromUtf16(T.HolderNames)));
    // The names under bb) are written only when the sequence exists and reports a change;
    // otherwise just the label stands.
    TNamedSequence *holders = Share->Jogosultak ? Share->Jogosultak->TagNév : nullptr;
    if (holders && holders->Changed()) {
        // Set once for the whole list of holders, which sits deeper than the bb) label above it.
        Lines.Add(form::Indents(-600, 2320));
        int k = 0;
        // Each label is "bb" followed by the letter label of the holder's position. The counter is
        // raised before use, so the first holder gets position 1.
        for (TLOParentedNodeHandler *holder : *holders)
            Lines.Add(form::LetterChoice(QString(u"bb"_s + NumberToLetterLabel(++k))) +
                      rtf::LoValueMark(rtf::LoNodeText(holder)) + u"\\par"_s);
    }
    TKözösKépviselő *representative = Share->KözösKépviselő;
    // Uses Lettered with -480 and 1720 again, where the blank form gets by with Letter, because
    // the holder list may just have changed the indents. The bd) entry after it can rely on them
    // once more.
    Lines.Add(rtf::LoValueLine(form::Lettered(-480, 1720, u"bc"), u"közös képviselő neve"_s,
                               rtf::LoTextValue(representative ? representative->Név : nullptr)));
    Lines.Add(rtf::LoValueLine(form::Letter(u"bd"), u"közös képviselő lakcíme."_s,
                               rtf::LoAddressValue(representative ? representative->Lakcím : nullptr)));
}

// Own shares first, in member order, then the jointly held ones, numbered in one series;
// with none of either one empty block stands for them.
template<class TMember, class FPerson>
void WriteBusinessShare(const TShareTexts &T, TNamedSequence *Members, TKözösÜzletrész *Joint, FPerson Person,
                        TLoRtfLines &Lines)
{
    // Points 1 to 3 are fixed; the share blocks hang under point 3, which is why SubPoint numbers
    // them "3.N".
    WriteClause(P(1), QStringView(T.DefinitionKey), Lines);
    Lines.Add(rtf::LoTextLine(C(2), u"Az üzletrész mértéke a tagok törzsbetétjéhez igazodik."_s));
    Lines.Add(rtf::LoTextLine(C(3), u"A üzletrészek megoszlása:"_s));
    // Runs on through both loops and rises only when a block is written. Two members with shares
    // and one joint share give 3.1, 3.2 and 3.3; a member without a share leaves no gap.
    int n = 0;
    if (Members) {
        for (TLOParentedNodeHandler *item : *Members) {
            // An entry of another type yields null and is skipped, as is a member whose share is
            // not filled.
            auto *member = dynamic_cast<TMember *>(item);
            if (!member || !rtf::LoFilled(member->Üzletrész))
                continue;
            // The callback hides where each member type keeps its person and firm; either pointer
            // may be null.
            const auto [person, firm] = Person(member);
            WriteOwnShare(T, ++n, member->Üzletrész, MemberName(T, person, firm), Lines);
        }
    }
    // A null Joint or a null sequence inside it both end here as no joint shares.
    if (TNamedSequence *shares = Joint ? Joint->Üzletrész : nullptr) {
        for (TLOParentedNodeHandler *item : *shares) {
            auto *share = dynamic_cast<TKözös *>(item);
            if (share && share->Changed())
                WriteJointShare(T, ++n, share, Lines);
        }
    }
    // Nothing was written under point 3, so one blank block, numbered 3.1, keeps the form
    // complete.
    if (n == 0) {
        Lines.Add(SubPoint(1));
        WriteOwnPart(T, {}, {}, Lines);
        WriteJointLabels(T, Lines);
    }
}

// --- share transfer

struct TTransferPoint
{
    // Selects the opening: P(Number) when true, C(Number) when false.
    bool Full;
    int Number;
    // With Clause set this is a key for LoClause, otherwise the printed text itself.
    const char16_t *Text; // or the clause key
    bool Clause;
    // Null means a point without choices. A row that sets Yes must also set No and Flag, since
    // WriteTransfer then reads all three.
    const char16_t *Yes = nullptr; // a), marked when true
    const char16_t *No = nullptr;  // b), marked when false
    // Points to a member of the transfer element, so the table can name the answer to read before
    // any document exists.
    TLOXMLBoolean *TÜzletrészÁtruházás::*Flag = nullptr;
};

// One row per numbered point, written in this order. Point 2 takes its text from a clause; points
// 2, 3 and 4 offer a choice.
constexpr TTransferPoint KftTransfer[] = {
    {true, 1, u"Az üzletrész a társaság tagjaira szabadon átruházható.", false},
    {false, 2, u"kft-transfer-outsider", true, u"jogosultság a fenti sorrendben illeti meg.",
     u"jogosultság nem illeti meg.", &TÜzletrészÁtruházás::ElővásárlásiJog},
    {true, 3, u"Az üzletrész kívülálló személyre történő átruházásához", false,
     u"a taggyűlés (a társaság) beleegyezése szükséges.", u"a taggyűlés (a társaság) beleegyezése nem szükséges.",
     &TÜzletrészÁtruházás::KívülállóraÁtruházáshozBelegyezésSzükséges},
    {true, 4, u"Pénzszolgáltatás ellenében történő átruházáson kívüli jogcímen", false, u"az üzletrész átruházható.",
     u"az üzletrész nem ruházható át.", &TÜzletrészÁtruházás::EgyébJogcímenÁtruházható},
    {true, 5, u"Az üzletrész felosztásához a taggyűlés hozzájárulása szükséges.", false},
};

// Same points, flags and order as the Kft table; only the wording for the company and the outsider
// differs, along with the clause key.
constexpr TTransferPoint OfficeTransfer[] = {
    {true, 1, u"Az üzletrész a végrehajtói iroda tagjaira szabadon átruházható.", false},
    {false, 2, u"vhi-transfer-outsider", true, u"jogosultság a fenti sorrendben illeti meg.",
     u"jogosultság nem illeti meg.", &TÜzletrészÁtruházás::ElővásárlásiJog},
    {true, 3, u"Az üzletrész kívülálló végrehajtóra történő átruházásához", false,
     u"a taggyűlés (a végrehajtói iroda) beleegyezése szükséges.",
     u"a taggyűlés (a végrehajtói iroda) beleegyezése nem szükséges.",
     &TÜzletrészÁtruházás::KívülállóraÁtruházáshozBelegyezésSzükséges},
    {true, 4, u"Pénzszolgáltatás ellenében történő átruházáson kívüli jogcímen", false, u"az üzletrész átruházható.",
     u"az üzletrész nem ruházható át.", &TÜzletrészÁtruházás::EgyébJogcímenÁtruházható},
    {true, 5, u"Az üzletrész felosztásához a taggyűlés hozzájárulása szükséges.", false},
};

// Writes each point's text, then its a) and b) choices if it has them.
void WriteTransfer(std::span<const TTransferPoint> Points, TÜzletrészÁtruházás *Transfer, TLoRtfLines &Lines)
{
    for (const TTransferPoint &point : Points) {
        const QString opening = point.Full ? P(point.Number) : C(point.Number);
        const QString text = point.Clause ? LoClause(QStringView(point.Text)) : QString::fromUtf16(point.Text);
        Lines.Add(rtf::LoTextLine(opening, text));
        // Also protects the member access below, because rows without choices leave Flag null.
        if (!point.Yes)
            continue;
        // A missing element or flag marks neither choice, so an unanswered question stays open on
        // the form. A true flag marks a), a false one b).
        TLOXMLBoolean *flag = Transfer ? Transfer->*point.Flag : nullptr;
        Lines.Add(rtf::LoChoiceLine(LC(u"a"), QString::fromUtf16(point.Yes), flag && flag->IsTrue()));
        Lines.Add(rtf::LoChoiceLine(CLC(u"b"), QString::fromUtf16(point.No), flag && flag->IsFalse()));
    }
}

// Member must not be null. Without personal data both results are null, and MemberName then gives
// an empty name.
std::pair<TTermészetesSzemély *, TCégmutató *> KftPerson(TKFTTag *Member)
{
    TSzemély *data = Member->SzemélyAdatok;
    return {data ? data->TermészetesSzemély : nullptr, data ? data->Cégmutató : nullptr};
}

// The firm is always null here, in line with OfficeShare, where FirmName is false.
std::pair<TTermészetesSzemély *, TCégmutató *> OfficePerson(TVHITag *Member)
{
    TVHISzemélyAdatok *data = Member->SzemélyAdatok;
    return {data ? data->TermészetesSzemély : nullptr, nullptr};
}

} // namespace

// Without a member list, joint shares are still written; without those too, the blank block is.
void WriteKftLoBusinessShare(TKFTTagok *Tagok, TKözösÜzletrész *KözösÜzletrész, TLoRtfLines &Lines)
{
    WriteBusinessShare<TKFTTag>(KftShare, Tagok ? Tagok->Tag : nullptr, KözösÜzletrész, KftPerson, Lines);
}

void WriteVhiLoBusinessShare(TVHITagok *Tagok, TKözösÜzletrész *KözösÜzletrész, TLoRtfLines &Lines)
{
    WriteBusinessShare<TVHITag>(OfficeShare, Tagok ? Tagok->Tag : nullptr, KözösÜzletrész, OfficePerson, Lines);
}

void WriteKftLoShareTransfer(TÜzletrészÁtruházás *ÜzletrészÁtruházás, TLoRtfLines &Lines)
{
    WriteTransfer(KftTransfer, ÜzletrészÁtruházás, Lines);
}

void WriteVhiLoShareTransfer(TÜzletrészÁtruházás *ÜzletrészÁtruházás, TLoRtfLines &Lines)
{
    WriteTransfer(OfficeTransfer, ÜzletrészÁtruházás, Lines);
}

// Unlike WriteTransfer, a missing answer is not left open: with no element or no flag, b) is
// marked.
void WriteZrtLoShareTransferRestriction(TRészvényÁtruházás *RészvényÁtruházás, TLoRtfLines &Lines)
{
    TTrueBoolean *free = RészvényÁtruházás ? RészvényÁtruházás->KívülállóraÁtruházáshozBelegyezésNemSzükséges : nullptr;
    // Only an explicit true counts as no consent needed.
    const bool noConsent = free && free->IsTrue();
    Lines.Add(rtf::LoTextLine(P(1), u"A részvények átruházásához"_s));
    Lines.Add(rtf::LoChoiceLine(LC(u"a"), u"a részvénytársaság beleegyezésére nincs szükség."_s, noConsent));
    // One of the two always holds.
    Lines.Add(rtf::LoChoiceLine(CLC(u"b"), LoClause(u"zrt-transfer-consent"), !noConsent));
    Lines.Add(rtf::LoTextLine(P(2), u"A társasági beleegyezés megtagadásának oka(i):"_s));
    // Written even when no reason follows; the reasons after it are lettered from position 1.
    Lines.Add(rtf::lo::LetteredList());
    int k = 0;
    if (TNamedSequence *reasons = RészvényÁtruházás ? RészvényÁtruházás->MegtagadásOka : nullptr)
        for (TLOParentedNodeHandler *reason : *reasons)
            Lines.Add(rtf::LoTextLine(CL(NumberToLetterLabel(++k)), rtf::LoNodeText(reason)));
}

// Takes no model element because all five points are fixed clauses.
void WriteBtLoMembersLiability(TLoRtfLines &Lines)
{
    WriteClause(P(1), u"bt-liability-general", Lines);
    WriteClause(C(2), u"bt-liability-limited", Lines);
    WriteClause(C(3), u"bt-liability-became-limited", Lines);
    WriteClause(C(4), u"bt-liability-no-general", Lines);
    WriteClause(C(5), u"bt-liability-all-left", Lines);
}

void WriteKktLoMembersLiability(TLoRtfLines &Lines)
{
    WriteClause(rtf::lo::Plain(), u"kkt-liability", Lines);
}

// Same sentence as in WriteEVhiLoBusinessShare apart from the word for the company, so a change to
// one usually belongs in both.
void WriteEKftLoBusinessShare(TLoRtfLines &Lines)
{
    Lines.Add(rtf::LoTextLine(rtf::lo::Plain(), u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek "
                                                u"összessége az üzletrész, amely a társaság bejegyzésével keletkezik."_s));
}

void WriteEVhiLoBusinessShare(TLoRtfLines &Lines)
{
    Lines.Add(rtf::LoTextLine(rtf::lo::Plain(),
                              u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész, "
                              u"amely a végrehajtói iroda bejegyzésével keletkezik."_s));
}

// Differs from the office's version in the wording of point 1 and in the clause key of point 2.
void WriteEKftLoOperation(TLoRtfLines &Lines)
{
    Lines.Add(rtf::LoTextLine(P(1), u"Az egyszemélyes társaság a saját üzletrészét nem szerezheti meg."_s));
    WriteClause(C(2), u"ekft-operation-new-members", Lines);
}

void WriteEVhiLoOperation(TLoRtfLines &Lines)
{
    Lines.Add(rtf::LoTextLine(P(1), u"Az egyszemélyes végrehajtói iroda a saját üzletrészét nem szerezheti meg."_s));
    WriteClause(C(2), u"evhi-operation-new-members", Lines);
}

void WriteEKftLoFounderDecision(TLoRtfLines &Lines)
{
    WriteClause(P(1), u"single-member-founder-decision", Lines);
    Lines.Add(rtf::LoTextLine(C(2), u"A legfőbb szerv hatáskörét a tag gyakorolja."_s));
}

// The text names no company type, so both share it; a change for the Kft also changes the office's
// document.
void WriteEVhiLoFounderDecision(TLoRtfLines &Lines)
{
    WriteEKftLoFounderDecision(Lines);
}

void WriteEKftLoDissolution(TLoRtfLines &Lines)
{
    WriteClause(rtf::lo::Plain(), u"ekft-dissolution-founder", Lines);
}

} // namespace tv::founding_export
