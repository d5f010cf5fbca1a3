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

class TtvEdit;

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
    // A check box that is an item of the radio group named by Group.
    CheckItem,
    // The kinds below are made by the row's Factory, from the editor library that has
    // their class; a row of any kind may name a factory, which then makes its control.
    // The request editor's address and share stripes.
    Address,
    Reszveny,
    ReszvenyX,
    // A check text (Caption, TxtChecked, Group: its group's object name; rfUnnumbered).
    CheckText,
    // The non-visual group of check texts, bound to Path (TxtUnchecked; Lines: the
    // numbering prefix, Caption: the postfix, empty: ")").
    CheckTextGroup,
    // A repeat container of StripeClass rows (Minimum, Maximum, rfNoButtons) bound to
    // the list or section at Path.
    Container,
    // A button that fills the memo named by Target through a picker (PickerKind).
    NameButton,
    // A label whose Caption holds "sorszám", replaced by its item's number: the digits,
    // the serial letters (rfSerialLetters) or the letters of the item's index
    // (rfIndexLetters); with rfOnlyWithMore hidden while the list holds one item.
    Numbering,
    // A one-pixel printable line under a label, hidden at start: the underline of an
    // alternative whose wording a label carries (an alternative's Shows).
    HiddenUnderline,
    // The coupling of an alternative (the check text named by Group) with what belongs to
    // it: typing a value into Target (trimmed with rfTrimValue) chooses it; choosing it
    // empties the controls named in Clears; the controls named in Shows are visible only
    // while it is chosen; those named in Bolds are bold while its mark is on. Names are
    // separated by ",". It makes no object.
    Alternative,
};

// Options of a row.
enum TtvPanelRowFlag : unsigned {
    rfUpperCase = 1u << 0,
    rfDigitsOnly = 1u << 1,
    rfDecimal = 1u << 2,
    rfReadOnly = 1u << 3,
    // A list's drop-down button shows even without Lines.
    rfButton = 1u << 4,
    // Address stripes: Hungarian only, or Hungarian and foreign.
    rfHungarian = 1u << 5,
    rfMixedAddress = 1u << 6,
    // A printed page may break before the row.
    rfBreakBefore = 1u << 7,
    // Freed in a registration request, with the change controls.
    rfRegistrationFree = 1u << 8,
    rfDisabled = 1u << 9,
    rfWordWrap = 1u << 10,
    // The control keeps its own size; Geometry places it.
    rfOwnSize = 1u << 11,
    // With rfOwnSize: Geometry's height is the band designed for the control, and one
    // of another height moves the rows below it and the frame by the difference.
    rfBand = 1u << 12,
    // Radio and check items: the caption on the left of the box.
    rfRightJustify = 1u << 13,
    // Check texts without a numbering label.
    rfUnnumbered = 1u << 14,
    rfSerialLetters = 1u << 15,
    // Numbering shown only while the list holds more than one item.
    rfOnlyWithMore = 1u << 16,
    // Containers: no add and delete buttons.
    rfNoButtons = 1u << 17,
    rfIndexLetters = 1u << 18,
    rfTrimValue = 1u << 19,
};

// The agent kinds a person or firm stripe of the request editor offers.
#ifndef Q_MOC_RUN
enum TtvPanelAgents : unsigned { caNone = 0, caKézbesítési = 1u << 0, caKiskorú = 1u << 1 };
#endif

struct TtvPanelRow;
// Makes a row's control as a child of Frame, for controls of an editor's own library. A
// factory of a non-visual object makes it as a child of Frame, names it, and answers null.
using TtvRowFactory = QWidget *(*)(QWidget *Frame, const TtvPanelRow &Row);
// Binds a row's object to its handler, where the object's kind alone does not say how.
using TtvRowBinder = void (*)(QObject *Object, const TtvPanelRow &Row, TtvNodeHandler *Handler);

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
    unsigned Flags = 0; // TtvPanelRowFlag
    // A stripe the factory makes by its class's name.
    const char *ClassName = nullptr;
    // How the object takes its handler; null: a stripe gets it and binds its controls,
    // an input control (a check-text group too) becomes its input control.
    TtvRowBinder Bind = nullptr;
    // Options of an embedded person or firm stripe of the request editor: the agent kinds
    // offered, the address options, re-captioned boxes and heading (null: the stripe's).
    unsigned Agents = 0;
    bool DeleteLowerAddress = false;
    bool UpperAddressForeign = false;
    const char *AgentCaption = nullptr;
    const char *NoTaxIdCaption = nullptr;
    const char *NoForeignTaxIdCaption = nullptr;
    const char *StripeTitle = nullptr;
    // Containers: the bounds on the number of rows.
    int Minimum = 1;
    int Maximum = 2147483647;
    // Name buttons: the memo they fill, and which picker.
    const char *Target = nullptr;
    int PickerKind = 0;
    // Alternatives: the controls it empties, shows and makes bold.
    const char *Clears = nullptr;
    const char *Shows = nullptr;
    const char *Bolds = nullptr;
};

using TtvPanelTable = std::span<const TtvPanelRow>;

// Creates every control of the table as a child of Frame, in order. A control of an
// rfBand row of another height than its band moves the rows below it and the frame. The
// frame then keeps its row breaks (below) up to date whenever it is resized.
void BuildPanel(QWidget *Frame, TtvPanelTable Rows);
// The object a row made (a control, a radio or check-text group); null when freed.
QObject *PanelRowObject(QWidget *Frame, const TtvPanelRow &Row);
// Typed letters come out in capitals; digits only.
void SetUpperCase(TtvEdit *Edit);
void SetDigitsOnly(TtvEdit *Edit);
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
// handler does not exist; a step "." stays where it is ("." is Handler itself).
TtvNodeHandler *HandlerAt(TtvNodeHandler *Handler, const QString &Path);
// Binds each row with a path to its object, top to bottom, by what the object is (or by
// the row's binder); rows without an object or a handler are skipped (the table tests
// check that every path has its handler).
void AssignPanel(QWidget *Frame, TtvPanelTable Rows, TtvNodeHandler *Handler);
// Lets go of every binding AssignPanel made, in the reverse order.
void UnassignPanel(QWidget *Frame, TtvPanelTable Rows, TtvNodeHandler *Handler);
// Fills the Numbering rows from the number of an item: Serial is its "sorszám", Index its
// place in its list, Count the list's length.
void FillNumbering(QWidget *Frame, TtvPanelTable Rows, int Serial, int Index, int Count);

} // namespace tv
