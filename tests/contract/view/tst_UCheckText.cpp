/*
 * Tests clickable numbered texts that act as the alternatives of one choice, with a group turning
 * the checked member into a single XML value and back. Most tests build a shown window with a
 * group and three texts, drive them by calls, keys, clicks or sent events, then compare checked
 * states, value, fonts, colours and rectangles. Later ones bind the group to a document element,
 * first directly through its node handler and then through rows describing a panel. Where a
 * document is bound, the binding is taken off again before the test ends.
 */
#include "contract/view/UCheckText.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "core/model/Utv4Document.h"
#include "platform/rtl/Exception.h"

#include "ModelSupport.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QtTest>

#include <memory>

using namespace tv;
using namespace tv::contract::view;

namespace {

// A shown, active window with one group and its texts, valued v0, v1, v2 and so on, while "nincs"
// stands for no choice. The window is the parent of the group and the texts, so it deletes
// whichever are still alive at the end; the other two members are plain pointers that own nothing.
struct TGroupFixture
{
    explicit TGroupFixture(int Count = 3)
    {
        Window.resize(700, 300);
        Group = new TtvCheckTextGroup(&Window);
        // Set before any text joins. The tests rely on "nincs" differing from every vN, because
        // the group refuses a value used twice.
        Group->SetTxtUnchecked(QStringLiteral("nincs"));
        for (int i = 0; i < Count; ++i)
            Add(QStringLiteral("v%1").arg(i));
        Window.show();
        Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window));
    }
    // Adds one more text below the others, also after the window is shown. Name, position and
    // caption come from the count before the append: the fourth text is named ct3, sits at y = 10
    // + 30 * 3 = 100 and says "4." in its caption.
    TtvCheckText *Add(const QString &Value)
    {
        auto *t = new TtvCheckText(&Window);
        t->setObjectName(QStringLiteral("ct%1").arg(Texts.size()));
        t->setGeometry(10, 10 + 30 * int(Texts.size()), 500, 24);
        t->SetCaption(QStringLiteral("A(z) %1. változat szövege").arg(Texts.size() + 1));
        // The value is given before the group, so the text joins with the value it will stand for.
        t->SetTxtChecked(Value);
        t->SetCheckTextGroup(Group);
        // A child created after its parent was shown stays hidden until shown itself, which
        // matters for texts added later by a test.
        t->show();
        Texts.append(t);
        return t;
    }
    // Lists the checked states in the order of Texts, so a test can compare the whole group at
    // once. A text must be taken out of Texts before it is deleted, or this would read a dead
    // pointer.
    QList<bool> States() const
    {
        QList<bool> s;
        for (TtvCheckText *t : Texts)
            s << t->Checked();
        return s;
    }
    QWidget Window;
    TtvCheckTextGroup *Group = nullptr;
    QList<TtvCheckText *> Texts;
};

}

namespace {

// Renders the widget into an image and reads a pixel near its top left. At x = 1 the pixel lies
// within the left border of 3, before numbering and caption begin, so it shows the background
// colour.
QColor Corner(QWidget *W)
{
    return W->grab().toImage().pixelColor(1, 1);
}

} // namespace

// Qt Test runs the private slots in order of declaration, initTestCase once before them all. A
// slot ending in _data is not a test: it supplies the rows for the slot it is named after.
class TestUCheckText final : public QObject
{
    Q_OBJECT

private slots:
    // Answers the editor's question whether the application is active with a fixed yes, so the
    // tests don't depend on what the desktop reports.
    void initTestCase() { SetApplicationActiveQuery([] { return true; }); }
    void looksAsDesigned();
    void captionsOfAGroupStartAtOneX();
    void valueChecksItsMemberOnly_data();
    void valueChecksItsMemberOnly();
    void duplicateValueRaises();
    void spaceToggles();
    void clickOnUnfocusedTextTogglesOnce();
    void coloursFollowHoverAndFocus();
    void highlightMarksBoldAndTellsIt();
    void groupMarkBoldsTheCheckedMemberOnly();
    void autoHeightFitsThreeLines();
    void printDrawsNoBackground();
    void choiceReachesTheElement();
    void freedMemberLeavesTheGroup();
    void freedGroupLeavesItsMembers();
    void builtFromPanelRows();
    void alternativeCoupledWithItsValue();
};

