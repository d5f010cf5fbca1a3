/*
 * Gathers one person's elements into a TData and prints them as RTF lines, row by row from a
 * table. PersonData, NaturalPersonData, SetTerm and SetMandate copy pointers out of the model;
 * WriteLine then asks ValueOf for a value line's value or Holds for a choice line's mark, and
 * appends the line. WriteLines runs that over tables with openings as written, and FormOpening
 * builds openings for tables in columns. TData owns nothing, so the model elements must outlive
 * it. Openings without \pard inherit the indents of the line before, so row order is part of the
 * layout.
 */
#include "founding_export/ULORtfItemTables.h"

#include "core/model/Utv4NodeHandler.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLVezetes.h"
#include "founding_export/ULORtfForms.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"
#include "rtf/Utv4LORTFEscape.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export::items {

using namespace founding;

// Given is set before the null check, so a null person counts as given without data. Tests that
// look for an absence, Fixed and LimitedPartner, then still hold; a caller that wants no marks at
// all passes a default TData instead.
TData PersonData(TSzemély *Person)
{
    TData d;
    d.Given = true;
    if (!Person)
        return d;
    d.Filled = Person->Changed();
    if (TTermészetesSzemély *p = Person->TermészetesSzemély) {
        d.Name = p->Név;
        d.Address = p->Lakcím;
    }
    // Read independently of the natural person, not as its alternative: when both elements exist,
    // both blocks of an item are filled.
    if (TCégmutató *f = Person->Cégmutató) {
        d.Firm = f;
        d.FirmName = f->Elnevezés;
        d.FirmRegistry = f->Cégjegyzékszám;
        d.FirmSeat = f->Székhely;
        if (TTermészetesSzemély *r = f->KépviseletreJogosult) {
            d.RepresentativeName = r->Név;
            d.RepresentativeHome = r->Lakcím;
        }
    }
    return d;
}

TData NaturalPersonData(TTermészetesSzemély *Person)
{
    TData d;
    d.Given = true;
    if (!Person)
        return d;
    d.Filled = Person->Changed();
    d.Name = Person->Név;
    d.Address = Person->Lakcím;
    return d;
}

// A null term leaves the fields as they were. With Indefinite still null, Holds treats the term as
// fixed.
void SetTerm(TData &Data, TMegbízatásIdeje *Term)
{
    if (!Term)
        return;
    Data.Start = Term->MegbízatásKezdete;
    Data.End = Term->MegbízatásLejárta;
    Data.Indefinite = Term->Határozatlan;
}

// Call it after PersonData or NaturalPersonData: those return a new TData, and assigning it would
// drop a mandate set earlier.
void SetMandate(TData &Data, TMegbízatás *Mandate)
{
    if (!Mandate)
        return;
    Data.Type = Mandate->MegbízatásTípusa;
    SetTerm(Data, Mandate->MegbízatásIdeje);
}

namespace {

// FirmNumber hands over the whole firm rather than one field, because the choice between its two
// numbers needs both. The return after the switch serves a value outside the enumeration.
rtf::TLoValue ValueOf(const TData &D, TValue Value)
{
    switch (Value) {
    case TValue::None:
        return {};
    case TValue::Name:
        return rtf::LoTextValue(D.Name);
    case TValue::Address:
        return rtf::LoAddressValue(D.Address);
    case TValue::Chamber:
        return rtf::LoTextValue(D.Chamber);
    case TValue::FirmName:
        return rtf::LoTextValue(D.FirmName);
    case TValue::FirmNumber:
        return rtf::LoRegistrationNumber(D.Firm);
    case TValue::FirmRegistry:
        return rtf::LoTextValue(D.FirmRegistry);
    case TValue::FirmSeat:
        return rtf::LoAddressValue(D.FirmSeat);
    case TValue::RepresentativeName:
        return rtf::LoTextValue(D.RepresentativeName);
    case TValue::RepresentativeHome:
        return rtf::LoAddressValue(D.RepresentativeHome);
    case TValue::RepresentativeChamber:
        return rtf::LoTextValue(D.RepresentativeChamber);
    case TValue::OfficeAddress:
        return rtf::LoAddressValue(D.OfficeAddress);
    case TValue::Start:
        return rtf::LoDateValue(D.Start);
    case TValue::End:
        return rtf::LoDateValue(D.End);
    }
    return {};
}

bool Holds(const TData &D, TTest Test)
{
    if (!D.Given)
        return false;
    // A missing flag counts as not indefinite, so Fixed and Indefinite are exact opposites.
    // EndFilled and IndefiniteFilled are independent of each other: a table that pairs them can
    // mark both alternatives or neither.
    const bool indefinite = D.Indefinite && D.Indefinite->IsTrue();
    switch (Test) {
    case TTest::None:
        return false;
    case TTest::Fixed:
        return !indefinite;
    case TTest::Indefinite:
        return indefinite;
    case TTest::IndefiniteFilled:
        return rtf::LoFilled(D.Indefinite);
    case TTest::EndFilled:
        return rtf::LoFilled(D.End);
    case TTest::GeneralPartner:
        return D.GeneralPartner;
    case TTest::LimitedPartner:
        return !D.GeneralPartner;
    case TTest::Represented:
        return rtf::LoFilled(D.Representation);
    case TTest::NotRepresented:
        // Without the Filled test, a blank person would be marked as having no right of
        // representation.
        return D.Filled && !rtf::LoFilled(D.Representation);
    case TTest::Independent:
        return D.Representation && D.Representation->IsÖnálló();
    case TTest::Joint:
        return D.Representation && D.Representation->IsEgyüttes();
    case TTest::MandateContract:
        return D.Type && D.Type->IsMegbízásiJogviszony();
    case TTest::Employment:
        return D.Type && D.Type->IsMunkaviszony();
    }
    return false;
}

} // namespace

