/*
 * Builds the rows for company managers from control tables and binds them to their data elements.
 * TtvLOVezetoCegvezetok hands its base the sequence to show and the row class to show it with;
 * each row binds one manager. The derived panel adds a question below the rows and hooks the
 * element's state query to decide whether an error frame is visible. SetNodeHandler() has to come
 * before AssignControls(), which binds none of the fields here without a typed element, and
 * UnassignControls() undoes both.
 */
#include "founding/view/Utv4LOVezeto.h"

#include "core/editor/Utv4CRBase.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Shape.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LOTSzemelyPicker.h"

#include <QPushButton>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// The last text of an entry names the field of the element that the control edits, as "Név" does
// for the memo. Object names must agree with the Named() lookups in the constructor, or the member
// stays null. The address stripe names no field and is bound separately in AssignControls().
const TtvPanelRow sCegvezeto[] = {
    {K::Label, "tvlblDescription", "A cégvezető adatai: ", QRect(6, 4, 300, 17)},
    {K::Info, "tvInfoEgyuttes", "A név, a lakcím és a kinevezés időpontjának együttes megadása kötelező ",
     QRect(310, 4, 0, 0)},
    {K::Button, "btnNev", "Név:", QRect(6, 26, 80, 25)},
    {K::Memo, "tvmemNev", "", QRect(92, 26, 540, 24), "Név"},
    {K::Label, "tvlblLakcim", "Lakcím: ", QRect(6, 62, 80, 17)},
    {.Kind = K::Stripe,
     .ObjectName = "tvLOAILakcim",
     .Geometry = QRect(92, 58, 540, 27),
     .StripeClass = TtvLOAddressInput::StaticStripeClass()},
    {K::Label, "tvlbHatarozott", "A kinevezés időpontja: ", QRect(6, 96, 160, 17)},
    {K::DateSimple, "tvdsKinevezesIdopontja", "", QRect(170, 92, 0, 0), "KinevezésIdőpontja"},
};

// The y position of the question under a panel 121 high, leaving a gap of 2. The constructor moves
// the controls down when the panel is taller.
constexpr int cJogTop = 123;

// The field belongs to the radio group, not to the buttons; each button joins by the group's name
// and brings the text that stands for it, "true" or "false".
const TtvPanelRow sKepviseletiJog[] = {
    {K::Shape, "shpKepviseletiJogHiba", "", QRect(0, cJogTop, 624, 25)},
    {K::Label, "tvlblDescription", "A cégvezető számára általános képviseleti jog ", QRect(6, cJogTop + 4, 340, 17)},
    {K::RadioGroup, "tvrgKepviseletiJog", "", QRect(), "ÁltalánosKépviseletiJogBiztosítható"},
    {.Kind = K::RadioButton,
     .ObjectName = "tvrbBiztosithato",
     .Caption = "biztosítható",
     .Geometry = QRect(350, cJogTop + 3, 112, 19),
     .TxtChecked = "true",
     .Group = "tvrgKepviseletiJog"},
    {.Kind = K::RadioButton,
     .ObjectName = "tvrbNemBiztosithato",
     .Caption = "nem biztosítható",
     .Geometry = QRect(466, cJogTop + 3, 156, 19),
     .TxtChecked = "false",
     .Group = "tvrgKepviseletiJog"},
    {K::Info, "tvInfoKepviseletiJog", "Cégvezető kinevezése esetén kitöltése kötelező ", QRect(628, cJogTop + 4, 0, 0)},
};

// Only direct children are searched, because names repeat between levels: both a row and the panel
// around it have a tvlblDescription. The result is null if the name or the type does not match.
template<class T>
T *Named(QWidget *Frame, const char *Name)
{
    return Frame->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

} // namespace

// ---------------------------------------------------------------------------------------
// TtvLORSVezetoCegvezeto

