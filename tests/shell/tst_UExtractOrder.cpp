/*
 * Runs the ordering of a company extract against a fake HTTP service and checks the dialogs, the
 * form bodies sent and the messages shown. OrderCompanyExtract blocks in modal dialogs, so a test
 * first queues the service's replies and scripts a TModalDriver, whose timer then works the
 * dialogs from inside their event loops. After the call returns, the test reads the driver's
 * failures, the recorded requests and the recorded messages. Other tests call the reply parsers,
 * the form encoder or a single dialog directly. The service, message recorder and launcher are
 * shared by all tests, and init() clears the requests and messages between them.
 */
#include "FakeService.h"
#include "ShellFakes.h"
#include "TestSupport.h"

#include "core/model/UsrMessages.h"
#include "shell/UExtractOrder.h"
#include "net/UHTTPCOMWrapper.h"
#include "net/UTVHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace tv;
using namespace tv::shell;
using namespace tv::net;
using namespace tv::test;

namespace {

// Acts on the modal dialogs as they come up, one scripted step per dialog shown.
class TModalDriver
{
public:
    struct TStep
    {
        QByteArray ClassName;
        std::function<void(QWidget *)> Act;
    };

    // The timer keeps firing inside the nested event loop of a modal exec(), which is how the
    // driver gets control while the code under test is blocked. The driver must therefore exist
    // before the blocking call.
    TModalDriver()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Tick(); });
        FTimer.start(10);
    }
    // Appends a step for the next dialog of class T. Tick() compares the full class name,
    // namespace included, and the static_cast rests on that match, so T needs its own Q_OBJECT;
    // without it, staticMetaObject would give the base class's name.
    template<class T>
    void On(std::function<void(T *)> Act)
    {
        FSteps.append({T::staticMetaObject.className(), [Act](QWidget *w) { Act(static_cast<T *>(w)); }});
    }
    bool Done() const { return FSteps.isEmpty(); }
    QStringList Failures;

private:
    void Tick()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        // Only the front step is compared, so the script is strictly ordered: a dialog scripted
        // for later is left alone until the steps before it have run.
        if (!FSteps.isEmpty() && FSteps.first().ClassName == w->metaObject()->className()) {
            FIdle = 0;
            // Taken out by value, so the action stays alive while it runs even if it adds to the
            // script.
            const TStep step = FSteps.takeFirst();
            step.Act(w);
            return;
        }
        // A dialog nobody scripted would hang the test: close it and say so.
        if (qstrcmp(w->metaObject()->className(), "tv::shell::TfrmDownloadWait") != 0 && ++FIdle > 300) {
            Failures << QStringLiteral("unscripted ") + QString::fromLatin1(w->metaObject()->className());
            FIdle = 0;
            static_cast<QDialog *>(w)->reject();
        }
    }
    QList<TStep> FSteps;
    QTimer FTimer;
    // Ticks spent on a visible dialog that does not match the front step. The limit is passed at
    // the 301st tick, about 3 s at 10 ms each. TfrmDownloadWait is not counted, because it may
    // rightly stay up for as long as a transfer lasts.
    int FIdle = 0;
};

