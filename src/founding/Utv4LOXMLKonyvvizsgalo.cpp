/*
 * Builds, clears and converts the handlers for an auditor or a valuing expert, either of which may
 * be a natural person or a firm. The natural-person classes add a chamber number to the children
 * of their base, and the firm template is instantiated with each of them as its responsible
 * person. A firm exchanges its data with person records in both directions. The auditor also holds
 * a chosen kind of person outside its child handlers; that choice counts as data and as a change,
 * and helps decide whether its status is displayed.
 */
#include "founding/Utv4LOXMLKonyvvizsgalo.h"

#include "founding/Utv4LOXMLSzerzodesMinta.h"

namespace tv::founding {

using namespace Qt::StringLiterals;

namespace {

constexpr TLOChildRow KönyvvizsgálóTermészetesRows[] = {
    LOMandatory<&TKönyvvizsgálóTermészetesSzemély::KamaraiNyilvántartásiSzám>(
        u"KamaraiNyilvántartásiSzám", u"A kamarai nyilvántartási szám megadása kötelező."),
};

constexpr TLOChildRow SzakértőTermészetesRows[] = {
    LOOptional<&TSzakértőTermészetesSzemély::KamaraiNyilvántartásiSzám>(u"KamaraiNyilvántartásiSzám"),
};

// The rows hold pointers to members of one instantiation of the firm template, so each
// instantiation needs a table of its own.
template<typename TFelelős>
struct TFirmRows
{
    using F = TLOFelelősCégmutató<TFelelős>;
    static constexpr TLOChildRow Rows[] = {
        LOMandatory<&F::Elnevezés>(u"Elnevezés", u"A nem természetes személy elnevezésének megadása kötelező."),
        LOMandatory<&F::Cégjegyzékszám>(u"Cégjegyzékszám", u"A cégjegyzékszám megadása kötelező."),
        LOMandatory<&F::Székhely>(u"Székhely", u"A nem természetes személy székhelyének megadása kötelező."),
        LOMandatory<&F::FelelősSzemély>(u"FelelősSzemély", u"A felelős személy adatainak megadása kötelező."),
    };
};

constexpr TLOChildRow KönyvvizsgálóRows[] = {
    LOOptional<&TKönyvvizsgáló::TermészetesSzemély>(u"TermészetesSzemély"),
    LOOptional<&TKönyvvizsgáló::Cégmutató>(u"Cégmutató"),
    LOMandatory<&TKönyvvizsgáló::MegbízatásKezdete>(u"MegbízatásKezdete", u"A megbízatás kezdetének megadása kötelező."),
    LOMandatory<&TKönyvvizsgáló::MegbízatásVége>(u"MegbízatásVége", u"A megbízatás végének megadása kötelező."),
};

// Clears every handler in the list, even after one has reported a change, and returns true if at
// least one did. Null entries are skipped.
bool ClearAll(std::initializer_list<TtvNodeHandler *> Handlers)
{
    bool cleared = false;
    for (TtvNodeHandler *h : Handlers)
        if (h && h->Clear())
            cleared = true;
    return cleared;
}

} // namespace

void TKönyvvizsgálóTermészetesSzemély::CreateChildNodes()
{
    TTermészetesSzemély::CreateChildNodes();
    // These rows come on top of the base's children, so the chamber number is created after them.
    BuildChildren(KönyvvizsgálóTermészetesRows);
}

bool TKönyvvizsgálóTermészetesSzemély::Clear()
{
    const bool cleared = TTermészetesSzemély::Clear();
    // ClearAll stands on the left of the || so that it runs even when the base has already cleared
    // something; the other way round, the number would survive.
    return ClearAll({KamaraiNyilvántartásiSzám}) || cleared;
}

void TSzakértőTermészetesSzemély::CreateChildNodes()
{
    TTermészetesSzemély::CreateChildNodes();
    BuildChildren(SzakértőTermészetesRows);
}

bool TSzakértőTermészetesSzemély::Clear()
{
    const bool cleared = TTermészetesSzemély::Clear();
    return ClearAll({KamaraiNyilvántartásiSzám}) || cleared;
}

template<typename TFelelős>
TLOChildTable TLOFelelősCégmutató<TFelelős>::ChildTable() const
{
    return TFirmRows<TFelelős>::Rows;
}

template<typename TFelelős>
void TLOFelelősCégmutató<TFelelős>::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // The responsible person's class is also used outside firms, so the messages that speak of a
    // responsible person are set on this instance. The base call above must have created the
    // person and its children by now.
    FelelősSzemély->Név->SetMandatoryMessage(u"A felelős személy nevének megadása kötelező."_s);
    FelelősSzemély->Lakcím->SetMandatoryMessage(u"A felelős személy lakcímének megadása kötelező."_s);
    FelelősSzemély->KamaraiNyilvántartásiSzám->SetMandatoryMessage(
        u"A felelős személy kamarai nyilvántartási számának megadása kötelező."_s);
}

