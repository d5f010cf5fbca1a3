/*
 * Checks that the states handlers keep between edits equal those computed afresh over the same
 * tree. A test takes a snapshot of the handlers as a list of strings, drops what they remember,
 * asks the root for its state again and compares the two lists. One test does this for documents
 * as they are first bound, the other after each of a thousand pseudo-random edits. The lists are
 * matched by position, so nothing may add or remove handlers between the two snapshots of a pair.
 */
#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "core/model/Utv4Common.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LONamedSequence.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace tv;
using namespace tv::founding;
using namespace Qt::StringLiterals;

// Lets the QTest tables carry the enum as a column and QFETCH read it back.
Q_DECLARE_METATYPE(tv::TLOType)

namespace {

// Every handler's state, Changed, display flag and hint, in registration order.
QStringList Seen(TtvDocument *Doc)
{
    // State() is asked before the display flag and the hint in the chain of arg calls, so those
    // two are read after the state has been computed.
    QStringList seen;
    for (TtvNodeHandler *h : Doc->RegisteredNodes())
        seen << u"%1 %2 %3 %4 %5"_s.arg(h->XMLNode().LocalName())
                    .arg(int(h->State()))
                    .arg(h->Changed())
                    .arg(h->DisplaysStatus())
                    .arg(h->StateString());
    return seen;
}

// Every handler's status display flag, in registration order.
QStringList Displays(TtvDocument *Doc)
{
    QStringList seen;
    for (TtvNodeHandler *h : Doc->RegisteredNodes())
        seen << u"%1 %2"_s.arg(h->XMLNode().LocalName()).arg(h->StatusDisplayEnabled());
    return seen;
}

// The chapter a node lies in: its ancestor right below the document type's element.
QString ChapterOf(IXMLNode Node)
{
    // Node trails one step behind parent. The walk ends when parent is a child of the document
    // element, that is the document type's element, and Node is then the chapter. For a field deep
    // in KftTársaságiSzerződés/NyereségFelosztás the result is NyereségFelosztás; a chapter's own
    // node gives its own name.
    for (IXMLNode parent = Node.ParentNode(); parent; Node = parent, parent = parent.ParentNode())
        if (parent.ParentNode() && parent.ParentNode() == parent.OwnerDocument().DocumentElement())
            return Node.LocalName();
    // The document element and the document type's element lie in no chapter and give an empty
    // string.
    return QString();
}

} // namespace