// Checks the defaults of a text that has no parent and no group. Other tests build on these
// numbers, such as the borders of 3 and the three colours.
void TestUCheckText::looksAsDesigned()
{
    TtvCheckText t;
    QCOMPARE(t.font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(t.font().pixelSize(), 16);
    QVERIFY(t.NumberingFont().italic());
    QVERIFY(!t.font().italic());
    QCOMPARE(t.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(t.ColorFocused(), QColor(255, 219, 159));
    QCOMPARE(t.ColorHotTrack(), QColor(255, 239, 213));
    QCOMPARE(t.Color(), QColor(Qt::white));
    QCOMPARE(t.LeftBorder(), 3);
    QCOMPARE(t.NumberingBorder(), 3);
    QVERIFY(t.Numbered());
    QCOMPARE(TtvCheckTextGroup().NumberingPostFix(), QStringLiteral(")"));
}

// The captions line up because each one starts after the widest numbering in the group, not after
// its own.
void TestUCheckText::captionsOfAGroupStartAtOneX()
{
    TGroupFixture f;
    QCOMPARE(f.Texts.at(0)->NumberingValue(), QStringLiteral("a)"));
    QCOMPARE(f.Texts.at(1)->NumberingValue(), QStringLiteral("b)"));
    QCOMPARE(f.Texts.at(2)->NumberingValue(), QStringLiteral("c)"));
    // A wider label moves every caption.
    f.Group->SetNumberingPreFix(QStringLiteral("(ii) "));
    // The new prefix has to reach the labels before their widths are measured below.
    f.Group->Renumber();
    int widest = 0;
    for (TtvCheckText *t : f.Texts)
        widest = std::max(widest, t->OwnNumberingWidth());
    QVERIFY(widest > 0);
    for (TtvCheckText *t : f.Texts) {
        // Left border, widest numbering, numbering border and one more pixel: with a widest label
        // of 30 the captions start at 3 + 30 + 3 + 1 = 37.
        QCOMPARE(t->CaptionRect().left(), 3 + widest + 3 + 1);
        QCOMPARE(t->NumberingRect().left(), 3);
    }
    // A late member takes the next letter and the current prefix on joining, with no call to
    // Renumber here.
    TtvCheckText *fourth = f.Add(QStringLiteral("v3"));
    QCOMPARE(fourth->NumberingValue(), QStringLiteral("(ii) d)"));
    QCOMPARE(f.Group->CheckTextNames(), QStringLiteral("ct0, ct1, ct2, ct3"));
    // Unnumbered, the caption takes the whole width.
    fourth->SetNumbered(false);
    QCOMPARE(fourth->CaptionRect(), fourth->rect());
}

// Each row holds the value given to the group, the states expected and the value read back. The
// last can differ from the first: "egyéb" belongs to no member, so nothing is checked and "nincs"
// is read.
void TestUCheckText::valueChecksItsMemberOnly_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<bool>>("states");
    QTest::addColumn<QString>("read");
    QTest::newRow("second") << "v1" << QList<bool>{false, true, false} << "v1";
    QTest::newRow("unmatched") << "egyéb" << QList<bool>{false, false, false} << "nincs";
    QTest::newRow("empty") << "" << QList<bool>{false, false, false} << "nincs";
}

void TestUCheckText::valueChecksItsMemberOnly()
{
    QFETCH(QString, value);
    QFETCH(QList<bool>, states);
    QFETCH(QString, read);
    TGroupFixture f;
    // Checking the third text first makes the test prove that setting a value also unchecks: for
    // "v1" the states go from false, false, true to false, true, false.
    f.Texts.at(2)->SetChecked(true);
    f.Group->SetXMLValue(value);
    QCOMPARE(f.States(), states);
    QCOMPARE(f.Group->GetXMLValue(), read);
    // The underline is the visible sign of a checked text, so it has to match the state of each
    // member.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f.Texts.at(i)->font().underline(), states.at(i));
}

// Each value must point to one state of the group, otherwise reading the XML back would be
// ambiguous. The rule covers the members' values and the unchecked value, in both directions, and
// a refused change leaves the old value in place.
void TestUCheckText::duplicateValueRaises()
{
    TGroupFixture f;
    try {
        f.Texts.at(1)->SetTxtChecked(QStringLiteral("v0"));
        // Reached only if the setter did not throw; it records the failure and leaves the test.
        QFAIL("no exception");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), QStringLiteral("\"v0\" XML-érték már szerepel a csoportban"));
    }
    QCOMPARE(f.Texts.at(1)->TxtChecked(), QStringLiteral("v1"));
    QVERIFY_THROWS_EXCEPTION(Exception, f.Texts.at(1)->SetTxtChecked(QStringLiteral("nincs")));
    QVERIFY_THROWS_EXCEPTION(Exception, f.Group->SetTxtUnchecked(QStringLiteral("v2")));
    QCOMPARE(f.Group->TxtUnchecked(), QStringLiteral("nincs"));
}

