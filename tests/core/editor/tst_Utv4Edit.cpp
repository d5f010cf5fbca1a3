/*
 * Drives a line edit with real key, focus and mouse events and checks what reaches the XML node
 * bound to it, and the other way round. Binding goes through a node handler: it subscribes to the
 * edit, fills in the node's text, takes each edit back to the node and tells the edit about
 * errors. The changed mark, the popup menu, printing and amounts in words are checked on the same
 * control. The tests share global state, namely the application-active query, the clipboard and
 * the flasher, so a test that alters the query has to put it back.
 */
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Flasher.h"
#include "core/editor/Utv4Highlighter.h"
#include "core/editor/Utv4Memo.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"
#include "core/model/Utv4XMLGenerator.h"

#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace tv;

namespace {

// Owns a document built from a string and counts its text changes. The callback captures this, so
// a Doc must stay where it was built: moving it would leave the callback counting into the old
// object.
struct Doc
{
    explicit Doc(const QString &xml) : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(xml)))
    {
        D->SetOnNodeTextChanged([this](QObject *) { ++Changes; });
    }
    TtvNodeHandler *Root() { return D->DocumentElementHandler(); }
    // Searches the direct children of the root only. The handler belongs to the document, so the
    // pointer is dead once D is reset.
    TtvNodeHandler *Plain(const QString &name)
    {
        return D->RegisterNode(D->XMLDocument().DocumentElement().ChildNodes().FindNode(name));
    }
    QString XML() const { return D->XMLDocument().DocumentElement().XML(); }
    std::unique_ptr<TtvDocument> D;
    int Changes = 0;
};

// Measures how much was drawn without depending on exact glyphs. The limit of 100 lets black text
// count and leaves out pale backgrounds such as grey 238. Pure red would count too, since qGray
// gives 255 * 11 / 32 = 87, so an error border would add to the number.
int DarkPixels(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100)
                ++n;
    return n;
}

} // namespace

