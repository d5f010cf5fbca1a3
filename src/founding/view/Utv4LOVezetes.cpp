/*
 * Builds the management panels from tables of rows and ties them to elements of the founding
 * document. SetNodeHandler narrows the handler with a dynamic_cast and keeps null for another
 * class, AssignControls then connects the controls or does nothing without an element, and
 * UnassignControls disconnects them and forgets the element. Lists nest: a sequence panel holds a
 * container of rows, a row holds one or more panels, and the element or its parts are passed down
 * that path. Panels that refresh error frames hook OnQueryState of their element. A later hook
 * replaces an earlier one, so outer panels install theirs after the inner ones on the same
 * element.
 */
#include "founding/view/Utv4LOVezetes.h"

#include "core/editor/Utv4CRBase.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Shape.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/view/ULOStripes.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LO_CommonMegbizatas.h"
#include "founding/view/Utv4LO_CommonMegbizatasIdeje.h"
#include "founding/view/Utv4LO_CommonMegbizott.h"
#include "founding/view/Utv4LO_CommonSzemely.h"

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// The buttons join the group through Group, which must match the ObjectName of the RadioGroup row.
// TxtChecked is capitalised and differs from the caption shown, so changing a caption must not
// change the other.
const TtvPanelRow sKepviseletiJog[] = {
    {K::Shape, "shpKepviseletiJogHiba", "", QRect(0, 0, 370, 25)},
    {K::Label, "tvlblKepviseletiJog", "Képviseleti jog: ", QRect(6, 5, 110, 17)},
    {K::Info, "tvInfoKepviseletiJog", "Kitöltése nem kötelező, kitöltése esetén valamelyik pont jelölendő ",
     QRect(118, 5, 0, 0)},
    {K::RadioGroup, "tvrgKepviseletiJog", "", QRect()},
    {.Kind = K::RadioButton,
     .ObjectName = "tvrbOnallo",
     .Caption = "önálló",
     .Geometry = QRect(150, 3, 100, 19),
     .TxtChecked = "Önálló",
     .Group = "tvrgKepviseletiJog"},
    {.Kind = K::RadioButton,
     .ObjectName = "tvrbEgyuttes",
     .Caption = "együttes",
     .Geometry = QRect(260, 3, 100, 19),
     .TxtChecked = "Együttes",
     .Group = "tvrgKepviseletiJog"},
};

// The rows carry a Path because this panel connects them with AssignRows instead of handing a
// handler to each by name. The heights add up to the panel's own: 84 for the mandate, a gap of 3,
// and the right at 87 + 25 = 112.
const TtvPanelRow sBTUgyvezetes[] = {
    {.Kind = K::Stripe,
     .ObjectName = "tvLOCommonMegbizatas",
     .Geometry = QRect(0, 0, 648, 84),
     .Path = "Megbízatás",
     .StripeClass = TtvLOCommonMegbizatas::StaticStripeClass()},
    {.Kind = K::Stripe,
     .ObjectName = "tvLOVezetesKepviseletiJog",
     .Geometry = QRect(0, 87, 648, 25),
     .Path = "Képviselet",
     .StripeClass = TtvLOVezetesKepviseletiJog::StaticStripeClass()},
};

// No Path here: TtvLOVezetesMegbizottKepviselet hands the handlers to both panels itself, since
// the person panel takes the element and the other one a part of it. The last row ends at 117 + 25
// = 142, the panel's height.
const TtvPanelRow sMegbizottKepviselet[] = {
    {.Kind = K::Stripe,
     .ObjectName = "tvLOCommonMegbizott",
     .Geometry = QRect(0, 0, 666, 113),
     .StripeClass = TtvLOCommonMegbizott::StaticStripeClass()},
    {.Kind = K::Stripe,
     .ObjectName = "tvLOVezetesKepviseletiJog",
     .Geometry = QRect(0, 117, 648, 25),
     .StripeClass = TtvLOVezetesKepviseletiJog::StaticStripeClass()},
};

// Added below the controls the base class has already built, hence the start at 89. It ends at 89
// + 84 = 173, the height the constructor sets before building it.
const TtvPanelRow sVezerigazgato[] = {
    {.Kind = K::Stripe,
     .ObjectName = "tvLOCommonMegbizatas",
     .Geometry = QRect(0, 89, 666, 84),
     .StripeClass = TtvLOCommonMegbizatas::StaticStripeClass()},
};

const TtvPanelRow sECUgyvezetesTag[] = {
    {.Kind = K::Stripe,
     .ObjectName = "tvLOCommonMegbizatasIdeje",
     .Geometry = QRect(0, 0, 666, 55),
     .StripeClass = TtvLOCommonMegbizatasIdeje::StaticStripeClass()},
};