#define CHECK(cond)                                                                                   \
    do {                                                                                              \
        if (!(cond))                                                                                  \
            driver.Failures << QStringLiteral("line %1: %2").arg(__LINE__).arg(QStringLiteral(#cond)); \
    } while (false)

// The header names no charset, so a body's encoding is given by its own XML declaration. Any
// status other than 200 gets the reason text of a 500.
TFakeReply Xml(const QByteArray &body, int status = 200)
{
    TFakeReply r;
    r.Status = status;
    r.Reason = status == 200 ? "OK" : "Internal Server Error";
    r.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/xml")));
    r.Body = body;
    return r;
}

// Two groups, of three and two sections, give seven rows in the selector: headers at rows 0 and 4,
// sections 1, 2 and 5 at rows 1 to 3, sections 9 and 13 at rows 5 and 6. The row numbers in the
// tests depend on this layout.
const QByteArray SectionList = QStringLiteral(
    "<?xml version='1.0' encoding='UTF-8'?><Valasz><Alapadatok><Cegnev>Példa Kft.</Cegnev></Alapadatok>"
    "<RovatCsoport><CsoportNev>Alapadatok</CsoportNev><Rovat><RovatId>1</RovatId><RovatNev>Cégforma</RovatNev></Rovat>"
    "<Rovat><RovatId>2</RovatId><RovatNev>Cégnév</RovatNev></Rovat><Rovat><RovatId>5</RovatId><RovatNev>Székhely</RovatNev></Rovat>"
    "</RovatCsoport><RovatCsoport><CsoportNev>Tagok</CsoportNev><Rovat><RovatId>9</RovatId><RovatNev>Tevékenység</RovatNev></Rovat>"
    "<Rovat><RovatId>13</RovatId><RovatNev>Képviselők</RovatNev></Rovat></RovatCsoport></Valasz>").toUtf8();
// The identifier has blanks around it and characters that need encoding: " A 1_~ " has to come
// back in the last request as A%201%5F%7E, trimmed outside but with its inner space kept.
const QByteArray Offer = QStringLiteral(
    "<?xml version='1.0' encoding='UTF-8'?><Valasz><Azonosito> A 1_~ </Azonosito><Arajanlat>Ár: 1200 Ft</Arajanlat></Valasz>").toUtf8();
// An extract in ISO-8859-2: "Cégjegyzék", "Kovács Ödön".
const QByteArray Extract = QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\r\n<C\xE9gjegyz\xE9k><N\xE9v>Kov\xE1" "cs \xD6" "d\xF5n</N\xE9v></C\xE9gjegyz\xE9k>\r\n");

const QString Lawyer = QStringLiteral("Kovács Éva");
const QString Kasz = QStringLiteral("KA-123/45");
// The form fields common to the three requests: the number typed by EnterNumber(), then Lawyer and
// Kasz percent-encoded from Windows-1250 bytes, where á is %E1, É is %C9 and the slash is %2F.
// Change these constants together.
const QByteArray Base = "cg=0109123456&nev=Kov%E1cs%20%C9va&ka=KA-123%2F45";

} // namespace

class TestUExtractOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TrustTestCA();
        FService = std::make_unique<TFakeService>();
        FProgramDir = std::make_unique<QTemporaryDir>();
        // Needs the running service, whose host name goes into the program folder. The order code
        // then finds the fake service by the same lookup that gives it the host name.
        LoadServerHostName(MakeProgramFolder(*FProgramDir, FService->Host()));
        SetMessageService(&FMessages);
        SetShellLauncher(&FLauncher);
    }
    void cleanupTestCase()
    {
        // Both pointers refer to members of this object, so they are withdrawn before it is
        // destroyed.
        SetMessageService(nullptr);
        SetShellLauncher(nullptr);
        ClearServerHostName();
    }
    void init()
    {
        // Tests compare exact counts of requests and messages, so leftovers from an earlier test
        // would fail them. The timeout is put back because SectionListFailures lowers it to 400 ms
        // for the whole process.
        FService->ClearRequests();
        FMessages.Clear();
        THTTPCOMWrapper::SetDefaultTransferTimeout(30000);
    }

    void WholeOrder()
    {
        FService->QueueReply("/tarvello/getRovat.php", Xml(SectionList));
        FService->QueueReply("/tarvello/getArajanlat.php", Xml(Offer));
        FService->QueueReply("/tarvello/getextract.php", Xml(Extract));
        // The offer is put to the user as a question in a message box. It goes to FMessages rather
        // than to a real dialog, so it is answered here and not by the driver.
        FMessages.SetNextAnswer(idYes);

        TModalDriver driver;
        EnterNumber(driver);
        driver.On<TfrmSectionSelector>([&](TfrmSectionSelector *s) {
            CHECK(s->CompanyName() == QStringLiteral("Példa Kft."));
            CHECK(s->List()->count() == 7);
            for (int row : {0, 4}) {
                CHECK(s->IsGroupHeader(row));
                CHECK(!(s->List()->item(row)->flags() & Qt::ItemIsUserCheckable));
                CHECK(s->List()->item(row)->background().color() == QColor(255, 239, 213));
            }
            // Sections 1, 2 and 5 are selected before anything is clicked and survive Uncheck All.
            // Row 1 is also disabled, so the user cannot untick it.
            CHECK(s->SelectedSectionsQuery() == QStringLiteral("rovat[]=1&rovat[]=2&rovat[]=5"));
            CHECK(!(s->List()->item(1)->flags() & Qt::ItemIsEnabled));
            QTest::mouseClick(s->CheckAllButton(), Qt::LeftButton);
            CHECK(s->SelectedSectionsQuery() == QStringLiteral("rovat[]=1&rovat[]=2&rovat[]=5&rovat[]=9&rovat[]=13"));
            QTest::mouseClick(s->UncheckAllButton(), Qt::LeftButton);
            CHECK(s->SelectedSectionsQuery() == QStringLiteral("rovat[]=1&rovat[]=2&rovat[]=5"));
            CHECK(s->OKButton()->isEnabled());
            s->List()->item(5)->setCheckState(Qt::Checked); // "Tevékenység"
            // On request, a picture of the dialog for a person to look at.
            if (qEnvironmentVariableIsSet("TV_SHOT_DIR"))
                s->grab().save(qEnvironmentVariable("TV_SHOT_DIR") + QStringLiteral("/selector.png"));
            QTest::mouseClick(s->OKButton(), Qt::LeftButton);
        });
        QByteArray stream;
        QVERIFY(OrderCompanyExtract(nullptr, stream, Lawyer, Kasz));
        QVERIFY2(driver.Failures.isEmpty(), qPrintable(driver.Failures.join(QLatin1Char('\n'))));
        QVERIFY(driver.Done());
        // The extract must arrive byte for byte in its own ISO-8859-2 encoding; converting it to
        // UTF-8 on the way would fail here.
        QCOMPARE(stream, Extract);

        const auto requests = FService->Requests();
        QCOMPARE(requests.size(), 3);
        // The three preselected sections plus section 9, ticked at row 5. The same list goes out
        // with the offer request and again with the extract request, which adds the identifier
        // from the offer.
        const QByteArray offerBody = Base + "&rovat[]=1&rovat[]=2&rovat[]=5&rovat[]=9";
        QCOMPARE(requests[0].Target, QByteArray("/tarvello/getRovat.php"));
        QCOMPARE(requests[0].Body, Base);
        QCOMPARE(requests[1].Target, QByteArray("/tarvello/getArajanlat.php"));
        QCOMPARE(requests[1].Body, offerBody);
        QCOMPARE(requests[2].Target, QByteArray("/tarvello/getextract.php"));
        QCOMPARE(requests[2].Body, offerBody + "&azonosito=A%201%5F%7E");
        for (const auto &r : requests) {
            QCOMPARE(r.Method, QByteArray("POST"));
            QCOMPARE(r.Header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        }
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(FMessages.Messages().first().Text.startsWith(QStringLiteral("Ár: 1200 Ft\r\nAmennyiben")));
    }

    void NineDigitsKeepOKDisabled()
    {
        TFrmCszRequest dialog;
        dialog.show();
        QTest::keyClicks(dialog.Field(0), QStringLiteral("01"));
        QTest::keyClicks(dialog.Field(1), QStringLiteral("09"));
        // The field drops the x and keeps 12345, which makes 2 + 2 + 5 = 9 digits. OK needs all
        // ten.
        QTest::keyClicks(dialog.Field(2), QStringLiteral("1234x5"));
        QCOMPARE(dialog.Field(2)->text(), QStringLiteral("12345"));
        QVERIFY(!dialog.OKButton()->isEnabled());
        QTest::keyClicks(dialog.Field(2), QStringLiteral("6"));
        QVERIFY(dialog.OKButton()->isEnabled());
        QCOMPARE(dialog.CompanyNumber(), QStringLiteral("0109123456"));
    }

    void SectionListFailures_data()
    {
        QTest::addColumn<TFakeReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("service error")
            << Xml(QStringLiteral("<Valasz><TarvelloError>Nincs ilyen cég.</TarvelloError></Valasz>").toUtf8())
            << QStringLiteral("Nincs ilyen cég.");
        QTest::newRow("not well formed") << Xml("<Valasz>") << QStringLiteral("Rovatlista hiba. Kérjük, jelezze az Ügyfélszolgálaton!");
        QTest::newRow("other root") << Xml("<Más/>") << QStringLiteral("Rovatlista hiba. Kérjük, jelezze az Ügyfélszolgálaton!");
        QTest::newRow("500") << Xml("hiba", 500) << QStringLiteral("Nem sikerült kapcsolódni az adatbázishoz.");
        TFakeReply stalled = Xml(SectionList);
        // Stalls for 4000 ms against a timeout of 400 ms. As the test allows less than 3500 ms for
        // the whole call, it passes only if the timeout ends the wait, not the late reply.
        stalled.StallMs = 4000;
        QTest::newRow("stalled") << stalled << QStringLiteral("Nem sikerült kapcsolódni az adatbázishoz.");
    }
    void SectionListFailures()
    {
        QFETCH(TFakeReply, reply);
        QFETCH(QString, message);
        THTTPCOMWrapper::SetDefaultTransferTimeout(400);
        FService->QueueReply("/tarvello/getRovat.php", reply);
        TModalDriver driver;
        // Only the number dialog is scripted. If the selector came up despite the failed list, the
        // driver would close it after about 3 s and report it as unscripted.
        EnterNumber(driver);
        QByteArray stream;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!OrderCompanyExtract(nullptr, stream, Lawyer, Kasz));
        QVERIFY(clock.elapsed() < 3500);
        QVERIFY2(driver.Failures.isEmpty(), qPrintable(driver.Failures.join(QLatin1Char('\n'))));
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, message);
        QCOMPARE(FMessages.Messages().first().Icon, miError);
        QVERIFY(stream.isEmpty());
    }

    void OfferFailuresGoBackToTheSelector_data()
    {
        QTest::addColumn<TFakeReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("malformed offer") << Xml("<Valasz><Azonosito>") << QStringLiteral("Árajánlat hiba. Kérjük, jelezze az Ügyfélszolgálaton!");
        // An identifier made of blanks counts as missing, even though the offer text is there.
        QTest::newRow("blank identifier") << Xml("<Valasz><Azonosito>  </Azonosito><Arajanlat>x</Arajanlat></Valasz>")
                                          << QStringLiteral("Árajánlat hiba. Kérjük, jelezze az Ügyfélszolgálaton!");
        QTest::newRow("empty service error") << Xml("<Valasz><TarvelloError/></Valasz>")
                                             << QStringLiteral("Árajánlat hiba. Kérjük, jelezze az Ügyfélszolgálaton!");
        QTest::newRow("service error")
            << Xml(QStringLiteral("<Valasz><TarvelloError>Nincs egyenleg.</TarvelloError></Valasz>").toUtf8())
            << QStringLiteral("Nincs egyenleg.");
        QTest::newRow("500") << Xml("", 500) << QStringLiteral("Nem sikerült kapcsolódni az adatbázishoz.");
    }
    void OfferFailuresGoBackToTheSelector()
    {
        QFETCH(TFakeReply, reply);
        QFETCH(QString, message);
        FService->QueueReply("/tarvello/getRovat.php", Xml(SectionList));
        FService->QueueReply("/tarvello/getArajanlat.php", reply);
        TModalDriver driver;
        EnterNumber(driver);
        driver.On<TfrmSectionSelector>([](TfrmSectionSelector *s) {
            s->List()->item(6)->setCheckState(Qt::Checked);
            QTest::mouseClick(s->OKButton(), Qt::LeftButton);
        });
        // The failed offer must bring the selector up again with the user's choice intact: row 6
        // (section 13) ticked, row 5 (section 9) not. Rejecting it ends the order.
        driver.On<TfrmSectionSelector>([&](TfrmSectionSelector *s) {
            CHECK(s->List()->item(6)->checkState() == Qt::Checked); // ticks kept
            CHECK(s->List()->item(5)->checkState() == Qt::Unchecked);
            s->reject();
        });
        QByteArray stream;
        QVERIFY(!OrderCompanyExtract(nullptr, stream, Lawyer, Kasz));
        QVERIFY2(driver.Failures.isEmpty(), qPrintable(driver.Failures.join(QLatin1Char('\n'))));
        QVERIFY(driver.Done());
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, message);
        // One request for the section list and one for the offer: going back does not load the
        // list again, and no extract is ordered after a failed offer.
        QCOMPARE(FService->Requests().size(), 2);
    }

    void CancelDuringTheOfferShowsNoBox()
    {
        TFakeReply slow = Xml(Offer);
        slow.StallMs = 3000;
        FService->QueueReply("/tarvello/getRovat.php", Xml(SectionList));
        FService->QueueReply("/tarvello/getArajanlat.php", slow);
        TModalDriver driver;
        EnterNumber(driver);
        driver.On<TfrmSectionSelector>([](TfrmSectionSelector *s) { QTest::mouseClick(s->OKButton(), Qt::LeftButton); });
        // The section list has a wait window too, but while that is up the front step is still the
        // selector's, so the driver passes over it. This step can match only after the selector
        // has been accepted.
        driver.On<TfrmDownloadWait>([](TfrmDownloadWait *w) {
            // The section list's window is gone; this is the offer's.
            QTest::mouseClick(w->CancelButton(), Qt::LeftButton);
        });
        driver.On<TfrmSectionSelector>([](TfrmSectionSelector *s) { s->reject(); });
        QByteArray stream;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!OrderCompanyExtract(nullptr, stream, Lawyer, Kasz));
        // Less than the 3000 ms stall, so the cancel has to break off the transfer instead of
        // waiting for the reply.
        QVERIFY(clock.elapsed() < 2800);
        QVERIFY2(driver.Failures.isEmpty(), qPrintable(driver.Failures.join(QLatin1Char('\n'))));
        QVERIFY(driver.Done());
        // A cancel is the user's own choice and, unlike a failed transfer, is not reported.
        QVERIFY(FMessages.Messages().isEmpty());
    }

    void ExtractFailuresAndEntities_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        // A Valasz root means the service sent an answer in place of an extract, so it is refused
        // even when it carries no error text.
        QTest::newRow("answer without error") << QByteArray("<Valasz/>") << false
                                              << QStringLiteral("Kiadmány hiba. Kérjük, jelezze az Ügyfélszolgálaton!");
        QTest::newRow("service error")
            << QStringLiteral("<Valasz><TarvelloError>Hiba.</TarvelloError></Valasz>").toUtf8() << false << QStringLiteral("Hiba.");
        QTest::newRow("other root") << QByteArray("<x/>") << false << QStringLiteral("Kiadmány hiba. Kérjük, jelezze az Ügyfélszolgálaton!");
        QTest::newRow("not XML") << QByteArray("<") << false << QStringLiteral("Kiadmány hiba. Kérjük, jelezze az Ügyfélszolgálaton!");
        QTest::newRow("ISO-8859-2") << Extract << true << QString();
    }
    void ExtractFailuresAndEntities()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QByteArray target;
        QString text;
        QCOMPARE(ParseExtractReply(reply, target, text), ok);
        QCOMPARE(text, message);
        // On success the target holds the reply unchanged; on refusal it stays empty, so a caller
        // cannot take an error answer for an extract.
        QCOMPARE(target, ok ? reply : QByteArray());
    }

    // Every refused reply of the three steps gives a message to show: the service's own text,
    // or the step's when the service sends an empty one or none.
    void RefusalsSayWhatHappened_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        const QString sections = QStringLiteral("Rovatlista hiba. Kérjük, jelezze az Ügyfélszolgálaton!");
        const QString offer = QStringLiteral("Árajánlat hiba. Kérjük, jelezze az Ügyfélszolgálaton!");
        const QString extract = QStringLiteral("Kiadmány hiba. Kérjük, jelezze az Ügyfélszolgálaton!");
        const QByteArray empty = "<Valasz><TarvelloError/></Valasz>";
        // Whitespace and line breaks alone count as an empty error text, so the step's own message
        // is used.
        const QByteArray blank = "<Valasz><TarvelloError> \r\n</TarvelloError></Valasz>";
        const QByteArray own = QStringLiteral("<Valasz><TarvelloError>Nincs ilyen cég.</TarvelloError></Valasz>").toUtf8();
        QTest::newRow("sections, empty error") << QStringLiteral("sections") << empty << sections;
        QTest::newRow("sections, blank error") << QStringLiteral("sections") << blank << sections;
        QTest::newRow("sections, own error") << QStringLiteral("sections") << own << QStringLiteral("Nincs ilyen cég.");
        QTest::newRow("offer, empty error") << QStringLiteral("offer") << empty << offer;
        QTest::newRow("offer, no identifier") << QStringLiteral("offer") << QByteArray("<Valasz><Arajanlat>1200 Ft</Arajanlat></Valasz>")
                                              << offer;
        QTest::newRow("offer, own error") << QStringLiteral("offer") << own << QStringLiteral("Nincs ilyen cég.");
        QTest::newRow("extract, empty error") << QStringLiteral("extract") << empty << extract;
        QTest::newRow("extract, no error") << QStringLiteral("extract") << QByteArray("<Valasz/>") << extract;
        QTest::newRow("extract, own error") << QStringLiteral("extract") << own << QStringLiteral("Nincs ilyen cég.");
    }
    void RefusalsSayWhatHappened()
    {
        QFETCH(QString, step);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        QString text;
        QByteArray target;
        QString id, offer;
        bool ok = true;
        // The step column picks the parser. The section list and the extract share one call shape;
        // the offer's parser returns an identifier and a text instead of a document.
        if (step == QStringLiteral("sections"))
            ok = ParseSectionListReply(reply, target, text);
        else if (step == QStringLiteral("offer"))
            ok = ParsePriceOfferReply(reply, id, offer, text);
        else
            ok = ParseExtractReply(reply, target, text);
        QVERIFY(!ok);
        QCOMPARE(text, message);
    }

    void NoExternalEntityIsLoaded()
    {
        // The entity points at the fake service itself, so loading it would leave a trace in two
        // places: the word in the offer text and an entry in Requests().
        FService->SetReply("/entity", Xml("<x>KÜLSŐ</x>"));
        const QByteArray url = FService->URL(QStringLiteral("/entity")).toUtf8();
        const QByteArray reply = "<?xml version='1.0'?><!DOCTYPE Valasz [<!ENTITY e SYSTEM '" + url
            + "'>]><Valasz><Azonosito>&e;1</Azonosito><Arajanlat>&e;</Arajanlat></Valasz>";
        QString id, offer, message;
        // The result is ignored on purpose: the parser may refuse such a reply or accept it
        // without the entity's text. The test is about the loading alone.
        ParsePriceOfferReply(reply, id, offer, message);
        QVERIFY(!offer.contains(QStringLiteral("KÜLSŐ")));
        // Runs the event loop for a moment, so that a request started in the background would have
        // time to reach the service before the list is checked.
        QTest::qWait(100);
        QVERIFY(FService->Requests().isEmpty());
    }

    void Encoding_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("kept") << "Az!$'()*,-.09" << "Az!$'()*,-.09";
        // Underscore and tilde are encoded here, while !$'()*, are kept. QUrl::toPercentEncoding
        // with its defaults does the reverse for both sets, so it cannot simply replace
        // EncodeFormValue.
        QTest::newRow("encoded") << " _~/=&+?#%" << "%20%5F%7E%2F%3D%26%2B%3F%23%25";
        // One byte per letter: ő is F5, Ű is DB, é is E9. UTF-8 would give two escapes for each.
        QTest::newRow("accents as Windows-1250 bytes") << QStringLiteral("őŰé") << "%F5%DB%E9";
    }
    void Encoding()
    {
        QFETCH(QString, value);
        QFETCH(QString, encoded);
        QCOMPARE(EncodeFormValue(value), encoded);
    }

    void SaveWarningLinkGoesThroughTheLauncher()
    {
        TfrmDownloadSaveWarning warning;
        QCOMPARE(TfrmDownloadSaveWarning::GuideURL(),
                 QStringLiteral("https://") + FService->Host() + QStringLiteral("/download/Cegbizonyitvanyletoltes_v5.doc"));
        // Takes the link to be the last label findChildren() returns, so a label added after it in
        // the dialog would break this test. The signal is emitted directly with a text that is not
        // the address, which shows that the dialog opens GuideURL() whatever the link's target
        // says.
        auto *link = warning.findChildren<QLabel *>().last();
        emit link->linkActivated(QStringLiteral("guide"));
        QCOMPARE(FLauncher.Opened, QStringList{TfrmDownloadSaveWarning::GuideURL()});
    }

