#pragma once

// Ordering a company extract from the online service: the company number, the list of
// the record's sections, a price offer for the chosen ones and, once the user accepts
// it, the extract itself. Each request runs on the worker of a small wait window that
// the user may cancel; a cancelled step shows no box.

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tv::net {
class THTTPSThread;
}

namespace tv::shell {

// A form value: the Windows-1250 bytes percent-encoded, all but letters, digits and
// "!$'()*,-." (so a space is "%20", "_" and "~" are encoded too).
QString EncodeFormValue(const QString &Value);
// "cg=…&nev=…&ka=…" with the encoded values.
QString BuildBaseQuery(const QString &CompanyNumber, const QString &LawyerName, const QString &KASZ);
// "https://" host "/tarvello/" script.
QString ExtractServiceURL(const QString &Script);

// The reply parsers. False with the message to show when the reply is refused.
bool ParseSectionListReply(const QByteArray &Reply, QByteArray &Target, QString &Message);
bool ParsePriceOfferReply(const QByteArray &Reply, QString &OfferId, QString &OfferText, QString &Message);
bool ParseExtractReply(const QByteArray &Reply, QByteArray &Target, QString &Message);

// Runs the whole order; on success the extract's bytes, as the service sent them, are
// in Stream.
bool OrderCompanyExtract(QWidget *Owner, QByteArray &Stream, const QString &LawyerName, const QString &KASZ);

class TFrmCszRequest : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmCszRequest(QWidget *Owner = nullptr);
    QString CompanyNumber() const; // the three fields joined
    QLineEdit *Field(int Index) const { return FFields[Index]; }
    QPushButton *OKButton() const { return FOK; }

private:
    void FieldChanged(int Index);
    QLineEdit *FFields[3] = {};
    QPushButton *FOK = nullptr;
};

class TfrmSectionSelector : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSectionSelector(QWidget *Owner = nullptr);
    // Fills the list from a section-list reply; false when it cannot be read.
    bool LoadFromXMLStream(const QByteArray &Reply);
    // The "rovat[]=" entries of the ticked section rows, joined with "&", in row order.
    QString SelectedSectionsQuery() const;
    void CheckAllEnabled(bool Checked);

    QListWidget *List() const { return FList; }
    QString CompanyName() const;
    QPushButton *OKButton() const { return FOK; }
    QPushButton *CheckAllButton() const { return FCheckAll; }
    QPushButton *UncheckAllButton() const { return FUncheckAll; }
    bool IsGroupHeader(int Row) const { return FValuesList.value(Row).isEmpty(); }

private:
    void AddGroupHeader(const QString &Title);
    void AddSection(const QString &Title, const QString &Id);
    void UpdateOK();

    QListWidget *FList = nullptr;
    QLabel *FCompanyName = nullptr;
    QPushButton *FOK = nullptr;
    QPushButton *FCheckAll = nullptr;
    QPushButton *FUncheckAll = nullptr;
    QStringList FValuesList;
};

class TfrmDownloadWait : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDownloadWait(QWidget *Owner = nullptr);
    ~TfrmDownloadWait() override;

    // The steps: each runs the request on a fresh wait window; false after showing the
    // reason, or without a box when the user cancelled.
    static bool DownloadSectionList(QWidget *Owner, const QString &Body, QByteArray &Target, bool &Cancelled);
    static bool DownloadPriceOffer(QWidget *Owner, const QString &Body, QString &OfferId, QString &OfferText,
                                   bool &Cancelled);
    static bool DownloadFirmDataToStream(QWidget *Owner, const QString &Body, QByteArray &Target, bool &Cancelled);

    net::THTTPSThread *Worker() const { return FWorker; }
    QPushButton *CancelButton() const { return FCancel; }
    bool Cancelled() const { return FCancelled; }

    void reject() override; // "Mégse" and closing the window

protected:
    void showEvent(QShowEvent *Event) override;

private:
    // Runs the window modally on Url; the reply when the thread had a 2xx reply.
    static bool Run(QWidget *Owner, const QString &Url, const QString &Body, QByteArray &Reply, bool &Cancelled);
    void StartDownload();

    net::THTTPSThread *FWorker = nullptr;
    QPushButton *FCancel = nullptr;
    bool FCancelled = false;
    bool FStarted = false;
};

class TfrmDownloadSaveWarning : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDownloadSaveWarning(QWidget *Owner = nullptr);
    // The user guide's address.
    static QString GuideURL();
};

} // namespace tv::shell
