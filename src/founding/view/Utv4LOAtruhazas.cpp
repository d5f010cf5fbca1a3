/*
 * Builds the business-share and the share-transfer panels from constant control tables, finds the
 * created controls again by object name and binds them to XML elements. SetNodeHandler has to come
 * before AssignControls, which returns at once when no element of the right type was given. While
 * bound, each of the two panels keeps a callback on its element's state query: one sets its three
 * red frames from it, the other updates a label and queues a correction of its check box. The
 * callback captures the panel, so UnassignControls and the destructors take it off.
 */
#include "founding/view/Utv4LOAtruhazas.h"

#include "core/editor/Utv4CRBase.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Shape.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/view/ULOStripes.h"

#include <QPointer>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// One question: its caption on the left, in up to three lines with room for the accents of
// its capitals, the two answers in a frame on the right, centred beside it.
#define TV_QUESTION(Top, Name, Element, Question, Yes, YesText, No, NoText)                                     \
    {K::Shape, "shp" Name "Hiba", "", QRect(340, Top + 15, 294, 27)},                                                      \
        {K::WrapLabel, "tvlbl" Name, Question, QRect(6, Top, 330, 58)},                                             \
        {K::RadioGroup, "tvrg" Name, "", QRect(), Element},                                                            \
        {.Kind = K::RadioButton,                                                                                       \
         .ObjectName = Yes,                                                                                            \
         .Caption = YesText,                                                                                        \
         .Geometry = QRect(344, Top + 18, 120, 21),                                                                     \
         .TxtChecked = "true",                                                                                         \
         .Group = "tvrg" Name},                                                                                        \
        {.Kind = K::RadioButton,                                                                                       \
         .ObjectName = No,                                                                                             \
         .Caption = NoText,                                                                                         \
         .Geometry = QRect(468, Top + 18, 162, 21),                                                                     \
         .TxtChecked = "false",                                                                                        \
         .Group = "tvrg" Name},                                                                                        \
        {K::Info, "tvInfo" Name, "Valamelyik pont jelölendő", QRect(640, Top + 21, 0, 0)}

// Three questions at a pitch of 60, each with a caption 58 high. For the first, Top is 2: the
// caption spans 2 to 60, the frame 17 to 44 and the buttons 20 to 41, so all share nearly the same
// middle. The last caption ends at 180, which the panel height of 182 has to cover; a fourth
// question needs a taller panel.
const TtvPanelRow sUzletreszAtruhazas[] = {
    TV_QUESTION(2, "ElovasarlasiJog", "ElővásárlásiJog",
                "Elővásárlási jog a tagot, a társaságot vagy a taggyűlés által kijelölt személyt ",
                "tvrbElovasarlasiJogMegilleti", "megilleti", "tvrbElovasarlasiJogNemIlletiMeg", "nem illeti meg"),
    TV_QUESTION(62, "Kivulallo", "KívülállóraÁtruházáshozBelegyezésSzükséges",
                "Üzletrész kívülálló személyre történő átruházásához a taggyűlés (a társaság) beleegyezése ",
                "tvrbKivulalloSzukseges", "szükséges", "tvrbKivulalloNemSzukseges", "nem szükséges"),
    TV_QUESTION(122, "NemPenzert", "EgyébJogcímenÁtruházható",
                "Pénzszolgáltatás ellenében történő átruházáson kívüli jogcímen az üzletrész ",
                "tvrbNemPenzertAtruhazhato", "átruházható", "tvrbNemPenzertNemRuhazhatoAt", "nem ruházható át"),
};

#undef TV_QUESTION

// The row has no element path, because the memo is attached by hand in AssignControls to the very
// element the stripe stands for.
const TtvPanelRow sMegtagadasOka[] = {
    {K::Memo, "tvmemMegtagadasOka", "", QRect(6, 4, 610, 24)},
};

// Top of the repeated reasons. The label above them starts at 34 and is 17 high, so it ends at 51
// and leaves a gap of 3.
constexpr int cReasonsTop = 54;