void TestUCheckText::spaceToggles()
{
    TGroupFixture f;
    f.Texts.at(1)->setFocus();
    QTest::keyClick(f.Texts.at(1), Qt::Key_Space);
    QCOMPARE(f.States(), (QList<bool>{false, true, false}));
    // A second press takes the choice back, so unlike radio buttons the group can return to having
    // no member checked.
    QTest::keyClick(f.Texts.at(1), Qt::Key_Space);
    QCOMPARE(f.States(), (QList<bool>{false, false, false}));
}

void TestUCheckText::clickOnUnfocusedTextTogglesOnce()
{
    TGroupFixture f;
    int changes = 0;
    f.Texts.at(0)->SetOnCheckChanged([&changes](QObject *) { ++changes; });
    // Focus starts on another text, so the click below both moves the focus and toggles. If each
    // of the two toggled, the text would end unchecked and the count would be 2.
    f.Texts.at(2)->setFocus();
    QTest::mouseClick(f.Texts.at(0), Qt::LeftButton, {}, QPoint(50, 10));
    QVERIFY(f.Texts.at(0)->hasFocus());
    QCOMPARE(f.States(), (QList<bool>{true, false, false}));
    QCOMPARE(changes, 1);
    // Choosing another alternative unchecks the first.
    QTest::mouseClick(f.Texts.at(1), Qt::LeftButton, {}, QPoint(50, 10));
    QCOMPARE(f.States(), (QList<bool>{false, true, false}));
    // The counter hangs on the first text alone. It rises from 1 to 2 because being unchecked by a
    // sibling's choice is also reported as a change.
    QCOMPARE(changes, 2);
    QCOMPARE(f.Group->GetXMLValue(), QStringLiteral("v1"));
    // Clicking the chosen one unchecks it.
    QTest::mouseClick(f.Texts.at(1), Qt::LeftButton, {}, QPoint(50, 10));
    QCOMPARE(f.Group->GetXMLValue(), QStringLiteral("nincs"));
}

// Walks one text through normal, hovered, focused and back, checking both the reported state and
// the painted background. Focus wins over hover.
void TestUCheckText::coloursFollowHoverAndFocus()
{
    TGroupFixture f;
    TtvCheckText *t = f.Texts.at(0);
    f.Texts.at(2)->setFocus();
    QCOMPARE(Corner(t), QColor(Qt::white));
    // Hover is simulated with events sent directly, which are handled before sendEvent returns, so
    // the real mouse pointer plays no part.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(t, &enter);
    QCOMPARE(t->SelType(), stHotTrack);
    QCOMPARE(Corner(t), QColor(255, 239, 213));
    t->setFocus();
    QCOMPARE(t->SelType(), stFocused);
    QCOMPARE(Corner(t), QColor(255, 219, 159));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(t, &leave);
    // Leaving with the mouse must not take away the focus colour. As the hover has already ended
    // here, losing the focus next leads to normal and not back to hot track.
    QCOMPARE(t->SelType(), stFocused);
    f.Texts.at(1)->setFocus();
    QCOMPARE(t->SelType(), stNormal);
    QCOMPARE(Corner(t), QColor(Qt::white));
}

