/*
 * Tests a name search box with a result list, both as the plain function FilterAndSortNames and as
 * the shown widget. Fill puts names into the selector's dictionary, typed keys filter the list,
 * and Listed reads back what is displayed and in what order. The widget keeps typed text, list,
 * selection, status and caption in step, so the tests check several of them after one action.
 * Matches are marked by a rich-text painter, whose result is checked by drawing a row into an
 * image and reading the document the painter leaves behind. Tests that type, click or draw use
 * TShown, because focus, item rectangles and painting need a laid-out window.
 */
#include "contract/view/UNameSelector.h"

#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTextBlock>
#include <QtTest>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace Qt::StringLiterals;

namespace {

// The texts come in row order, so comparing the result with a list checks the sorting as well as
// the filtering.
QStringList Listed(const TfmeNameSelector &Selector)
{
    QStringList names;
    for (int i = 0; i < Selector.lbxResults->count(); ++i)
        names << Selector.lbxResults->item(i)->text();
    return names;
}

// Adds to the names already there and clears nothing, so a second call extends the first. The
// additions sit between BeginUpdate and EndUpdate as one batch. Each name is entered as
// lpntPrivate with its two remaining texts empty.
void Fill(TfmeNameSelector &Selector, const QStringList &Names)
{
    TLegalPersonDictionary &all = Selector.AllItems();
    all.BeginUpdate();
    for (const QString &n : Names)
        all.AddPerson(n, lpntPrivate, QString(), QString());
    all.EndUpdate();
}

// Draws row Row as the list does; the painter keeps the laid-out text.
QImage DrawRow(TfmeNameSelector &Selector, int Row)
{
    QListWidget *list = Selector.lbxResults;
    const QRect rect = list->visualItemRect(list->item(Row));
    QImage image(rect.size(), QImage::Format_RGB32);
    // Grey marks what the delegate leaves unpainted, so it can't be mistaken for the found colour
    // that HasColour looks for.
    image.fill(Qt::gray);
    QPainter p(&image);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    // The image is just one row in size, so the row is drawn at its origin and not at its place in
    // the list.
    option.rect = QRect(QPoint(0, 0), rect.size());
    // initFrom takes over the state of the viewport as a widget and knows nothing of the item, so
    // the selection has to be added by hand.
    if (list->item(Row)->isSelected())
        option.state |= QStyle::State_Selected;
    list->itemDelegate()->paint(&p, option, list->model()->index(Row, 0));
    return image;
}

// The bold characters of the last drawn item.
QString BoldText(const QTextDocument &Document)
{
    // A bar closes each bold fragment, so the result shows how many there are: one marked run
    // gives "Anna|", while the same letters in two runs would give "An|na|".
    QString bold;
    for (QTextBlock b = Document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold)
                bold += it.fragment().text() + u'|';
    return bold;
}

// The match is exact and one pixel is enough. Pixels blended by text smoothing do not count, so
// this suits filled backgrounds better than letters.
bool HasColour(const QImage &Image, const QColor &Colour)
{
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (Image.pixelColor(x, y) == Colour)
                return true;
    return false;
}

// Selector is a child of Window and is deleted with it, so tests must not delete it. Its pointer
// is good for as long as the TShown object lives.
struct TShown
{
    TShown()
    {
        Window.resize(400, 200);
        Selector = new TfmeNameSelector(&Window);
        Selector->move(8, 8);
        Window.show();
        Window.activateWindow();
    }
    QWidget Window;
    TfmeNameSelector *Selector = nullptr;
};

} // namespace

class TestUNameSelector final : public QObject
{
    Q_OBJECT

private slots:
    void designedLayout()
    {
        TfmeNameSelector s;
        QCOMPARE(s.size(), QSize(329, 96));
        QCOMPARE(s.lblSearch->text(), u"Keresés:"_s);
        QCOMPARE(s.lblResults->text(), u"Nevek:"_s);
        QCOMPARE(s.edtSearch->geometry(), QRect(56, 0, 273, 21));
        QCOMPARE(s.lbxResults->geometry(), QRect(56, 27, 273, 69));
        QCOMPARE(s.SearchStatus(), ssSearching);
        // Qt holds back the resize event of a hidden widget, so the selector is shown before the
        // resize whose effect on the children is checked.
        s.show();
        s.resize(384, 96);
        // The left edge stays at 56 and the right edge follows the selector: the width goes from
        // 329 - 56 = 273 to 384 - 56 = 328.
        QCOMPARE(s.lbxResults->width(), 384 - 56);
        QCOMPARE(s.edtSearch->width(), 384 - 56);
    }

