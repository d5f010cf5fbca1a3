/*
 * Tests reading a certificate from a file and the stripe that stores it in a document.
 * ReadCertificateFile is fed byte sequences that it has to accept or refuse, and the stripe is
 * driven by clicks on its two buttons. TFileAnswer takes the place of the open dialog and a
 * recording service collects the messages, so no window waits for a user. From there a test
 * follows the block into the XML, the label, the state of the buttons and the modified flag of the
 * document.
 */
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Label.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Document.h"
#include "platform/rtl/CodePage.h"
#include "core/editor/UDialogService.h"
#include "request/view/Utv4DigitalSigningCertificate.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;

namespace {

const QString SRefused = QStringLiteral("A file nem használható elektronikus aláíró tanúsítványként.");
const QString SHas = QStringLiteral("a nyomtatvány elektronikus aláíró tanúsítványt tartalmaz");

const QByteArray Begin = "-----BEGIN CERTIFICATE-----";
const QByteArray End = "-----END CERTIFICATE-----";
// Starts and ends with a line break, so the markers of Block stand on lines of their own. The rows
// below change it by replacing pieces such as "MIIB" or "MRAw"; if such a piece vanished from the
// text, the replacement would silently do nothing and a row meant to be refused would hold a good
// block.
const QByteArray Body = "\nMIIBszCCAVmgAwIBAgIUQ2VydGlmaWNhdGVUZXN0MAoGCCqGSM49BAMCMBIxEDAO\n"
                        "BgNVBAMMB1Rlc3QgQ0EwHhcNMjQwMTAxMDAwMDAwWhcNMzQwMTAxMDAwMDAwWjAS\n"
                        "MRAwDgYDVQQDDAdUZXN0IENBMFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAE==\n";
// Built from the three constants above, which must stay defined before it: objects of one source
// file are initialised in the order of their definition.
const QByteArray Block = Begin + Body + End;

// A file of exactly Size bytes: filler text, then the block and a line break.
QByteArray OfSize(qint64 Size)
{
    const QByteArray tail = Block + "\n";
    // Size counts filler, block and line break together and must not be smaller than the last two.
    // The filler runs straight into the begin marker, so the marker is not at the start of a line
    // here.
    return QByteArray(Size - tail.size(), 'x') + tail;
}

// Answers the open dialog with one name and keeps what the dialog was asked to show.
class TFileAnswer final : public TDialogService
{
public:
    // Installs itself as the dialog service of the whole program and the destructor takes it out
    // again. The object has to live as long as the clicks it answers, and two must not overlap.
    explicit TFileAnswer(QString Name) : FName(std::move(Name)) { SetDialogService(this); }
    ~TFileAnswer() override { SetDialogService(nullptr); }
    QString GetOpenFileName(QWidget *, const QString &Caption, const QString &, const QString &Filter) override
    {
        Asked << Caption + QLatin1Char('|') + Filter;
        // An empty name stands for a cancelled dialog.
        return FName;
    }
    QStringList Asked;

private:
    QString FName;
};

QString LastMessage(const TRecordingMessageService &Messages)
{
    // The empty case is handled apart because constLast must not be called on an empty list.
    return Messages.Messages().isEmpty() ? QString() : Messages.Messages().constLast().Text;
}

} // namespace

