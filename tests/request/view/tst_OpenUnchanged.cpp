// Opening a request and looking at every band of it changes nothing: binding shows what
// the file holds, and only a keystroke or a pick changes a value. Over every saved request
// under tests/data and a new request of every kind and company form.
#include "RequestFiles.h"
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "platform/rtl/Exception.h"
#include "request/RequestStartup.h"
#include "request/Utv4Request.h"
#include "request/view/UVisualFirmDoc.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::request::view;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Every element and attribute below Node, one line each: its path and its text.
void Values(const IXMLNode &Node, const QString &Path, QStringList &Out)
{
    const IXMLNodeList attrs = Node.AttributeNodes();
    for (int i = 0; i < attrs.Count(); ++i)
        Out << u"%1/@%2 = %3"_s.arg(Path, attrs.Get(i).NodeName(), attrs.Get(i).Text());
    QHash<QString, int> seen; // counted among siblings of the same name
    bool elements = false;
    for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling()) {
        if (c.NodeType() != ntElement)
            continue;
        elements = true;
        Values(c, u"%1/%2[%3]"_s.arg(Path, c.LocalName()).arg(seen[c.LocalName()]++), Out);
    }
    if (!elements)
        Out << u"%1 = %2"_s.arg(Path, Node.Text());
}

QStringList Values(const IXMLNode &Root)
{
    QStringList out;
    Values(Root, Root.LocalName(), out);
    return out;
}

// The values of the clean export's request element.
QStringList Exported(TtvDocument *Document)
{
    // The model's file-information comment is no part of the export.
    IXMLNodeList top = Document->XMLDocument().ChildNodes();
    IXMLNode info;
    for (int i = 0; i < top.Count(); ++i)
        if (top.Get(i).NodeType() == ntComment)
            info = top.Get(i);
    const int index = info ? top.Remove(info) : -1;
    IXMLDocument clean;
    const bool exported = ExportRegistryXML(Document, clean, QString());
    if (index >= 0)
        top.Insert(index, info);
    if (!exported)
        return {u"not exported"_s};
    return Values(clean.DocumentElement());
}

// The lines only one side has, a few of each.
QString Difference(const QStringList &Expected, const QStringList &Actual)
{
    QStringList out;
    for (const QString &line : Expected)
        if (!Actual.contains(line) && out.size() < 6)
            out << u"file:   "_s + line;
    for (const QString &line : Actual)
        if (!Expected.contains(line) && out.size() < 12)
            out << u"opened: "_s + line;
    return out.join(u'\n');
}

// A file is a saved request of this build when the model opens it without upgrading it.
bool IsCurrentRequest(const QString &FileName)
{
    try {
        return !OpenRequest(FileName)->Upgraded;
    } catch (const Exception &) {
        return false;
    }
}

} // namespace

class TestOpenUnchanged final : public QObject
{
    Q_OBJECT

    TRecordingMessageService FMessages;

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpRequest();
        StartUpEditor();
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
    }
    void cleanupTestCase() { SetMessageService(nullptr); }

    void openUnchanged_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("form");
        QVERIFY(!qEnvironmentVariable("TV_TEST_DATA").isEmpty());
        const QDir data(DataPath(QString()));
        QDirIterator it(data.path(), {u"*.xml"_s}, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        files.sort();
        int saved = 0;
        for (const QString &file : files)
            if (IsCurrentRequest(file)) {
                QTest::newRow(qPrintable(data.relativeFilePath(file))) << file << 0 << 0;
                ++saved;
            }
        // The kinds' outputs alone are 45 saved requests.
        QVERIFY(saved >= 45);
        QTest::newRow("new reservation") << QString() << int(dtReservation) << 0;
        for (int form = 1; form <= int(MaxFirmTypeID); ++form) {
            QTest::addRow("new registration %02d", form) << QString() << int(dtRegistration) << form;
            QTest::addRow("new change %02d", form) << QString() << int(dtChange) << form;
        }
    }
    void openUnchanged()
    {
        try {
            Check();
        } catch (const Exception &e) {
            QFAIL(qPrintable(e.Message()));
        }
    }

private:
    void Check()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        QFETCH(int, form);
        FMessages.Clear();
        // What the model alone makes of the file, or of a new request, with no control bound.
        const std::unique_ptr<TRequestFile> model =
            file.isEmpty() ? NewRequest(TDocumentType(kind), TFirmTypeID(form)) : OpenRequest(file);
        // (The model alone may already differ from the file, where one element follows
        // another; that is the model's, not the binding's.)
        const QStringList expected = Exported(model->Document.get());

        TtvVisualFirmDoc view;
        view.resize(1400, 800);
        view.SetMainWindowActiveQuery([] { return true; });
        if (!file.isEmpty()) {
            const bool opened = view.OpenFile(file);
            if (!opened) {
                // A registration of a company form that takes no new registration is
                // refused as it opens: nothing is shown, nothing can change.
                QCOMPARE(FMessages.Messages().size(), 1);
                QVERIFY2(FMessages.Messages().first().Text.startsWith(
                             u"A megnyitni kívánt fájl olyan cégformát tartalmaz,"_s),
                         qPrintable(FMessages.Messages().first().Text));
                QVERIFY(!view.tvDocument());
                return;
            }
        } else {
            switch (TDocumentType(kind)) {
            case dtReservation: view.OpenEmptyNameResDocument(); break;
            case dtRegistration: view.OpenEmptyRegDocument(TFirmTypeID(form)); break;
            default: view.OpenEmptyChangeDocument(TFirmTypeID(form)); break;
            }
            view.StoreCurrentXML();
        }
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Every band comes into view, so every frame binds.
        TtvPaper *paper = view.Paper();
        QScrollBar *bar = paper->verticalScrollBar();
        const int step = std::max(1, paper->viewport()->height() / 2);
        for (int guard = 0; guard < 10000; ++guard) {
            const int before = bar->value();
            paper->VertScrollBy(step);
            QApplication::processEvents();
            if (bar->value() == before)
                break;
        }
        QCOMPARE(bar->value(), bar->maximum());
        // The values the model holds, and what it exports of them. A new request's export
        // may hold more empty elements than the model alone gives: its panels mark the
        // entries the user must fill, and the export keeps a marked element even empty.
        const QStringList held = Values(view.tvDocument()->XMLDocument().DocumentElement());
        const QStringList heldAlone = Values(model->Document->XMLDocument().DocumentElement());
        QVERIFY2(held == heldAlone, qPrintable(Difference(heldAlone, held)));
        if (!file.isEmpty()) {
            const QStringList actual = Exported(view.tvDocument());
            QVERIFY2(actual == expected, qPrintable(Difference(expected, actual)));
        }
        QVERIFY(!view.IsModified());
        QVERIFY(!view.tvDocument()->IsDocumentModified());
    }
};

QTEST_MAIN(TestOpenUnchanged)
#include "tst_OpenUnchanged.moc"