// Only the date has a Path, so it is the one row here that names a part of the element; the label
// and the info mark are there for the user.
const TtvPanelRow seVHIUgyvezetes[] = {
    {K::Label, "tvlblMegbizatasKezdete", "Megbízatás kezdete: ", QRect(6, 5, 150, 17)},
    {K::DateSimple, "tvdsMegbizatasKezdete", "", QRect(160, 1, 0, 0), "MegbízatásKezdete"},
    {K::Info, "tvInfoMegbizatasKezdete", "Kitöltése kötelező ", QRect(292, 5, 0, 0)},
};

// Stacked from the top: the person to 89, the address line from 90 to 117, the duration from 122
// to 177 and the right from 180 to 205. The row itself is 242 high, so 37 pixels stay free below.
const TtvPanelRow sIrodavezeto[] = {
    {.Kind = K::Stripe,
     .ObjectName = "tvLOCommonTermeszetesSzemely",
     .Geometry = QRect(0, 0, 648, 89),
     .StripeClass = TtvLOCommonTermeszetesSzemely::StaticStripeClass()},
    {K::Label, "tvlblDescription", "Hivatali helyiség címe ", QRect(6, 94, 160, 17)},
    {.Kind = K::Stripe,
     .ObjectName = "tvloaiHivataliHelyiseg",
     .Geometry = QRect(170, 90, 440, 27),
     .StripeClass = TtvLOAddressInput::StaticStripeClass()},
    {K::Info, "tvInfoHivataliHelyiseg", "Kitöltése kötelező ", QRect(616, 94, 0, 0)},
    {.Kind = K::Stripe,
     .ObjectName = "tvLOCommonMegbizatasIdeje",
     .Geometry = QRect(0, 122, 648, 55),
     .StripeClass = TtvLOCommonMegbizatasIdeje::StaticStripeClass()},
    {.Kind = K::Stripe,
     .ObjectName = "tvLOVezetesKepviseletiJog",
     .Geometry = QRect(0, 180, 648, 25),
     .StripeClass = TtvLOVezetesKepviseletiJog::StaticStripeClass()},
};

// Finds a control built from a table by its object name, or returns null when no child has both
// that name and that type.
template<class T>
T *Named(QWidget *Frame, const char *Name)
{
    // Direct children only, because embedded panels have controls of their own whose names may
    // repeat: the office head's row and the person panel inside it both have a tvlblDescription.
    return Frame->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

// Gives a panel its element and connects it in one go, for rows that bind their panels only in
// AssignControls.
void Bind(TtvStripe *Stripe, ItvXMLHandlerComponent *Handler)
{
    // Passed on even when null, so that the panel does not keep an element from an earlier
    // binding; only the connecting is skipped then.
    Stripe->SetNodeHandler(Handler);
    if (Handler)
        Stripe->AssignControls();
}

// Counterpart of Bind, also used by panels that bind their parts in SetNodeHandler. A panel
// without a handler is left alone, so it may be called for parts that were never bound.
void Unbind(TtvStripe *Stripe)
{
    if (Stripe->NodeHandler())
        Stripe->UnassignControls();
}

// An embedded panel follows the width of the panel holding it.
void Stretch(QWidget *Panel)
{
    // The bottom is not anchored, so the height stays as it was set and only the width follows.
    SetAnchors(Panel, akLeft | akTop | akRight);
}

} // namespace

// ---------------------------------------------------------------------------------------
// TtvLOSequencePanel

TtvLOSequencePanel::TtvLOSequencePanel(QWidget *AOwner, const QSize &Size, const char *ContainerName,
                                       TtvStripeClass RowClass, const char *RowName, const QString &Naming)
    : TtvStripe(AOwner)
{
    // A provisional size: the width is final, but the height is replaced at the end by that of the
    // first row.
    resize(Size);
    SetPaperGround(this);
    FContainer = new TtvLORepeatStripeContainer(this);
    FContainer->setObjectName(QString::fromLatin1(ContainerName));
    FContainer->setGeometry(0, 0, Size.width(), Size.height());
    Stretch(FContainer);
    // The row is made apart and settled at its own height first (its controls may fit
    // themselves to the font while they are built); the panel then takes that height.
    FFirstRow = static_cast<TtvLORepeatStripe *>(RowClass->Create(nullptr));
    // The cast to a repeat stripe is not checked, so RowClass has to be the stripe class of a
    // TtvLORepeatStripe heir. Each panel here passes the class of its own row.
    FFirstRow->setObjectName(QString::fromLatin1(RowName));
    FContainer->SetRSWarningNaming(Naming);
    FContainer->SetFirstChild(FFirstRow);
    // The row's real height wins over the height asked for. A panel created with 146 around a row
    // that is 144 high ends up at 144, and a row that grew with the font makes the panel grow with
    // it.
    FContainer->resize(Size.width(), FFirstRow->height());
    resize(Size.width(), FFirstRow->height());
}

