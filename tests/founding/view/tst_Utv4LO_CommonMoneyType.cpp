/*
 * Tests the panel for an amount of money, which holds figures, the same amount in Hungarian words
 * and a currency. Typing figures writes both the figures and the words to the element; words can
 * then be edited by hand until the figures change again. Binding goes the other way and only
 * displays what the element holds. Each test reads the controls and the nodes, since the two could
 * drift apart.
 */
#include "tst_Utv4LO_CommonFixture.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4NumEdit.h"
#include "founding/view/Utv4LO_CommonMoneyType.h"

#include "TestSupport.h"

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Empties the edit by keyboard, as a user would, so that the control handles it as an entry. The
// selection comes first: one Backspace alone would remove a single character.
void ClearEdit(QLineEdit *Edit)
{
    Edit->setFocus();
    Edit->selectAll();
    QTest::keyClick(Edit, Qt::Key_Backspace);
}

} // namespace

class TestUtv4LO_CommonMoneyType final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void figuresWriteTheirWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("words");
        QTest::newRow("2500") << u"2500"_s << u"kettőezerötszáz"_s;
        // Zero is a value and has its own word; it must not be treated like the empty field, which
        // has no words.
        QTest::newRow("zero") << u"0"_s << u"nulla"_s;
        QTest::newRow("1500") << u"1500"_s << u"egyezerötszáz"_s;
    }
    void figuresWriteTheirWords()
    {
        QFETCH(QString, typed);
        QFETCH(QString, words);
        TLODocument d;
        auto *money = d.Add<TMoneyType>(u"Összeg"_s);
        THostedPanel<TtvLOCommonMoneyType> h(money);
        // The digits arrive one at a time, so the words are rewritten on the way through 2, 25 and
        // 250; the check is on the last state, 2500.
        QTest::keyClicks(h.Panel->tvnedtOsszeg, typed);
        QCOMPARE(h.Panel->tvedtBetuvel->text(), words);
        // The node holds the plain digits as typed, without any grouping.
        QCOMPARE(money->Számmal->NodeText(), typed);
        QCOMPARE(money->Betűvel->NodeText(), words);
        // Emptying the figures has to empty the words too, or the element would keep words for an
        // amount that is gone.
        ClearEdit(h.Panel->tvnedtOsszeg);
        QCOMPARE(h.Panel->tvedtBetuvel->text(), QString());
        QCOMPARE(money->Betűvel->NodeText(), QString());
    }

    // The words may be edited; the next change of the figures overwrites them.
    void editedWordsLastUntilTheFiguresChange()
    {
        TLODocument d;
        auto *money = d.Add<TMoneyType>(u"Összeg"_s);
        THostedPanel<TtvLOCommonMoneyType> h(money);
        QTest::keyClicks(h.Panel->tvnedtOsszeg, u"25"_s);
        ClearEdit(h.Panel->tvedtBetuvel);
        TypeText(h.Panel->tvedtBetuvel, u"huszonöt egész"_s);
        QCOMPARE(money->Betűvel->NodeText(), u"huszonöt egész"_s);
        // Adds a digit to the 25 typed earlier, making 250. The words are made anew from the whole
        // number, so nothing of the edited text is left.
        QTest::keyClick(h.Panel->tvnedtOsszeg, Qt::Key_0);
        QCOMPARE(money->Betűvel->NodeText(), u"kettőszázötven"_s);
    }

    // Showing a loaded amount writes nothing, not even words that differ from the figures.
    void bindingWritesNothing()
    {
        TLODocument d;
        auto *money = d.Add<TMoneyType>(u"Összeg"_s);
        money->Számmal->SetLeafText(u"3000"_s);
        // Differs on purpose from what the figures alone would give, so a panel that recomputed
        // the words while binding would be caught.
        money->Betűvel->SetLeafText(u"háromezer forint"_s);
        money->Pénznem->SetLeafText(u"HUF"_s);
        d.File->Document->StoreCurrentXML();
        const QString before = d.XML();
        const quint64 generation = d.Generation();
        THostedPanel<TtvLOCommonMoneyType> h(money);
        QCOMPARE(h.Panel->tvnedtOsszeg->text(), u"3000"_s);
        QCOMPARE(h.Panel->tvedtBetuvel->text(), u"háromezer forint"_s);
        QCOMPARE(h.Panel->tvedtPenznem->text(), u"HUF"_s);
        QCOMPARE(d.Generation(), generation);
        QCOMPARE(d.XML(), before);
        // Holds because the loaded values were stored before the panel was bound.
        QVERIFY(!d.File->Document->IsDocumentModified());
    }

    void currencyIsUpperCaseAndShort()
    {
        TLODocument d;
        auto *money = d.Add<TMoneyType>(u"Összeg"_s);
        THostedPanel<TtvLOCommonMoneyType> h(money);
        // Four small letters are typed: they become capitals and the fourth is dropped, so eurx
        // ends as EUR in the node.
        QTest::keyClicks(h.Panel->tvedtPenznem, u"eurx"_s);
        QCOMPARE(money->Pénznem->NodeText(), u"EUR"_s);
        QCOMPARE(h.Panel->height(), 27);
        QCOMPARE(h.Panel->tvedtPenznem->alignment(), Qt::AlignCenter);
    }

    // A new amount shows its mandatory errors at once.
    void boundChildrenShowTheirStates()
    {
        TLODocument d;
        auto *money = d.Add<TMoneyType>(u"Összeg"_s);
        // Done, with the validation, before the panel exists. The panel therefore has to fetch the
        // states while binding, as no later change would announce them.
        MakeMandatory(money, QString());
        d.Validate();
        THostedPanel<TtvLOCommonMoneyType> h(money);
        QCOMPARE(ShownError(h.Panel->tvnedtOsszeg), u"Az összeg számértékének megadása kötelező."_s);
        QCOMPARE(ShownError(h.Panel->tvedtPenznem), u"A pénznem megadása kötelező."_s);
    }
};

QTEST_MAIN(TestUtv4LO_CommonMoneyType)
#include "tst_Utv4LO_CommonMoneyType.moc"
