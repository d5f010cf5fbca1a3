#include "contract/SZMFiles.h"

#include "core/model/Startup.h"
#include "core/model/Utv4Common.h"

#include "SZMTestSupport.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::test;
using namespace Qt::StringLiterals;

namespace {

bool IsBelow(IXMLNode n, const IXMLNode &ancestor)
{
    for (; n; n = n.ParentNode())
        if (n == ancestor)
            return true;
    return false;
}

// The handler's state, hint and Changed as one text.
QString StateOf(TtvNodeHandler *h)
{
    return u"%1 %2 %3"_s.arg(int(h->State())).arg(h->Changed()).arg(h->StateString());
}

// Changed as the walk over the subtree gives it, with nothing remembered.
bool ChangedFromScratch(TtvDocument *doc, TtvNodeHandler *h)
{
    const IXMLNode n = h->XMLNode();
    if (h->Loading() || !n)
        return false;
    if (n.NodeType() == ntAttribute || n.IsTextElement())
        return n.Text() != h->DefaultValue();
    if (n.NodeType() != ntElement)
        return false;
    const IXMLNodeList attrs = n.AttributeNodes();
    for (int i = 0; i < attrs.Count(); ++i)
        if (TtvNodeHandler *c = doc->GetHandler(attrs.Get(i)); c && ChangedFromScratch(doc, c))
            return true;
    for (IXMLNode c = n.FirstChild(); c; c = c.NextSibling())
        if (TtvNodeHandler *ch = doc->GetHandler(c); ch && ChangedFromScratch(doc, ch))
            return true;
    return false;
}

// Every handler's state, hint, Changed and display flag, in registration order.
QStringList Seen(TtvDocument *doc, bool fromScratch)
{
    QStringList seen;
    for (TtvNodeHandler *h : doc->RegisteredNodes())
        seen << u"%1 %2 %3 %4"_s.arg(int(h->State()))
                    .arg(fromScratch ? ChangedFromScratch(doc, h) : h->Changed())
                    .arg(h->DisplaysStatus())
                    .arg(h->StateString());
    return seen;
}

bool Exported(TtvNodeHandler *h)
{
    return h && (h->Mandatory() || h->Changed() || h->MustKeep());
}

// Walks what was saved: each exported node of the live model beside the node a fresh
// model loaded for it. Returns the first difference.
void CollectElements(const IXMLNode &n, QSet<const void *> &set)
{
    set.insert(n.Identity());
    for (IXMLNode c = n.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement)
            CollectElements(c, set);
}

// Saved: the elements the fresh model found in the file.
QString CompareExported(TtvDocument *live, const IXMLNode &l, TtvDocument *fresh, const IXMLNode &f,
                        const QString &path, const QSet<const void *> &saved)
{
    TtvNodeHandler *lh = live->GetHandler(l);
    TtvNodeHandler *fh = fresh->GetHandler(f);
    if (!lh || !fh)
        return path + u": handler missing"_s;
    if (StateOf(lh) != StateOf(fh))
        return path + u": "_s + StateOf(lh) + u" / "_s + StateOf(fh);
    const IXMLNodeList attrs = l.AttributeNodes();
    for (int i = 0; i < attrs.Count(); ++i) {
        TtvNodeHandler *a = live->GetHandler(attrs.Get(i));
        // Numbers follow positions, and unfilled items are not saved: a reopened list
        // numbers its items anew.
        if (!Exported(a) || attrs.Get(i).NodeName() == u"sorszám"_s)
            continue;
        const IXMLNode fa = f.AttributeNodes().FindNode(attrs.Get(i).NodeName());
        TtvNodeHandler *b = fa ? fresh->GetHandler(fa) : nullptr;
        if (!b || StateOf(a) != StateOf(b) || a->XMLNode().Text() != b->XMLNode().Text())
            return path + u"/@"_s + attrs.Get(i).NodeName();
    }
    QList<IXMLNode> ls, fs;
    for (IXMLNode c = l.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement && Exported(live->GetHandler(c)))
            ls << c;
    for (IXMLNode c = f.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement && saved.contains(c.Identity()))
            fs << c;
    if (ls.size() != fs.size())
        return path + u": %1 / %2 children"_s.arg(ls.size()).arg(fs.size());
    for (int i = 0; i < ls.size(); ++i) {
        if (ls[i].LocalName() != fs[i].LocalName())
            return path + u": "_s + ls[i].LocalName() + u" / "_s + fs[i].LocalName();
        const QString d = CompareExported(live, ls[i], fresh, fs[i], path + u'/' + ls[i].LocalName(), saved);
        if (!d.isEmpty())
            return d;
    }
    return QString();
}

} // namespace

