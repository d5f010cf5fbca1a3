#pragma once

// The rows of the company-form panels: panel-builder rows below the panel's sub-entry.
// What these panels need beyond the builder's own controls are the request editor's
// stripes, made by the rows' factories: addresses, shares and the embedded person, firm
// and agent stripes with their options.

#include "core/editor/Utv4PanelBuilder.h"
#include "core/model/Utv4NodeHandler.h"

class QWidget;

namespace tv {
class TtvStripe;
} // namespace tv

namespace tv::request {

using TCegfControl = TtvPanelControl;
using TCegfRow = TtvPanelRow;
using TCegfTable = TtvPanelTable;

enum TCegfRowFlag : unsigned {
    crUpperCase = rfUpperCase,
    crDigitsOnly = rfDigitsOnly,
    crDecimal = rfDecimal,
    crReadOnly = rfReadOnly,
    crButton = rfButton,
    crHungarian = rfHungarian,
    crMixedAddress = rfMixedAddress,
    crBreakBefore = rfBreakBefore,
    crRegistrationFree = rfRegistrationFree,
    crDisabled = rfDisabled,
    crWordWrap = rfWordWrap,
};

// The factories and binder of the request editor's stripe rows: an address stripe
// (titled by the caption), a share or share-class stripe, a person, firm or agent stripe
// of the row's class name with its options. The binder gives a stripe its options and
// its handler; the stripe binds its own controls.
QWidget *MakeCegfAddress(QWidget *Frame, const TtvPanelRow &Row);
QWidget *MakeCegfReszveny(QWidget *Frame, const TtvPanelRow &Row);
QWidget *MakeCegfReszvenyX(QWidget *Frame, const TtvPanelRow &Row);
QWidget *MakeCegfStripe(QWidget *Frame, const TtvPanelRow &Row);
// A postal-code box as the company-form panels have it, at its own width.
QWidget *MakeCegfZipNo(QWidget *Frame, const TtvPanelRow &Row);
void BindCegfStripe(QObject *Object, const TtvPanelRow &Row, TtvNodeHandler *Handler);

// Creates every control of the table inside Frame (the panel builder).
void BuildCegfRows(QWidget *Frame, TCegfTable Rows);
// The control (or radio group) of a row; null when freed.
QObject *CegfRowObject(QWidget *Frame, const TCegfRow &Row);
// Binds every row with a path, top to bottom, and lets go in the reverse order.
void AssignCegfRows(QWidget *Frame, TCegfTable Rows, TtvNodeHandler *Handler);
void UnassignCegfRows(QWidget *Frame, TCegfTable Rows, TtvNodeHandler *Handler);

// The person, firm and agent stripe of a class name (null for a name it does not know),
// and the options of its row: agent kinds, address options, re-captioned boxes.
TtvStripe *MakeEmbeddedStripe(const char *ClassName, QWidget *Owner);
void ConfigureEmbeddedStripe(TtvStripe *Stripe, const TCegfRow &Row);

using tv::SetDigitsOnly;
using tv::SetUpperCase;

} // namespace tv::request
