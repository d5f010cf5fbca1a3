/*
 * Turns a table of rows into child widgets of a frame and ties them to the XML elements they show.
 * BuildPanel comes first, DropControlsNotIn may then delete the controls of other request kinds,
 * and AssignPanel binds what is left. No widget pointers are kept: the later steps find a control
 * again among the frame's direct children by its row's object name, so names must be unique within
 * a frame and stay unchanged after building. UnassignPanel walks the same rows and paths to undo
 * the binding.
 */
#include "request/view/Utv4PanelBuilder.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4Shape.h"
#include "core/editor/Utv4XMLLabel.h"
#include "core/editor/Utv4ZipNoHandler.h"

#include <QWidget>

namespace tv::request {

namespace {

QWidget *MakeControl(QWidget *Frame, const TtvPanelRow &Row)
{
    const QString caption = QString::fromUtf8(Row.Caption);
    QWidget *w = nullptr;
    // Each kind needs a case here, since w starts as null and is used right after the switch.
    switch (Row.Kind) {
    case TtvPanelControl::Label:
    case TtvPanelControl::WrapLabel:
    case TtvPanelControl::BoldLabel: {
        auto *l = new TtvLabel(Frame);
        l->setText(caption);
        l->setWordWrap(Row.Kind == TtvPanelControl::WrapLabel);
        if (Row.Kind == TtvPanelControl::BoldLabel) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        w = l;
        break;
    }
    case TtvPanelControl::Edit:
    case TtvPanelControl::NumEdit: {
        auto *e = Row.Kind == TtvPanelControl::NumEdit ? new TtvNumEdit(Frame) : new TtvEdit(Frame);
        // A MaxLength of 0 leaves the edit's own limit in force.
        if (Row.MaxLength > 0)
            e->setMaxLength(Row.MaxLength);
        e->setToolTip(caption);
        w = e;
        break;
    }
    case TtvPanelControl::CheckBox: {
        auto *c = new TtvCheckBox(Frame);
        c->SetCaption(caption);
        if (Row.TxtChecked)
            c->SetTxtChecked(QString::fromUtf8(Row.TxtChecked));
        if (Row.TxtUnchecked)
            c->SetTxtUnchecked(QString::fromUtf8(Row.TxtUnchecked));
        c->SetPrintable(Row.Printable);
        w = c;
        break;
    }
    case TtvPanelControl::Memo: {
        auto *m = new TtvMemo(Frame);
        m->setToolTip(caption);
        w = m;
        break;
    }
    case TtvPanelControl::XMLLabel: {
        auto *l = new TtvXMLLabel(Frame);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        w = l;
        break;
    }
    case TtvPanelControl::Info: {
        auto *i = new TtvInfo(Frame);
        i->SetFormattedHint(caption.split(u'\n'));
        i->Loaded();
        w = i;
        break;
    }
    case TtvPanelControl::FirmRegNo:
    case TtvPanelControl::ZipNo: {
        TFramedBoxes *b = Row.Kind == TtvPanelControl::ZipNo ? static_cast<TFramedBoxes *>(new TtvZipNoHandler(Frame))
                                                              : new TtvFirmRegNo(Frame);
        b->setToolTip(caption);
        b->Loaded();
        w = b;
        break;
    }
    case TtvPanelControl::Shape: {
        auto *s = new tvShape(Frame);
        s->SetBrush(Qt::NoBrush);
        w = s;
        break;
    }
    }
    // Starts from the widget's current font, so a BoldLabel with a FontSize stays bold.
    if (Row.FontSize > 0) {
        QFont f = w->font();
        f.setPointSize(Row.FontSize);
        w->setFont(f);
    }
    w->setObjectName(QString::fromLatin1(Row.ObjectName));
    // With QRect(8, 20, 0, 0) the control is only moved to 8, 20 and its size is left alone.
    if (Row.Geometry.width() > 0)
        w->setGeometry(Row.Geometry);
    else
        w->move(Row.Geometry.topLeft());
    return w;
}

// Null when the control was dropped or never built, and also when the widget found does not
// implement the input interface.
ItvXMLInputControl *InputOf(QWidget *Frame, const TtvPanelRow &Row)
{
    QWidget *w = Frame->findChild<QWidget *>(QString::fromLatin1(Row.ObjectName), Qt::FindDirectChildrenOnly);
    return dynamic_cast<ItvXMLInputControl *>(w);
}

} // namespace

void BuildPanel(QWidget *Frame, TtvPanelTable Rows)
{
    for (const TtvPanelRow &row : Rows)
        MakeControl(Frame, row);
}

void DropControlsNotIn(QWidget *Frame, TtvPanelTable Rows, TDocumentType Kind)
{
    // A deleted widget leaves the frame's children at once, so InputOf answers null for its row
    // from then on and the binding steps pass over it.
    for (const TtvPanelRow &row : Rows)
        if (row.OnlyIn != dtNone && row.OnlyIn != Kind)
            delete Frame->findChild<QWidget *>(QString::fromLatin1(row.ObjectName), Qt::FindDirectChildrenOnly);
}

TtvNodeHandler *HandlerAt(TtvNodeHandler *Handler, const QString &Path)
{
    if (!Handler)
        return nullptr;
    // Each step goes to the first child with that name; later siblings of the same name cannot be
    // reached. For "A/B" the walk takes the first A, then the first B within it, and does not try
    // a second A if B is missing. An empty path answers for Handler's own node.
    IXMLNode node = Handler->XMLNode();
    for (const QString &step : Path.split(u'/', Qt::SkipEmptyParts)) {
        IXMLNode found;
        for (IXMLNode child = node.FirstChild(); !child.IsNull(); child = child.NextSibling())
            if (child.NodeName() == step) {
                found = child;
                break;
            }
        if (found.IsNull())
            return nullptr;
        node = found;
    }
    return Handler->GetHandler(node);
}

void AssignPanel(QWidget *Frame, TtvPanelTable Rows, TtvNodeHandler *Handler)
{
    for (const TtvPanelRow &row : Rows) {
        // Tests for an empty string, so Path must point to one and may not be null.
        if (!*row.Path)
            continue;
        ItvXMLInputControl *control = InputOf(Frame, row);
        TtvNodeHandler *handler = HandlerAt(Handler, QString::fromUtf8(row.Path));
        if (control && handler)
            handler->SetXMLInputControl(control);
    }
}

void UnassignPanel(QWidget *Frame, TtvPanelTable Rows, TtvNodeHandler *Handler)
{
    for (const TtvPanelRow &row : Rows) {
        if (!*row.Path)
            continue;
        TtvNodeHandler *handler = HandlerAt(Handler, QString::fromUtf8(row.Path));
        // Lets go only where the handler still holds this frame's control; if another panel has
        // been bound to the element in the meantime, that binding stays.
        if (handler && handler->XMLInputControl() == InputOf(Frame, row))
            handler->SetXMLInputControl(nullptr);
    }
}

} // namespace tv::request
