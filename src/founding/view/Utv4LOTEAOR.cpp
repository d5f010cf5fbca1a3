/*
 * Builds and binds the stripes that edit a founding document's activities. The single-activity
 * editor is the common part: the row of a further activity, the chapter and the lone main-activity
 * panel embed one and have it bound to an activity. A typed name reaches the element through the
 * memo's binding, while the code boxes are helpers to which no node is bound here. SetNodeHandler
 * has to run before AssignControls, which does nothing without a node, and UnassignControls
 * releases the controls before it forgets the node. Focus entering the editor opens the copy
 * helper where the type of document allows it.
 */
#include "founding/view/Utv4LOTEAOR.h"

#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "core/editor/Utv4Shape.h"
#include "core/editor/Utv4TEAOR.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"


namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

constexpr int cEditorWidth = 640;
constexpr int cEditorHeight = 31;

QWidget *MakeTEAOR(QWidget *Frame, const TtvPanelRow &)
{
    return new TtvTEAOR(Frame);
}

// The memo starts at 98, right of the code boxes, and takes the rest of the 640, so 542. The shape
// covers the whole editor and starts hidden.
const TtvPanelRow sTevekenysegiKor[] = {
    {.Kind = K::Shape, .ObjectName = "shpTevekenysegiKorStatus", .Geometry = {0, 0, cEditorWidth, cEditorHeight},
     .Hidden = true},
    {.Kind = K::Stripe, .ObjectName = "tvTEAOR", .Geometry = {0, 2, 0, 0}, .Factory = &MakeTEAOR},
    {.Kind = K::Memo, .ObjectName = "tvmemTevekenysegiKorMegnevezes", .Caption = "Tevékenység megnevezése",
     .Geometry = {98, 2, cEditorWidth - 98, 27}},
};

// Shared by both tables that show a main activity. Its first statement holds because
// AssignControls binds the name memo and leaves the code boxes unbound.
constexpr char sMainActivityHint[] = "A TEÁOR szám értéke nem kerül \n"
                                     "mentésre a dokumentumba, csak \n"
                                     "a könnyebb kitöltést segíti. \n"
                                     "A főtevékenység kitöltése kötelező. ";

// The activity stripe has no path: this panel's own handler is already the activity, and
// AssignControls passes it on directly.
const TtvPanelRow sFotevekenyseg[] = {
    {.Kind = K::Label, .ObjectName = "tvlblFotevekenyseg", .Caption = "Főtevékenység ", .Geometry = {16, 6, 0, 0}},
    {.Kind = K::Info, .ObjectName = "tvInfoFotevekenyseg", .Caption = sMainActivityHint, .Geometry = {130, 6, 0, 0}},
    {.Kind = K::Stripe, .ObjectName = "tvLOTKFotevekenyseg", .Geometry = {16, 28, cEditorWidth, cEditorHeight},
     .StripeClass = TtvLOTEAORTevekenysegiKor::StaticStripeClass()},
};

// The main activity has a path, which AssignPanel resolves below the activities; the container
// gets its node and sequence in SetNodeHandler instead. The main editor ends at 28 + 31 = 59, the
// second label starts at 68 and the container covers 90 to 124.
const TtvPanelRow sTevekenysegiKorok[] = {
    {.Kind = K::Label, .ObjectName = "tvlblFotevekenyseg", .Caption = "Főtevékenység ", .Geometry = {16, 6, 0, 0}},
    {.Kind = K::Info, .ObjectName = "tvInfoFotevekenyseg", .Caption = sMainActivityHint, .Geometry = {130, 6, 0, 0}},
    {.Kind = K::Stripe, .ObjectName = "tvLOTKFotevekenyseg", .Geometry = {16, 28, cEditorWidth, cEditorHeight},
     .Path = "Főtevékenység", .StripeClass = TtvLOTEAORTevekenysegiKor::StaticStripeClass()},
    {.Kind = K::Label, .ObjectName = "tvlblTovabbiTevekenyseg", .Caption = "További tevékenység",
     .Geometry = {16, 68, 0, 0}},
    {.Kind = K::Stripe, .ObjectName = "tvLORSCTovabbiTevekenyseg", .Geometry = {0, 90, 666, 34},
     .StripeClass = TtvLORepeatStripeContainer::StaticStripeClass()},
};

