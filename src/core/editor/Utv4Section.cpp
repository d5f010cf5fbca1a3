/*
 * Chains the bands of a section. A click on a band's continue box goes from the section's check
 * events through the lambdas set in Hook to the reference, and from there to the view functions at
 * the end, which insert the next band or drop those after it. The reference keeps the sub-entry,
 * the handler and the link to the next band while its frame is away, and Hook binds the events
 * again when a frame arrives. Code that sets the box to match the data uses SetCheckedSilently, so
 * that this flow does not start.
 */
#include "core/editor/Utv4Section.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Rovat.h"

#include <QApplication>

namespace tv {

// Copies the box's three events out, clears them while the state is set and puts them back.
// Otherwise ticking a box to show existing data would act like a click by the user. A null box is
// ignored, which UnassignControls and ContinueIfNeeded rely on.
void SetCheckedSilently(TtvCheckBox *Box, bool Checked)
{
    if (!Box)
        return;
    const TCheckEvent onTrue = Box->OnCheckedTrue();
    const TCheckEvent onFalse = Box->OnCheckedFalse();
    const TNotifyEvent onChange = Box->OnCheckChanged();
    Box->SetOnCheckedTrue(nullptr);
    Box->SetOnCheckedFalse(nullptr);
    Box->SetOnCheckChanged(nullptr);
    Box->SetState(Checked ? cbChecked : cbUnchecked);
    Box->SetOnCheckedTrue(onTrue);
    Box->SetOnCheckedFalse(onFalse);
    Box->SetOnCheckChanged(onChange);
}

// --- TtvSection

TtvSection::TtvSection(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(680, 91);
    SetAlignWithMargins(true);
    SetMargins(QMargins(0, 10, 0, 10));
    setVisible(false);
}

TStripeReferenceClass TtvSection::ReferenceClassType() const
{
    return TSectionReference::StaticReferenceClass();
}

TAlrovat *TtvSection::Alrovat() const
{
    // The cast holds because FAlrovat is filled from TAlrovat pointers alone, here and in
    // AssignControls.
    return static_cast<TAlrovat *>(FAlrovat.data());
}

void TtvSection::SetAlrovat(TAlrovat *Value)
{
    FAlrovat = Value;
}

void TtvSection::AssignControls()
{
    TtvStripe::AssignControls();
    // Cleared first, so that a frame bound to another kind of handler does not keep the sub-entry
    // of its last use.
    FAlrovat = nullptr;
    if (TtvNodeHandler *handler = NodeHandler())
        if (auto *alrovat = dynamic_cast<TAlrovat *>(handler->GetComponent()))
            FAlrovat = alrovat;
}

void TtvSection::UnassignControls()
{
    // Must be silent: a plain untick would run DiscontinueClicked, which asks for confirmation and
    // drops the bands after this one, although the frame is merely being let go.
    SetCheckedSilently(FContinueCheckbox, false);
    TtvStripe::UnassignControls();
    Sorszám = nullptr;
    Törölve = nullptr;
    FAlrovat = nullptr;
    FSectionNodeHandler = nullptr;
    // The setters also take the events off the box. The lambdas hold a pointer to the reference,
    // which may be deleted while the frame lives on.
    SetOnContinueClicked(nullptr);
    SetOnDiscontinueClicked(nullptr);
}

void TtvSection::AlignPage()
{
    // Climbs through direct parents that are sections; the first one without such a parent fires
    // its own alignment event.
    if (auto *parent = qobject_cast<TtvSection *>(parentWidget()))
        parent->AlignPage();
    else
        DoStripeAlignment();
}

void TtvSection::SetContinueCheckbox(TtvCheckBox *Value)
{
    if (Value == FContinueCheckbox)
        return;
    // The old box must stop calling this section. The new one receives whatever events are stored,
    // so the box and its events can be set in either order.
    if (FContinueCheckbox) {
        FContinueCheckbox->SetOnCheckedTrue(nullptr);
        FContinueCheckbox->SetOnCheckedFalse(nullptr);
    }
    FContinueCheckbox = Value;
    if (Value) {
        Value->SetOnCheckedTrue(FOnContinueClicked);
        Value->SetOnCheckedFalse(FOnDiscontinueClicked);
    }
}

void TtvSection::SetOnContinueClicked(TCheckEvent Value)
{
    FOnContinueClicked = std::move(Value);
    if (FContinueCheckbox)
        FContinueCheckbox->SetOnCheckedTrue(FOnContinueClicked);
}

void TtvSection::SetOnDiscontinueClicked(TCheckEvent Value)
{
    FOnDiscontinueClicked = std::move(Value);
    if (FContinueCheckbox)
        FContinueCheckbox->SetOnCheckedFalse(FOnDiscontinueClicked);
}

// --- TSectionReference

TSectionReference::TSectionReference(TStripeReferenceObjectList *AStripeReferenceObjectList)
    : TStripeReference(AStripeReferenceObjectList)
{
    Hook();
}

TtvSection *TSectionReference::Section() const
{
    return qobject_cast<TtvSection *>(GetStripe());
}

TAlrovat *TSectionReference::Alrovat() const
{
    if (TtvSection *section = Section())
        return section->Alrovat();
    return static_cast<TAlrovat *>(FAlrovat.data());
}

void TSectionReference::SetAlrovat(TAlrovat *Value)
{
    FAlrovat = Value;
}

ItvXMLHandlerComponent *TSectionReference::SectionNodeHandler() const
{
    if (TtvSection *section = Section())
        return section->SectionNodeHandler();
    return FSectionNodeHandler;
}

void TSectionReference::SetStripe(TtvStripe *Value)
{
    TStripeReference::SetStripe(Value);
    // The base class hands over just the alignment event; Hook adds the continue and discontinue
    // ones. With a null Value it finds no section and returns.
    Hook();
}

void TSectionReference::BackupStripe()
{
    TStripeReference::BackupStripe();
    if (TtvSection *section = Section()) {
        // Has to be read while the frame is still bound, because UnassignControls clears both
        // values.
        FAlrovat = section->Alrovat();
        FSectionNodeHandler = section->SectionNodeHandler();
    }
}

void TSectionReference::RestoreStripe()
{
    TStripeReference::RestoreStripe();
    if (GetStripe())
        Hook();
}

void TSectionReference::RestoreStripeTo(TtvStripe *Stripe)
{
    TStripeReference::RestoreStripeTo(Stripe);
    auto *section = qobject_cast<TtvSection *>(Stripe);
    if (!section)
        return;
    section->SetAlrovat(static_cast<TAlrovat *>(FAlrovat.data()));
    // A next band means that this one was continued, but UnassignControls left the frame's box
    // unticked, so the tick is put back.
    if (FNextSection && section->ContinueCheckbox())
        SetCheckedSilently(section->ContinueCheckbox(), true);
    // The sub-entry's state and the new frame's displays are refreshed.
    if (FAlrovat)
        FAlrovat->ChildNodeChanged();
}

void TSectionReference::SetOnContinueSection(TSectionEvent Value)
{
    FOnContinueSection = std::move(Value);
    Hook();
}

void TSectionReference::SetOnDiscontinueSection(TSectionEvent Value)
{
    FOnDiscontinueSection = std::move(Value);
    Hook();
}

void TSectionReference::Hook()
{
    TtvSection *section = Section();
    if (!section)
        return;
    section->SetOnContinueClicked([this](QObject *Sender, bool &AllowChange) { ContinueClicked(Sender, AllowChange); });
    section->SetOnDiscontinueClicked(
        [this](QObject *Sender, bool &AllowChange) { DiscontinueClicked(Sender, AllowChange); });
    section->SetOnStripeAlignment(OnStripeAlignment());
}

void TSectionReference::ContinueSection()
{
    if (FOnContinueSection)
        FOnContinueSection(this);
}

void TSectionReference::Discontinue()
{
    if (FOnDiscontinueSection)
        FOnDiscontinueSection(this);
}

void TSectionReference::ContinueIfNeeded()
{
    TAlrovat *sub = Alrovat();
    if (!sub || sub->TovábbiAlrovatok() <= 0)
        return;
    // Silent because the next band is requested directly below; a normal tick would request it
    // through ContinueClicked as well.
    if (TtvSection *section = Section())
        SetCheckedSilently(section->ContinueCheckbox(), true);
    ContinueSection();
}

void TSectionReference::ContinueClicked(QObject *, bool &)
{
    // Inserting a band can take the focus away or destroy the focused control, hence the guarded
    // pointer and the checks before the focus is given back.
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (TAlrovat *sub = Alrovat()) {
        // The last sub-entry needs a new one after it. Otherwise the following one exists already
        // and just lacks its band.
        if (sub->IsLast())
            sub->ContinueAlrovat();
        ContinueSection();
    }
    if (focused && focused->isEnabled() && focused->isVisible() && focused->focusPolicy() != Qt::NoFocus
        && !focused->hasFocus())
        focused->setFocus();
}

void TSectionReference::DiscontinueClicked(QObject *, bool &AllowChange)
{
    // A refusal goes back to the box through AllowChange, and no band is dropped.
    AllowChange = ConfirmDiscardContinuation();
    if (AllowChange)
        Discontinue();
}

// --- the view's two handlers

void HookSectionReference(TtvPaper &Paper, TSectionReference *Reference)
{
    if (!Reference)
        return;
    // The lambdas are stored in the reference and can be called after the paper is gone; the
    // guarded pointer turns such a call into nothing.
    QPointer<TtvPaper> paper = &Paper;
    Reference->SetOnContinueSection([paper](TSectionReference *R) {
        if (paper)
            ContinueSection(*paper, R);
    });
    Reference->SetOnDiscontinueSection([paper](TSectionReference *R) {
        if (paper)
            DiscontinueSection(*paper, R);
    });
}

void ContinueSection(TtvPaper &Paper, TSectionReference *Reference)
{
    // A reference that already has its next band is left alone, so a repeated request inserts no
    // second one.
    if (!Reference || Reference->NextSection())
        return;
    TAlrovat *sub = Reference->Alrovat();
    TAlrovat *next = sub ? sub->NextSibling() : nullptr;
    if (!next)
        return;
    auto *added = dynamic_cast<TSectionReference *>(
        Paper.InsertStripeReferenceOfClassAfter(Reference->StripeClass(), Reference, next, true));
    if (!added)
        return;
    Reference->SetNextSection(added);
    // The events must be in place before ContinueIfNeeded below, which fires them to go on. With
    // three sub-entries, the call for band 1 inserts band 2, whose ContinueIfNeeded inserts band
    // 3; there no further sub-entry follows and the chain ends.
    added->SetOnContinueSection(Reference->OnContinueSection());
    added->SetOnDiscontinueSection(Reference->OnDiscontinueSection());
    Paper.StripeReferenceList().AlignElementsBelow(Paper.IndexOfReference(Reference));
    next->ChildNodeChanged();
    added->ContinueIfNeeded();
    Paper.AutoAdjustPaperSize();
}

// Removes one band after recursion has removed the later ones. With bands 1, 2 and 3 and band 1
// unticked, the call for 1 first runs the one for 2, which removes 3, and then removes 2 itself.
// The last band has no next one, which ends the recursion.
void DiscontinueSection(TtvPaper &Paper, TSectionReference *Reference)
{
    if (!Reference)
        return;
    TSectionReference *next = Reference->NextSection();
    TAlrovat *sub = Reference->Alrovat();
    if (!next || !sub)
        return;
    // The chain goes from its far end.
    next->Discontinue();
    Reference->SetNextSection(nullptr);
    next->SetNodeHandler(nullptr);
    next->SetAlrovat(nullptr);
    next->SetSectionNodeHandler(nullptr);
    if (TtvStripe *stripe = next->Stripe()) {
        // Unbound while its sub-entry still exists; that clears its sub-entry and section too.
        stripe->UnassignControls();
        Paper.StripeReferenceList().DereferenceStripe(stripe);
        next->SetStripe(nullptr);
        Paper.StripePool().FreeStripe(stripe);
    }
    sub->Discontinue();
    Paper.RemoveStripeReference(next);
    sub->ChildNodeChanged();
    Paper.AutoAdjustPaperSize();
}

} // namespace tv
