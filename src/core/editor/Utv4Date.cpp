/*
 * Keeps a check box in step with the date in the boxes behind it. A value set by code or typed by
 * key goes through SyncCheckbox, which sets the tick without raising the click handler. A tick by
 * the user goes the other way, through InternalCheckboxClickHandler, which empties the boxes or
 * fills them from the shared global handler. Screen and print draw the captions with the same
 * routine.
 */
#include "core/editor/Utv4Date.h"

#include "core/editor/ULaidText.h"
#include "core/editor/Utv4CheckBox.h"

#include <QKeyEvent>
#include <QPainter>

namespace tv {

namespace {

THandlerPointer<TtvNodeHandler> GGlobalDateHandler;

// Pixels below the boxes; at the default height DrawCaptions also gets its font size from it.
constexpr int CaptionBand = 14;

} // namespace

ItvXMLHandlerComponent *GlobalDateHandler()
{
    return GGlobalDateHandler.data();
}

void SetGlobalDateHandler(ItvXMLHandlerComponent *Value)
{
    GGlobalDateHandler = Value;
}

TtvDate::TtvDate(QWidget *AOwner) : TFramedBoxes(AOwner)
{
    SetColCount(12);
    SetCellToFixedValue(0, QChar(), QChar());
    SetCellToFixedValue(1, QChar(), QChar());
    SetCellToFixedValue(6, QChar(), u'-');
    SetCellToFixedValue(9, QChar(), u'-');
    resize(ColCount() * DefaultColWidth() + 1, DefaultRowHeight() + CaptionBand);
    FtvCheckBox = new TtvCheckBox(this);
    FtvCheckBox->setObjectName(QStringLiteral("FtvCheckBox"));
    FtvCheckBox->setFocusPolicy(Qt::NoFocus);
    FtvCheckBox->installEventFilter(this);
    // The date is cleared or filled in first, so the subscriber already finds the new value.
    FtvCheckBox->SetOnCheckChanged([this](QObject *) {
        InternalCheckboxClickHandler();
        if (FOnCheckboxClick)
            FOnCheckboxClick(this);
    });
    PlaceCheckbox();
}

bool TtvDate::IsChecked() const
{
    return FtvCheckBox->Checked();
}

void TtvDate::PlaceCheckbox()
{
    if (FtvCheckBox)
        FtvCheckBox->setGeometry(0, 0, ColWidth(0) + ColWidth(1), DefaultRowHeight());
}

void TtvDate::resizeEvent(QResizeEvent *e)
{
    TFramedBoxes::resizeEvent(e);
    PlaceCheckbox();
}

// The two blanks shift the text so that the hyphens at 4 and 7 of "2024-05-17" fall on the fixed
// boxes 6 and 9.
void TtvDate::SetXMLValue(const QString &Value)
{
    // The first two boxes lie under the check box.
    ShowXMLValue(QStringLiteral("  ") + Value, Value);
    SyncCheckbox();
}

void TtvDate::SyncCheckbox()
{
    // The handler is taken off meanwhile: a tick set here for a newly shown date would otherwise
    // pass for the user's and could replace that date with the global one.
    const TNotifyEvent handler = FtvCheckBox->OnCheckChanged();
    FtvCheckBox->SetOnCheckChanged(nullptr);
    FtvCheckBox->SetState(GetXMLValue().trimmed().isEmpty() ? cbUnchecked : cbChecked);
    FtvCheckBox->SetOnCheckChanged(handler);
}

void TtvDate::SetShowTextUnder(bool Value)
{
    if (Value == FShowTextUnder)
        return;
    FShowTextUnder = Value;
    resize(width(), DefaultRowHeight() + (Value ? CaptionBand : 0));
}

void TtvDate::InternalCheckboxClickHandler()
{
    if (!FtvCheckBox->Checked()) {
        SetXMLValue(QString());
        return;
    }
    ItvXMLHandlerComponent *global = GlobalDateHandler();
    // The control bound to the global handler is itself the source, so it has nothing to copy.
    if (!global || global->XMLInputControl() == static_cast<ItvXMLInputControl *>(this))
        return;
    const QString text = global->XMLNode() ? global->XMLNode().Text().trimmed() : QString();
    if (!text.isEmpty())
        SetXMLValue(text);
}

void TtvDate::keyPressEvent(QKeyEvent *e)
{
    const bool tick = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space)
                   && GetXMLValue().isEmpty();
    if (tick)
        FtvCheckBox->SetChecked(true);
    // Read after the tick, so a date the tick copied in does not count as typed.
    const QString before = GetXMLValue();
    TFramedBoxes::keyPressEvent(e);
    // Typing a date ticks the box, clearing it unticks it; a key that changed nothing
    // leaves the box as the key made it.
    if (GetXMLValue() != before)
        SyncCheckbox();
    // An ignored key would go on to the parent widget.
    if (tick)
        e->accept();
}

bool TtvDate::eventFilter(QObject *Watched, QEvent *Event)
{
    // The check box takes no focus of its own, so a click on it focuses the date.
    if (Watched == FtvCheckBox && Event->type() == QEvent::MouseButtonRelease && isEnabled() && isVisible()
        && focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    return TFramedBoxes::eventFilter(Watched, Event);
}

void TtvDate::DrawCaptions(QPainter &p, bool Screen)
{
    if (!FShowTextUnder)
        return;
    const int top = DefaultRowHeight();
    const int bandHeight = height() - top;
    if (bandHeight <= 0)
        return;
    if (Screen) {
        // The parent's own background, as it fills it.
        const QWidget *under = parentWidget() ? parentWidget() : this;
        const QColor ground = under->palette().color(under->backgroundRole());
        p.fillRect(QRect(0, top, width(), bandHeight), ground);
    }
    QFont f = font();
    // The text fills the band: a height of 38 over a row of 24 gives 14 pixels.
    f.setPixelSize(bandHeight);
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    p.setFont(f);
    p.setPen(Qt::black);
    const auto span = [&](int From, int To) {
        const QRect a = CellRect(From);
        const QRect b = CellRect(To);
        // QRect::right() is the last pixel inside, hence the 1: left 24 and right 71 make a width
        // of 48.
        return QRect(a.left(), top, b.right() - a.left() + 1, bandHeight);
    };
    DrawLaidText(p, span(2, 5), Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("év"));
    DrawLaidText(p, span(7, 8), Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("hó"));
    DrawLaidText(p, span(10, 11), Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("nap"));
}

void TtvDate::paintEvent(QPaintEvent *e)
{
    TFramedBoxes::paintEvent(e);
    QPainter p(this);
    DrawCaptions(p, true);
}

void TtvDate::DoPrintTo(QPainter *DC, int X, int Y)
{
    TFramedBoxes::DoPrintTo(DC, X, Y);
    if (!DC || isHidden())
        return;
    // DrawCaptions changes font and pen and works in widget coordinates.
    DC->save();
    DC->translate(X, Y);
    DrawCaptions(*DC, false);
    DC->restore();
}

} // namespace tv
