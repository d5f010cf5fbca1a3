/*
 * Edits an auditor, who is either a natural person or a firm with a responsible person, together
 * with the start and end dates of the appointment. The outer panel passes its TKönyvvizsgáló to a
 * choice stripe, which maps the element's person type to one of two branch panels and names the
 * child element that belongs to it. Both branch panels derive from general ones that take a test
 * function, which decides the elements they accept. Panels take their element in SetNodeHandler,
 * bind it in AssignControls and forget it in UnassignControls after releasing the controls.
 */
#include "founding/view/Utv4LOKonyvvizsgalo.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/model/UsrMessages.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LONTSzemelyPicker.h"
#include "founding/view/Utv4LOTSzemelyPicker.h"

#include <QPushButton>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// These rows are added below the fields of the base panel. The edit ends at 92 + 23 = 115, within
// the height of 122 that the constructor sets.
const TtvPanelRow sKamaraiSzam[] = {
    {K::Label, "tvlblKamaraiNyilvantartasiSzam", "Kamarai nyilvántartási szám: ", QRect(6, 96, 240, 17)},
    {K::Edit, "tvedtKamaraiNyilvantartasiSzam", "", QRect(250, 92, 200, 23), "KamaraiNyilvántartásiSzám"},
};

// Each Path is looked up from the firm's element, and a slash leads to a child: the responsible
// person's name is Név inside FelelősSzemély. The object names must match those the constructor
// asks for. The last row ends at 190 + 27 = 217, within the panel's 221.
const TtvPanelRow sCegmutato[] = {
    {K::Label, "tvlblDescription", "A nem természetes személy adatai: ", QRect(6, 4, 300, 17)},
    {K::Button, "btnNev", "Elnevezés:", QRect(6, 26, 80, 25)},
    {K::Memo, "tvmemElnevezes", "", QRect(92, 26, 540, 24), "Elnevezés"},
    {K::Info, "tvInfoDescription", "A nem természetes személy összes adata kötelező. ", QRect(310, 4, 0, 0)},
    {K::Label, "tvlblCegjegyzekszam", "Cégjegyzékszám: ", QRect(6, 64, 160, 17)},
    {K::FirmRegNo, "tvfrnCegjegyzekszam", "", QRect(170, 60, 0, 0), "Cégjegyzékszám"},
    {K::Label, "tvlbSzekhely", "Székhely: ", QRect(6, 98, 80, 17)},
    {.Kind = K::Stripe,
     .ObjectName = "tvLOAISzekhely",
     .Geometry = QRect(92, 94, 540, 27),
     .Path = "Székhely/TagoltCím",
     .StripeClass = TtvLOAddressInput::StaticStripeClass()},
    {K::Button, "btnFelelosSzemelyNeve", "Felelős személy neve:", QRect(6, 127, 160, 25)},
    {K::Memo, "tvmemFelelosSzemelyNeve", "", QRect(172, 127, 460, 24), "FelelősSzemély/Név"},
    {K::Label, "tvlblFelelosSzemelyKamaraiNyilvantartasiSzam", "Felelős személy kamarai nyilvántartási száma: ",
     QRect(6, 163, 352, 17)},
    {K::Edit, "tvedtKamaraiNyilvantartasiSzam", "", QRect(362, 159, 200, 23), "FelelősSzemély/KamaraiNyilvántartásiSzám"},
    {K::Label, "tvlblFelelosSzemelyCime", "Felelős személy címe: ", QRect(6, 194, 160, 17)},
    {.Kind = K::Stripe,
     .ObjectName = "tvLOAIFelelosSzemelyCime",
     .Geometry = QRect(172, 190, 460, 27),
     .Path = "FelelősSzemély/Lakcím/TagoltCím",
     .StripeClass = TtvLOAddressInput::StaticStripeClass()},
};

