#include "request/view/Utv4CegfRows.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Date.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Stripe.h"
#include "core/editor/Utv4ZipNoHandler.h"
#include "request/view/Utv4Address.h"
#include "request/view/Utv4Reszveny.h"

#include <QRegularExpressionValidator>
#include <QValidator>

#include <utility>
#include <vector>

namespace tv::request {

namespace {

class TUpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &Input, int &) const override
    {
        Input = Input.toUpper();
        return Acceptable;
    }
};

QString Utf8(const char *Text)
{
    return Text ? QString::fromUtf8(Text) : QString();
}

QString NameOf(const TCegfRow &Row)
{
    return QString::fromLatin1(Row.ObjectName);
}

bool IsStripeRow(const TCegfRow &Row)
{
    switch (Row.Kind) {
    case TCegfControl::Address:
    case TCegfControl::Reszveny:
    case TCegfControl::ReszvenyX:
    case TCegfControl::Stripe:
        return true;
    default:
        return false;
    }
}

// The plain kinds the panel builder makes.
bool BuilderKind(TCegfControl Kind, TtvPanelControl &Out)
{
    switch (Kind) {
    case TCegfControl::Label: Out = TtvPanelControl::Label; return true;
    case TCegfControl::BoldLabel: Out = TtvPanelControl::BoldLabel; return true;
    case TCegfControl::Edit: Out = TtvPanelControl::Edit; return true;
    case TCegfControl::NumEdit: Out = TtvPanelControl::NumEdit; return true;
    case TCegfControl::CheckBox: Out = TtvPanelControl::CheckBox; return true;
    case TCegfControl::Memo: Out = TtvPanelControl::Memo; return true;
    default: return false;
    }
}

QWidget *MakeExtra(QWidget *Frame, const TCegfRow &Row)
{
    const QString caption = Utf8(Row.Caption);
    switch (Row.Kind) {
    case TCegfControl::Date:
        return new TtvDate(Frame);
    case TCegfControl::RadioItem:
    case TCegfControl::CheckItem: {
        TCRBase *item = nullptr;
        if (Row.Kind == TCegfControl::RadioItem)
            item = new TtvRadioButton(Frame);
        else
            item = new TtvCheckBox(Frame);
        item->SetCaption(caption);
        item->SetAlignment(taRightJustify);
        item->SetTxtChecked(Row.TxtChecked ? Utf8(Row.TxtChecked) : caption);
        auto *group = Frame->findChild<TtvRadioButtonGroup *>(Utf8(Row.Extra), Qt::FindDirectChildrenOnly);
        Q_ASSERT(group);
        item->SetRadioButtonGroup(group);
        return item;
    }
    case TCegfControl::EditWithList: {
        auto *list = new TtvEditWithList(Frame);
        if (Row.Extra) {
            QStringList lines = Utf8(Row.Extra).split(u'\n');
            list->SetLines(lines);
        }
        list->SetButtonVisible((Row.Flags & crButton) != 0);
        list->SetReadOnly((Row.Flags & crReadOnly) != 0);
        if (Row.MaxLength > 0)
            list->setMaxLength(Row.MaxLength);
        return list;
    }
    case TCegfControl::ZipNo:
        return new TtvZipNoHandler(Frame);
    case TCegfControl::Address: {
        auto *address = new TtvAddress(Frame);
        if (!caption.isEmpty())
            address->SetTitle(caption);
        return address;
    }
    case TCegfControl::Reszveny:
        return new TtvReszveny(Frame);
    case TCegfControl::ReszvenyX:
        return new TtvReszvenyX(Frame);
    case TCegfControl::Stripe:
        if (TtvStripe *stripe = MakeEmbeddedStripe(Row.Extra, Frame)) {
            ConfigureEmbeddedStripe(stripe, Row);
            return stripe;
        }
        return nullptr;
    default:
        return nullptr;
    }
}

void ApplyFlags(QWidget *W, const TCegfRow &Row)
{
    if (auto *edit = qobject_cast<TtvEdit *>(W)) {
        if (Row.Flags & crUpperCase)
            SetUpperCase(edit);
        if (Row.Flags & crDigitsOnly)
            SetDigitsOnly(edit);
        if (auto *num = qobject_cast<TtvNumEdit *>(edit))
            num->SetDecimalPointAllowed((Row.Flags & crDecimal) != 0);
    }
    if (auto *label = qobject_cast<TtvLabel *>(W); label && (Row.Flags & crWordWrap))
        label->setWordWrap(true);
    if (auto *memo = qobject_cast<TtvMemo *>(W); memo && (Row.Flags & crReadOnly))
        memo->setReadOnly(true);
    if (Row.Flags & crDisabled)
        W->setEnabled(false);
    if (Row.Flags & crBreakBefore)
        if (auto *printable = dynamic_cast<IPrintable *>(W))
            printable->SetMightBreakBefore(true);
}