class TestUtv4Edit final : public QObject
{
    Q_OBJECT

private slots:
    // The look of an edit depends on whether the application is active. The fixed answer true
    // keeps the focus tests independent of what the desktop reports.
    void initTestCase()
    {
        StartUp();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase()
    {
        SetApplicationActiveQuery({});
        ShutDown();
    }

    void bindingShowsTheNodeAndTypingWritesItOncePerKey()
    {
        Doc d(QStringLiteral("<A><B>x</B></A>"));
        TtvNodeHandler *b = d.Plain(QStringLiteral("B"));
        TtvEdit edit;
        b->SetXMLInputControl(&edit);
        QCOMPARE(edit.text(), QStringLiteral("x"));
        QCOMPARE(edit.SubscriberCount(), 1);
        QCOMPARE(d.Changes, 0);

        edit.setCursorPosition(1);
        // Three keys but two changes: "xő" after the first, "xő " trimmed to the same "xő" after
        // the blank, then "xő é".
        test::TypeText(&edit, QStringLiteral("ő é"));
        QCOMPARE(b->XMLNode().Text(), QStringLiteral("xő é"));
        QCOMPARE(d.Changes, 2); // the blank alone left the trimmed value as it was
        // The edit now holds "xő " with a blank at the end, while the node gets the trimmed "xő".
        // Losing the é is a real change, so the count goes up.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(b->XMLNode().Text(), QStringLiteral("xő"));
        QCOMPARE(d.Changes, 3);
        QVERIFY(edit.isModified());

        // From the model: the control follows, its own report is not taken as an edit.
        b->SetXMLNodeText(QStringLiteral("új"));
        QCOMPARE(edit.text(), QStringLiteral("új"));
        QCOMPARE(d.Changes, 4); // the model's own change only
        QCOMPARE(b->XMLNode().Text(), QStringLiteral("új"));

        // Unbinding removes the subscription but leaves the text in the edit, so the next key
        // changes the edit alone.
        b->SetXMLInputControl(nullptr);
        QCOMPARE(edit.SubscriberCount(), 0);
        test::TypeText(&edit, QStringLiteral("z"));
        QCOMPARE(b->XMLNode().Text(), QStringLiteral("új"));
    }

    void aFreedHandlerLeavesTheEdit()
    {
        Doc d(QStringLiteral("<A><B/></A>"));
        TtvEdit edit;
        d.Plain(QStringLiteral("B"))->SetXMLInputControl(&edit);
        QCOMPARE(edit.SubscriberCount(), 1);
        // Resetting the document frees its handlers while the edit is still alive. The edit must
        // drop its subscriber here, or the next key would call a freed handler.
        d.D.reset();
        QCOMPARE(edit.SubscriberCount(), 0);
        test::TypeText(&edit, QStringLiteral("a")); // nobody left to tell
        QCOMPARE(edit.text(), QStringLiteral("a"));
    }

    // A freed edit leaves the handler bound to it, and no other.
    void aFreedEditLeavesItsHandlers()
    {
        Doc d(QStringLiteral("<A><B>x</B><C>y</C></A>"));
        TtvNodeHandler *b = d.Plain(QStringLiteral("B"));
        TtvNodeHandler *c = d.Plain(QStringLiteral("C"));
        auto first = std::make_unique<TtvEdit>();
        TtvEdit second;
        b->SetXMLInputControl(first.get());
        c->SetXMLInputControl(&second);
        // The bound edit goes before its handler, the reverse of the previous test. The handler of
        // B must forget the pointer, while C keeps its own edit.
        first.reset();
        QCOMPARE(b->XMLInputControl(), nullptr);
        QCOMPARE(c->XMLInputControl(), &second);
        TtvEdit third;
        // B can be bound again after losing its edit. The third edit takes over "x" from the node,
        // so the typed z gives "xz".
        b->SetXMLInputControl(&third);
        test::TypeText(&third, QStringLiteral("z"));
        QCOMPARE(b->XMLNode().Text(), QStringLiteral("xz"));
        d.D.reset();
        QCOMPARE(second.SubscriberCount(), 0);
        QCOMPARE(third.SubscriberCount(), 0);
    }

    // Trimming concerns reading only and takes blanks and tabs off both ends: "  12 \t" is read as
    // "12", while the edit still shows all of it. The blank inside "a b" stays.
    void xmlValueIsTrimmedOnRequest_data()
    {
        QTest::addColumn<bool>("trim");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("trimmed") << true << QStringLiteral("  12 \t") << QStringLiteral("12");
        QTest::newRow("kept") << false << QStringLiteral("  12 \t") << QStringLiteral("  12 \t");
        QTest::newRow("inner blanks stay") << true << QStringLiteral(" a b ") << QStringLiteral("a b");
    }
    void xmlValueIsTrimmedOnRequest()
    {
        QFETCH(bool, trim);
        QFETCH(QString, text);
        QFETCH(QString, value);
        TtvEdit edit;
        edit.SetTrimXMLText(trim);
        edit.SetXMLValue(text);
        QCOMPARE(edit.text(), text); // setting does not trim
        QCOMPARE(edit.GetXMLValue(), value);
    }

    // An error has two levels: the state of the handler, and whether the edit shows it. An empty
    // mandatory node is in error from the start, but border, hint and flasher subscription follow
    // only once the document displays input errors.
    void errorBorderFollowsTheHandlersDisplayRules()
    {
        Doc d(QStringLiteral("<A><B/></A>"));
        TtvNodeHandler *b = d.Plain(QStringLiteral("B"));
        b->SetMandatory(true);
        b->SetMandatoryMessage(QStringLiteral("Kötelező mező."));
        TtvEdit edit;
        edit.setToolTip(QStringLiteral("Cégnév"));
        b->SetXMLInputControl(&edit);
        QCOMPARE(b->State(), tvsError);
        QVERIFY(!edit.XMLError()); // the document does not display input errors yet
        QCOMPARE(edit.CurrentColorBorder(), QColor(Qt::white));

        // The switch is set before the state is invalidated, so that the state worked out next is
        // shown under the new rule.
        d.D->SetXMLInputErrorsDisplayed(true);
        b->InvalidateState();
        QCOMPARE(b->State(), tvsError);
        QVERIFY(edit.XMLError());
        QCOMPARE(edit.toolTip(), QStringLiteral("Kötelező mező."));
        QCOMPARE(edit.CurrentColorBorder(), QColor(255, 0, 0));
        QVERIFY(Flasher()->IsSubscribed(&edit));

        // One character satisfies the mandatory rule. Everything the error brought must go
        // together: the flag, the message in the hint, the red border and the subscription to the
        // flasher.
        test::TypeText(&edit, QStringLiteral("x"));
        QCOMPARE(b->State(), tvsOK);
        QVERIFY(!edit.XMLError());
        QCOMPARE(edit.toolTip(), QStringLiteral("Cégnév"));
        QCOMPARE(edit.CurrentColorBorder(), QColor(Qt::white));
        QVERIFY(!Flasher()->IsSubscribed(&edit));
    }

    // The hint is saved when the first error appears, not at each one. After "a" and then "b",
    // hiding the error must bring back "eredeti"; saving again at "b" would bring back "a".
    void repeatedErrorsReplaceTheHintAndRestoreTheFirstOne()
    {
        TtvEdit edit;
        edit.setToolTip(QStringLiteral("eredeti"));
        edit.ShowXMLError(true, QStringLiteral("a"));
        edit.ShowXMLError(true, QStringLiteral("b"));
        QCOMPARE(edit.toolTip(), QStringLiteral("b"));
        edit.ShowXMLError(false, QString());
        QCOMPARE(edit.toolTip(), QStringLiteral("eredeti"));
        edit.ShowXMLError(false, QStringLiteral("c")); // no error to hide: nothing changes
        QCOMPARE(edit.toolTip(), QStringLiteral("eredeti"));
    }

    void lookFollowsFocusMouseAndEnabledState()
    {
        QWidget host;
        auto *other = new QLineEdit(&host);
        auto *e = new TtvEdit(&host);
        TtvEdit &edit = *e;
        // Moves the edit below the other one, so that the two do not overlap at the top left
        // corner.
        e->move(0, 40);
        host.show();
        host.activateWindow();
        // Focus events reach a widget only in an active window, so the checks below would be
        // meaningless without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        other->setFocus();
        QCOMPARE(edit.SelType(), stNormal);
        QCOMPARE(edit.CurrentBackground(), QColor(238, 238, 238));
        // The enter and leave events are sent by hand, so the result does not depend on where the
        // real pointer is.
        QEnterEvent enterEv(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&edit, &enterEv);
        QCOMPARE(edit.SelType(), stHotTrack);
        QCOMPARE(edit.CurrentBackground(), QColor(255, 239, 213));
        edit.setFocus();
        QCOMPARE(edit.SelType(), stFocused);
        QCOMPARE(edit.CurrentBackground(), QColor(255, 219, 159));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&edit, &leave); // focused: stays
        QCOMPARE(edit.SelType(), stFocused);
        other->setFocus();
        QCOMPARE(edit.SelType(), stNormal);
        edit.setEnabled(false);
        QCOMPARE(edit.SelType(), stDisabled);
        QCOMPARE(edit.CurrentBackground(), QColor(Qt::white));
        edit.setEnabled(true);
        QCOMPARE(edit.SelType(), stNormal);

        // While frozen, the look ignores the focus that arrives, so it stays normal although the
        // edit has the focus.
        edit.SetFreezeSelType(true);
        edit.setFocus();
        QCOMPARE(edit.SelType(), stNormal);
        edit.SetFreezeSelType(false);
        other->setFocus();
        // With the application reported as inactive, gaining focus must not give the focused look.
        // The query goes back to true before the checks, because a failing QCOMPARE leaves the
        // function at once and later tests would run with the wrong answer.
        SetApplicationActiveQuery([] { return false; });
        edit.setFocus();
        SetApplicationActiveQuery([] { return true; });
        QCOMPARE(edit.SelType(), stNormal);
        QCOMPARE(edit.CurrentBackground(), QColor(238, 238, 238));

        edit.SetColor(QColor(1, 2, 3)); // applied at once
        QCOMPARE(edit.CurrentBackground(), QColor(1, 2, 3));
    }

