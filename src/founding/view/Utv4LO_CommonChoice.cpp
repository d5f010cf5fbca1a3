#include "founding/view/Utv4LO_CommonChoice.h"

#include "core/editor/Utv4CRBase.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Shape.h"
#include "founding/view/Utv4LO_CommonStripe.h"

#include <QFrame>

#include <vector>

namespace tv::founding {

namespace {

// The widgets inside Root that take the focus by Tab, in the order of the window's focus
// chain from Root on (Root's widgets were made after it, so they follow it).
std::vector<QWidget *> TabStops(QWidget *Root)
{
    std::vector<QWidget *> stops;
    for (QWidget *w = Root->nextInFocusChain(); w && w != Root; w = w->nextInFocusChain())
        if (Root->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            stops.push_back(w);
    return stops;
}

} // namespace

TtvLOChoiceStripe::TtvLOChoiceStripe(QWidget *AOwner, const TtvLOChoiceLayout &Layout, int Width)
    : TtvStripe(AOwner), FLayout(Layout)
{
    resize(Width, Layout.LineGeometry.height());
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::NoFrame);
    line->setObjectName(QString::fromLatin1(Layout.LineName));
    line->setGeometry(Layout.LineGeometry);
    // Anchored to the top only: it keeps its horizontal place when the panel widens.
    SetAnchors(line, akTop);
    FLine = line;

    using K = TtvPanelControl;
    const TtvPanelRow rows[] = {
        {K::Shape, Layout.FrameName, "", QRect(QPoint(0, 0), Layout.LineGeometry.size())},
        {K::RadioGroup, Layout.GroupName, "", QRect()},
        {.Kind = K::RadioButton,
         .ObjectName = Layout.Branches[0].ButtonName,
         .Caption = Layout.Branches[0].Caption,
         .Geometry = Layout.Branches[0].ButtonGeometry,
         .TxtChecked = Layout.Branches[0].TxtChecked,
         .Group = Layout.GroupName},
        {.Kind = K::RadioButton,
         .ObjectName = Layout.Branches[1].ButtonName,
         .Caption = Layout.Branches[1].Caption,
         .Geometry = Layout.Branches[1].ButtonGeometry,
         .TxtChecked = Layout.Branches[1].TxtChecked,
         .Group = Layout.GroupName},
    };
    BuildPanel(line, rows);
    FFrame = line->findChild<tvShape *>(QString::fromLatin1(Layout.FrameName));
    MakeErrorFrame(FFrame);
    FGroup = line->findChild<TtvRadioButtonGroup *>(QString::fromLatin1(Layout.GroupName));
    for (int i = 0; i < 2; ++i) {
        auto *button = line->findChild<TtvRadioButton *>(QString::fromLatin1(Layout.Branches[size_t(i)].ButtonName));
        FButtons[size_t(i)] = button;
        // Each caption stays on one line of the fixed-size radio line.
        button->SetWordWrap(false);
        QFont font = button->font();
        font.setPixelSize(13);
        button->setFont(font);
        button->SetOnCheckChanged([this](QObject *) {
            if (!FControlsAssigned)
                return;
            UpdateChoiceError();
            UpdateChoiceType();
        });
        button->SetOnCheckedTrue([this, i](QObject *, bool &AllowChange) { CheckedTrue(i, AllowChange); });
        button->SetOnCheckedFalse([this, i](QObject *, bool &AllowChange) { CheckedFalse(i, AllowChange); });
    }
}

TtvLOChoiceStripe::~TtvLOChoiceStripe()
{
    if (FControlsAssigned && FElement)
        FElement->SetOnQueryState(nullptr);
}

void TtvLOChoiceStripe::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FElement = AcceptsElement(Value) ? static_cast<TLOParentedNodeHandler *>(Value) : nullptr;
    if (!FElement)
        return;
    // The element's display reaches its children: the alternatives' are set after it.
    FElement->SetStatusDisplayEnabled(FElement->Mandatory());
    for (int i = 0; i < 2; ++i)
        if (TLOParentedNodeHandler *branch = BranchElement(i))
            branch->SetStatusDisplayEnabled(false);
}

void TtvLOChoiceStripe::AssignControls()
{
    if (!FElement)
        return;
    const int chosen = ChosenBranch();
    for (int i = 0; i < 2; ++i)
        if (BranchHandler(i) && (BranchHasData(i) || chosen == i))
            AddBranch(i);
    // Both alternatives of a loaded element may hold data: both are shown and neither is
    // selected (the model reports the conflict).
    const bool first = BranchStripe(0), second = BranchStripe(1);
    SetButtonSilently(0, first && !second);
    SetButtonSilently(1, second && !first);
    UpdateChoiceType();
    FElement->SetOnQueryState([this](ItvXMLHandlerComponent *Sender) { HandleQueryState(Sender); });
    FControlsAssigned = true;
    // The state may have been computed before the hook: its display rule applies now.
    ShowStatusWhenMandatoryOrChanged(FElement);
    UpdateChoiceError();
}

void TtvLOChoiceStripe::UnassignControls()
{
    FControlsAssigned = false;
    if (FElement)
        FElement->SetOnQueryState(nullptr);
    RemoveBranchStripe(1);
    RemoveBranchStripe(0);
    SetButtonSilently(0, false);
    SetButtonSilently(1, false);
    FFrame->hide();
    FElement = nullptr;
    TtvStripe::UnassignControls();
}

void TtvLOChoiceStripe::IncreaseHeightBy(int Delta)
{
    TtvStripe::IncreaseHeightBy(Delta);
    PlaceBranchStripes();
}

