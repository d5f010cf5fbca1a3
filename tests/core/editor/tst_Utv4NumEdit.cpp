/*
 * Checks a number field that shows a decimal comma and stores a full stop in the XML. Text is
 * brought in by typing, by SetText and SetXMLValue, by paste, by input method and by mouse
 * selection, and the cases compare what stays in the field with what reaches the bound element.
 * TryParseHuFloat, which reads such numbers, is tested on its own and accepts more than the field
 * does. Cases that bind a document start the model themselves and must destroy document and field
 * before shutting it down.
 */
#include "core/editor/Utv4NumEdit.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"

#include "EditorFixture.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

#include <memory>

using namespace tv;

class TestUtv4NumEdit final : public QObject
{
    Q_OBJECT

private slots:
    void typing_data()
    {
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<int>("maxFrac");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("amount") << true << 0 << QStringLiteral("1,5") << QStringLiteral("1,5");
        QTest::newRow("second comma") << true << 0 << QStringLiteral("1,5,") << QStringLiteral("1,5");
        // A comma with no digit before it is dropped, so the "5" stands alone.
        QTest::newRow("leading comma") << true << 0 << QStringLiteral(",5") << QStringLiteral("5");
        // The comma is skipped and typing goes on, which turns "12,5" into "125".
        QTest::newRow("no decimals") << false << 0 << QStringLiteral("12,5") << QStringLiteral("125");
        // The "e" is refused too, although the parser knows exponents.
        QTest::newRow("letters and signs") << true << 0 << QStringLiteral("-a1+ e2") << QStringLiteral("12");
        // A limit of 0 means no limit, as in the rows above. With 2, the "7" is refused and not
        // rounded in.
        QTest::newRow("third fraction digit") << true << 2 << QStringLiteral("1,257") << QStringLiteral("1,25");
        // A zero past the limit is let in; it does not change the number.
        QTest::newRow("third digit zero") << true << 2 << QStringLiteral("1,250") << QStringLiteral("1,250");
    }
    void typing()
    {
        QFETCH(bool, decimals);
        QFETCH(int, maxFrac);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        TtvNumEdit edit;
        edit.SetDecimalPointAllowed(decimals);
        edit.SetMaxFracDigits(maxFrac);
        test::TypeText(&edit, keys);
        QCOMPARE(edit.text(), text);
        // A refused key must not move the caret, so it stands right behind the last accepted
        // character.
        QCOMPARE(edit.cursorPosition(), int(text.size()));
    }

    void typingWritesTheNodeOncePerAcceptedKey()
    {
        StartUp();
        {
            TtvDocument doc(IXMLDocument::LoadFromXML(QStringLiteral("<A><Tőke>2.5</Tőke></A>")));
            int changes = 0;
            // Set before the node is registered and bound, so a write caused by the binding would
            // be counted.
            doc.SetOnNodeTextChanged([&](QObject *) { ++changes; });
            TtvNodeHandler *h = doc.RegisterNode(doc.XMLDocument().DocumentElement().FirstChild());
            TtvNumEdit edit;
            edit.SetDecimalPointAllowed(true);
            edit.SetMaxFracDigits(2);
            h->SetXMLInputControl(&edit);
            QCOMPARE(edit.text(), QStringLiteral("2,5")); // comma on screen
            QCOMPARE(changes, 0);
            // Behind the last character of "2,5", where the next digit makes "2,51".
            edit.setCursorPosition(3);
            test::TypeText(&edit, QStringLiteral("x1"));
            QCOMPARE(h->XMLNode().Text(), QStringLiteral("2.51")); // full stop in the XML
            // The refused "x" does not write anything; the "1" writes once.
            QCOMPARE(changes, 1);
            QVERIFY(edit.isModified());
            // Four presses remove "1", "5", the comma and "2". Each is a change, which takes the
            // count from 1 to 5.
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(&edit, Qt::Key_Backspace);
            QCOMPARE(edit.text(), QString()); // the empty field counts as 0
            QCOMPARE(h->XMLNode().Text(), QString());
            QCOMPARE(changes, 5);
            QTest::keyClick(&edit, Qt::Key_Backspace); // nothing left to delete
            QCOMPARE(changes, 5);
        }
        ShutDown();
    }