class TestFoundingConsistency final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::StartUpFoundingTest(); }
    void cleanupTestCase() { test::ShutDownFoundingTest(); }

    void statusDisplaysAfterBinding_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::addColumn<QString>("fixture");
        // A row without a fixture builds a new document of its type; a row with one opens the
        // file, and its type, tlotUnknown, is not looked at.
        QTest::newRow("new Bt") << tlotBtTársaságiSzerződés << QString();
        QTest::newRow("new Kft") << tlotKftTársaságiSzerződés << QString();
        QTest::newRow("new single-member Kft") << tlotEgyszemélyesKftAlapítóOkirat << QString();
        QTest::newRow("new Zrt") << tlotZrtAlapszabály << QString();
        QTest::newRow("new single-member Zrt") << tlotEgyszemélyesZrtAlapszabály << QString();
        QTest::newRow("new Kkt") << tlotKKTTársaságiSzerződés << QString();
        QTest::newRow("new sole proprietorship") << tlotEgyéniCégAlapítóOkirat << QString();
        QTest::newRow("new bailiff's office") << tlotVégrehajtóiIrodaAlapítóOkirat << QString();
        QTest::newRow("new single-member bailiff's office") << tlotEszVégrehajtóiIrodaAlapítóOkirat << QString();
        QTest::newRow("filled Kft") << tlotUnknown << u"kft-filled.xml"_s;
        QTest::newRow("filled Zrt") << tlotUnknown << u"zrt-filled.xml"_s;
        QTest::newRow("Kft non-cash item") << tlotUnknown << u"kft-noncash-choice.xml"_s;
        QTest::newRow("Bt non-cash date") << tlotUnknown << u"bt-noncash-date.xml"_s;
    }

    // The status displays a bound document starts with are those that its first state
    // computation gives when every display starts on.
    void statusDisplaysAfterBinding()
    {
        QFETCH(TLOType, type);
        QFETCH(QString, fixture);
        auto file = fixture.isEmpty() ? NewFoundingDocument(type)
                                      : test::OpenFoundingFile(test::DataPath(u"founding/"_s + fixture));
        TtvDocument *doc = file->Document.get();
        // Taken before Seen, because the State() calls there can switch display flags; the same
        // order is kept for the second pair of lists below.
        const QStringList bound = Displays(doc);
        const QStringList states = Seen(doc);
        // Every display is put on, which is the starting point that the binding's result has to be
        // equal to after one computation.
        for (TtvNodeHandler *h : doc->RegisteredNodes())
            h->SetStatusDisplayEnabled(true);
        // This call without a handler and InvalidateState on each handler belong together: after
        // both, the next State() has no remembered result to lean on.
        TtvNodeHandler::SubtreeChanged(nullptr);
        for (TtvNodeHandler *h : doc->RegisteredNodes())
            h->InvalidateState();
        // Called for its effect alone: computing from the root sets the display flags anew.
        file->LétesítőOkirat->State();
        QCOMPARE(Displays(doc), bound);
        QCOMPARE(Seen(doc), states);
        // Keeps the comparison from passing on lists in which every display is simply on: one of
        // these two elements must have started switched off.
        QVERIFY(bound.contains(u"NemPénzbeliVagyoniHozzájárulás 0"_s) || bound.contains(u"Telephely 0"_s));
    }

    void randomEdits_data()
    {
        // The chapters are those that the random typing has to reach at least once; the end of the
        // test checks it.
        QTest::addColumn<TLOType>("type");
        QTest::addColumn<QStringList>("chapters");
        QTest::newRow("Kft") << tlotKftTársaságiSzerződés
                             << QStringList{u"Pótbefizetés"_s, u"NyereségFelosztás"_s, u"TagGyűlés"_s};
        QTest::newRow("Zrt") << tlotZrtAlapszabály
                             << QStringList{u"Pótbefizetés"_s, u"NyereségFelosztás"_s, u"Közgyűlés"_s};
        QTest::newRow("sole proprietorship") << tlotEgyéniCégAlapítóOkirat << QStringList{u"NyereségFelosztás"_s};
        QTest::newRow("bailiff's office") << tlotVégrehajtóiIrodaAlapítóOkirat
                                          << QStringList{u"Pótbefizetés"_s, u"NyereségFelosztás"_s, u"TagGyűlés"_s};
    }

    // Typing, choices and sequence edits: after each, what the states hold equals a
    // computation with nothing remembered, over the same tree and the same choices.
    void randomEdits()
    {
        QFETCH(TLOType, type);
        QFETCH(QStringList, chapters);
        auto file = NewFoundingDocument(type);
        TtvDocument *doc = file->Document.get();
        TLétesítőOkirat *root = file->LétesítőOkirat;
        // A fixed seed gives the same edits on every run, so a step number in a failure message
        // can be reproduced.
        QRandomGenerator random(20261226);
        // A value that suits one field is wrong in another, and the empty one clears a field, so
        // the edits lead into valid, faulty and unfilled states alike.
        const QStringList values{QString(),  u"x"_s,       u"true"_s,    u"2026-01-01"_s, u"12.5"_s,
                                 u"HU"_s,    u"HUF"_s,     u"Önálló"_s,  u"0109123456"_s, u"Kiss Anna"_s,
                                 u"false"_s, u"--03-15"_s, u"6"_s,       u"Aznap"_s,     u"Max21NappalKésőbb"_s};
        QSet<QString> typedInto;
        for (int step = 0; step < 1000; ++step) {
            // Collected anew in each step, because adding or removing items changes the set of
            // handlers and pointers from an earlier step may no longer be valid.
            QList<TtvNodeHandler *> leaves;
            QList<TNamedSequence *> runs;
            QList<TLOParentedNodeHandler *> choosers;
            for (TtvNodeHandler *h : doc->RegisteredNodes()) {
                // Only handlers of this type have sequences; the others take no part in the edits.
                auto *lo = dynamic_cast<TLOParentedNodeHandler *>(h);
                if (!lo)
                    continue;
                for (const auto &run : lo->Sequences())
                    runs << run.get();
                // Handlers offering a choice are sorted out first, so none of them is also typed
                // into as a leaf.
                if (dynamic_cast<TSzemély *>(h) || dynamic_cast<TZRTÜgyvezetés *>(h) || dynamic_cast<TECÜgyvezetés *>(h)
                    || dynamic_cast<TKönyvvizsgáló *>(h) || dynamic_cast<TNemPénzbeliVagyoniHozzájárulásÉrtékelése *>(h))
                    choosers << lo;
                else if (lo->Sequences().empty() && IsTextValueNode(h->XMLNode()) && lo->ChildIndex() == 0)
                    leaves << h;
            }
            // Of the ten values 0 to 5 type into a leaf, 6 and 7 edit a sequence, 8 and 9 make a
            // choice: six, two and two steps in ten on average.
            const quint32 kind = random.bounded(10);
            QString what;
            if (kind < 6) {
                // at() needs a list that is not empty, so a document type added to the table must
                // have at least one such leaf, and one sequence for the branch below.
                TtvNodeHandler *h = leaves.at(random.bounded(int(leaves.size())));
                const QString value = values.at(random.bounded(int(values.size())));
                what = u"type '%1' into %2"_s.arg(value, h->XMLNode().LocalName());
                typedInto.insert(ChapterOf(h->XMLNode()));
                if (h->XMLNode().Text() != value) {
                    // SetText changes only the tree; ChildNodeChanged is what tells the handler,
                    // as typing would. Without that call the kept state would be out of date and
                    // the comparison would fail.
                    h->XMLNode().SetText(value);
                    h->ChildNodeChanged();
                }
            } else if (kind < 8) {
                TNamedSequence *run = runs.at(random.bounded(int(runs.size())));
                TLOParentedNodeHandler *item = run->Items(random.bounded(run->Count()));
                // A 6 adds an item where the sequence has room. A 7, or a 6 on a full sequence,
                // removes one instead, unless the sequence is at its minimum; then the step
                // changes nothing.
                if (kind == 6 && run->CanAdd()) {
                    what = u"add to "_s + run->NodeName();
                    run->AddNewItemAfter(item);
                } else if (run->CanDelete()) {
                    what = u"remove from "_s + run->NodeName();
                    run->Remove(item);
                }
            } else if (!choosers.isEmpty()) {
                TLOParentedNodeHandler *h = choosers.at(random.bounded(int(choosers.size())));
                // Gives 0, 1 or 2, which is cast to the choice type of whichever handler was
                // drawn.
                const int choice = int(random.bounded(3));
                what = u"choose %1 in %2"_s.arg(choice).arg(h->XMLNode().LocalName());
                if (auto *p = dynamic_cast<TSzemély *>(h))
                    p->SetSzemélyTípus(TSzemélyTípus(choice));
                else if (auto *z = dynamic_cast<TZRTÜgyvezetés *>(h))
                    z->SetÜgyvezetőTípus(TÜgyvezetőTípus(choice));
                else if (auto *e = dynamic_cast<TECÜgyvezetés *>(h))
                    e->SetÜgyvezetőTípus(TECÜgyvezetőTípus(choice));
                else if (auto *a = dynamic_cast<TKönyvvizsgáló *>(h))
                    a->SetSzemélyTípus(TSzemélyTípus(choice));
                else if (auto *v = dynamic_cast<TNemPénzbeliVagyoniHozzájárulásÉrtékelése *>(h))
                    v->SetSzemélyTípus(TSzemélyTípus(choice));
            }
            // The root is asked before the snapshot, just as in the second computation, so both
            // lists are read after a pass from the top.
            root->State();
            const QStringList incremental = Seen(doc);
            TtvNodeHandler::SubtreeChanged(nullptr);
            for (TtvNodeHandler *h : doc->RegisteredNodes())
                h->InvalidateState();
            root->State();
            const QStringList scratch = Seen(doc);
            // The loop below indexes both lists with one counter, so their lengths must agree
            // first.
            QCOMPARE(scratch.size(), incremental.size());
            // Compared one by one, so that the message names the step, the edit, the handler's
            // index and both readings at the first difference.
            for (qsizetype i = 0; i < scratch.size(); ++i)
                if (scratch[i] != incremental[i])
                    QFAIL(qPrintable(u"step %1, %2: handler %3: %4 / %5"_s.arg(step)
                                         .arg(what)
                                         .arg(i)
                                         .arg(incremental[i], scratch[i])));
        }
        // Shows that the edits really reached these chapters. A changed seed, step count or
        // document model can make this fail although the states agree.
        for (const QString &chapter : chapters)
            QVERIFY2(typedInto.contains(chapter), qPrintable(chapter));
    }
};

QTEST_GUILESS_MAIN(TestFoundingConsistency)
#include "tst_FoundingConsistency.moc"