void TtvLOChoiceStripe::UpdateTabOrder()
{
    std::vector<QWidget *> lineStops = TabStops(FLine);
    if (lineStops.empty())
        return;
    QWidget *previous = lineStops.back();
    for (const QPointer<TtvStripe> &stripe : FBranchStripes) {
        if (!stripe)
            continue;
        for (QWidget *w : TabStops(stripe)) {
            QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
}

void TtvLOChoiceStripe::UpdateChoiceError()
{
    TLOParentedNodeHandler *e = FElement.data();
    FFrame->setVisible(e && e->StatusDisplayEnabled() && ChosenBranch() == NoBranch);
}

void TtvLOChoiceStripe::BranchStripeMade(int, TtvStripe *) {}

void TtvLOChoiceStripe::HandleQueryState(ItvXMLHandlerComponent *Sender)
{
    ShowStatusWhenMandatoryOrChanged(Sender);
    UpdateChoiceError();
}

void TtvLOChoiceStripe::CheckedTrue(int Branch, bool &AllowChange)
{
    if (!FControlsAssigned)
        return;
    TtvRadioButton *other = FButtons[size_t(1 - Branch)];
    // Leaving the other alternative may be refused.
    other->SetChecked(false);
    if (other->Checked()) {
        AllowChange = false;
        return;
    }
    AddBranch(Branch);
}

void TtvLOChoiceStripe::CheckedFalse(int Branch, bool &AllowChange)
{
    if (!FControlsAssigned)
        return;
    if (BranchHandler(Branch) && BranchHasData(Branch) && !FLayout.Branches[size_t(Branch)].ConfirmDelete()) {
        AllowChange = false;
        return;
    }
    ClearAndRemoveBranch(Branch);
}

void TtvLOChoiceStripe::AddBranch(int Branch)
{
    TLOParentedNodeHandler *branch = BranchHandler(Branch);
    if (!branch)
        return;
    BranchAdded(Branch);
    QPointer<TtvStripe> &slot = FBranchStripes[size_t(Branch)];
    if (!slot) {
        // Made apart and settled at its own height first: what its controls do while it is
        // built (a memo fitting its height to the font) must not reach this panel twice.
        TtvStripe *stripe = FLayout.Branches[size_t(Branch)].StripeClass->Create(nullptr);
        BranchStripeMade(Branch, stripe);
        stripe->resize(width(), stripe->height());
        stripe->setParent(this);
        stripe->hide();
        SetAnchors(stripe, akLeft | akTop | akRight);
        slot = stripe;
        IncreaseHeightBy(stripe->height());
    }
    TtvStripe *stripe = slot.data();
    PlaceBranchStripes();
    stripe->SetNodeHandler(branch);
    stripe->AssignControls();
    branch->ChildNodeChanged();
    UpdateTabOrder();
    stripe->show();
}

void TtvLOChoiceStripe::ClearAndRemoveBranch(int Branch)
{
    BranchReleased(Branch);
    // The panel lets go of the alternative's elements before the model clears them.
    RemoveBranchStripe(Branch);
    ClearBranch(Branch);
}

bool TtvLOChoiceStripe::BranchHasData(int Branch) const
{
    TLOParentedNodeHandler *branch = BranchElement(Branch);
    return branch && branch->Changed();
}

void TtvLOChoiceStripe::BranchAdded(int Branch)
{
    // The alternative's own mandatory message applies now.
    if (TLOParentedNodeHandler *branch = BranchElement(Branch)) {
        branch->SetMandatory(true);
        branch->SetStatusDisplayEnabled(true);
    }
}

void TtvLOChoiceStripe::BranchReleased(int Branch)
{
    if (TLOParentedNodeHandler *branch = BranchElement(Branch))
        branch->SetMandatory(false);
}

void TtvLOChoiceStripe::ClearBranch(int Branch)
{
    if (TLOParentedNodeHandler *branch = BranchElement(Branch)) {
        branch->Clear();
        // Its state no longer counts it as mandatory, whether or not anything was cleared.
        branch->ChildNodeChanged();
    }
}

void TtvLOChoiceStripe::RemoveBranchStripe(int Branch)
{
    QPointer<TtvStripe> &slot = FBranchStripes[size_t(Branch)];
    TtvStripe *stripe = slot.data();
    if (!stripe)
        return;
    slot = nullptr;
    stripe->hide();
    if (stripe->NodeHandler())
        stripe->UnassignControls();
    IncreaseHeightBy(-stripe->height());
    delete stripe;
}

void TtvLOChoiceStripe::PlaceBranchStripes()
{
    int top = FLine->y() + FLine->height();
    for (const QPointer<TtvStripe> &stripe : FBranchStripes) {
        if (!stripe)
            continue;
        stripe->setGeometry(0, top, width(), stripe->height());
        top += stripe->height();
    }
}

void TtvLOChoiceStripe::UpdateChoiceType()
{
    if (!FElement)
        return;
    int chosen = NoBranch;
    if (FButtons[0]->Checked())
        chosen = 0;
    else if (FButtons[1]->Checked())
        chosen = 1;
    SetChosenBranch(chosen);
}

void TtvLOChoiceStripe::SetButtonSilently(int Branch, bool Checked)
{
    TtvRadioButton *button = FButtons[size_t(Branch)];
    const bool loading = button->Loading();
    button->SetLoading(true);
    button->SetChecked(Checked);
    button->SetLoading(loading);
}

} // namespace tv::founding
