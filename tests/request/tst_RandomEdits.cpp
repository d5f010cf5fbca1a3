// Random edits of a Kft change request and a Kft registration request: after each one,
// the state, hint and Changed of every handler equal a computation from scratch over the
// same tree, and the document counts as modified exactly when its tree differs from the
// snapshot.
#include "RequestFiles.h"
#include "TestSupport.h"

#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Common.h"
#include "core/model/Utv4Rovat.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <random>
#include <vector>

using namespace tv;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Handed to NewRequest() as the company form, so both tests work on the same form.
constexpr TFirmTypeID Kft = 7;

// Changed as the walk over the subtree gives it, with nothing remembered.
bool ChangedFromScratch(TtvDocument *doc, TtvNodeHandler *h)
{
    const IXMLNode n = h->XMLNode();
    // A handler that is loading counts as unchanged whatever its text, and so does its whole
    // subtree, since the walk stops here. changesWithoutPropagation() relies on the same rule with
    // SetLoading(true).
    if (h->Loading() || !n)
        return false;
    // Leaves are judged by text against default: empty text with an empty default is unchanged,
    // "x" with an empty default is changed, and "alap" with the default "alap" is unchanged again.
    if (n.NodeType() == ntAttribute || n.IsTextElement())
        return n.Text() != h->DefaultValue();
    if (n.NodeType() != ntElement)
        return false;
    const IXMLNodeList attrs = n.AttributeNodes();
    for (int i = 0; i < attrs.Count(); ++i)
        if (TtvNodeHandler *c = doc->GetHandler(attrs.Get(i)); c && ChangedFromScratch(doc, c))
            return true;
    // A node without a handler is passed over together with what lies below it, so text in an
    // unregistered element doesn't make its parent changed.
    for (IXMLNode c = n.FirstChild(); c; c = c.NextSibling())
        if (TtvNodeHandler *ch = doc->GetHandler(c); ch && ChangedFromScratch(doc, ch))
            return true;
    return false;
}

// What one handler reports at one moment, held by value so that it survives the later
// InvalidateState() of that handler.
struct TSeen
{
    TtvState State;
    QString Hint;
    bool Changed;
    bool Displays;
};

// The list follows the order of RegisteredNodes(), so index i means the same handler in two lists
// as long as no node is registered or removed between them.
std::vector<TSeen> Seen(TtvDocument *doc, bool fromScratch)
{
    std::vector<TSeen> seen;
    const std::vector<TtvNodeHandler *> &handlers = doc->RegisteredNodes();
    seen.reserve(handlers.size());
    for (TtvNodeHandler *h : handlers) {
        const bool changed = fromScratch ? ChangedFromScratch(doc, h) : h->Changed();
        // Values in braces are evaluated left to right, so State() runs before StateString() and
        // the hint belongs to the state stored beside it.
        seen.push_back({h->State(), h->StateString(), changed, h->DisplaysStatus()});
    }
    return seen;
}

// Applies edits to one request and remembers the old texts for undo. All choices come from one
// seeded generator, so with the same standard library a seed repeats the same sequence and a
// reported edit number can be reached again.
class TEditor
{
public:
    TEditor(TRequestFile &File, unsigned Seed) : FFile(File), FRandom(Seed) {}

    // One random edit; returns its name.
    const char *Edit()
    {
        // The limits give the weights in percent: 45 type, 10 clear, 10 continue, 7 discontinue,
        // 10 delete flag and 18 undo. An edit that can't be done returns false and a new kind is
        // drawn: 90 on an empty undo stack leads to another draw, so each call ends with a real
        // attempt.
        const int kind = Pick(100);
        if (kind < 45)
            return Type() ? "type" : Edit();
        if (kind < 55)
            return Clear() ? "clear" : Edit();
        if (kind < 65)
            return Continue() ? "continue" : Edit();
        if (kind < 72)
            return Discontinue() ? "discontinue" : Edit();
        if (kind < 82)
            return DeleteFlag() ? "delete flag" : Edit();
        return Undo() ? "undo" : Edit();
    }

private:
    // The distribution includes both ends, hence Count - 1: Pick(8) gives 0 to 7. Count must be at
    // least 1.
    int Pick(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(FRandom); }

