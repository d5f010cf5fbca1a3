/*
 * Shows a frameless notice of fixed size with a header band, a footer band and a tick box. As
 * there is no system title bar, the window paints its own outline and close picture, and an event
 * filter turns a left click on that picture into closing. All positions are fixed pixels derived
 * from a few constants, and the window is centred each time it is shown. The outcome is the state
 * of the tick box, which the caller reads afterwards.
 */
#include "request/view/ClientBaseWarning.h"

#include "core/model/VerString.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace tv {

namespace {

constexpr int cClientWidth = 622;
constexpr int cClientHeight = 375;
constexpr int cPadding = 1;
constexpr int cPaddingBottom = 5;
constexpr int cHeaderHeight = 75;
constexpr int cFooterHeight = 50;
// The frame's colour, $151B9B as the form stores it (blue, green, red).
const QColor cOutline(155, 27, 21);

// Paints a band with a gradient running from corner to corner. The header also gets three rings of
// radius 14, 24 and 34 around x = 40; at a height of 75 the centre is at y = 37, so the largest
// reaches from 3 to 71 and stays inside.
QPixmap BandPicture(int Width, int Height, bool Header)
{
    QPixmap picture(Width, Height);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, Width, Height);
    gradient.setColorAt(0, Header ? QColor(155, 27, 21) : QColor(240, 240, 240));
    gradient.setColorAt(1, Header ? QColor(90, 14, 12) : QColor(214, 214, 214));
    painter.fillRect(picture.rect(), gradient);
    if (Header) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 255, 255, 110), 3));
        for (int i = 0; i < 3; ++i)
            painter.drawEllipse(QPoint(40, Height / 2), 14 + 10 * i, 14 + 10 * i);
    }
    return picture;
}

QPixmap ClosePicture()
{
    QPixmap picture(20, 20);
    // A new pixmap has undefined content, so it is cleared before painting; the corners outside
    // the circle then let the header show through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawEllipse(QRectF(1, 1, 18, 18));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(QPointF(6.5, 6.5), QPointF(13.5, 13.5));
    painter.drawLine(QPointF(13.5, 6.5), QPointF(6.5, 13.5));
    return picture;
}

QLabel *MakeLabel(QWidget *Parent, const QString &Text, int PixelSize, bool Bold = false)
{
    auto *label = new QLabel(Text, Parent);
    QFont font = label->font();
    // Pixels rather than points, so that the text keeps fitting the fixed geometry whatever the
    // screen's DPI.
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    label->setFont(font);
    return label;
}

} // namespace

TfrmClientBaseWarning::TfrmClientBaseWarning(QWidget *Parent)
    : QDialog(Parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint)
{
    setObjectName(u"frmClientBaseWarning"_s);
    setWindowTitle(u"Tarvello"_s);
    setFixedSize(cClientWidth, cClientHeight);
    setAutoFillBackground(true);
    // The colours are set here so that a dark desktop theme cannot make the text unreadable. The
    // child labels inherit them.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    const int inner = cClientWidth - 2 * cPadding;
    Image1 = new QLabel(this);
    Image1->setGeometry(cPadding, cPadding, inner, cHeaderHeight);
    Image1->setPixmap(BandPicture(inner, cHeaderHeight, true));

    Image3 = new QLabel(this);
    Image3->setGeometry(cPadding, cClientHeight - cPaddingBottom - cFooterHeight, inner, cFooterHeight);
    Image3->setPixmap(BandPicture(inner, cFooterHeight, false));

    Image2 = new QLabel(this);
    Image2->setPixmap(ClosePicture());
    Image2->setGeometry(cClientWidth - cPadding - 28, cPadding + 8, 20, 20);
    Image2->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so its mouse events are caught in eventFilter().
    Image2->installEventFilter(this);

    Label4 = MakeLabel(this, u"Tarvello "_s + ProgramVersion2(), 19, true);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Starts at x = 81, right of the rings, and ends at 581, short of the close picture at 593.
    Label4->setGeometry(cPadding + 80, cPadding + 30, inner - 80 - 40, 34);
    // Overrides the inherited black for this label alone, as it lies on the dark band.
    QPalette headerPal = Label4->palette();
    headerPal.setColor(QPalette::WindowText, Qt::white);
    Label4->setPalette(headerPal);

    // The footer repeats the title; there is no further fixed notice to follow it.
    Label5 = MakeLabel(this, Label4->text(), 11);
    Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label5->setGeometry(Image3->geometry().adjusted(10, 0, -16, 0));

    Label1 = MakeLabel(this, u"Tájékoztatás"_s, 16, true);
    Label1->setGeometry(24, 92, 570, 24);

    Label2 = MakeLabel(this,
                       u"A Tarvello beépített ügyfél-adatbázissal rendelkezik. Az adatbázis olyan titkosítást "
                       "tartalmaz, melynek célja, hogy tartalmát a Tarvellón keresztül lehessen megtekinteni."_s,
                       12);
    Label2->setWordWrap(true);
    Label2->setGeometry(24, 124, 574, 58);

    Label3 = MakeLabel(this,
                       u"A védelem azonban nem teljeskörű és nem helyettesít egyéb adatvédelmet. Komolyabb "
                       "adatvédelmi igény esetén a számítógép hozzáférhetőségének korlátozása és a kimentett "
                       "állományok védelme a Felhasználóra hárul."_s,
                       12);
    Label3->setWordWrap(true);
    Label3->setGeometry(24, 188, 574, 74);

    CheckBox1 = new QCheckBox(u"Ez az üzenet minden induláskor jelenjen meg"_s, this);
    CheckBox1->setChecked(true);
    CheckBox1->setGeometry(24, 280, 574, 24);

    // Puts both bands beneath their siblings, so that the texts and the close picture stay visible
    // whatever the order of creation.
    Image1->lower();
    Image3->lower();
}

void TfrmClientBaseWarning::Image2Click()
{
    close();
}

bool TfrmClientBaseWarning::eventFilter(QObject *Watched, QEvent *Event)
{
    // The type is tested before the cast, which is valid for mouse events only.
    if (Watched == Image2 && Event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
        Image2Click();
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

void TfrmClientBaseWarning::paintEvent(QPaintEvent *Event)
{
    QDialog::paintEvent(Event);
    QPainter painter(this);
    painter.setPen(cOutline);
    painter.setBrush(Qt::NoBrush);
    // drawRect() with a one-pixel pen covers one pixel more than the rectangle's size, hence the
    // -1. The children keep cPadding away from the edge and so do not hide the line.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TfrmClientBaseWarning::showEvent(QShowEvent *Event)
{
    // Centred on the window that opened it, or on the screen without one.
    QRect area;
    if (parentWidget() != nullptr)
        area = parentWidget()->window()->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // With no parent and no screen the area stays invalid and the position is left alone. On a
    // screen area of 1920 x 1080 at 0,0 the centres are (959, 539) and (310, 187), so the window
    // moves to (649, 352).
    if (area.isValid())
        move(area.center() - rect().center());
    QDialog::showEvent(Event);
}

} // namespace tv
