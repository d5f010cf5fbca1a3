// Each full fixture (every section and sub-entry of its kind filled) goes the road a user's
// file goes: opened by the main window into the request view, scrolled through so that
// every band binds its frames, saved, closed and opened again. Neither opening, binding
// nor saving may change a value or a state.
#include "FullRequests.h"
#include "ShellFakes.h"
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/StoredSettings.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Rovat.h"
#include "platform/rtl/Exception.h"
#include "request/RequestStartup.h"
#include "request/Utv4Request.h"
#include "request/view/RequestViewStartup.h"
#include "request/view/UVisualFirmDoc.h"
#include "shell/UMainWindow.h"
#include "shell/UMainWindowServices.h"
#include "shell/URequestView.h"
#include "shell/UVisualDocument.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace tv::shell;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// The clean export without its comments (the generator's stamp, the file information).
QByteArray WithoutComments(QByteArray Bytes)
{
    static const QRegularExpression comment(u"<!--.*?-->"_s, QRegularExpression::DotMatchesEverythingOption);
    return QString::fromUtf8(Bytes).remove(comment).toUtf8();
}

QByteArray Export(TtvDocument *Document)
{
    IXMLDocument clean;
    if (!request::ExportRegistryXML(Document, clean, QString()))
        return "not exported";
    return WithoutComments(clean.SaveToBytes());
}

// Where two exports part, with some text around, for the failure message.
QByteArray Difference(const QByteArray &A, const QByteArray &B)
{
    qsizetype i = 0;
    while (i < A.size() && i < B.size() && A[i] == B[i])
        ++i;
    if (i == A.size() && i == B.size())
        return QByteArray();
    const qsizetype from = std::max<qsizetype>(0, i - 160);
    return "got: …" + A.mid(from, 260) + "\nwant: …" + B.mid(from, 260);
}

// Where a handler stands: the local names down from the request element.
QString PathOf(TtvNodeHandler *Handler)
{
    QString path;
    for (IXMLNode n = Handler->XMLNode(); n && n.NodeType() == ntElement; n = n.ParentNode())
        path.prepend(u'/' + n.LocalName());
    return path;
}

// The state and hint of each section, of each part of the data sheet and of the root, in
// document order.
QStringList SectionStates(TtvDocument *Document, TtvNodeHandler *Root)
{
    QStringList lines;
    Root->State();
    QList<TtvNodeHandler *> shown;
    for (TtvNodeHandler *h : Document->RegisteredNodes()) {
        const IXMLNode n = h->XMLNode();
        if (n.NodeType() != ntElement)
            continue;
        const IXMLNode p = n.ParentNode();
        const bool sheetPart = p && p.NodeType() == ntElement && p.LocalName() == u"Adatlap"_s;
        if (h == Root || dynamic_cast<TRovat *>(h) || sheetPart)
            shown.append(h);
    }
    std::stable_sort(shown.begin(), shown.end(), [](TtvNodeHandler *a, TtvNodeHandler *b) {
        return PathOf(a) < PathOf(b);
    });
    for (TtvNodeHandler *h : std::as_const(shown))
        lines << u"%1 %2 %3"_s.arg(PathOf(h)).arg(int(h->State())).arg(QString(h->StateString()).replace(u"\r\n"_s, u" "_s));
    return lines;
}

} // namespace

class TestFullRoundTrip : public QObject
{
    Q_OBJECT

    QTemporaryDir FHome;
    TRecordingMessageService FMessages;
    std::unique_ptr<TForm1> FWindow;

    request::view::TtvVisualFirmDoc *FirmDoc()
    {
        TtvVisualDocument *frame = FWindow->tvVisualDocument();
        if (!frame)
            return nullptr;
        auto *view = qobject_cast<TtvRequestView *>(frame->tvVisualFirmDoc());
        return view ? view->tvVisualFirmDoc() : nullptr;
    }