// Follows the highlight mark from the popup menu to the fonts, the group and the callback, and
// back again when the text is unchecked.
void TestUCheckText::highlightMarksBoldAndTellsIt()
{
    TGroupFixture f;
    f.Group->SetExtendedPopup(true);
    TtvCheckText *t = f.Texts.at(1);
    int after = 0;
    t->SetAfterVáltozott([&after](QObject *) { ++after; });
    // There is no menu while the text is unchecked, so it has to be checked before the menu is
    // fetched.
    QVERIFY(!t->PopupMenu());
    t->SetChecked(true);
    QMenu *menu = t->PopupMenu();
    QVERIFY(menu);
    QAction *highlight = nullptr;
    QAction *unhighlight = nullptr;
    // The actions are found by their visible text, so rewording a menu item means changing it here
    // too.
    for (QAction *a : menu->actions()) {
        if (a->text() == QStringLiteral("Kiemelés"))
            highlight = a;
        if (a->text() == QStringLiteral("Kiemelés megszüntetése"))
            unhighlight = a;
    }
    QVERIFY(highlight && unhighlight);
    QVERIFY(highlight->isEnabled());
    QVERIFY(!unhighlight->isEnabled());
    highlight->trigger();
    QVERIFY(t->Változott());
    QVERIFY(t->font().bold());
    QVERIFY(t->NumberingFont().bold());
    QCOMPARE(after, 1);
    QVERIFY(f.Group->Változott());
    // The action fetched before the trigger now reports itself enabled, so the two items swap
    // their enabled states with the mark.
    QVERIFY(unhighlight->isEnabled());
    // Unchecking drops the bold and the menu.
    t->SetChecked(false);
    QVERIFY(!t->Változott());
    QVERIFY(!t->font().bold());
    QVERIFY(!t->font().underline());
    QVERIFY(!t->PopupMenu());
    // Unchecking clears the mark, and that counts as a second change of it: one call for setting,
    // one for clearing.
    QCOMPARE(after, 2);
}

// A mark set on the group shows on the checked member alone, in both its caption font and its
// numbering font.
void TestUCheckText::groupMarkBoldsTheCheckedMemberOnly()
{
    TGroupFixture f;
    f.Texts.at(2)->SetChecked(true);
    f.Group->SetVáltozott(true);
    QVERIFY(!f.Texts.at(0)->font().bold());
    QVERIFY(!f.Texts.at(1)->font().bold());
    QVERIFY(f.Texts.at(2)->font().bold());
    QVERIFY(f.Texts.at(2)->NumberingFont().bold());
    f.Group->SetVáltozott(false);
    QVERIFY(!f.Texts.at(2)->font().bold());
}

void TestUCheckText::autoHeightFitsThreeLines()
{
    TtvCheckText t;
    t.SetNumbered(false);
    const QFontMetrics fm(t.font());
    const QString word = QStringLiteral("törzsbetétek");
    const int w = fm.horizontalAdvance(word);
    // One and a half words wide: one word fits on a line but two do not, so three words need three
    // lines. For a word of 80 the width is 120, while two words need more than 160.
    t.resize(w + w / 2, 20);
    t.SetCaption(QStringList{word, word, word}.join(u' '));
    t.SetAutoHeight(true);
    // The same wrapping is measured independently, in a rectangle so tall that its height sets no
    // limit.
    const int expected = fm.boundingRect(QRect(0, 0, t.width(), 10000), Qt::TextWordWrap, t.Caption()).height();
    QCOMPARE(t.height(), expected);
    // The bounds rule out two or four lines. With a font height of 18 the text must be at least 51
    // and less than 72 high.
    QVERIFY(t.height() >= 3 * fm.height() - 3);
    QVERIFY(t.height() < 4 * fm.height());
}