// The order of the two entries matters: BranchButton and BranchStripe are asked by branch index,
// and the static casts in TermeszetesSzemelyStripe and CegmutatoStripe rely on the class named for
// that index. Each entry also brings its own function for confirming a deletion.
TtvLOChoiceLayout KonyvvizsgaloLayout()
{
    return {"pnlSzemelyTipus",
            QRect(0, 0, 374, 25),
            "shpSzemelyTipusHiba",
            "tvrgSzemelyTipus",
            {{{"tvrbTermeszetesSzemely", "Természetes személy", "1", QRect(4, 3, 166, 19),
               TtvLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely::StaticStripeClass(), &ConfirmDeleteNaturalPerson},
              {"tvrbCeg", "Nem természetes személy", "2", QRect(172, 3, 200, 19),
               TtvLOKonyvvizsgaloKonyvvizsgaloCegmutato::StaticStripeClass(), &ConfirmDeleteLegalPerson}}}};
}

// The choice stripe has no Path because it works on the whole auditor element and not on a child.
// The outer panel therefore hands it the element and binds it by hand, while the two dates are
// bound through their paths.
const TtvPanelRow sKonyvvizsgalo[] = {
    {.Kind = K::Stripe,
     .ObjectName = "tvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus",
     .Geometry = QRect(0, 0, 666, 25),
     .StripeClass = TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::StaticStripeClass()},
    {K::Label, "tvlblMegbizatasKezdete", "Megbízatás kezdete: ", QRect(6, 32, 150, 17)},
    {K::DateSimple, "tvdsMegbizatasKezdete", "", QRect(160, 28, 0, 0), "MegbízatásKezdete"},
    {K::Info, "tvInfoMegbizatasKezdete", "Kitöltése kötelező ", QRect(292, 32, 0, 0)},
    {K::Label, "tvlblMegbizatasIdeje", "Megbízatás vége: ", QRect(328, 32, 130, 17)},
    {K::DateSimple, "tvdsMegbizatasVege", "", QRect(462, 28, 0, 0), "MegbízatásVége"},
    {K::Info, "tvInfoMukodesIdotartama", "Kitöltése kötelező ", QRect(594, 32, 0, 0)},
};

// A stripe without a handler has nothing bound, so it is left alone.
void Unbind(TtvStripe *Stripe)
{
    if (Stripe->NodeHandler())
        Stripe->UnassignControls();
}

// The memo grows with its text, so the height in the table is only a starting value and a scroll
// bar is not needed.
void FitToText(TtvMemo *Memo)
{
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->SetAutoHeight(true);
}

} // namespace

// ---------------------------------------------------------------------------------------
// TtvLOChamberPersonPanel

TtvLOChamberPersonPanel::TtvLOChamberPersonPanel(QWidget *AOwner, const QString &ObjectName, TAccepts Accepts)
    : TtvLOCommonTermeszetesSzemely(AOwner), FAccepts(Accepts)
{
    setObjectName(ObjectName);
    resize(width(), 122);
    BuildPanel(this, sKamaraiSzam);
    tvlblKamaraiNyilvantartasiSzam = Control<TtvLabel>("tvlblKamaraiNyilvantartasiSzam");
    tvedtKamaraiNyilvantartasiSzam = Control<TtvEdit>("tvedtKamaraiNyilvantartasiSzam");
}

void TtvLOChamberPersonPanel::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonTermeszetesSzemely::SetNodeHandler(Value);
    // FAccepts narrows the choice further than the cast does: another kind of TTermészetesSzemély
    // would pass the cast but belongs to a different panel. A null Value fails the test and leaves
    // FPerson null.
    FPerson = FAccepts(Value) ? dynamic_cast<TTermészetesSzemély *>(Value) : nullptr;
}

void TtvLOChamberPersonPanel::AssignControls()
{
    // The person first, then the chamber number.
    TtvLOCommonTermeszetesSzemely::AssignControls();
    if (TTermészetesSzemély *e = FPerson) {
        AssignPanel(this, sKamaraiSzam, e);
        // Once the edit is bound, the number's node is told to report its state. If HandlerAt
        // finds no node of this type, the step is skipped.
        if (auto *number = dynamic_cast<TLOParentedNodeHandler *>(HandlerAt(e, u"KamaraiNyilvántartásiSzám"_s)))
            number->ChildNodeChanged();
    }
}