TtvLORSVezetoCegvezeto::TtvLORSVezetoCegvezeto(QWidget *AOwner) : TtvLORepeatStripe(AOwner)
{
    setObjectName(u"tvLORSCegvezeto"_s);
    resize(666, 121);
    // The controls exist only after this call, so the lookups have to follow it.
    BuildPanel(this, sCegvezeto);
    tvlblDescription = Named<TtvLabel>(this, "tvlblDescription");
    tvInfoEgyuttes = Named<TtvInfo>(this, "tvInfoEgyuttes");
    btnNev = Named<QPushButton>(this, "btnNev");
    tvmemNev = Named<TtvMemo>(this, "tvmemNev");
    tvlblLakcim = Named<TtvLabel>(this, "tvlblLakcim");
    tvLOAILakcim = Named<TtvLOAddressInput>(this, "tvLOAILakcim");
    tvlbHatarozott = Named<TtvLabel>(this, "tvlbHatarozott");
    tvdsKinevezesIdopontja = Named<TtvDateSimple>(this, "tvdsKinevezesIdopontja");
    tvmemNev->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(btnNev, &QPushButton::clicked, this, [this] { btnNevClick(); });
    PlaceButtons();
}

void TtvLORSVezetoCegvezeto::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    FCégvezető = dynamic_cast<TCégvezető *>(Value);
}

void TtvLORSVezetoCegvezeto::AssignControls()
{
    TCégvezető *e = FCégvezető;
    if (!e)
        return;
    AssignPanel(this, sCegvezeto, e);
    // The address stripe edits the TagoltCím part of the residence, not the residence element
    // itself, and needs its handler before its own AssignControls().
    tvLOAILakcim->SetNodeHandler(e->Lakcím->TagoltCím);
    tvLOAILakcim->AssignControls();
    // The two controls show their states at once.
    e->Név->ChildNodeChanged();
    e->KinevezésIdőpontja->ChildNodeChanged();
}

void TtvLORSVezetoCegvezeto::UnassignControls()
{
    // The nested stripe is released before the row's own controls, and only if it was bound; a row
    // that never got an element passes through here unharmed.
    if (tvLOAILakcim->NodeHandler())
        tvLOAILakcim->UnassignControls();
    if (FCégvezető)
        UnassignPanel(this, sCegvezeto, FCégvezető.data());
    FCégvezető = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

void TtvLORSVezetoCegvezeto::btnNevClick()
{
    // A separate handle is kept across the picker so it can be compared with the row's element
    // afterwards. If the row has since been bound to another manager, the picked person is dropped
    // instead of being written to the wrong one.
    THandlerPointer<TCégvezető> manager = FCégvezető;
    TTSzemély picked;
    if (!manager || !PickTSzemély(manager, picked))
        return;
    // The row may have been unbound while the picker ran.
    if (!manager || manager != FCégvezető)
        return;
    manager->SetTSzemély(picked);
    // The address stripe is refreshed explicitly after the element has received the new person.
    tvLOAILakcim->UpdateMemo();
}

// ---------------------------------------------------------------------------------------
// TtvLOVezetoCegvezetok

TtvLOVezetoCegvezetok::TtvLOVezetoCegvezetok(QWidget *AOwner)
    : TtvLOSequencePanel(AOwner, QSize(666, 121), "tvLORSCCegvezeto", TtvLORSVezetoCegvezeto::StaticStripeClass(),
                         "tvLORSCegvezeto", u"A cégvezető"_s)
{
    setObjectName(u"tvLOVezetoCegvezetok"_s);
    tvLORSCCegvezeto = Container();
    tvLORSCegvezeto = static_cast<TtvLORSVezetoCegvezeto *>(FirstRow());
}

TNamedSequence *TtvLOVezetoCegvezetok::SequenceOf(TLOParentedNodeHandler *Handler) const
{
    // An element of another type yields no sequence.
    auto *e = dynamic_cast<TCégvezetők *>(Handler);
    return e ? e->Cégvezető : nullptr;
}

// ---------------------------------------------------------------------------------------
// TtvLOVezetoCegvezetokKepviseletiJogMegadhato

TtvLOVezetoCegvezetokKepviseletiJogMegadhato::TtvLOVezetoCegvezetokKepviseletiJogMegadhato(QWidget *AOwner)
    : TtvLOVezetoCegvezetok(AOwner)
{
    setObjectName(u"tvLOVezetoCegvezetokKepviseletiJogMegadhato"_s);
    // The line of the question below the rows.
    const int top = height();
    // Adds 29 to the height: a panel of 121 becomes 150, and the question, 25 high from 123, ends
    // at 148.
    resize(width(), top + 150 - 121);
    BuildPanel(this, sKepviseletiJog);
    // Shifts what lies from y = 121 down by the height beyond 121. A panel of 121 moves nothing;
    // one of 242 would move the question from 123 to 244.
    MoveControlsVerticallyFromPos(cJogTop - 2, top - 121);
    shpKepviseletiJogHiba = Named<tvShape>(this, "shpKepviseletiJogHiba");
    MakeErrorFrame(shpKepviseletiJogHiba);
    tvlblDescription = Named<TtvLabel>(this, "tvlblDescription");
    tvrbBiztosithato = Named<TtvRadioButton>(this, "tvrbBiztosithato");
    tvrbNemBiztosithato = Named<TtvRadioButton>(this, "tvrbNemBiztosithato");
    tvInfoKepviseletiJog = Named<TtvInfo>(this, "tvInfoKepviseletiJog");
    tvrgKepviseletiJog = findChild<TtvRadioButtonGroup *>(u"tvrgKepviseletiJog"_s);
    // Each caption stays on one line.
    tvrbBiztosithato->SetWordWrap(false);
    tvrbNemBiztosithato->SetWordWrap(false);
}

TtvLOVezetoCegvezetokKepviseletiJogMegadhato::~TtvLOVezetoCegvezetokKepviseletiJogMegadhato()
{
    // The hook captures this panel, so an element that outlives it would otherwise call into a
    // destroyed object.
    if (FHooked && FCégvezetők)
        FCégvezetők->SetOnQueryState(nullptr);
}

void TtvLOVezetoCegvezetokKepviseletiJogMegadhato::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOVezetoCegvezetok::SetNodeHandler(Value);
    FCégvezetők = dynamic_cast<TCégvezetőkKépviseletiJogMegadható *>(Value);
}