    void filterSorts_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("listed");
        const QStringList three{u"Szabó Péter"_s, u"Kovács Anna"_s, u"Anna Kiss"_s};
        // Case is ignored and the position of the match decides: "anna" is at 0 in "Anna Kiss" and
        // at 7 in "Kovács Anna", and "Szabó Péter" drops out.
        QTest::newRow("earliest match first") << three << u"anna"_s << QStringList{u"Anna Kiss"_s, u"Kovács Anna"_s};
        // Hungarian treats "cs" as a letter after "c", so Cukor precedes Csaba, and Ábel sorts
        // under A. Plain code point order would put Csaba before Cukor and Ábel last.
        QTest::newRow("empty lists all in Hungarian order")
            << QStringList{u"Csaba"_s, u"Cukor"_s, u"Bea"_s, u"Ábel"_s} << QString()
            << QStringList{u"Ábel"_s, u"Bea"_s, u"Cukor"_s, u"Csaba"_s};
        // Both names match at position 0, so the position can't decide and the Hungarian order
        // breaks the tie.
        QTest::newRow("same position, Hungarian order")
            << QStringList{u"Csaba Ede"_s, u"Cukor Ede"_s} << u"c"_s << QStringList{u"Cukor Ede"_s, u"Csaba Ede"_s};
        QTest::newRow("none") << three << u"Tóth"_s << QStringList{};
    }
    void filterSorts()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, search);
        QFETCH(QStringList, listed);
        QCOMPARE(FilterAndSortNames(names, search), listed);
    }

    void typingListsTheMatchesAndMarksThem()
    {
        TShown w;
        TfmeNameSelector &s = *w.Selector;
        Fill(s, {u"Anna Kiss"_s, u"Kovács Anna"_s, u"Szabó Péter"_s});
        QCOMPARE(Listed(s).size(), 3);
        test::TypeText(s.edtSearch, u"anna"_s);
        QCOMPARE(Listed(s), (QStringList{u"Anna Kiss"_s, u"Kovács Anna"_s}));
        QCOMPARE(s.SearchStatus(), ssSearching);
        QCOMPARE(s.lblSearch->text(), u"Keresés:"_s);
        const QColor found = s.RTFPainter().FoundTextBackgroundColor();
        QCOMPARE(found, s.palette().color(QPalette::Link));
        QCOMPARE(s.RTFPainter().FoundTextColor(), s.palette().color(QPalette::HighlightedText));
        const QImage first = DrawRow(s, 0);
        // The bold run has the spelling of the list, "Anna", although "anna" was typed.
        QCOMPARE(BoldText(s.RTFPainter().Document()), u"Anna|"_s);
        QVERIFY(HasColour(first, found));
        const QImage second = DrawRow(s, 1);
        QCOMPARE(BoldText(s.RTFPainter().Document()), u"Anna|"_s);
        QVERIFY(HasColour(second, found));
    }

    void aNameOnNoListIsANewOne()
    {
        TShown w;
        TfmeNameSelector &s = *w.Selector;
        Fill(s, {u"Anna Kiss"_s, u"Kovács Anna"_s, u"Szabó Péter"_s});
        int chosen = 0;
        s.SetAfterItemChosen([&chosen](QObject *) { ++chosen; });
        test::TypeText(s.edtSearch, u"Tóth Ede"_s);
        QCOMPARE(s.lbxResults->count(), 0);
        QCOMPARE(s.SearchStatus(), ssNewData);
        QCOMPARE(s.lblSearch->text(), u"Név:"_s);
        QCOMPARE(s.SelectedName(), u"Tóth Ede"_s);
        QCOMPARE(s.GetSelectedType(), lpntUnknown);
        // The handler runs for each typed character, also while nothing on the list is selected:
        // "Tóth Ede" has eight characters, so eight calls.
        QCOMPARE(chosen, 8);
    }

    void theOnlyNameTypedExactlyIsSelected()
    {
        TShown w;
        TfmeNameSelector &s = *w.Selector;
        Fill(s, {u"Anna Kiss"_s, u"Kovács Anna"_s, u"Szabó Péter"_s});
        QStringList chosen;
        s.SetAfterItemChosen([&](QObject *Sender) {
            QCOMPARE(Sender, s.lbxResults);
            chosen << s.SelectedName();
        });
        test::TypeText(s.edtSearch, u"Szabó Péte"_s);
        // Ten of the eleven characters already leave a single match, yet a partial name selects
        // nothing. The selection comes with the final "r", when text and name are equal.
        QCOMPARE(s.SelectedIndex(), -1);
        test::TypeText(s.edtSearch, u"r"_s);
        QCOMPARE(s.SelectedIndex(), 0);
        QCOMPARE(chosen.last(), u"Szabó Péter"_s);
        QCOMPARE(s.SearchStatus(), ssFoundOnList);
        QCOMPARE(s.lblSearch->text(), u"Név:"_s);
        // The whole text is selected after the match, so a further key would replace the name
        // instead of extending it.
        QCOMPARE(s.edtSearch->selectedText(), u"Szabó Péter"_s);
        DrawRow(s, 0);
        // Once the name is selected by an exact match, its row is drawn without a bold part.
        QCOMPARE(BoldText(s.RTFPainter().Document()), QString());
        // A text the program writes does not search.
        s.edtSearch->setText(u"Anna"_s);
        QCOMPARE(Listed(s), QStringList{u"Szabó Péter"_s});
    }

    void tabIntoTheListChoosesTheFirstName()
    {
        TShown w;
        // A widget gets the keyboard focus only in an active window, so the Tab test can't start
        // before activation.
        QVERIFY(QTest::qWaitForWindowActive(&w.Window));
        TfmeNameSelector &s = *w.Selector;
        Fill(s, {u"Bea"_s, u"Ábel"_s});
        int chosen = 0;
        s.SetAfterItemChosen([&chosen](QObject *) { ++chosen; });
        s.edtSearch->setFocus();
        QTRY_VERIFY(s.edtSearch->hasFocus());
        QTest::keyClick(s.edtSearch, Qt::Key_Tab);
        QVERIFY(s.lbxResults->hasFocus());
        // Chosen once the focus change is complete.
        QCOMPARE(chosen, 0);
        // QTRY_COMPARE runs the event loop, which lets the postponed choice happen. The zero just
        // before shows that it was not made inside the key press.
        QTRY_COMPARE(chosen, 1);
        QCOMPARE(s.SelectedName(), u"Ábel"_s);
        QCOMPARE(s.edtSearch->text(), u"Ábel"_s);
        QCOMPARE(s.SearchStatus(), ssFoundOnList);
        // Arrowing down chooses the next.
        QTest::keyClick(s.lbxResults, Qt::Key_Down);
        QCOMPARE(s.SelectedName(), u"Bea"_s);
        QCOMPARE(s.edtSearch->text(), u"Bea"_s);
    }

    void clickingAnItemChoosesIt()
    {
        TShown w;
        TfmeNameSelector &s = *w.Selector;
        Fill(s, {u"Bea"_s, u"Ábel"_s});
        const QRect second = s.lbxResults->visualItemRect(s.lbxResults->item(1));
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list widget. Row 1 is Bea because the list is sorted, though Bea was added first.
        QTest::mouseClick(s.lbxResults->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(s.SelectedName(), u"Bea"_s);
        QCOMPARE(s.edtSearch->text(), u"Bea"_s);
        QCOMPARE(s.SearchStatus(), ssFoundOnList);
        s.Reset();
        QCOMPARE(s.SelectedIndex(), -1);
        QCOMPARE(s.edtSearch->text(), QString());
        QCOMPARE(Listed(s), (QStringList{u"Ábel"_s, u"Bea"_s}));
    }

    void aChangeOfTheNamesRefreshesTheList()
    {
        TShown w;
        TfmeNameSelector &s = *w.Selector;
        Fill(s, {u"Bea"_s});
        test::TypeText(s.edtSearch, u"e"_s);
        QCOMPARE(Listed(s), QStringList{u"Bea"_s});
        // The typed "e" still filters after the change: Ede matches at 0, Bea at 1, and Ottó has
        // no "e". Bea is still there because Fill only adds.
        Fill(s, {u"Ede"_s, u"Ottó"_s});
        QCOMPARE(Listed(s), (QStringList{u"Ede"_s, u"Bea"_s}));
        s.AllItems().BeginUpdate();
        s.AllItems().Clear();
        s.AllItems().EndUpdate();
        QCOMPARE(s.lbxResults->count(), 0);
    }

    void firmAndRecommendedPerson()
    {
        TShown w;
        TfmeNameSelector &s = *w.Selector;
        s.AllItems().BeginUpdate();
        s.AllItems().AddPerson(u"Minta Kft."_s, lpntFirm, u"Kiss Péter"_s, QString());
        s.AllItems().AddPerson(u"Kiss Péter"_s, lpntPrivate, QString(), QString());
        s.AllItems().EndUpdate();
        // With nothing selected the type is lpntUnknown and the recommended person is empty. Both
        // take the values of the dictionary entry once SelectName finds the firm.
        QCOMPARE(s.GetSelectedType(), lpntUnknown);
        QCOMPARE(s.GetSelectedRecommendedPerson(), QString());
        s.SelectName(u"Minta Kft."_s);
        QCOMPARE(s.GetSelectedType(), lpntFirm);
        QCOMPARE(s.GetSelectedRecommendedPerson(), u"Kiss Péter"_s);
    }
};

QTEST_MAIN(TestUNameSelector)
#include "tst_UNameSelector.moc"