class TestUtv4DigitalSigningCertificate final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        // Gives a constant answer, so the tests do not depend on which window has the focus.
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
        QVERIFY(FDir.isValid());
    }
    void cleanupTestCase()
    {
        // The service points to a member of this object, so it is withdrawn before the object is
        // destroyed.
        SetMessageService(nullptr);
    }
    // Messages of an earlier row would spoil the checks for an empty list and for the last
    // message.
    void init() { FMessages.Clear(); }

    void readsOnlyTheFirstPlainBlock_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QByteArray>("stored");
        const QByteArray lower = Begin.toLower() + Body + End.toLower();
        // What is kept runs from the first dash of the begin marker to the last dash of the end
        // marker; the line break after it is dropped.
        QTest::newRow("plain") << Block + "\n" << true << Block;
        QTest::newRow("lower-case markers keep their case") << lower << true << lower;
        QTest::newRow("text around the block is dropped")
            << "Subject: Teszt\nIssuer: x\n" + Block + "\nvége\n" << true << Block;
        // "ß" upper-cases to two letters: positions of an upper-cased copy would be off.
        QTest::newRow("sharp s before the block")
            << ToWindows1250(u"Straße ßßß árvíztűrő\n") + Block << true << Block;
        // The second block differs from the first in four letters, so keeping the wrong one would
        // show in the stored text.
        QByteArray second = Block;
        second.replace("MIIB", "QUJD");
        QTest::newRow("two certificates, the first kept") << Block + "\n" + second + "\n" << true << Block;
        QByteArray crlf = Block;
        // The breaks within the block keep their carriage returns; just the pair after the end
        // marker is cut off.
        crlf.replace("\n", "\r\n");
        QTest::newRow("CR LF body") << crlf + "\r\n" << true << crlf;
        QTest::newRow("empty body") << Begin + End << true << Begin + End;
        // 1048575 is 1024 * 1024 - 1, the largest size accepted. The row with 1048576 is one byte
        // longer and is refused although its block is good, so the limit itself is already too
        // much.
        QTest::newRow("largest file") << OfSize(1048575) << true << Block;

        QByteArray spaces = Block;
        spaces.replace("\nMIIB", "\n  MIIB");
        QTest::newRow("body indented with spaces") << spaces << false << QByteArray();
        QByteArray tabs = Block;
        tabs.replace("\nBgNV", "\n\tBgNV");
        QTest::newRow("body indented with tabs") << tabs << false << QByteArray();
        QByteArray letter = Block;
        // The accented letter takes one byte in this code page, so the line keeps its length and
        // the letter alone is the reason for the refusal.
        letter.replace("MRAw", ToWindows1250(u"MRéw"));
        QTest::newRow("accented letter in the body") << letter << false << QByteArray();
        QTest::newRow("DER file") << QByteArray::fromHex("308201b33082015aa003020102021443") + QByteArray(400, '\x01')
                                  << false << QByteArray();
        QTest::newRow("empty file") << QByteArray() << false << QByteArray();
        QTest::newRow("one mebibyte") << OfSize(1048576) << false << QByteArray();
        QTest::newRow("end before begin") << End + Body + Begin << false << QByteArray();
        // The two markers share five dashes: 47 characters instead of 27 + 25 = 52. Once the begin
        // marker has used them, no complete end marker is left, unlike in the "empty body" row.
        QTest::newRow("markers run together") << QByteArray("-----BEGIN CERTIFICATE-----END CERTIFICATE-----")
                                              << false << QByteArray();
        QTest::newRow("no end marker") << Begin + Body << false << QByteArray();
    }
    void readsOnlyTheFirstPlainBlock()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, accepted);
        QFETCH(QByteArray, stored);
        const QString name = Write(file);
        // The preset text shows that a refused file leaves the output argument alone instead of
        // clearing it.
        QString text = QStringLiteral("unchanged");
        QCOMPARE(ReadCertificateFile(name, text), accepted);
        QCOMPARE(text, accepted ? FromWindows1250(stored) : QStringLiteral("unchanged"));
    }

    void sizeComesFromTheDirectoryEntry()
    {
        QCOMPARE(FileSizeOf(Write("12345")), 5);
        // A missing file and a directory both give -1, which keeps them apart from an empty file
        // with size 0.
        QCOMPARE(FileSizeOf(FDir.filePath(QStringLiteral("nincs ilyen.pem"))), -1);
        QCOMPARE(FileSizeOf(FDir.path()), -1);
        QString text;
        QVERIFY(!ReadCertificateFile(FDir.path(), text));
    }

    void addingStoresTheBlockAndRemovingAsksNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("certificate") << "Bag Attributes\n" + Block + "\n" << true;
        QTest::newRow("DER") << QByteArray::fromHex("3082") + QByteArray(100, '\x05') << false;
    }
    void addingStoresTheBlockAndRemovingAsksNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, accepted);
        // Starts without a certificate, so adding is possible and removing is not. The document is
        // declared before the stripe and therefore outlives it.
        auto doc = MakeDocument(QString());
        TtvNodeHandler *h = Handler(*doc);
        TtvDigitalSigningCertificate s;
        s.SetNodeHandler(h);
        s.show();
        QCOMPARE(s.tvLblCertificate->text(), QStringLiteral("nincs"));
        QVERIFY(s.Button1->isEnabled());
        QVERIFY(!s.Button2->isEnabled());

        const QString name = Write(file);
        // Must exist before the click, because the dialog is asked for a name while the click is
        // being handled.
        TFileAnswer answer(name);
        QTest::mouseClick(s.Button1, Qt::LeftButton);
        QCOMPARE(answer.Asked,
                 QStringList{QStringLiteral("Tanúsítvány hozzáadása|Tanúsítványok (*.CER *.CRT *.PEM *.cer *.crt *.pem)")});
        // A refused file ends the test here: there is one message, and the XML, the modified flag
        // and the label are as before.
        if (!accepted) {
            QCOMPARE(LastMessage(FMessages), SRefused);
            QCOMPARE(h->XMLNode().Text(), QString());
            QVERIFY(!doc->IsDocumentModified());
            QCOMPARE(s.tvLblCertificate->text(), QStringLiteral("nincs"));
            return;
        }
        QVERIFY(FMessages.Messages().isEmpty());
        // The "Bag Attributes" line and the final line break are gone; the element holds the bare
        // block.
        QCOMPARE(h->XMLNode().Text(), QString::fromLatin1(Block));
        QVERIFY(doc->IsDocumentModified());
        QCOMPARE(s.tvLblCertificate->text(), SHas);
        // The two buttons exclude each other: with a certificate one can remove it but not add
        // another until it is gone.
        QVERIFY(!s.Button1->isEnabled());
        QVERIFY(s.Button2->isEnabled());

        QTest::mouseClick(s.Button2, Qt::LeftButton);
        QVERIFY(FMessages.Messages().isEmpty());
        QCOMPARE(h->XMLNode().Text(), QString());
        QCOMPARE(s.tvLblCertificate->text(), QStringLiteral("nincs"));
        QVERIFY(s.Button1->isEnabled());
        QVERIFY(!s.Button2->isEnabled());
    }

    void aRefusedFileKeepsTheStoredCertificate()
    {
        auto doc = MakeDocument(QString::fromLatin1(Block));
        TtvNodeHandler *h = Handler(*doc);
        TtvDigitalSigningCertificate s;
        s.SetNodeHandler(h);
        QCOMPARE(s.tvLblCertificate->text(), SHas);
        QVERIFY(!s.Button1->isEnabled());
        QVERIFY(s.Button2->isEnabled());
        // Reached by the handler alone: the button is disabled while a certificate is held.
        const QString name = Write(OfSize(1048576));
        TFileAnswer answer(name);
        // Enabled by hand, since a click on a disabled button would never start the reading, and
        // the test would pass without having tried the file.
        s.Button1->setEnabled(true);
        QTest::mouseClick(s.Button1, Qt::LeftButton);
        QCOMPARE(LastMessage(FMessages), SRefused);
        // A failed replacement must neither empty the element nor mark the document as modified.
        QCOMPARE(h->XMLNode().Text(), QString::fromLatin1(Block));
        QVERIFY(!doc->IsDocumentModified());
    }

    void aCancelledDialogChangesNothing()
    {
        auto doc = MakeDocument(QString());
        TtvDigitalSigningCertificate s;
        s.SetNodeHandler(Handler(*doc));
        // The braces matter: with round brackets the line would declare a function, and no dialog
        // service would be installed.
        TFileAnswer answer{QString()};
        QTest::mouseClick(s.Button1, Qt::LeftButton);
        QVERIFY(FMessages.Messages().isEmpty());
        QCOMPARE(s.tvLblCertificate->text(), QStringLiteral("nincs"));
        QVERIFY(!doc->IsDocumentModified());
    }

    // With no handler set there is no element to write to. The label still follows the clicks, so
    // both buttons must cope with a missing handler.
    void withoutAHandlerOnlyTheDisplayChanges()
    {
        TtvDigitalSigningCertificate s;
        TFileAnswer answer(Write(Block));
        QTest::mouseClick(s.Button1, Qt::LeftButton);
        QCOMPARE(s.tvLblCertificate->text(), SHas);
        QTest::mouseClick(s.Button2, Qt::LeftButton);
        QCOMPARE(s.tvLblCertificate->text(), QStringLiteral("nincs"));
        // Rebinding to nothing refreshes to none.
        s.SetHasCertificate(true);
        s.SetNodeHandler(nullptr);
        QCOMPARE(s.tvLblCertificate->text(), QStringLiteral("nincs"));
        QVERIFY(s.Button1->isEnabled());
    }