    // Every band in view once, top to bottom, a page at a time, and back to the top.
    void ScrollThrough(request::view::TtvVisualFirmDoc *Doc)
    {
        TtvPaper *paper = Doc->Paper();
        QScrollBar *bar = paper->verticalScrollBar();
        const int page = std::max(100, paper->viewport()->height() - 40);
        for (int guard = 0; guard < 2000 && bar->value() < bar->maximum(); ++guard) {
            paper->VertScrollBy(page);
            QApplication::processEvents();
        }
        paper->VertScrollBy(-bar->maximum());
        QApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(UseTemporaryHome(FHome));
        StartUpMainWindowTest(&FMessages);
    }
    void cleanupTestCase()
    {
        FWindow.reset();
        ShutDownMainWindowTest();
    }
    void init()
    {
        FMessages.Clear();
        FWindow = std::make_unique<TForm1>();
        FWindow->resize(1024, 768);
        FWindow->show();
    }
    void cleanup()
    {
        if (TtvVisualDocument *frame = FWindow->tvVisualDocument())
            if (TtvDocumentView *v = frame->tvVisualFirmDoc())
                v->StoreCurrentXML();
        FWindow.reset();
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        for (const TFullRequestKind &k : FullRequestKinds())
            QTest::newRow(qPrintable(k.Name)) << k.Name;
        QTest::newRow("change-07-representatives") << u"change-07-representatives"_s;
    }
    void roundTrip()
    {
        QFETCH(QString, name);
        if (!qEnvironmentVariableIsSet("TV_ROUNDTRIP_CHILD")) {
            // Each case runs alone in a child: a crash ends only its own case, and no case
            // inherits what an earlier one left behind.
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"TV_ROUNDTRIP_CHILD"_s, u"1"_s);
            // A crash is reported by its exit; a debugger's stack dump would only cost time.
            env.insert(u"QTEST_DISABLE_STACK_DUMP"_s, u"1"_s);
            env.insert(u"QTEST_DISABLE_CORE_DUMP"_s, u"1"_s);
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(), {u"roundTrip:"_s + name});
            QVERIFY(child.waitForFinished(300000));
            const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
            QVERIFY2(passed, child.readAll().right(3000).constData());
            return;
        }
        TFirmTypeID form = 7;
        TDocumentType kind = dtChange;
        for (const TFullRequestKind &k : FullRequestKinds())
            if (k.Name == name) {
                form = k.FirmTypeID;
                kind = k.Kind;
            }
        QTemporaryDir dir;
        const QString path = dir.filePath(name + u".xml"_s);
        QVERIFY(QFile::copy(DataPath(u"request/full/"_s + name + u".xml"_s), path));
        const QByteArray kept = WithoutComments(ReadFile(path));
        QVERIFY(!kept.isEmpty());

        // What the file holds, as the model alone reads it.
        QByteArray expected;
        try {
            auto model = OpenRequest(path);
            expected = Export(model->Document.get());
        } catch (const Exception &e) {
            QFAIL(qPrintable(e.Message()));
        }
        {
            const QByteArray d = Difference(expected, kept);
            QVERIFY2(d.isEmpty(), d.constData());
        }

        // Opened as the main window opens a file, every band bound once. A registration of
        // a company form the program offers none for is refused, and only such a one.
        FWindow->ActFileOpenAccept(path);
        request::view::TtvVisualFirmDoc *doc = FirmDoc();
        if (!doc && kind == dtRegistration && !FWindow->CompanyFormItem(true, form)) {
            QCOMPARE(FMessages.Messages().size(), 1);
            QVERIFY(FMessages.Messages().first().Text.contains(u"cégformát"_s));
            return;
        }
        QVERIFY2(doc, qPrintable(u"the request did not open: "_s
                                 + (FMessages.Messages().isEmpty() ? QString() : FMessages.Messages().first().Text)));
        QVERIFY(FMessages.Messages().isEmpty());
        ScrollThrough(doc);
        QTRY_VERIFY(doc->isVisible());
        {
            const QByteArray d = Difference(Export(doc->tvDocument()), expected);
            QVERIFY2(d.isEmpty(), d.constData());
        }
        QVERIFY(!doc->IsModified());
        const QStringList states = SectionStates(doc->tvDocument(), doc->tvDocument()->GetHandler(doc->tvDocument()->XMLDocument().DocumentElement()));

        // Saved in place (past the question a faulty request asks) and closed.
        FMessages.SetNextAnswer(idOK);
        QVERIFY(FWindow->tvVisualDocument()->SaveFile());
        {
            const QByteArray d = Difference(WithoutComments(ReadFile(path)), kept);
            QVERIFY2(d.isEmpty(), d.constData());
        }
        FMessages.Clear();
        FWindow->Action(u"ActFileClose"_s)->trigger();
        QVERIFY(FMessages.Messages().isEmpty());
        QVERIFY(!FirmDoc());

        // Opened again: the same values, the same states.
        FWindow->ActFileOpenAccept(path);
        doc = FirmDoc();
        QVERIFY2(doc, "the saved request did not open");
        QVERIFY(FMessages.Messages().isEmpty());
        ScrollThrough(doc);
        {
            const QByteArray d = Difference(Export(doc->tvDocument()), expected);
            QVERIFY2(d.isEmpty(), d.constData());
        }
        QCOMPARE(SectionStates(doc->tvDocument(), doc->tvDocument()->GetHandler(doc->tvDocument()->XMLDocument().DocumentElement())), states);
        QVERIFY(!doc->IsModified());
    }
};

QTEST_MAIN(TestFullRoundTrip)
#include "tst_FullRoundTrip.moc"
