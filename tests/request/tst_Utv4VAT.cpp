/*
 * Checks the VAT declaration handler by marking boxes in small XML documents and comparing the
 * resulting state and hint text with what is expected. Fixture binds the handler to a document,
 * Mark writes the boxes through their XML nodes, and the tests then read State() and
 * StateString(). Rules 1 to 21 are covered by the data-driven pair rules_data() and rules(), where
 * a rule number leads through Marks to the number of hint lines that rule takes up. The model is
 * started once before the first test and shut down after the last.
 */
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "platform/rtl/Exception.h"
#include "request/Utv4VAT.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;

namespace {

// The hint separates its lines with this pair. Splitting on the line feed alone would leave a
// carriage return at the end of the pieces and break the exact comparisons.
const QString CRLF = QStringLiteral("\r\n");

// A document with one declaration handler under its root. With the default <R/> there is no
// ÁfaNyilatkozat element to read, so the handler has to create it together with its boxes before
// Box can find any.
struct Fixture
{
    explicit Fixture(const QString &xml = QStringLiteral("<R/>"), bool mandatory = false)
        : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(xml)))
    {
        int pos = 0;
        TtvNodeHandler *root = D->DocumentElementHandler();
        // Both branches bind the same element name. Only the mandatory one carries a message,
        // which becomes the hint when nothing is marked.
        V = mandatory ? CreateAsMandatory<TÁFANyilatkozat>(root, QStringLiteral("ÁfaNyilatkozat"), pos,
                                                           QStringLiteral("Az ÁFA nyilatkozat kitöltése kötelező."))
                      : new TÁFANyilatkozat(root, QStringLiteral("ÁfaNyilatkozat"), pos);
    }
    TtvNodeHandler *Box(const QString &name) const
    {
        // The box is looked up by element name below the declaration, and an unknown name gives
        // null, which Mark turns into a test failure.
        const IXMLNode n = FindChildElement(V->XMLNode(), name);
        return n ? D->GetHandler(n) : nullptr;
    }
    // "a-pont=2" sets the code; any other name marks the box.
    void Mark(const QStringList &entries) const
    {
        for (const QString &e : entries) {
            // "a-pont=2" splits into the name a-pont and the text 2, while "e-pont-8" has a single
            // part and gets the text 1.
            const QStringList kv = e.split(QLatin1Char('='));
            TtvNodeHandler *h = Box(kv[0]);
            QVERIFY2(h, qPrintable(e));
            IXMLNode n = h->XMLNode();
            n.SetText(kv.size() > 1 ? kv[1] : QStringLiteral("1"));
            // The text is written straight to the node, so the handler is told afterwards. The
            // call has to follow SetText for the new value to be the one that is judged.
            h->ChildNodeChanged();
        }
    }
    std::unique_ptr<TtvDocument> D;
    TÁFANyilatkozat *V = nullptr;
};

// Per rule: how many lines it gives and a fragment of its last line.
struct RuleMark
{
    int Lines;
    const char16_t *LastLineFragment;
};
// Indexed by rule number minus one, so the order is part of the data: rule 4 is Marks[3] with four
// lines. A rule whose text gains or loses a line needs its count changed here, or the rules after
// it in the same hint are looked for on the wrong line.
const RuleMark Marks[] = {
    {1, u"rovatok egyikének jelölése kötelező.)"},
    {15, u"8-as vagy 9-es kód jelölhető."},
    {3, u"(GFO=611) töltheti ki."},
    {4, u" H, M, R, N, S, T, V, P.)"},
    {2, u"a G-kódot is jelölni kell.)"},
    {3, u"bármelyikének jelölése kizárt.)"},
    {2, u"(Az S és T kód együttesen nem jelölhető.)"},
    {2, u"(A V és P kód együttesen nem jelölhető.)"},
    {2, u"a 7-es kódot is jelölni kell.)"},
    {3, u" kódok közül másik nem jelölhető.)"},
    {4, u" G, H, I, J, K, L, M, R.)"},
    {4, u"kizárólag a 7-es kód lehet jelölt.)"},
    {4, u" a többi kód igen: 2, 7, 8, 5.)"},
    {3, u"rovatban egy kód sem lehet jelölt.)"},
    {3, u"közül a másik nem jelölhető.)"},
    {5, u" valamelyike jelölt: 2, 8, 5.)"},
    {1, u"A 12-es cégformához csak az a) választható!"},
    {1, u"A 16-os cégformához b) és/vagy c) nem választható!"},
    {2, u"1. és 2. kódnégyzete együtt nem jelölhető."},
    {2, u"kódnégyzetei együtt nem jelölhetők."},
    {2, u"Egymást kizáró nyilatkozatok együtt nem jelölhetők."},
};

} // namespace