    void changedMarkMenuSetsTheMarkAndWritesIt()
    {
        Doc d(QStringLiteral("<R><E>x</E></R>"));
        int pos = 0;
        auto *e = new TtvParentedInputNH(d.Root(), QStringLiteral("E"), pos);
        TtvEdit edit;
        e->SetXMLInputControl(&edit);
        QVERIFY(edit.ExtendedPopup()); // the handler asks for the full menu
        TdmHighlighter *h = edit.Highlighter();
        QVERIFY(h);
        QCOMPARE(h->CustomEdit(), &edit);
        QVERIFY(!h->ShortMenu());
        QVERIFY(h->miUndo->isVisible());
        QVERIFY(h->miHighlight->isEnabled());
        QVERIFY(!h->miNoHighlight->isEnabled());
        // The two mark commands exclude each other: the enabled one is the one that would change
        // the current state.
        QVERIFY(!edit.Változott());

        // The command goes from the menu to the edit, which turns bold, and from there to the
        // handler, which writes "1" to its own node for the mark.
        h->miHighlight->trigger();
        QVERIFY(edit.Változott());
        QVERIFY(edit.font().bold());
        QVERIFY(!h->miHighlight->isEnabled());
        QVERIFY(h->miNoHighlight->isEnabled());
        QCOMPARE(e->Változott->XMLNode().Text(), QStringLiteral("1"));

        // Taking the mark off writes an empty text, not "0".
        h->miNoHighlight->trigger();
        QVERIFY(!edit.Változott());
        QVERIFY(!edit.font().bold());
        QCOMPARE(e->Változott->XMLNode().Text(), QString());

        edit.SetExtendedPopup(false);
        QVERIFY(!edit.Highlighter());
    }

