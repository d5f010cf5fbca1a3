/*
 * Builds and runs the about dialog. The constructor places every child at fixed pixel positions
 * and then calls FormCreate, which fills in the year, the build time and the two web links;
 * ShowAboutBox adds the version text afterwards and runs the dialog modally. Clicked links arrive
 * through linkActivated and leave through ShellLauncher. A double click on the version label comes
 * in through an event filter and flips FShowHint, which decides whether the stored build text is
 * that label's tooltip.
 */
#include "shell/VexaAbout.h"

#include "core/model/VerString.h"
#include "shell/ShellSeams.h"
#include "net/UTVHost.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

namespace tv::shell {

namespace {

// Shared by the logo and the version label, so the two keep the same red.
const QColor VersionColour(155, 27, 21);

// Sized in pixels, not points, because the dialog's geometry is fixed in pixels too; point sizes
// would grow with the screen's resolution setting and overrun the labels.
QFont Tahoma(int PixelHeight, bool Bold = false)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(PixelHeight);
    f.setBold(Bold);
    return f;
}

// Painted in code, so the dialog needs no image resource. The size matches the 140 by 63 that
// Image1 is given.
QPixmap Logo()
{
    QPixmap pixmap(140, 63);
    // A new pixmap's contents are undefined until filled, and the shapes below do not cover all of
    // it.
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(VersionColour);
    p.drawRoundedRect(QRectF(2, 10, 44, 44), 7, 7);
    p.setPen(Qt::white);
    QFont mark(QStringLiteral("Tahoma"));
    mark.setPixelSize(32);
    mark.setBold(true);
    p.setFont(mark);
    p.drawText(QRectF(2, 10, 44, 44), Qt::AlignCenter, QStringLiteral("T"));
    p.setPen(VersionColour);
    QFont name(QStringLiteral("Tahoma"));
    name.setPixelSize(17);
    name.setBold(true);
    p.setFont(name);
    p.drawText(QRectF(50, 6, 90, 50), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Tarvello"));
    return pixmap;
}

// Each piece is escaped on its own and just the anchor tags go in raw, so a character such as "&"
// in an address becomes "&amp;" and cannot break the markup. The address is what linkActivated
// later hands to the click handler.
QString LinkText(const QString &Before, const QString &Address, const QString &Text, const QString &After = QString())
{
    return Before.toHtmlEscaped() + QStringLiteral("<a href=\"") + Address.toHtmlEscaped() + QStringLiteral("\">")
           + Text.toHtmlEscaped() + QStringLiteral("</a>") + After.toHtmlEscaped();
}

QLabel *LinkLabel(QWidget *Parent, const QRect &Place)
{
    auto *label = new QLabel(Parent);
    label->setGeometry(Place);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    // The click goes to the launcher, not to Qt's own opener.
    label->setOpenExternalLinks(false);
    // Lets the link be reached and followed from the keyboard as well as with the mouse.
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setFont(Tahoma(11));
    return label;
}

} // namespace

TfrmVexaAbout::TfrmVexaAbout(QWidget *Owner)
    : QDialog(Owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Tarvello"));
    setFixedSize(379, 275);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(34, 8, 140, 63);
    Image1->setPixmap(Logo());

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(180, 8, 166, 40);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(Tahoma(13, true));
    QPalette versionPal = Label1->palette();
    versionPal.setColor(QPalette::WindowText, VersionColour);
    Label1->setPalette(versionPal);
    // QLabel has no double-click signal, so the dialog watches the label's events itself in
    // eventFilter.
    Label1->installEventFilter(this);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(Tahoma(11));
    QPalette noticePal = Label2->palette();
    noticePal.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    Label2->setPalette(noticePal);
    // The "%s" is a slot for the year; FormCreate must fill it before the dialog is shown.
    Label2->setText(QStringLiteral("© %s, a Tarvello fejlesztői.\nMinden jog fenntartva."));

    Label3 = LinkLabel(this, QRect(20, 112, 340, 32));
    Label3->setObjectName(QStringLiteral("Label3"));
    connect(Label3, &QLabel::linkActivated, this, &TfrmVexaAbout::Label3LinkClick);

    Label5 = LinkLabel(this, QRect(20, 150, 340, 32));
    Label5->setObjectName(QStringLiteral("Label5"));
    connect(Label5, &QLabel::linkActivated, this, &TfrmVexaAbout::Label5LinkClick);

    Label7 = LinkLabel(this, QRect(20, 188, 340, 16));
    Label7->setObjectName(QStringLiteral("Label7"));
    // The address is no more than a marker that makes the text clickable: Label7LinkClick ignores
    // it and works out the file's path itself.
    Label7->setText(LinkText(QString(), QStringLiteral("licenc.htm"), QStringLiteral("Licencfeltételek")));
    connect(Label7, &QLabel::linkActivated, this, &TfrmVexaAbout::Label7LinkClick);
    // Licence terms are offered only where an installation ships them beside the program.
    Label7->setVisible(
        QFileInfo(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("licenc.htm"))).isFile());

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(152, 232, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    // Has to come after the labels are made, since it uses Label1, Label2, Label3 and Label5
    // without checking them.
    FormCreate();
}

void TfrmVexaAbout::FormCreate()
{
    Label2->setText(Label2->text().replace(QStringLiteral("%s"), QString::number(QDate::currentDate().year())));
    // The width is needed for centring, so the label must take the size of its final text first.
    Label2->adjustSize();
    // Centres the notice under the version label. A notice 120 wide lands at 180 + (166 - 120) / 2
    // = 203; one wider than the label sticks out equally on both sides.
    Label2->move(Label1->x() + (Label1->width() - Label2->width()) / 2, 48);

    const QFileInfo program(QCoreApplication::applicationFilePath());
    // An unreadable time stamp leaves FBuildHint empty, and the double click then has no tooltip
    // to show.
    const QDateTime stamp = program.lastModified();
    if (stamp.isValid())
        FBuildHint = QStringLiteral("Build ") + stamp.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"));

    const QString host = net::ServerHostName();
    Label3->setText(LinkText(QStringLiteral("További információ a Tarvelloról: "), QStringLiteral("https://") + host, host));
    Label5->setText(LinkText(QStringLiteral("A hibákat, problémákat, javaslatokat kérjük, hogy a "),
                             QStringLiteral("https://") + host + QStringLiteral("/hibabejelentes"),
                             host + QStringLiteral("/hibabejelentes"), QStringLiteral(" oldalon jelezzék.")));
}

// The event is passed on after the toggle, so the label still handles its double click in the
// usual way.
bool TfrmVexaAbout::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == Label1 && Event->type() == QEvent::MouseButtonDblClick)
        Label1DblClick();
    return QDialog::eventFilter(Watched, Event);
}

void TfrmVexaAbout::Label1DblClick()
{
    // Starts as false, so the first double click sets the tooltip and the second clears it.
    FShowHint = !FShowHint;
    Label1->setToolTip(FShowHint ? FBuildHint : QString());
}

void TfrmVexaAbout::Label3LinkClick(const QString &Link)
{
    ShellLauncher()->OpenURL(Link);
}

void TfrmVexaAbout::Label5LinkClick(const QString &Link)
{
    ShellLauncher()->OpenURL(Link);
}

void TfrmVexaAbout::Label7LinkClick(const QString &)
{
    // Looked up again at click time, as the file may have gone since the constructor checked for
    // it; in that case the click does nothing.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("licenc.htm"));
    if (QFileInfo(path).isFile())
        ShellLauncher()->OpenURL(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
}

// The dialog lives on the stack and exec returns once it is closed, so it is destroyed here and
// not left to its parent. The version must be set before exec, because the constructor leaves that
// label empty.
void ShowAboutBox(QWidget *MainWindow)
{
    TfrmVexaAbout about(MainWindow);
    about.Label1->setText(QStringLiteral(" v") + ProgramFileVersion());
    about.exec();
}

} // namespace tv::shell
