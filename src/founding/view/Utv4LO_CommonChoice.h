#pragma once

// The choice between two alternatives of one element, each shown by a panel of its own:
// two radio buttons of an unbound group in a red frame, and below them the panel of each
// alternative that holds data or was chosen, made on demand and freed when left. The
// choice lives only in the model's memory (an enumeration of the element); leaving an
// alternative that holds data asks first and then clears it.
//
// The person choice (natural or legal person) is one heir; the auditor, the valuation
// expert and the management of the Zrt and of the sole proprietorship make their own heirs
// over their element classes and alternatives.

#include "core/editor/Utv4Stripe.h"
#include "founding/Utv4LOXMLBase.h"

#include <QPointer>
#include <QRect>

#include <array>

namespace tv {
class TtvRadioButton;
class TtvRadioButtonGroup;
class tvShape;
} // namespace tv

namespace tv::founding {

// One alternative: its radio button, the class of its panel and the question asked
// before its entered data is cleared.
struct TtvLOChoiceBranch
{
    const char *ButtonName;
    const char *Caption; // UTF-8
    const char *TxtChecked;
    QRect ButtonGeometry; // in the choice line
    TtvStripeClass StripeClass;
    bool (*ConfirmDelete)();
};

// The radio line: its frame's names and places and the two alternatives.
struct TtvLOChoiceLayout
{
    const char *LineName;
    QRect LineGeometry;
    const char *FrameName;
    const char *GroupName;
    std::array<TtvLOChoiceBranch, 2> Branches;
};

class TtvLOChoiceStripe : public TtvStripe
{
    Q_OBJECT

public:
    static constexpr int NoBranch = -1;

    TtvLOChoiceStripe(QWidget *AOwner, const TtvLOChoiceLayout &Layout, int Width);
    // Takes its hook off an element it is still bound to.
    ~TtvLOChoiceStripe() override;

    bool Unassignable() const override { return true; }
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // Keeps the alternatives' panels stacked below the radio line.
    void IncreaseHeightBy(int Delta) override;
    // The panels of the alternatives take the tab positions after the radio line, in the
    // order of the alternatives.
    virtual void UpdateTabOrder();
    // The red frame around the radio line: shown while the element shows its status and
    // nothing is chosen.
    void UpdateChoiceError();

    TLOParentedNodeHandler *ChoiceElement() const { return FElement.data(); }
    // The panel of an alternative, or null while it has none.
    TtvStripe *BranchStripe(int Branch) const { return FBranchStripes.at(size_t(Branch)).data(); }
    TtvRadioButton *BranchButton(int Branch) const { return FButtons.at(size_t(Branch)); }
    QWidget *ChoiceLine() const { return FLine; }
    tvShape *ChoiceFrame() const { return FFrame; }
    TtvRadioButtonGroup *ChoiceGroup() const { return FGroup; }

protected:
    // --- the model side, given by each heir
    // Whether the handler is an element of the heir's class.
    virtual bool AcceptsElement(TtvNodeHandler *Handler) const = 0;
    // The element of a single-element alternative, whose display the panel switches off
    // when bound; null for an alternative shown on the element itself.
    virtual TLOParentedNodeHandler *BranchElement(int Branch) const = 0;
    // What the alternative's panel is bound to (by default its element).
    virtual TLOParentedNodeHandler *BranchHandler(int Branch) const { return BranchElement(Branch); }
    // Whether the alternative holds data (by default: its element is changed).
    virtual bool BranchHasData(int Branch) const;
    // The model's side of showing an alternative, before its panel is bound: by default
    // its element becomes mandatory and shows its errors.
    virtual void BranchAdded(int Branch);
    // The model's side of leaving an alternative: before its panel is removed (by default
    // the element is no longer mandatory), and after (by default it is cleared).
    virtual void BranchReleased(int Branch);
    virtual void ClearBranch(int Branch);
    // The alternative the element's enumeration names, or NoBranch.
    virtual int ChosenBranch() const = 0;
    virtual void SetChosenBranch(int Branch) = 0;
    // A new panel of an alternative, before it is bound (captions of its own).
    virtual void BranchStripeMade(int Branch, TtvStripe *Stripe);
    // The element's OnQueryState hook while the controls are assigned: its status display
    // follows whether it is mandatory or holds data, then the frame is refreshed.
    virtual void HandleQueryState(ItvXMLHandlerComponent *Sender);

private:
    void CheckedTrue(int Branch, bool &AllowChange);
    void CheckedFalse(int Branch, bool &AllowChange);
    void AddBranch(int Branch);
    void ClearAndRemoveBranch(int Branch);
    // Hides, unbinds and frees the panel; the model keeps its data.
    void RemoveBranchStripe(int Branch);
    void PlaceBranchStripes();
    void UpdateChoiceType();
    void SetButtonSilently(int Branch, bool Checked);

    TtvLOChoiceLayout FLayout;
    QWidget *FLine = nullptr;
    tvShape *FFrame = nullptr;
    TtvRadioButtonGroup *FGroup = nullptr;
    std::array<TtvRadioButton *, 2> FButtons{};
    std::array<QPointer<TtvStripe>, 2> FBranchStripes;
    THandlerPointer<TLOParentedNodeHandler> FElement;
    bool FControlsAssigned = false;
};

} // namespace tv::founding
