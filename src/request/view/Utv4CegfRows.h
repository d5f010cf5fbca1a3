#pragma once

// The rows of the company-form panels as data: each row names a control's kind, object
// name, caption, place and options, and the element it shows (a path below the panel's
// sub-entry). The plain controls are made by the panel builder; this adds what these
// panels need beyond it: dates, radio groups, lists, digit boxes and embedded stripes.

#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"
#include "core/editor/Utv4PanelBuilder.h"

#include <QRect>

#include <span>

class QWidget;

namespace tv {
class TtvEdit;
class TtvStripe;
} // namespace tv

namespace tv::request {

enum class TCegfControl {
    Label,
    BoldLabel,
    Edit,
    NumEdit,
    CheckBox,
    Memo,
    Date,
    // The group object that binds the choice; its items follow with Group set.
    RadioGroup,
    RadioItem,
    // A check box that is an item of a radio group.
    CheckItem,
    EditWithList,
    ZipNo,
    Address,
    Reszveny,
    ReszvenyX,
    // A person, firm or agent stripe registered by its class name.
    Stripe,
};

enum TCegfRowFlag : unsigned {
    crUpperCase = 1u << 0,
    crDigitsOnly = 1u << 1,
    crDecimal = 1u << 2,
    crReadOnly = 1u << 3,
    crButton = 1u << 4,
    // Address stripes: Hungarian only, or Hungarian and foreign.
    crHungarian = 1u << 5,
    crMixedAddress = 1u << 6,
    // A printed page may break before the row.
    crBreakBefore = 1u << 7,
    // Freed in a registration request, with the change controls.
    crRegistrationFree = 1u << 8,
    // Disabled in the layout.
    crDisabled = 1u << 9,
    // Wrapped over several lines.
    crWordWrap = 1u << 10,
};

// The agent kinds a person or firm stripe offers (moc reads only ASCII names).
#ifndef Q_MOC_RUN
enum TCegfAgents : unsigned { caNone = 0, caKézbesítési = 1u << 0, caKiskorú = 1u << 1 };
#endif

struct TCegfRow
{
    TCegfControl Kind = TCegfControl::Label;
    const char *ObjectName = "";
    const char *Caption = ""; // UTF-8
    QRect Geometry;
    // Element path below the panel's sub-entry, "/" between steps; empty: not bound.
    const char *Path = "";
    int MaxLength = 0;
    const char *TxtChecked = nullptr; // check boxes and radio items; null: the caption
    const char *TxtUnchecked = nullptr;
    unsigned Flags = 0;
    // Radio items: the group's object name. Lists: the lines, "\n" between them.
    // Stripes: the stripe class's name.
    const char *Extra = nullptr;
    // Stripes: the agent kinds offered and the address options.
    unsigned Agents = 0;
    bool DeleteLowerAddress = false;
    bool UpperAddressForeign = false;
    // Stripes: the re-captioned agent box and tax-identifier boxes (null: the stripe's).
    const char *AgentCaption = nullptr;
    const char *NoTaxIdCaption = nullptr;
    const char *NoForeignTaxIdCaption = nullptr;
    // Stripes: their own heading (null: the stripe's).
    const char *StripeTitle = nullptr;
};

using TCegfTable = std::span<const TCegfRow>;

// Creates every control of the table inside Frame. An embedded stripe taller or shorter
// than its row's height moves the rows below it and the frame's height by the difference.
void BuildCegfRows(QWidget *Frame, TCegfTable Rows);
// The control (or radio group) of a row; null when freed.
QObject *CegfRowObject(QWidget *Frame, const TCegfRow &Row);
// Binds every row with a path, top to bottom: inputs become their handler's input
// control, stripes get their options and then their handler.
void AssignCegfRows(QWidget *Frame, TCegfTable Rows, TtvNodeHandler *Handler);
// Lets go of the bindings in the reverse order.
void UnassignCegfRows(QWidget *Frame, TCegfTable Rows, TtvNodeHandler *Handler);

// The person, firm and agent stripe of a class name (null for a name it does not know),
// and the options of its row: agent kinds, address options, re-captioned boxes.
TtvStripe *MakeEmbeddedStripe(const char *ClassName, QWidget *Owner);
void ConfigureEmbeddedStripe(TtvStripe *Stripe, const TCegfRow &Row);

// Typed letters come out in capitals; digits only.
void SetUpperCase(TtvEdit *Edit);
void SetDigitsOnly(TtvEdit *Edit);

} // namespace tv::request
