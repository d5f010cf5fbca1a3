/*
 * Writes the end of the document: the closing provisions and the signature blocks. Each provisions
 * function picks one constant table of points and passes it to WritePoints, which turns every row
 * into a paragraph and adds the two publication choices after a row that asks for them. Each
 * signature function takes the signatories from the model and brings them down to a person or a
 * firm, for which one shared function writes the dotted line, the name and an empty line.
 * Everything is appended to the caller's line list in call order, so the caller decides where
 * these parts stand. Missing model elements are accepted as null and give unchosen options, blank
 * name lines or no blocks.
 */
#include "founding_export/ULORtfClosing.h"

#include "founding_export/ULORtfClauses.h"
#include "founding/Utv4LOXMLTagsagInternal.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"
#include "rtf/Utv4LORTFEscape.h"

#include <span>

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using rtf::TLoRtfLines;

namespace {

// --- provisions

enum class TKind {
    // Text holds a key for LoClause, not words to print; a sentence put here by mistake would be
    // looked up as a key and come out empty.
    Clause,      // the clause of the key
    Text,        // the text itself
    // The only kind that reads the publication element, and the only one that yields more than one
    // line: one for the sentence and two for the choices.
    Publication, // the sentence of the wording in Text, then the publication pair
};

// One row of a provisions table. The rows are written in table order and the numbers are taken as
// given, not counted, so inserting a point means renumbering the rows after it by hand.
struct TPoint
{
    int Number; // 0: a plain paragraph without a number
    // Selects which of two paragraph openings carries the number. It is not read when Number is 0,
    // so its value in such a row has no effect.
    bool Full;
    TKind Kind;
    // Read according to Kind: a key into the clause table for Clause, the literal wording for the
    // other two. The literals are static, so the bare pointer stays valid.
    const char16_t *Text;
};

// The sentence that introduces the place of publication: A with "a Ptk.", B with the
// Civil Code named in full, C without the article.
constexpr const char16_t *WordingA = u"Azokban az esetekben, amikor a Ptk. a társaságot kötelezi arra, hogy "
                                     u"közleményt tegyen közzé, a társaság e kötelezettségének";
// The sentence breaks off before its verb on purpose: each of the two choice lines that follow
// completes it with "tesz eleget". Rewording the end means rewording those lines as well.
constexpr const char16_t *WordingB = u"Azokban az esetekben, amikor a Polgári Törvénykönyvről szóló 2013. évi V. "
                                     u"törvény (Ptk.) a társaságot kötelezi arra, hogy közleményt tegyen közzé, a "
                                     u"társaság e kötelezettségének";
constexpr const char16_t *WordingC = u"Azokban az esetekben, amikor Ptk. a társaságot kötelezi arra, hogy közleményt "
                                     u"tegyen közzé, a társaság e kötelezettségének";

// Names the "társasági szerződés", so it serves only the tables of companies founded by such a
// contract; the single-member Kft has its own sentence with "alapító okirat", and the share
// companies use the one with "alapszabály".
constexpr const char16_t *PartnershipLaw =
    u"A jelen társasági szerződésben nem szabályozott kérdésekben a Ptk. rendelkezéseit kell alkalmazni.";
constexpr const char16_t *StatutesLaw =
    u"A jelen alapszabályban nem szabályozott kérdésekben a Ptk. rendelkezéseit kell alkalmazni.";

// Differs from the Kkt table only in the first clause, the members' declarations; a change to
// points 2 to 4 probably belongs in both.
constexpr TPoint BtPoints[] = {
    {1, true, TKind::Clause, u"bt-declarations"},
    {2, false, TKind::Clause, u"partnership-officer-declarations"},
    {3, false, TKind::Publication, WordingA},
    {4, true, TKind::Text, PartnershipLaw},
};

constexpr TPoint KktPoints[] = {
    {1, true, TKind::Clause, u"kkt-declarations"},
    {2, false, TKind::Clause, u"partnership-officer-declarations"},
    {3, false, TKind::Publication, WordingA},
    {4, true, TKind::Text, PartnershipLaw},
};

// The law sentence is point 3 here but point 4 in the partnership tables, because the publication
// sentence opens the chapter and no declarations come before it.
constexpr TPoint KftPoints[] = {
    {1, true, TKind::Publication, WordingB},
    {2, true, TKind::Clause, u"kft-becomes-single-member"},
    {3, false, TKind::Text, PartnershipLaw},
};

constexpr TPoint SoleKftPoints[] = {
    {1, true, TKind::Publication, WordingB},
    {2, true, TKind::Text, u"A jelen alapító okiratban nem szabályozott kérdésekben a Ptk. rendelkezéseit kell "
                           u"alkalmazni."},
};

constexpr TPoint ZrtPoints[] = {
    {1, true, TKind::Publication, WordingC},
    {2, true, TKind::Text, StatutesLaw},
};

constexpr TPoint SoleZrtPoints[] = {
    {1, true, TKind::Publication, WordingA},
    {2, true, TKind::Text, StatutesLaw},
};

// Has no Publication row, like the two office tables below, which is why their writers can pass a
// null place. Adding such a row would also need the element as a parameter, or both choices would
// stay unchosen.
constexpr TPoint SoleTraderPoints[] = {
    {1, true, TKind::Clause, u"ec-liability"},
    {2, false, TKind::Clause, u"ec-applicable-law"},
};

constexpr TPoint OfficePoints[] = {
    {1, true, TKind::Clause, u"vhi-becomes-single-member"},
    {2, false, TKind::Clause, u"vhi-applicable-law"},
};

// A single provision needs no numbering, so Number is 0 and the paragraph gets the plain opening.
constexpr TPoint SoleOfficePoints[] = {
    {0, true, TKind::Clause, u"evhi-applicable-law"},
};

// Both options are written every time and only the chosen flag differs, so the reader sees the
// alternative that was not taken. With the company's own website selected the flags are false and
// true; with a null place both are false. The two lines finish the sentence written just before,
// so this has to be called right after it.
void WritePublication(TKözleményHelye *Place, TLoRtfLines &Lines)
{
    Lines.Add(rtf::LoChoiceLine(rtf::lo::LC(u"a"), u"a Cégközlönyben tesz eleget."_s, Place && Place->IsCégközlöny()));
    Lines.Add(rtf::LoChoiceLine(rtf::lo::CLC(u"b"), u"a társaság honlapján tesz eleget."_s,
                                Place && Place->IsSajátHonlap()));
}

// The one loop behind all the provisions chapters. For KftPoints it writes point 1 with the
// publication sentence and its two choices, then point 2 with the text looked up by key, then
// point 3 with the literal sentence: five entries added from three rows. Place matters only for
// Publication rows and may be null.
void WritePoints(std::span<const TPoint> Points, TKözleményHelye *Place, TLoRtfLines &Lines)
{
    for (const TPoint &point : Points) {
        // Zero is tested first, so a row without a number never reaches the numbered openings.
        const QString opening = point.Number == 0 ? rtf::lo::Plain()
                                : point.Full      ? rtf::lo::P(point.Number)
                                                  : rtf::lo::C(point.Number);
        const QStringView text(point.Text);
        // Only Clause goes through the lookup; Text and Publication are used as they stand. A key
        // missing from the clause table gives an empty string, so the point would appear with its
        // opening and no words.
        Lines.Add(rtf::LoTextLine(opening, point.Kind == TKind::Clause ? LoClause(text) : text.toString()));
        if (point.Kind == TKind::Publication)
            WritePublication(Place, Lines);
    }
}

// --- signatures

const QString ListDots = u"...."_s;
// Three dots against four in ListDots. The two are kept apart because the documents differ in
// this: the single-member Kft, the one-person firm and the single-member office use this one,
// while the single-member Zrt uses the longer one of the lists.
const QString SingleDots = u"..."_s;

// The dotted line, the signatory's name (a firm with its representative), an empty line.
void WriteSignatureBlock(const QString &Dots, TTermészetesSzemély *Person, TCégmutató *Firm, TLoRtfLines &Lines)
{
    // Only the dots are escaped; the paragraph mark is appended afterwards, since escaping it too
    // would print the backslash instead of ending the paragraph.
    Lines.Add(rtf::EscapeRtf(Dots) + u"\\par"_s);
    // The person comes first: if both elements are filled, only the person signs and the firm is
    // ignored. If neither is, an empty "Név:" line is written, so the block keeps its place and
    // can be completed by hand.
    if (rtf::LoFilled(Person))
        rtf::WriteLoSignatureName(Person, Lines);
    else if (rtf::LoFilled(Firm))
        rtf::WriteLoRepresentedSignature(Firm, Lines);
    else
        Lines.Add(rtf::EscapeRtf(u"Név:") + u"\\par"_s);
    Lines.Add(u"\\par"_s);
}

// The overloads from here on reduce the different data elements to the person and firm of the
// function above, and null data becomes two nulls, which gives the blank name line. The templates
// below choose among them by the type of the member's SzemélyAdatok. They have to stay declared
// before those templates: the argument types belong to other namespaces, so an overload added
// further down would not be found.
void WriteSignatureBlock(const QString &Dots, TSzemély *Data, TLoRtfLines &Lines)
{
    WriteSignatureBlock(Dots, Data ? Data->TermészetesSzemély : nullptr, Data ? Data->Cégmutató : nullptr, Lines);
}

// This element is used for its natural person only, so the firm is always null and the represented
// signature cannot occur.
void WriteSignatureBlock(const QString &Dots, TVHISzemélyAdatok *Data, TLoRtfLines &Lines)
{
    WriteSignatureBlock(Dots, Data ? Data->TermészetesSzemély : nullptr, nullptr, Lines);
}

void WriteSignatureBlock(const QString &Dots, TSzemélyAdatok *Data, TLoRtfLines &Lines)
{
    WriteSignatureBlock(Dots, Data ? Data->TermészetesSzemély : nullptr, nullptr, Lines);
}

// Starts the signature part with the centred format and one empty line. It is kept apart from the
// blocks so that it is written once per signature part, not once per signatory.
void WriteCentredOpening(TLoRtfLines &Lines)
{
    Lines.Add(rtf::lo::Centred());
    Lines.Add(u"\\par"_s);
}

// Writes one block per list item of type TMember, in list order. Items of another type are skipped
// by the cast, and a null or empty list adds nothing. A member whose SzemélyAdatok is null still
// gets a block, with a blank name.
template<class TMember>
void WriteBlocks(TNamedSequence *List, TLoRtfLines &Lines)
{
    if (!List)
        return;
    for (TLOParentedNodeHandler *item : *List)
        if (auto *member = dynamic_cast<TMember *>(item))
            WriteSignatureBlock(ListDots, member->SzemélyAdatok, Lines);
}

// The opening is written before the list is looked at, so a null or empty list still leaves the
// centred format and the empty line in the document, without any block.
template<class TMember>
void WriteListSignatures(TNamedSequence *List, TLoRtfLines &Lines)
{
    WriteCentredOpening(Lines);
    WriteBlocks<TMember>(List, Lines);
}

// Unlike an empty list, a missing member still gets a block: there has to be exactly one
// signatory, so a dotted line with a blank "Név:" is written.
template<class TMember>
void WriteSingleSignature(const QString &Dots, TMember *Member, TLoRtfLines &Lines)
{
    WriteCentredOpening(Lines);
    if (Member)
        WriteSignatureBlock(Dots, Member->SzemélyAdatok, Lines);
    else
        WriteSignatureBlock(Dots, nullptr, nullptr, Lines);
}

} // namespace

