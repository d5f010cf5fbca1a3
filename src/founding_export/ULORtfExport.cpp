/*
 * Turns a founding-document model into the lines of an RTF text and hands them to the save step.
 * Each document type has a constexpr table of chapters (printed heading plus writer) and a layout
 * naming its title, preamble, chapters and signatures. One template, WriteLoDocument, walks any of
 * these layouts in a fixed order and appends to the line list passed in. Control runs from
 * ExportLoDocumentRtf through a switch on the root's type to a thin function that pairs the
 * document with its layout. The tables are constant, so the line list is the only thing that
 * changes along the way, and the order of calls is the order of the printed text.
 */
#include "founding_export/ULORtfExport.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding_export/ULORtfActivities.h"
#include "founding_export/ULORtfAdditionalPayment.h"
#include "founding_export/ULORtfCapital.h"
#include "founding_export/ULORtfClauses.h"
#include "founding_export/ULORtfClosing.h"
#include "founding_export/ULORtfContributions.h"
#include "founding_export/ULORtfManagement.h"
#include "founding_export/ULORtfMeetings.h"
#include "founding_export/ULORtfMembers.h"
#include "founding_export/ULORtfNameSeat.h"
#include "founding_export/ULORtfOfficeManagement.h"
#include "founding_export/ULORtfProcurist.h"
#include "founding_export/ULORtfProfit.h"
#include "founding_export/ULORtfSupervision.h"
#include "founding_export/ULORtfTypeSpecific.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"
#include "rtf/Utv4LORTFEscape.h"

#include <span>

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using rtf::TLoRtfLines;