// The element path belongs to the group, not to the check box: the box is the group's single item
// and stands for the text "true". It is disabled for the user, as its value follows from the
// reasons below it and is set by BringConsentInLine.
const TtvPanelRow sReszvenyAtruhazas[] = {
    {K::RadioGroup, "tvrgBeleegyezesNemKell", "", QRect(), "KívülállóraÁtruházáshozBelegyezésNemSzükséges"},
    {.Kind = K::CheckItem,
     .ObjectName = "tvcbBeleegyezesNemKell",
     .Caption = "A részvények átruházásához a részvénytársaság beleegyezésére nincs szükség",
     .Geometry = QRect(6, 4, 620, 22),
     .TxtChecked = "true",
     .Group = "tvrgBeleegyezesNemKell",
     .Flags = rfDisabled},
    {K::Label, "tvlblMegtagadasOka", "A társasági beleegyezés megtagadásának oka ", QRect(6, 34, 360, 17)},
    {K::Info, "tvInfoMegtagadasOka", "Ha van ok a beleegyezés megtagadására, \nlegalább egy ok megadása kötelező",
     QRect(370, 34, 0, 0)},
};

// Looks among the direct children alone, so a control of the same name inside a nested stripe is
// not picked up. The result is null when the name is missing or the type differs; the constructors
// use it unchecked, so names here and in the tables must match exactly.
template<class T>
T *Named(QWidget *Frame, const char *Name)
{
    return Frame->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

} // namespace

// ---------------------------------------------------------------------------------------
// TtvLOAtruhazasUzletreszAtruhazas

TtvLOAtruhazasUzletreszAtruhazas::TtvLOAtruhazasUzletreszAtruhazas(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sUzletreszAtruhazas, QSize(LOStripeWidth, 182))
{
    setObjectName(u"tvLOAtruhazasUzletreszAtruhazas"_s);
    SetPaperGround(this);
    // The names passed here are put together by the table macro, for example "shp" +
    // "ElovasarlasiJog" + "Hiba". Renaming a question in the table means renaming it here as well.
    shpElovasarlasiJogHiba = Control<tvShape>("shpElovasarlasiJogHiba");
    tvlblElovasarlasiJog = Control<TtvLabel>("tvlblElovasarlasiJog");
    tvrbElovasarlasiJogMegilleti = Control<TtvRadioButton>("tvrbElovasarlasiJogMegilleti");
    tvrbElovasarlasiJogNemIlletiMeg = Control<TtvRadioButton>("tvrbElovasarlasiJogNemIlletiMeg");
    tvInfoElovasarlasiJog = Control<TtvInfo>("tvInfoElovasarlasiJog");
    tvrgElovasarlasiJog = findChild<TtvRadioButtonGroup *>(u"tvrgElovasarlasiJog"_s);
    shpKivulalloHiba = Control<tvShape>("shpKivulalloHiba");
    tvlblKivulallo = Control<TtvLabel>("tvlblKivulallo");
    tvrbKivulalloSzukseges = Control<TtvRadioButton>("tvrbKivulalloSzukseges");
    tvrbKivulalloNemSzukseges = Control<TtvRadioButton>("tvrbKivulalloNemSzukseges");
    tvInfoKivulallo = Control<TtvInfo>("tvInfoKivulallo");
    tvrgKivulallo = findChild<TtvRadioButtonGroup *>(u"tvrgKivulallo"_s);
    shpNemPenzertHiba = Control<tvShape>("shpNemPenzertHiba");
    tvlblNemPenzert = Control<TtvLabel>("tvlblNemPenzert");
    tvrbNemPenzertAtruhazhato = Control<TtvRadioButton>("tvrbNemPenzertAtruhazhato");
    tvrbNemPenzertNemRuhazhatoAt = Control<TtvRadioButton>("tvrbNemPenzertNemRuhazhatoAt");
    tvInfoNemPenzert = Control<TtvInfo>("tvInfoNemPenzert");
    tvrgNemPenzert = findChild<TtvRadioButtonGroup *>(u"tvrgNemPenzert"_s);
    // The answers are short and their boxes just 21 high, room for one line, so wrapping is turned
    // off for all six.
    for (TtvRadioButton *rb : {tvrbElovasarlasiJogMegilleti, tvrbElovasarlasiJogNemIlletiMeg, tvrbKivulalloSzukseges,
                               tvrbKivulalloNemSzukseges, tvrbNemPenzertAtruhazhato, tvrbNemPenzertNemRuhazhatoAt})
        rb->SetWordWrap(false);
}

