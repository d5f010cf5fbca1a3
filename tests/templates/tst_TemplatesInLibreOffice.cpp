// Every request template filled as a word processor reads it: LibreOffice opens all of
// them in one call to text and one to PDF, and the text is each template's plain text
// with the values in place.

#include "LibreOffice.h"
#include "RtfReader.h"
#include "TestSupport.h"

#include "core/model/Startup.h"
#include "core/model/VerString.h"
#include "platform/rtl/CodePage.h"
#include "templates/URTFGeneratorCommon.h"
#include "FoundingTestFiles.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLVezetes.h"
#include "templates/URTFGeneratorLO.h"
#include "templates/URTFGeneratorSZM.h"
#include "templates/URTFGeneratorTV.h"
#include "templates/USZMRtfExport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace tv;
using namespace tv::templates;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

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

// The non-empty lines, blanks collapsed.
QStringList Lines(const QString &Text)
{
    QStringList lines;
    for (const QString &line : Text.split(u'\n')) {
        const QString l = CollapseBlanks(line);
        if (!l.isEmpty())
            lines.append(l);
    }
    return lines;
}

// A value for each placeholder: its name without brackets and an accent, so that every
// value is seen in its place; the user-text cases hold RTF and placeholders.
QString ValueOf(const QString &Readable)
{
    if (Readable == u"<CégTeljesNeve>"_s)
        return u"{\\rtf1 <Cégnév>}"_s;
    if (Readable == u"<cjNeve>"_s || Readable == u"<FBtagNeve>"_s)
        return u"<Kelt>"_s;
    QString name = Readable;
    name.remove(u'<').remove(u'>');
    return u"é"_s + name;
}

bool WriteRtf(const QString &Path, const QString &Rtf)
{
    QFile f(Path);
    return f.open(QIODevice::WriteOnly) && f.write(ToWindows1250(Rtf)) > 0;
}

