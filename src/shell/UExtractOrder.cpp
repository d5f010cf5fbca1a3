/*
 * Orders a company extract from the online service in three POST requests: the list of sections, a
 * price offer for the chosen ones, and the extract itself. OrderCompanyExtract leads the user
 * through the dialogs, and each request body extends the one before it. TfrmDownloadWait runs each
 * request on a worker thread behind a modal window, then hands the reply to a parser that tells
 * data from a refusal. The parsers and query builders are free functions without user interface;
 * the download methods show the errors they report.
 */
#include "shell/UExtractOrder.h"

#include "shell/ShellSeams.h"
#include "net/UHTTPSThread.h"
#include "net/UTVHost.h"

#include "core/model/UsrMessages.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/XMLDoc.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tv::shell {

namespace {

const QString sAppTitle = QStringLiteral("Tarvello");

// Looks at direct children only and returns the first match in document order, or a null node. The
// local name is compared, so a namespace prefix makes no difference.
IXMLNode ChildElement(const IXMLNode &Parent, const QString &Name)
{
    for (IXMLNode c = Parent.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement && c.LocalName() == Name)
            return c;
    return IXMLNode();
}

// The element's own text; empty for an empty or missing element.
QString NodeText(const IXMLNode &Element)
{
    QString text;
    for (IXMLNode t = Element.FirstChild(); t; t = t.NextSibling())
        if (t.NodeType() == ntText || t.NodeType() == ntCData)
            text += t.NodeValue();
    return text;
}

// A missing element and an empty one both give an empty string; a caller that must tell them apart
// uses ChildElement.
QString ChildText(const IXMLNode &Parent, const QString &Name)
{
    const IXMLNode c = ChildElement(Parent, Name);
    return c ? NodeText(c) : QString();
}

// The service's own error text, or Fallback when it sends none: a refused step always
// says what happened.
QString ServiceError(const IXMLNode &Root, const QString &Fallback)
{
    const QString text = ChildText(Root, QStringLiteral("TarvelloError")).trimmed();
    return text.isEmpty() ? Fallback : text;
}

// The fallback texts, one for each step: used for a reply that cannot be parsed, has an unexpected
// root, or reports an error without text.
const QString sSectionListError = QStringLiteral("Rovatlista hiba. Kérjük, jelezze az Ügyfélszolgálaton!");
const QString sPriceOfferError = QStringLiteral("Árajánlat hiba. Kérjük, jelezze az Ügyfélszolgálaton!");
const QString sExtractError = QStringLiteral("Kiadmány hiba. Kérjük, jelezze az Ügyfélszolgálaton!");

} // namespace

QString EncodeFormValue(const QString &Value)
{
    // The bytes encoded are Windows-1250, not UTF-8: "ő" becomes %F5, where UTF-8 would give
    // %C5%91. The first list stays as it is and the second is encoded although it normally would
    // not be, so "_" becomes %5F. The result is pure ASCII, which fromLatin1 keeps intact.
    return QString::fromLatin1(ToWindows1250(Value).toPercentEncoding("!$'()*,", "_~"));
}

QString BuildBaseQuery(const QString &CompanyNumber, const QString &LawyerName, const QString &KASZ)
{
    // Encoding each value keeps an "&" or "=" inside a name from splitting the query. The number
    // 0100000001 gives "cg=0100000001&nev=" and so on.
    return QStringLiteral("cg=") + EncodeFormValue(CompanyNumber) + QStringLiteral("&nev=") + EncodeFormValue(LawyerName)
        + QStringLiteral("&ka=") + EncodeFormValue(KASZ);
}

QString ExtractServiceURL(const QString &Script)
{
    return QStringLiteral("https://") + net::ServerHostName() + QStringLiteral("/tarvello/") + Script;
}

// On success Target receives the whole reply, unparsed, for the section selector to read later. On
// failure Target is left alone and Message says why.
bool ParseSectionListReply(const QByteArray &Reply, QByteArray &Target, QString &Message)
{
    try {
        const IXMLDocument doc = IXMLDocument::LoadFromBytes(Reply);
        const IXMLNode root = doc.DocumentElement();
        if (root && root.NodeName() == QLatin1String("Valasz")) {
            // The presence of the error element is what counts: even an empty one refuses the
            // step, with the fallback text.
            if (ChildElement(root, QStringLiteral("TarvelloError"))) {
                Message = ServiceError(root, sSectionListError);
                return false;
            }
            Target = Reply;
            return true;
        }
    } catch (const std::exception &) {
    }
    Message = sSectionListError;
    return false;
}

