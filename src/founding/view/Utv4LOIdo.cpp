/*
 * Edits the term of operation with a check box for an indefinite term and a date field for a fixed
 * one. SetNodeHandler takes the model element, AssignControls binds the two inputs to it, and
 * UnassignControls releases them. While they are bound, callbacks set in the constructor clear one
 * model value when the other is given, and two flags keep them from reacting to changes the
 * program makes itself.
 */
#include "founding/view/Utv4LOIdo.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4PanelBuilder.h"

#include <utility>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// Only the box and the date have a Path, so only these two are tied to the model element; the
// labels and the hint just stand beside them.
const TtvPanelRow sMukodesIdotartama[] = {
    {.Kind = K::CheckBox, .ObjectName = "tvcbHatarozatlan", .Caption = "határozatlan", .Geometry = {40, 10, 120, 22},
     .Path = "Határozatlan", .TxtChecked = "true", .TxtUnchecked = ""},
    {.Kind = K::Label, .ObjectName = "tvlbHatarozott", .Caption = "határozott, ", .Geometry = {180, 13, 0, 0}},
    {.Kind = K::DateSimple, .ObjectName = "tvdsVegDatum", .Caption = "Végdátum", .Geometry = {262, 9, 0, 0},
     .Path = "VégDátum"},
    {.Kind = K::Label, .ObjectName = "tvlblIg", .Caption = "-ig ", .Geometry = {387, 13, 0, 0}},
    {.Kind = K::Info, .ObjectName = "tvInfoMukodesIdotartama",
     .Caption = "Vagy a 'határozatlan' jelölendő, vagy a végdátum kitöltendő.", .Geometry = {630, 12, 0, 0}},
};

template<class T>
T *Named(QWidget *Frame, const char *Name)
{
    // Type and name must both match, otherwise the result is null. Only direct children are
    // searched, so a control of the same name inside a nested frame is not picked up.
    return Frame->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

} // namespace

TtvLOIdoMukodesIdotartama::TtvLOIdoMukodesIdotartama(QWidget *AOwner) : TtvStripe(AOwner)
{
    setObjectName(u"tvLOIdoMukodesIdotartama"_s);
    resize(666, 44);
    BuildPanel(this, sMukodesIdotartama);
    tvcbHatarozatlan = Named<TtvCheckBox>(this, "tvcbHatarozatlan");
    tvlbHatarozott = Named<TtvLabel>(this, "tvlbHatarozott");
    tvdsVegDatum = Named<TtvDateSimple>(this, "tvdsVegDatum");
    tvlblIg = Named<TtvLabel>(this, "tvlblIg");
    tvInfoMukodesIdotartama = Named<TtvInfo>(this, "tvInfoMukodesIdotartama");

    // Exactly one of the two: ticking empties the date, typing a date unticks the box.
    tvcbHatarozatlan->SetOnCheckedTrue([this](QObject *, bool &) {
        if (FControlsAssigned && FMűködésIdőtartama) {
            // The emptied date is shown, which is no typing: the box stays ticked.
            const bool clearing = std::exchange(FClearingDate, true);
            FMűködésIdőtartama->VégDátum->Clear();
            // The former value is put back, not plain false: if this runs inside another clearing,
            // the flag stays true until the outer one ends.
            FClearingDate = clearing;
        }
    });
    tvdsVegDatum->SetOnChange([this](QObject *) {
        if (FControlsAssigned && !FClearingDate && FMűködésIdőtartama)
            FMűködésIdőtartama->Határozatlan->Clear();
    });
}

void TtvLOIdoMukodesIdotartama::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    // A null Value or an element of another type leaves the pointer null, and AssignControls then
    // binds nothing.
    FMűködésIdőtartama = dynamic_cast<TMűködésIdőtartama *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOIdoMukodesIdotartama::AssignControls()
{
    if (!FMűködésIdőtartama)
        return;
    AssignPanel(this, sMukodesIdotartama, FMűködésIdőtartama.data());
    // Raised only after the controls are filled, so that showing a stored date does not count as
    // typing and clear the box.
    FControlsAssigned = true;
}

void TtvLOIdoMukodesIdotartama::UnassignControls()
{
    // Lowered before the controls are released, so that changes during the release cannot reach
    // the model through the callbacks.
    FControlsAssigned = false;
    if (FMűködésIdőtartama)
        UnassignPanel(this, sMukodesIdotartama, FMűködésIdőtartama.data());
    FMűködésIdőtartama = nullptr;
    TtvStripe::UnassignControls();
}

} // namespace tv::founding::view