QString PdfPageText(const QString &Pdf, int Page)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-f"_s, QString::number(Page), u"-l"_s, QString::number(Page), Pdf, u"-"_s});
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestTemplatesInLibreOffice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        SetProgramFileVersionForTests(u"4.26.2.0"_s);
        SetTemplateClock([] { return QDate(2026, 12, 24); });
    }
    void cleanupTestCase()
    {
        SetTemplateClock(nullptr);
        ShutDownFoundingTest();
    }

    void EveryTemplateOpens()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList files;
        QStringList expected;
        for (const QString &name : RequestTemplateNames() + FoundingSideTemplateNames() + FoundingKftTemplateNames()) {
            QString rtf = InsertGeneratorTag(LoadRtfTemplate(name), ProgramFileVersion());
            QString plain = ReadText(QStringLiteral(TV_TEMPLATE_TEXT_DIR) + u'/' + name.toUpper() + u".txt"_s);
            QVERIFY2(!plain.isEmpty(), qPrintable(name));
            for (const TPlaceholderFill &row : PlaceholderFills()) {
                const QString value = ValueOf(QString::fromUtf16(row.Name));
                FillPlaceholder(rtf, row.Name, row.Mode == TFillMode::Rtf ? TextToRtf(value) : value);
            }
            // The plain text's placeholders in one pass, as the values must not be filled again.
            static const QRegularExpression placeholder(u"<{1,2}[^<>\\s]+>{1,2}"_s);
            QString filled;
            qsizetype from = 0;
            for (const QRegularExpressionMatch &m : placeholder.globalMatch(plain)) {
                filled += plain.mid(from, m.capturedStart() - from) + ValueOf(m.captured());
                from = m.capturedEnd();
            }
            plain = filled + plain.mid(from);
            const QString path = dir.filePath(name + u".rtf"_s);
            QVERIFY(WriteRtf(path, rtf));
            files.append(path);
            expected.append(plain);
        }
        // Two copies joined: the second on a page of its own.
        const IXMLDocument doc = IXMLDocument::LoadFromFile(DataPath(u"templates/kft-registration.xml"_s));
        const QList<IXMLNode> directors = PresentEntries(doc, u"KépviseletreJogosultak").mid(0, 2);
        const QString joined = GenerateDeclarations(TDeclarationKind::Acceptance, directors, 7, TLawyer());
        const QString joinedPath = dir.filePath(u"joined.rtf"_s);
        QVERIFY(WriteRtf(joinedPath, joined));
        files.append(joinedPath);
        // Minutes written from a contract whose names hold RTF and placeholders.
        const IXMLDocument kkt = IXMLDocument::LoadFromFile(DataPath(u"templates/szm-kkt.xml"_s));
        TTagLista<TKktTag> members;
        QVERIFY(ReadMemberLists(kkt, members));
        const IXMLNode first =
            PathByLocalNames(kkt.DocumentElement(), u"CégformátólFüggőAdatok/KözkeresetiTársaságTagjai/Alrovat/"
                                                    u"TermészetesSzemély/Személymutató");
        const QString minutesPath = dir.filePath(u"minutes.rtf"_s);
        QVERIFY(WriteRtf(minutesPath, GenerateKktFoundingMinutes(kkt, first, first, members, TLawyer())));
        files.append(minutesPath);
        // The founding documents' side documents, their blocks filled in, from a Kft whose
        // names hold RTF and placeholders.
        const auto kft = OpenFoundingFile(DataPath(u"templates/lo-kft.xml"_s));
        const founding::TKftTársaságiSzerződés *lo = kft->LétesítőOkirat->KftTársaságiSzerződés;
        const auto *manager = dynamic_cast<const founding::TKFTÜgyvezető *>((*lo->ÜgyvezetésKépviselet->Ügyvezető)[0]);
        const QList<QString> kftDocuments = {
            GenerateKftFoundingMinutes(lo, manager, dynamic_cast<const founding::TKFTTag *>((*lo->Tagok->Tag)[0]), TLawyer()),
            GenerateKftMembersList(lo, manager, TLawyer()), GenerateKftDepositStatement(lo, manager, TLawyer()),
            GenerateKftApportStatement(lo, manager, TLawyer())};
        const auto ekft = OpenFoundingFile(DataPath(u"templates/lo-ekft.xml"_s));
        const founding::TEgyszemélyesKftAlapítóOkirat *elo = ekft->LétesítőOkirat->ESzKftAlapítóOkirat;
        const QString founderList = GenerateEKftMembersList(
            elo, dynamic_cast<const founding::TKFTÜgyvezető *>((*elo->ÜgyvezetésKépviselet->Ügyvezető)[0]), TLawyer());
        const QString founderListPath = dir.filePath(u"founder.rtf"_s);
        QVERIFY(WriteRtf(founderListPath, founderList));
        files.append(founderListPath);
        for (qsizetype i = 0; i < kftDocuments.size(); ++i) {
            const QString path = dir.filePath(u"kft%1.rtf"_s.arg(i));
            QVERIFY(WriteRtf(path, kftDocuments[i]));
            files.append(path);
        }

        const QString out = dir.filePath(u"out"_s);
        QVERIFY(QDir().mkdir(out));
        const TLibreOfficeResult result = ConvertWithLibreOffice(files, out);
        QVERIFY2(result.Error.isEmpty(), qPrintable(result.Error));
        QCOMPARE(result.TextFiles.size(), files.size());
        QCOMPARE(result.PdfFiles.size(), files.size());

        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QStringList actual = Lines(ReadText(result.TextFiles[i]));
            QCOMPARE(actual, Lines(expected[i]));
        }
        const QString pdf = result.PdfFiles[result.PdfFiles.size() - 7];
        const QString page1 = CollapseBlanks(PdfPageText(pdf, 1));
        const QString page2 = CollapseBlanks(PdfPageText(pdf, 2));
        // The copies in the order given: the first director's page has nothing of the second.
        QVERIFY2(page1.contains(u"Alulírott Zöld Ödön"_s), qPrintable(page1));
        QVERIFY(!page1.contains(u"Ágnes"_s));
        const bool later = page2.contains(u"Alulírott <Kelt> Ágnes"_s)
                           || CollapseBlanks(PdfPageText(pdf, 3)).contains(u"Alulírott <Kelt> Ágnes"_s);
        QVERIFY2(later, qPrintable(page2));
        const qsizetype kftFirst = result.TextFiles.size() - 4;
        const QString founderText = ReadText(result.TextFiles[kftFirst - 1]);
        QVERIFY2(founderText.contains(u"Az alapító neve: Alapító Aladár"_s) && founderText.contains(u"100%"_s),
                 qPrintable(founderText));
        for (qsizetype i = kftFirst; i < result.TextFiles.size(); ++i) {
            const QString text = ReadText(result.TextFiles[i]);
            QVERIFY2(text.contains(u"Jiří Čapek"_s), qPrintable(text));
            // Only the deposit statement, which lists cash alone, leaves the member out.
            if (i != kftFirst + 2)
                QVERIFY2(text.contains(u"{\\rtf1 <Cégnév>}"_s), qPrintable(text));
        }
        // Every list names the members as typed, the one named as a placeholder included.
        const QString membersList = ReadText(result.TextFiles[kftFirst + 1]);
        QVERIFY(membersList.contains(u"A tag neve: <<TagokAláírásánakListája>>"_s));
        QVERIFY(membersList.contains(u"66,67%"_s));
        const QString apportText = ReadText(result.TextFiles[kftFirst + 3]);
        QVERIFY2(apportText.contains(u"Laptop megnevezésű"_s) && apportText.contains(u"Autó megnevezésű"_s),
                 qPrintable(apportText));
        const QString minutes = ReadText(result.TextFiles[kftFirst - 2]);
        QVERIFY2(minutes.contains(u"Jiří Čapek és Társa Közkereseti Társaság"_s), qPrintable(minutes));
        QCOMPARE(minutes.count(u"{\\rtf1 <Cégnév>}"_s), 3); // present, ownership, signature
        // The user texts come out as written.
        const QString text = ReadText(result.TextFiles[kftFirst - 3]);
        QVERIFY(text.contains(u"{\\rtf1 <Cégnév>} Kereskedelmi Kft."_s));
    }

    // The four model contracts filled from their fixtures: LibreOffice reads each one as
    // our reader does, paragraph by paragraph, the chosen alternatives and the written-out
    // lists included.
    void ModelContractsOpen()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const struct
        {
            TtvSZMType Type;
            const char16_t *Fixture;
            const char16_t *Sample; // a line that only the filled contract holds
        } forms[] = {
            {tvSZMBt, u"bt.xml", u"1. beltag"},
            {tvSZMKft, u"kft.xml", u"4. tag"},
            {tvSZM1szKft, u"egysz_kft.xml", u"Név: Kiss Anna"},
            {tvSZMZrt, u"zrt.xml", u"6.3. A pénzbeli hozzájárulás fennmaradó részét"},
        };
        QStringList files;
        QList<QStringList> expected;
        for (const auto &f : forms) {
            const IXMLDocument doc = IXMLDocument::LoadFromFile(DataPath(u"contract/rtf/"_s + QString::fromUtf16(f.Fixture)));
            const QString rtf = GenerateSzmRtf(TSzmContract{doc.DocumentElement(), u"Dr. Kovács Éva"_s}, f.Type);
            const TRtfDocument read = ReadRtf(ToWindows1250(rtf));
            QVERIFY2(read.Balanced, qPrintable(read.Error));
            QStringList lines;
            for (const TRtfParagraph &p : read.Paragraphs)
                if (const QString l = CollapseBlanks(p.Text()); !l.isEmpty())
                    lines.append(l);
            QVERIFY(lines.join(u'\n').contains(QString::fromUtf16(f.Sample)));
            const QString path = dir.filePath(SzmTemplateName(f.Type) + u".rtf"_s);
            QVERIFY(WriteRtf(path, rtf));
            files.append(path);
            expected.append(lines);
        }
        const QString out = dir.filePath(u"out"_s);
        QVERIFY(QDir().mkdir(out));
        const TLibreOfficeResult result = ConvertWithLibreOffice(files, out);
        QVERIFY2(result.Error.isEmpty(), qPrintable(result.Error));
        QCOMPARE(result.TextFiles.size(), files.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(Lines(ReadText(result.TextFiles[i])), expected[i]);
        // Where a picture of each form's first page is wanted, keep the PDFs.
        if (const QString keep = qEnvironmentVariable("TV_KEEP_PDF_DIR"); !keep.isEmpty())
            for (const QString &pdf : result.PdfFiles)
                QFile::copy(pdf, keep + u'/' + QFileInfo(pdf).fileName());
    }
};

QTEST_MAIN(TestTemplatesInLibreOffice)
#include "tst_TemplatesInLibreOffice.moc"
