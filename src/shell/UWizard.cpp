#include "shell/UWizard.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace tv::shell {

namespace {

struct TShapeLayout
{
    QRect Rect;
    const char16_t *Caption;
};

// Positions of the click areas on the picture; the picture draws each step under its area.
const TShapeLayout ShapeLayouts[] = {
    {{61, 79, 99, 121}, u"Megnyitás"},
    {{177, 79, 145, 121}, u"Új változásbejegyzés online"},
    {{70, 229, 85, 96}, u"Kft bejegyzése"},
    {{173, 229, 114, 96}, u"Kft változás"},
    {{369, 229, 82, 96}, u"Bt bejegyzése"},
    {{474, 229, 106, 96}, u"Bt változás"},
    {{338, 79, 142, 121}, u"Cégadatok importálása"},
    {{61, 328, 99, 96}, u"Kft szerződésminta"},
    {{359, 328, 99, 96}, u"Bt szerződésminta"},
    {{489, 79, 99, 121}, u"Weboldal"},
};

// A click area: a dotted white frame that greys while the mouse is over it.
class TShapeArea final : public QWidget
{
public:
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
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }
    void mouseReleaseEvent(QMouseEvent *Event) override
    {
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
    int number = 1;
    for (const TShapeLayout &l : ShapeLayouts) {
        auto *shape = new TShapeArea(number++, this);
        shape->setGeometry(l.Rect);
        shape->setToolTip(QString::fromUtf16(l.Caption));
        FShapes.append(shape);
    }
}

QWidget *TfmeWizard::Shape(int Number) const
{
    return Number >= 1 && Number <= FShapes.size() ? FShapes[Number - 1] : nullptr;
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

    QFont caption = font();
    caption.setPixelSize(11);
    p.setFont(caption);
    for (const TShapeLayout &l : ShapeLayouts) {
        const QRect icon = QRect(l.Rect.center().x() - 22, l.Rect.top() + 10, 44, 52);
        QLinearGradient sheet(icon.topLeft(), icon.bottomRight());
        sheet.setColorAt(0, Qt::white);
        sheet.setColorAt(1, QColor(0xE6, 0xE9, 0xF0));
        p.setPen(QColor(0x8A, 0x93, 0xA8));
        p.setBrush(sheet);
        p.drawRoundedRect(icon, 4, 4);
        p.setPen(QColor(0x15, 0x1B, 0x9B));
        for (int y = icon.top() + 12; y < icon.bottom() - 6; y += 8)
            p.drawLine(icon.left() + 8, y, icon.right() - 8, y);
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(QRect(l.Rect.left() + 2, icon.bottom() + 4, l.Rect.width() - 4, l.Rect.bottom() - icon.bottom() - 6),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, QString::fromUtf16(l.Caption));
    }
}

} // namespace tv::shell