private:
    // Only queues the step; the typing happens when the dialog comes up. The step keeps a
    // reference to driver for CHECK. It enters 01, 09 and 12345, finds OK still disabled at nine
    // digits, then adds the 6 that completes 0109123456, the number in Base.
    void EnterNumber(TModalDriver &driver)
    {
        driver.On<TFrmCszRequest>([&driver](TFrmCszRequest *d) {
            QTest::keyClicks(d->Field(0), QStringLiteral("01"));
            QTest::keyClicks(d->Field(1), QStringLiteral("09"));
            QTest::keyClicks(d->Field(2), QStringLiteral("12345"));
            CHECK(!d->OKButton()->isEnabled());
            QTest::keyClicks(d->Field(2), QStringLiteral("6"));
            CHECK(d->OKButton()->isEnabled());
            QTest::mouseClick(d->OKButton(), Qt::LeftButton);
        });
    }

    // Created in initTestCase() and not with the fixture, so that TrustTestCA() runs before the
    // service starts.
    std::unique_ptr<TFakeService> FService;
    std::unique_ptr<QTemporaryDir> FProgramDir;
    TRecordingMessageService FMessages;
    TRecordingLauncher FLauncher;
};

QTEST_MAIN(TestUExtractOrder)
#include "tst_UExtractOrder.moc"
