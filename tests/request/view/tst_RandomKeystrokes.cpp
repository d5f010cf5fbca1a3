// Random keystrokes over the real paper of a Kft change request, a Kft registration and a
// saved request whose values a file split by comments and CDATA sections, delivered
// through the application's exception boundary as the program's own are: no keystroke
// ends in an error box (an exception that escaped an event handler), and the request
// still saves, or the save names the field that holds what no file can. The seed is
// fixed and the run bounded, so a failure repeats.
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
#include <QFile>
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
        QTest::newRow("values in pieces") << int(dtNone) << 20260103u;
        // Refused on open now; opened, its values were read as text at keystrokes.
        QTest::newRow("values holding elements") << int(dtNone) + 100 << 20260104u;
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
        else if (kind == dtRegistration)
            view.OpenEmptyRegDocument(Kft);
        else if (kind == dtNone)
            QVERIFY(view.OpenFile(SavedInPieces(false)));
        else if (!view.OpenFile(SavedInPieces(true))) {
            QCOMPARE(FMessages.Messages().size(), 1);
            QVERIFY(FMessages.Messages().first().Text.contains(u"sérült"_s));
            return;
        }
        QVERIFY(view.tvDocument());
        QCOMPARE(FMessages.Messages().size(), 0);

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
        for (; strokes < 4000 && timer.elapsed() < 60000; ++strokes) {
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
        if (view.tvDocument()) {
            view.SetSaveFileNameQuery([this](const QString &) { return FDir.filePath(u"typed.xml"_s); });
            FMessages.SetNextAnswer(idOK); // saved although faulty
            if (!view.SaveFileAs())
                QVERIFY2(FMessages.Messages().last().Text.contains(u"mezőben"_s),
                         qPrintable(FMessages.Messages().last().Text));
        }
        // Every message shown was the program's own: Hungarian, none of the library's texts.
        for (const auto &m : FMessages.Messages())
            QVERIFY2(!m.Text.contains(u"Element"_s) && !m.Text.contains(u"node"_s), qPrintable(m.Text));
    }

private:
    // A saved change request whose company name, representative's name and every other
    // filled name hold a comment (or, with Elements, an element), and whose towns are
    // CDATA sections.
    QString SavedInPieces(bool Elements)
    {
        const QString name = FDir.filePath(Elements ? u"elements.xml"_s : u"pieces.xml"_s);
        {
            TtvVisualFirmDoc writer;
            writer.SetSaveFileNameQuery([&](const QString &) { return name; });
            writer.OpenEmptyChangeDocument(Kft);
            const IXMLNode request = writer.tvDocument()->XMLDocument().DocumentElement().FirstChild();
            int filled = 0;
            FillNames(request, filled);
            FMessages.SetNextAnswer(idOK);
            if (filled == 0 || !writer.SaveFileAs())
                return QString();
        }
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        QString text = QString::fromUtf8(f.readAll());
        f.close();
        text.replace(u"Kovács</nev:Név>"_s, Elements ? u"Kovács<nev:Név/> Anna</nev:Név>"_s
                                                     : u"Kovács<!--megjegyzés--> Anna</nev:Név>"_s);
        text.replace(u"<tc:Hely>Budapest</tc:Hely>"_s, u"<tc:Hely><![CDATA[Budapest]]></tc:Hely>"_s);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        f.write(text.toUtf8());
        FMessages.Clear();
        return name;
    }
    static void FillNames(const IXMLNode &Node, int &Filled)
    {
        for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling()) {
            if (c.NodeType() != ntElement)
                continue;
            if (c.LocalName() == u"Név"_s && !c.HasChildNodes()) {
                c.SetText(u"Kovács"_s);
                ++Filled;
            } else if (c.LocalName() == u"Hely"_s && !c.HasChildNodes()) {
                c.SetText(u"Budapest"_s);
            } else {
                FillNames(c, Filled);
            }
        }
    }

    QTemporaryDir FDir;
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
