// The founding-document RTF of every type as a word processor reads it: LibreOffice opens
// each file, as text and as PDF, and finds the paragraphs the RTF reader finds.

#include "FoundingTestFiles.h"
#include "LibreOffice.h"
#include "RtfReader.h"
#include "TestSupport.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "core/model/VerString.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding_export/ULORtfExport.h"

#include <QProcess>
#include <QtTest>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding_export;
using namespace tv::test;

namespace {

// Drops a leading byte order mark, which would otherwise count as part of the first paragraph and
// spoil the comparison. A file that cannot be opened gives an empty string.
QString ReadText(const QString &Path)
{
    QFile f(Path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}

// One line per paragraph, or per "\line" within one, blanks collapsed.
QStringList Lines(const QStringList &Paragraphs)
{
    // split keeps empty parts, so an empty paragraph still yields one empty line and both sides
    // stay in step. "a\nb" yields two lines, "a" and "b".
    QStringList lines;
    for (const QString &p : Paragraphs)
        for (const QString &line : p.split(u'\n'))
            lines.append(CollapseBlanks(line));
    return lines;
}

} // namespace

class TestLORtfInLibreOffice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        SetProgramFileVersionForTests(u"4.26.2.0"_qs);
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void EveryTypeOpens()
    {
        // files and documents grow side by side: index i means the same document in both, and
        // later in the converted results too. Whatever is appended to one must be appended to the
        // other.
        QTemporaryDir dir;
        QStringList files;
        QList<rtf::TLoRtfLines> documents;
        // Walks the enum by number, so the values between these two must be consecutive and each
        // must be a type that can be created.
        for (int t = tlotBtTársaságiSzerződés; t <= tlotEszVégrehajtóiIrodaAlapítóOkirat; ++t) {
            auto file = NewFoundingDocument(TLOType(t));
            rtf::TLoRtfLines lines;
            WriteLoDocumentRtf(file->LétesítőOkirat, lines);
            const QString path = dir.filePath(u"type%1.rtf"_qs.arg(t));
            QVERIFY(WriteGeneratedRtf(lines.Entries(), path));
            files.append(path);
            documents.append(lines);
        }
        {
            auto filled = OpenFoundingFile(DataPath(u"founding/kft-filled.xml"_qs));
            rtf::TLoRtfLines lines;
            WriteLoDocumentRtf(filled->LétesítőOkirat, lines);
            const QString path = dir.filePath(u"kft-filled.rtf"_qs);
            QVERIFY(WriteGeneratedRtf(lines.Entries(), path));
            files.append(path);
            documents.append(lines);
        }
        // The nine documents with every value of the company's data chapters filled.
        for (const QString &name : {u"bt"_qs, u"kft"_qs, u"eszkft"_qs, u"zrt"_qs, u"ezrt"_qs, u"kkt"_qs, u"ec"_qs,
                                    u"vhi"_qs, u"evhi"_qs}) {
            auto filled = OpenFoundingFile(DataPath(u"founding_export/filled-"_qs + name + u".xml"_qs));
            rtf::TLoRtfLines lines;
            WriteLoDocumentRtf(filled->LétesítőOkirat, lines);
            const QString path = dir.filePath(u"filled-"_qs + name + u".rtf"_qs);
            WriteGeneratedRtf(lines.Entries(), path);
            files.append(path);
            documents.append(lines);
        }
        // A fixed term: the date stands inside the sentence, right before its suffix.
        qsizetype fixedTerm = -1;
        {
            auto kft = NewFoundingDocument(tlotKftTársaságiSzerződés);
            // The text is set on the XML node beneath the handler, and ChildNodeChanged then tells
            // the handler about it before the export runs.
            TtvNodeHandler *end = kft->LétesítőOkirat->KftTársaságiSzerződés->MűködésIdőtartama->VégDátum;
            end->XMLNode().SetText(u"2030-12-31"_qs);
            end->ChildNodeChanged();
            rtf::TLoRtfLines lines;
            WriteLoDocumentRtf(kft->LétesítőOkirat, lines);
            const QString path = dir.filePath(u"kft-fixed-term.rtf"_qs);
            WriteGeneratedRtf(lines.Entries(), path);
            // The size before the append is the index this file is about to get.
            fixedTerm = files.size();
            files.append(path);
            documents.append(lines);
        }
        const QString out = dir.filePath(u"out"_qs);
        QVERIFY(QDir().mkdir(out));
        // One call converts the whole batch. The results are matched with the inputs by position,
        // so the counts are compared before anything is indexed.
        const TLibreOfficeResult result = ConvertWithLibreOffice(files, out);
        QVERIFY2(result.Error.isEmpty(), qPrintable(result.Error));
        QCOMPARE(result.TextFiles.size(), files.size());
        QCOMPARE(result.PdfFiles.size(), files.size());

        for (qsizetype i = 0; i < files.size(); ++i) {
            // The PDF is a PDF.
            QProcess info;
            info.start(u"pdfinfo"_qs, {result.PdfFiles[i]});
            // waitForFinished also returns false when the program could not be started, so a
            // missing pdfinfo fails here rather than as an empty output.
            QVERIFY(info.waitForFinished(60000));
            const QString pdf = QString::fromUtf8(info.readAllStandardOutput());
            QVERIFY2(info.exitCode() == 0 && pdf.contains(u"Pages:"_qs), qPrintable(files[i] + u": "_qs + pdf));

            // The text is the reader's paragraphs.
            const TRtfDocument doc = ReadRtf(documents[i].Bytes());
            QVERIFY2(doc.Balanced, qPrintable(doc.Error));
            // The expected text comes from the lines kept in memory, while LibreOffice read the
            // saved file, so a difference made by saving shows up as well.
            QStringList expected = Lines(doc.Texts());
            QStringList actual = Lines(ReadText(result.TextFiles[i]).split(u'\n'));
            // The two sides may end with a different number of empty lines, so these are dropped
            // from both. Empty lines further up stay and must agree.
            while (!actual.isEmpty() && actual.last().isEmpty())
                actual.removeLast();
            while (!expected.isEmpty() && expected.last().isEmpty())
                expected.removeLast();
            QCOMPARE(actual, expected);

            if (i == fixedTerm)
                QVERIFY(actual.contains(
                    u"2. A tagok a társaságot 2030. 12. 31.-ig tartó határozott időre hozzák létre"_qs));

            // The headings, in order, among the lines.
            QStringList headings;
            // A heading is a centred paragraph whose first run is bold; the test for empty runs
            // has to precede Runs[0].
            for (const TRtfParagraph &p : doc.Paragraphs)
                if (p.Alignment == u"qc"_qs && !p.Runs.isEmpty() && p.Runs[0].Bold)
                    headings.append(CollapseBlanks(p.Text()));
            // Without a lower bound the loop below would pass on a document in which no heading
            // was recognised.
            QVERIFY(headings.size() >= 16);
            qsizetype at = 0;
            for (const QString &h : headings) {
                at = actual.indexOf(h, at);
                QVERIFY2(at >= 0, qPrintable(h));
                ++at;
            }
        }
    }
};

QTEST_MAIN(TestLORtfInLibreOffice)
#include "tst_LORtfInLibreOffice.moc"