// Text is escaped here, but Opening goes in as raw RTF, so an opening must be escaped already. A
// Text row ignores both Value and Test.
void WriteLine(TKind Kind, const QString &Opening, QStringView Text, TValue Value, TTest Test, const TData &Data,
               rtf::TLoRtfLines &Lines)
{
    switch (Kind) {
    case TKind::Text:
        Lines.Add(Opening + rtf::EscapeRtf(Text) + u"\\par"_s);
        break;
    case TKind::Value:
        Lines.Add(Opening + rtf::EscapeRtf(Text) + rtf::LoValuePart(ValueOf(Data, Value)) + u"\\par"_s);
        break;
    // Holds is asked once and drives both slots, so start and end markup match. The blank after
    // the start slot separates \tab from the text when no start markup is printed.
    case TKind::Choice: {
        const bool chosen = Holds(Data, Test);
        Lines.Add(Opening + rtf::LoChoiceStart(chosen) + u' ' + rtf::EscapeRtf(Text) + rtf::LoChoiceEnd(chosen) +
                  u"\\par"_s);
        break;
    }
    }
}

// A row with a null Text takes SlotText, so a table can leave one wording to its caller. If
// SlotText is omitted, such a row prints its opening alone.
void WriteLines(std::span<const TLine> Rows, const TData &Data, rtf::TLoRtfLines &Lines, QStringView SlotText)
{
    for (const TLine &row : Rows)
        WriteLine(row.Kind, QString::fromUtf16(row.Opening), row.Text ? QStringView(row.Text) : SlotText, row.Value,
                  row.Test, Data, Lines);
}

// First and Second restate the paragraph with a hanging indent; Short gives the label alone and
// keeps the indents in force. For a value line, First with letter d and a first indent of 720
// gives "\pard\widctlpar\fi-360\li720\sl405\slmult0\qj\i d)\i0\tab ".
QString FormOpening(TKind Kind, TForm Form, QStringView Letters, TIndents Indents)
{
    QString opening;
    switch (Form) {
    case TForm::First:
        opening = form::Indents(-360, Indents.First);
        break;
    case TForm::Second:
        opening = form::Indents(-480, Indents.Second);
        break;
    case TForm::Short:
        break;
    }
    // A choice line's start slot follows the tab; a text or value line puts its blank.
    return opening + (Kind == TKind::Choice ? form::LetterChoice(Letters) : form::Letter(Letters));
}

namespace {

// Lines a) to d) are the first six rows and can be written without the rest, so a new row must not
// go among them. The rows for ab) and eb) have no \pard and rely on the row above for their
// indent.
constexpr TLine CompanyMandate[] = {
    {TKind::Text, u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab ", u"ügyvezetői megbízatása"},
    {TKind::Choice, u"\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj\\i aa)\\i0\\tab", u"határozott időre szól.",
     TValue::None, TTest::Fixed},
    {TKind::Choice, u"\\i ab)\\i0\\tab", u"határozatlan időre szól.", TValue::None, TTest::Indefinite},
    {TKind::Value, u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i b)\\i0\\tab ",
     u"ügyvezetői megbízatásának kezdő időpontja", TValue::Start},
    {TKind::Value, u"\\i c)\\i0\\tab ", u"ügyvezetői megbízatásának lejárta", TValue::End},
    {TKind::Text, u"\\i d)\\i0\\tab ", u"képviseleti joga önálló."},
    {TKind::Text, u"\\i e)\\i0\\tab ", u"a társaság ügyvezetését"},
    {TKind::Choice, u"\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj\\i ea)\\i0\\tab",
     u"megbízási jogviszonyban látja el.", TValue::None, TTest::MandateContract},
    {TKind::Choice, u"\\i eb)\\i0\\tab", u"munkaviszonyban látja el.", TValue::None, TTest::Employment},
};

} // namespace

std::span<const TLine> CompanyMandateLines()
{
    return CompanyMandate;
}

// The last test decides for a list of one entry: unchanged and made by the binding gives false,
// read from the document gives true. Two entries count whatever they hold.
bool HasEntries(TNamedSequence *List)
{
    if (!List || List->Count() == 0)
        return false;
    return List->Count() > 1 || List->Changed() || List->Items(0)->CreationMethod() == xcmLoaded;
}

// Both alternatives are returned as one string with a line break inside. The four slots are filled
// in order, start and end of a, then start and end of b, so the argument list must keep that
// order.
QString EitherOr(QStringView A, QStringView B, bool ChosenA)
{
    const QString both = rtf::lo::LC(u"a") + u"%s "_s + rtf::EscapeRtf(A) + u"%s\\par\r\n"_s + rtf::lo::CLC(u"b") +
                         u"%s "_s + rtf::EscapeRtf(B) + u"%s\\par"_s;
    return rtf::FillLoTemplate(both, {rtf::LoChoiceStart(ChosenA), rtf::LoChoiceEnd(ChosenA),
                                      rtf::LoChoiceStart(!ChosenA), rtf::LoChoiceEnd(!ChosenA)});
}

} // namespace tv::founding_export::items