void TestUCheckText::printDrawsNoBackground()
{
    TGroupFixture f;
    TtvCheckText *t = f.Texts.at(0);
    // Focused and checked is the case with the most to leave out: the screen shows the focus
    // colour, the printed page must not.
    t->setFocus();
    t->SetChecked(true);
    QCOMPARE(Corner(t), QColor(255, 219, 159));
    QImage page(t->size(), QImage::Format_ARGB32);
    page.fill(Qt::transparent);
    {
        // The painter ends with this block, so drawing is finished before the image is read.
        QPainter p(&page);
        t->PrintTo(&p, 0, 0);
    }
    QCOMPARE(page.pixelColor(1, 1).alpha(), 0);
    // The text is there: something was drawn.
    bool drawn = false;
    // Both loops stop at the first pixel that is not fully transparent; without this check a
    // PrintTo that draws nothing would pass.
    for (int y = 0; y < page.height() && !drawn; ++y)
        for (int x = 0; x < page.width() && !drawn; ++x)
            drawn = page.pixelColor(x, y).alpha() > 0;
    QVERIFY(drawn);
}

// Covers both directions of the binding: the element's text checks a member on binding, and each
// click writes the new value to the element.
void TestUCheckText::choiceReachesTheElement()
{
    TtvDocument doc(IXMLDocument::LoadFromXML(QStringLiteral("<R><Mód>v2</Mód></R>")));
    test::RegisterAll(&doc, doc.XMLDocument().DocumentElement());
    TtvNodeHandler *handler = doc.GetHandler(doc.XMLDocument().DocumentElement().ChildNodes().FindNode(QStringLiteral("Mód")));
    QVERIFY(handler);
    TGroupFixture f;
    handler->SetXMLInputControl(f.Group);
    QCOMPARE(f.States(), (QList<bool>{false, false, true}));
    QCOMPARE(handler->XMLNode().Text(), QStringLiteral("v2"));
    QTest::mouseClick(f.Texts.at(0), Qt::LeftButton, {}, QPoint(50, 10));
    QCOMPARE(handler->XMLNode().Text(), QStringLiteral("v0"));
    QTest::mouseClick(f.Texts.at(0), Qt::LeftButton, {}, QPoint(50, 10));
    QCOMPARE(handler->XMLNode().Text(), QStringLiteral("nincs"));
    // The fixture is declared after the document and so destroyed before it. Unbinding here keeps
    // the handler from holding a group that is gone.
    handler->SetXMLInputControl(nullptr);
}

// Meant for the sanitizers too.
void TestUCheckText::freedMemberLeavesTheGroup()
{
    TGroupFixture f;
    // takeAt removes the pointer from the fixture's list and delete removes the text from its
    // window, so neither touches it again.
    delete f.Texts.takeAt(1);
    QCOMPARE(f.Group->Members().size(), 2);
    f.Group->SetXMLValue(QStringLiteral("v2"));
    QCOMPARE(f.States(), (QList<bool>{false, true}));
    f.Group->Renumber();
    // The former third text is now at index 1 and moves up from c) to b) when the group renumbers.
    QCOMPARE(f.Texts.at(1)->NumberingValue(), QStringLiteral("b)"));
}

void TestUCheckText::freedGroupLeavesItsMembers()
{
    TGroupFixture f;
    // From here on f.Group points to a deleted object and must not be used.
    delete f.Group;
    QVERIFY(!f.Texts.at(0)->CheckTextGroup());
    f.Texts.at(0)->SetChecked(true);
    f.Texts.at(1)->SetChecked(true);
    // Without a group nothing unchecks the siblings, so two texts can be checked together.
    QCOMPARE(f.States(), (QList<bool>{true, true, false}));
}