// Asks the heir for the sequence through SequenceOf, which also serves as the class check: no
// sequence means the element is not one this panel can show.
void TtvLOSequencePanel::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    auto *element = dynamic_cast<TLOParentedNodeHandler *>(Value);
    TNamedSequence *sequence = element ? SequenceOf(element) : nullptr;
    // Kept only together with a sequence, so a non-null FElement tells AssignControls that the
    // container has been given both the sequence and the element.
    FElement = sequence ? element : nullptr;
    if (!sequence)
        return;
    FContainer->SetNamedSequence(sequence);
    FContainer->SetNodeHandler(element);
}

void TtvLOSequencePanel::AssignControls()
{
    if (FElement)
        FContainer->AssignControls();
}

// The container lets go of its rows first, while the element is still remembered here; the base
// class comes last.
void TtvLOSequencePanel::UnassignControls()
{
    FContainer->UnassignControls();
    FElement = nullptr;
    TtvStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOVezetesKepviseletiJog

TtvLOVezetesKepviseletiJog::TtvLOVezetesKepviseletiJog(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sKepviseletiJog, QSize(648, 25))
{
    setObjectName(u"tvLOVezetesKepviseletiJog"_s);
    // The names must match those in sKepviseletiJog letter for letter, since the table and these
    // members are linked by nothing else.
    shpKepviseletiJogHiba = Control<tvShape>("shpKepviseletiJogHiba");
    tvlblKepviseletiJog = Control<TtvLabel>("tvlblKepviseletiJog");
    tvInfoKepviseletiJog = Control<TtvInfo>("tvInfoKepviseletiJog");
    tvrbOnallo = Control<TtvRadioButton>("tvrbOnallo");
    tvrbEgyuttes = Control<TtvRadioButton>("tvrbEgyuttes");
    tvrgKepviseletiJog = findChild<TtvRadioButtonGroup *>(u"tvrgKepviseletiJog"_s);
    // Every part keeps its place when the line is widened.
    for (QWidget *w : {static_cast<QWidget *>(shpKepviseletiJogHiba), static_cast<QWidget *>(tvlblKepviseletiJog),
                       static_cast<QWidget *>(tvInfoKepviseletiJog), static_cast<QWidget *>(tvrbOnallo),
                       static_cast<QWidget *>(tvrbEgyuttes)})
        SetAnchors(w, akTop);
    tvrbOnallo->SetWordWrap(false);
    tvrbEgyuttes->SetWordWrap(false);
}

// The hook is a lambda that captures this, so an element outliving the panel would otherwise call
// into a destroyed object. FHooked limits this to an element on which the panel has put its hook.
TtvLOVezetesKepviseletiJog::~TtvLOVezetesKepviseletiJog()
{
    if (FHooked && FKépviseletiJog)
        FKépviseletiJog->SetOnQueryState(nullptr);
}

// Only remembers the element. Nothing is connected until AssignControls, and a handler of another
// class leaves null, which makes that call do nothing.
void TtvLOVezetesKepviseletiJog::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FKépviseletiJog = dynamic_cast<TKépviseletiJog *>(Value);
}

void TtvLOVezetesKepviseletiJog::AssignControls()
{
    TKépviseletiJog *e = FKépviseletiJog;
    if (!e)
        return;
    // The whole group is the input control of the element, not the single buttons, because the two
    // answers are values of one element.
    e->SetXMLInputControl(tvrgKepviseletiJog);
    e->SetOnQueryState([this](ItvXMLHandlerComponent *Sender) { HandleQueryState(Sender); });
    // Has to be set before UpdateHiba below, which keeps the frame hidden as long as no hook is in
    // place.
    FHooked = true;
    FControlsAssigned = true;
    // The group shows the element's state at once.
    e->ChildNodeChanged();
    UpdateHiba();
}