    void menuEnablesEditCommandsForTheEditState()
    {
        TtvEdit edit;
        edit.SetExtendedPopup(true);
        TdmHighlighter *h = edit.Highlighter();
        QApplication::clipboard()->setText(QString());
        // Called by hand in place of opening the menu. It works out which commands are enabled at
        // that moment, so it has to run again after the text, the selection or the clipboard has
        // changed.
        h->pmHighlighterPopup();
        QVERIFY(!h->miCut->isEnabled());
        QVERIFY(!h->miPaste->isEnabled());
        QVERIFY(!h->miSelectAll->isEnabled());
        QVERIFY(!h->miUndo->isEnabled());

        // The text is typed because QLineEdit::setText clears the undo history, which would leave
        // Undo disabled.
        test::TypeText(&edit, QStringLiteral("abc"));
        edit.setSelection(0, 1);
        QApplication::clipboard()->setText(QStringLiteral("Z"));
        h->pmHighlighterPopup();
        QVERIFY(h->miUndo->isEnabled());
        QVERIFY(h->miCut->isEnabled());
        QVERIFY(h->miCopy->isEnabled());
        QVERIFY(h->miDelete->isEnabled());
        QVERIFY(h->miPaste->isEnabled());
        QVERIFY(h->miSelectAll->isEnabled());
        // The selection covers the first character, so deleting it turns "abc" into "bc".
        h->miDelete->trigger();
        QCOMPARE(edit.text(), QStringLiteral("bc"));
        h->miSelectAll->trigger();
        QCOMPARE(edit.selectedText(), QStringLiteral("bc"));
        h->pmHighlighterPopup();
        QVERIFY(!h->miSelectAll->isEnabled()); // everything is selected already
        // Everything is still selected, so the pasted "Z" replaces "bc" instead of being added to
        // it.
        h->miPaste->trigger();
        QCOMPARE(edit.text(), QStringLiteral("Z"));
    }

    // The menu is made when first asked for: what was set on the control before then
    // shows in it, for an edit and a memo alike.
    void menuMadeLateCarriesEarlierSettings()
    {
        TtvEdit edit;
        edit.SetExtendedPopup(true);
        edit.SetVáltozott(true);
        TdmHighlighter *h = edit.Highlighter();
        QVERIFY(h);
        // A second request returns the same menu; building another would lose its state and the
        // pointers held to it.
        QCOMPARE(edit.Highlighter(), h);
        QCOMPARE(h->CustomEdit(), &edit);
        QVERIFY(!h->miHighlight->isEnabled());
        QVERIFY(h->miNoHighlight->isEnabled());
        h->miNoHighlight->trigger();
        QVERIFY(!edit.Változott());

        TtvMemo memo;
        memo.SetShortHighlighterMenu(true); // no extended menu yet: nothing to shorten
        memo.SetExtendedPopup(true);
        QVERIFY(!memo.Highlighter()->ShortMenu());
        memo.SetExtendedPopup(false);
        QVERIFY(!memo.Highlighter());
        memo.SetExtendedPopup(true);
        // The order matters: shortening takes effect only after the extended menu has been
        // switched on.
        memo.SetShortHighlighterMenu(true);
        memo.SetVáltozott(true);
        TdmHighlighter *m = memo.Highlighter();
        QVERIFY(m);
        QVERIFY(m->ShortMenu());
        QCOMPARE(m->CustomEdit(), &memo);
        QVERIFY(m->miNoHighlight->isEnabled());
        m->miNoHighlight->trigger();
        QVERIFY(!memo.Változott());
        // Taken off and on again, the menu is long again.
        memo.SetExtendedPopup(false);
        memo.SetExtendedPopup(true);
        QVERIFY(!memo.Highlighter()->ShortMenu());
    }