void TtvLOChamberPersonPanel::UnassignControls()
{
    // The chamber number is released first and the base fields after it, the reverse of the order
    // in AssignControls. FPerson must still be set here, since the rows are released against it.
    if (TTermészetesSzemély *e = FPerson)
        UnassignPanel(this, sKamaraiSzam, e);
    FPerson = nullptr;
    TtvLOCommonTermeszetesSzemely::UnassignControls();
}

// Limits the general panel to the natural person of an auditor; the lambda's dynamic_cast also
// turns away null.
TtvLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely::TtvLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely(QWidget *AOwner)
    : TtvLOChamberPersonPanel(AOwner, u"tvLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely"_s,
                              [](ItvXMLHandlerComponent *H) { return dynamic_cast<TKönyvvizsgálóTermészetesSzemély *>(H) != nullptr; })
{
}

// ---------------------------------------------------------------------------------------
// TtvLOResponsibleFirmPanel

TtvLOResponsibleFirmPanel::TtvLOResponsibleFirmPanel(QWidget *AOwner, const QString &ObjectName, TAccepts Accepts)
    : TtvLOCommonStripe(AOwner, sCegmutato, QSize(666, 221)), FAccepts(Accepts)
{
    // Control finds each control by type and by the name given in sCegmutato, so renaming a row
    // there needs the same change here.
    setObjectName(ObjectName);
    tvlblDescription = Control<TtvLabel>("tvlblDescription");
    btnNev = Control<QPushButton>("btnNev");
    tvmemElnevezes = Control<TtvMemo>("tvmemElnevezes");
    tvInfoDescription = Control<TtvInfo>("tvInfoDescription");
    tvlblCegjegyzekszam = Control<TtvLabel>("tvlblCegjegyzekszam");
    tvfrnCegjegyzekszam = Control<TtvFirmRegNo>("tvfrnCegjegyzekszam");
    tvlbSzekhely = Control<TtvLabel>("tvlbSzekhely");
    tvLOAISzekhely = Control<TtvLOAddressInput>("tvLOAISzekhely");
    btnFelelosSzemelyNeve = Control<QPushButton>("btnFelelosSzemelyNeve");
    tvmemFelelosSzemelyNeve = Control<TtvMemo>("tvmemFelelosSzemelyNeve");
    tvlblFelelosSzemelyKamaraiNyilvantartasiSzam = Control<TtvLabel>("tvlblFelelosSzemelyKamaraiNyilvantartasiSzam");
    tvedtKamaraiNyilvantartasiSzam = Control<TtvEdit>("tvedtKamaraiNyilvantartasiSzam");
    tvlblFelelosSzemelyCime = Control<TtvLabel>("tvlblFelelosSzemelyCime");
    tvLOAIFelelosSzemelyCime = Control<TtvLOAddressInput>("tvLOAIFelelosSzemelyCime");
    FitToText(tvmemElnevezes);
    FitToText(tvmemFelelosSzemelyNeve);
    connect(btnNev, &QPushButton::clicked, this, [this] { btnNevClick(); });
    connect(btnFelelosSzemelyNeve, &QPushButton::clicked, this, [this] { btnFelelosSzemelyNeveClick(); });
}

void TtvLOResponsibleFirmPanel::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    // The cast goes to a broad base type, so FAccepts is what makes sure that the element is the
    // kind of firm this panel edits.
    FFirm = FAccepts(Value) ? dynamic_cast<TLOParentedNodeHandler *>(Value) : nullptr;
}

void TtvLOResponsibleFirmPanel::AssignControls()
{
    TLOParentedNodeHandler *firm = FFirm;
    if (!firm)
        return;
    // Name, number and seat, then the responsible person's name, number and address.
    AssignRows(firm);
    // Set only once all the rows are bound and cleared again before any is released, so it is true
    // only while the binding is complete.
    FControlsAssigned = true;
}