void TtvLOVezetesKepviseletiJog::UnassignControls()
{
    FControlsAssigned = false;
    if (TKépviseletiJog *e = FKépviseletiJog) {
        if (FHooked)
            e->SetOnQueryState(nullptr);
        // The group is taken off only if the element still points to it. If another panel has put
        // its own control there in the meantime, that one stays connected.
        if (e->XMLInputControl() == tvrgKepviseletiJog)
            e->SetXMLInputControl(nullptr);
    }
    FHooked = false;
    // Hidden directly, so that a panel without an element does not go on showing the frame of the
    // last one.
    shpKepviseletiJogHiba->hide();
    FKépviseletiJog = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

void TtvLOVezetesKepviseletiJog::HandleQueryState(ItvXMLHandlerComponent *)
{
    UpdateHiba();
}

// Works the frame out afresh from the element on each call, so it may be called at any time, also
// by an outer panel and also without an element. For a mandatory right with its status display on,
// the frame shows until Changed() turns true; for an optional right it stays hidden.
void TtvLOVezetesKepviseletiJog::UpdateHiba()
{
    TKépviseletiJog *e = FKépviseletiJog.data();
    shpKepviseletiJogHiba->setVisible(FHooked && e && e->StatusDisplayEnabled() && e->Mandatory() && !e->Changed());
}

// ---------------------------------------------------------------------------------------
// TtvLOVezetesBTUgyvezetes, TtvLOVezetesKKTUgyvezetes

TtvLOVezetesBTUgyvezetes::TtvLOVezetesBTUgyvezetes(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sBTUgyvezetes, QSize(648, 112))
{
    setObjectName(u"tvLOVezetesBTUgyvezetes"_s);
    tvLOCommonMegbizatas = Control<TtvLOCommonMegbizatas>("tvLOCommonMegbizatas");
    tvLOVezetesKepviseletiJog = Control<TtvLOVezetesKepviseletiJog>("tvLOVezetesKepviseletiJog");
    // The partner's display rule covers the whole element, its mandate included.
    tvLOCommonMegbizatas->SetOwnStatusDisplay(false);
    Stretch(tvLOCommonMegbizatas);
}

// Takes off the hook that captures this; FControlsAssigned tells that AssignControls got as far as
// installing it.
TtvLOVezetesBTUgyvezetes::~TtvLOVezetesBTUgyvezetes()
{
    if (FControlsAssigned && FBTÜgyvezetés)
        FBTÜgyvezetés->SetOnQueryState(nullptr);
}

// Any partner's management will do here, so only null is refused. The Kkt heir narrows this.
bool TtvLOVezetesBTUgyvezetes::Accepts(TBTÜgyvezetés *Handler) const
{
    return Handler != nullptr;
}

void TtvLOVezetesBTUgyvezetes::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    auto *management = dynamic_cast<TBTÜgyvezetés *>(Value);
    FBTÜgyvezetés = Accepts(management) ? management : nullptr;
}

// The rows are connected before the hook is set, because the hook refreshes both embedded panels
// and they should have their elements by then.
void TtvLOVezetesBTUgyvezetes::AssignControls()
{
    TBTÜgyvezetés *e = FBTÜgyvezetés;
    if (!e)
        return;
    AssignRows(e);
    e->SetOnQueryState([this](ItvXMLHandlerComponent *Sender) { HandleQueryState(Sender); });
    FControlsAssigned = true;
    // Run once by hand, so the status and the frames are right from the start and do not wait for
    // the element's next query.
    HandleQueryState(e);
}

void TtvLOVezetesBTUgyvezetes::UnassignControls()
{
    FControlsAssigned = false;
    if (TBTÜgyvezetés *e = FBTÜgyvezetés) {
        // The hook goes first, so that nothing that happens while the rows are being disconnected
        // can call back into this panel.
        e->SetOnQueryState(nullptr);
        UnassignRows(e);
    }
    FBTÜgyvezetés = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// Applies the display rule first and the frames after it, because the line of the right tests
// StatusDisplayEnabled() when it decides whether to show its frame.
void TtvLOVezetesBTUgyvezetes::HandleQueryState(ItvXMLHandlerComponent *Sender)
{
    ShowStatusWhenMandatoryOrChanged(Sender);
    tvLOCommonMegbizatas->UpdateHiba();
    tvLOVezetesKepviseletiJog->UpdateHiba();
}

TtvLOVezetesKKTUgyvezetes::TtvLOVezetesKKTUgyvezetes(QWidget *AOwner) : TtvLOVezetesBTUgyvezetes(AOwner)
{
    setObjectName(u"tvLOVezetesKKTUgyvezetes"_s);
}

// Refuses a management that is not a Kkt's, so such a handler is never stored. KKTÜgyvezetés()
// relies on this, as it converts the stored pointer with an unchecked static_cast.
bool TtvLOVezetesKKTUgyvezetes::Accepts(TBTÜgyvezetés *Handler) const
{
    return dynamic_cast<TKKTÜgyvezetés *>(Handler) != nullptr;
}

// ---------------------------------------------------------------------------------------
// TtvLOVezetesMegbizottKepviselet and its heirs

TtvLOVezetesMegbizottKepviselet::TtvLOVezetesMegbizottKepviselet(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sMegbizottKepviselet, QSize(666, 142))
{
    tvLOCommonMegbizott = Control<TtvLOCommonMegbizott>("tvLOCommonMegbizott");
    tvLOVezetesKepviseletiJog = Control<TtvLOVezetesKepviseletiJog>("tvLOVezetesKepviseletiJog");
    Stretch(tvLOCommonMegbizott);
}

TtvLOVezetesMegbizottKepviselet::~TtvLOVezetesMegbizottKepviselet()
{
    if (FControlsAssigned && FMegbízott)
        FMegbízott->SetOnQueryState(nullptr);
}

// Binds both embedded panels or neither. A person whose class the heir does not know has no right
// from KépviseletiJogOf, and is then dropped as well, so both panels receive null.
void TtvLOVezetesMegbizottKepviselet::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    auto *person = dynamic_cast<TMegbízott *>(Value);
    TKépviseletiJog *right = person ? KépviseletiJogOf(person) : nullptr;
    FMegbízott = right ? person : nullptr;
    tvLOCommonMegbizott->SetNodeHandler(FMegbízott.data());
    tvLOVezetesKepviseletiJog->SetNodeHandler(right);
}

