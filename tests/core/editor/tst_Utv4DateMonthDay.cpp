#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4DateMonthDay.h"
#include "core/model/Startup.h"

#include "EditorFixture.h"
#include "TestSupport.h"

#include <QTest>

using namespace tv;
using namespace Qt::StringLiterals;
using tv::test::TDocFixture;

namespace {

// The boxes as shown, "." for an empty box.
QString Shown(const TFramedBoxes *Boxes)
{
    QString s;
    for (int i = 0; i < Boxes->ColCount(); ++i)
        s += Boxes->Value(i).isNull() ? QChar(u'.') : Boxes->Value(i);
    return s;
}

} // namespace

class TestUtv4DateMonthDay final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpCodeLists();
        StartUpEditor();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase()
    {
        SetApplicationActiveQuery({});
        ShutDownEditor();
        ShutDownCodeLists();
        ShutDown();
    }

    void layout()
    {
        TtvDateMonthDay boxes;
        QCOMPARE(boxes.ColCount(), 5);
        QCOMPARE(boxes.DefaultColWidth(), 12);
        QCOMPARE(boxes.DefaultRowHeight(), 24);
        QCOMPARE(boxes.height(), 24);
        QCOMPARE(boxes.font().family(), u"Times New Roman"_s);
        QCOMPARE(boxes.font().pixelSize(), 16);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(boxes.IsFixed(i), i == 2);
        QCOMPARE(boxes.Value(2), QChar(u'\u2013'));
        QCOMPARE(boxes.FixedCellValue(2), QChar(u'-'));
    }

    // What a value shows and what the boxes give back.
    void values_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("readBack");
        const QString d(QChar(u'\u2013'));
        QTest::newRow("month-day") << u"--03-15"_s << u"03"_s + d + u"15"_s << u"--03-15"_s;
        QTest::newRow("empty") << QString() << u".."_s + d + u".."_s << QString();
        // Four characters or fewer, or no leading hyphens: to the boxes as they are.
        QTest::newRow("digits only") << u"0315"_s << u"03"_s + d + u"15"_s << u"--03-15"_s;
        QTest::newRow("month and day, no hyphens in front") << u"03-15"_s << u"03"_s + d + u"15"_s << u"--03-15"_s;
        QTest::newRow("hyphens and a short rest") << u"--12"_s << u".."_s + d + u".."_s << QString();
    }
    void values()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QFETCH(QString, readBack);
        TtvDateMonthDay boxes;
        boxes.SetXMLValue(value);
        QCOMPARE(Shown(&boxes), shown);
        QCOMPARE(boxes.GetXMLValue(), readBack);
    }

    // Typing fills month and day; each key reaches the bound element behind "--", and a
    // partly filled input gives a blank for each empty box.
    void typingWritesTheElement()
    {
        TDocFixture f(u"<A><V/></A>"_s);
        QWidget window;
        auto *boxes = new TtvDateMonthDay(&window);
        QVERIFY(test::ShowActive(window));
        f.H(u"V"_s)->SetXMLInputControl(boxes);
        boxes->setFocus();
        QTest::keyClicks(boxes, u"1"_s);
        QCOMPARE(f.Text(u"V"_s), u"--1 -  "_s);
        QTest::keyClicks(boxes, u"231"_s);
        QCOMPARE(f.Text(u"V"_s), u"--12-31"_s);
        QCOMPARE(boxes->GetXMLValue(), u"--12-31"_s);
    }

    // A value shown from the element stays there as it was: binding writes nothing back,
    // and neither does reading the boxes.
    void bindingWritesNothing_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("digits only") << u"0315"_s;
        QTest::newRow("month-day") << u"--03-15"_s;
        QTest::newRow("not a month-day") << u"März"_s;
    }
    void bindingWritesNothing()
    {
        QFETCH(QString, value);
        TDocFixture f(u"<A><V>%1</V></A>"_s.arg(value));
        TtvDateMonthDay boxes;
        f.H(u"V"_s)->SetXMLInputControl(&boxes);
        boxes.GetXMLValue();
        QCOMPARE(f.Text(u"V"_s), value);
        QCOMPARE(f.Propagations, 0);
    }
};

QTEST_MAIN(TestUtv4DateMonthDay)
#include "tst_Utv4DateMonthDay.moc"
