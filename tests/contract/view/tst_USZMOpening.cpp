/*
 * Checks the wording, places and fonts of the stripes that open a contract. Two stripe classes
 * have a fixed content and are compared label by label with expected lists, while a third serves
 * seven types and is switched by SetMode, which sets its texts and may hide the title and close
 * the gap. Both tests are table-driven: a _data slot supplies the rows and the slot of the same
 * name runs once for each, building a new stripe every time so that no state carries over.
 */
#include "contract/view/USZMOpening.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4Label.h"
#include "core/model/Startup.h"

#include <QtTest>

using namespace tv;
using namespace tv::contract::view;
using namespace Qt::StringLiterals;

class TestUSZMOpening final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // StartUp comes first here and ShutDown last in cleanupTestCase, so the editor part is up
        // only while the core part is.
        StartUp();
        StartUpEditor();
    }
    void cleanupTestCase()
    {
        ShutDownEditor();
        ShutDown();
    }

    // Supplies the rows of kftStripes. Values are streamed in the order of the addColumn calls,
    // and names, texts and bounds are parallel lists: entry i of each describes the same label.
    void kftStripes_data()
    {
        QTest::addColumn<bool>("single");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QRect>>("bounds");
        // Texts are compared exactly, so the blank that ends the first one counts. The labels run
        // down without overlap: 0+19 leaves 9 up to 28, 28+19 leaves 9 up to 56, 56+22 leaves 8 up
        // to 86, and 86+38 ends at 124, which is 10 above the bottom of the stripe.
        QTest::newRow("Kft") << false << QSize(666, 134)
                             << QStringList{u"tvlblRendelet"_s, u"tvlblMinta"_s, u"tvlblSzerzodes"_s, u"tvlblTagok"_s}
                             << QStringList{u"6. számú melléklet a 21/2006. (V. 18.) IM rendelethez "_s,
                                            u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA"_s,
                                            u"Társasági szerződés"_s,
                                            u"Alulírott tagok, szerződésminta alkalmazásával, a következők szerint "
                                            u"állapítják meg az alábbi korlátolt felelősségű társaság társasági "
                                            u"szerződését:"_s}
                             << QList<QRect>{{0, 0, 666, 19}, {0, 28, 666, 19}, {0, 56, 666, 22}, {0, 86, 666, 38}};
        // The second label is narrower and twice as high as in the row above. With 84 on its left
        // and 666-84-497 = 85 on its right it is centred to within a pixel. Its height of 38
        // pushes the third label down to 75, and the last one ends at 103+38 = 141 of 150.
        QTest::newRow("single-member Kft")
            << true << QSize(666, 150)
            << QStringList{u"tvlblRendelet"_s, u"tvlblMinta"_s, u"tvlblOkirat"_s, u"tvlblAlapito"_s}
            << QStringList{u"7. számú melléklet a 21/2006. (V. 18.) IM rendelethez "_s,
                           u"AZ EGYSZEMÉLYES KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG ALAPÍTÓ OKIRAT MINTÁJA"_s,
                           u"Alapító okirat"_s,
                           u"Alulírott alapító, szerződésminta alkalmazásával, a következők szerint állapítja meg "
                           u"az alábbi korlátolt felelősségű társaság alapító okiratát: "_s}
            << QList<QRect>{{0, 0, 666, 19}, {84, 28, 497, 38}, {0, 75, 666, 19}, {0, 103, 666, 38}};
    }
    void kftStripes()
    {
        // QFETCH finds a column by the variable's name, and the type must be the one given to
        // addColumn, so renaming or retyping one side means changing the other.
        QFETCH(bool, single);
        QFETCH(QSize, size);
        QFETCH(QStringList, names);
        QFETCH(QStringList, texts);
        QFETCH(QList<QRect>, bounds);
        std::unique_ptr<TtvStripe> stripe;
        if (single)
            stripe = std::make_unique<TtvSzerzodesmintaKezdeteEgyszKft>();
        else
            stripe = std::make_unique<TtvSzerzodesmintaKezdeteKft>();
        QCOMPARE(stripe->size(), size);
        // Pixel sizes by position, the same for both stripes. The loop below runs over names, so a
        // row may list at most four labels.
        const int sizes[] = {16, 16, 19, 16};
        for (int i = 0; i < names.size(); ++i) {
            // Looked up by object name: a renamed label gives null, and the QVERIFY ends the test
            // before the pointer is used.
            auto *label = stripe->findChild<TtvLabel *>(names.at(i));
            QVERIFY(label);
            QCOMPARE(label->text(), texts.at(i));
            QCOMPARE(label->geometry(), bounds.at(i));
            QCOMPARE(label->font().family(), u"Times New Roman"_s);
            QCOMPARE(label->font().pixelSize(), sizes[i]);
            QVERIFY(label->Printable());
            // The first three are headings, the last the preamble.
            QCOMPARE(label->font().bold(), i < 3);
            // The styles fall away going down: label 0 is bold, italic and underlined, label 1
            // bold and italic, label 2 just bold, and label 3 has none of them.
            QCOMPARE(label->font().italic(), i < 2);
            QCOMPARE(label->font().underline(), i == 0);
            QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), i < 3);
        }
    }

    // Supplies the rows of sharedStripe, with type passed to SetMode as it stands. An empty title
    // does more than give a text: it makes the test expect a hidden title label and the other two
    // moved up.
    void sharedStripe_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("preamble");
        QTest::newRow("Kft") << 1 << QString() << u"Társasági szerződés"_s
                             << u"Alulírott tagok, szerződésminta alkalmazásával, a következők szerint állapítják meg "
                                u"az alábbi korlátolt felelősségű társaság társasági szerződését:"_s;
        QTest::newRow("1szKft") << 2 << QString() << u"Alapító okirat"_s
                                << u"Alulírott alapító, szerződésminta alkalmazásával, a következők szerint állapítja "
                                   u"meg az alábbi korlátolt felelősségű társaság alapító okiratát:"_s;
        QTest::newRow("Bt") << 3 << u"A BETÉTI TÁRSASÁG SZERZŐDÉSMINTÁJA"_s << u"Társasági szerződés"_s
                            << u"Alulírott tagok, szerződésminta alkalmazásával, a következők szerint állapítják meg "
                               u"az alábbi betéti társaság társasági szerződését:"_s;
        QTest::newRow("Kkt") << 4 << u"A KÖZKERESETI TÁRSASÁG SZERZŐDÉSMINTÁJA"_s << u"Társasági szerződés"_s
                             << u"Alulírott tagok, szerződésminta alkalmazásával, a következők szerint állapítják meg "
                                u"az alábbi közkereseti társaság társasági szerződését:"_s;
        QTest::newRow("Ec") << 5 << u"AZ EGYÉNI CÉG ALAPÍTÓ OKIRAT MINTÁJA"_s << u"Alapító okirat"_s
                            << u"Alulírott alapító, szerződésminta alkalmazásával, a következők szerint állapítja meg "
                               u"az alábbi egyéni cég alapító okiratát:"_s;
        QTest::newRow("Zrt") << 6 << u"A ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA"_s
                             << u"Alapszabály"_s
                             << u"Alulírott részvényesek, szerződésminta alkalmazásával, a következők szerint "
                                u"állapítják meg az alábbi zártkörűen működő részvénytársaság alapszabályát:"_s;
        QTest::newRow("1szZrt") << 7 << u"AZ EGYSZEMÉLYES ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA"_s
                                << u"Alapszabály"_s
                                << u"Alulírott részvényes, szerződésminta alkalmazásával, a következők szerint "
                                   u"állapítja meg az alábbi egyszemélyes zártkörűen működő részvénytársaság "
                                   u"alapszabályát:"_s;
    }
    void sharedStripe()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QString, kind);
        QFETCH(QString, preamble);
        TtvSSzerzodesmintaKezdete stripe;
        QCOMPARE(stripe.size(), QSize(650, 124));
        // Read before SetMode, which may move the labels, so these are the places the later checks
        // measure against.
        const QRect titleAt = stripe.tvLabel1->geometry();
        const QRect kindAt = stripe.tvLabel2->geometry();
        const QRect preambleAt = stripe.tvLabel3->geometry();
        stripe.SetMode(type);
        // For types 1 and 2 the title is a null QString, which compares equal to an empty one.
        QCOMPARE(stripe.tvLabel1->text(), title);
        QCOMPARE(stripe.tvLabel2->text(), kind);
        QCOMPARE(stripe.tvLabel3->text(), preamble);
        // Taken from the type, not from the title, so the weights are checked on their own. In the
        // rows the two agree: type 2 is limited and has no title, type 3 is not limited and has
        // one.
        const bool limited = type <= 2;
        // Uses isHidden and not isVisible because the stripe is never shown: isVisible would be
        // false even for a title that is meant to appear.
        QCOMPARE(stripe.tvLabel1->isHidden(), title.isEmpty());
        if (title.isEmpty()) {
            // Moved up, and the stripe closes up under the preamble.
            QCOMPARE(stripe.tvLabel2->y(), titleAt.y());
            QCOMPARE(stripe.tvLabel3->y(), kindAt.y());
            // The preamble's top is now kindAt.y(), so adding its height gives its bottom edge,
            // and the stripe must end exactly there with no margin.
            QCOMPARE(stripe.height(), kindAt.y() + preambleAt.height());
        } else {
            QCOMPARE(stripe.tvLabel2->geometry(), kindAt);
            QCOMPARE(stripe.tvLabel3->geometry(), preambleAt);
            QCOMPARE(stripe.height(), 124);
            QVERIFY(stripe.tvLabel1->font().bold() && stripe.tvLabel1->font().italic());
        }
        // The weight changes sides with the type: for type 2 the kind is bold and the preamble
        // plain, for type 3 the other way round.
        QCOMPARE(stripe.tvLabel2->font().bold(), limited);
        QCOMPARE(stripe.tvLabel3->font().bold(), !limited);
        QVERIFY(stripe.tvLabel3->wordWrap());
    }
};

// Defines main, so this test has to be built as a program of its own, apart from other files that
// use the macro.
QTEST_MAIN(TestUSZMOpening)
#include "tst_USZMOpening.moc"
