/*
 * Writes the additional-payment chapter in two shapes. Types with several members share a routine
 * that reads the payment element and varies only by a set of three sentences; single-member types
 * read nothing from the model and get one fixed sentence. The public writers choose the sentences,
 * those for Bt, Kkt, Kft and the office through two shared forms. A null element still gives the
 * whole chapter, with the alternative that rules payments out marked.
 */
#include "founding_export/ULORtfAdditionalPayment.h"

#include "founding/Utv4LOXMLPotbefizetesInternal.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"
#include "rtf/Utv4LORTFEscape.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using rtf::TLoRtfLines;

namespace {

// The sentence of the single-member types: the one member sets the terms in its decision.
void WriteSingleMember(const QString &Text, TLoRtfLines &Lines)
{
    Lines.Add(rtf::LoTextLine(rtf::lo::Plain(), Text));
}

// The texts of the supreme body, the proportion and the once-a-year alternative.
struct TPaymentTexts
{
    // Body opens point 1, Proportion is point 3 and Once is alternative a of point 4; the other
    // wording is common to the three sets.
    const char16_t *Body;       // T1
    const char16_t *Proportion; // T3
    const char16_t *Once;       // T7
};

constexpr TPaymentTexts PartnershipTexts = {
    u"A tagok gyűlése a veszteségek fedezésére a tagok számára",
    u"A pótbefizetési kötelezettség a tagokat vagyoni hozzájárulásuk arányában terheli.",
    u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó tagok gyűlésén írható elő."};
constexpr TPaymentTexts KftTexts = {
    u"A taggyűlés a veszteségek fedezésére a tagok számára",
    u"A pótbefizetési kötelezettség a tagokat törzsbetéteik arányában terheli.",
    u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó taggyűlésen írható elő."};
constexpr TPaymentTexts ZrtTexts = {
    u"A közgyűlés a veszteségek fedezésére a részvényesek számára",
    u"A pótbefizetési kötelezettség a részvényeseket vagyoni hozzájárulásuk arányában terheli.",
    u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó közgyűlésen írható elő."};

void WriteSeveralMembers(const TPaymentTexts &T, TPótbefizetés *Payment, TLoRtfLines &Lines)
{
    // Null is passed down level by level: without a payment there is no frequency, and without a
    // frequency neither of its alternatives.
    TMoneyType *maximum = Payment ? Payment->LegmagasabbÖsszeg : nullptr;
    TLOGyakoriság *frequency = Payment ? Payment->Gyakoriság : nullptr;
    TtvNodeHandler *once = frequency ? frequency->EgyAlkalommal : nullptr;
    TtvNodeHandler *perYear = frequency ? frequency->ÜzletiÉvenként : nullptr;
    Lines.Add(rtf::LoTextLine(rtf::lo::P(1), QString::fromUtf16(T.Body)));
    // One entry, two paragraphs: exactly one of them marked.
    const bool may = rtf::LoFilled(maximum) || rtf::LoFilled(frequency);
    // Either part is enough to mark a: a maximum without a frequency does, and so does a frequency
    // without a maximum. Only when both are empty is b marked.
    Lines.Add(rtf::LoChoiceLine(rtf::lo::LC(u"a"), u"pótbefizetést előírhat."_s, may) + u"\r\n"_s +
              rtf::LoChoiceLine(rtf::lo::CLC(u"b"), u"pótbefizetést nem írhat elő."_s, !may));
    Lines.Add(rtf::LoValueLine(rtf::lo::P(2), u"A pótbefizetés legmagasabb összege"_s, rtf::LoMoneyValue(maximum)));
    Lines.Add(rtf::LoTextLine(rtf::lo::C(3), QString::fromUtf16(T.Proportion)));
    // The frequency's paragraph goes on in the next entry.
    Lines.Add(rtf::lo::C(4) + rtf::EscapeRtf(u"A pótbefizetés gyakorisága:") + u"\\line"_s);
    // The \par closes the paragraph that the entry before left open with \line, so the two entries
    // must stay together and in this order.
    Lines.Add(rtf::EscapeRtf(u"A pótbefizetés legfeljebb") + u"\\par"_s);
    // The frequency alternatives follow their own elements and not the choice in point 1, so with
    // b marked there they are still printed, just unmarked.
    Lines.Add(rtf::LoChoiceLine(rtf::lo::LC(u"a"), QString::fromUtf16(T.Once), rtf::LoFilled(once)));
    const bool times = rtf::LoFilled(perYear);
    // With a count of 3 the sentence reads "üzleti évenként 3 alkalommal írható elő." and is
    // marked; without one the dots stand in its place and it stays unmarked.
    const QString count = times ? rtf::EscapeRtf(rtf::FormatLoNumber(rtf::LoNodeText(perYear))) : u"..."_s;
    // Start and end of the mark take the same flag, so whatever the first opens the second closes.
    Lines.Add(rtf::lo::CLC(u"b") + rtf::LoChoiceStart(times) + u' ' + rtf::EscapeRtf(u"üzleti évenként ") + count +
              rtf::EscapeRtf(u" alkalommal írható elő.") + rtf::LoChoiceEnd(times) + u"\\par"_s);
}

// Used by three of the four single-member writers; the fourth has its own sentence because it
// speaks of a shareholder.
const QString SoleMember = u"A pótbefizetés esetén annak feltételeit az egyedüli tag a határozatában állapítja meg."_s;

} // namespace

void WriteBtKktLoAdditionalPayment(TPótbefizetés *Pótbefizetés, TLoRtfLines &Lines)
{
    // Bt and Kkt both end up here, so a change to PartnershipTexts reaches both chapters.
    WriteSeveralMembers(PartnershipTexts, Pótbefizetés, Lines);
}

void WriteKftVhiLoAdditionalPayment(TPótbefizetés *Pótbefizetés, TLoRtfLines &Lines)
{
    // The Kft and the office both end up here and share KftTexts.
    WriteSeveralMembers(KftTexts, Pótbefizetés, Lines);
}

void WriteBtLoAdditionalPayment(TPótbefizetés *Pótbefizetés, TLoRtfLines &Lines)
{
    WriteBtKktLoAdditionalPayment(Pótbefizetés, Lines);
}

void WriteKktLoAdditionalPayment(TPótbefizetés *Pótbefizetés, TLoRtfLines &Lines)
{
    WriteBtKktLoAdditionalPayment(Pótbefizetés, Lines);
}

void WriteKftLoAdditionalPayment(TPótbefizetés *Pótbefizetés, TLoRtfLines &Lines)
{
    WriteKftVhiLoAdditionalPayment(Pótbefizetés, Lines);
}

void WriteVhiLoAdditionalPayment(TPótbefizetés *Pótbefizetés, TLoRtfLines &Lines)
{
    WriteKftVhiLoAdditionalPayment(Pótbefizetés, Lines);
}

void WriteZrtLoAdditionalPayment(TPótbefizetés *Pótbefizetés, TLoRtfLines &Lines)
{
    // The several-member routine again, with the general meeting as the body and shareholders in
    // place of members.
    WriteSeveralMembers(ZrtTexts, Pótbefizetés, Lines);
}

void WriteEKftLoAdditionalPayment(TLoRtfLines &Lines)
{
    WriteSingleMember(SoleMember, Lines);
}

void WriteEZrtLoAdditionalPayment(TLoRtfLines &Lines)
{
    WriteSingleMember(u"A pótbefizetés esetén annak feltételeit az egyedüli részvényes a határozatában állapítja meg."_s,
                      Lines);
}

void WriteEcLoAdditionalPayment(TLoRtfLines &Lines)
{
    WriteSingleMember(SoleMember, Lines);
}

void WriteEVhiLoAdditionalPayment(TLoRtfLines &Lines)
{
    WriteSingleMember(SoleMember, Lines);
}

} // namespace tv::founding_export
