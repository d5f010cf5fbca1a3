/*
 * Follows the file information block, a comment node at the top level of an XML document, through
 * finding or creating it, writing it and reading its history back. The block is packed text
 * between two markers, and inside it the saver and the history are Base64 once more, so the tests
 * go through both layers. FindOrCreateFileInfoNode has to supply the node before WriteFileInfo
 * fills it. A last test connects an icon handler to a node handler and watches the image index and
 * hint follow the state. StartUp and ShutDown enclose the whole run.
 */
#include "core/model/UVisualDocCommon.h"

#include "core/model/Startup.h"
#include "core/model/UDocUtilsPacking.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"
#include "platform/rtl/Exception.h"

#include <QRegularExpression>
#include <QTest>

using namespace tv;

namespace {

const QString Marker = QStringLiteral("RmlsZUluZm8=");

int CountBlocks(const IXMLDocument &doc)
{
    int n = 0;
    for (int i = 0; i < doc.ChildNodes().Count(); ++i)
        n += IsFileInfoComment(doc.ChildNodes().Get(i)) ? 1 : 0;
    return n;
}

// Builds a block by hand, so that tests can hold contents WriteFileInfo would not produce, such as
// one without the UTF8 line.
QString Block(const QString &info)
{
    return Marker + PackText(info) + Marker;
}

// Keeps every index it is given, not just the last, so a test can compare the whole sequence of
// updates.
class TFakeListItem final : public ItvListItem
{
public:
    void SetImageIndex(int Index) override { Indexes.append(Index); }
    int ImageIndex() const override { return Indexes.isEmpty() ? -1 : Indexes.last(); }
    QList<int> Indexes;
};

} // namespace

