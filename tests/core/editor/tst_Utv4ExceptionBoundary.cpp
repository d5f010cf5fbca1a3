#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/model/UsrMessages.h"
#include "platform/rtl/Exception.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <stdexcept>

using namespace tv;

namespace {

// A widget whose key handler runs model code that may raise.
class TRaisingWidget final : public QWidget
{
public:
    std::function<void()> OnKey;
    int Keys = 0;

protected:
    void keyPressEvent(QKeyEvent *Event) override
    {
        Event->accept();
        ++Keys;
        if (OnKey)
            OnKey();
    }
};

} // namespace

class TestUtv4ExceptionBoundary final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        FMessages.Clear();
        SetMessageService(&FMessages);
    }
    void cleanup() { SetMessageService(nullptr); }

    // An exception out of an event handler is reported and the loop goes on.
    void eventHandlerThatRaises_data()
    {
        QTest::addColumn<int>("kind"); // 0: the program's own, 1: a logic error, 2: something else
        QTest::addColumn<QString>("text");
        QTest::newRow("program exception") << 0 << QStringLiteral("A dátum kitöltése nem megfelelő.");
        QTest::newRow("logic error") << 1 << QStringLiteral("Belső programhiba: index");
        QTest::newRow("unknown") << 2 << QStringLiteral("Belső programhiba: ismeretlen kivétel.");
    }
    void eventHandlerThatRaises()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        TRaisingWidget w;
        w.OnKey = [kind] {
            switch (kind) {
            case 0: throw Exception(QStringLiteral("A dátum kitöltése nem megfelelő."));
            case 1: throw std::out_of_range("index");
            default: throw 42;
            }
        };
        if (kind != 0)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Belső programhiba")));
        QTest::keyClick(&w, Qt::Key_A);
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().at(0).Icon, miError);
        QCOMPARE(FMessages.Messages().at(0).Text, text);
        // The next event is delivered as usual.
        w.OnKey = {};
        QTest::keyClick(&w, Qt::Key_B);
        QCOMPARE(w.Keys, 2);
        QCOMPARE(FMessages.Messages().size(), 1);
    }

    // A lambda connected with GuardedConnect gets the signal's arguments, or none, and
    // what it raises ends at the signal.
    void guardedLambdas()
    {
        QLineEdit edit;
        QStringList seen;
        int plain = 0;
        GuardedConnect(&edit, &QLineEdit::textEdited, &edit, [&](const QString &text) {
            seen << text;
            if (text == QLatin1String("x!"))
                throw Exception(QStringLiteral("Hibás érték."));
        });
        GuardedConnect(&edit, &QLineEdit::textEdited, &edit, [&] { ++plain; });
        QTest::keyClicks(&edit, QStringLiteral("x!y"));
        QCOMPARE(seen, (QStringList{QStringLiteral("x"), QStringLiteral("x!"), QStringLiteral("x!y")}));
        QCOMPARE(plain, 3); // the raising lambda did not keep the next one from its call
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().at(0).Text, QStringLiteral("Hibás érték."));
    }

private:
    TRecordingMessageService FMessages;
};

int main(int argc, char *argv[])
{
    TtvApplication app(argc, argv);
    TestUtv4ExceptionBoundary test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Utv4ExceptionBoundary.moc"