    void setTextTakesOnlyDigitsAndAllowedCommas()
    {
        TtvNumEdit edit;
        edit.SetText(QStringLiteral("12"));
        // Decimals are off by default, so this text is refused. SetText then keeps the old one,
        // while SetXMLValue below clears the field and sets the refused flag.
        edit.SetText(QStringLiteral("1,5"));
        QCOMPARE(edit.text(), QStringLiteral("12"));
        edit.SetXMLValue(QStringLiteral("1.5")); // no decimals: refused, and the old text goes
        QCOMPARE(edit.text(), QString());
        QVERIFY(edit.XMLValueRefused());
        edit.SetXMLValue(QStringLiteral("12"));
        QVERIFY(!edit.XMLValueRefused());
        QCOMPARE(edit.GetXMLValue(), QStringLiteral("12"));
        // The same value is accepted once decimals are allowed; the full stop turns into a comma
        // on screen and back again when read.
        edit.SetDecimalPointAllowed(true);
        edit.SetXMLValue(QStringLiteral("1.5"));
        QCOMPARE(edit.text(), QStringLiteral("1,5"));
        QCOMPARE(edit.GetXMLValue(), QStringLiteral("1.5"));
        edit.SetText(QStringLiteral("-1"));
        QCOMPARE(edit.text(), QStringLiteral("1,5"));
        // Empty text is accepted, unlike "-1", which left "1,5" in place.
        edit.SetText(QString());
        QCOMPARE(edit.text(), QString());
    }