void WriteBtLoOtherProvisions(TKözleményHelye *KözleményHelye, TLoRtfLines &Lines)
{
    WritePoints(BtPoints, KözleményHelye, Lines);
}

void WriteKftLoOtherProvisions(TKözleményHelye *KözleményHelye, TLoRtfLines &Lines)
{
    WritePoints(KftPoints, KözleményHelye, Lines);
}

void WriteEKftLoOtherProvisions(TKözleményHelye *KözleményHelye, TLoRtfLines &Lines)
{
    WritePoints(SoleKftPoints, KözleményHelye, Lines);
}

void WriteZrtLoOtherProvisions(TKözleményHelye *KözleményHelye, TLoRtfLines &Lines)
{
    WritePoints(ZrtPoints, KözleményHelye, Lines);
}

void WriteEZrtLoOtherProvisions(TKözleményHelye *KözleményHelye, TLoRtfLines &Lines)
{
    WritePoints(SoleZrtPoints, KözleményHelye, Lines);
}

void WriteKktLoOtherProvisions(TKözleményHelye *KözleményHelye, TLoRtfLines &Lines)
{
    WritePoints(KktPoints, KözleményHelye, Lines);
}

void WriteEcLoOtherProvisions(TLoRtfLines &Lines)
{
    WritePoints(SoleTraderPoints, nullptr, Lines);
}