void TtvLOVezetesMegbizottKepviselet::AssignControls()
{
    TMegbízott *e = FMegbízott;
    if (!e)
        return;
    // The person panel must be assigned before the hook below is set: it installs one on the same
    // element, and in the reverse order it would displace this panel's. The right's hook sits on
    // its own element and is not affected.
    tvLOCommonMegbizott->AssignControls();
    tvLOVezetesKepviseletiJog->AssignControls();
    // In place of the mandated person's own hook, which was installed a moment before.
    e->SetOnQueryState([this](ItvXMLHandlerComponent *Sender) {
        ShowStatusWhenMandatoryOrChanged(Sender);
        // The person panel's own hook no longer runs once replaced, so its choice error has to be
        // refreshed from here.
        tvLOCommonMegbizott->tvLOCommonSzemely->UpdateChoiceError();
    });
    FControlsAssigned = true;
    // The same two steps as in the hook, done once at binding so that the first display is already
    // correct.
    ShowStatusWhenMandatoryOrChanged(e);
    tvLOCommonMegbizott->tvLOCommonSzemely->UpdateChoiceError();
}

void TtvLOVezetesMegbizottKepviselet::UnassignControls()
{
    FControlsAssigned = false;
    // Removed before the embedded panels are unbound, so that their disconnecting cannot reach
    // this panel's refresh.
    if (FMegbízott)
        FMegbízott->SetOnQueryState(nullptr);
    Unbind(tvLOVezetesKepviseletiJog);
    Unbind(tvLOCommonMegbizott);
    FMegbízott = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

TtvLOVezetesKFTUgyvezeto::TtvLOVezetesKFTUgyvezeto(QWidget *AOwner) : TtvLOVezetesMegbizottKepviselet(AOwner)
{
    setObjectName(u"tvLOVezetesKFTUgyvezeto"_s);
}

// The class check of the Kft panel: null for another kind of person makes SetNodeHandler leave the
// whole panel unbound.
TKépviseletiJog *TtvLOVezetesKFTUgyvezeto::KépviseletiJogOf(TMegbízott *Handler) const
{
    auto *director = dynamic_cast<TKFTÜgyvezető *>(Handler);
    return director ? director->KépviseletiJog : nullptr;
}

TtvLOVezetesUgyvezeto::TtvLOVezetesUgyvezeto(QWidget *AOwner) : TtvLOVezetesMegbizottKepviselet(AOwner)
{
    setObjectName(u"tvLOVezetesUgyvezeto"_s);
}

// Same check for the class of director that the rows of both the Zrt and the sole proprietorship
// panels show.
TKépviseletiJog *TtvLOVezetesUgyvezeto::KépviseletiJogOf(TMegbízott *Handler) const
{
    auto *director = dynamic_cast<TÜgyvezető *>(Handler);
    return director ? director->KépviseletiJog : nullptr;
}

// ---------------------------------------------------------------------------------------
// TtvLOVezetesVezerigazgato

TtvLOVezetesVezerigazgato::TtvLOVezetesVezerigazgato(QWidget *AOwner) : TtvLOCommonTermeszetesSzemely(AOwner)
{
    setObjectName(u"tvLOVezetesVezerigazgato"_s);
    // The person's controls come from the base constructor; the panel is made taller first, and
    // the mandate is then built into the new space below them.
    resize(width(), 173);
    BuildPanel(this, sVezerigazgato);
    tvLOCommonMegbizatas = Control<TtvLOCommonMegbizatas>("tvLOCommonMegbizatas");
    // The chief executive's display rule covers the whole element, the mandate included.
    tvLOCommonMegbizatas->SetOwnStatusDisplay(false);
    Stretch(tvLOCommonMegbizatas);
}

TtvLOVezetesVezerigazgato::~TtvLOVezetesVezerigazgato()
{
    if (FControlsAssigned && FVezérigazgató)
        FVezérigazgató->SetOnQueryState(nullptr);
}

// The base class gets the element itself for the person's data, the mandate panel only its
// Megbízatás part, or null when the element is not a chief executive.
void TtvLOVezetesVezerigazgato::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonTermeszetesSzemely::SetNodeHandler(Value);
    FVezérigazgató = dynamic_cast<TVezérigazgató *>(Value);
    tvLOCommonMegbizatas->SetNodeHandler(FVezérigazgató ? FVezérigazgató->Megbízatás : nullptr);
}