ItvXMLInputControl *InputOf(QObject *Object)
{
    return dynamic_cast<ItvXMLInputControl *>(Object);
}

void SetStripeHandler(QObject *Object, const TCegfRow &Row, TtvNodeHandler *Handler)
{
    if (auto *address = qobject_cast<TtvAddress *>(Object)) {
        if (Row.Flags & crHungarian)
            address->SetHungarian();
        else
            address->SetMixedForeignHungarian();
        address->SetNodeHandler(Handler);
    } else if (auto *stripe = qobject_cast<TtvStripe *>(Object)) {
        if (Row.Kind == TCegfControl::Stripe)
            ConfigureEmbeddedStripe(stripe, Row);
        stripe->SetNodeHandler(Handler);
    }
}

} // namespace

void SetUpperCase(TtvEdit *Edit)
{
    Edit->setValidator(new TUpperCaseValidator(Edit));
}

void SetDigitsOnly(TtvEdit *Edit)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    Edit->setValidator(new QRegularExpressionValidator(digits, Edit));
}

void BuildCegfRows(QWidget *Frame, TCegfTable Rows)
{
    // Where an embedded stripe of another height than its band ended in the layout, and
    // by how much the rows below it move.
    std::vector<std::pair<int, int>> shifts;
    const auto shiftAt = [&shifts](int Top) {
        int delta = 0;
        for (const auto &[bottom, by] : shifts)
            if (Top >= bottom)
                delta += by;
        return delta;
    };
    int grown = 0;
    for (const TCegfRow &row : Rows) {
        QWidget *w = nullptr;
        TtvPanelControl plain{};
        if (row.Kind == TCegfControl::RadioGroup) {
            auto *group = new TtvRadioButtonGroup(Frame);
            group->setObjectName(NameOf(row));
            continue;
        }
        const QRect geometry = row.Geometry.translated(0, shiftAt(row.Geometry.top()));
        if (BuilderKind(row.Kind, plain)) {
            const TtvPanelRow one{plain, row.ObjectName, row.Caption, geometry, "", row.MaxLength,
                                  row.TxtChecked, row.TxtUnchecked};
            BuildPanel(Frame, TtvPanelTable(&one, 1));
            w = Frame->findChild<QWidget *>(NameOf(row), Qt::FindDirectChildrenOnly);
        } else {
            w = MakeExtra(Frame, row);
            if (w) {
                w->setObjectName(NameOf(row));
                if (IsStripeRow(row) || row.Kind == TCegfControl::Date || row.Kind == TCegfControl::ZipNo)
                    w->move(geometry.topLeft());
                else
                    w->setGeometry(geometry);
                w->show();
            }
        }
        if (!w)
            continue;
        ApplyFlags(w, row);
        // A stripe of another height than its band makes room or closes up below it.
        if (IsStripeRow(row) && row.Geometry.height() > 0) {
            const int delta = w->height() - row.Geometry.height();
            if (delta != 0) {
                shifts.emplace_back(row.Geometry.bottom() + 1, delta);
                grown += delta;
            }
        }
    }
    if (grown != 0)
        Frame->resize(Frame->width(), Frame->height() + grown);
}

QObject *CegfRowObject(QWidget *Frame, const TCegfRow &Row)
{
    if (Row.Kind == TCegfControl::RadioGroup)
        return Frame->findChild<TtvRadioButtonGroup *>(NameOf(Row), Qt::FindDirectChildrenOnly);
    return Frame->findChild<QWidget *>(NameOf(Row), Qt::FindDirectChildrenOnly);
}

void AssignCegfRows(QWidget *Frame, TCegfTable Rows, TtvNodeHandler *Handler)
{
    for (const TCegfRow &row : Rows) {
        if (!*row.Path)
            continue;
        QObject *object = CegfRowObject(Frame, row);
        TtvNodeHandler *handler = HandlerAt(Handler, QString::fromUtf8(row.Path));
        if (!object || !handler)
            continue;
        if (IsStripeRow(row))
            SetStripeHandler(object, row, handler);
        else if (ItvXMLInputControl *control = InputOf(object))
            handler->SetXMLInputControl(control);
    }
}

void UnassignCegfRows(QWidget *Frame, TCegfTable Rows, TtvNodeHandler *Handler)
{
    for (auto it = Rows.rbegin(); it != Rows.rend(); ++it) {
        const TCegfRow &row = *it;
        if (!*row.Path)
            continue;
        QObject *object = CegfRowObject(Frame, row);
        if (!object)
            continue;
        if (IsStripeRow(row)) {
            if (auto *stripe = qobject_cast<TtvStripe *>(object); stripe && stripe->NodeHandler())
                stripe->UnassignControls();
            continue;
        }
        TtvNodeHandler *handler = HandlerAt(Handler, QString::fromUtf8(row.Path));
        if (handler && handler->XMLInputControl() == InputOf(object))
            handler->SetXMLInputControl(nullptr);
    }
}

} // namespace tv::request
