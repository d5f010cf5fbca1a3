/*
 * Shows on one line whether the bound element holds a signing certificate, and lets the user load
 * one from a file or remove it. Binding reads the element's text and passes the result to
 * SetHasCertificate, which keeps the flag, the label and the two buttons in step. The add button
 * goes through ReadCertificateFile, which checks size, markers and body before anything reaches
 * the handler; the remove button writes an empty text. Both buttons store through the handler
 * first and switch the display afterwards.
 */
#include "request/view/Utv4DigitalSigningCertificate.h"

#include "core/editor/Utv4Label.h"
#include "core/model/UsrMessages.h"
#include "platform/rtl/CodePage.h"
#include "core/editor/UDialogService.h"

#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace tv::request {

namespace {

// Both markers are matched without regard to case, and their lengths are used to find where the
// body starts and the block ends.
const QString SBeginCertificate = QStringLiteral("-----BEGIN CERTIFICATE-----");
const QString SEndCertificate = QStringLiteral("-----END CERTIFICATE-----");
const QString SNoCertificate = QStringLiteral("nincs");
const QString SHasCertificate = QStringLiteral("a nyomtatvány elektronikus aláíró tanúsítványt tartalmaz");
// 2^20 bytes and more are refused.
constexpr qint64 MaxCertificateFileSize = 1048575;

} // namespace

// A directory also gives -1, so a caller can refuse missing, unsuitable and empty paths with the
// single test size <= 0.
qint64 FileSizeOf(const QString &FileName)
{
    const QFileInfo info(FileName);
    if (!info.exists() || !info.isFile())
        return -1;
    return info.size();
}

// Spaces, tabs and the hyphen are refused, so a PEM header line such as "Proc-Type: 4" fails on
// its hyphen. Only the characters are checked, not padding or length, and an empty text passes.
bool IsBase64Text(QStringView Text)
{
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')
                     || u == u'+' || u == u'/' || u == u'=' || u == u'\r' || u == u'\n';
        if (!ok)
            return false;
    }
    return true;
}

// Text is assigned only on success, so the caller's string keeps its old value after any refusal.
bool ReadCertificateFile(const QString &FileName, QString &Text)
{
    const qint64 size = FileSizeOf(FileName);
    // The first test covers both -1 and an empty file; 1048575 bytes still pass and 1048576 do
    // not.
    if (size <= 0 || size > MaxCertificateFileSize)
        return false;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Never more than the directory entry promised: a file that grew meanwhile is cut.
    const QString text = FromWindows1250(file.read(size));
    // Searched in the decoded text itself: an upper-cased copy may differ in length.
    const qsizetype b = text.indexOf(SBeginCertificate, 0, Qt::CaseInsensitive);
    if (b < 0)
        return false;
    const qsizetype e = text.indexOf(SEndCertificate, 0, Qt::CaseInsensitive);
    const qsizetype bodyStart = b + SBeginCertificate.size();
    // This catches a missing end marker (-1) as well as one that stands before the body, and keeps
    // the length passed to mid below from being negative.
    if (e < bodyStart)
        return false;
    if (!IsBase64Text(QStringView(text).mid(bodyStart, e - bodyStart)))
        return false;
    // Anything before the begin marker or after the end marker is dropped. With b = 0 and a
    // 66-character body, e is 27 + 66 = 93 and the 25-character end marker makes the block 118
    // long.
    Text = text.mid(b, e + SEndCertificate.size() - b);
    return true;
}