void TtvLOVezetesVezerigazgato::AssignControls()
{
    TVezérigazgató *e = FVezérigazgató;
    if (!e)
        return;
    // The early return above covers the base as well: without a chief executive the person's
    // controls are not connected either.
    TtvLOCommonTermeszetesSzemely::AssignControls();
    tvLOCommonMegbizatas->AssignControls();
    const auto hook = [this](ItvXMLHandlerComponent *Sender) {
        ShowStatusWhenMandatoryOrChanged(Sender);
        tvLOCommonMegbizatas->UpdateHiba();
    };
    // Set after the base class and the mandate panel have been assigned, so this is the hook that
    // stays on the element. The same lambda is then called once for the first display.
    e->SetOnQueryState(hook);
    hook(e);
}

void TtvLOVezetesVezerigazgato::UnassignControls()
{
    // Undone from the outside in: the hook, then the mandate, and the base class last, which lets
    // go of the person's data.
    if (FVezérigazgató)
        FVezérigazgató->SetOnQueryState(nullptr);
    Unbind(tvLOCommonMegbizatas);
    FVezérigazgató = nullptr;
    TtvLOCommonTermeszetesSzemely::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOVezetesECUgyvezetesTag

TtvLOVezetesECUgyvezetesTag::TtvLOVezetesECUgyvezetesTag(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sECUgyvezetesTag, QSize(666, 55))
{
    setObjectName(u"tvLOVezetesECUgyvezetesTag"_s);
    tvLOCommonMegbizatasIdeje = Control<TtvLOCommonMegbizatasIdeje>("tvLOCommonMegbizatasIdeje");
    Stretch(tvLOCommonMegbizatasIdeje);
}

// The element here is the duration itself, not a management element around it, so it goes on to
// the embedded panel unchanged. There is no hook on it, hence no destructor to take one off.
void TtvLOVezetesECUgyvezetesTag::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FMegbízatásIdeje = dynamic_cast<TMegbízatásIdeje *>(Value);
    tvLOCommonMegbizatasIdeje->SetNodeHandler(FMegbízatásIdeje.data());
}

void TtvLOVezetesECUgyvezetesTag::AssignControls()
{
    if (!FMegbízatásIdeje)
        return;
    tvLOCommonMegbizatasIdeje->AssignControls();
    FControlsAssigned = true;
}

void TtvLOVezetesECUgyvezetesTag::UnassignControls()
{
    FControlsAssigned = false;
    Unbind(tvLOCommonMegbizatasIdeje);
    FMegbízatásIdeje = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOVezeteseVHIUgyvezetes

TtvLOVezeteseVHIUgyvezetes::TtvLOVezeteseVHIUgyvezetes(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, seVHIUgyvezetes, QSize(666, 24))
{
    setObjectName(u"tvLOVezeteseVHIUgyvezetes"_s);
    tvlblMegbizatasKezdete = Control<TtvLabel>("tvlblMegbizatasKezdete");
    tvdsMegbizatasKezdete = Control<TtvDateSimple>("tvdsMegbizatasKezdete");
    tvInfoMegbizatasKezdete = Control<TtvInfo>("tvInfoMegbizatasKezdete");
}

void TtvLOVezeteseVHIUgyvezetes::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FeVHIÜgyvezetés = dynamic_cast<TeVHIÜgyvezetés *>(Value);
}

void TtvLOVezeteseVHIUgyvezetes::AssignControls()
{
    if (!FeVHIÜgyvezetés)
        return;
    AssignRows(FeVHIÜgyvezetés);
    FControlsAssigned = true;
}