TtvLOAtruhazasUzletreszAtruhazas::~TtvLOAtruhazasUzletreszAtruhazas()
{
    // FHooked tells that the callback on the element is this panel's own. Without that test, a
    // panel that got an element but was never assigned would remove a callback it had not set.
    if (FHooked && FÜzletrészÁtruházás)
        FÜzletrészÁtruházás->SetOnQueryState(nullptr);
}

void TtvLOAtruhazasUzletreszAtruhazas::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    // A null handler or one of another type gives null here, and AssignControls then does nothing.
    FÜzletrészÁtruházás = dynamic_cast<TÜzletrészÁtruházás *>(Value);
}

void TtvLOAtruhazasUzletreszAtruhazas::AssignControls()
{
    if (!FÜzletrészÁtruházás)
        return;
    AssignRows(FÜzletrészÁtruházás);
    FÜzletrészÁtruházás->SetOnQueryState([this](ItvXMLHandlerComponent *) { UpdateFrames(); });
    // Set before the first UpdateFrames, which keeps all frames hidden as long as this flag is
    // false.
    FHooked = true;
    FControlsAssigned = true;
    UpdateFrames();
}

void TtvLOAtruhazasUzletreszAtruhazas::UnassignControls()
{
    FControlsAssigned = false;
    FHooked = false;
    if (FÜzletrészÁtruházás) {
        // The callback goes first, so that whatever unbinding the rows sets off no longer reaches
        // UpdateFrames while the rows are half unbound.
        FÜzletrészÁtruházás->SetOnQueryState(nullptr);
        UnassignRows(FÜzletrészÁtruházás);
    }
    FÜzletrészÁtruházás = nullptr;
    // With the flag down and the pointer null this call hides all three frames, so no red frame
    // stays on a panel without an element.
    UpdateFrames();
    TtvLOCommonStripe::UnassignControls();
}

void TtvLOAtruhazasUzletreszAtruhazas::UpdateFrames()
{
    TÜzletrészÁtruházás *e = FÜzletrészÁtruházás.data();
    // The order of the tests matters: e may be null, and the lines below use it only behind this
    // value. With the first two questions answered and the third open, just the third frame
    // appears.
    const bool shown = FHooked && e && e->DisplaysStatus();
    // Reading must not change the model: the answers are asked without side effects.
    shpElovasarlasiJogHiba->setVisible(shown && !e->ElővásárlásiJog->HasData());
    shpKivulalloHiba->setVisible(shown && !e->KívülállóraÁtruházáshozBelegyezésSzükséges->HasData());
    shpNemPenzertHiba->setVisible(shown && !e->EgyébJogcímenÁtruházható->HasData());
}

// ---------------------------------------------------------------------------------------
// TtvLORSAtruhazasRAMegtagadasOka

TtvLORSAtruhazasRAMegtagadasOka::TtvLORSAtruhazasRAMegtagadasOka(QWidget *AOwner) : TtvLORepeatStripe(AOwner)
{
    setObjectName(u"tvLORSAtruhazasRAMegtagadasOka"_s);
    // The starting height for one line of text: the memo begins at 4 and is 24 high, which leaves
    // 6 below it. SetAutoHeight then lets the memo follow its text.
    resize(LOStripeWidth, 34);
    BuildPanel(this, sMegtagadasOka);
    tvmemMegtagadasOka = Named<TtvMemo>(this, "tvmemMegtagadasOka");
    tvmemMegtagadasOka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tvmemMegtagadasOka->SetAutoHeight(true);
    PlaceButtons();
}