namespace {

// One chapter: its heading exactly as printed, and what writes its text.
template<class D>
struct TLoChapterRow
{
    // The Roman numeral is part of the text and nothing computes it. Inserting or removing a row
    // means renumbering the headings after it by hand.
    const char16_t *Title;
    // A plain function pointer, so the lambdas in the tables must capture nothing; all they can
    // use is the document and the line list. This is also what lets the tables be constexpr. The
    // document comes as a reference, so a row never has to test it for null, though the fields it
    // passes on may still be null pointers.
    void (*Write)(D &Document, TLoRtfLines &Lines);
};

// One type's document.
template<class D>
struct TLoDocumentLayout
{
    // Plain text, escaped when it is written; RTF control words put here would not act as
    // formatting.
    const char16_t *Title;
    // The opening sentence, printed once between the title and the first chapter. It is escaped on
    // writing, like the title.
    const char16_t *Preamble;
    // A view that owns nothing: the array behind it must outlive the layout, which holds because
    // both are namespace-scope constants. The length comes from the array, so a new row is printed
    // without any count to update, and rows print in array order.
    std::span<const TLoChapterRow<D>> Chapters;
    // The Bt's signature lines open no paragraph of their own: they follow an empty
    // centred one.
    bool CentredSignatures;
    // Runs after the place and date and before the countersignature. It has the same shape as a
    // chapter's writer but prints no heading.
    void (*Signatures)(D &Document, TLoRtfLines &Lines);
};

// Takes unescaped text and escapes it here, so a caller must not escape it first or the escape
// sequences themselves would be printed. Each call adds one entry that closes its own paragraph,
// and the text that follows starts on a new one.
void WriteFixedParagraph(const QString &Text, TLoRtfLines &Lines)
{
    Lines.Add(rtf::lo::Plain() + rtf::EscapeRtf(Text) + u"\\par"_s);
}

// For chapters whose wording does not depend on the document: the key picks the text through
// LoClause. Some keys serve two types, such as "membership-end" and "dissolution-partnership" in
// both the Bt and the Kkt tables, so rewording one of those clauses changes both documents.
void WriteFixedClause(const char16_t *Key, TLoRtfLines &Lines)
{
    WriteFixedParagraph(LoClause(Key), Lines);
}

// Writes a complete document from its layout. D is deduced from both the layout and the document,
// so pairing a document with another type's layout does not compile. Besides what the table rows
// use, D must have the members Kelt and Ellenjegyzés, because the closing part reads them directly
// for every type.
template<class D>
void WriteLoDocument(const TLoDocumentLayout<D> &Layout, D *Document, TLoRtfLines &Lines)
{
    // Tested before the header goes out, so a missing document leaves the list exactly as it was
    // instead of holding an empty RTF shell. Past this point the pointer is dereferenced freely.
    if (!Document)
        return;
    // Must come first, with WriteLoRtfEnd as its counterpart at the bottom: an RTF file is a
    // single group, and everything printed has to lie between its opening and its end.
    rtf::WriteLoRtfHeader(Lines);
    // RTF font sizes are in half-points and spacing is in twips, twenty to a point. So \fs32 is 16
    // pt, \sb100 leaves 5 pt above the title and \sa75 leaves 3.75 pt below it.
    Lines.Add(u"\\pard\\widctlpar\\sb100\\sa75\\qc\\fs32\\b "_s + rtf::EscapeRtf(Layout.Title) + u"\\par"_s);
    // \pard resets paragraph properties only, so the title's bold and size would carry on into the
    // preamble without \b0 and \fs27 (13.5 pt). With \slmult0 a positive \sl is a minimum line
    // height: 405 twips is at least 20.25 pt.
    Lines.Add(u"\\pard\\widctlpar\\sb100\\sl405\\slmult0\\qj\\b0\\fs27 "_s + rtf::EscapeRtf(Layout.Preamble) +
              u"\\par"_s);
    // The heading is written before the chapter's writer runs and whatever that writer adds. A
    // chapter with nothing to say therefore still shows its heading, and the printed Roman
    // numerals have no gaps.
    for (const TLoChapterRow<D> &chapter : Layout.Chapters) {
        // The heading is handed over as a plain string and is not escaped here, unlike the title
        // and the preamble. fromUtf16 without a length reads up to the terminating zero, which the
        // literals in the tables supply.
        rtf::WriteLoChapterHeading(QString::fromUtf16(chapter.Title), Lines);
        chapter.Write(*Document, Lines);
    }
    // Separates the last chapter from the place and date.
    Lines.Add(u"\\par"_s);
    // From here on the order is that of the closing part: date, signatures, countersignature.
    rtf::WriteLoPlaceAndDate(Document->Kelt, Lines);
    Lines.Add(u"\\par\\par"_s);
    // The flag is needed because paragraph properties in RTF last until the next \pard. The
    // centring set here therefore carries over to the signature lines that follow, which would
    // otherwise keep the formatting of the text before them.
    if (Layout.CentredSignatures) {
        Lines.Add(rtf::lo::Centred());
        Lines.Add(u"\\par"_s);
    }
    // Called after the optional centring so that it can take effect on these lines; swapping the
    // two would centre nothing in the signatures.
    Layout.Signatures(*Document, Lines);
    rtf::WriteLoCountersignature(Document->Ellenjegyzés, Lines);
    Lines.Add(u"\\par"_s);
    // Has to stay the last thing appended, since text after the end of the RTF group is not part
    // of the document.
    rtf::WriteLoRtfEnd(Lines);
}

using TBt = TBtTársaságiSzerződés;
// The Bt keeps its members in two lists, so chapters II and III share one writer told apart by the
// word "bel" or "kül". The chapters on contributions, profit, meeting and management take both
// lists in one call. For contributions this lets the numbering run on: with two members in
// Beltagok, the first in Kültagok is number 3. Chapters VI, XVII and XVIII read nothing from the
// document.
constexpr TLoChapterRow<TBt> BtChapters[] = {
    {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TBt &d, TLoRtfLines &l) { WriteLoNameAndSeat(d.ÁltalánosAdatok, l); }},
    {u"II. A társaság beltagja(i)", [](TBt &d, TLoRtfLines &l) { WriteBtLoMembers(d.Beltagok, u"bel"_s, l); }},
    {u"III. A társaság kültagja(i)", [](TBt &d, TLoRtfLines &l) { WriteBtLoMembers(d.Kültagok, u"kül"_s, l); }},
    {u"IV. A társaság tevékenységi köre(i)", [](TBt &d, TLoRtfLines &l) { WriteLoActivities(d.TevékenységiKörök, l); }},
    {u"V. A társaság működésének időtartama", [](TBt &d, TLoRtfLines &l) { WriteLoDuration(d.MűködésIdőtartama, l); }},
    {u"VI. A tagok felelőssége", [](TBt &, TLoRtfLines &l) { WriteBtLoMembersLiability(l); }},
    {u"VII. A társaság vagyona", [](TBt &d, TLoRtfLines &l) { WriteLoCapital(d.Vagyon, l); }},
    {u"VIII. Az egyes tagok vagyoni hozzájárulása",
     [](TBt &d, TLoRtfLines &l) { WriteBtLoContributions(d.Beltagok, d.Kültagok, l); }},
    {u"IX. Pótbefizetés", [](TBt &d, TLoRtfLines &l) { WriteBtLoAdditionalPayment(d.Pótbefizetés, l); }},
    {u"X. A nyereség felosztása, a veszteség viselése",
     [](TBt &d, TLoRtfLines &l) { WriteBtLoProfitDistribution(d.Beltagok, d.Kültagok, l); }},
    {u"XI. A tagok gyűlése", [](TBt &d, TLoRtfLines &l) { WriteBtLoMeeting(d.Beltagok, d.Kültagok, d.TagokGyűlése, l); }},
    {u"XII. Az ügyvezetés és képviselet",
     [](TBt &d, TLoRtfLines &l) { WriteBtLoManagement(d.Beltagok, d.Kültagok, d.ÜgyvezetésKépviselet, l); }},
    {u"XIII. Cégvezető", [](TBt &d, TLoRtfLines &l) { WriteBtLoProcurist(d.Cégvezetők, l); }},
    {u"XIV. Együttes képviselet", [](TBt &d, TLoRtfLines &l) { WriteBtLoJointRepresentation(d.EgyüttesKépviselet, l); }},
    {u"XV. Felügyelőbizottság", [](TBt &d, TLoRtfLines &l) { WriteBtLoSupervisoryBoard(d.FelügyelőBizottság, l); }},
    {u"XVI. Könyvvizsgáló", [](TBt &d, TLoRtfLines &l) { WriteBtLoAuditor(d.Könyvvizsgáló, l); }},
    {u"XVII. A tagsági jogviszony megszűnése", [](TBt &, TLoRtfLines &l) { WriteFixedClause(u"membership-end", l); }},
    {u"XVIII. A társaság megszűnése",
     [](TBt &, TLoRtfLines &l) { WriteFixedClause(u"dissolution-partnership", l); }},
    {u"XIX. Vegyes és záró rendelkezések, nyilatkozatok",
     [](TBt &d, TLoRtfLines &l) { WriteBtLoOtherProvisions(d.KözleményHelye, l); }},
};
// The one layout that sets CentredSignatures to true.
constexpr TLoDocumentLayout<TBt> BtLayout = {
    u"Társasági szerződés",
    u"Alulírott tagok, a következők szerint állapítják meg az alábbi betéti társaság társasági szerződését:",
    BtChapters, true, [](TBt &d, TLoRtfLines &l) {
        // Both lists go through the same writer, one after the other, so those in Beltagok sign
        // ahead of those in Kültagok. The order matches chapters II and III.
        WriteBtLoSignatures(d.Beltagok, l);
        WriteBtLoSignatures(d.Kültagok, l);
    }};