    void paste_data()
    {
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<int>("maxFrac");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret"); // the pasted caret, within the shorter result
        // Paste rounds where typing cuts off: the same "1,257" typed key by key ends as "1,25".
        QTest::newRow("rounded to two") << true << 2 << QString() << QStringLiteral("1,257") << QStringLiteral("1,26") << 4;
        QTest::newRow("trailing zero kept") << true << 2 << QString() << QStringLiteral("1,50") << QStringLiteral("1,50") << 4;
        QTest::newRow("two zeros kept") << true << 2 << QString() << QStringLiteral("3,00") << QStringLiteral("3,00") << 4;
        // The text shrinks from six characters to four, so the caret has to stop at 4.
        QTest::newRow("zeros past the limit") << true << 2 << QString() << QStringLiteral("1,2500") << QStringLiteral("1,25") << 4;
        // As a double, 1.505 lies just below the half, so plain rounding of that double would give
        // "1,50".
        QTest::newRow("rounding up never adds digits") << true << 2 << QString() << QStringLiteral("1,505") << QStringLiteral("1,51") << 4;
        QTest::newRow("no limit keeps zeros") << true << 0 << QString() << QStringLiteral("5,00") << QStringLiteral("5,00") << 4;
        // A pasted comma gets a zero in front, while a typed leading comma is dropped.
        QTest::newRow("lone comma") << true << 0 << QString() << QStringLiteral(",") << QStringLiteral("0,") << 2;
        QTest::newRow("blanks") << true << 0 << QString() << QStringLiteral(" 42 ") << QStringLiteral("42") << 2;
        QTest::newRow("no decimals refuses a fraction") << false << 0 << QStringLiteral("7") << QStringLiteral("12,5") << QStringLiteral("7") << 1;
        QTest::newRow("not a number") << true << 0 << QStringLiteral("7") << QStringLiteral("abc") << QStringLiteral("7") << 1;
        // In the refused rows the field starts with "7", so that text kept can be told from text
        // cleared.
        QTest::newRow("negative refused") << true << 0 << QStringLiteral("7") << QStringLiteral("-3") << QStringLiteral("7") << 1;
    }
    void paste()
    {
        QFETCH(bool, decimals);
        QFETCH(int, maxFrac);
        QFETCH(QString, before);
        QFETCH(QString, clip);
        QFETCH(QString, text);
        QFETCH(int, caret);
        TtvNumEdit edit;
        edit.SetDecimalPointAllowed(decimals);
        edit.SetMaxFracDigits(maxFrac);
        // The starting text passes the same filter, so it is set after the decimal settings.
        edit.SetText(before);
        edit.setCursorPosition(int(before.size()));
        QApplication::clipboard()->setText(clip);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), text);
        // The caret is compared only when the paste changed the text; in the refused rows the
        // caret column has no effect.
        if (text != before)
            QCOMPARE(edit.cursorPosition(), caret);
    }

    void parsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        // A lone comma counts as zero, but a lone sign is no number.
        QTest::newRow("lone comma") << QStringLiteral(",") << true << 0.0;
        QTest::newRow("lone sign") << QStringLiteral("-") << false << 0.0;
        QTest::newRow("comma first") << QStringLiteral(",5") << true << 0.5;
        QTest::newRow("comma last") << QStringLiteral("5,") << true << 5.0;
        // Outer blanks, a sign and an exponent are all read: -1,5 times 100 is -150.
        QTest::newRow("exponent") << QStringLiteral(" -1,5e2 ") << true << -150.0;
        // The comma is the only decimal sign; the full stop belongs to the XML form.
        QTest::newRow("full stop") << QStringLiteral("1.5") << false << 0.0;
        QTest::newRow("bare exponent") << QStringLiteral("1e") << false << 0.0;
    }
    void parsing()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // On failure v is not compared, so the value column of the refused rows has no effect.
        double v = -1;
        QCOMPARE(TryParseHuFloat(text, v), ok);
        if (ok)
            QCOMPARE(v, value);
    }

    // No input path gets a letter, a minus or a second separator into the text or the XML.
    void everyInputPathIsFiltered_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("character");
        const QStringList paths{QStringLiteral("key"), QStringLiteral("ctrl"), QStringLiteral("alt"),
                                QStringLiteral("meta"), QStringLiteral("input method"), QStringLiteral("selection")};
        // Six paths and three characters give 18 rows. The comma is included because the field
        // already holds one.
        for (const QString &path : paths)
            for (const QString &c : {QStringLiteral("a"), QStringLiteral("-"), QStringLiteral(",")})
                QTest::newRow(qPrintable(path + QLatin1Char(' ') + c)) << path << c;
    }
    void everyInputPathIsFiltered()
    {
        QFETCH(QString, path);
        QFETCH(QString, character);
        if (path == QLatin1String("selection") && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("The platform has no selection (run under Xvfb for this path)");
        // A failed check returns from the function at once; the destructor still calls ShutDown
        // then. Declared before the fixture and the window, it is destroyed after them.
        struct TStarted
        {
            TStarted() { StartUp(); }
            ~TStarted() { ShutDown(); }
        } started;
        tv::test::TDocFixture f(QStringLiteral("<A><V>1.5</V></A>"));
        QWidget window;
        QVERIFY(tv::test::ShowActive(window));
        auto *edit = new TtvNumEdit(&window);
        edit->SetDecimalPointAllowed(true);
        edit->show();
        f.H(QStringLiteral("V"))->SetXMLInputControl(edit);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // The caret goes to the end so that a character let through would show up as "1,5a",
        // "1,5-" or "1,5,".
        edit->setCursorPosition(int(edit->text().size()));
        QCOMPARE(edit->text(), QStringLiteral("1,5"));

        const int key = character == QLatin1String("a") ? Qt::Key_A
                      : character == QLatin1String("-") ? Qt::Key_Minus
                                                        : Qt::Key_Comma;
        if (path == QLatin1String("input method")) {
            // Committed text arrives without a key event, so a filter on key presses alone would
            // let it in.
            QInputMethodEvent commit(QString(), {});
            commit.setCommitString(character);
            QApplication::sendEvent(edit, &commit);
        } else if (path == QLatin1String("selection")) {
            QGuiApplication::clipboard()->setText(character, QClipboard::Selection);
            // The middle button pastes the selection at the click, here near the right edge and
            // behind the short text.
            QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
        } else {
            const Qt::KeyboardModifiers mod = path == QLatin1String("ctrl") ? Qt::ControlModifier
                                            : path == QLatin1String("alt")  ? Qt::AltModifier
                                            : path == QLatin1String("meta") ? Qt::MetaModifier
                                                                            : Qt::NoModifier;
            // Built by hand so that the event carries the plain character together with the
            // modifier; a real Ctrl+A would normally bring a control character.
            QKeyEvent press(QEvent::KeyPress, key, mod, character);
            QApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, key, mod, character);
            QApplication::sendEvent(edit, &release);
        }
        QCOMPARE(edit->text(), QStringLiteral("1,5"));
        QCOMPARE(f.Text(QStringLiteral("V")), QStringLiteral("1.5"));
        // The digits still get in the same way.
        edit->deselect();
        edit->setCursorPosition(int(edit->text().size()));
        QInputMethodEvent digit(QString(), {});
        digit.setCommitString(QStringLiteral("2"));
        // Shows that the field still takes input, so the unchanged text above came from filtering
        // and not from a dead control.
        QApplication::sendEvent(edit, &digit);
        QCOMPARE(edit->text(), QStringLiteral("1,52"));
        QCOMPARE(f.Text(QStringLiteral("V")), QStringLiteral("1.52"));
    }
};

QTEST_MAIN(TestUtv4NumEdit)
#include "tst_Utv4NumEdit.moc"