bool ParsePriceOfferReply(const QByteArray &Reply, QString &OfferId, QString &OfferText, QString &Message)
{
    try {
        const IXMLDocument doc = IXMLDocument::LoadFromBytes(Reply);
        const IXMLNode root = doc.DocumentElement();
        if (root && root.NodeName() == QLatin1String("Valasz")) {
            if (ChildElement(root, QStringLiteral("TarvelloError"))) {
                Message = ServiceError(root, sPriceOfferError);
                return false;
            }
            // The identifier is trimmed because it is sent back with the order; the offer text is
            // kept as received, for display.
            OfferId = ChildText(root, QStringLiteral("Azonosito")).trimmed();
            OfferText = ChildText(root, QStringLiteral("Arajanlat"));
            // An offer without its identifier cannot be accepted.
            Message = OfferId.isEmpty() ? sPriceOfferError : QString();
            return !OfferId.isEmpty();
        }
    } catch (const std::exception &) {
    }
    Message = sPriceOfferError;
    return false;
}

bool ParseExtractReply(const QByteArray &Reply, QByteArray &Target, QString &Message)
{
    try {
        // Parse errors are swallowed by the handler below and end in the same general message as
        // an unknown root.
        const IXMLDocument doc = IXMLDocument::LoadFromBytes(Reply);
        const IXMLNode root = doc.DocumentElement();
        // The root name alone tells an extract from a refusal. QStringLiteral is needed for the
        // accented letter, since QLatin1String would read its UTF-8 bytes as two characters.
        if (root && root.NodeName() == QStringLiteral("Cégjegyzék")) {
            Target = Reply; // kept byte for byte, in the encoding the service chose
            return true;
        }
        // Unlike in the other two replies, this root never carries data here, so it is a failure
        // even without an error element.
        if (root && root.NodeName() == QLatin1String("Valasz")) {
            Message = ServiceError(root, sExtractError);
            return false;
        }
    } catch (const std::exception &) {
    }
    Message = sExtractError;
    return false;
}

// --- TFrmCszRequest

TFrmCszRequest::TFrmCszRequest(QWidget *Owner) : QDialog(Owner)
{
    setWindowTitle(sAppTitle);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Kérjük, adja meg a cégjegyzékszámot!"), this));
    auto *row = new QHBoxLayout;
    // The three parts of the company number, 2 + 2 + 6 = 10 digits in all.
    const int lengths[3] = {2, 2, 6};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            row->addWidget(new QLabel(QStringLiteral("–"), this));
        FFields[i] = new QLineEdit(this);
        FFields[i]->setMaxLength(lengths[i]);
        // The pattern also matches empty text, so a field can be cleared again. The field owns its
        // validator.
        FFields[i]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), FFields[i]));
        // Two spare digits and 8 pixels leave room for the frame: the last field is eight zeros
        // wide plus 8.
        FFields[i]->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * (lengths[i] + 2) + 8);
        connect(FFields[i], &QLineEdit::textChanged, this, [this, i] { FieldChanged(i); });
        row->addWidget(FFields[i]);
    }
    row->addStretch();
    layout->addLayout(row);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    FOK = new QPushButton(QStringLiteral("OK"), this);
    FOK->setDefault(true);
    FOK->setEnabled(false);
    auto *cancel = new QPushButton(QStringLiteral("Mégse"), this);
    connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(FOK);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

QString TFrmCszRequest::CompanyNumber() const
{
    // The dashes are labels only, so the result is the bare digits.
    return FFields[0]->text() + FFields[1]->text() + FFields[2]->text();
}

void TFrmCszRequest::FieldChanged(int Index)
{
    // The field lengths add up to exactly 10, so this size is reached only when all three are
    // full.
    FOK->setEnabled(CompanyNumber().size() >= 10);
    // A full field passes the focus on, but only while the user is in it: text set by code does
    // not move the focus.
    if (FFields[Index]->text().size() == FFields[Index]->maxLength() && FFields[Index]->hasFocus())
        focusNextChild();
}

// --- TfrmSectionSelector

