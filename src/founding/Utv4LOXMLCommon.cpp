/*
 * Ties the XML elements of persons, mandates, amounts and signing dates to handler fields and
 * checks what they hold. Row tables pair an element name with a field, ChildTable hands them to
 * the base class, and CreateChildNodes must have filled those fields before Clear or the record
 * transfers follow them. Value checks run the inherited DoQueryState first and add their own error
 * only while ValueTestDue still allows it. Person data goes out through GetTSzemély and
 * GetNTSzemély and comes back through the matching setters.
 */
#include "founding/Utv4LOXMLCommon.h"

#include "core/model/UDocUtils.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"

namespace tv::founding {

using namespace Qt::StringLiterals;

namespace {

// Both alternatives or neither carry data.
bool NotExactlyOne(TtvNodeHandler *A, TtvNodeHandler *B)
{
    // One comparison catches both faults: filled and filled is equal, empty and empty is equal.
    // With only the registration number filled it is true == false, so the pair passes. Both
    // pointers are used unchecked, so the children must exist.
    return A->Changed() == B->Changed();
}

// True when at least one handler reported that it had something to clear; null entries are
// skipped.
bool ClearAll(std::initializer_list<TtvNodeHandler *> Handlers)
{
    bool cleared = false;
    // The loop has no early exit: stopping at the first success would leave the later handlers
    // filled.
    for (TtvNodeHandler *h : Handlers)
        if (h && h->Clear())
            cleared = true;
    return cleared;
}

constexpr TLOChildRow TagoltCímRows[] = {
    LOMandatory<&TTagoltCím::TagoltCím>(u"TagoltCím", u""),
};

constexpr TLOChildRow TermészetesSzemélyRows[] = {
    LOMandatory<&TTermészetesSzemély::Név>(u"Név", u"A természetes személy nevének megadása kötelező."),
    LOMandatory<&TTermészetesSzemély::Lakcím>(u"Lakcím", u"A természetes személy lakcímének megadása kötelező."),
};

constexpr TLOChildRow CégmutatóRows[] = {
    LOMandatory<&TCégmutató::Elnevezés>(u"Elnevezés", u"A nem természetes személy elnevezésének megadása kötelező."),
    LOOptional<&TCégmutató::NyilvántartásiSzám>(u"NyilvántartásiSzám"),
    LOOptional<&TCégmutató::Cégjegyzékszám>(u"Cégjegyzékszám"),
    LOMandatory<&TCégmutató::Székhely>(u"Székhely", u"A nem természetes személy székhelyének megadása kötelező."),
    LOMandatory<&TCégmutató::KépviseletreJogosult>(u"KépviseletreJogosult", u"A képviseletre jogosult megadása kötelező."),
};

// Both kinds are optional here because a row cannot express a choice; TSzemély::DoQueryState
// demands exactly one.
constexpr TLOChildRow SzemélyRows[] = {
    LOOptional<&TSzemély::TermészetesSzemély>(u"TermészetesSzemély"),
    LOOptional<&TSzemély::Cégmutató>(u"Cégmutató"),
};

// The person rows are repeated because TMegbízott::ChildTable replaces the inherited table instead
// of extending it. A row added to SzemélyRows has to be added here as well.
constexpr TLOChildRow MegbízottRows[] = {
    LOOptional<&TSzemély::TermészetesSzemély>(u"TermészetesSzemély"),
    LOOptional<&TSzemély::Cégmutató>(u"Cégmutató"),
    LOMandatory<&TMegbízott::Megbízatás>(u"Megbízatás", u"A megbízatás részleteinek megadása kötelező."),
};

constexpr TLOChildRow MegbízatásRows[] = {
    LOOptional<&TMegbízatás::MegbízatásTípusa>(u"MegbízatásTípusa"),
    LOMandatory<&TMegbízatás::MegbízatásIdeje>(u"MegbízatásIdeje", u"A megbízatás időtartamának megadása kötelező."),
};

// The start is mandatory by its row, while the choice between the two kinds of end is left to
// DoQueryState.
constexpr TLOChildRow MegbízatásIdejeRows[] = {
    LOMandatory<&TMegbízatásIdeje::MegbízatásKezdete>(u"MegbízatásKezdete", u"A megbízatás kezdetének megadása kötelező."),
    LOOptional<&TMegbízatásIdeje::Határozatlan>(u"Határozatlan"),
    LOOptional<&TMegbízatásIdeje::MegbízatásLejárta>(u"MegbízatásLejárta"),
};

constexpr TLOChildRow MoneyTypeRows[] = {
    LOMandatory<&TMoneyType::Számmal>(u"Számmal", u"Az összeg számértékének megadása kötelező."),
    LOMandatory<&TMoneyType::Betűvel>(u"Betűvel", u"Az összeg szöveges megadása kötelező."),
    LOMandatory<&TMoneyType::Pénznem>(u"Pénznem", u"A pénznem megadása kötelező."),
};

constexpr TLOChildRow NumberRows[] = {
    LOMandatory<&TNumber::Számmal>(u"Számmal", u"Az érték számokkal történő megadása kötelező."),
    LOMandatory<&TNumber::Betűvel>(u"Betűvel", u"Az érték szöveges megadása kötelező."),
};

constexpr TLOChildRow KeltRows[] = {
    LOMandatory<&TKelt::Hely>(u"Hely", u"A keltezés helyének megadása kötelező."),
    LOMandatory<&TKelt::Dátum>(u"Dátum", u"A keltezés dátumának megadása kötelező."),
};

// Writes the error straight onto the handler and marks it as the source; the message names the
// element, not the rejected text.
void SetEnumerationError(TLOParentedNodeHandler *Handler)
{
    Handler->SetState(tvsError);
    Handler->SetStateString(u"Hibás XML érték. Node: "_s + Handler->XMLNode().LocalName());
    Handler->SetErrorSource(true);
}

} // namespace

// ---------------------------------------------------------------------------------------

void TTrueBoolean::AfterConstruction()
{
    const IXMLNode node = XMLNode();
    // An empty element leaves here. Further down, its text would match neither accepted value and
    // end the binding.
    if (!node.IsTextElement())
        return;
    const QString text = node.Text();
    if (text != u"true"_s && text != u"1"_s)
        RaiseInvalidXMLElement(node.LocalName());
    // Past the check only "1" can differ from "true", so this rewrites just that spelling and
    // leaves a correct node unwritten.
    if (text != u"true"_s)
        node.SetText(u"true"_s);
}

bool TTrueBoolean::IsTrue() const
{
    // Comparing with one spelling is enough because AfterConstruction has already turned "1" into
    // "true".
    return NodeText() == u"true"_s;
}

void TTrueBoolean::SetTrue()
{
    if (NodeText() != u"true"_s) {
        XMLNode().SetText(u"true"_s);
        // The state was worked out for the old text, so it is dropped whenever the text really
        // changes.
        InvalidateState();
    }
}

// Adds digit limits and a range to the decimal check. "12.50" has four digits, two of them after
// the point, and passes; "12.345" has five and three and is rejected.
void TPercent::DoQueryState()
{
    TLOXMLDecimal::DoQueryState();
    if (!ValueTestDue())
        return;
    const QString text = NodeText();
    const qsizetype point = text.indexOf(u'.');
    qsizetype digits = 0;
    // Digits are counted as written, zeros included, while sign and point are not: "100.0" counts
    // as four.
    for (QChar c : text)
        if (c.isDigit())
            ++digits;
    // Stays zero for a whole number, where indexOf gives -1 and there is nothing after a point to
    // count.
    qsizetype fraction = 0;
    if (point >= 0)
        for (QChar c : QStringView(text).mid(point + 1))
            if (c.isDigit())
                ++fraction;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Both ends of the range are allowed, so 0 and 100 pass.
    if (!ok || digits > 4 || fraction > 2 || value < 0 || value > 100)
        SetValueError(u"A megadott százalék érték hibás."_s);
}

bool TKözleményHelye::IsCégközlöny() const
{
    return NodeText() == u"Cégközlöny"_s;
}

bool TKözleményHelye::IsSajátHonlap() const
{
    return NodeText() == u"SajátHonlap"_s;
}

// The accepted texts are those IsCégközlöny and IsSajátHonlap compare with; a new value needs an
// entry here and a query method.
void TKözleményHelye::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (ValueTestDue() && !TextIsOneOf(this, {u"Cégközlöny", u"SajátHonlap"}))
        SetEnumerationError(this);
}

