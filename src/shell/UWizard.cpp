/*
 * Draws the start page and turns mouse releases over ten fixed rectangles into numbered
 * ShapeClicked signals. One static table drives both halves: the constructor makes a child widget
 * for each row, numbered from 1 in row order, and paintEvent walks the same rows to paint icon,
 * badge and caption on the page beneath. The children paint nothing but a dotted frame, so a row's
 * rectangle decides both where a click counts and where its picture lies. A receiver knows a step
 * by its number alone, so moving a row in the table changes what a click means to it.
 */
#include "shell/UWizard.h"

#include "shell/ShellIcons.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace tv::shell {

namespace {

struct TShapeLayout
{
    // In the page's own pixels; nothing scales it, which works because the constructor fixes the
    // page at 627 by 458.
    QRect Rect;
    const char16_t *Caption;
    const char16_t *Icon;  // the command's icon
    const char16_t *Badge; // the company form written on it, where the icon is shared
};

// Positions of the click areas on the picture; the picture draws each step under its area.
const TShapeLayout ShapeLayouts[] = {
    {{61, 79, 99, 121}, u"Megnyitás", u"document-open", nullptr},
    {{177, 79, 145, 121}, u"Új változásbejegyzés online", u"internet-web-browser", nullptr},
    {{70, 229, 85, 96}, u"Kft bejegyzése", u"document-new", u"Kft"},
    {{173, 229, 114, 96}, u"Kft változás", u"accessories-text-editor", u"Kft"},
    {{369, 229, 82, 96}, u"Bt bejegyzése", u"document-new", u"Bt"},
    {{474, 229, 106, 96}, u"Bt változás", u"accessories-text-editor", u"Bt"},
    {{338, 79, 142, 121}, u"Cégadatok importálása", u"edit-paste", nullptr},
    {{61, 328, 99, 96}, u"Kft szerződésminta", u"x-office-document", u"Kft"},
    {{359, 328, 99, 96}, u"Bt szerződésminta", u"x-office-document", u"Bt"},
    {{489, 79, 99, 121}, u"Weboldal", u"text-html", nullptr},
};

// Centres a 44 by 52 box across the area, 10 pixels below its top. The first row, 61,79 sized 99
// by 121, has its centre at x 110 and so gets a box at 88,89. Painting and IconRect both call
// this, so the reported place is the painted one.
QRect ShapeIconRect(const QRect &Shape)
{
    return QRect(Shape.center().x() - 22, Shape.top() + 10, 44, 52);
}

// A click area: a dotted white frame that greys while the mouse is over it.
class TShapeArea final : public QWidget
{
public:
    // The wizard is both the Qt parent, which deletes the area, and the object whose signal the
    // area emits, so FWizard stays valid as long as the area lives.
    TShapeArea(int Number, TfmeWizard *Wizard) : QWidget(Wizard), FNumber(Number), FWizard(Wizard)
    {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        setObjectName(QStringLiteral("Shape%1").arg(Number));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(underMouse() ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline is drawn one pixel past the rectangle's right and bottom; without
        // the shrink those two sides would fall outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // The frame colour is picked from underMouse() while painting, so entering and leaving must
    // each ask for a repaint.
    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }
    void mouseReleaseEvent(QMouseEvent *Event) override
    {
        // Qt sends the release to the widget where the button went down, even when the pointer has
        // left it. Dragging off the area before letting go therefore cancels the click.
        if (rect().contains(Event->position().toPoint()))
            Q_EMIT FWizard->ShapeClicked(FNumber);
    }

private:
    int FNumber;
    TfmeWizard *FWizard;
};

} // namespace

TfmeWizard::TfmeWizard(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("fmeWizard1"));
    setFixedSize(627, 458);
    FLabel1 = new QLabel(this);
    FLabel1->setObjectName(QStringLiteral("Label1"));
    FLabel1->setGeometry(161, 44, 440, 22);
    FLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    FLabel1->setFont(font);
    FLabel1->setStyleSheet(QStringLiteral("color: #9B1B15; background: transparent;"));
    // Row 0 becomes Shape1 and FShapes[0]; Shape and IconRect take the 1 off again.
    int number = 1;
    for (const TShapeLayout &l : ShapeLayouts) {
        auto *shape = new TShapeArea(number++, this);
        shape->setGeometry(l.Rect);
        shape->setToolTip(QString::fromUtf16(l.Caption));
        FShapes.append(shape);
    }
}

// Numbers outside 1 to 10, 0 included, give null instead of an index error.
QWidget *TfmeWizard::Shape(int Number) const
{
    return Number >= 1 && Number <= FShapes.size() ? FShapes[Number - 1] : nullptr;
}

QRect TfmeWizard::IconRect(int Number) const
{
    return Number >= 1 && Number <= int(std::size(ShapeLayouts)) ? ShapeIconRect(ShapeLayouts[Number - 1].Rect) : QRect();
}

void TfmeWizard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(0xF4, 0xF1, 0xEA));
    background.setColorAt(1, QColor(0xDC, 0xD6, 0xC8));
    p.fillRect(rect(), background);
    p.setPen(QColor(0x9B, 0x1B, 0x15));
    p.drawLine(24, 70, width() - 24, 70);

    QFont heading = font();
    heading.setPixelSize(12);
    heading.setBold(true);
    p.setFont(heading);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawText(QRect(61, 206, 520, 20), Qt::AlignLeft, QStringLiteral("Új kérelem"));
    p.drawText(QRect(172, 368, 180, 18), Qt::AlignHCenter, QStringLiteral("Új szerződésminta"));

    // Taken afresh from the widget's font, so the heading's bold does not carry over into the
    // captions.
    QFont caption = font();
    caption.setPixelSize(11);
    p.setFont(caption);
    QFont badge = font();
    badge.setPixelSize(11);
    badge.setBold(true);
    for (const TShapeLayout &l : ShapeLayouts) {
        const QRect icon = ShapeIconRect(l.Rect);
        const QRect picture(icon.center().x() - 16, icon.top() + 6, 32, 32);
        p.drawPixmap(picture, CommandIcon(QString::fromUtf16(l.Icon)).pixmap(32, 32));
        // The badge fills the lowest 13 pixels of the icon box: the picture ends 37 pixels below
        // the box top and the badge runs from 39 to 51, the box's last row. The caption below
        // therefore never touches it.
        if (l.Badge) {
            // Registration, change and contract of a Kft and of a Bt share their icons.
            const QRect tag(icon.left() + 2, picture.bottom() + 2, icon.width() - 4, 13);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x9B, 0x1B, 0x15));
            p.drawRoundedRect(tag, 3, 3);
            p.setFont(badge);
            p.setPen(Qt::white);
            p.drawText(tag, Qt::AlignCenter, QString::fromUtf16(l.Badge));
            // The badge changed the painter's font, which would otherwise stay for this row's
            // caption and the next ones. The pen needs no such step, as it is set again for each
            // caption.
            p.setFont(caption);
        }
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(QRect(l.Rect.left() + 2, icon.bottom() + 4, l.Rect.width() - 4, l.Rect.bottom() - icon.bottom() - 6),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, QString::fromUtf16(l.Caption));
    }
}

} // namespace tv::shell
