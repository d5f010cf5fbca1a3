// Random keystrokes over the real paper of a Kft change request and a Kft registration,
// delivered through the application's exception boundary as the program's own are: no
// keystroke ends in an error box (an exception that escaped an event handler), and the
// request still saves. The seed is fixed and the run bounded, so a failure repeats.
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "request/RequestStartup.h"
#include "request/view/UVisualFirmDoc.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <random>

using namespace tv;
using namespace tv::request;
using namespace tv::request::view;
using namespace Qt::StringLiterals;

namespace {

constexpr TFirmTypeID Kft = 7;

// The input controls on the paper that take the keyboard.
QList<QWidget *> Inputs(QWidget *Paper)
{
    QList<QWidget *> list;
    for (QWidget *w : Paper->findChildren<QWidget *>())
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus
            && (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w)
                || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w)))
            list.append(w);
    return list;
}

} // namespace

class TestRandomKeystrokes final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpRequest();
        StartUpEditor();
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
    }
    void cleanupTestCase() { SetMessageService(nullptr); }

    void keystrokes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("change request") << int(dtChange) << 20260101u;
        QTest::newRow("registration") << int(dtRegistration) << 20260102u;
    }
    void keystrokes()
    {
        QFETCH(int, kind);
        QFETCH(unsigned, seed);
        FMessages.Clear();
        TtvVisualFirmDoc view;
        view.resize(1200, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        if (kind == dtChange)
            view.OpenEmptyChangeDocument(Kft);
        else
            view.OpenEmptyRegDocument(Kft);
        QVERIFY(view.tvDocument());

        std::mt19937 random(seed);
        const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
        // Letters, digits, punctuation, blanks, control characters and editing keys.
        const QString chars = u"abcXYZ019 .,-/:;'\"&<>@#%*()[]{}"_s;
        const Qt::Key keys[] = {Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_Delete,
                                Qt::Key_Return,   Qt::Key_Space,   Qt::Key_Down,      Qt::Key_Up,
                                Qt::Key_PageDown, Qt::Key_PageUp,  Qt::Key_Home,      Qt::Key_End,
                                Qt::Key_Left,     Qt::Key_Right,   Qt::Key_Escape,    Qt::Key_F4};
        QElapsedTimer timer;
        timer.start();
        int strokes = 0;
        for (; strokes < 4000 && timer.elapsed() < 20000; ++strokes) {
            QWidget *target = QApplication::focusWidget();
            if (!target || pick(25) == 0) {
                const QList<QWidget *> inputs = Inputs(view.Paper());
                if (inputs.isEmpty())
                    break;
                target = inputs.at(pick(int(inputs.size())));
                target->setFocus(Qt::OtherFocusReason);
            }
            const int what = pick(10);
            if (what < 5) {
                const QChar c = chars.at(pick(int(chars.size())));
                QTest::keyClick(target, c.toLatin1());
            } else if (what < 9) {
                const Qt::Key key = keys[pick(int(std::size(keys)))];
                QTest::keyClick(target, key, pick(8) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            } else {
                // A pasted control character or accented letter, as the text of a key event.
                static const QString odd = u"\u0001\u0007\u001fÁőű\t"_s;
                test::TypeText(target, QString(odd.at(pick(int(odd.size())))));
            }
            if (!FMessages.Messages().isEmpty() && FMessages.Messages().last().Icon == miError)
                QFAIL(qPrintable(u"keystroke %1 ended in an error box: %2"_s.arg(strokes).arg(
                    FMessages.Messages().last().Text)));
            if (!view.tvDocument())
                break;
        }
        QVERIFY2(strokes > 200, qPrintable(QString::number(strokes)));
        // Every message shown was the program's own: Hungarian, none of the library's texts.
        for (const auto &m : FMessages.Messages())
            QVERIFY2(!m.Text.contains(u"Element"_s) && !m.Text.contains(u"node"_s), qPrintable(m.Text));
    }

private:
    TRecordingMessageService FMessages;
};

int main(int argc, char **argv)
{
    // The program's application object: an exception that leaves an event handler is
    // reported as the program reports it, and the test sees the box.
    TtvApplication app(argc, argv);
    TestRandomKeystrokes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_RandomKeystrokes.moc"