class TestUVisualDocCommon final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void writtenBlockReadsBackItsHistory()
    {
        IXMLDocument doc = IXMLDocument::LoadFromXML(QStringLiteral("<?xml version=\"1.0\"?><!--c--><R/>"));
        IXMLNode node;
        FindOrCreateFileInfoNode(doc, node);
        QVERIFY(node);
        // A new block is just the two markers with nothing between, appended after the root
        // element.
        QCOMPARE(node.Text(), QStringLiteral("RmlsZUluZm8=RmlsZUluZm8="));
        QCOMPARE(doc.ChildNodes().Last(), node);

        const QStringList history{QStringLiteral("2025.03.14 09:05:32 Dokumentum létrehozva: 4.26.2.0"),
                                  QStringLiteral("2025.03.14 09:05:33 Mentés: 4.26.2.0")};
        const QString hash = SHA1Hex(doc.XML());
        const QString saver = EncodeFileInfoText({QStringLiteral("Dr. Kővári Ödön"), QString(), QStringLiteral("123")});
        // Saver and history go in already encoded; WriteFileInfo puts them into the block as they
        // are. The hash is computed before this call, since the call changes the document's XML.
        WriteFileInfo(hash, saver, EncodeFileInfoText(history), node);

        const QString text = node.Text();
        QVERIFY(text.startsWith(Marker) && text.endsWith(Marker));
        // The marker is 12 characters long, so 12 are skipped in front and 24 taken off the length
        // in all.
        QCOMPARE(UnpackText(text.mid(12, text.size() - 24)),
                 QStringLiteral("Hash=") + hash + QStringLiteral("\r\nSaver=") + saver + QStringLiteral("\r\nHistory=") +
                     EncodeFileInfoText(history) + QStringLiteral("\r\nUTF8=True\r\n"));
        QCOMPARE(DecodeBase64Text(saver, true), QStringLiteral("Dr. Kővári Ödön\r\n\r\n123\r\n"));

        // Through a saved file and back: same lines, no empty line from the final CR LF.
        IXMLDocument loaded = IXMLDocument::LoadFromBytes(doc.SaveToBytes());
        IXMLNode again;
        FindOrCreateFileInfoNode(loaded, again);
        QCOMPARE(again.Text(), text);
        // The old entry must be gone afterwards: reading a filled block replaces the list instead
        // of appending to it.
        QStringList read{QStringLiteral("replaced")};
        ReadFileInfoHistory(again, read);
        QCOMPARE(read, history);
    }

    void savingTwiceLeavesOneBlockLast()
    {
        IXMLDocument doc = IXMLDocument::LoadFromXML(QStringLiteral("<R><A/></R>"));
        QStringList history;
        for (int save = 0; save < 2; ++save) {
            IXMLNode node;
            FindOrCreateFileInfoNode(doc, node);
            AddHistoryLine(HistorySavedText(), history);
            WriteFileInfo(SHA1Hex(doc.DocumentElement().XML()), QString(), EncodeFileInfoText(history), node);
            // Parsing the output again makes the second round recognise the block by its text, as
            // after opening a saved file. A second block would show up in the count below.
            doc = IXMLDocument::LoadFromXML(doc.XML());
        }
        QCOMPARE(CountBlocks(doc), 1);
        QVERIFY(IsFileInfoComment(doc.ChildNodes().Last()));
        QStringList read;
        ReadFileInfoHistory(doc.ChildNodes().Last(), read);
        QCOMPARE(read, history);
        QCOMPARE(read.size(), 2);
    }

    void olderBlocksAreWindows1250_data()
    {
        QTest::addColumn<QString>("utf8Line");
        QTest::newRow("no UTF8 line") << QString();
        QTest::newRow("UTF8=False") << QStringLiteral("UTF8=False\r\n");
        // The value is compared by case: only the exact text True selects UTF-8, and the rest fall
        // back to Windows-1250.
        QTest::newRow("only True counts") << QStringLiteral("UTF8=true\r\n");
    }

    void olderBlocksAreWindows1250()
    {
        QFETCH(QString, utf8Line);
        const QStringList history{QStringLiteral("2009.05.06 07:08:09 Dokumentum létrehozva: 3.1.0.0"),
                                  QStringLiteral("2009.05.07 10:11:12 Mentés: 3.1.0.0 őű")};
        const QString encoded = EncodeBase64Text(history.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), false);
        IXMLDocument doc = IXMLDocument::LoadFromXML(QStringLiteral("<R/>"));
        // The node goes straight to ReadFileInfoHistory, which needs no search through the
        // document first.
        IXMLNode node = doc.CreateComment(
            Block(QStringLiteral("Hash=AB\r\nSaver=\r\nHistory=") + encoded + QStringLiteral("\r\n") + utf8Line));
        QStringList read;
        ReadFileInfoHistory(node, read);
        QCOMPARE(read, history);
    }

    void findsTheLastBlock_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("index"); // of the node taken; -1: a new one appended
        QTest::addColumn<bool>("readsHistory");
        const QString full = Block(QStringLiteral("History=") + EncodeFileInfoText({QStringLiteral("x")}) +
                                   QStringLiteral("\r\nUTF8=True\r\n"));
        const QString other = Block(QStringLiteral("History=") + EncodeFileInfoText({QStringLiteral("y")}) +
                                    QStringLiteral("\r\nUTF8=True\r\n"));
        // Top-level nodes count from 0: the decoy is 0, the root 1, the wanted block 2 and the
        // plain comment 3. The decoy's history is y, so reading x proves that the later block was
        // taken, even though it is not the last node.
        QTest::newRow("two blocks") << QStringLiteral("<!--%1--><R/><!--%2--><!--c-->").arg(other, full) << 2 << true;
        QTest::newRow("block before the root") << QStringLiteral("<!--%1--><R/><!--c-->").arg(full) << 0 << true;
        QTest::newRow("lone marker") << QStringLiteral("<R/><!--RmlsZUluZm8=-->") << 1 << false;
        QTest::newRow("empty block") << QStringLiteral("<R/><!--RmlsZUluZm8=RmlsZUluZm8=-->") << 1 << false;
        QTest::newRow("marker at one end only") << QStringLiteral("<R/><!--RmlsZUluZm8=x-->") << -1 << false;
        QTest::newRow("none") << QStringLiteral("<R/>") << -1 << false;
    }

    void findsTheLastBlock()
    {
        QFETCH(QString, xml);
        QFETCH(int, index);
        QFETCH(bool, readsHistory);
        IXMLDocument doc = IXMLDocument::LoadFromXML(xml);
        const int count = doc.ChildNodes().Count();
        IXMLNode node;
        FindOrCreateFileInfoNode(doc, node);
        QVERIFY(node);
        if (index < 0) {
            QCOMPARE(doc.ChildNodes().Count(), count + 1);
            QCOMPARE(doc.ChildNodes().Last(), node);
        } else {
            QCOMPARE(doc.ChildNodes().Count(), count);
            QCOMPARE(doc.ChildNodes().IndexOf(node), index);
        }
        // A block with nothing packed in it, found or newly made, leaves the caller's list as it
        // was, so kept must survive.
        QStringList history{QStringLiteral("kept")};
        ReadFileInfoHistory(node, history);
        QCOMPARE(history, readsHistory ? QStringList{QStringLiteral("x")} : QStringList{QStringLiteral("kept")});
    }

    void failures()
    {
        IXMLNode node;
        FindOrCreateFileInfoNode(IXMLDocument(), node);
        QVERIFY(!node);
        WriteFileInfo(QString(), QString(), QString(), node); // no node, nothing to write

        IXMLDocument doc = IXMLDocument::LoadFromXML(QStringLiteral("<R/>"));
        QStringList history;
        IXMLNode notBase64 = doc.CreateComment(Marker + QString(30, QLatin1Char('!')) + Marker);
        QVERIFY_THROWS_EXCEPTION(Exception, ReadFileInfoHistory(notBase64, history));
        // 32 characters of the Base64 alphabet, a multiple of four, decode without error, so this
        // failure comes from unpacking, unlike the exclamation marks above.
        IXMLNode notZlib = doc.CreateComment(Marker + QString(32, QLatin1Char('A')) + Marker);
        QVERIFY_THROWS_EXCEPTION(Exception, ReadFileInfoHistory(notZlib, history));
    }

    void historyLines()
    {
        QStringList history;
        AddHistoryLine(HistorySavedText(), history, QDateTime(QDate(2025, 3, 14), QTime(9, 5, 33)));
        QCOMPARE(history, QStringList{QStringLiteral("2025.03.14 09:05:33 Mentés: 4.26.2.0")});

        history.clear();
        AddHistoryCreated(history);
        AddHistoryCreatedOnline(history);
        AddHistoryUpdated(QStringLiteral("4.10.3.0"), history);
        // The expected lines contain the version that the history functions report, so they have
        // to change along with it.
        const QStringList texts{QStringLiteral("Dokumentum létrehozva: 4.26.2.0"),
                                QStringLiteral("Dokumentum létrehozva Online-ból: 4.26.2.0"),
                                QStringLiteral("Dokumentum frissítve: 4.10.3.0 -> 4.26.2.0")};
        QCOMPARE(history.size(), texts.size());
        static const QRegularExpression stamp(QStringLiteral("^\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d "));
        for (int i = 0; i < texts.size(); ++i) {
            QVERIFY2(stamp.match(history[i]).hasMatch(), qPrintable(history[i]));
            // The calls above take the current time, so the stamp is matched by pattern only. Its
            // 19 characters and a space make 20 to skip.
            QCOMPARE(history[i].mid(20), texts[i]);
        }
    }

    void iconHandlerFollowsAHandlersState()
    {
        TtvDocument doc(IXMLDocument::LoadFromXML(QStringLiteral("<A>1</A>")));
        TtvNodeHandler *h = doc.RegisterNode(doc.XMLDocument().DocumentElement());
        TtvState next = tvsOK;
        // The callback reads next by reference, so the test steers the state by assigning the
        // variable; next has to outlive each query.
        h->SetOnQueryState([&next](ItvXMLHandlerComponent *s) {
            s->SetState(next);
            s->SetStateString(next == tvsOK ? QString() : QStringLiteral("Hiba %1").arg(int(next)));
        });
        TtvIconHandler icon;
        h->StateChangeNotification(&icon);

        // No item yet: the state is lost, hint and all.
        next = tvsError;
        (void)h->State();
        QCOMPARE(icon.Hint(), QString());

        auto item = std::make_unique<TFakeListItem>();
        // The icon handler takes ownership in the move below; this plain pointer keeps the fake
        // within reach and is valid only while the handler holds the item.
        TFakeListItem *fake = item.get();
        icon.SetLVListItem(std::move(item));
        QCOMPARE(icon.LVListItem(), fake);
        const TtvState states[] = {tvsOK, tvsWarning, tvsError, tvsIrrelevant};
        for (TtvState s : states) {
            next = s;
            // Without this the handler could answer from its earlier result, and the callback
            // would not run for the new value.
            h->InvalidateState();
            (void)h->State();
        }
        // Four entries for four states also show that the error set before the item existed is not
        // replayed, or a 2 would come first.
        QCOMPARE(fake->Indexes, (QList<int>{0, 1, 2, -1}));
        // The hint belongs to the last state, tvsIrrelevant, whose numeric value is 0 while its
        // image index is -1. The enum value therefore cannot serve as the index.
        QCOMPARE(icon.Hint(), QStringLiteral("Hiba 0"));
    }
};

QTEST_GUILESS_MAIN(TestUVisualDocCommon)
#include "tst_UVisualDocCommon.moc"
