/*
 * Runs one HTTP request at a time and makes it look synchronous: Send starts the request on Qt's
 * network manager and spins a local event loop until the reply ends or the stop check says so. The
 * setters prepare the address, method, headers and body, Send turns them into a result code, and
 * the accessors read what the reply left behind. Results are cleared at the start of each Send,
 * while the request settings stay until changed or until CleanSlate.
 */
#include "net/UHTTPCOMWrapper.h"

#include "platform/rtl/Exception.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <atomic>

namespace tv::net {

namespace {

// In milliseconds. Atomic because wrappers may be made on different threads; each copies the value
// when constructed, so a later change doesn't reach existing ones.
std::atomic<int> GDefaultTransferTimeout{30000};
// How often the stop check is asked while a request runs.
constexpr int PollInterval = 5;

} // namespace

// Replaces a value in place, so a header keeps the position where it was first set.
void THTTPHeaders::SetValue(const QString &Name, const QString &Value)
{
    for (auto &item : FItems)
        if (item.first == Name) {
            item.second = Value;
            return;
        }
    FItems.append({Name, Value});
}

// Empty both for an unknown name and for an empty value; Contains tells the two apart.
QString THTTPHeaders::Value(const QString &Name) const
{
    for (const auto &item : FItems)
        if (item.first == Name)
            return item.second;
    return QString();
}

bool THTTPHeaders::Contains(const QString &Name) const
{
    for (const auto &item : FItems)
        if (item.first == Name)
            return true;
    return false;
}

// Send skips empty values, so a cleared header is not sent until it is given a value again.
void THTTPHeaders::ClearValues()
{
    for (auto &item : FItems)
        item.second.clear();
}

int THTTPCOMWrapper::DefaultTransferTimeout()
{
    return GDefaultTransferTimeout;
}

void THTTPCOMWrapper::SetDefaultTransferTimeout(int Milliseconds)
{
    GDefaultTransferTimeout = Milliseconds;
}

THTTPCOMWrapper::THTTPCOMWrapper(const QString &UserAgent)
    : FManager(std::make_unique<QNetworkAccessManager>()), FUserAgent(UserAgent),
      FTransferTimeout(GDefaultTransferTimeout)
{
    // Credentials go only to a challenge of the request's own address, and only when
    // both parts are given.
    QObject::connect(FManager.get(), &QNetworkAccessManager::authenticationRequired, FManager.get(),
                     [this](QNetworkReply *reply, QAuthenticator *auth) {
                         // When the condition fails the authenticator is left untouched, and the
                         // request ends with the server's refusal.
                         if (reply->url() == QUrl(FURL) && !FUsername.isEmpty() && !FPassword.isEmpty()) {
                             auth->setUser(FUsername);
                             auth->setPassword(FPassword);
                         }
                     });
    CleanSlate();
}

THTTPCOMWrapper::~THTTPCOMWrapper() = default;

// Resets the request and the last result. The user agent, the time-out and the stop check are
// kept.
void THTTPCOMWrapper::CleanSlate()
{
    FURL.clear();
    FHTTPMethod = QStringLiteral("GET");
    FUsername.clear();
    FPassword.clear();
    FHeaders.ClearValues();
    FRequestBody.clear();
    FFinished = false;
    FStatus = 0;
    FStatusText.clear();
    FResponseBytes.clear();
    FResponseStream.reset();
    FErrorText.clear();
}

void THTTPCOMWrapper::SetHTTPMethod(const QString &Value)
{
    // The check comes before the assignment, so a rejected value leaves the old method in force.
    // The message shows the value in its original case, with apostrophes doubled.
    const QString upper = Value.toUpper();
    if (upper != QLatin1String("GET") && upper != QLatin1String("POST")) {
        QString quoted = Value;
        quoted.replace(QLatin1Char('\''), QLatin1String("''"));
        throw Exception(QStringLiteral("Invalid HTTP Method: '") + quoted + QLatin1Char('\''));
    }
    FHTTPMethod = upper;
}

int THTTPCOMWrapper::Send()
{
    // Cleared first, so that a request failing early can't show the previous answer. Dropping the
    // stream also ends the life of any reference ResponseStream gave out before.
    FFinished = false;
    FStatus = 0;
    FStatusText.clear();
    FResponseBytes.clear();
    FResponseStream.reset();
    FErrorText.clear();
    try {
        // Strict mode refuses a malformed address instead of repairing it. The exception is caught
        // below and becomes hrcException with this text.
        const QUrl url(FURL, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
            throw Exception(QStringLiteral("Érvénytelen cím: ") + FURL);
        QNetworkRequest request(url);
        // A redirect is handed back as it came: a 302 ends as hrcHTTPStatus with FStatus 302.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setTransferTimeout(FTransferTimeout);

        const bool post = FHTTPMethod == QLatin1String("POST");
        // A POST without a content type of the caller's is a form; other methods send none.
        if (post && !FHeaders.Contains(QStringLiteral("Content-Type")))
            FHeaders.SetValue(QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded"));
        else if (!post)
            FHeaders.SetValue(QStringLiteral("Content-Type"), QString());
        for (const auto &[name, value] : FHeaders.Items())
            if (!value.isEmpty())
                request.setRawHeader(name.toLatin1(), value.toUtf8());
        // Set after the caller's headers, so it replaces a User-Agent among them.
        request.setHeader(QNetworkRequest::UserAgentHeader, FUserAgent);

        QNetworkReply *reply = post ? FManager->post(request, FRequestBody) : FManager->get(request);
        // Declared before the loop and the timer, so the reply is deleted after both are gone.
        std::unique_ptr<QNetworkReply> owner(reply);
        QEventLoop loop;
        QTimer poll;
        bool stopped = false;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (FOnCheckTerminated && FOnCheckTerminated()) {
                stopped = true;
                loop.quit();
            }
        });
        poll.start(PollInterval);
        // Both conditions are tested before entering the loop: a reply already finished would
        // never send the quit signal again, and a stop already requested should not wait for the
        // first poll.
        if (!reply->isFinished() && !(FOnCheckTerminated && FOnCheckTerminated()))
            loop.exec();
        else if (!reply->isFinished())
            stopped = true;
        poll.stop();

        FFinished = reply->isFinished() && !stopped;
        // The stop check is asked once more, so an answer arriving together with a stop request
        // still counts as aborted.
        if (!FFinished || (FOnCheckTerminated && FOnCheckTerminated())) {
            // abort() emits finished, so the loop is disconnected first.
            reply->disconnect(&loop);
            reply->abort();
            FFinished = false;
            return hrcAborted;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Errors of the connection (refused, TLS, a stalled transfer) count even after a
        // status line arrived: the body is not whole.
        const int error = reply->error();
        // Qt's codes below 200 concern the connection or proxy, those from 200 up the content.
        // Refused is 1 and ends here with FStatus still 0; a 404 gives 203 and goes on to be
        // reported by its status.
        if (!status.isValid() || (error > 0 && error < 200)) {
            FErrorText = reply->errorString();
            return hrcException;
        }
        FStatus = status.toInt();
        FStatusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        // Read for every status, so the server's explanation of a failure is available too.
        FResponseBytes = reply->readAll();
        return FStatus >= 200 && FStatus <= 299 ? FStatus : hrcHTTPStatus;
    } catch (const Exception &e) {
        FErrorText = e.Message();
    } catch (const std::exception &e) {
        FErrorText = QString::fromLocal8Bit(e.what());
    }
    return hrcException;
}

QString THTTPCOMWrapper::ResponseText() const
{
    return QString::fromUtf8(FResponseBytes);
}

// Built on first use and rewound on each call. Callers share one position, so a second call moves
// a reader still in the middle.
QIODevice &THTTPCOMWrapper::ResponseStream()
{
    if (!FResponseStream) {
        FResponseStream = std::make_unique<QBuffer>();
        // Must come before open(), since QBuffer ignores setData() while open.
        FResponseStream->setData(FResponseBytes);
        FResponseStream->open(QIODevice::ReadOnly);
    }
    FResponseStream->seek(0);
    return *FResponseStream;
}

} // namespace tv::net
