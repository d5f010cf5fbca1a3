#pragma once

// The PDF of a saved founding document, from the registry portal's conversion service:
// the file's bytes are posted while a small wait window stands over the main window, and
// the answer's body is saved where the user chooses. Nothing is opened afterwards.

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <memory>

class QLabel;

namespace tv::net {
class THTTPSThread;
}

namespace tv::founding_export {

// The whole file as it is on disk. When it cannot be opened or read: ShowFileOpenFailed
// and the empty array; it raises nothing.
QByteArray ReadFileText(const QString &FileName);

// The wait window of one upload. It cannot be closed by the user: it closes itself when
// its request has ended (or the client gave up on a stalled transfer).
class TfrmUploadWait : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmUploadWait(QWidget *Owner = nullptr);
    // Frees the thread, which waits until its request has ended.
    ~TfrmUploadWait() override;

    net::THTTPSThread *HTTPSThread() const { return FHTTPSThread.get(); }
    QLabel *lblUploadInProgress() const { return FlblUploadInProgress; }

    // Posts Xml as it stands while the window is shown modally; false after showing why
    // the upload failed.
    bool UploadLODocument(const QByteArray &Xml);
    // The detail of a failed upload, for ShowUploadFailed.
    QString UploadErrorText() const;
    // The answer's body as text (Windows-1250), for the detail only.
    QString ResponseText() const;

    void reject() override; // Escape: the window stays until the request ends

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    void WMStartUpload();
    void WMThreadFinished(int Code, net::THTTPSThread *Thread);

    std::unique_ptr<net::THTTPSThread> FHTTPSThread;
    QLabel *FlblUploadInProgress = nullptr;
    bool FStartPosted = false;
    bool FFinished = false;
};

// Uploads the saved founding document FileName and lets the user save the PDF beside it.
// Reports every failure itself; an empty file does nothing.
void GenerateLoPdf(const QString &FileName);

} // namespace tv::founding_export