    void shortMenuHidesAndDisarmsTheEditCommands()
    {
        // Without an edit attached the menu starts short: the first nine entries are hidden and
        // the two mark commands remain.
        TdmHighlighter h;
        QVERIFY(h.ShortMenu());
        QVERIFY(h.miHighlight->isEnabled());
        QVERIFY(!h.miNoHighlight->isEnabled());
        const QList<QAction *> items = h.pmHighlighter()->actions();
        QCOMPARE(items.size(), 11);
        for (int i = 0; i < 9; ++i)
            QVERIFY(!items[i]->isVisible());
        QVERIFY(items[9]->isVisible() && items[10]->isVisible());
        QCOMPARE(items[10]->text(), QStringLiteral("Kiemelés megszüntetése"));

        TtvEdit edit;
        edit.setText(QStringLiteral("abc"));
        h.SetCustomEdit(&edit);
        // Set again after the edit is attached, so that the trigger below meets a short menu with
        // an edit present.
        h.SetShortMenu(true); // an edit but a short menu: the commands do nothing
        h.miSelectAll->trigger();
        QVERIFY(!edit.hasSelectedText());
        h.SetShortMenu(false);
        QVERIFY(items[0]->isVisible());
        h.miSelectAll->trigger();
        QCOMPARE(edit.selectedText(), QStringLiteral("abc"));
    }

    // The host is never shown, yet the first print must draw. So what counts is whether the edit
    // itself was hidden, not whether it is on screen.
    void printingDrawsOnlyAPrintableVisibleEdit()
    {
        QWidget host;
        auto *edit = new TtvEdit(&host);
        edit->resize(200, 26);
        edit->setText(QStringLiteral("Minta Kft."));
        // Each call paints on a fresh white image, so one result cannot leak into the next. The
        // edit of 200 by 26 at offset 5 ends at 205 and 31, inside the 220 by 40 image.
        auto print = [&] {
            QImage img(220, 40, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            edit->PrintTo(&p, 5, 5);
            p.end();
            return DarkPixels(img);
        };
        QVERIFY(print() > 20);
        edit->SetPrintable(false);
        QCOMPARE(print(), 0);
        edit->SetPrintable(true);
        edit->hide();
        QCOMPARE(print(), 0);
        QCOMPARE(edit->PrintSettings()->objectName(), QStringLiteral("Printsettings"));
        QVERIFY(!edit->MightBreakBefore() && !edit->MightBreakAfter() && !edit->PrintOnNewPage());
    }

    // Zero, negative and non-integer sources all give "nulla" in the plain form but an empty text
    // in the forint form. An empty source empties both.
    void amountsInWords_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("forint");
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("nulla") << QString();
        QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("nulla") << QString();
        QTest::newRow("no number") << QStringLiteral("1,5") << QStringLiteral("nulla") << QString();
        QTest::newRow("amount") << QStringLiteral("2500") << QStringLiteral("kettőezerötszáz")
                                << QStringLiteral("kettőezerötszáz forint");
    }
    void amountsInWords()
    {
        QFETCH(QString, source);
        QFETCH(QString, words);
        QFETCH(QString, forint);
        TtvEdit s, t;
        s.setText(source);
        // The old text shows that the target is overwritten even when the result is empty. The
        // second call likewise starts from the words left by the first.
        t.setText(QStringLiteral("régi"));
        ShowAmountInWords(&s, &t);
        QCOMPARE(t.text(), words);
        ShowForintAmountInWords(&s, &t);
        QCOMPARE(t.text(), forint);
    }
};

QTEST_MAIN(TestUtv4Edit)
#include "tst_Utv4Edit.moc"