void TtvLORSAtruhazasRAMegtagadasOka::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    // The stripe edits the text of one reason directly, so the cast goes to the text element and
    // not to the list that holds it.
    FMegtagadásOka = dynamic_cast<TCJSzovegCJSzöveg *>(Value);
}

void TtvLORSAtruhazasRAMegtagadasOka::AssignControls()
{
    TCJSzovegCJSzöveg *reason = FMegtagadásOka;
    if (!reason)
        return;
    reason->SetXMLInputControl(tvmemMegtagadasOka);
    // The memo shows its state at once.
    reason->ChildNodeChanged();
}

void TtvLORSAtruhazasRAMegtagadasOka::UnassignControls()
{
    // Detaches the memo only if the element still points to it. If another control has taken the
    // element over in the meantime, clearing the link would cut that control off.
    if (TCJSzovegCJSzöveg *reason = FMegtagadásOka; reason && reason->XMLInputControl() == tvmemMegtagadasOka)
        reason->SetXMLInputControl(nullptr);
    FMegtagadásOka = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOAtruhazasReszvenyAtruhazas

TtvLOAtruhazasReszvenyAtruhazas::TtvLOAtruhazasReszvenyAtruhazas(QWidget *AOwner) : TtvStripe(AOwner)
{
    setObjectName(u"tvLOAtruhazasReszvenyAtruhazas"_s);
    // Room for the label part and one reason: 54 + 34 = 88.
    resize(LOStripeWidth, cReasonsTop + 34);
    SetPaperGround(this);
    BuildPanel(this, sReszvenyAtruhazas);
    tvrgBeleegyezesNemKell = findChild<TtvRadioButtonGroup *>(u"tvrgBeleegyezesNemKell"_s);
    tvcbBeleegyezesNemKell = Named<TtvCheckBox>(this, "tvcbBeleegyezesNemKell");
    tvlblMegtagadasOka = Named<TtvLabel>(this, "tvlblMegtagadasOka");
    tvInfoMegtagadasOka = Named<TtvInfo>(this, "tvInfoMegtagadasOka");
    tvcbBeleegyezesNemKell->setToolTip(u"Automatikusan kerül kitöltésre"_s);
    tvLORSCAtruhazasRAMegtagadasOka = new TtvLORepeatStripeContainer(this);
    tvLORSCAtruhazasRAMegtagadasOka->setObjectName(u"tvLORSCAtruhazasRAMegtagadasOka"_s);
    tvLORSCAtruhazasRAMegtagadasOka->setGeometry(0, cReasonsTop, LOStripeWidth, 34);
    // The first reason row is created as a child of the container, not of the panel, and is then
    // handed over as its first child. Named would therefore not find its memo from the panel.
    tvLORSAtruhazasRAMegtagadasOka = new TtvLORSAtruhazasRAMegtagadasOka(tvLORSCAtruhazasRAMegtagadasOka);
    tvLORSCAtruhazasRAMegtagadasOka->SetRSWarningNaming(u"A megtagadás"_s);
    tvLORSCAtruhazasRAMegtagadasOka->SetFirstChild(tvLORSAtruhazasRAMegtagadasOka);
}

TtvLOAtruhazasReszvenyAtruhazas::~TtvLOAtruhazasReszvenyAtruhazas()
{
    if (FHooked && FRészvényÁtruházás)
        FRészvényÁtruházás->SetOnQueryState(nullptr);
}

void TtvLOAtruhazasReszvenyAtruhazas::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FRészvényÁtruházás = dynamic_cast<TRészvényÁtruházás *>(Value);
    if (TRészvényÁtruházás *e = FRészvényÁtruházás) {
        // The container is told which list it repeats before it gets the element, so it already
        // knows the list when the handler arrives.
        tvLORSCAtruhazasRAMegtagadasOka->SetNamedSequence(e->MegtagadásOka);
        tvLORSCAtruhazasRAMegtagadasOka->SetNodeHandler(e);
    }
}