using TKft = TKftTársaságiSzerződés;
// The list in Tagok feeds five chapters (II, VI, VIII, X and XI) and the signatures, so each of
// those writers has to cope with the same list, an empty one included. Chapter VIII also needs
// KözösÜzletrész, which is stored apart from the members.
constexpr TLoChapterRow<TKft> KftChapters[] = {
    {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TKft &d, TLoRtfLines &l) { WriteLoNameAndSeat(d.ÁltalánosAdatok, l); }},
    {u"II. A társaság tagjai", [](TKft &d, TLoRtfLines &l) { WriteKftLoMembers(d.Tagok, l); }},
    {u"III. A társaság tevékenységi köre(i)", [](TKft &d, TLoRtfLines &l) { WriteLoActivities(d.TevékenységiKörök, l); }},
    {u"IV. A társaság működésének időtartama",
     [](TKft &d, TLoRtfLines &l) { WriteLoDuration(d.MűködésIdőtartama, l); }},
    {u"V. A társaság törzstőkéje", [](TKft &d, TLoRtfLines &l) { WriteKftLoCapital(d.TörzsTőke, l); }},
    {u"VI. Az egyes tagok törzsbetétje", [](TKft &d, TLoRtfLines &l) { WriteKftLoContributions(d.Tagok, l); }},
    {u"VII. Pótbefizetés", [](TKft &d, TLoRtfLines &l) { WriteKftLoAdditionalPayment(d.Pótbefizetés, l); }},
    {u"VIII. Üzletrész", [](TKft &d, TLoRtfLines &l) { WriteKftLoBusinessShare(d.Tagok, d.KözösÜzletrész, l); }},
    {u"IX. Az üzletrészek átruházása, felosztása",
     [](TKft &d, TLoRtfLines &l) { WriteKftLoShareTransfer(d.ÜzletrészÁtruházás, l); }},
    {u"X. A nyereség felosztása",
     [](TKft &d, TLoRtfLines &l) { WriteKftLoProfitDistribution(d.Tagok, d.NyereségFelosztás, l); }},
    {u"XI. A társaság taggyűlése", [](TKft &d, TLoRtfLines &l) { WriteKftLoMeeting(d.Tagok, d.Taggyűlés, l); }},
    {u"XII. Az ügyvezetés és képviselet",
     [](TKft &d, TLoRtfLines &l) { WriteKftLoManagement(d.ÜgyvezetésKépviselet, l); }},
    {u"XIII. Cégvezető", [](TKft &d, TLoRtfLines &l) { WriteKftLoProcurist(d.Cégvezetők, l); }},
    {u"XIV. Együttes képviselet",
     [](TKft &d, TLoRtfLines &l) { WriteKftLoJointRepresentation(d.EgyüttesKépviselet, l); }},
    {u"XV. Felügyelőbizottság", [](TKft &d, TLoRtfLines &l) { WriteKftLoSupervisoryBoard(d.FelügyelőBizottság, l); }},
    {u"XVI. Könyvvizsgáló", [](TKft &d, TLoRtfLines &l) { WriteKftLoAuditor(d.Könyvvizsgáló, l); }},
    {u"XVII. A társaság megszűnése", [](TKft &, TLoRtfLines &l) { WriteFixedClause(u"dissolution-kft", l); }},
    {u"XVIII. Egyéb rendelkezések", [](TKft &d, TLoRtfLines &l) { WriteKftLoOtherProvisions(d.KözleményHelye, l); }},
};
// The preamble is two adjacent literals that the compiler joins without adding anything. The space
// at the end of the first one is what keeps the two words apart; the other split preambles below
// depend on the same thing.
constexpr TLoDocumentLayout<TKft> KftLayout = {
    u"Társasági szerződés",
    u"Alulírott tagok, a következők szerint állapítják meg az alábbi korlátolt felelősségű társaság társasági "
    u"szerződését:",
    KftChapters, false, [](TKft &d, TLoRtfLines &l) { WriteKftLoSignatures(d.Tagok, l); }};

using TEKft = TEgyszemélyesKftAlapítóOkirat;
// With one founder there is no member list: chapters II and VI and the signature take Alapító.
// Chapters VII, VIII, IX, XI and XVII ignore the document and get only the line list, so their
// text is the same whatever the model holds. Chapter IV uses a duration writer of its own, not the
// WriteLoDuration that the Kft table calls.
constexpr TLoChapterRow<TEKft> EKftChapters[] = {
    {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TEKft &d, TLoRtfLines &l) { WriteLoNameAndSeat(d.ÁltalánosAdatok, l); }},
    {u"II. A társaság alapítója", [](TEKft &d, TLoRtfLines &l) { WriteEKftLoMembers(d.Alapító, l); }},
    {u"III. A társaság tevékenységi köre(i)",
     [](TEKft &d, TLoRtfLines &l) { WriteLoActivities(d.TevékenységiKörök, l); }},
    {u"IV. A társaság működésének időtartama",
     [](TEKft &d, TLoRtfLines &l) { WriteEKftLoDuration(d.MűködésIdőtartama, l); }},
    {u"V. A társaság törzstőkéje", [](TEKft &d, TLoRtfLines &l) { WriteEKftLoCapital(d.TörzsTőke, l); }},
    {u"VI. A tag törzsbetétje", [](TEKft &d, TLoRtfLines &l) { WriteEKftLoContributions(d.Alapító, l); }},
    {u"VII. A pótbefizetés", [](TEKft &, TLoRtfLines &l) { WriteEKftLoAdditionalPayment(l); }},
    {u"VIII. Üzletrész", [](TEKft &, TLoRtfLines &l) { WriteEKftLoBusinessShare(l); }},
    {u"IX. Az egyszemélyes társaság működése", [](TEKft &, TLoRtfLines &l) { WriteEKftLoOperation(l); }},
    {u"X. A nyereség felosztása",
     [](TEKft &d, TLoRtfLines &l) { WriteEKftLoProfitDistribution(d.NyereségFelosztás, l); }},
    {u"XI. Az alapítói határozat", [](TEKft &, TLoRtfLines &l) { WriteEKftLoFounderDecision(l); }},
    {u"XII. Az ügyvezetés és képviselet",
     [](TEKft &d, TLoRtfLines &l) { WriteEKftLoManagement(d.ÜgyvezetésKépviselet, l); }},
    {u"XIII. Cégvezető", [](TEKft &d, TLoRtfLines &l) { WriteEKftLoProcurist(d.Cégvezetők, l); }},
    {u"XIV. Együttes képviselet",
     [](TEKft &d, TLoRtfLines &l) { WriteEKftLoJointRepresentation(d.EgyüttesKépviselet, l); }},
    {u"XV. Felügyelőbizottság",
     [](TEKft &d, TLoRtfLines &l) { WriteEKftLoSupervisoryBoard(d.FelügyelőBizottság, l); }},
    {u"XVI. Könyvvizsgáló", [](TEKft &d, TLoRtfLines &l) { WriteEKftLoAuditor(d.Könyvvizsgáló, l); }},
    {u"XVII. A társaság megszűnése", [](TEKft &, TLoRtfLines &l) { WriteEKftLoDissolution(l); }},
    {u"XVIII. Egyéb rendelkezések",
     [](TEKft &d, TLoRtfLines &l) { WriteEKftLoOtherProvisions(d.KözleményHelye, l); }},
};
// The signature writer gets the same Alapító as chapter II, so the founder introduced there is the
// one who signs.
constexpr TLoDocumentLayout<TEKft> EKftLayout = {
    u"Alapító okirat",
    u"Alulírott alapító, a következők szerint állapítja meg az alábbi korlátolt felelősségű társaság alapító "
    u"okiratát:",
    EKftChapters, false, [](TEKft &d, TLoRtfLines &l) { WriteEKftLoSignatures(d.Alapító, l); }};

