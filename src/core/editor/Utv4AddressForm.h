#pragma once

// A structured address of eleven parts on a paper: one read-only line, and, while the line
// holds the focus, a floating form above it in which the parts are edited. The parts are
// bound to the address's children, so every keystroke is in the element at once; OK only
// hides the form, Mégse puts back what the fields held when it was shown, Törlés empties
// the address. Each editor derives its own line and form and says which of its handlers
// are addresses; the layout, the binding by child name, the placement and the focus rules
// are shared.

#include "core/editor/Utv4PanelBuilder.h"
#include "core/editor/Utv4PickLines.h"
#include "core/editor/Utv4Stripe.h"
#include "core/model/Utv4HandlerPointer.h"
#include "core/model/Utv4Intf.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QPushButton;

namespace tv {

class TtvEdit;
class TtvEditWithList;
class TtvMemo;
class TtvNodeHandler;
class TtvZipNoFiller;

// The form's controls, its labels and the child each field binds (a path below the address).
TtvPanelTable AddressEditRows();
// The eleven children of an address, in the order of its parts.
const std::array<QString, 11> &AddressPartNames();

// Puts Window so that its bottom edge stands 3 pixels above Anchor and its left edge on
// Anchor's left; where the screen has no room above, just below Anchor. The window stays
// within the screen's available area either way.
void PlaceWindowAtAnchor(QWidget *Window, const QWidget *Anchor);

// Widget is Outer or lies inside it, across windows (a drop-down list is a window of its own).
bool WidgetInside(const QWidget *Outer, const QWidget *Widget);

class TtvAddressForm : public QDialog
{
    Q_OBJECT

public:
    explicit TtvAddressForm(QWidget *AOwner = nullptr);
    ~TtvAddressForm() override;

    TtvNodeHandler *AddressNode() const { return FAddress.data(); }
    // Binds the eleven fields to the address's children (the fields show its texts) and
    // the postal code to the town and district filling; null unbinds.
    void SetAddressNode(TtvNodeHandler *Value);
    // Event is told, with the form as sender, after a field's text has reached the
    // element (and after any other change of the bound address while bound).
    void DistributeOnChange(TNotifyEvent Event);
    // Offers every non-empty address of the bound address's document, each text once,
    // sorted; the addresses themselves are not searched further.
    void FillEditList();
    // Sets the eleven fields, and so the bound address, to the parts of Element.
    void FillFieldsFromXMLNode(const IXMLNode &Element);
    // Lets go of the postal code's subscription.
    void UnsibscribeZipNoFiller();

    // Told before the form hides, however it closes.
    void SetOnClose(TNotifyEvent Value) { FOnClose = std::move(Value); }

    // The eleven fields in the order of the address's parts.
    std::array<TtvEdit *, 11> Fields() const;
    // What the fields held when the form was last shown.
    const std::array<QString, 11> &ShownTexts() const { return FShownTexts; }

    TtvEditWithList *tvedtwlCimek = nullptr;
    TtvEditWithList *tvedtwlOrszagkod = nullptr;
    TtvEdit *tvedtIrsz = nullptr;
    TtvEditWithList *tvedtwlHelysegnev = nullptr;
    TtvEdit *tvedtKerulet = nullptr;
    TtvEdit *tvedtKozterulet = nullptr;
    TtvEdit *tvedtJelleg = nullptr;
    TtvEdit *tvedtHsz = nullptr;
    TtvEdit *tvedtEp = nullptr;
    TtvEdit *tvedtLph = nullptr;
    TtvEdit *tvedtEm = nullptr;
    TtvEdit *tvedtAj = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnClear = nullptr;
    QPushButton *btnCancel = nullptr;
    TtvZipNoFiller *tvZipNoFiller1 = nullptr;

protected:
    // Handler is an address of this editor's model: listed, and not searched below.
    virtual bool IsAddressHandler(TtvNodeHandler *Handler) const = 0;
    // The parts of a listed address, in the order of Fields().
    virtual std::array<QString, 11> AddressTexts(TtvNodeHandler *Address) const;
    // Törlés: empties the bound address; the form closes after.
    virtual void ClearAddress();

    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    void tvedtwlCimekChange();
    void btnCancelClick();
    void btnClearClick();
    void CollectAddresses(TtvNodeHandler *Handler);

    THandlerPointer<TtvNodeHandler> FAddress;
    THandlerPointer<TtvNodeHandler> FIrszNode;
    int FIrszToken = -1;
    int FChangeToken = -1;
    TNotifyEvent FOnChange;
    TNotifyEvent FOnClose;
    TtvPickLines FAddressLines;
    // The field texts when the form was shown, for Mégse.
    std::array<QString, 11> FShownTexts;
};

// The address line: a read-only memo filling the stripe. Entering it opens the form (once
// the focus change is over, and only while the line still holds the focus and has none);
// leaving it for anything but its own form releases the form. At most one form per line.
class TtvAddressLine : public TtvStripe
{
    Q_OBJECT

public:
    TtvAddressLine(QWidget *AOwner, const QString &MemoName);
    ~TtvAddressLine() override;

    // The open form, or null.
    TtvAddressForm *Form() const { return FForm; }
    // Shows the bound address on the line.
    virtual void UpdateMemo();

    TtvMemo *Memo() const { return FMemo; }

protected:
    // The bound address, or null; no form opens without one.
    virtual TtvNodeHandler *BoundAddress() const = 0;
    // A new form of the editor's own class, without owner.
    virtual TtvAddressForm *CreateForm() = 0;
    // The form has been bound and shown.
    virtual void FormOpened(TtvAddressForm *Form) { Q_UNUSED(Form); }

    void DoEnter() override;
    void resizeEvent(QResizeEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

    void ShowForm();
    void FreeForm();

private:
    void OpenForm();
    bool HoldsFocus() const;
    void FocusMoved(QWidget *Now);

    TtvMemo *FMemo = nullptr;
    QPointer<TtvAddressForm> FForm;
    QMetaObject::Connection FFocusMoved;
};

} // namespace tv