void TtvLOAtruhazasReszvenyAtruhazas::AssignControls()
{
    TRészvényÁtruházás *e = FRészvényÁtruházás;
    if (!e)
        return;
    AssignPanel(this, sReszvenyAtruhazas, e);
    tvLORSCAtruhazasRAMegtagadasOka->AssignControls();
    e->SetOnQueryState([this](ItvXMLHandlerComponent *) { UpdateConsent(); });
    // Has to be true before the call below, which otherwise returns without setting the label or
    // queuing the first correction.
    FHooked = true;
    UpdateConsent();
}

void TtvLOAtruhazasReszvenyAtruhazas::UnassignControls()
{
    // Lowered first, because a correction may still be queued from earlier. BringConsentInLine
    // tests this flag when it finally runs and then leaves the element alone.
    FHooked = false;
    if (TRészvényÁtruházás *e = FRészvényÁtruházás) {
        e->SetOnQueryState(nullptr);
        // Taken apart while the element pointer is still set: the callback first, then the reason
        // rows, then the panel's own controls.
        tvLORSCAtruhazasRAMegtagadasOka->UnassignControls();
        UnassignPanel(this, sReszvenyAtruhazas, e);
    }
    FRészvényÁtruházás = nullptr;
    TtvStripe::UnassignControls();
}

void TtvLOAtruhazasReszvenyAtruhazas::UpdateConsent()
{
    TRészvényÁtruházás *e = FRészvényÁtruházás.data();
    if (!FHooked || !e)
        return;
    // Singular for none or one reason, plural from two on: a count of 0 or 1 gives "oka", a count
    // of 2 gives "okai".
    tvlblMegtagadasOka->setText(e->MegtagadásOka->Count() < 2 ? u"A társasági beleegyezés megtagadásának oka "_s
                                                                : u"A társasági beleegyezés megtagadásának okai "_s);
    // This runs inside the element's state computation: only look here, and leave the
    // writing until the computation is over.
    if (FConsentQueued)
        return;
    // Several state queries may arrive before the correction runs; the first one queues it and the
    // rest return above, so one correction serves them all.
    FConsentQueued = true;
    // The panel can be destroyed while the correction waits. The guarded pointer is then null and
    // the queued call does nothing, where a captured this would dangle.
    QPointer<TtvLOAtruhazasReszvenyAtruhazas> self = this;
    AfterLOStateComputation(e, [self] {
        if (self) {
            // Cleared before the correction and not after it, so that a state query set off by the
            // correction itself can queue a further pass.
            self->FConsentQueued = false;
            self->BringConsentInLine();
        }
    });
}

void TtvLOAtruhazasReszvenyAtruhazas::BringConsentInLine()
{
    // Read anew here instead of being passed along, as the panel may have been unbound or given
    // another element since the call was queued.
    TRészvényÁtruházás *e = FRészvényÁtruházás.data();
    if (!FHooked || !e)
        return;
    TNamedSequence *reasons = e->MegtagadásOka;
    const bool withReasons = reasons->HasData();
    TTrueBoolean *notNeeded = e->KívülállóraÁtruházáshozBelegyezésNemSzükséges;
    // The statement and the reasons exclude each other, so equal values mean a conflict. Reasons
    // present and statement present: the box is unticked. No reasons and no statement: the box is
    // ticked. After the write the two differ and the next pass changes nothing here. When the box
    // already shows the wanted state but the element does not, setting it again would be no
    // change, so the element is told to take over its input instead.
    if (notNeeded->HasData() == withReasons) {
        // Through the box and its bound group, as a click would: the element's text
        // changes and the change is reported, so states, icons and the modified test
        // follow.
        if (tvcbBeleegyezesNemKell->Checked() != !withReasons)
            tvcbBeleegyezesNemKell->SetChecked(!withReasons);
        else
            notNeeded->XMLInputChanged();
    }
    // The element is notified only when UpdateStatusDisplays returns true, so a pass with nothing
    // to report ends here.
    if (reasons->UpdateStatusDisplays())
        e->ChildNodeChanged();
}

} // namespace tv::founding::view