void WriteVhiLoOtherProvisions(TLoRtfLines &Lines)
{
    WritePoints(OfficePoints, nullptr, Lines);
}

void WriteEVhiLoOtherProvisions(TLoRtfLines &Lines)
{
    WritePoints(SoleOfficePoints, nullptr, Lines);
}

// Calls WriteBlocks directly, so a null element or list adds no line at all. A caller that uses it
// alone has to write the centred opening first.
void WriteBtLoSignatures(TBTTagok *Beltagok, TLoRtfLines &Lines)
{
    // The assembler writes the centred opening once for both lists.
    WriteBlocks<TBTTag>(Beltagok ? Beltagok->Tag : nullptr, Lines);
}

// Reads the list only if the element exists. The template argument has to match the type of the
// items in that list; with a wrong one the code may still compile, but the cast would skip each
// item and no signature would appear.
void WriteKftLoSignatures(TKFTTagok *Tagok, TLoRtfLines &Lines)
{
    WriteListSignatures<TKFTTag>(Tagok ? Tagok->Tag : nullptr, Lines);
}

void WriteZrtLoSignatures(TZRTTagok *Részvényesek, TLoRtfLines &Lines)
{
    WriteListSignatures<TZRTTag>(Részvényesek ? Részvényesek->Részvényes : nullptr, Lines);
}

void WriteKktLoSignatures(TKKTTagok *Tagok, TLoRtfLines &Lines)
{
    WriteListSignatures<TKKTTag>(Tagok ? Tagok->Tag : nullptr, Lines);
}

void WriteVhiLoSignatures(TVHITagok *Tagok, TLoRtfLines &Lines)
{
    WriteListSignatures<TVHITag>(Tagok ? Tagok->Tag : nullptr, Lines);
}

void WriteEKftLoSignatures(TEKFTTag *Alapító, TLoRtfLines &Lines)
{
    WriteSingleSignature(SingleDots, Alapító, Lines);
}

// Takes the four dots of the list signatures, although there is one signatory; the other
// single-signatory writers take three.
void WriteEZrtLoSignatures(TEZRTTag *Részvényes, TLoRtfLines &Lines)
{
    WriteSingleSignature(ListDots, Részvényes, Lines);
}

void WriteEcLoSignatures(TECTag *Tag, TLoRtfLines &Lines)
{
    WriteSingleSignature(SingleDots, Tag, Lines);
}

void WriteEVhiLoSignatures(TEVHITag *Alapító, TLoRtfLines &Lines)
{
    WriteSingleSignature(SingleDots, Alapító, Lines);
}

} // namespace tv::founding_export
