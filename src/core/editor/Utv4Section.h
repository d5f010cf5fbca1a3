#pragma once

// A section's bands on the request paper: each sub-entry of a numbered section gets a
// band of the section's stripe class, the first one and its continuations, chained
// through their references. A band's continue box adds a sub-entry and a band below;
// unticking it drops every sub-entry and band after it.

#include "core/editor/Utv4CRBase.h"
#include "core/editor/Utv4Stripe.h"

#include <QPointer>

#include <functional>

namespace tv {

class TAlrovat;
class TtvCheckBox;
class TtvPaper;
class TSectionReference;

class TtvSection : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSection)

    explicit TtvSection(QWidget *AOwner = nullptr);

    TStripeReferenceClass ReferenceClassType() const override;
    // Descendants call this first, then bind their own controls and set the continue box.
    void AssignControls() override;
    void UnassignControls() override;
    // The outermost section of a nest reports a height change to the paper.
    void AlignPage();

    TtvCheckBox *ContinueCheckbox() const { return FContinueCheckbox; }
    void SetContinueCheckbox(TtvCheckBox *Value);
    ItvXMLHandlerComponent *SectionNodeHandler() const { return FSectionNodeHandler; }
    void SetSectionNodeHandler(ItvXMLHandlerComponent *Value) { FSectionNodeHandler = Value; }
    TAlrovat *Alrovat() const;
    void SetAlrovat(TAlrovat *Value);
    const TCheckEvent &OnContinueClicked() const { return FOnContinueClicked; }
    void SetOnContinueClicked(TCheckEvent Value);
    const TCheckEvent &OnDiscontinueClicked() const { return FOnDiscontinueClicked; }
    void SetOnDiscontinueClicked(TCheckEvent Value);

    // Set by descendants: the sub-entry's sequence number and deleted mark.
    THandlerPointer<TtvNodeHandler> Sorszám;
    THandlerPointer<TtvNodeHandler> Törölve;

private:
    QPointer<TtvCheckBox> FContinueCheckbox;
    THandlerPointer<TtvNodeHandler> FSectionNodeHandler;
    THandlerPointer<TtvNodeHandler> FAlrovat;
    TCheckEvent FOnContinueClicked;
    TCheckEvent FOnDiscontinueClicked;
};

// The reference of a section band: it carries the sub-entry, the section's handler and
// the next continuation band across the frames that come and go with scrolling.
class TSectionReference : public TStripeReference
{
public:
    using TSectionEvent = std::function<void(TSectionReference *Sender)>;

    explicit TSectionReference(TStripeReferenceObjectList *AStripeReferenceObjectList);

    static TStripeReferenceClass StaticReferenceClass()
    {
        return StripeReferenceClassOf<TSectionReference>("TSectionReference");
    }

    void SetStripe(TtvStripe *Value) override;
    void BackupStripe() override;
    void RestoreStripe() override;
    void RestoreStripeTo(TtvStripe *Stripe) override;

    TtvSection *Section() const;
    void SetSection(TtvSection *Value) { SetStripe(Value); }
    // The live section's values when there is one, else the backed-up ones.
    TAlrovat *Alrovat() const;
    void SetAlrovat(TAlrovat *Value);
    ItvXMLHandlerComponent *SectionNodeHandler() const;
    void SetSectionNodeHandler(ItvXMLHandlerComponent *Value) { FSectionNodeHandler = Value; }
    TSectionReference *NextSection() const { return FNextSection; }
    void SetNextSection(TSectionReference *Value) { FNextSection = Value; }
    const TSectionEvent &OnContinueSection() const { return FOnContinueSection; }
    void SetOnContinueSection(TSectionEvent Value);
    const TSectionEvent &OnDiscontinueSection() const { return FOnDiscontinueSection; }
    void SetOnDiscontinueSection(TSectionEvent Value);

    void ContinueSection();
    void Discontinue();
    // When further sub-entries follow this band's, ticks its box and asks for the next band.
    void ContinueIfNeeded();

private:
    void Hook();
    void ContinueClicked(QObject *Sender, bool &AllowChange);
    void DiscontinueClicked(QObject *Sender, bool &AllowChange);

    THandlerPointer<TtvNodeHandler> FAlrovat;
    TSectionReference *FNextSection = nullptr;
    TSectionEvent FOnContinueSection;
    TSectionEvent FOnDiscontinueSection;
    THandlerPointer<TtvNodeHandler> FSectionNodeHandler;
};

// Ticks or unticks a check box without asking or telling anyone.
void SetCheckedSilently(TtvCheckBox *Box, bool Checked);

// What the request view does when a band asks for its continuation band, and when it
// asks to drop the bands after it. The references these insert get the same two hooks.
void ContinueSection(TtvPaper &Paper, TSectionReference *Reference);
void DiscontinueSection(TtvPaper &Paper, TSectionReference *Reference);
// Hooks a reference to the two functions above on the paper.
void HookSectionReference(TtvPaper &Paper, TSectionReference *Reference);

} // namespace tv
