// The saved file, the model document and the states of every request kind and company
// form, filled the same way, byte for byte as the build that wrote the fixtures under
// tests/data/request/outputs gave them: how the model is computed may change, what it
// gives may not. With TV_WRITE_OUTPUTS=<folder> the outputs are written there instead,
// the state lists (kept here only as digests) in full: write them with the earlier build
// and with this one, and compare.
#include "RequestFiles.h"
#include "TestSupport.h"

#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Common.h"
#include "core/model/Utv4Rovat.h"
#include "platform/rtl/Exception.h"
#include "request/Utv4CegformaRovatok.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

QString NodePath(IXMLNode node)
{
    QString path;
    if (node.NodeType() == ntAttribute)
        return u"@"_s + node.NodeName();
    for (; node && node.NodeType() == ntElement; node = node.ParentNode()) {
        int index = 0;
        for (IXMLNode s = node.PreviousSibling(); s; s = s.PreviousSibling())
            ++index;
        path.prepend(u"/%1[%2]"_s.arg(node.LocalName()).arg(index));
    }
    return path;
}

// Every handler in registration order: its node, state, hint and display flags.
QByteArray StateDump(TtvDocument *doc)
{
    QString out;
    for (TtvNodeHandler *h : doc->RegisteredNodes()) {
        const IXMLNode n = h->XMLNode();
        QString where = NodePath(n);
        if (n.NodeType() == ntAttribute && h->ReportToNode())
            where.prepend(NodePath(h->ReportToNode()->XMLNode()) + u'/');
        out += u"%1 %2 %3%4%5 %6\n"_s.arg(where)
                   .arg(int(h->State()))
                   .arg(h->Changed() ? u'c' : u'-')
                   .arg(h->DisplaysStatus() ? u'd' : u'-')
                   .arg(h->ErrorSource() ? u'e' : u'-')
                   .arg(QString(h->StateString()).replace(u"\r\n"_s, u"|"_s));
    }
    return out.toUtf8();
}

QString Value(size_t i)
{
    switch (i % 6) {
    case 0: return u"Példa %1"_s.arg(i);
    case 1: return u"1980-01-%1"_s.arg(1 + i % 28, 2, 10, QLatin1Char('0'));
    case 2: return u"%1"_s.arg(10000000 + i);
    case 3: return u"true"_s;
    case 4: return u"HUF"_s;
    default: return u"Ügyfél Ödön"_s;
    }
}

// The same filling for every kind: the first section with sub-entries continued once,
// then every fifth text value of the growing model typed in.
void FillRequest(TRequestFile &f)
{
    TtvDocument *doc = f.Document.get();
    for (TtvNodeHandler *h : doc->RegisteredNodes())
        if (auto *r = dynamic_cast<TRovat *>(h); r && !r->Alrovatok().isEmpty()) {
            r->Alrovatok().last()->ContinueAlrovat();
            break;
        }
    for (size_t i = 0; i < doc->RegisteredNodes().size(); i += 5) {
        TtvNodeHandler *h = doc->RegisteredNodes()[i];
        IXMLNode n = h->XMLNode();
        if (!IsTextValueNode(n) || (n.NodeType() != ntElement && n.NodeType() != ntAttribute))
            continue;
        // A company form without sections of its own leaves their container empty; it is no
        // text field, and text in it makes the file unreadable, as it should.
        if (dynamic_cast<request::TCégformátólFüggőAdatok *>(h))
            continue;
        n.SetText(Value(i));
        h->ChildNodeChanged();
    }
    f.Root->State();
}

QByteArray ModelXML(TRequestFile &f)
{
    // The file-information block holds the dates of the history: it stays out.
    IXMLNodeList top = f.Document->XMLDocument().ChildNodes();
    const int index = f.FileInfoNode ? top.Remove(f.FileInfoNode) : -1;
    const QByteArray bytes = f.Document->XMLDocument().NormalizedXMLBytes();
    if (index >= 0)
        top.Insert(index, f.FileInfoNode);
    return bytes;
}

QByteArray Digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

class TestRequestOutputs final : public QObject
{
    Q_OBJECT

    QTemporaryDir FDir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        StartUp();
    }
    void cleanupTestCase() { ShutDown(); }

    void sameOutputs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("form");
        QTest::newRow("reservation") << int(dtReservation) << 0;
        for (int form = 1; form <= int(MaxFirmTypeID); ++form) {
            QTest::addRow("registration-%02d", form) << int(dtRegistration) << form;
            QTest::addRow("change-%02d", form) << int(dtChange) << form;
        }
    }
    void sameOutputs()
    {
        QFETCH(int, kind);
        QFETCH(int, form);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        QByteArray saved, model, states, reopened;
        const QString path = FDir.filePath(name + u".xml"_s);
        try {
            auto f = NewRequest(TDocumentType(kind), TFirmTypeID(form));
            FillRequest(*f);
            model = ModelXML(*f);
            states = StateDump(f->Document.get());
            SaveRequest(*f, path);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            saved = file.readAll();
            // The file-information block, last, holds the date of the save.
            saved.truncate(saved.lastIndexOf("<!--"));
        } catch (const Exception &e) {
            saved = "raised: " + e.Message().toUtf8();
        }
        try {
            auto g = OpenRequest(path);
            reopened = StateDump(g->Document.get());
        } catch (const Exception &e) {
            reopened = "raised: " + e.Message().toUtf8(); qWarning("%s", reopened.constData());
        }
        const QByteArray digests = "model " + Digest(model) + "\nstates " + Digest(states) + "\nreopened "
                                 + Digest(reopened) + '\n';
        const QString out = qEnvironmentVariable("TV_WRITE_OUTPUTS");
        if (!out.isEmpty()) {
            QDir().mkpath(out);
            for (const auto &[suffix, bytes] : {std::pair<QString, const QByteArray *>{u".saved.xml"_s, &saved}, {u".digests"_s, &digests},
                                                {u".states"_s, &states}}) {
                QFile w(out + u'/' + name + suffix);
                QVERIFY(w.open(QIODevice::WriteOnly));
                w.write(*bytes);
            }
            return;
        }
        QFile expectedSaved(DataPath(u"request/outputs/"_s + name + u".saved.xml"_s));
        QFile expectedDigests(DataPath(u"request/outputs/"_s + name + u".digests"_s));
        QVERIFY(expectedSaved.open(QIODevice::ReadOnly));
        QVERIFY(expectedDigests.open(QIODevice::ReadOnly));
        QVERIFY2(!reopened.startsWith("raised: "), reopened.constData());
        QCOMPARE(saved, expectedSaved.readAll());
        QCOMPARE(digests, expectedDigests.readAll());
    }
};

QTEST_GUILESS_MAIN(TestRequestOutputs)
#include "tst_RequestOutputs.moc"