bool TMegbízatásTípusa::IsMegbízásiJogviszony() const
{
    return NodeText() == u"MegbízásiJogviszony"_s;
}

bool TMegbízatásTípusa::IsMunkaviszony() const
{
    return NodeText() == u"Munkaviszony"_s;
}

void TMegbízatásTípusa::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (ValueTestDue() && !TextIsOneOf(this, {u"MegbízásiJogviszony", u"Munkaviszony"}))
        SetEnumerationError(this);
}

// ---------------------------------------------------------------------------------------

TLOChildTable TTagoltCím::ChildTable() const
{
    return TagoltCímRows;
}

// The null test covers a call made before the inner address exists; the base class then answers
// with its own message.
QString TTagoltCím::GetMandatoryMessage() const
{
    return TagoltCím ? TagoltCím->MandatoryMessage() : TLOParentedNodeHandler::GetMandatoryMessage();
}

void TTagoltCím::SetMandatoryMessage(const QString &Value)
{
    if (TagoltCím)
        TagoltCím->SetMandatoryMessage(Value);
    else
        TLOParentedNodeHandler::SetMandatoryMessage(Value);
}

// ---------------------------------------------------------------------------------------

TLOChildTable TTermészetesSzemély::ChildTable() const
{
    return TermészetesSzemélyRows;
}

