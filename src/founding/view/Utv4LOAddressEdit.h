#pragma once

// The floating form in which the eleven parts of a structured address are edited while
// its line on the paper holds the focus. The parts are bound to the address's children,
// so every keystroke is in the element at once; OK only hides the form, Mégse puts back
// what the fields held when it was shown, Törlés empties the address.
//
// The layout, the binding by child name and the placement beside the line ask nothing of
// the founding model but the eleven child names, so another editor's address form can be
// built on them.

#include "core/editor/Utv4PanelBuilder.h"
#include "core/editor/Utv4PickLines.h"
#include "core/model/Utv4HandlerPointer.h"
#include "core/model/Utv4Intf.h"

#include <QDialog>

#include <array>

class QPushButton;

namespace tv {
class TtvEdit;
class TtvEditWithList;
class TtvNodeHandler;
class TtvZipNoFiller;
} // namespace tv

namespace tv::founding {

class TTCTagoltCím;

// The form's controls, its labels and the child each field binds (a path below the address).
TtvPanelTable AddressEditRows();

// Puts Window so that its bottom edge stands 3 pixels above Anchor and its left edge on
// Anchor's left; where the screen has no room above, just below Anchor. The window stays
// within the screen's available area either way.
void PlaceWindowAtAnchor(QWidget *Window, const QWidget *Anchor);

class TtvLOAddressEdit : public QDialog
{
    Q_OBJECT

public:
    explicit TtvLOAddressEdit(QWidget *AOwner = nullptr);
    ~TtvLOAddressEdit() override;

    TTCTagoltCím *TCTagoltCím() const;
    // Binds the eleven fields to the address's children (the fields show its texts) and
    // the postal code to the town and district filling; null unbinds.
    void SetTCTagoltCím(TTCTagoltCím *Value);
    // Event is told, with the form as sender, after a field's text has reached the
    // element (and after any other change of the bound address while bound).
    void DistributeOnChange(TNotifyEvent Event);
    // Offers every non-empty address of the bound address's document, each text once.
    void FillEditList();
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
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    void Loaded();
    void tvedtwlCimekChange();
    void btnCancelClick();
    void btnClearClick();
    void CollectAddresses(TtvNodeHandler *Handler);

    THandlerPointer<TtvNodeHandler> FTCTagoltCím;
    THandlerPointer<TtvNodeHandler> FIrszNode;
    int FIrszToken = -1;
    int FChangeToken = -1;
    TNotifyEvent FOnChange;
    TNotifyEvent FOnClose;
    TtvPickLines FAddressLines;
    // The field texts when the form was shown, for Mégse.
    std::array<QString, 11> FShownTexts;
};

} // namespace tv::founding