void TtvLOVezeteseVHIUgyvezetes::UnassignControls()
{
    FControlsAssigned = false;
    // UnassignRows needs the element to disconnect the date from it, so it has to run before the
    // pointer is cleared.
    if (FeVHIÜgyvezetés)
        UnassignRows(FeVHIÜgyvezetés);
    FeVHIÜgyvezetés = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// rows

TtvLORSVezetesKFTUgyvezeto::TtvLORSVezetesKFTUgyvezeto(QWidget *AOwner) : TtvLORepeatStripe(AOwner)
{
    setObjectName(u"tvLORSVezetesKFTUgyvezeto"_s);
    resize(666, 144);
    tvLOVezetesKFTUgyvezeto = new TtvLOVezetesKFTUgyvezeto(this);
    // The panel is narrowed from its own 666 to 648, leaving 18 pixels at the right of the row.
    // One pixel stays free above and below: 1 + 142 + 1 = 144, the row's height.
    tvLOVezetesKFTUgyvezeto->setGeometry(0, 1, 648, 142);
    PlaceButtons();
}

void TtvLORSVezetesKFTUgyvezeto::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    FKFTÜgyvezető = dynamic_cast<TKFTÜgyvezető *>(Value);
    // Passes on the narrowed pointer, not Value, so an element of another class reaches the panel
    // as null and clears it.
    tvLOVezetesKFTUgyvezeto->SetNodeHandler(FKFTÜgyvezető.data());
}

void TtvLORSVezetesKFTUgyvezeto::AssignControls()
{
    if (FKFTÜgyvezető)
        tvLOVezetesKFTUgyvezeto->AssignControls();
}

void TtvLORSVezetesKFTUgyvezeto::UnassignControls()
{
    // The panel inside is released before the row itself, so its hooks are off the element when
    // the base class lets go of it.
    Unbind(tvLOVezetesKFTUgyvezeto);
    FKFTÜgyvezető = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

TtvLORSVezetesUgyvezeto::TtvLORSVezetesUgyvezeto(QWidget *AOwner) : TtvLORepeatStripe(AOwner)
{
    setObjectName(u"tvLORSVezetesUgyvezeto"_s);
    resize(666, 144);
    tvLOVezetesUgyvezeto = new TtvLOVezetesUgyvezeto(this);
    // The same measures as in the Kft row: 142 high with one pixel above and below, 648 wide out
    // of 666.
    tvLOVezetesUgyvezeto->setGeometry(0, 1, 648, 142);
    PlaceButtons();
}

void TtvLORSVezetesUgyvezeto::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    FÜgyvezető = dynamic_cast<TÜgyvezető *>(Value);
    tvLOVezetesUgyvezeto->SetNodeHandler(FÜgyvezető.data());
}

void TtvLORSVezetesUgyvezeto::AssignControls()
{
    if (FÜgyvezető)
        tvLOVezetesUgyvezeto->AssignControls();
}

void TtvLORSVezetesUgyvezeto::UnassignControls()
{
    Unbind(tvLOVezetesUgyvezeto);
    FÜgyvezető = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

TtvLORSVezetesIrodavezeto::TtvLORSVezetesIrodavezeto(QWidget *AOwner) : TtvLORepeatStripe(AOwner)
{
    setObjectName(u"tvLORSVezetesIrodavezeto"_s);
    resize(666, 242);
    BuildPanel(this, sIrodavezeto);
    tvLOCommonTermeszetesSzemely = Named<TtvLOCommonTermeszetesSzemely>(this, "tvLOCommonTermeszetesSzemely");
    tvlblDescription = Named<TtvLabel>(this, "tvlblDescription");
    tvloaiHivataliHelyiseg = Named<TtvLOAddressInput>(this, "tvloaiHivataliHelyiseg");
    tvInfoHivataliHelyiseg = Named<TtvInfo>(this, "tvInfoHivataliHelyiseg");
    tvLOCommonMegbizatasIdeje = Named<TtvLOCommonMegbizatasIdeje>(this, "tvLOCommonMegbizatasIdeje");
    tvLOVezetesKepviseletiJog = Named<TtvLOVezetesKepviseletiJog>(this, "tvLOVezetesKepviseletiJog");
    // This is the label inside the person panel, whose general text is replaced to fit the office
    // head. The row's own tvlblDescription, fetched above, is the caption of the address.
    tvLOCommonTermeszetesSzemely->tvlblDescription->setText(u"Az irodavezető adatai "_s);
    PlaceButtons();
}

// The embedded panels are not told yet, unlike in the directors' rows: they receive their elements
// in AssignControls through Bind.
void TtvLORSVezetesIrodavezeto::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    FIrodavezető = dynamic_cast<TIrodavezető *>(Value);
}

void TtvLORSVezetesIrodavezeto::AssignControls()
{
    TIrodavezető *e = FIrodavezető;
    if (!e)
        return;
    // The person panel works on the office head's element itself, the other three on parts of it.
    // The address panel goes one level deeper, to the TagoltCím within HivataliHelyiség.
    Bind(tvLOCommonTermeszetesSzemely, e);
    Bind(tvloaiHivataliHelyiseg, e->HivataliHelyiség->TagoltCím);
    Bind(tvLOCommonMegbizatasIdeje, e->MegbízatásIdeje);
    Bind(tvLOVezetesKepviseletiJog, e->KépviseletiJog);
}