TfrmSectionSelector::TfrmSectionSelector(QWidget *Owner) : QDialog(Owner)
{
    setWindowTitle(sAppTitle + QStringLiteral(" - Rovatok kiválasztása"));
    resize(520, 560);
    auto *layout = new QVBoxLayout(this);
    FCompanyName = new QLabel(QStringLiteral("Cégnév: "), this);
    layout->addWidget(FCompanyName);
    FList = new QListWidget(this);
    layout->addWidget(FList);
    auto *buttons = new QHBoxLayout;
    FCheckAll = new QPushButton(QStringLiteral("Az összeset kijelöli"), this);
    FUncheckAll = new QPushButton(QStringLiteral("Összes kijelölés megszüntetése"), this);
    connect(FCheckAll, &QPushButton::clicked, this, [this] { CheckAllEnabled(true); });
    connect(FUncheckAll, &QPushButton::clicked, this, [this] { CheckAllEnabled(false); });
    buttons->addWidget(FCheckAll);
    buttons->addWidget(FUncheckAll);
    buttons->addStretch();
    FOK = new QPushButton(QStringLiteral("OK"), this);
    FOK->setToolTip(QStringLiteral("Árajánlat kérése"));
    FOK->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Mégse"), this);
    connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(FOK);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(FList, &QListWidget::itemChanged, this, [this] { UpdateOK(); });
    // The list is still empty, so this starts the dialog with OK disabled.
    UpdateOK();
}