private:
    // Gives each call a new file, f1.pem, f2.pem and so on, so no test reads the bytes of another.
    // The file is closed when the method returns, which puts the bytes on disk before the caller
    // reads them. A failed write aborts the run, as any later result would be meaningless.
    QString Write(const QByteArray &Bytes)
    {
        const QString name = FDir.filePath(QStringLiteral("f%1.pem").arg(++FCount));
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly) || f.write(Bytes) != Bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        return name;
    }
    static std::unique_ptr<TtvDocument> MakeDocument(const QString &Certificate)
    {
        auto doc = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(
            QStringLiteral("<R><TermészetesSzemély><AláíróTanúsítvány/></TermészetesSzemély></R>")));
        IXMLNode cert = doc->XMLDocument().DocumentElement().FirstChild().FirstChild();
        cert.SetText(Certificate);
        // Follows the first children from the root down to the certificate element and registers
        // each element. A text node inside it is skipped by the type check, and the chain ends
        // there.
        for (IXMLNode n = doc->XMLDocument().DocumentElement(); n; n = n.FirstChild())
            if (n.NodeType() == ntElement)
                doc->RegisterNode(n);
        // Taken after the certificate text is set, so the prepared content counts as the saved
        // state and the document starts out unmodified.
        doc->StoreCurrentXML();
        return doc;
    }
    static TtvNodeHandler *Handler(TtvDocument &Doc)
    {
        // Takes the same path as MakeDocument, two first children below the root. The returned
        // handler belongs to the document and must not be used after it.
        return Doc.GetHandler(Doc.XMLDocument().DocumentElement().FirstChild().FirstChild());
    }

    TRecordingMessageService FMessages;
    // Removes the directory and the written files when the test object is destroyed.
    QTemporaryDir FDir;
    int FCount = 0;
};

QTEST_MAIN(TestUtv4DigitalSigningCertificate)
#include "tst_Utv4DigitalSigningCertificate.moc"
