#pragma once

// Panels described as tables: each row names a control's kind, object name, caption,
// place and options, and the element it shows (a path below the frame's handler). One
// builder makes the widgets; binding and unbinding walk the same table.

#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"

#include <QRect>
#include <QString>

#include <span>

class QWidget;

namespace tv::request {

// Info: the caption holds the hint's lines, "\n" between them. WrapLabel: a label whose
// text wraps within its width.
enum class TtvPanelControl { Label, BoldLabel, Edit, NumEdit, CheckBox, Memo, XMLLabel, Shape, Info, FirmRegNo, ZipNo,
                             WrapLabel };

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
};

using TtvPanelTable = std::span<const TtvPanelRow>;

// Creates every control of the table as a child of Frame.
void BuildPanel(QWidget *Frame, TtvPanelTable Rows);
// Gives every wrapping caption (check boxes, wrapping labels) the height its text needs
// in the current font, moving the controls below down by what it grew; answers the
// total growth, by which the frame should grow.
int FitWrappedCaptions(QWidget *Frame, TtvPanelTable Rows);
// Deletes the controls whose row is for another request kind than Kind.
void DropControlsNotIn(QWidget *Frame, TtvPanelTable Rows, TDocumentType Kind);
// The handler of the element at Path below Handler, or null when the element or its
// handler does not exist.
TtvNodeHandler *HandlerAt(TtvNodeHandler *Handler, const QString &Path);
// Binds each row with a path to its control; rows without a control or a handler are skipped.
void AssignPanel(QWidget *Frame, TtvPanelTable Rows, TtvNodeHandler *Handler);
// Lets go of every binding AssignPanel made.
void UnassignPanel(QWidget *Frame, TtvPanelTable Rows, TtvNodeHandler *Handler);

} // namespace tv::request