// Fills the list and the company name from the reply that ParseSectionListReply accepted. It
// returns false only when an exception ends the reading.
bool TfrmSectionSelector::LoadFromXMLStream(const QByteArray &Reply)
{
    try {
        const IXMLDocument doc = IXMLDocument::LoadFromBytes(Reply);
        const IXMLNode root = doc.DocumentElement();
        if (!root || root.NodeName() != QLatin1String("Valasz"))
            return true;
        for (IXMLNode child = root.FirstChild(); child; child = child.NextSibling()) {
            if (child.NodeType() != ntElement)
                continue;
            if (child.NodeName() == QLatin1String("RovatCsoport")) {
                // Headers and sections are added in document order, so a group's name stands above
                // its sections when the reply sends it first.
                for (IXMLNode g = child.FirstChild(); g; g = g.NextSibling()) {
                    if (g.NodeType() != ntElement)
                        continue;
                    if (g.NodeName() == QLatin1String("CsoportNev"))
                        AddGroupHeader(NodeText(g));
                    else if (g.NodeName() == QLatin1String("Rovat"))
                        AddSection(ChildText(g, QStringLiteral("RovatNev")), ChildText(g, QStringLiteral("RovatId")));
                }
            } else if (child.NodeName() == QLatin1String("Alapadatok")) {
                FCompanyName->setText(QStringLiteral("Cégnév: ") + ChildText(child, QStringLiteral("Cegnev")));
            }
        }
        // The rows were added with signals blocked, so OK has to be brought up to date by hand.
        UpdateOK();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void TfrmSectionSelector::AddGroupHeader(const QString &Title)
{
    auto *item = new QListWidgetItem(Title);
    // Enabled but neither selectable nor checkable, so a header is plain text without a check box.
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(QColor(255, 239, 213));
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
    const QSignalBlocker block(FList);
    FList->addItem(item);
    // FValuesList runs parallel to the rows of FList. The empty entry keeps the indexes aligned
    // and marks the row as a header.
    FValuesList.append(QString());
}

void TfrmSectionSelector::AddSection(const QString &Title, const QString &Id)
{
    auto *item = new QListWidgetItem(Title);
    const QString trimmed = Id.trimmed();
    // The company's basic data are always ordered.
    const bool fixed = trimmed == QLatin1String("1") || trimmed == QLatin1String("2") || trimmed == QLatin1String("5");
    // Without the enabled flag the user cannot clear the tick, so a fixed section stays in every
    // query.
    item->setFlags(fixed ? Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(fixed ? Qt::Checked : Qt::Unchecked);
    // Signals stay blocked until FValuesList has its entry too, so UpdateOK cannot run while the
    // list is one row ahead.
    const QSignalBlocker block(FList);
    FList->addItem(item);
    // The brackets let a PHP script collect the repeated parameter into an array; section 12 gives
    // "rovat[]=12".
    FValuesList.append(QStringLiteral("rovat[]=") + EncodeFormValue(Id));
}

// Joins the values of the ticked rows. With a header, section 1 ticked, 7 clear and 12 ticked, the
// result is "rovat[]=1&rovat[]=12"; with no tick it is empty.
QString TfrmSectionSelector::SelectedSectionsQuery() const
{
    QStringList parts;
    for (int row = 0; row < FList->count(); ++row)
        if (!FValuesList.value(row).isEmpty() && FList->item(row)->checkState() == Qt::Checked)
            parts.append(FValuesList.at(row));
    return parts.join(QLatin1Char('&'));
}

void TfrmSectionSelector::CheckAllEnabled(bool Checked)
{
    {
        // Blocked so that OK is worked out once after the loop, not for each changed row. The
        // inner braces end the block before that.
        const QSignalBlocker block(FList);
        for (int row = 0; row < FList->count(); ++row) {
            QListWidgetItem *item = FList->item(row);
            // Headers and fixed sections are passed over, so clearing everything still leaves the
            // fixed ones ticked.
            if (!FValuesList.value(row).isEmpty() && (item->flags() & Qt::ItemIsEnabled))
                item->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    UpdateOK();
}

QString TfrmSectionSelector::CompanyName() const
{
    // The label is the only store of the name, so its prefix is cut off again.
    return FCompanyName->text().mid(QStringLiteral("Cégnév: ").size());
}

void TfrmSectionSelector::UpdateOK()
{
    FOK->setEnabled(!SelectedSectionsQuery().isEmpty());
}

// --- TfrmDownloadWait

TfrmDownloadWait::TfrmDownloadWait(QWidget *Owner)
    : QDialog(Owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(sAppTitle);
    setCursor(Qt::WaitCursor);
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(QStringLiteral("Letöltés folyamatban..."), this);
    QFont f = text->font();
    f.setBold(true);
    text->setFont(f);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    FCancel = new QPushButton(QStringLiteral("Mégse"), this);
    FCancel->setCursor(Qt::ArrowCursor);
    // Escape also ends in the overridden reject, so both ways of leaving cancel the request.
    connect(FCancel, &QPushButton::clicked, this, &TfrmDownloadWait::reject);
    layout->addWidget(FCancel, 0, Qt::AlignCenter);

    // Created without a parent; the destructor deletes it.
    FWorker = new net::THTTPSThread;
    FWorker->SetParamsType(net::hptPost);
    connect(FWorker, &net::THTTPSThread::Finished, this,
            [this](int, net::THTTPSThread *Thread) {
                // The queued signal may have been sent just before the user cancelled; without
                // this test it would accept a dialog already rejected.
                if (Thread == FWorker && !FCancelled)
                    accept();
            },
            Qt::QueuedConnection);
}

TfrmDownloadWait::~TfrmDownloadWait()
{
    delete FWorker; // stops the request and waits for the thread
}

void TfrmDownloadWait::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // Started once the window is on screen, so a quick reply cannot end it before it shows.
    if (!FStarted) {
        FStarted = true;
        QMetaObject::invokeMethod(this, &TfrmDownloadWait::StartDownload, Qt::QueuedConnection);
    }
}

void TfrmDownloadWait::StartDownload()
{
    // The call was queued, so the user may have cancelled before it came; then the thread is never
    // started.
    if (!FCancelled)
        FWorker->start();
}

void TfrmDownloadWait::reject()
{
    // Set before the worker is told to stop, so a Finished signal that follows is ignored. The
    // waiting for the thread is left to the destructor.
    FCancelled = true;
    FWorker->Cancel();
    QDialog::reject();
}

// Runs one request to its end and reports three outcomes: a reply with true, a cancel with false
// and Cancelled set, or a failed connection with false after its message has been shown.
bool TfrmDownloadWait::Run(QWidget *Owner, const QString &Url, const QString &Body, QByteArray &Reply,
                           bool &Cancelled)
{
    TfrmDownloadWait wait(Owner);
    // The address and body must be in place before exec, because showing the window starts the
    // worker.
    wait.FWorker->SetURL(Url);
    wait.FWorker->SetParamsString(Body);
    wait.exec();
    Cancelled = wait.FCancelled;
    if (Cancelled)
        return false;
    if (!wait.FWorker->Result()) {
        ShowDatabaseConnectFailed();
        return false;
    }
    Reply = wait.FWorker->ResultStream();
    return true;
}

bool TfrmDownloadWait::DownloadSectionList(QWidget *Owner, const QString &Body, QByteArray &Target, bool &Cancelled)
{
    QByteArray reply;
    if (!Run(Owner, ExtractServiceURL(QStringLiteral("getRovat.php")), Body, reply, Cancelled))
        return false;
    QString message;
    // Emptied before parsing, so a refused reply leaves no earlier list behind.
    Target.clear();
    if (!ParseSectionListReply(reply, Target, message)) {
        ShowError(message);
        return false;
    }
    return true;
}

// Shows a refused offer's message itself, so the caller only has to decide whether to go on.
bool TfrmDownloadWait::DownloadPriceOffer(QWidget *Owner, const QString &Body, QString &OfferId, QString &OfferText,
                                          bool &Cancelled)
{
    QByteArray reply;
    if (!Run(Owner, ExtractServiceURL(QStringLiteral("getArajanlat.php")), Body, reply, Cancelled))
        return false;
    QString message;
    if (!ParsePriceOfferReply(reply, OfferId, OfferText, message)) {
        ShowError(message);
        return false;
    }
    return true;
}

// Target is written only when the reply is an extract; after a cancel or an error it keeps its
// former content.
bool TfrmDownloadWait::DownloadFirmDataToStream(QWidget *Owner, const QString &Body, QByteArray &Target,
                                                bool &Cancelled)
{
    QByteArray reply;
    if (!Run(Owner, ExtractServiceURL(QStringLiteral("getextract.php")), Body, reply, Cancelled))
        return false;
    QString message;
    if (!ParseExtractReply(reply, Target, message)) {
        ShowError(message);
        return false;
    }
    return true;
}

// --- TfrmDownloadSaveWarning

TfrmDownloadSaveWarning::TfrmDownloadSaveWarning(QWidget *Owner) : QDialog(Owner, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(sAppTitle);
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(
        QStringLiteral("Figyelem!\n\nÚj változásbejegyzési kérelemhez a letöltött adatokat először fájlba kell menteni. "
                       "Ezután automatikusan elindul a mentett adatok importálása. Az adatok mentése lehetővé teszi, "
                       "hogy a letöltést követő importálás megszakítható és később ismételten elkezdhető legyen, a "
                       "\"Fájl\" menü \"Importálás\" menüpontjának kiválasztásával."),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto *link = new QLabel(QStringLiteral("Bővebb információ a <a href=\"guide\">felhasználói útmutató</a>ban."), this);
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link target is only a marker: the handler ignores it and builds the address at the
    // click, from the host name valid then.
    connect(link, &QLabel::linkActivated, this, [] { ShellLauncher()->OpenURL(GuideURL()); });
    layout->addWidget(link);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

QString TfrmDownloadSaveWarning::GuideURL()
{
    return QStringLiteral("https://") + net::ServerHostName() + QStringLiteral("/download/Cegbizonyitvanyletoltes_v5.doc");
}

// --- the order

bool OrderCompanyExtract(QWidget *Owner, QByteArray &Stream, const QString &LawyerName, const QString &KASZ)
{
    TFrmCszRequest number(Owner);
    if (number.exec() != QDialog::Accepted)
        return false;
    // Shared by all three requests, so each names the same company and lawyer.
    const QString base = BuildBaseQuery(number.CompanyNumber(), LawyerName, KASZ);

    QByteArray sections;
    bool cancelled = false;
    // Before the selector exists there is nothing to return to, so a cancel or an error ends the
    // order here.
    if (!TfrmDownloadWait::DownloadSectionList(Owner, base, sections, cancelled))
        return false;

    TfrmSectionSelector selector(Owner);
    if (!selector.LoadFromXMLStream(sections)) {
        ShowError(QStringLiteral("Rovatlista-betöltési hiba. Kérjük, jelezze az Ügyfélszolgálaton!"));
        return false;
    }
    // A failed or cancelled request and a declined offer all come back to the selector, which
    // keeps its ticks because it is the same object. Only cancelling the selector or receiving the
    // extract ends the loop.
    for (;;) {
        if (selector.exec() != QDialog::Accepted)
            return false;
        // OK is disabled without a selection, so a section always follows the "&".
        const QString offerBody = base + QLatin1Char('&') + selector.SelectedSectionsQuery();
        QString offerId, offerText;
        if (!TfrmDownloadWait::DownloadPriceOffer(Owner, offerBody, offerId, offerText, cancelled))
            continue;
        if (!ConfirmPriceOffer(offerText))
            continue;
        // Repeats the offer's query and adds its identifier, so the sections ordered are those the
        // price was given for.
        const QString extractBody = offerBody + QStringLiteral("&azonosito=") + EncodeFormValue(offerId);
        QByteArray extract;
        if (TfrmDownloadWait::DownloadFirmDataToStream(Owner, extractBody, extract, cancelled)) {
            // The caller's stream is touched only here, so an abandoned order leaves it unchanged.
            Stream = extract;
            return true;
        }
    }
}

} // namespace tv::shell
