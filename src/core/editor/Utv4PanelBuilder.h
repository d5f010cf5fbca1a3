#pragma once

// Panels described as tables: each row names a control's kind, object name, caption,
// place and options, and the element it shows (a path below the frame's handler). One
// builder makes the widgets; binding and unbinding walk the same table.

#include "core/editor/Utv4Stripe.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"

#include <QRect>
#include <QString>

#include <span>

class QWidget;

namespace tv {

enum class TtvPanelControl {
    Label,
    // A label whose text wraps within its width.
    WrapLabel,
    BoldLabel,
    Edit,
    NumEdit,
    CheckBox,
    Memo,
    XMLLabel,
    Shape,
    Date,
    DateSimple,
    FirmRegNo,
    TwoBoxes,
    // An edit with a drop-down of Lines, if any; given Lines, read-only unless MaxLength is set.
    EditWithList,
    // An information icon; the caption holds the hint's lines, "\n" between them.
    Info,
    ZipNo,
    // The bound choice of the radio buttons that name it as their Group.
    RadioGroup,
    RadioButton,
    Button,
    // An embedded stripe of StripeClass, or made by Factory, given the element's handler.
    Stripe,
};

struct TtvPanelRow;
// Makes a row's control as a child of Frame, for controls of an editor's own library.
using TtvRowFactory = QWidget *(*)(QWidget *Frame, const TtvPanelRow &Row);

struct TtvPanelRow
{
    TtvPanelControl Kind = TtvPanelControl::Label;
    const char *ObjectName = "";
    const char *Caption = ""; // UTF-8
    QRect Geometry; // a width of 0 keeps the control's own size
    // Element path below the frame's handler, "/" between steps; empty: not bound.
    const char *Path = "";
    int MaxLength = 0;
    const char *TxtChecked = nullptr;
    const char *TxtUnchecked = nullptr;
    bool Printable = true;
    // The request kinds the control exists in; dtNone: all. Others get it deleted.
    TDocumentType OnlyIn = dtNone;
    int FontSize = 0; // points; 0: the control's default
    // Lines of a drop-down, "\n" between them (UTF-8); a button's hint.
    const char *Lines = nullptr;
    // The object name of a radio button's group.
    const char *Group = nullptr;
    bool Hidden = false;
    bool HungarianOnly = false;
    TtvStripeClass StripeClass = nullptr;
    TtvRowFactory Factory = nullptr;
};

using TtvPanelTable = std::span<const TtvPanelRow>;

// Creates every control of the table as a child of Frame. The frame then keeps its
// row breaks (below) up to date whenever it is resized.
void BuildPanel(QWidget *Frame, TtvPanelTable Rows);
// The height a slice of a panel may take on a sheet under a group header.
int PrintedPageSpace();
// A panel whose own breaks cannot cut it into slices of PrintedPageSpace would print in
// one piece running past the sheet's bottom, so it may then be cut between its rows:
// below every control whose bottom edge no other control crosses, and above every bold
// heading, never right below one. Other panels keep only the breaks their own code sets.
// The frame re-applies this whenever it is resized or shown.
void AllowRowBreaks(QWidget *Frame);
// Gives every wrapping caption (check boxes, wrapping labels) the height its text needs
// in the current font, moving the controls below down by what it grew; answers the
// total growth, by which the frame should grow.
int FitWrappedCaptions(QWidget *Frame, TtvPanelTable Rows);
// Deletes the controls whose row is for another request kind than Kind.
void DropControlsNotIn(QWidget *Frame, TtvPanelTable Rows, TDocumentType Kind);
// The handler of the element at Path below Handler, or null when the element or its
// handler does not exist.
TtvNodeHandler *HandlerAt(TtvNodeHandler *Handler, const QString &Path);
// Binds each row with a path to its control; rows without a control or a handler are
// skipped (the table tests check that every path has its handler).
void AssignPanel(QWidget *Frame, TtvPanelTable Rows, TtvNodeHandler *Handler);
// Lets go of every binding AssignPanel made.
void UnassignPanel(QWidget *Frame, TtvPanelTable Rows, TtvNodeHandler *Handler);

} // namespace tv