// The representative inside a TCégmutató is of this class too, so it also enters the
// natural-person list. Without a root there is no registration.
void TTermészetesSzemély::AfterConstruction()
{
    if (TLétesítőOkirat *root = RootOf(this))
        root->TermészetesSzemélyekNHList().append(this);
}

bool TTermészetesSzemély::Clear()
{
    // ClearAll tolerates a null inner address, but Lakcím itself is followed before the call and
    // must exist.
    return ClearAll({Név, Lakcím->TagoltCím});
}

void TTermészetesSzemély::GetTSzemély(TTSzemély &Személy)
{
    // Emptied first, so that a reused record does not keep addresses from an earlier person beside
    // the one added below.
    Személy.Clear();
    Személy.Név = Név->NodeText().trimmed();
    TCím cím;
    Lakcím->TagoltCím->GetCím(cím);
    Személy.AddCím(cím);
}

void TTermészetesSzemély::SetTSzemély(const TTSzemély &Személy)
{
    Név->SetLeafText(Személy.Név);
    // Cleared even when the record has no address, since the previous person's would otherwise
    // remain. Of several addresses only the first is used.
    Lakcím->TagoltCím->Clear();
    if (!Személy.Címek.isEmpty())
        Lakcím->TagoltCím->SetCím(Személy.Címek.first());
}

// ---------------------------------------------------------------------------------------

TLOChildTable TCégmutató::ChildTable() const
{
    return CégmutatóRows;
}

void TCégmutató::AfterConstruction()
{
    if (TLétesítőOkirat *root = RootOf(this))
        root->NemTermészetesSzemélyekNHList().append(this);
}

// Having both numbers is as wrong as having neither, which the optional rows cannot tell.
void TCégmutató::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (ValueTestDue() && NotExactlyOne(NyilvántartásiSzám, Cégjegyzékszám))
        SetValueError(u"Vagy a nyilvántartási szám, vagy a cégjegyzékszám megadása kötelező. "
                      u"A két adat kizárja egymást."_s);
}

bool TCégmutató::Clear()
{
    return ClearAll({Elnevezés, NyilvántartásiSzám, Cégjegyzékszám, Székhely->TagoltCím, KépviseletreJogosult});
}

void TCégmutató::GetNTSzemély(TNTSzemély &Személy)
{
    Személy.Clear();
    Személy.Elnevezés = Elnevezés->NodeText().trimmed();
    Személy.NyilvántartásiSzám = NyilvántartásiSzám->NodeText().trimmed();
    Személy.Cégjegyzékszám = Cégjegyzékszám->NodeText().trimmed();
    Székhely->TagoltCím->GetCím(Személy.Székhely);
    // The representative's own method resets and fills the nested record, so name and address are
    // read in one place.
    KépviseletreJogosult->GetTSzemély(Személy.KépviseletreJogosult);
}