    TtvDocument *Doc() const { return FFile.Document.get(); }

    // Draws handlers until one holds editable text. After 200 misses it gives up with null, which
    // the callers report as an edit that couldn't be done.
    TtvNodeHandler *RandomTextHandler()
    {
        const std::vector<TtvNodeHandler *> &handlers = Doc()->RegisteredNodes();
        for (int tries = 0; tries < 200; ++tries) {
            TtvNodeHandler *h = handlers[size_t(Pick(int(handlers.size())))];
            const IXMLNode n = h->XMLNode();
            if (!IsTextValueNode(n) || (n.NodeType() != ntElement && n.NodeType() != ntAttribute))
                continue;
            // Constants nobody types into: section headers, and the numbers of a
            // registration, which the section writes itself.
            const QString name = n.LocalName();
            if (n.NodeType() == ntAttribute
                && (name == u"rovat"_s || name == u"fejléc"_s
                    || (name == u"sorszám"_s && Doc()->DocumentType() == dtRegistration)))
                continue;
            return h;
        }
        return nullptr;
    }

    // Collected afresh at each call, because continuing and discontinuing change the registered
    // handlers. Sub-entries without a section are left out, since Continue() dereferences Rovat()
    // unchecked.
    std::vector<TAlrovat *> SubEntries() const
    {
        std::vector<TAlrovat *> list;
        for (TtvNodeHandler *h : Doc()->RegisteredNodes())
            if (auto *a = dynamic_cast<TAlrovat *>(h); a && a->Rovat())
                list.push_back(a);
        return list;
    }

    TAlrovat *RandomSubEntry()
    {
        const std::vector<TAlrovat *> list = SubEntries();
        return list.empty() ? nullptr : list[size_t(Pick(int(list.size())))];
    }

    void Write(TtvNodeHandler *h, const QString &Text)
    {
        // The old text has to be stored before SetText(), or undo would put back the new one.
        FUndo.push_back({h, h->XMLNode().Text()});
        IXMLNode n = h->XMLNode();
        n.SetText(Text);
        // SetText() changes the tree alone; this call tells the handlers, so that remembered
        // states above the node are renewed.
        h->ChildNodeChanged();
    }

    bool Type()
    {
        TtvNodeHandler *h = RandomTextHandler();
        if (!h)
            return false;
        static const QStringList values = {u"Példa Kft."_s, u"1980-01-01"_s, u"12345678-2-42"_s, u"1"_s, u"2"_s,
                                           u"true"_s, u"false"_s, u"HUF"_s, u"x"_s};
        // One draw in eight writes the default value, which turns a changed handler back to
        // unchanged. Without it Changed would go back to false mainly through clearing and undo.
        Write(h, Pick(8) == 0 ? h->DefaultValue() : values.at(Pick(int(values.size()))));
        return true;
    }

    bool Clear()
    {
        TtvNodeHandler *h = RandomTextHandler();
        if (!h)
            return false;
        // Read before Clear() overwrites it. When Clear() returns false nothing is stored for
        // undo, yet the edit still counts and the comparison runs.
        const QString old = h->XMLNode().Text();
        if (h->Clear())
            FUndo.push_back({h, old});
        return true;
    }

    bool Continue()
    {
        TAlrovat *a = RandomSubEntry();
        // A section with five or more sub-entries isn't continued, which keeps the tree from
        // growing over 2000 edits.
        if (!a || a->Rovat()->Alrovatok().size() > 4)
            return false;
        TRovat *r = a->Rovat();
        // Sub-entries from this index on are the new ones: with 2 before and 3 after, index 2
        // alone is notified. This takes new sub-entries to be appended at the end.
        const qsizetype before = r->Alrovatok().size();
        a->ContinueAlrovat();
        // As the view does: the new sub-entries are told that their children changed.
        for (qsizetype i = before; i < r->Alrovatok().size(); ++i)
            r->Alrovatok().at(i)->ChildNodeChanged();
        return true;
    }