void TtvLOVezetoCegvezetokKepviseletiJogMegadhato::AssignControls()
{
    TtvLOVezetoCegvezetok::AssignControls();
    TCégvezetőkKépviseletiJogMegadható *e = FCégvezetők;
    if (!e)
        return;
    AssignPanel(this, sKepviseletiJog, e);
    e->SetOnQueryState([this](ItvXMLHandlerComponent *) { UpdateHiba(); });
    // The flag must be up before UpdateHiba(), which keeps the frame hidden while it is false.
    FHooked = true;
    UpdateHiba();
}

void TtvLOVezetoCegvezetokKepviseletiJogMegadhato::UnassignControls()
{
    if (TCégvezetőkKépviseletiJogMegadható *e = FCégvezetők) {
        // The hook comes off before the controls are unbound, so state queries raised on the way
        // do not reach UpdateHiba().
        if (FHooked)
            e->SetOnQueryState(nullptr);
        UnassignPanel(this, sKepviseletiJog, e);
    }
    FHooked = false;
    // The frame is hidden directly, since no further state query will do it once the hook is gone.
    shpKepviseletiJogHiba->hide();
    FCégvezetők = nullptr;
    TtvLOVezetoCegvezetok::UnassignControls();
}

void TtvLOVezetoCegvezetokKepviseletiJogMegadhato::UpdateHiba()
{
    TCégvezetőkKépviseletiJogMegadható *e = FCégvezetők.data();
    // With a manager entered and neither button chosen, the element is changed and the answer is
    // not, so the frame shows. Choosing either button, "nem biztosítható" included, changes the
    // answer and hides it. An untouched element shows no frame.
    shpKepviseletiJogHiba->setVisible(FHooked && e && e->Changed() && !e->ÁltalánosKépviseletiJogBiztosítható->Changed());
}

} // namespace tv::founding::view