// Builds the same structure from table rows: the texts name their group by its object name, and
// the group's row carries the path of the element that holds the value.
void TestUCheckText::builtFromPanelRows()
{
    using K = TtvPanelControl;
    const TtvPanelRow rows[] = {
        {.Kind = K::CheckTextGroup, .ObjectName = "grp1", .Geometry = QRect(), .Path = "Mód", .TxtUnchecked = "",
         .Factory = &MakeCheckTextGroupRow},
        {.Kind = K::CheckText, .ObjectName = "ct1", .Caption = "a törzsbetétek arányában oszlik meg.",
         .Geometry = QRect(10, 10, 400, 20), .TxtChecked = "arányos", .Group = "grp1", .Factory = &MakeCheckTextRow},
        {.Kind = K::CheckText, .ObjectName = "ct2", .Caption = "az alábbi arányban oszlik meg:",
         .Geometry = QRect(10, 32, 400, 20), .TxtChecked = "eltérő", .Group = "grp1", .Factory = &MakeCheckTextRow},
        {.Kind = K::CheckText, .ObjectName = "ct3", .Caption = "külön megállapodás szerint.",
         .Geometry = QRect(10, 54, 400, 20), .TxtChecked = "külön", .Group = "grp1", .Factory = &MakeCheckTextRow,
         .Flags = rfUnnumbered},
    };
    TtvDocument doc(IXMLDocument::LoadFromXML(QStringLiteral("<R><Mód>eltérő</Mód></R>")));
    test::RegisterAll(&doc, doc.XMLDocument().DocumentElement());
    QWidget frame;
    BuildPanel(&frame, rows);
    auto *group = frame.findChild<TtvCheckTextGroup *>(QStringLiteral("grp1"));
    QVERIFY(group);
    // The unnumbered third text is still a full member of the group; it only lacks a letter, so
    // its caption starts at 0.
    QCOMPARE(group->CheckTextNames(), QStringLiteral("ct1, ct2, ct3"));
    auto *ct1 = frame.findChild<TtvCheckText *>(QStringLiteral("ct1"));
    auto *ct2 = frame.findChild<TtvCheckText *>(QStringLiteral("ct2"));
    auto *ct3 = frame.findChild<TtvCheckText *>(QStringLiteral("ct3"));
    QCOMPARE(ct2->NumberingValue(), QStringLiteral("b)"));
    QCOMPARE(ct1->CaptionRect().left(), ct2->CaptionRect().left());
    QVERIFY(!ct3->Numbered());
    QCOMPARE(ct3->CaptionRect().left(), 0);
    AssignPanel(&frame, rows, doc.DocumentElementHandler());
    QVERIFY(ct2->Checked());
    QVERIFY(!ct1->Checked());
    // A change made by code reaches the element just as a click does.
    ct1->SetChecked(true);
    QCOMPARE(doc.XMLDocument().DocumentElement().ChildNodes().FindNode(QStringLiteral("Mód")).Text(),
             QStringLiteral("arányos"));
    UnassignPanel(&frame, rows, doc.DocumentElementHandler());
}