    bool Discontinue()
    {
        TAlrovat *a = RandomSubEntry();
        if (!a || a->IsLast())
            return false;
        // The sub-entry itself must outlive this call, as the next line still uses it. Undo
        // records of handlers destroyed here turn null and are dropped in Undo().
        a->Discontinue();
        a->ChildNodeChanged(); // as the view does
        return true;
    }

    bool DeleteFlag()
    {
        TAlrovat *a = RandomSubEntry();
        if (!a || !a->Törölve())
            return false;
        // Flips the flag through Write(), so undo can take a deletion back like any typed text.
        Write(a->Törölve(), a->IsDeleted() ? u"false"_s : u"true"_s);
        return true;
    }

    bool Undo()
    {
        // Takes back the latest record whose handler still exists. The undo itself isn't recorded,
        // so repeated undos go further back: after writes A and B, the first restores the text
        // before B and the second the text before A.
        while (!FUndo.empty()) {
            const auto [h, text] = FUndo.back();
            FUndo.pop_back();
            if (!h)
                continue; // its sub-entry was discontinued
            IXMLNode n = h->XMLNode();
            n.SetText(text);
            h->ChildNodeChanged();
            return true;
        }
        return false;
    }

    TRequestFile &FFile;
    std::mt19937 FRandom;
    // The guarded pointer becomes null when its handler is destroyed; a plain pointer would dangle
    // after a sub-entry is discontinued.
    std::vector<std::pair<THandlerPointer<TtvNodeHandler>, QString>> FUndo;
};

} // namespace

class TestRandomEdits final : public QObject
{
    Q_OBJECT

    QTemporaryDir FDir;

private slots:
    void initTestCase()
    {
        // Qt's test mode redirects the standard paths away from the user's own files. It is set
        // first so that lookups during StartUp() are redirected as well.
        QStandardPaths::setTestModeEnabled(true);
        StartUp();
    }
    void cleanupTestCase() { ShutDown(); }