using TZrt = TZrtAlapszabály;
// Részvényesek feeds chapters II, VII and X and the signatures, while the meeting in XI takes only
// Közgyűlés and, unlike the Kft's, no list of members. The writers of XIII, XIV and XV are also
// called from the EZrt table below, so a change to one of them shows in both documents.
constexpr TLoChapterRow<TZrt> ZrtChapters[] = {
    {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TZrt &d, TLoRtfLines &l) { WriteLoNameAndSeat(d.ÁltalánosAdatok, l); }},
    {u"II. A társaság részvényesei", [](TZrt &d, TLoRtfLines &l) { WriteZrtLoMembers(d.Részvényesek, l); }},
    {u"III. A társaság tevékenységi köre(i)", [](TZrt &d, TLoRtfLines &l) { WriteLoActivities(d.TevékenységiKörök, l); }},
    {u"IV. A társaság működésének időtartama",
     [](TZrt &d, TLoRtfLines &l) { WriteZrtLoDuration(d.MűködésIdőtartama, l); }},
    {u"V. A társaság alaptőkéje", [](TZrt &d, TLoRtfLines &l) { WriteZrtLoCapital(d.AlapTőke, l); }},
    {u"VI. A társaság részvényei", [](TZrt &d, TLoRtfLines &l) { WriteZrtLoShares(d.Részvény, l); }},
    {u"VII. Az alaptőke rendelkezésre bocsátása, a részvényeknek a részvényesek közötti megoszlása",
     [](TZrt &d, TLoRtfLines &l) { WriteZrtLoContributions(d.Részvényesek, l); }},
    {u"VIII. Pótbefizetés", [](TZrt &d, TLoRtfLines &l) { WriteZrtLoAdditionalPayment(d.Pótbefizetés, l); }},
    {u"IX. A részvény átruházásának korlátozása",
     [](TZrt &d, TLoRtfLines &l) { WriteZrtLoShareTransferRestriction(d.RészvényÁtruházás, l); }},
    {u"X. A nyereség felosztása",
     [](TZrt &d, TLoRtfLines &l) { WriteZrtLoProfitDistribution(d.Részvényesek, d.NyereségFelosztás, l); }},
    {u"XI. Közgyűlés", [](TZrt &d, TLoRtfLines &l) { WriteZrtLoMeeting(d.Közgyűlés, l); }},
    {u"XII. Az ügyvezetés és képviselet",
     [](TZrt &d, TLoRtfLines &l) { WriteZrtLoManagement(d.ÜgyvezetésKépviselet, l); }},
    {u"XIII. Cégvezető", [](TZrt &d, TLoRtfLines &l) { WriteZrtLoProcurist(d.Cégvezetők, l); }},
    {u"XIV. Együttes képviselet",
     [](TZrt &d, TLoRtfLines &l) { WriteZrtLoJointRepresentation(d.EgyüttesKépviselet, l); }},
    {u"XV. Felügyelőbizottság", [](TZrt &d, TLoRtfLines &l) { WriteZrtLoSupervisoryBoard(d.FelügyelőBizottság, l); }},
    {u"XVI. Könyvvizsgáló", [](TZrt &d, TLoRtfLines &l) { WriteZrtLoAuditor(d.Könyvvizsgáló, l); }},
    {u"XVII. A társaság megszűnése", [](TZrt &, TLoRtfLines &l) { WriteFixedClause(u"dissolution-zrt", l); }},
    {u"XVIII. Egyéb rendelkezések", [](TZrt &d, TLoRtfLines &l) { WriteZrtLoOtherProvisions(d.KözleményHelye, l); }},
};
// The shareholders are passed in as a whole list, and the signature writer goes through it by
// itself.
constexpr TLoDocumentLayout<TZrt> ZrtLayout = {
    u"Alapszabály",
    u"Alulírott részvényesek, a következők szerint állapítják meg az alábbi zártkörűen működő részvénytársaság "
    u"alapszabályát:",
    ZrtChapters, false, [](TZrt &d, TLoRtfLines &l) { WriteZrtLoSignatures(d.Részvényesek, l); }};