// Couples a choice with an edit. Giving the edit a value chooses ct2, which shows the shape and
// passes its bold mark on to label and edit; choosing ct1 empties the edit. The document starts
// with "egyszer" beside a 4, a pair the coupling would not leave after a user's choice, to show
// that binding corrects nothing.
void TestUCheckText::alternativeCoupledWithItsValue()
{
    using K = TtvPanelControl;
    const TtvPanelRow rows[] = {
        {.Kind = K::CheckTextGroup, .ObjectName = "grp1", .Geometry = QRect(), .Path = "Mód", .TxtUnchecked = "",
         .Factory = &MakeCheckTextGroupRow},
        {.Kind = K::CheckText, .ObjectName = "ct1", .Caption = "legalább egyszer", .Geometry = QRect(10, 10, 300, 20),
         .TxtChecked = "egyszer", .Group = "grp1", .Factory = &MakeCheckTextRow},
        {.Kind = K::CheckText, .ObjectName = "ct2", .Caption = "hónapi gyakorisággal",
         .Geometry = QRect(10, 32, 300, 20), .TxtChecked = "havonta", .Group = "grp1", .Factory = &MakeCheckTextRow},
        {.Kind = K::Edit, .ObjectName = "tvEdit1", .Geometry = QRect(320, 32, 40, 22), .Path = "Hónap"},
        {.Kind = K::Shape, .ObjectName = "shp1", .Geometry = QRect(318, 30, 44, 26)},
        {.Kind = K::Label, .ObjectName = "lbl1", .Caption = "hónap", .Geometry = QRect(370, 32, 60, 18)},
        {.Kind = K::Alternative, .ObjectName = "alt2", .Geometry = QRect(), .Group = "ct2",
         .Factory = &MakeAlternativeRow, .Flags = rfTrimValue, .Target = "tvEdit1", .Shows = "shp1",
         .Bolds = "lbl1, tvEdit1"},
        {.Kind = K::Alternative, .ObjectName = "alt1", .Geometry = QRect(), .Group = "ct1",
         .Factory = &MakeAlternativeRow, .Clears = "tvEdit1"},
    };
    TtvDocument doc(IXMLDocument::LoadFromXML(QStringLiteral("<R><Mód>egyszer</Mód><Hónap>4</Hónap></R>")));
    test::RegisterAll(&doc, doc.XMLDocument().DocumentElement());
    // Looks the element up anew on each call, so it sees the current text. The names hold accented
    // letters, hence the conversion from UTF-8.
    const auto text = [&doc](const char *Name) {
        return doc.XMLDocument().DocumentElement().ChildNodes().FindNode(QString::fromUtf8(Name)).Text();
    };
    QWidget window;
    auto *frame = new QWidget(&window);
    frame->resize(500, 100);
    BuildPanel(frame, rows);
    // isVisible is false for any child of a hidden window, so the checks on the shape mean
    // something only once the window is shown.
    QVERIFY(test::ShowActiveWindow(window));
    auto *ct1 = frame->findChild<TtvCheckText *>(QStringLiteral("ct1"));
    auto *ct2 = frame->findChild<TtvCheckText *>(QStringLiteral("ct2"));
    auto *months = frame->findChild<TtvEdit *>(QStringLiteral("tvEdit1"));
    auto *shape = frame->findChild<QWidget *>(QStringLiteral("shp1"));
    auto *label = frame->findChild<QWidget *>(QStringLiteral("lbl1"));
    AssignPanel(frame, rows, doc.DocumentElementHandler());
    // Binding shows both as they are and writes nothing.
    QVERIFY(ct1->Checked());
    QCOMPARE(months->text(), QStringLiteral("4"));
    QCOMPARE(text("Hónap"), QStringLiteral("4"));
    QVERIFY(!shape->isVisible());
    // Typing a number chooses the periodic alternative; blanks do not.
    months->setFocus();
    // With the 4 selected, the next key replaces it instead of being added to it.
    months->selectAll();
    QTest::keyClick(months, Qt::Key_Space);
    QVERIFY(ct1->Checked());
    QTest::keyClicks(months, QStringLiteral("3"));
    QVERIFY(ct2->Checked());
    QVERIFY(ct2->font().underline());
    QCOMPARE(text("Mód"), QStringLiteral("havonta"));
    QVERIFY(shape->isVisible());
    // Its mark makes the value bold with it.
    ct2->SetVáltozott(true);
    QVERIFY(label->font().bold());
    QVERIFY(months->font().bold());
    // Choosing the other alternative empties the value.
    QTest::mouseClick(ct1, Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(ct1->Checked());
    QCOMPARE(months->text(), QString());
    QCOMPARE(text("Hónap"), QString());
    // Emptying the edit is itself a change of its value, yet it must not choose ct2 again.
    QCOMPARE(text("Mód"), QStringLiteral("egyszer"));
    QVERIFY(!shape->isVisible());
    QVERIFY(!label->font().bold());
    UnassignPanel(frame, rows, doc.DocumentElementHandler());
}

// Supplies a main with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestUCheckText)
#include "tst_UCheckText.moc"
