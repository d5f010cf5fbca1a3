// What a request file holds and what a save can write: text in CDATA sections or around
// comments is a value that opens and saves; an element where a value belongs, or text
// beside sub-entries, is refused on open; a value no file can hold is named at save; a file
// that is missing or unreadable, and a fault of the program while opening, are told as
// such, not as a damaged file.
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Rovat.h"
#include "request/RequestStartup.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4Request.h"
#include "request/view/UVisualFirmDoc.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace tv;
using namespace tv::request;
using namespace tv::request::view;
using namespace Qt::StringLiterals;

namespace {

const QString sCompanyName = u"<nev:Név>Minta Kft</nev:Név>"_s;
const QString sLawyerName = u"<nev:Név>Dr. Kiss Péter</nev:Név>"_s;

IXMLNode FirstNamed(const IXMLNode &Node, const QString &Name)
{
    for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling()) {
        if (c.NodeType() != ntElement)
            continue;
        if (c.LocalName() == Name)
            return c;
        if (const IXMLNode found = FirstNamed(c, Name))
            return found;
    }
    return IXMLNode();
}

TJogiKépviselőAdatai *Lawyer(TtvVisualFirmDoc &View)
{
    return View.VáltozásbejegyzésiKérelem()->Adatlap->JogiKépviselőAdatai;
}

IXMLNode CompanyName(TtvVisualFirmDoc &View)
{
    return FirstNamed(View.VáltozásbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_02->XMLNode(), u"Név"_s);
}

QString FileText(const QString &Name)
{
    return QString::fromUtf8(test::ReadFile(Name));
}

void WriteText(const QString &Name, const QString &Text)
{
    QFile f(Name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Text.toUtf8());
}

} // namespace

class TestUVisualFirmDocFileErrors final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpRequest();
        StartUpEditor();
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
        // A change request with a company name and a representative's name.
        TtvVisualFirmDoc writer;
        FBase = FDir.filePath(u"base.xml"_s);
        writer.SetSaveFileNameQuery([&](const QString &) { return FBase; });
        writer.OpenEmptyChangeDocument(7);
        CompanyName(writer).SetText(u"Minta Kft"_s);
        Lawyer(writer)->Név->XMLNode().SetText(u"Dr. Kiss Péter"_s);
        FMessages.SetNextAnswer(idOK); // saved although faulty
        QVERIFY(writer.SaveFileAs());
        const QString text = FileText(FBase);
        QCOMPARE(text.count(sCompanyName), 1);
        QCOMPARE(text.count(sLawyerName), 1);
    }
    void cleanupTestCase() { SetMessageService(nullptr); }
    void init() { FMessages.Clear(); }

    // The saved file with one piece replaced; opens and saves as the row says.
    void valuesInPieces_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("lawyer");
        QTest::newRow("company name in CDATA")
            << sCompanyName << u"<nev:Név><![CDATA[Minta Kft]]></nev:Név>"_s << true << u"Minta Kft"_s
            << u"Dr. Kiss Péter"_s;
        QTest::newRow("representative's name with a comment")
            << sLawyerName << u"<nev:Név>Dr. Kiss<!--megjegyzés--> Péter</nev:Név>"_s << true << u"Minta Kft"_s
            << u"Dr. Kiss Péter"_s;
        QTest::newRow("representative's name in CDATA")
            << sLawyerName << u"<nev:Név>Dr. <![CDATA[Kiss & Péter]]></nev:Név>"_s << true << u"Minta Kft"_s
            << u"Dr. Kiss & Péter"_s;
        QTest::newRow("company name holds an element")
            << sCompanyName << u"<nev:Név>Kiss és Társa<b/></nev:Név>"_s << false << QString() << QString();
        QTest::newRow("text inside a section")
            << sCompanyName << sCompanyName + u"kóbor szöveg"_s << false << QString() << QString();
        QTest::newRow("unknown element inside a section")
            << sCompanyName << sCompanyName + u"<nev:Ismeretlen>x</nev:Ismeretlen>"_s << false << QString()
            << QString();
    }
    void valuesInPieces()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, opens);
        QFETCH(QString, company);
        QFETCH(QString, lawyer);
        const QString name = FDir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + u".xml"_s);
        WriteText(name, FileText(FBase).replace(from, to));
        {
            TtvVisualFirmDoc view;
            view.SetSaveFileNameQuery([&](const QString &) { return name; });
            QCOMPARE(view.OpenFile(name), opens);
            if (!opens) {
                QCOMPARE(FMessages.Messages().size(), 1);
                QVERIFY(FMessages.Messages().first().Text.contains(u"sérült"_s));
                return;
            }
            QCOMPARE(FMessages.Messages().size(), 0);
            QVERIFY(!view.IsModified());
            QCOMPARE(CompanyName(view).Text(), company);
            QCOMPARE(Lawyer(view)->Név->XMLNode().Text(), lawyer);
            FMessages.SetNextAnswer(idOK);
            QVERIFY(view.SaveFile());
            for (const auto &m : FMessages.Messages())
                QVERIFY2(!m.Text.contains(u"nem menthető"_s), qPrintable(m.Text));
        }
        TtvVisualFirmDoc again;
        QVERIFY(again.OpenFile(name));
        QCOMPARE(CompanyName(again).Text(), company);
        QCOMPARE(Lawyer(again)->Név->XMLNode().Text(), lawyer);
    }

    // A value no file can hold, typed or pasted: the save names the field and writes
    // nothing; it does not blame the medium.
    void unwritableValueIsNamed_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("control character") << u"Dr. Kiss\u0001Péter"_s;
        QTest::newRow("lone surrogate") << u"Dr. Kiss "_s + QChar(0xD83D) + u"Péter"_s;
    }
    void unwritableValueIsNamed()
    {
        QFETCH(QString, value);
        const QString name = FDir.filePath(u"unwritable.xml"_s);
        QFile::remove(name);
        TtvVisualFirmDoc view;
        QVERIFY(view.OpenFile(FBase));
        view.SetSaveFileNameQuery([&](const QString &) { return name; });
        Lawyer(view)->Név->XMLNode().SetText(value);
        FMessages.SetNextAnswer(idOK);
        QVERIFY(!view.SaveFileAs());
        QVERIFY(!QFile::exists(name));
        const QString shown = FMessages.Messages().last().Text;
        QVERIFY2(shown.contains(u"Név mezőben"_s), qPrintable(shown));
        QVERIFY2(!shown.contains(u"írásvédett"_s), qPrintable(shown));
    }

    // A file that is not there, or is no file, is told so; so is a fault of the program.
    void unreadableFilesAndFaults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << 0 << u"fájl nem létezik."_s;
        QTest::newRow("a folder") << 1 << u"fájl megnyitása sikertelen."_s;
        QTest::newRow("program fault") << 2 << u"Belső programhiba: elromlott"_s;
    }
    void unreadableFilesAndFaults()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        TtvVisualFirmDoc view;
        QString name = FBase;
        if (kind == 0)
            name = FDir.filePath(u"nincs.xml"_s);
        if (kind == 1)
            name = FDir.path();
        if (kind == 2)
            view.SetUpgradeService([](const IXMLDocument &) -> bool { throw std::runtime_error("elromlott"); });
        QVERIFY(!view.OpenFile(name));
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY2(FMessages.Messages().first().Text.contains(message), qPrintable(FMessages.Messages().first().Text));
        QVERIFY(!view.tvDocument());
    }

private:
    QTemporaryDir FDir;
    QString FBase;
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestUVisualFirmDocFileErrors)
#include "tst_UVisualFirmDocFileErrors.moc"