void TtvLOResponsibleFirmPanel::UnassignControls()
{
    FControlsAssigned = false;
    // The rows are released against the element they were bound to, so this must come before FFirm
    // is cleared.
    if (FFirm)
        UnassignRows(FFirm);
    FFirm = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

void TtvLOResponsibleFirmPanel::btnNevClick()
{
    // The local copy remembers which firm the picker was opened for. If the panel has moved from
    // firm A to firm B by the time the picker returns, the copy still names A, the comparison with
    // FFirm fails and B is left untouched.
    THandlerPointer<TLOParentedNodeHandler> firm = FFirm;
    TNTSzemély picked;
    // Outside a founding document there is nothing to pick from.
    if (!firm || !PickNTSzemély(firm, picked))
        return;
    // The panel may have been unbound while the picker ran.
    if (!firm || firm != FFirm)
        return;
    // The pick is written through the INTSzemély interface, so the panel need not know the
    // concrete class of the firm. An element without that interface keeps its data.
    if (auto *target = dynamic_cast<INTSzemély *>(firm.data()))
        target->SetNTSzemély(picked);
    // The address memos are refreshed explicitly after the write, both the seat and the
    // responsible person's address.
    tvLOAISzekhely->UpdateMemo();
    tvLOAIFelelosSzemelyCime->UpdateMemo();
}

void TtvLOResponsibleFirmPanel::btnFelelosSzemelyNeveClick()
{
    // Works like btnNevClick, with the same check after the picker returns, but writes a natural
    // person through ITSzemély. Only the responsible person's address is refreshed, as the seat is
    // not part of this pick.
    THandlerPointer<TLOParentedNodeHandler> firm = FFirm;
    TTSzemély picked;
    if (!firm || !PickTSzemély(firm, picked))
        return;
    if (!firm || firm != FFirm)
        return;
    if (auto *target = dynamic_cast<ITSzemély *>(firm.data()))
        target->SetTSzemély(picked);
    tvLOAIFelelosSzemelyCime->UpdateMemo();
}

// Limits the general firm panel to the firm of an auditor, as its counterpart above does for the
// natural person.
TtvLOKonyvvizsgaloKonyvvizsgaloCegmutato::TtvLOKonyvvizsgaloKonyvvizsgaloCegmutato(QWidget *AOwner)
    : TtvLOResponsibleFirmPanel(AOwner, u"tvLOKonyvvizsgaloKonyvvizsgaloCegmutato"_s,
                                [](ItvXMLHandlerComponent *H) { return dynamic_cast<TKönyvvizsgálóCégmutató *>(H) != nullptr; })
{
}

// ---------------------------------------------------------------------------------------
// TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus

TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus(QWidget *AOwner)
    : TtvLOChoiceStripe(AOwner, KonyvvizsgaloLayout(), 666)
{
    setObjectName(u"tvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus"_s);
    // The base constructor has already built these controls from KonyvvizsgaloLayout; here they
    // only get their own names in this class.
    pnlSzemelyTipus = ChoiceLine();
    shpSzemelyTipusHiba = ChoiceFrame();
    tvrgSzemelyTipus = ChoiceGroup();
    tvrbTermeszetesSzemely = BranchButton(bTermeszetesSzemely);
    tvrbCeg = BranchButton(bCeg);
}

void TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    // Set before the base call, because ChosenBranch and BranchElement answer from this pointer
    // and would otherwise report on the previous element if the base asks them meanwhile.
    FKönyvvizsgáló = dynamic_cast<TKönyvvizsgáló *>(Value);
    TtvLOChoiceStripe::SetNodeHandler(Value);
}

void TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::UnassignControls()
{
    // The opposite order to SetNodeHandler: the base releases its branch while the overrides can
    // still reach the auditor, and the pointer is dropped afterwards.
    TtvLOChoiceStripe::UnassignControls();
    FKönyvvizsgáló = nullptr;
}

TtvLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely *
TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::TermeszetesSzemelyStripe() const
{
    // The cast is valid only as long as the entry for this index in KonyvvizsgaloLayout names the
    // same stripe class.
    return static_cast<TtvLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely *>(BranchStripe(bTermeszetesSzemely));
}

TtvLOKonyvvizsgaloKonyvvizsgaloCegmutato *TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::CegmutatoStripe() const
{
    return static_cast<TtvLOKonyvvizsgaloKonyvvizsgaloCegmutato *>(BranchStripe(bCeg));
}

