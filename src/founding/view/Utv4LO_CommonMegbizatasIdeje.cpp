/*
 * Builds the controls of a mandate's start and duration from a table, ties three of them to
 * children of the bound element, and keeps two error frames in step with it. Control runs both
 * ways: an entry in one duration field empties its rival in the element, and the element's state
 * query calls back to refresh the frames. SetNodeHandler must come before AssignControls, which
 * does nothing without an element. UnassignControls forgets the element, so the next use starts
 * with SetNodeHandler again.
 */
#include "founding/view/Utv4LO_CommonMegbizatasIdeje.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"

namespace tv::founding {

namespace {

using K = TtvPanelControl;

// The object names are lookup keys as well: the constructor finds its controls by them, so a name
// changed only here leaves a null member. The rows that name a child, such as "MegbízatásLejárta",
// are the bound ones.
const TtvPanelRow sMegbizatasIdeje[] = {
    {K::Shape, "shpMegbizatasKezdeteHiba", "", QRect(0, 0, 274, 28)},
    {K::Label, "tvlblMegbizatasKezdete", "Megbízatás kezdete: ", QRect(6, 6, 136, 17)},
    {K::DateSimple, "tvdsMegbizatasKezdete", "", QRect(145, 2, 0, 0), "MegbízatásKezdete"},
    {K::Info, "tvInfoMegbizatasKezdete", "Kitöltése kötelező ", QRect(277, 6, 0, 0)},
    {K::Shape, "shpMegbizatasIdejeHiba", "", QRect(296, 0, 370, 55)},
    {K::Label, "tvlblMegbizatasIdeje", "Megbízatás ideje: ", QRect(302, 6, 118, 17)},
    {K::Info, "tvInfoMukodesIdotartama", "Vagy a 'határozatlan' jelölendő, vagy a végdátum kitöltendő. ",
     QRect(420, 6, 0, 0)},
    {K::CheckBox, "tvcbHatarozatlan", "határozatlan", QRect(444, 4, 130, 20), "Határozatlan", 0, "true"},
    {K::Label, "tvlbHatarozott", "határozott, ", QRect(302, 32, 80, 17)},
    {K::DateSimple, "tvdsVegDatum", "", QRect(384, 28, 0, 0), "MegbízatásLejárta"},
    {K::Label, "tvlblIg", "-ig ", QRect(508, 32, 30, 17)},
};

} // namespace

TtvLOCommonMegbizatasIdeje::TtvLOCommonMegbizatasIdeje(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sMegbizatasIdeje, QSize(666, 55))
{
    setObjectName(QStringLiteral("tvLOCommonMegbizatasIdeje"));
    tvlblMegbizatasKezdete = Control<TtvLabel>("tvlblMegbizatasKezdete");
    tvdsMegbizatasKezdete = Control<TtvDateSimple>("tvdsMegbizatasKezdete");
    tvInfoMegbizatasKezdete = Control<TtvInfo>("tvInfoMegbizatasKezdete");
    shpMegbizatasKezdeteHiba = Control<QWidget>("shpMegbizatasKezdeteHiba");
    tvlblMegbizatasIdeje = Control<TtvLabel>("tvlblMegbizatasIdeje");
    tvInfoMukodesIdotartama = Control<TtvInfo>("tvInfoMukodesIdotartama");
    tvcbHatarozatlan = Control<TtvCheckBox>("tvcbHatarozatlan");
    tvlbHatarozott = Control<TtvLabel>("tvlbHatarozott");
    tvdsVegDatum = Control<TtvDateSimple>("tvdsVegDatum");
    tvlblIg = Control<TtvLabel>("tvlblIg");
    shpMegbizatasIdejeHiba = Control<QWidget>("shpMegbizatasIdejeHiba");

    // "határozatlan" and an end date exclude each other: entering one empties the other.
    tvcbHatarozatlan->SetOnCheckedTrue([this](QObject *, bool &) {
        // FHooked is still false while AssignRows fills the controls, so showing a stored value
        // cannot delete the other field from the element.
        if (FHooked && FMegbízatásIdeje)
            FMegbízatásIdeje->MegbízatásLejárta->Clear();
    });
    tvdsVegDatum->SetOnChange([this](QObject *) {
        if (FHooked && FMegbízatásIdeje)
            FMegbízatásIdeje->Határozatlan->Clear();
    });
}

TtvLOCommonMegbizatasIdeje::~TtvLOCommonMegbizatasIdeje()
{
    if (FHooked && FMegbízatásIdeje)
        FMegbízatásIdeje->SetOnQueryState(nullptr);
}

void TtvLOCommonMegbizatasIdeje::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FMegbízatásIdeje = dynamic_cast<TMegbízatásIdeje *>(Value);
}

TMegbízatásIdeje *TtvLOCommonMegbizatasIdeje::MegbízatásIdeje() const
{
    return FMegbízatásIdeje.data();
}

void TtvLOCommonMegbizatasIdeje::AssignControls()
{
    if (!FMegbízatásIdeje)
        return;
    AssignRows(FMegbízatásIdeje);
    FMegbízatásIdeje->SetOnQueryState([this](ItvXMLHandlerComponent *Sender) { HandleQueryState(Sender); });
    // Set only after the rows are bound, because it opens the two change handlers and lets
    // UpdateHiba show frames.
    FHooked = true;
    FControlsAssigned = true;
    UpdateHiba();
}

void TtvLOCommonMegbizatasIdeje::UnassignControls()
{
    // Both flags fall before the controls are released, so a change event raised meanwhile no
    // longer writes into the element.
    FControlsAssigned = false;
    FHooked = false;
    if (FMegbízatásIdeje) {
        FMegbízatásIdeje->SetOnQueryState(nullptr);
        UnassignRows(FMegbízatásIdeje);
    }
    shpMegbizatasKezdeteHiba->hide();
    shpMegbizatasIdejeHiba->hide();
    FMegbízatásIdeje = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

void TtvLOCommonMegbizatasIdeje::HandleQueryState(ItvXMLHandlerComponent *)
{
    UpdateHiba();
}

void TtvLOCommonMegbizatasIdeje::UpdateHiba()
{
    TMegbízatásIdeje *e = FMegbízatásIdeje.data();
    // A false display also covers a null element, and the && below then stops before e is used.
    const bool display = FHooked && e && e->StatusDisplayEnabled();
    shpMegbizatasKezdeteHiba->setVisible(display && !e->MegbízatásKezdete->Changed());
    // Exactly one of the two must be filled. Neither (false == false) and both (true == true) show
    // the frame; an end date alone (false == true) hides it.
    shpMegbizatasIdejeHiba->setVisible(display && e->Határozatlan->Changed() == e->MegbízatásLejárta->Changed());
}

} // namespace tv::founding