void TCégmutató::SetNTSzemély(const TNTSzemély &Személy)
{
    Elnevezés->SetLeafText(Személy.Elnevezés);
    NyilvántartásiSzám->SetLeafText(Személy.NyilvántartásiSzám);
    Cégjegyzékszám->SetLeafText(Személy.Cégjegyzékszám);
    Székhely->TagoltCím->Clear();
    Székhely->TagoltCím->SetCím(Személy.Székhely);
    KépviseletreJogosult->SetTSzemély(Személy.KépviseletreJogosult);
}

// ---------------------------------------------------------------------------------------

TLOChildTable TSzemély::ChildTable() const
{
    return SzemélyRows;
}

// The optional rows carry no message, so the texts are set here, after the inherited call has
// created the two children. TMegbízott relies on this too, as its table fills the same fields.
void TSzemély::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    TermészetesSzemély->SetMandatoryMessage(u"A természetes személy adatainak megadása kötelező."_s);
    Cégmutató->SetMandatoryMessage(u"A nem természetes személy adatainak megadása kötelező."_s);
}

void TSzemély::SetSzemélyTípus(TSzemélyTípus Value)
{
    // Choosing the same kind again sends no notification. A real change is stored before
    // ChoiceChanged, so whoever reacts reads the new kind.
    if (Value == FSzemélyTípus)
        return;
    FSzemélyTípus = Value;
    ChoiceChanged();
}

bool TSzemély::Changed()
{
    // A kind chosen without any data typed already gives true, which lets a parent see the element
    // as started.
    return TLOParentedNodeHandler::Changed() || FSzemélyTípus != sztNone;
}

void TSzemély::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Looks at the data, not at the chosen kind: with sztCégmutató chosen and nothing typed, both
    // children are unchanged and the error is raised.
    if (ValueTestDue() && NotExactlyOne(TermészetesSzemély, Cégmutató))
        SetValueError(u"Vagy a természetes, vagy a nem természetes személy választandó."_s);
}

bool TSzemély::Clear()
{
    bool cleared = ClearAll({TermészetesSzemély, Cégmutató});
    if (FSzemélyTípus != sztNone) {
        // Goes through the setter so that the reset is announced like any other choice, and only
        // if there was one.
        SetSzemélyTípus(sztNone);
        cleared = true;
    }
    return cleared;
}

TLOChildTable TMegbízott::ChildTable() const
{
    return MegbízottRows;
}

bool TMegbízott::Clear()
{
    const bool cleared = TSzemély::Clear();
    // ClearAll stands first because || stops at a true left side: with the operands swapped,
    // clearing the person would leave the mandate in place.
    return ClearAll({Megbízatás}) || cleared;
}

// ---------------------------------------------------------------------------------------

TLOChildTable TMegbízatás::ChildTable() const
{
    return MegbízatásRows;
}

bool TMegbízatás::Clear()
{
    return ClearAll({MegbízatásTípusa, MegbízatásIdeje});
}

TLOChildTable TMegbízatásIdeje::ChildTable() const
{
    return MegbízatásIdejeRows;
}

// Tells the two faults apart instead of using NotExactlyOne, since each has its own message: an
// indefinite mandate with an end date conflicts, and one with neither is incomplete.
void TMegbízatásIdeje::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (!ValueTestDue())
        return;
    const bool indefinite = Határozatlan->Changed();
    const bool end = MegbízatásLejárta->Changed();
    if (indefinite && end)
        SetValueError(u"A megbízatás lejárta vagy határozatlan lehet, vagy végdátummal rendelkezhet."_s);
    else if (!indefinite && !end)
        SetValueError(u"A megbízatás lejártának megadása kötelező."_s);
}

bool TMegbízatásIdeje::Clear()
{
    return ClearAll({MegbízatásKezdete, Határozatlan, MegbízatásLejárta});
}

TLOChildTable TMoneyType::ChildTable() const
{
    return MoneyTypeRows;
}

TLOChildTable TNumber::ChildTable() const
{
    return NumberRows;
}

TLOChildTable TKelt::ChildTable() const
{
    return KeltRows;
}

} // namespace tv::founding