class TestSZMConsistency final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        StartUp();
    }
    void cleanupTestCase() { ShutDown(); }

    // Random edits, continues and removals on a Kft: after each, the live states equal a
    // computation from scratch over the same tree, the modified test answers by the
    // snapshot, and a fresh model built from the saved copy computes what the live model
    // holds for everything saved.
    void consistency()
    {
        auto file = NewSZMFile(tvSZMKft);
        TtvDocument *live = file->Document.get();
        const IXMLNode signing = file->Root->ÁltalánosAdatok->Cégjegyzés->XMLNode();
        const QByteArray snapshot = live->XMLDocument().NormalizedXMLBytes();
        QRandomGenerator random(20261226);
        // No blank-only values: the parser drops blank text, so those do not survive a save.
        const QStringList values{QString(), u"x"_s, u"01 09 123456"_s, u"6201"_s, u"2026-01-01"_s, u"nem dátum"_s,
                                 u"Kiss Anna"_s};
        for (int step = 0; step < 1000; ++step) {
            QList<TtvNodeHandler *> leaves;
            QList<TFelsorolásBase *> lists;
            for (TtvNodeHandler *h : live->RegisteredNodes()) {
                const IXMLNode n = h->XMLNode();
                // Joint signatories are numbered across groups by positions that a save
                // does not keep when unfilled items stand before filled ones.
                if (IsBelow(n, signing))
                    continue;
                if (auto *list = dynamic_cast<TFelsorolásBase *>(h))
                    lists << list;
                else if (n.NodeType() == ntElement && IsTextValueNode(n) && h != file->Root->ÁltalánosAdatok->CégTípus)
                    leaves << h;
            }
            const quint32 kind = random.bounded(10);
            QString what;
            if (kind < 7) {
                TtvNodeHandler *h = leaves.at(random.bounded(int(leaves.size())));
                const QString value = values.at(random.bounded(int(values.size())));
                what = u"type '%1' into %2"_s.arg(value, h->XMLNode().LocalName());
                if (h->XMLNode().Text() != value) {
                    IXMLNode n = h->XMLNode();
                    n.SetText(value);
                    h->ChildNodeChanged();
                }
            } else {
                TFelsorolásBase *list = lists.at(random.bounded(int(lists.size())));
                TAlrovat *item = list->GetAlrovat(random.bounded(list->AlrovatCount()));
                if (kind == 7 || list->AlrovatCount() == 1) {
                    what = u"continue "_s + list->XMLNode().LocalName();
                    list->ContinueAlrovat(item);
                } else {
                    what = u"remove from "_s + list->XMLNode().LocalName();
                    list->RemoveAlrovat(item);
                }
            }
            // The document is modified exactly when its tree differs from the snapshot.
            QCOMPARE(live->IsDocumentModified(), live->XMLDocument().NormalizedXMLBytes() != snapshot);
            // What the states hold equals a full recomputation over the same tree.
            file->Root->State();
            const QStringList incremental = Seen(live, false);
            for (TtvNodeHandler *h : live->RegisteredNodes())
                h->InvalidateState();
            file->Root->State();
            const QStringList scratch = Seen(live, true);
            QCOMPARE(scratch.size(), incremental.size());
            for (qsizetype i = 0; i < scratch.size(); ++i)
                if (scratch[i] != incremental[i])
                    QFAIL(qPrintable(u"step %1, %2: handler %3 <%4>: %5 / %6"_s.arg(step)
                                         .arg(what)
                                         .arg(i)
                                         .arg(live->RegisteredNodes()[size_t(i)]->XMLNode().NodeName(), incremental[i],
                                              scratch[i])));

            IXMLNodeList top = live->XMLDocument().ChildNodes();
            const int block = top.IndexOf(file->FileInfoNode);
            top.Remove(file->FileInfoNode);
            IXMLDocument saved = IXMLDocument::Create(u"1.0"_s);
            QVERIFY(CreateSZMXMLDocument(live, saved));
            top.Insert(block, file->FileInfoNode);
            auto fresh = std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(saved.XML()));
            QSet<const void *> fromFile;
            CollectElements(fresh->XMLDocument().DocumentElement(), fromFile);
            TSzerződésminta *root = OpenSZMModel(fresh.get());
            root->State();
            const QString difference = CompareExported(live, live->XMLDocument().DocumentElement(), fresh.get(),
                                                       fresh->XMLDocument().DocumentElement(), QString(), fromFile);
            if (!difference.isEmpty())
                QFAIL(qPrintable(u"step %1, %2: %3"_s.arg(step).arg(what, difference)));
        }
    }
};

QTEST_GUILESS_MAIN(TestSZMConsistency)
#include "tst_SZMConsistency.moc"