void TtvLORSVezetesIrodavezeto::UnassignControls()
{
    // In the reverse order of AssignControls, so the parts are released before the person panel,
    // which holds the whole element.
    Unbind(tvLOVezetesKepviseletiJog);
    Unbind(tvLOCommonMegbizatasIdeje);
    Unbind(tvloaiHivataliHelyiseg);
    Unbind(tvLOCommonTermeszetesSzemely);
    FIrodavezető = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// repeat panels

TtvLOVezetesKFTUgyvezetes::TtvLOVezetesKFTUgyvezetes(QWidget *AOwner)
    : TtvLOSequencePanel(AOwner, QSize(666, 144), "tvLORSCUgyvezeto", TtvLORSVezetesKFTUgyvezeto::StaticStripeClass(),
                         "tvLORSVezetesKFTUgyvezeto", u"Az ügyvezető"_s)
{
    setObjectName(u"tvLOVezetesKFTUgyvezetes"_s);
    tvLORSCUgyvezeto = Container();
    // FirstRow() gives the general row type; the cast holds because the constructor passed this
    // very class as RowClass above. Change both together.
    tvLORSVezetesKFTUgyvezeto = static_cast<TtvLORSVezetesKFTUgyvezeto *>(FirstRow());
}

TNamedSequence *TtvLOVezetesKFTUgyvezetes::SequenceOf(TLOParentedNodeHandler *Handler) const
{
    auto *e = dynamic_cast<TKFTÜgyvezetés *>(Handler);
    return e ? e->Ügyvezető : nullptr;
}

TtvLOVezetesZrtUgyvezetesUgyvezeto::TtvLOVezetesZrtUgyvezetesUgyvezeto(QWidget *AOwner)
    : TtvLOSequencePanel(AOwner, QSize(666, 146), "tvLORSCVezetesUgyvezeto", TtvLORSVezetesUgyvezeto::StaticStripeClass(),
                         "tvLORSVezetesUgyvezeto", u"Az ügyvezető"_s)
{
    setObjectName(u"tvLOVezetesZrtUgyvezetesUgyvezeto"_s);
    tvLORSCVezetesUgyvezeto = Container();
    tvLORSVezetesUgyvezeto = static_cast<TtvLORSVezetesUgyvezeto *>(FirstRow());
}

// Differs from the sole proprietorship's panel only in the element it accepts; both show an
// Ügyvezető sequence with the same row class.
TNamedSequence *TtvLOVezetesZrtUgyvezetesUgyvezeto::SequenceOf(TLOParentedNodeHandler *Handler) const
{
    auto *e = dynamic_cast<TZRTÜgyvezetés *>(Handler);
    return e ? e->Ügyvezető : nullptr;
}

TtvLOVezetesECUgyvezetesUgyvezeto::TtvLOVezetesECUgyvezetesUgyvezeto(QWidget *AOwner)
    : TtvLOSequencePanel(AOwner, QSize(666, 146), "tvLORSCVezetesUgyvezeto", TtvLORSVezetesUgyvezeto::StaticStripeClass(),
                         "tvLORSVezetesUgyvezeto", u"Az ügyvezető"_s)
{
    setObjectName(u"tvLOVezetesECUgyvezetesUgyvezeto"_s);
    tvLORSCVezetesUgyvezeto = Container();
    tvLORSVezetesUgyvezeto = static_cast<TtvLORSVezetesUgyvezeto *>(FirstRow());
}

TNamedSequence *TtvLOVezetesECUgyvezetesUgyvezeto::SequenceOf(TLOParentedNodeHandler *Handler) const
{
    auto *e = dynamic_cast<TECÜgyvezetés *>(Handler);
    return e ? e->Ügyvezető : nullptr;
}

TtvloVezetesVHIUgyvezetes::TtvloVezetesVHIUgyvezetes(QWidget *AOwner)
    : TtvLOSequencePanel(AOwner, QSize(666, 242), "tvLORSCIrodavezeto", TtvLORSVezetesIrodavezeto::StaticStripeClass(),
                         "tvLORSIrodavezeto", u"Az irodavezető"_s)
{
    setObjectName(u"tvloVezetesVHIUgyvezetes"_s);
    tvLORSCIrodavezeto = Container();
    tvLORSIrodavezeto = static_cast<TtvLORSVezetesIrodavezeto *>(FirstRow());
}

// Null for an element of another class, which leaves the panel without an element and its rows
// unassigned.
TNamedSequence *TtvloVezetesVHIUgyvezetes::SequenceOf(TLOParentedNodeHandler *Handler) const
{
    auto *e = dynamic_cast<TVHIÜgyvezetés *>(Handler);
    return e ? e->Irodavezető : nullptr;
}

} // namespace tv::founding::view