using TEZrt = TEgyszemélyesZrtAlapszabály;
// Two chapters shorter than the Zrt's. The heading of V also covers making the capital available,
// so there is no separate contributions chapter. Chapters XI, XII and XIII reuse the Zrt writers,
// which print there as XIII, XIV and XV; a shared writer therefore must not mention its own
// chapter number. The auditor chapter has its own writer and is not shared.
constexpr TLoChapterRow<TEZrt> EZrtChapters[] = {
    {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TEZrt &d, TLoRtfLines &l) { WriteLoNameAndSeat(d.ÁltalánosAdatok, l); }},
    {u"II. A társaság részvényese", [](TEZrt &d, TLoRtfLines &l) { WriteEZrtLoMembers(d.Részvényes, l); }},
    {u"III. A társaság tevékenységi köre(i)",
     [](TEZrt &d, TLoRtfLines &l) { WriteLoActivities(d.TevékenységiKörök, l); }},
    {u"IV. A társaság működésének időtartama",
     [](TEZrt &d, TLoRtfLines &l) { WriteEZrtLoDuration(d.MűködésIdőtartama, l); }},
    {u"V. A társaság alaptőkéje, az alaptőke rendelkezésre bocsátása",
     [](TEZrt &d, TLoRtfLines &l) { WriteEZrtLoCapital(d.AlapTőke, l); }},
    {u"VI. A társaság részvényei", [](TEZrt &d, TLoRtfLines &l) { WriteEZrtLoShares(d.Részvény, l); }},
    {u"VII. Pótbefizetés", [](TEZrt &, TLoRtfLines &l) { WriteEZrtLoAdditionalPayment(l); }},
    {u"VIII. A nyereség felosztása",
     [](TEZrt &d, TLoRtfLines &l) { WriteEZrtLoProfitDistribution(d.NyereségFelosztás, l); }},
    {u"IX. Az alapítói (részvényesi) határozat",
     [](TEZrt &, TLoRtfLines &l) {
         // Two clauses are joined with a space into a single paragraph and then escaped together.
         // Two calls to WriteFixedClause would print them as two paragraphs.
         WriteFixedParagraph(LoClause(u"ezrt-founder-powers") + u' ' + LoClause(u"ezrt-founder-decision"), l);
     }},
    {u"X. Az ügyvezetés és képviselet",
     [](TEZrt &d, TLoRtfLines &l) { WriteEZrtLoManagement(d.ÜgyvezetésKépviselet, l); }},
    {u"XI. Cégvezető", [](TEZrt &d, TLoRtfLines &l) { WriteZrtLoProcurist(d.Cégvezetők, l); }},
    {u"XII. Együttes képviselet",
     [](TEZrt &d, TLoRtfLines &l) { WriteZrtLoJointRepresentation(d.EgyüttesKépviselet, l); }},
    {u"XIII. Felügyelőbizottság",
     [](TEZrt &d, TLoRtfLines &l) { WriteZrtLoSupervisoryBoard(d.FelügyelőBizottság, l); }},
    {u"XIV. Könyvvizsgáló", [](TEZrt &d, TLoRtfLines &l) { WriteEZrtLoAuditor(d.Könyvvizsgáló, l); }},
    {u"XV. A társaság megszűnése", [](TEZrt &, TLoRtfLines &l) { WriteFixedClause(u"dissolution-ezrt", l); }},
    {u"XVI. Egyéb rendelkezések",
     [](TEZrt &d, TLoRtfLines &l) { WriteEZrtLoOtherProvisions(d.KözleményHelye, l); }},
};
// Takes the single Részvényes, not a list, as chapter II does.
constexpr TLoDocumentLayout<TEZrt> EZrtLayout = {
    u"Alapszabály",
    u"Alulírott részvényes, a következők szerint állapítja meg az alábbi egyszemélyes zártkörűen működő "
    u"részvénytársaság alapszabályát:",
    EZrtChapters, false, [](TEZrt &d, TLoRtfLines &l) { WriteEZrtLoSignatures(d.Részvényes, l); }};

using TKkt = TKKTTársaságiSzerződés;
// Close to the Bt table but with one member list, so each chapter from III on stands one number
// lower: the liability chapter is VI there and V here. The duration and capital writers and both
// fixed clauses are shared with the Bt. Management in XI takes the member list as well as its own
// element, where the Kft's takes only the element.
constexpr TLoChapterRow<TKkt> KktChapters[] = {
    {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TKkt &d, TLoRtfLines &l) { WriteLoNameAndSeat(d.ÁltalánosAdatok, l); }},
    {u"II. A társaság tagjai", [](TKkt &d, TLoRtfLines &l) { WriteKktLoMembers(d.Tagok, l); }},
    {u"III. A társaság tevékenységi köre(i)", [](TKkt &d, TLoRtfLines &l) { WriteLoActivities(d.TevékenységiKörök, l); }},
    {u"IV. A társaság működésének időtartama",
     [](TKkt &d, TLoRtfLines &l) { WriteLoDuration(d.MűködésIdőtartama, l); }},
    {u"V. A tagok felelőssége", [](TKkt &, TLoRtfLines &l) { WriteKktLoMembersLiability(l); }},
    {u"VI. A társaság vagyona", [](TKkt &d, TLoRtfLines &l) { WriteLoCapital(d.Vagyon, l); }},
    {u"VII. Az egyes tagok vagyoni hozzájárulása", [](TKkt &d, TLoRtfLines &l) { WriteKktLoContributions(d.Tagok, l); }},
    {u"VIII. Pótbefizetés", [](TKkt &d, TLoRtfLines &l) { WriteKktLoAdditionalPayment(d.Pótbefizetés, l); }},
    {u"IX. A nyereség felosztása, a veszteség viselése",
     [](TKkt &d, TLoRtfLines &l) { WriteKktLoProfitDistribution(d.Tagok, l); }},
    {u"X. A tagok gyűlése", [](TKkt &d, TLoRtfLines &l) { WriteKktLoMeeting(d.Tagok, d.TagokGyűlése, l); }},
    {u"XI. Az ügyvezetés és képviselet",
     [](TKkt &d, TLoRtfLines &l) { WriteKktLoManagement(d.Tagok, d.ÜgyvezetésKépviselet, l); }},
    {u"XII. Cégvezető", [](TKkt &d, TLoRtfLines &l) { WriteKktLoProcurist(d.Cégvezetők, l); }},
    {u"XIII. Együttes képviselet",
     [](TKkt &d, TLoRtfLines &l) { WriteKktLoJointRepresentation(d.EgyüttesKépviselet, l); }},
    {u"XIV. Felügyelőbizottság", [](TKkt &d, TLoRtfLines &l) { WriteKktLoSupervisoryBoard(d.FelügyelőBizottság, l); }},
    {u"XV. Könyvvizsgáló", [](TKkt &d, TLoRtfLines &l) { WriteKktLoAuditor(d.Könyvvizsgáló, l); }},
    {u"XVI. A tagsági jogviszony megszűnése", [](TKkt &, TLoRtfLines &l) { WriteFixedClause(u"membership-end", l); }},
    {u"XVII. A társaság megszűnése", [](TKkt &, TLoRtfLines &l) { WriteFixedClause(u"dissolution-partnership", l); }},
    {u"XVIII. Vegyes és záró rendelkezések, nyilatkozatok",
     [](TKkt &d, TLoRtfLines &l) { WriteKktLoOtherProvisions(d.KözleményHelye, l); }},
};
// Tagok is the same list that chapters II, VII, IX, X and XI read, so the signatures cover the
// members described in the text.
constexpr TLoDocumentLayout<TKkt> KktLayout = {
    u"Társasági szerződés",
    u"Alulírott tagok, a következők szerint állapítják meg az alábbi közkereseti társaság társasági szerződését:",
    KktChapters, false, [](TKkt &d, TLoRtfLines &l) { WriteKktLoSignatures(d.Tagok, l); }};