    void randomEdits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("change") << int(dtChange) << 13u;
        QTest::newRow("registration") << int(dtRegistration) << 29u;
    }
    void randomEdits()
    {
        QFETCH(int, kind);
        QFETCH(unsigned, seed);
        auto f = NewRequest(TDocumentType(kind), Kft);
        TtvDocument *doc = f->Document.get();
        TEditor editor(*f, seed);
        // The expected side of the modified check: the bytes of the untouched request, taken
        // before the first edit.
        QByteArray snapshot = doc->XMLDocument().NormalizedXMLBytes();
        for (int edit = 0; edit < 2000; ++edit) {
            const char *what = editor.Edit();
            f->Root->State();
            const std::vector<TSeen> seen = Seen(doc, false);
            // Read before the states are invalidated below, so that pass can't influence the
            // answer.
            const bool modified = doc->IsDocumentModified();
            QCOMPARE(modified, doc->XMLDocument().NormalizedXMLBytes() != snapshot);

            // From scratch: every state invalidated and read again from the root.
            for (TtvNodeHandler *h : doc->RegisteredNodes())
                h->InvalidateState();
            f->Root->State();
            // InvalidateState() renews the states; Changed is instead computed by
            // ChangedFromScratch(), as the second argument asks.
            const std::vector<TSeen> scratch = Seen(doc, true);
            // Must hold before the loop, which indexes both lists with the same i.
            QCOMPARE(scratch.size(), seen.size());
            for (size_t i = 0; i < seen.size(); ++i) {
                const TSeen &a = seen[i], &b = scratch[i];
                if (a.State != b.State || a.Hint != b.Hint || a.Changed != b.Changed || a.Displays != b.Displays)
                    QFAIL(qPrintable(u"edit %1 (%2), handler %3 <%4>: state %5/%6, hint \"%7\"/\"%8\", changed %9/%10, "
                                     u"displays %11/%12"_s.arg(edit)
                                         .arg(QString::fromLatin1(what))
                                         .arg(i)
                                         .arg(doc->RegisteredNodes()[i]->XMLNode().NodeName())
                                         .arg(int(a.State))
                                         .arg(int(b.State))
                                         .arg(a.Hint, b.Hint)
                                         .arg(a.Changed)
                                         .arg(b.Changed)
                                         .arg(a.Displays)
                                         .arg(b.Displays)));
            }
            // Now and then a save, which takes a new snapshot.
            if (edit % 250 == 249) {
                // Happens at edits 249, 499 and so on up to 1999, eight times in all. The undo
                // stack is kept across a save, so later undos can lead back past the new snapshot
                // and must then count as modifications.
                SaveRequest(*f, FDir.filePath(u"random.xml"_s));
                snapshot = doc->XMLDocument().NormalizedXMLBytes();
                QVERIFY(!doc->IsDocumentModified());
            }
        }
    }

    // What is remembered of Changed and of the snapshot never hides a change: not one
    // written without propagation, and not one undone.
    void changesWithoutPropagation()
    {
        auto f = NewRequest(dtRegistration, Kft);
        TtvDocument *doc = f->Document.get();
        // Looks for an empty element that is unchanged along with its parent and grandparent. Any
        // later true above it then comes from this test's own writes, and reading Changed() here
        // gives the handlers a false to remember.
        TtvNodeHandler *leaf = nullptr;
        for (TtvNodeHandler *h : doc->RegisteredNodes())
            if (h->XMLNode().NodeType() == ntElement && !h->XMLNode().HasChildNodes() && !h->Changed()
                && h->ParentNode() && !h->ParentNode()->Changed() && h->ParentNode()->ParentNode()
                && !h->ParentNode()->ParentNode()->Changed()) {
                leaf = h;
                break;
            }
        QVERIFY(leaf);
        TtvNodeHandler *parent = leaf->ParentNode();
        TtvNodeHandler *grandparent = parent->ParentNode();
        QVERIFY(!doc->IsDocumentModified());
        IXMLNode n = leaf->XMLNode();
        n.SetText(u"érték"_s); // no ChildNodeChanged
        QVERIFY(parent->Changed());
        QVERIFY(grandparent->Changed());
        QVERIFY(doc->IsDocumentModified());
        // Back to the empty text, again without telling the handlers: a remembered true must give
        // way just as a remembered false did.
        n.SetText(QString());
        QVERIFY(!parent->Changed());
        QVERIFY(!grandparent->Changed());
        QVERIFY(!doc->IsDocumentModified());

        // A new default value makes the same text count as unchanged, above too.
        n.SetText(u"alap"_s);
        QVERIFY(grandparent->Changed());
        leaf->SetDefaultValue(u"alap"_s);
        QVERIFY(!parent->Changed());
        QVERIFY(!grandparent->Changed());
        leaf->SetDefaultValue(QString());
        QVERIFY(grandparent->Changed());
        // Loading hides the difference without touching text or default; ending it brings the same
        // change back.
        leaf->SetLoading(true);
        QVERIFY(!grandparent->Changed());
        leaf->SetLoading(false);
        QVERIFY(grandparent->Changed());

        // A node that gets a handler counts at once.
        IXMLNode extra = parent->XMLNode().AddChild(u"Próba"_s);
        // The new element gets its text while it has no handler, and the leaf returns to empty
        // text and default. What the grandparent reports from here on depends on the new element
        // alone.
        extra.SetText(u"x"_s);
        n.SetText(QString());
        leaf->SetDefaultValue(QString());
        QVERIFY(!grandparent->Changed());
        doc->RegisterNode(extra);
        QVERIFY(grandparent->Changed());
        doc->UnregisterNode(extra);
        QVERIFY(!grandparent->Changed());
        // Unregistering made the grandparent unchanged, but the element was still in the tree. The
        // document equals its snapshot again once the node itself is gone.
        parent->XMLNode().ChildNodes().Remove(extra);
        QVERIFY(!doc->IsDocumentModified());
    }
};

QTEST_GUILESS_MAIN(TestRandomEdits)
#include "tst_RandomEdits.moc"
