/*
 * Writes the activities and duration chapters as RTF entries appended to the caller's list. The
 * two activity writers share the point of the main activity. Five of the duration writers only
 * choose a text set for one common routine, and the sixth adds a fixed sentence. A null element
 * does not stop a chapter: its headings and points are still written, with empty values and
 * unmarked choices.
 */
#include "founding_export/ULORtfActivities.h"

#include "founding/Utv4LOXMLCommon.h"
#include "founding_export/ULORtfForms.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"
#include "rtf/Utv4LORTFEscape.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using rtf::TLoRtfLines;

namespace {

// A company type's duration chapter: the subject of point 1, the fixed-term sentence of
// point 2 with its one slot for the date, and what stands there without a date.
struct TDurationText
{
    // Pointers to literals let the five sets below be constexpr; they are converted to Qt strings
    // or views when a chapter is written.
    const char16_t *Subject;
    const char16_t *FixedTerm;
    const char16_t *Blank;
};

constexpr TDurationText PartnershipDuration = {
    u"A társaság:", u"A tagok a társaságot%s-ig tartó határozott időre hozzák létre",
    u"......................................"};
constexpr TDurationText SoleKftDuration = {
    u"A társaság:", u"Az alapító a társaságot%s-ig tartó határozott időre hozzák létre", u" ..."};
constexpr TDurationText ZrtDuration = {
    u"A társaság", u"A részvényesek a társaságot%s-ig tartó határozott időre hozzák létre", u"......"};
constexpr TDurationText SoleZrtDuration = {
    u"A társaság", u"A részvényes a társaságot%s-ig tartó határozott időre hozza létre", u"......"};
constexpr TDurationText SoleTraderDuration = {
    u"Az egyéni cég:", u"A tag az egyéni céget %s-ig tartó határozott időre hozza létre", u"..."};

void WriteDuration(const TDurationText &Text, TMűködésIdőtartama *Duration, TLoRtfLines &Lines)
{
    // A null Duration becomes two null children, which the calls below take like unfilled ones.
    TTrueBoolean *indefinite = Duration ? Duration->Határozatlan : nullptr;
    TLOXMLDate *end = Duration ? Duration->VégDátum : nullptr;
    Lines.Add(rtf::LoTextLine(rtf::lo::P(1), QString::fromUtf16(Text.Subject)));
    // The two choices are tested apart: the indefinite flag marks a, the end date marks b, and
    // nothing here forces exactly one of them.
    Lines.Add(rtf::LoChoiceLine(rtf::lo::LC(u"a"), u"határozatlan időre"_s, rtf::LoFilled(indefinite)));
    Lines.Add(rtf::LoChoiceLine(rtf::lo::CLC(u"b"), u"határozott időre"_s, rtf::LoFilled(end)));
    Lines.Add(rtf::LoTextLine(rtf::lo::Indented(), u"jön létre."_s));
    // The date, marked, takes the slot; its blanks end the control words and do not print.
    const rtf::TLoValue date = rtf::LoDateValue(end);
    const QString slot = date.Filled ? u' ' + rtf::LoValueMark(date.Text) + u' '
                                     : rtf::EscapeRtf(QStringView(Text.Blank));
    // The template is escaped before the slot goes in, because the slot is RTF already; escaping
    // the finished sentence would print the mark's backslashes. Without a date the partnership
    // sentence keeps its dots between "társaságot" and "-ig".
    Lines.Add(rtf::lo::P(2) + rtf::FillLoTemplate(rtf::EscapeRtf(QStringView(Text.FixedTerm)), {slot}) +
              u"\\par"_s);
}

void WriteMainActivity(TTevékenység *Főtevékenység, TLoRtfLines &Lines)
{
    Lines.Add(rtf::LoValueLine(rtf::lo::P(1), u"Főtevékenység"_s, rtf::LoTextValue(Főtevékenység)));
}

} // namespace

void WriteLoActivities(TTevékenységiKörök *TevékenységiKörök, TLoRtfLines &Lines)
{
    WriteMainActivity(TevékenységiKörök ? TevékenységiKörök->Főtevékenység : nullptr, Lines);
    Lines.Add(rtf::LoTextLine(rtf::lo::C(2), u"További tevékenységi kör(ök)"_s));
    TNamedSequence *further = TevékenységiKörök ? TevékenységiKörök->TovábbiTevékenység : nullptr;
    // An absent or unchanged list ends the chapter after the heading of point 2.
    if (!further || !further->Changed())
        return;
    // Written once before the loop, as RTF paragraph settings carry over \par; the item entries
    // bring only their number and tab.
    Lines.Add(form::Indents(-490, 850));
    int k = 0;
    for (TLOParentedNodeHandler *item : *further) {
        // Every item of a filled list, an empty one as an empty mark.
        const rtf::TLoValue activity = rtf::LoTextValue(item);
        // The counter rises before it is printed, so the first item is 2.1 and the second 2.2.
        // Empty items count too, which keeps the numbers equal to the positions in the list.
        Lines.Add(rtf::FillLoTemplate(u"2.%s\\tab", {QString::number(++k)}) + rtf::LoValueMark(activity.Text) +
                  u"\\par"_s);
    }
}

void WriteVhiLoActivities(TTevékenység *Főtevékenység, TLoRtfLines &Lines)
{
    // This type gets point 1 alone, with no heading for further activities.
    WriteMainActivity(Főtevékenység, Lines);
}

void WriteLoDuration(TMűködésIdőtartama *MűködésIdőtartama, TLoRtfLines &Lines)
{
    WriteDuration(PartnershipDuration, MűködésIdőtartama, Lines);
}

void WriteEKftLoDuration(TMűködésIdőtartama *MűködésIdőtartama, TLoRtfLines &Lines)
{
    WriteDuration(SoleKftDuration, MűködésIdőtartama, Lines);
}

void WriteZrtLoDuration(TMűködésIdőtartama *MűködésIdőtartama, TLoRtfLines &Lines)
{
    WriteDuration(ZrtDuration, MűködésIdőtartama, Lines);
}

void WriteEZrtLoDuration(TMűködésIdőtartama *MűködésIdőtartama, TLoRtfLines &Lines)
{
    WriteDuration(SoleZrtDuration, MűködésIdőtartama, Lines);
}

void WriteEcLoDuration(TMűködésIdőtartama *MűködésIdőtartama, TLoRtfLines &Lines)
{
    WriteDuration(SoleTraderDuration, MűködésIdőtartama, Lines);
}

void WriteVhiLoDuration(TLoRtfLines &Lines)
{
    Lines.Add(rtf::LoTextLine(rtf::lo::Plain(), u"A végrehajtói iroda határozatlan időre jön létre."_s));
}

} // namespace tv::founding_export
