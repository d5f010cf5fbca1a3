/*
 * Builds a frameless welcome window from pictures painted at run time, so it needs no image
 * resources. The constructor lays fixed-size labels and a check box over the background picture
 * and then calls FormCreate for the version texts. Plain labels have no click signal, so the
 * constructor puts the window itself as event filter on the close picture and the address label. A
 * mouse release there passes through eventFilter to Image2Click, which closes the window, or to
 * LinkClick, which opens the server's address.
 */
#include "shell/FirstRunAbout.h"

#include "core/model/VerString.h"
#include "shell/ShellSeams.h"
#include "net/UTVHost.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace tv::shell {

namespace {

const QColor FrameColour(155, 27, 21);
const QColor NoticeColour(212, 156, 156);

// Sizes are in pixels, not points, so that the text keeps its proportion to the fixed pixel
// rectangles it is drawn in, whatever the screen's resolution.
QFont Font(const QString &Family, int PixelHeight, bool Bold = false)
{
    QFont f(Family);
    f.setPixelSize(PixelHeight);
    f.setBold(Bold);
    return f;
}

// The size must match Image1's rectangle in the constructor. A new QPixmap holds undefined pixels,
// so the gradient is filled over the whole area before anything else is drawn. Coordinates here
// are the picture's own and lie one pixel off the window's, because Image1 sits at (1, 1).
QPixmap WelcomePicture()
{
    QPixmap pixmap(620, 455);
    QPainter p(&pixmap);
    QLinearGradient sky(0, 0, 0, 455);
    sky.setColorAt(0, QColor(255, 255, 255));
    sky.setColorAt(1, QColor(236, 226, 226));
    p.fillRect(pixmap.rect(), sky);
    p.fillRect(QRect(0, 0, 620, 30), FrameColour);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(FrameColour);
    p.drawRoundedRect(QRectF(24, 90, 120, 120), 18, 18);
    p.setPen(Qt::white);
    p.setFont(Font(QStringLiteral("Tahoma"), 86, true));
    p.drawText(QRectF(24, 90, 120, 120), Qt::AlignCenter, QStringLiteral("T"));
    p.setPen(FrameColour);
    p.setFont(Font(QStringLiteral("Tahoma"), 40, true));
    p.drawText(QRectF(170, 100, 420, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarvello"));
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setFont(Font(QStringLiteral("Tahoma"), 16));
    p.drawText(QRectF(170, 150, 420, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Cégbírósági beadványok, létesítő okiratok és mintaszerződések szerkesztése"));
    p.setPen(QPen(NoticeColour, 1));
    p.drawLine(24, 380, 596, 380);
    return pixmap;
}

QPixmap ClosePicture()
{
    QPixmap pixmap(70, 20);
    pixmap.fill(FrameColour);
    QPainter p(&pixmap);
    p.setPen(Qt::white);
    p.setFont(Font(QStringLiteral("Tahoma"), 11, true));
    p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Bezárás ×"));
    return pixmap;
}

QLabel *Placed(QWidget *Parent, const char *Name, const QRect &Place)
{
    auto *label = new QLabel(Parent);
    label->setObjectName(QLatin1String(Name));
    label->setGeometry(Place);
    return label;
}

// Works on a copy of the widget's palette and puts it back, so the other colour roles stay as they
// were.
void SetTextColour(QWidget *Widget, const QColor &Colour)
{
    QPalette pal = Widget->palette();
    pal.setColor(QPalette::WindowText, Colour);
    pal.setColor(QPalette::Text, Colour);
    Widget->setPalette(pal);
}

} // namespace

// Creation order matters: later siblings stack above earlier ones, and Image1 fills the window
// inside the frame, so a widget created before it would be hidden behind the picture.
TfrmFirstRunAbout::TfrmFirstRunAbout(QWidget *Owner) : QDialog(Owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Tarvello"));
    // A one-pixel frame in the window's colour around the picture.
    setFixedSize(622, 457);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, FrameColour);
    setPalette(pal);
    setAutoFillBackground(true);

    Image1 = Placed(this, "Image1", QRect(1, 1, 620, 455));
    Image1->setPixmap(WelcomePicture());

    Label4 = Placed(this, "Label4", QRect(342, 389, 0, 0));
    Label4->setCursor(Qt::PointingHandCursor);
    QFont linkFont = Font(QStringLiteral("Arial"), 12);
    linkFont.setUnderline(true);
    Label4->setFont(linkFont);
    // Plain text keeps the host name from being read as markup. The label is therefore no link of
    // its own, and its click comes through the event filter.
    Label4->setTextFormat(Qt::PlainText);
    QPalette linkPal = Label4->palette();
    linkPal.setColor(QPalette::WindowText, Qt::blue);
    linkPal.setColor(QPalette::Window, Qt::white);
    Label4->setPalette(linkPal);
    Label4->setAutoFillBackground(true);
    Label4->setText(net::ServerHostName());
    // The label was placed with no width or height, so it takes its size here, after the font and
    // the text are both set.
    Label4->adjustSize();
    Label4->installEventFilter(this);

    // Flush with the picture's right edge: 551 + 70 = 621, the same as Image1's 1 + 620.
    Image2 = Placed(this, "Image2", QRect(551, 1, 70, 20));
    Image2->setPixmap(ClosePicture());
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->installEventFilter(this);

    Label1 = Placed(this, "Label1", QRect(161, 46, 440, 22));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setFont(Font(QStringLiteral("Arial"), 19));
    SetTextColour(Label1, FrameColour);

    Label2 = Placed(this, "Label2", QRect(24, 415, 577, 13));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setFont(Font(QStringLiteral("Tahoma"), 11));
    SetTextColour(Label2, NoticeColour);

    CheckBox1 = new QCheckBox(QStringLiteral("Ez az ablak minden induláskor jelenjen meg"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // The caption is the box's own here, so the box is as wide as it needs.
    CheckBox1->setGeometry(15, 436, qMax(250, CheckBox1->sizeHint().width()), 17);
    CheckBox1->setChecked(true);
    QPalette boxPal = CheckBox1->palette();
    boxPal.setColor(QPalette::Window, Qt::white);
    CheckBox1->setPalette(boxPal);
    CheckBox1->setAutoFillBackground(true);

    // Comes last because it writes into Label1 and Label2, which must exist by then.
    FormCreate();
}

void TfrmFirstRunAbout::FormCreate()
{
    Label1->setText(QStringLiteral("Tarvello ") + ProgramVersion2());
    // Reuses Label1's finished text, so Label1 has to be filled first.
    Label2->setText(Label1->text() + QStringLiteral(" – a Tarvello fejlesztőinek terméke. Minden jog fenntartva."));
}

bool TfrmFirstRunAbout::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::MouseButtonRelease) {
        if (Watched == Image2)
            Image2Click();
        else if (Watched == Label4)
            LinkClick(Label4);
    }
    // The event goes on to the base class even after a click was handled, so the labels still get
    // their normal processing.
    return QDialog::eventFilter(Watched, Event);
}

void TfrmFirstRunAbout::Image2Click()
{
    close();
}

// A null sender or one that is not a label does nothing. The address is built from the same call
// that filled Label4.
void TfrmFirstRunAbout::LinkClick(QObject *Sender)
{
    if (qobject_cast<QLabel *>(Sender))
        ShellLauncher()->OpenURL(QStringLiteral("https://") + net::ServerHostName());
}

} // namespace tv::shell