bool TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::AcceptsElement(TtvNodeHandler *Handler) const
{
    return dynamic_cast<TKönyvvizsgáló *>(Handler) != nullptr;
}

TLOParentedNodeHandler *TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::BranchElement(int Branch) const
{
    if (!FKönyvvizsgáló)
        return nullptr;
    // Any index other than bTermeszetesSzemely gives the firm, so callers have to pass a real
    // branch. The casts bring the two element types to a common one, which the conditional
    // operator needs.
    return Branch == bTermeszetesSzemely ? static_cast<TLOParentedNodeHandler *>(FKönyvvizsgáló->TermészetesSzemély)
                                         : static_cast<TLOParentedNodeHandler *>(FKönyvvizsgáló->Cégmutató);
}

int TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::ChosenBranch() const
{
    if (!FKönyvvizsgáló)
        return NoBranch;
    // Translates the model's person type into a branch index. Any value other than the two known
    // types, sztNone included, counts as no choice.
    switch (FKönyvvizsgáló->SzemélyTípus()) {
    case sztTermészetesSzemély:
        return bTermeszetesSzemely;
    case sztCégmutató:
        return bCeg;
    default:
        return NoBranch;
    }
}

void TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::SetChosenBranch(int Branch)
{
    // The inverse of ChosenBranch: bCeg stores sztCégmutató, and an index that is neither branch,
    // such as NoBranch, stores sztNone. Without an auditor nothing is written.
    if (FKönyvvizsgáló)
        FKönyvvizsgáló->SetSzemélyTípus(Branch == bTermeszetesSzemely ? sztTermészetesSzemély
                                        : Branch == bCeg              ? sztCégmutató
                                                                      : sztNone);
}

// ---------------------------------------------------------------------------------------
// TtvLOKonyvvizsgaloKonyvvizsgalo

TtvLOKonyvvizsgaloKonyvvizsgalo::TtvLOKonyvvizsgaloKonyvvizsgalo(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sKonyvvizsgalo, QSize(666, 55))
{
    setObjectName(u"tvLOKonyvvizsgaloKonyvvizsgalo"_s);
    tvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus =
        Control<TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus>("tvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus");
    tvlblMegbizatasKezdete = Control<TtvLabel>("tvlblMegbizatasKezdete");
    tvdsMegbizatasKezdete = Control<TtvDateSimple>("tvdsMegbizatasKezdete");
    tvInfoMegbizatasKezdete = Control<TtvInfo>("tvInfoMegbizatasKezdete");
    tvlblMegbizatasIdeje = Control<TtvLabel>("tvlblMegbizatasIdeje");
    tvdsMegbizatasVege = Control<TtvDateSimple>("tvdsMegbizatasVege");
    tvInfoMukodesIdotartama = Control<TtvInfo>("tvInfoMukodesIdotartama");
    // Anchored on the left and the right, the choice stripe follows the width of the panel.
    SetAnchors(tvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus, akLeft | akTop | akRight);
}

void TtvLOKonyvvizsgaloKonyvvizsgalo::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FKönyvvizsgáló = dynamic_cast<TKönyvvizsgáló *>(Value);
    // The choice stripe gets the same auditor as this panel. If Value is null or of another type,
    // it gets null as well, so it does not keep the former element.
    tvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus->SetNodeHandler(FKönyvvizsgáló.data());
}

void TtvLOKonyvvizsgaloKonyvvizsgalo::AssignControls()
{
    TKönyvvizsgáló *e = FKönyvvizsgáló;
    if (!e)
        return;
    // The choice first, then the two dates.
    tvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus->AssignControls();
    // Binds the dates only, through their paths; the choice stripe was bound by the call above.
    AssignRows(e);
    FControlsAssigned = true;
}

void TtvLOKonyvvizsgaloKonyvvizsgalo::UnassignControls()
{
    FControlsAssigned = false;
    // The dates are released first and the choice stripe second, the reverse of AssignControls.
    // Both steps come before the pointer is cleared and the base lets go of its own handler.
    if (FKönyvvizsgáló)
        UnassignRows(FKönyvvizsgáló);
    Unbind(tvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus);
    FKönyvvizsgáló = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

} // namespace tv::founding::view