// Direct children only, so a control inside an embedded stripe is not found by its name. The
// constructors use some results unchecked, so a name here must match its table row in both
// spelling and type.
template<class T>
T *Named(QWidget *Frame, const char *Name)
{
    return Frame->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

// The activities of the document that may copy from a request: a Kft's contract or a
// single-member Kft's deed.
TTevékenységiKörök *CopyingActivities(TtvNodeHandler *Handler)
{
    TLétesítőOkirat *root = Handler ? RootOf(Handler) : nullptr;
    if (!root)
        return nullptr;
    if (root->ESzKftAlapítóOkirat)
        return root->ESzKftAlapítóOkirat->TevékenységiKörök;
    if (root->KftTársaságiSzerződés)
        return root->KftTársaságiSzerződés->TevékenységiKörök;
    // Other document types have no copying, and null makes FrameEnter leave the helper closed.
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------
// TtvLOTEAORTevekenysegiKor

TtvLOTEAORTevekenysegiKor::TtvLOTEAORTevekenysegiKor(QWidget *AOwner) : TtvStripe(AOwner)
{
    setObjectName(u"tvLOTEAORTevekenysegiKor"_s);
    resize(cEditorWidth, cEditorHeight);
    BuildPanel(this, sTevekenysegiKor);
    tvTEAOR = Named<TtvTEAOR>(this, "tvTEAOR");
    tvmemTevekenysegiKorMegnevezes = Named<TtvMemo>(this, "tvmemTevekenysegiKorMegnevezes");
    // It grows with its text, so it never scrolls.
    tvmemTevekenysegiKorMegnevezes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tvmemTevekenysegiKorMegnevezes->SetAutoHeight(true);
    shpTevekenysegiKorStatus = Named<tvShape>(this, "shpTevekenysegiKorStatus");
    TEAORFiller = new TTEAORFiller(this);
    TEAORFiller->setObjectName(u"TEAORFiller"_s);
    TEAORFiller->SetTEAOR(tvTEAOR);
    TEAORFiller->SetTextControl(tvmemTevekenysegiKorMegnevezes);
    // The helper calls this with a chosen code and name; without a bound activity the choice is
    // dropped, as there is no element to take it.
    FTEAORCopy = new TTEAORCopy(this, [this](const QString &TEÁOR, const QString &Megnevezés) {
        if (!FTevékenység)
            return;
        // The code is set directly, because the name set after it counts as set by the program and
        // so starts no lookup in the textChanged handler below.
        tvTEAOR->SetXMLValue(TEÁOR);
        // Through the memo's binding, the name reaches the element.
        tvmemTevekenysegiKorMegnevezes->SetXMLValue(Megnevezés);
    });
    // Typing a name shows its code; a name the program sets (loading, the picker) does not.
    GuardedConnect(tvmemTevekenysegiKorMegnevezes, &QPlainTextEdit::textChanged, this, [this] {
        if (tvmemTevekenysegiKorMegnevezes->hasFocus() && !tvmemTevekenysegiKorMegnevezes->SettingXMLValue())
            FillTEAORFromText();
    });
}

// Qt holds back the resize event of a widget not yet shown, so the resize in the constructor does
// not come here before the controls exist. At the designed width the memo gets 640 - 98 = 542; its
// height is left as it is, since the text decides it.
void TtvLOTEAORTevekenysegiKor::resizeEvent(QResizeEvent *Event)
{
    TtvStripe::resizeEvent(Event);
    // The name takes the width the code boxes leave.
    tvmemTevekenysegiKorMegnevezes->resize(width() - tvmemTevekenysegiKorMegnevezes->x(),
                                           tvmemTevekenysegiKorMegnevezes->height());
    shpTevekenysegiKorStatus->resize(width(), height());
}

TtvLOTEAORTevekenysegiKor::~TtvLOTEAORTevekenysegiKor() = default;

// A component of another type leaves the pointer null, and AssignControls then binds nothing.
void TtvLOTEAORTevekenysegiKor::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FTevékenység = dynamic_cast<TTevékenység *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOTEAORTevekenysegiKor::AssignControls()
{
    if (FTevékenység)
        FTevékenység->SetXMLInputControl(tvmemTevekenysegiKorMegnevezes);
}

void TtvLOTEAORTevekenysegiKor::UnassignControls()
{
    // The activity is released only while this memo is still its control; if another control has
    // taken it over since, that binding stays.
    if (FTevékenység && FTevékenység->XMLInputControl() == tvmemTevekenysegiKorMegnevezes)
        FTevékenység->SetXMLInputControl(nullptr);
    FTevékenység = nullptr;
    TtvStripe::UnassignControls();
}

// Goes one way, from name to code. It reads the memo, so callers that load an activity call it
// after the binding.
void TtvLOTEAORTevekenysegiKor::FillTEAORFromText()
{
    tvTEAOR->SetXMLValue(TTEAORFiller::TEAORFromText(tvmemTevekenysegiKorMegnevezes->toPlainText()));
}

void TtvLOTEAORTevekenysegiKor::DoEnter()
{
    TtvStripe::DoEnter();
    FrameEnter();
}

void TtvLOTEAORTevekenysegiKor::DoExit()
{
    // Runs even when FrameEnter found no activities and never called Enter, so Exit must tolerate
    // that.
    FTEAORCopy->Exit();
    TtvStripe::DoExit();
}

void TtvLOTEAORTevekenysegiKor::FrameEnter()
{
    TTevékenységiKörök *activities = CopyingActivities(FTevékenység);
    if (!activities)
        return;
    // The filter runs later, when the helper calls it, so it keeps a handler pointer and tests it
    // then instead of trusting that the activities still exist.
    THandlerPointer<TTevékenységiKörök> held(activities);
    FTEAORCopy->Enter([held](TTevékenységiKörList &List) {
        if (TTevékenységiKörök *a = held)
            a->RemoveFromTevékenységiKörList(List);
    });
}

// ---------------------------------------------------------------------------------------
// TtvLORSTEAORTevekenysegiKor

TtvLORSTEAORTevekenysegiKor::TtvLORSTEAORTevekenysegiKor(QWidget *AOwner) : TtvLORepeatStripe(AOwner)
{
    setObjectName(u"tvLORSTEAORTevekenysegiKor"_s);
    resize(666, cEditorHeight + 3);
    tvLOTevekenysegiKor = new TtvLOTEAORTevekenysegiKor(this);
    tvLOTevekenysegiKor->setObjectName(u"tvLOTevekenysegiKor"_s);
    // Indented by 16 and narrowed by as much, the editor ends at 640 and leaves 26 of the row's
    // 666 free on the right. Vertically it covers 1 to 32 of 34.
    tvLOTevekenysegiKor->setGeometry(16, 1, cEditorWidth - 16, cEditorHeight);
}

void TtvLORSTEAORTevekenysegiKor::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    FTovábbiTevékenység = dynamic_cast<TTevékenység *>(Value ? Value->GetComponent() : nullptr);
}

// The embedded editor gets its node here and not in SetNodeHandler, which just remembers it. The
// code lookup comes last because it reads the name from the bound memo.
void TtvLORSTEAORTevekenysegiKor::AssignControls()
{
    TTevékenység *activity = FTovábbiTevékenység;
    if (!activity)
        return;
    tvLOTevekenysegiKor->SetNodeHandler(activity);
    tvLOTevekenysegiKor->AssignControls();
    // The row shows its state at once.
    activity->ChildNodeChanged();
    tvLOTevekenysegiKor->FillTEAORFromText();
}

void TtvLORSTEAORTevekenysegiKor::UnassignControls()
{
    // The editor is released while the activity is still known; one that was never given a node is
    // skipped.
    if (tvLOTevekenysegiKor->NodeHandler())
        tvLOTevekenysegiKor->UnassignControls();
    FTovábbiTevékenység = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOTEAORTevekenysegiKorok

TtvLOTEAORTevekenysegiKorok::TtvLOTEAORTevekenysegiKorok(QWidget *AOwner) : TtvStripe(AOwner)
{
    setObjectName(u"tvLOTEAORTevekenysegiKorok"_s);
    resize(666, 90 + 34 + 6);
    BuildPanel(this, sTevekenysegiKorok);
    tvlblFotevekenyseg = Named<TtvLabel>(this, "tvlblFotevekenyseg");
    tvInfoFotevekenyseg = Named<TtvInfo>(this, "tvInfoFotevekenyseg");
    tvLOTKFotevekenyseg = Named<TtvLOTEAORTevekenysegiKor>(this, "tvLOTKFotevekenyseg");
    tvlblTovabbiTevekenyseg = Named<TtvLabel>(this, "tvlblTovabbiTevekenyseg");
    tvLORSCTovabbiTevekenyseg = Named<TtvLORepeatStripeContainer>(this, "tvLORSCTovabbiTevekenyseg");
    tvLORSTKTovabbiTevekenyseg = new TtvLORSTEAORTevekenysegiKor(tvLORSCTovabbiTevekenyseg);
    tvLORSTKTovabbiTevekenyseg->setObjectName(u"tvLORSTKTovabbiTevekenyseg"_s);
    tvLORSCTovabbiTevekenyseg->SetRSWarningNaming(u"A további tevékenység"_s);
    // Set before the first row is handed over, so a change reported from then on finds both the
    // callback and the label ready.
    tvLORSCTovabbiTevekenyseg->SetOnStripesChanged([this](QObject *) { UpdateFurtherLabel(); });
    tvLORSCTovabbiTevekenyseg->SetFirstChild(tvLORSTKTovabbiTevekenyseg);
}

void TtvLOTEAORTevekenysegiKorok::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FTevékenységiKörök = dynamic_cast<TTevékenységiKörök *>(Value ? Value->GetComponent() : nullptr);
    // The container is told which sequence to repeat before it gets the node that owns it.
    if (TTevékenységiKörök *activities = FTevékenységiKörök) {
        tvLORSCTovabbiTevekenyseg->SetNamedSequence(activities->TovábbiTevékenység);
        tvLORSCTovabbiTevekenyseg->SetNodeHandler(activities);
    }
}

void TtvLOTEAORTevekenysegiKorok::AssignControls()
{
    TTevékenységiKörök *activities = FTevékenységiKörök;
    if (!activities)
        return;
    AssignPanel(this, sTevekenysegiKorok, activities);
    // AssignPanel has just bound the main activity's memo, so the name to look up is there.
    tvLOTKFotevekenyseg->FillTEAORFromText();
    tvLORSCTovabbiTevekenyseg->AssignControls();
    // Adding and removing rows depends on the state of the activities, so the buttons are
    // refreshed whenever that state is queried, and once at the end for the starting state.
    activities->SetOnQueryState([this](ItvXMLHandlerComponent *) { tvLORSCTovabbiTevekenyseg->UpdateButtons(); });
    tvLORSCTovabbiTevekenyseg->UpdateButtons();
    UpdateFurtherLabel();
}

void TtvLOTEAORTevekenysegiKorok::UnassignControls()
{
    if (TTevékenységiKörök *activities = FTevékenységiKörök) {
        // The callback goes first, so a state query during the release cannot reach a container
        // that is being taken apart. The rest is undone in the reverse order of AssignControls.
        activities->SetOnQueryState(nullptr);
        tvLORSCTovabbiTevekenyseg->UnassignControls();
        UnassignPanel(this, sTevekenysegiKorok, activities);
    }
    FTevékenységiKörök = nullptr;
    TtvStripe::UnassignControls();
}

// None or one further activity gives the singular caption, two or more the plural.
void TtvLOTEAORTevekenysegiKorok::UpdateFurtherLabel()
{
    tvlblTovabbiTevekenyseg->setText(tvLORSCTovabbiTevekenyseg->RepeatStripes().size() >= 2
                                         ? u"További tevékenységek"_s
                                         : u"További tevékenység"_s);
}

// ---------------------------------------------------------------------------------------
// TtvLOTEAORFotevekenyseg

TtvLOTEAORFotevekenyseg::TtvLOTEAORFotevekenyseg(QWidget *AOwner) : TtvStripe(AOwner)
{
    setObjectName(u"tvLOTEAORFotevekenyseg"_s);
    // The editor starts at 28 and is 31 high; with 6 below it the panel is 65 high.
    resize(666, 28 + cEditorHeight + 6);
    BuildPanel(this, sFotevekenyseg);
    tvlblFotevekenyseg = Named<TtvLabel>(this, "tvlblFotevekenyseg");
    tvInfoFotevekenyseg = Named<TtvInfo>(this, "tvInfoFotevekenyseg");
    tvLOTKFotevekenyseg = Named<TtvLOTEAORTevekenysegiKor>(this, "tvLOTKFotevekenyseg");
}

void TtvLOTEAORFotevekenyseg::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FTevékenység = dynamic_cast<TTevékenység *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOTEAORFotevekenyseg::AssignControls()
{
    // The code boxes stay empty until the name is edited or a code typed.
    if (!FTevékenység)
        return;
    tvLOTKFotevekenyseg->SetNodeHandler(FTevékenység.data());
    tvLOTKFotevekenyseg->AssignControls();
}

void TtvLOTEAORFotevekenyseg::UnassignControls()
{
    // Nothing is released when AssignControls was never reached with an activity, since the editor
    // then has no node.
    if (tvLOTKFotevekenyseg->NodeHandler())
        tvLOTKFotevekenyseg->UnassignControls();
    FTevékenység = nullptr;
    TtvStripe::UnassignControls();
}

} // namespace tv::founding::view