class TestUtv4VAT final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void childrenInSchemaOrder()
    {
        // Loaded out of order: the e boxes keep their own fields whatever the order.
        Fixture f(QStringLiteral("<R><ÁfaNyilatkozat><e-pont-9>1</e-pont-9><e-pont-8/></ÁfaNyilatkozat></R>"));
        const IXMLNode n = f.V->XMLNode();
        // The input has only two of the boxes; the remaining ones are added on loading, so the
        // count is that of the full declaration.
        QCOMPARE(n.ChildNodes().Count(), 34);
        QCOMPARE(n.FirstChild().LocalName(), QStringLiteral("a-pont"));
        QCOMPARE(n.LastChild().LocalName(), QStringLiteral("m-pont-2"));
        QCOMPARE(f.V->e_pont_8->XMLNode().LocalName(), QStringLiteral("e-pont-8"));
        QCOMPARE(f.V->e_pont_9->XMLNode().Text(), QStringLiteral("1"));
        // The input has e-pont-9 before e-pont-8, so this holds only if loading puts the nodes
        // themselves in order.
        QCOMPARE(f.V->e_pont_9->IndexOfXMLNode(), f.V->e_pont_8->IndexOfXMLNode() + 1);
        QCOMPARE(f.V->f_pont_penzforgalom->XMLNode().LocalName(), QStringLiteral("f-pont-penzforgalom"));

        // An element with no place in the declaration, here x after the last box, has to be
        // refused with an exception.
        QVERIFY_THROWS_EXCEPTION(tv::Exception,
                                 Fixture(QStringLiteral("<R><ÁfaNyilatkozat><m-pont-2/><x/></ÁfaNyilatkozat></R>")));
    }

    void unmarkedDeclarationRunsNoRules()
    {
        // Nothing is marked in either fixture. The mandatory one reports just its own message,
        // with no rule text added, and the plain one counts as irrelevant.
        Fixture f(QStringLiteral("<R/>"), true);
        QCOMPARE(f.V->State(), tvsError);
        QCOMPARE(f.V->StateString(), QStringLiteral("Az ÁFA nyilatkozat kitöltése kötelező."));
        Fixture g;
        QCOMPARE(g.V->State(), tvsIrrelevant);
        QVERIFY(g.V->StateString().isEmpty());
    }

    void onlyHGivesRuleFour()
    {
        Fixture f;
        f.Mark({QStringLiteral("b-pont-H")});
        QCOMPARE(f.V->State(), tvsError);
        QCOMPARE(f.V->StateString(),
                 QStringLiteral("Ha különös adózási mód, vagy adómentesség helyett választja az általános szabályokat, \r\n"
                                "a megfelelő kódot és az 1-es kódot is jelölni kell. \r\n"
                                "(A következő kódok bármelyikének jelölése esetén az 1-es kódot is jelölni kell: \r\n"
                                " H, M, R, N, S, T, V, P.)"));
        // Marking the general rules as well settles it.
        f.Mark({QStringLiteral("b-pont-1")});
        QCOMPARE(f.V->State(), tvsOK);
        QVERIFY(f.V->StateString().isEmpty());
    }

    void exclusionCodeTwoWithCommunityTaxNumber()
    {
        Fixture f;
        // Marks add up over calls: the later a-pont=1 replaces the code 2, while e-pont-8 stays
        // marked from this call.
        f.Mark({QStringLiteral("a-pont=2"), QStringLiteral("e-pont-8")});
        QCOMPARE(f.V->State(), tvsError);
        const QStringList lines = f.V->StateString().split(CRLF);
        QCOMPARE(lines.size(), 15);
        QCOMPARE(lines.first(), QStringLiteral("Ha \"Az áfaalanyiság kizárása\" rovat bármelyik nyilatkozata jelölt "));
        QCOMPARE(lines.at(8), QStringLiteral("  Áfa tv. 80. § (2) bekezdés b) pontja vagy 80/A. §-a alapján\","));
        QCOMPARE(lines.last(), QStringLiteral("8-as vagy 9-es kód jelölhető."));
        // Code 1 allows it.
        f.Mark({QStringLiteral("a-pont=1")});
        QCOMPARE(f.V->State(), tvsOK);
    }

    void rules_data()
    {
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<int>("form");
        QTest::addColumn<QList<int>>("rules");
        using L = QList<int>;
        // The marks are separated by single spaces, and the values go in with the same order and
        // types as the columns above.
        auto row = [](const char *name, const char *marked, int form, L rules) {
            QTest::newRow(name) << QString::fromUtf8(marked).split(QLatin1Char(' ')) << form << rules;
        };
        row("1 alone", "b-pont-1", 7, {});
        row("m only", "m-pont-1", 7, {1});
        row("a1 with e8", "a-pont=1 e-pont-8", 7, {});
        row("a1 with e1", "a-pont=1 e-pont-1", 7, {2});
        row("a3 in Kft", "a-pont=3", 7, {3});
        row("a3 in form 11", "a-pont=3", 11, {});
        row("a3 in form 16", "a-pont=3", 16, {});
        row("a3 in form 11 with i", "a-pont=3 i-pont", 11, {17});
        // Rule 4 asks for b-pont-1 next to H, M, R, N, S, T, V or P. Rows further down that use
        // one of these for another rule mark b-pont-1 too, which keeps rule 4 out of their result.
        row("H alone", "b-pont-H", 7, {4});
        row("I without G", "b-pont-I", 7, {5});
        row("H with G", "b-pont-1 b-pont-H b-pont-G", 7, {6});
        row("S with T", "b-pont-1 b-pont-S b-pont-T", 7, {7});
        row("V with P", "b-pont-1 b-pont-V b-pont-P", 7, {8});
        row("8 without 7", "c-pont-8", 7, {9});
        row("6 with 7", "c-pont-6 c-pont-7", 7, {10});
        row("7 with G", "c-pont-7 b-pont-G", 7, {});
        row("6 with G", "c-pont-6 b-pont-G", 7, {11});
        row("1 with 2", "b-pont-1 c-pont-2", 7, {12});
        row("1 with 7", "b-pont-1 c-pont-7", 7, {});
        row("S with 6", "b-pont-1 b-pont-S c-pont-6", 7, {13});
        row("N with 7", "b-pont-1 b-pont-N c-pont-7", 7, {14});
        row("e8 with e9", "b-pont-1 e-pont-8 e-pont-9", 7, {15});
        row("2 with cash", "c-pont-2 f-pont-penzforgalom", 7, {16});
        row("form 15 with 1", "b-pont-1", 15, {18});
        row("form 15 a only", "a-pont=2", 15, {});
        row("j both", "b-pont-1 j-pont j-pont-2", 7, {19});
        row("k both", "b-pont-1 k-pont-1 k-pont-2", 7, {20});
        row("m both", "b-pont-1 m-pont-1 m-pont-2", 7, {21});
        // Expected rules are listed in the order of their texts in the hint. This row takes 15 + 4
        // + 2 + 4 + 4 = 29 lines, with the last lines of the rules at positions 15, 19, 21, 25 and
        // 29.
        row("several", "a-pont=2 b-pont-H b-pont-S b-pont-T c-pont-6", 7, {2, 4, 7, 11, 13});
        // A text that is no number does not count as a choice in a-pont, so rule 1 is reported
        // just as in the row without it.
        row("a not a number", "a-pont=x m-pont-1 m-pont-2", 7, {1, 21});
    }

    void rules()
    {
        QFETCH(QStringList, marked);
        QFETCH(int, form);
        QFETCH(QList<int>, rules);
        Fixture f;
        f.V->SetCégforma(TFirmTypeID(form));
        f.Mark(marked);
        if (rules.isEmpty()) {
            QCOMPARE(f.V->State(), tvsOK);
            QVERIFY(f.V->StateString().isEmpty());
            return;
        }
        QCOMPARE(f.V->State(), tvsError);
        const QString hint = f.V->StateString();
        // A trailing line break would add an empty last piece to the split and upset the line
        // count.
        QVERIFY(!hint.endsWith(QLatin1Char('\n')));
        const QStringList lines = hint.split(CRLF);
        // Number of hint lines used up so far. After adding a rule's count, at - 1 is the index of
        // that rule's last line.
        int at = 0;
        for (int rule : rules) {
            const RuleMark &m = Marks[rule - 1];
            at += m.Lines;
            // Checked before the access below, since lines.at() must not be given an index past
            // the end.
            QVERIFY2(at <= lines.size(), qPrintable(QString::number(rule)));
            QVERIFY2(lines.at(at - 1).contains(QString::fromUtf16(m.LastLineFragment)),
                     qPrintable(QStringLiteral("rule %1: %2").arg(rule).arg(lines.at(at - 1))));
        }
        // Lines left over would mean that a rule outside the expected list had reported as well.
        QCOMPARE(at, lines.size());
    }
};

// No widgets are used, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestUtv4VAT)
#include "tst_Utv4VAT.moc"