using TEc = TEgyéniCégAlapítóOkirat;
constexpr TLoChapterRow<TEc> EcChapters[] = {
    {u"I. Az egyéni cég cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TEc &d, TLoRtfLines &l) { WriteEcLoNameAndSeat(d.ÁltalánosAdatok, l); }},
    {u"II. Az egyéni cég tagja", [](TEc &d, TLoRtfLines &l) { WriteEcLoMembers(d.Tag, l); }},
    {u"III. Az egyéni cég tevékenységi köre(i)",
     [](TEc &d, TLoRtfLines &l) { WriteLoActivities(d.TevékenységiKörök, l); }},
    {u"IV. Az egyéni cég működésének időtartama",
     [](TEc &d, TLoRtfLines &l) { WriteEcLoDuration(d.MűködésIdőtartama, l); }},
    {u"V. Az egyéni cég jegyzett tőkéje, a tag vagyoni betétjének összege, a jegyzett tőke rendelkezésre bocsátása",
     [](TEc &d, TLoRtfLines &l) { WriteEcLoCapital(d.Tőke, l); }},
    {u"VI. A pótbefizetés", [](TEc &, TLoRtfLines &l) { WriteEcLoAdditionalPayment(l); }},
    {u"VII. A nyereség felosztása", [](TEc &d, TLoRtfLines &l) { WriteEcLoProfitDistribution(d.NyereségFelosztás, l); }},
    {u"VIII. Az alapítói határozat",
     [](TEc &, TLoRtfLines &l) {
         // The decision clause and the powers clause become two paragraphs here, each closed by
         // its own \par, and the decision comes first. The EZrt puts its powers clause first and
         // joins the pair into one paragraph. Only the clause text is escaped; the formatting in
         // front of it has to go in raw to work.
         l.Add(rtf::lo::P(1) + rtf::EscapeRtf(LoClause(u"ec-member-decision")) + u"\\par"_s);
         l.Add(rtf::lo::C(2) + rtf::EscapeRtf(LoClause(u"ec-member-powers")) + u"\\par"_s);
     }},
    {u"IX. Az ügyvezetés és képviselet", [](TEc &d, TLoRtfLines &l) { WriteEcLoManagement(d.ÜgyvezetésKépviselet, l); }},
    {u"X. Cégvezető", [](TEc &d, TLoRtfLines &l) { WriteEcLoProcurist(d.Cégvezetők, l); }},
    {u"XI. Együttes képviselet",
     [](TEc &d, TLoRtfLines &l) { WriteEcLoJointRepresentation(d.EgyüttesKépviselet, l); }},
    {u"XII. Felügyelőbizottság", [](TEc &d, TLoRtfLines &l) { WriteEcLoSupervisoryBoard(d.FelügyelőBizottság, l); }},
    {u"XIII. Könyvvizsgáló", [](TEc &d, TLoRtfLines &l) { WriteEcLoAuditor(d.Könyvvizsgáló, l); }},
    {u"XIV. Az egyéni cég megszűnése", [](TEc &, TLoRtfLines &l) { WriteFixedClause(u"dissolution-ec", l); }},
    {u"XV. Egyéb rendelkezések", [](TEc &, TLoRtfLines &l) { WriteEcLoOtherProvisions(l); }},
};
// Tag is one member and not a list, and it is also what chapter II reads.
constexpr TLoDocumentLayout<TEc> EcLayout = {
    u"Alapító okirat", u"Alulírott tag, a következők szerint állapítja meg az alábbi egyéni cég alapító okiratát:",
    EcChapters, false, [](TEc &d, TLoRtfLines &l) { WriteEcLoSignatures(d.Tag, l); }};

using TVhi = TVégrehajtóiIrodaAlapítóOkirat;
// Follows the Kft's chapter order, but the field names are not all spelled alike: Törzstőke and
// TagGyűlés here, TörzsTőke and Taggyűlés there, so rows cannot be copied across unchanged.
// Chapter III takes the single element Főtevékenység instead of a list of activities. Chapters IV,
// XVII and XVIII do not read the document.
constexpr TLoChapterRow<TVhi> VhiChapters[] = {
    {u"I. Az iroda cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TVhi &d, TLoRtfLines &l) { WriteVhiLoNameAndSeat(d.ÁltalánosAdatok, l); }},
    {u"II. Az iroda tagjai", [](TVhi &d, TLoRtfLines &l) { WriteVhiLoMembers(d.Tagok, l); }},
    {u"III. Az iroda tevékenységi köre", [](TVhi &d, TLoRtfLines &l) { WriteVhiLoActivities(d.Főtevékenység, l); }},
    {u"IV. Az iroda működésének időtartama", [](TVhi &, TLoRtfLines &l) { WriteVhiLoDuration(l); }},
    {u"V. Az iroda törzstőkéje", [](TVhi &d, TLoRtfLines &l) { WriteVhiLoCapital(d.Törzstőke, l); }},
    {u"VI. Az egyes tagok törzsbetétje", [](TVhi &d, TLoRtfLines &l) { WriteVhiLoContributions(d.Tagok, l); }},
    {u"VII. Pótbefizetés", [](TVhi &d, TLoRtfLines &l) { WriteVhiLoAdditionalPayment(d.Pótbefizetés, l); }},
    {u"VIII. Üzletrész", [](TVhi &d, TLoRtfLines &l) { WriteVhiLoBusinessShare(d.Tagok, d.KözösÜzletrész, l); }},
    {u"IX. Az üzletrészek átruházása, felosztása",
     [](TVhi &d, TLoRtfLines &l) { WriteVhiLoShareTransfer(d.ÜzletrészÁtruházás, l); }},
    {u"X. A nyereség felosztása",
     [](TVhi &d, TLoRtfLines &l) { WriteVhiLoProfitDistribution(d.Tagok, d.NyereségFelosztás, l); }},
    {u"XI. Az iroda taggyűlése", [](TVhi &d, TLoRtfLines &l) { WriteVhiLoMeeting(d.Tagok, d.TagGyűlés, l); }},
    {u"XII. Az irodavezető", [](TVhi &d, TLoRtfLines &l) { WriteVhiLoManagement(d.ÜgyvezetésKépviselet, l); }},
    {u"XIII. Cégvezető", [](TVhi &d, TLoRtfLines &l) { WriteVhiLoProcurist(d.Cégvezetők, l); }},
    {u"XIV. Együttes képviselet",
     [](TVhi &d, TLoRtfLines &l) { WriteVhiLoJointRepresentation(d.EgyüttesKépviselet, l); }},
    {u"XV. Felügyelőbizottság", [](TVhi &d, TLoRtfLines &l) { WriteVhiLoSupervisoryBoard(d.FelügyelőBizottság, l); }},
    {u"XVI. Könyvvizsgáló", [](TVhi &d, TLoRtfLines &l) { WriteVhiLoAuditor(d.Könyvvizsgáló, l); }},
    {u"XVII. Az iroda megszűnése", [](TVhi &, TLoRtfLines &l) { WriteFixedClause(u"dissolution-vhi", l); }},
    {u"XVIII. Egyéb rendelkezések", [](TVhi &, TLoRtfLines &l) { WriteVhiLoOtherProvisions(l); }},
};
// The signatures come from Tagok, the list that chapters II, VI, VIII, X and XI also read.
constexpr TLoDocumentLayout<TVhi> VhiLayout = {
    u"Alapító okirat",
    u"Alulírott tagok, a következők szerint állapítják meg az alábbi végrehajtói iroda alapító okiratát:", VhiChapters,
    false, [](TVhi &d, TLoRtfLines &l) { WriteVhiLoSignatures(d.Tagok, l); }};

using TEVhi = TEszVégrehajtóiIrodaAlapítóOkirat;
// There is no joint representation chapter, so the supervisory board is XIV here against XV in the
// Vhi table, and the chapters after it shift too. Chapters I, III, IV, XIII, XIV and XV call the
// Vhi writers, so both documents change together when one of those is edited. Members, capital,
// contributions and profit have writers of their own because they deal with one founder.
constexpr TLoChapterRow<TEVhi> EVhiChapters[] = {
    {u"I. Az iroda cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TEVhi &d, TLoRtfLines &l) { WriteVhiLoNameAndSeat(d.ÁltalánosAdatok, l); }},
    {u"II. Az iroda alapítója", [](TEVhi &d, TLoRtfLines &l) { WriteEVhiLoMembers(d.Alapító, l); }},
    {u"III. Az iroda tevékenységi köre", [](TEVhi &d, TLoRtfLines &l) { WriteVhiLoActivities(d.Főtevékenység, l); }},
    {u"IV. Az iroda működésének időtartama", [](TEVhi &, TLoRtfLines &l) { WriteVhiLoDuration(l); }},
    {u"V. Az iroda törzstőkéje", [](TEVhi &d, TLoRtfLines &l) { WriteEVhiLoCapital(d.Törzstőke, l); }},
    {u"VI. A tag törzsbetétje", [](TEVhi &d, TLoRtfLines &l) { WriteEVhiLoContributions(d.Alapító, l); }},
    {u"VII. A pótbefizetés", [](TEVhi &, TLoRtfLines &l) { WriteEVhiLoAdditionalPayment(l); }},
    {u"VIII. Üzletrész", [](TEVhi &, TLoRtfLines &l) { WriteEVhiLoBusinessShare(l); }},
    {u"IX. Az iroda működése", [](TEVhi &, TLoRtfLines &l) { WriteEVhiLoOperation(l); }},
    {u"X. A nyereség felosztása",
     [](TEVhi &d, TLoRtfLines &l) { WriteEVhiLoProfitDistribution(d.NyereségFelosztás, l); }},
    {u"XI. Az alapítói határozat", [](TEVhi &, TLoRtfLines &l) { WriteEVhiLoFounderDecision(l); }},
    {u"XII. Az irodavezető és képviselet",
     [](TEVhi &d, TLoRtfLines &l) { WriteEVhiLoManagement(d.ÜgyvezetésKépviselet, l); }},
    {u"XIII. Cégvezető", [](TEVhi &d, TLoRtfLines &l) { WriteVhiLoProcurist(d.Cégvezetők, l); }},
    {u"XIV. Felügyelőbizottság",
     [](TEVhi &d, TLoRtfLines &l) { WriteVhiLoSupervisoryBoard(d.FelügyelőBizottság, l); }},
    {u"XV. Könyvvizsgáló", [](TEVhi &d, TLoRtfLines &l) { WriteVhiLoAuditor(d.Könyvvizsgáló, l); }},
    {u"XVI. Az iroda megszűnése", [](TEVhi &, TLoRtfLines &l) { WriteFixedClause(u"dissolution-evhi", l); }},
    {u"XVII. Egyéb rendelkezések", [](TEVhi &, TLoRtfLines &l) { WriteEVhiLoOtherProvisions(l); }},
};
// The last layout; adding another document type takes a chapter table and a layout like these, a
// public function below and a case in WriteLoDocumentRtf.
constexpr TLoDocumentLayout<TEVhi> EVhiLayout = {
    u"Alapító okirat",
    u"Alulírott alapító, a következők szerint állapítja meg az alábbi végrehajtói iroda alapító okiratát:",
    EVhiChapters, false, [](TEVhi &d, TLoRtfLines &l) { WriteEVhiLoSignatures(d.Alapító, l); }};

} // namespace

// The layouts and the template are private to this unit, so these plain functions are how other
// code reaches them. Each one fixes the pairing of document type and layout and does nothing else.
// A null document is accepted and adds nothing, and lines already in the list stay in front of the
// new ones.
void WriteBtLoRtf(TBtTársaságiSzerződés *Document, TLoRtfLines &Lines)
{
    WriteLoDocument(BtLayout, Document, Lines);
}

void WriteKftLoRtf(TKftTársaságiSzerződés *Document, TLoRtfLines &Lines)
{
    WriteLoDocument(KftLayout, Document, Lines);
}

void WriteEKftLoRtf(TEgyszemélyesKftAlapítóOkirat *Document, TLoRtfLines &Lines)
{
    WriteLoDocument(EKftLayout, Document, Lines);
}

// Uses the layout for several shareholders; the single-shareholder document is a different type
// and goes through WriteEZrtLoRtf.
void WriteZrtLoRtf(TZrtAlapszabály *Document, TLoRtfLines &Lines)
{
    WriteLoDocument(ZrtLayout, Document, Lines);
}

void WriteEZrtLoRtf(TEgyszemélyesZrtAlapszabály *Document, TLoRtfLines &Lines)
{
    WriteLoDocument(EZrtLayout, Document, Lines);
}

void WriteKktLoRtf(TKKTTársaságiSzerződés *Document, TLoRtfLines &Lines)
{
    WriteLoDocument(KktLayout, Document, Lines);
}

void WriteEcLoRtf(TEgyéniCégAlapítóOkirat *Document, TLoRtfLines &Lines)
{
    WriteLoDocument(EcLayout, Document, Lines);
}

void WriteVhiLoRtf(TVégrehajtóiIrodaAlapítóOkirat *Document, TLoRtfLines &Lines)
{
    WriteLoDocument(VhiLayout, Document, Lines);
}

void WriteEVhiLoRtf(TEszVégrehajtóiIrodaAlapítóOkirat *Document, TLoRtfLines &Lines)
{
    WriteLoDocument(EVhiLayout, Document, Lines);
}

// Picks the document by the root's type and reads only the member that belongs to that type. If
// the type is set but its member is null, the called function adds nothing, so no null test is
// needed in the cases.
void WriteLoDocumentRtf(TLétesítőOkirat *Root, TLoRtfLines &Lines)
{
    // Checked here because LOType is called on the root straight away.
    if (!Root)
        return;
    switch (Root->LOType()) {
    case tlotBtTársaságiSzerződés: WriteBtLoRtf(Root->BtTársaságiSzerződés, Lines); break;
    case tlotKftTársaságiSzerződés: WriteKftLoRtf(Root->KftTársaságiSzerződés, Lines); break;
    // The member is spelled ESzKftAlapítóOkirat while the enumerator spells the word out, so this
    // pair cannot be matched by name alone.
    case tlotEgyszemélyesKftAlapítóOkirat: WriteEKftLoRtf(Root->ESzKftAlapítóOkirat, Lines); break;
    case tlotZrtAlapszabály: WriteZrtLoRtf(Root->ZrtAlapszabály, Lines); break;
    case tlotEgyszemélyesZrtAlapszabály: WriteEZrtLoRtf(Root->EgyszemélyesZrtAlapszabály, Lines); break;
    case tlotKKTTársaságiSzerződés: WriteKktLoRtf(Root->KKTTársaságiSzerződés, Lines); break;
    case tlotEgyéniCégAlapítóOkirat: WriteEcLoRtf(Root->EgyéniCégAlapítóOkirat, Lines); break;
    case tlotVégrehajtóiIrodaAlapítóOkirat: WriteVhiLoRtf(Root->VégrehajtóiIrodaAlapítóOkirat, Lines); break;
    case tlotEszVégrehajtóiIrodaAlapítóOkirat: WriteEVhiLoRtf(Root->EszVégrehajtóiIrodaAlapítóOkirat, Lines); break;
    // A type without a case leaves the list untouched and raises no error. Because of this default
    // the compiler does not warn about an enumerator that has no case, so a new type has to be
    // added by hand.
    default: break;
    }
}

// Builds the whole text in a local list before saving starts, so the save step sees a finished
// document and each call begins from a fresh list. The model is read only while the lines are
// being written.
void ExportLoDocumentRtf(TLétesítőOkirat *Root)
{
    TLoRtfLines lines;
    WriteLoDocumentRtf(Root, lines);
    // Runs whatever the outcome above: with a null root or a type that has no case, it is called
    // with a list to which nothing was added. The entries belong to the local list, which is
    // destroyed when this function returns.
    SaveGeneratedRtf(lines.Entries());
}

} // namespace tv::founding_export