TtvDigitalSigningCertificate::TtvDigitalSigningCertificate(QWidget *AOwner)
    : TtvStripe(AOwner)
{
    setObjectName(QStringLiteral("tvDigitalSigningCertificate"));
    resize(585, 25);

    tvLabel1 = new TtvLabel(this);
    tvLabel1->setObjectName(QStringLiteral("tvLabel1"));
    tvLabel1->setText(QStringLiteral("Aláíró tanúsítvány:"));
    tvLabel1->setGeometry(8, 4, 140, 18);

    tvLblCertificate = new TtvLabel(this);
    tvLblCertificate->setObjectName(QStringLiteral("tvLblCertificate"));
    tvLblCertificate->setText(SNoCertificate);
    tvLblCertificate->setGeometry(150, 4, 380, 18);
    // The longer of the two texts fits between the caption and the buttons: the caption
    // takes the width it needs, and the font gives way where it still would not.
    tvLabel1->resize(std::min(tvLabel1->width(), tvLabel1->sizeHint().width()), tvLabel1->height());
    // The right edge stays at 533, two pixels before Button1, whatever width the caption took. A
    // caption of 100 ends at 108, so this label starts at 114 and is 419 wide.
    tvLblCertificate->setGeometry(tvLabel1->x() + tvLabel1->width() + 6, 4, 533 - (tvLabel1->x() + tvLabel1->width() + 6), 18);
    QFont font = tvLblCertificate->font();
    // QFontInfo gives the real pixel size even when the font was set in points, where
    // QFont::pixelSize() would be -1. The size drops one pixel at a time and stops at 12 even if
    // the text is still too wide.
    for (int px = QFontInfo(font).pixelSize();
         QFontMetrics(font).horizontalAdvance(SHasCertificate) > tvLblCertificate->width() && px > 12;)
        font.setPixelSize(--px);
    tvLblCertificate->setFont(font);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    Button1->setToolTip(QStringLiteral("Tanúsítvány hozzáadása"));
    Button1->setGeometry(535, 0, 25, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    Button2->setGeometry(560, 0, 25, 25);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    // The state shown before any binding: none.
    FHasCertificate = true;
    // The setter returns early on an unchanged value, and the field starts as false; without the
    // line above, this call would leave both buttons enabled.
    SetHasCertificate(false);
}

const TCertificateOpenDialog &TtvDigitalSigningCertificate::OpenDialog1()
{
    // Both cases of the extensions: the file systems here tell case apart.
    static const TCertificateOpenDialog dialog{
        QStringLiteral("Tanúsítvány hozzáadása"),
        QStringLiteral("Tanúsítványok (*.CER *.CRT *.PEM *.cer *.crt *.pem)")};
    return dialog;
}

// The base call comes first because NodeHandler() is read right after it. Any non-empty text
// counts as a certificate here, without a check of its markers, and a null handler shows none.
void TtvDigitalSigningCertificate::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    ItvXMLHandlerComponent *handler = NodeHandler();
    const bool present = handler && !handler->XMLNode().Text().isEmpty();
    // The opposite first, so the controls are refreshed whatever they showed.
    FHasCertificate = !present;
    SetHasCertificate(present);
}

// Changes only the display and the flag; the document is written by the click handlers. Exactly
// one of the two buttons is enabled, so a stored certificate has to be removed before another can
// be loaded.
void TtvDigitalSigningCertificate::SetHasCertificate(bool Value)
{
    if (Value == FHasCertificate)
        return;
    Button1->setEnabled(!Value);
    Button2->setEnabled(Value);
    tvLblCertificate->setText(Value ? SHasCertificate : SNoCertificate);
    FHasCertificate = Value;
}

void TtvDigitalSigningCertificate::Button1Click()
{
    const QString fileName =
        DialogService().GetOpenFileName(this, OpenDialog1().Title, QString(), OpenDialog1().Filter);
    // A cancelled dialog gives an empty name and leaves the element and the display as they were.
    if (fileName.isEmpty())
        return;
    QString text;
    if (!ReadCertificateFile(fileName, text)) {
        ShowNotACertificateFile();
        return;
    }
    if (ItvXMLHandlerComponent *handler = NodeHandler())
        handler->SetLeafText(text);
    SetHasCertificate(true);
    // Button1 has just been disabled and can't hold the focus, so it moves to the button that is
    // now usable. isEnabled() is also false while a parent widget is disabled.
    if (Button2->isEnabled())
        Button2->setFocus(Qt::OtherFocusReason);
}

void TtvDigitalSigningCertificate::Button2Click()
{
    if (ItvXMLHandlerComponent *handler = NodeHandler())
        handler->SetXMLNodeText(QString());
    SetHasCertificate(false);
    // The reverse case: Button2 is now disabled, so the focus goes back to the add button.
    Button1->setFocus(Qt::OtherFocusReason);
}

} // namespace tv::request
