/*
 * Edits a TPótbefizetés element through a table of rows bound by path, and keeps its two frequency
 * answers mutually exclusive. SetNodeHandler chooses the element, AssignControls then binds the
 * rows and hooks the state query, and UnassignControls undoes both. FHooked is true only between
 * the last two, and the control callbacks change the element only while it is set. The state query
 * drives the error frame round the frequency.
 */
#include "founding/view/Utv4LOPotbefizetes.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4NumEdit.h"
#include "founding/view/Utv4LO_CommonMoneyType.h"

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// Each Path is relative to the element passed to AssignRows. The frame spans x 228 to 626 and y 60
// to 116, enough to enclose the check box (232 to 622, 63 to 85) and the number field, which ends
// at y = 111. Moving either control means adjusting the frame too.
const TtvPanelRow sPotbefizetes[] = {
    {.Kind = K::Label, .ObjectName = "tvlblLegmagasabbOsszeg", .Caption = "A pótbefizetés legmagasabb összege: ",
     .Geometry = {6, 8, 0, 0}},
    {.Kind = K::Stripe, .ObjectName = "tvLOMoneyTypeLegmagasabbOsszeg", .Geometry = {0, 28, 666, 27},
     .Path = "LegmagasabbÖsszeg", .StripeClass = TtvLOCommonMoneyType::StaticStripeClass()},
    {.Kind = K::Shape, .ObjectName = "shpGyakorisagaHiba", .Geometry = {228, 60, 398, 56}},
    {.Kind = K::Label, .ObjectName = "tvlblGyakorisag", .Caption = "A pótbefizetés gyakorisága: ",
     .Geometry = {6, 67, 0, 0}},
    {.Kind = K::CheckBox, .ObjectName = "tvcbEgyAlkalommal", .Caption = "Üzleti évenként legfeljebb egy alkalommal",
     .Geometry = {232, 63, 390, 22}, .Path = "Gyakoriság/EgyAlkalommal", .TxtChecked = "true", .TxtUnchecked = ""},
    {.Kind = K::Label, .ObjectName = "tvlblUzletiEvenkent", .Caption = "Üzleti évenként ", .Geometry = {250, 93, 0, 0}},
    {.Kind = K::NumEdit, .ObjectName = "tvneUzletiEvenkent", .Caption = "Számmal megadva", .Geometry = {372, 88, 40, 23},
     .Path = "Gyakoriság/ÜzletiÉvenként"},
    {.Kind = K::Label, .ObjectName = "tvlblAlkalommal", .Caption = " alkalommal ", .Geometry = {416, 93, 0, 0}},
    {.Kind = K::Info, .ObjectName = "tvInfoGyakorisag",
     .Caption = "Ha pótbefizetés előírható, valamelyik pont kötelezően jelölendő. ", .Geometry = {630, 67, 0, 0}},
};

} // namespace

// The table is built by the base constructor, so the names looked up here must match its
// ObjectName values.
TtvLOPotbefizetesPotbefizetes::TtvLOPotbefizetesPotbefizetes(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sPotbefizetes, QSize(666, 120))
{
    setObjectName(u"tvLOPotbefizetesPotbefizetes"_s);
    tvlblLegmagasabbOsszeg = Control<TtvLabel>("tvlblLegmagasabbOsszeg");
    tvLOMoneyTypeLegmagasabbOsszeg = Control<TtvLOCommonMoneyType>("tvLOMoneyTypeLegmagasabbOsszeg");
    tvlblGyakorisag = Control<TtvLabel>("tvlblGyakorisag");
    tvcbEgyAlkalommal = Control<TtvCheckBox>("tvcbEgyAlkalommal");
    tvlblUzletiEvenkent = Control<TtvLabel>("tvlblUzletiEvenkent");
    tvneUzletiEvenkent = Control<TtvNumEdit>("tvneUzletiEvenkent");
    tvlblAlkalommal = Control<TtvLabel>("tvlblAlkalommal");
    tvInfoGyakorisag = Control<TtvInfo>("tvInfoGyakorisag");
    shpGyakorisagaHiba = Control<QWidget>("shpGyakorisagaHiba");
    tvneUzletiEvenkent->setAlignment(Qt::AlignCenter);

    // Once a year or a number of times: entering one empties the other. Emptying the
    // number shows the empty value on it, which is no typing.
    tvcbEgyAlkalommal->SetOnCheckedTrue([this](QObject *, bool &) {
        if (FHooked && FPótbefizetés)
            FPótbefizetés->Gyakoriság->ÜzletiÉvenként->Clear();
    });
    // Ticking the box clears the count element. When that empties this field, textChanged fires
    // with SettingXMLValue true; without the test, the tick just made would be cleared in turn.
    GuardedConnect(tvneUzletiEvenkent, &QLineEdit::textChanged, this, [this] {
        if (FHooked && FPótbefizetés && !tvneUzletiEvenkent->SettingXMLValue())
            FPótbefizetés->Gyakoriság->EgyAlkalommal->Clear();
    });
}

// The state callback captures this panel, so an element that outlives the panel must not keep it.
TtvLOPotbefizetesPotbefizetes::~TtvLOPotbefizetesPotbefizetes()
{
    if (FHooked && FPótbefizetés)
        FPótbefizetés->SetOnQueryState(nullptr);
}

// A null Value or a component of another class leaves the pointer null, and AssignControls then
// does nothing.
void TtvLOPotbefizetesPotbefizetes::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FPótbefizetés = dynamic_cast<TPótbefizetés *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOPotbefizetesPotbefizetes::AssignControls()
{
    if (!FPótbefizetés)
        return;
    AssignRows(FPótbefizetés);
    FPótbefizetés->SetOnQueryState([this](ItvXMLHandlerComponent *) { UpdateGyakorisagaHiba(); });
    // Set after AssignRows, so that values loaded into the controls are not taken for user input,
    // which would clear the other frequency answer in the document.
    FHooked = true;
    FControlsAssigned = true;
    // The callback runs only when the state is queried, so the frame is brought up to date once
    // here.
    UpdateGyakorisagaHiba();
}

void TtvLOPotbefizetesPotbefizetes::UnassignControls()
{
    FControlsAssigned = false;
    // Dropped before the rows are released: a control changing during UnassignRows must not clear
    // data in the element.
    FHooked = false;
    if (FPótbefizetés) {
        FPótbefizetés->SetOnQueryState(nullptr);
        UnassignRows(FPótbefizetés);
    }
    // With the pointer empty and FHooked false, the following update hides the frame, so it does
    // not linger for the next element.
    FPótbefizetés = nullptr;
    UpdateGyakorisagaHiba();
    TtvLOCommonStripe::UnassignControls();
}

void TtvLOPotbefizetesPotbefizetes::UpdateGyakorisagaHiba()
{
    // An amount without a frequency: the mandatory frequency is empty.
    TPótbefizetés *p = FPótbefizetés.data();
    // With no element bound, g is null and the condition below stops before p is used. HasData
    // keeps the frame off a chapter holding no data, where a missing frequency is no error.
    TLOGyakoriság *g = p ? p->Gyakoriság : nullptr;
    shpGyakorisagaHiba->setVisible(FHooked && g && p->HasData() && g->DisplaysStatus() && g->State() == tvsError);
}

} // namespace tv::founding::view
