#include "founding_export/UploadWait.h"

#include "core/editor/UDialogService.h"
#include "core/editor/UMainWindowRef.h"
#include "core/model/UsrMessages.h"
#include "net/UHTTPCOMWrapper.h"
#include "net/UHTTPSThread.h"
#include "net/UTVHost.h"
#include "platform/rtl/CodePage.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>
#include <QVBoxLayout>

namespace tv::founding_export {

namespace {

const QString sCRLF = QStringLiteral("\r\n");

QFont Tahoma(int PixelHeight, bool Bold)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(PixelHeight);
    f.setBold(Bold);
    return f;
}

// Leading and trailing blanks and control characters off.
QString TrimControls(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}

// Writes Bytes to Name whole, or leaves whatever was there untouched.
bool WriteWhole(const QString &Name, const QByteArray &Bytes)
{
    QSaveFile file(Name);
    // Unbuffered: a buffered QSaveFile can miss a short write and commit a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(Bytes) != Bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Asks for the PDF's file until one is written or the user cancels; a file that cannot
// be written brings the dialog back without a message.
void SavePdf(const QString &XmlFileName, const QByteArray &Pdf)
{
    const QFileInfo xml(XmlFileName);
    const QString proposed = QDir(xml.absolutePath()).filePath(xml.completeBaseName() + QStringLiteral(".pdf"));
    for (;;) {
        const QString name = DialogService().GetSaveFileName(MainWindow(), QStringLiteral("Generált dokumentum mentése..."),
                                                             proposed, QStringLiteral("PDF dokumentum (*.pdf)"),
                                                             QStringLiteral("pdf"));
        if (name.isEmpty() || WriteWhole(name, Pdf))
            return;
    }
}

} // namespace

QByteArray ReadFileText(const QString &FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowFileOpenFailed(FileName);
        return QByteArray();
    }
    // The service is to get the file as it was saved: its bytes, mark and encoding kept.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ShowFileOpenFailed(FileName);
        return QByteArray();
    }
    return bytes;
}

TfrmUploadWait::TfrmUploadWait(QWidget *Owner)
    : QDialog(Owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmUploadWait"));
    setWindowTitle(QStringLiteral("Tarvello"));
    setCursor(Qt::WaitCursor);
    setFont(Tahoma(11, false));
    setFixedSize(207, 49);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FlblUploadInProgress = new QLabel(QStringLiteral("Feltöltés folyamatban..."), this);
    FlblUploadInProgress->setObjectName(QStringLiteral("lblUploadInProgress"));
    FlblUploadInProgress->setFont(Tahoma(12, true));
    FlblUploadInProgress->setAlignment(Qt::AlignCenter);
    layout->addWidget(FlblUploadInProgress);

    FHTTPSThread = std::make_unique<net::THTTPSThread>();
    FHTTPSThread->SetParamsType(net::hptPost);
    connect(FHTTPSThread.get(), &net::THTTPSThread::Finished, this, &TfrmUploadWait::WMThreadFinished,
            Qt::QueuedConnection);
}

TfrmUploadWait::~TfrmUploadWait() = default;

void TfrmUploadWait::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // Started from the event loop once the window is on screen, so a quick answer cannot
    // end the wait before it shows.
    if (!FStartPosted) {
        FStartPosted = true;
        QMetaObject::invokeMethod(this, &TfrmUploadWait::WMStartUpload, Qt::QueuedConnection);
    }
}

void TfrmUploadWait::WMStartUpload()
{
    FHTTPSThread->start();
}

void TfrmUploadWait::WMThreadFinished(int, net::THTTPSThread *Thread)
{
    if (Thread != FHTTPSThread.get())
        return;
    FFinished = true;
    accept();
}

void TfrmUploadWait::reject()
{
    // There is nothing to cancel: the request ends by itself, at the latest when the
    // transfer has stalled for the client's time-out.
}

void TfrmUploadWait::closeEvent(QCloseEvent *Event)
{
    if (FFinished)
        QDialog::closeEvent(Event);
    else
        Event->ignore();
}

bool TfrmUploadWait::UploadLODocument(const QByteArray &Xml)
{
    FHTTPSThread->SetURL(QStringLiteral("https://") + net::PortalHostName() + QStringLiteral("/api/creationDocument"));
    FHTTPSThread->SetContentType(QStringLiteral("application/xml"));
    FHTTPSThread->SetParamsBytes(Xml);
    DialogService().Exec(*this);
    if (!FHTTPSThread->Result()) {
        ShowUploadFailed(UploadErrorText());
        return false;
    }
    return true;
}

QString TfrmUploadWait::UploadErrorText() const
{
    const net::THTTPSThreadResult r = FHTTPSThread->DetailedResult();
    // Only a request that never went out (no method) failed to reach the server; a
    // refused connection, TLS failure or time-out was a try, and says what the client saw.
    if (FHTTPSThread->ReturnValue() == net::hrcNoMethod)
        return QStringLiteral("Nem sikerült kapcsolódni a szerverhez");
    if (r.FStatus < 1)
        return QStringLiteral("A feltöltés során a következő hiba történt:") + sCRLF + r.FStatusText;
    QString kind;
    if (r.FStatus >= 300 && r.FStatus <= 399)
        kind = QStringLiteral("átirányítás");
    else if (r.FStatus >= 400 && r.FStatus <= 499)
        kind = QStringLiteral("a kérés nem végrehajtható");
    else if (r.FStatus >= 500 && r.FStatus <= 599)
        kind = QStringLiteral("belső szerverhiba");
    return QStringLiteral("A szerver válasza: ") + kind + u' '
           + TrimControls(u'(' + QString::number(r.FStatus) + u')' + sCRLF + ResponseText());
}

QString TfrmUploadWait::ResponseText() const
{
    return FromWindows1250(FHTTPSThread->ResultStream());
}

void GenerateLoPdf(const QString &FileName)
{
    const QByteArray xml = ReadFileText(FileName);
    if (xml.isEmpty())
        return;
    TfrmUploadWait form(MainWindow());
    if (!form.UploadLODocument(xml))
        return;
    SavePdf(FileName, form.HTTPSThread()->ResultStream());
}

} // namespace tv::founding_export