template<typename TFelelős>
void TLOFelelősCégmutató<TFelelős>::AfterConstruction()
{
    // The same object goes into both lists, since it offers both person interfaces. With no root
    // found, it enters neither.
    if (TLétesítőOkirat *root = RootOf(this)) {
        root->TermészetesSzemélyekNHList().append(this);
        root->NemTermészetesSzemélyekNHList().append(this);
    }
}

template<typename TFelelős>
bool TLOFelelősCégmutató<TFelelős>::Clear()
{
    // Székhely is dereferenced before ClearAll can test for null, so the children must have been
    // created before this is called.
    return ClearAll({Elnevezés, Cégjegyzékszám, Székhely->TagoltCím, FelelősSzemély});
}

template<typename TFelelős>
void TLOFelelősCégmutató<TFelelős>::GetNTSzemély(TNTSzemély &Személy)
{
    // Empties the record first, so nothing from an earlier person remains in fields that a firm
    // does not fill.
    Személy.Clear();
    Személy.Elnevezés = Elnevezés->NodeText().trimmed();
    Személy.NyilvántartásiSzám.clear();
    Személy.Cégjegyzékszám = Cégjegyzékszám->NodeText().trimmed();
    Székhely->TagoltCím->GetCím(Személy.Székhely);
    // The responsible person takes the place of the representative in the record, and SetNTSzemély
    // maps it back the same way.
    FelelősSzemély->GetTSzemély(Személy.KépviseletreJogosult);
}

template<typename TFelelős>
void TLOFelelősCégmutató<TFelelős>::SetNTSzemély(const TNTSzemély &Személy)
{
    // The record's registration number has no element here and is not stored. Texts are written as
    // given; trimming happens on reading.
    Elnevezés->SetLeafText(Személy.Elnevezés);
    Cégjegyzékszám->SetLeafText(Személy.Cégjegyzékszám);
    Székhely->TagoltCím->SetCím(Személy.Székhely);
    FelelősSzemély->SetTSzemély(Személy.KépviseletreJogosult);
}

// The member bodies are in this source file and the header declares these instantiations extern,
// so a further responsible-person class needs a line in both places.
template class TLOFelelősCégmutató<TKönyvvizsgálóTermészetesSzemély>;
template class TLOFelelősCégmutató<TSzakértőTermészetesSzemély>;

TLOChildTable TKönyvvizsgáló::ChildTable() const
{
    return KönyvvizsgálóRows;
}

void TKönyvvizsgáló::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Both person rows are optional and carry no message, so the messages are set here, once the
    // base has created the handlers.
    TermészetesSzemély->SetMandatoryMessage(u"A természetes személy adatainak megadása kötelező."_s);
    Cégmutató->SetMandatoryMessage(u"A nem természetes személy adatainak megadása kötelező."_s);
}

void TKönyvvizsgáló::SetSzemélyTípus(TSzemélyTípus Value)
{
    // Choosing the same kind again does not trigger ChoiceChanged.
    if (Value == FSzemélyTípus)
        return;
    // Stored before ChoiceChanged, so that code reacting to the change reads the new kind.
    FSzemélyTípus = Value;
    ChoiceChanged();
}

bool TKönyvvizsgáló::Changed()
{
    const bool changed = TLOParentedNodeHandler::Changed() || FSzemélyTípus != sztNone;
    // True once a kind is chosen or one of the four children has changed. With sztNone and four
    // unchanged children it is false, which turns the display off again.
    const bool show = FSzemélyTípus != sztNone || (TermészetesSzemély && TermészetesSzemély->Changed())
                   || (Cégmutató && Cégmutató->Changed()) || (MegbízatásKezdete && MegbízatásKezdete->Changed())
                   || (MegbízatásVége && MegbízatásVége->Changed());
    if (StatusDisplayEnabled() != show)
        AfterLOStateComputation(this, [this, show] {
            // Tested again because the display may have been switched since the lambda was made:
            // if two calls each leave one, the first switches and notifies, and the second does
            // nothing.
            if (StatusDisplayEnabled() != show) {
                SetStatusDisplayEnabled(show);
                ChildNodeChanged();
            }
        });
    return changed;
}

bool TKönyvvizsgáló::HasData() const
{
    // A chosen kind counts as data even while all fields are empty.
    return TLOParentedNodeHandler::HasData() || FSzemélyTípus != sztNone;
}

} // namespace tv::founding
