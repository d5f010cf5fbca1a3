/*
 * Tests a chain of section bands on a paper, where each band stands for one sub-entry of an XML
 * section and its Folytatás box says whether another follows. Ticking the last box creates a
 * sub-entry and a band; unticking one asks first and then drops what follows it in the chain.
 * Questions go to one shared recorder, which is installed before the first test, emptied before
 * each and given its answer before the action that asks. The last test renders a longer paper and
 * checks single pixels.
 */
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Date.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"

#include "EditorFixture.h"
#include "SectionFixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using tv::test::SubEntries;
using tv::test::TSectionPaper;

namespace {

// A band with a caption and a boxed date bound to the "Dátum" child of its handler.
class TDateBand : public TtvStripe
{
public:
    TV_STRIPE_CLASS(TDateBand)
    explicit TDateBand(QWidget *AOwner = nullptr) : TtvStripe(AOwner)
    {
        resize(680, 64);
        Caption = new QLabel(this);
        Caption->setGeometry(10, 14, 300, 20);
        Dátum = new TtvDate(this);
        Dátum->move(330, 8);
    }
    // The caption number comes from the n attribute, so an n of 3 reads "3. A változás időpontja".
    // Without a handler the caption stays empty, and without a Dátum child the date field is left
    // unbound.
    void AssignControls() override
    {
        TtvStripe::AssignControls();
        int position = 0;
        if (TtvNodeHandler *h = NodeHandler()) {
            Caption->setText(QStringLiteral("%1. A változás időpontja").arg(h->XMLNode().Attribute(QStringLiteral("n"))));
            if (TtvNodeHandler *d = h->GetChild(QStringLiteral("Dátum"), position))
                d->SetXMLInputControl(Dátum);
        }
    }
    QLabel *Caption;
    TtvDate *Dátum;
};

// Must match the program's message letter for letter, since the unticking test compares the
// recorded text with it.
const QString Question = QStringLiteral("A rovat folytatásának alrovataiban lévő adatok elvesznek. Biztosan folytatja?");
} // namespace

class TestUtv4Section final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        SetApplicationActiveQuery([] { return true; });
        // Hands over the address of a member, so cleanupTestCase withdraws it while this object is
        // still alive.
        SetMessageService(&FMessages);
    }
    void cleanupTestCase()
    {
        SetMessageService(nullptr);
        SetApplicationActiveQuery({});
        ShutDown();
    }
    // Qt Test calls this before each test and each data row, so a question from the Yes row is not
    // counted in the No row.
    void init() { FMessages.Clear(); }

    void tickingTheOnlyBandAddsASubEntryAndABand()
    {
        TSectionPaper p(dtRegistration, QString());
        QCOMPARE(p.Count(), 1);
        // Later positions follow from this height: the second band starts at y = 111 and two bands
        // make a paper of 222.
        QCOMPARE(p.Ref(0)->Size().height(), 111);
        QVERIFY(!p.Frame(0)->Folytatás->Checked());
        QCOMPARE(p.Ref(0)->Alrovat(), p.Rovat->Alrovatok().first());

        TtvCheckBox *box = p.Frame(0)->Folytatás;
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->Checked());
        QCOMPARE(p.Rovat->Alrovatok().size(), 2);
        QCOMPARE(p.Count(), 2);
        QCOMPARE(p.Ref(0)->NextSection(), p.Ref(1));
        QCOMPARE(p.Ref(1)->Alrovat(), p.Rovat->Alrovatok().at(1));
        QVERIFY(p.Frame(1));
        QVERIFY(!p.Frame(1)->Folytatás->Checked());
        QCOMPARE(p.Ref(1)->Position().y(), 111);
        QCOMPARE(p.Paper->PaperHeight(), 222);
        // Adding a band must not take the keyboard focus from the box that was just ticked.
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(FMessages.Messages().isEmpty());

        // Typing in the new band reaches the new sub-entry's element.
        p.Frame(1)->Név->setFocus();
        QTRY_VERIFY(p.Frame(1)->Név->hasFocus());
        QTest::keyClicks(p.Frame(1)->Név, QStringLiteral("Kiss"));
        QCOMPARE(static_cast<tv::test::TTestAlrovat *>(p.Rovat->Alrovatok().at(1))->Név->XMLNode().Text(),
                 QStringLiteral("Kiss"));
    }

    void untickingTheFirstOfThree_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(idYes);
        QTest::newRow("No") << int(idNo);
    }
    void untickingTheFirstOfThree()
    {
        QFETCH(int, answer);
        // Declared before the paper because the handler below writes to it by reference; it is
        // therefore destroyed after the paper.
        QList<int> countsAfterEachRemoval;
        TSectionPaper p(dtChange, SubEntries(3), 0, [&](TtvPaper &Paper, TSectionReference *First) {
            HookSectionReference(Paper, First);
            // Taken after HookSectionReference so that the wrapper passes calls on to the handler
            // in place by then. It is captured by value, as is the paper pointer, because this
            // set-up lambda has ended when the box is unticked.
            const auto discontinue = First->OnDiscontinueSection();
            First->SetOnDiscontinueSection([&, discontinue, paper = &Paper](TSectionReference *R) {
                discontinue(R);
                countsAfterEachRemoval << paper->StripeReferenceList().Count();
            });
        });
        QCOMPARE(p.Count(), 3);
        QCOMPARE(p.Paper->PaperHeight(), 333);
        // The question is asked and answered inside the key click, so the answer has to be waiting
        // beforehand.
        FMessages.SetNextAnswer(answer);
        TtvCheckBox *box = p.Frame(0)->Folytatás;
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, Question);
        if (answer == idYes) {
            QVERIFY(!box->Checked());
            QCOMPARE(p.Count(), 1);
            QCOMPARE(p.Rovat->Alrovatok().size(), 1);
            QCOMPARE(p.Rovat->XMLNode().ChildNodes().Count(), 1);
            QVERIFY(!p.Ref(0)->NextSection());
            QCOMPARE(p.Paper->PaperHeight(), 111);
            // From the far end of the chain: the third band went first.
            QCOMPARE(countsAfterEachRemoval, (QList<int>{3, 2, 1}));
        } else {
            // Refusing leaves the box ticked, in step with the sub-entries that still follow.
            QVERIFY(box->Checked());
            QCOMPARE(p.Count(), 3);
            QCOMPARE(p.Rovat->Alrovatok().size(), 3);
            QCOMPARE(p.Paper->PaperHeight(), 333);
            QVERIFY(countsAfterEachRemoval.isEmpty());
        }
    }

    void fourLoadedSubEntriesGiveFourChainedBands()
    {
        TSectionPaper p(dtChange, SubEntries(4));
        QCOMPARE(p.Count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(p.Ref(i)->Alrovat(), p.Rovat->Alrovatok().at(i));
            // A box is ticked exactly when a sub-entry follows: the first three of the four, not
            // the last.
            QCOMPARE(p.Frame(i)->Folytatás->Checked(), i < 3);
            QCOMPARE(p.Frame(i)->Név->text(), QStringLiteral("n%1").arg(i + 1));
            QCOMPARE(p.Ref(i)->NextSection(), i < 3 ? p.Ref(i + 1) : nullptr);
            QCOMPARE(p.Ref(i)->Position().y(), 111 * i);
        }
        QVERIFY(FMessages.Messages().isEmpty());
    }

    void bandScrolledOutAndBackShowsItsBoxTicked()
    {
        TSectionPaper p(dtChange, SubEntries(3), 40);
        QCOMPARE(p.Count(), 43);
        p.Paper->verticalScrollBar()->setValue(p.Paper->verticalScrollBar()->maximum());
        // A reference outlives its stripe: the band's widget is given up out of view while the
        // reference keeps its sub-entry.
        QVERIFY(!p.Ref(0)->Stripe());
        QVERIFY(!p.Ref(1)->Stripe());
        QCOMPARE(p.Ref(0)->Alrovat(), p.Rovat->Alrovatok().at(0));
        p.Paper->verticalScrollBar()->setValue(0);
        QVERIFY(p.Frame(0)->Folytatás->Checked());
        QVERIFY(p.Frame(1)->Folytatás->Checked());
        QVERIFY(!p.Frame(2)->Folytatás->Checked());
        QCOMPARE(p.Frame(1)->Név->text(), QStringLiteral("n2"));
        QCOMPARE(p.Frame(0)->Alrovat(), p.Rovat->Alrovatok().at(0));

        // The restored box still works: unticking the second band drops the third.
        FMessages.SetNextAnswer(idYes);
        // Set from code instead of by key, which asks and removes the band just the same: 43 - 1 =
        // 42.
        p.Frame(1)->Folytatás->SetChecked(false);
        QCOMPARE(p.Count(), 42);
        QCOMPARE(p.Rovat->Alrovatok().size(), 2);
        QVERIFY(p.Ref(0)->NextSection() == p.Ref(1));
        QVERIFY(!p.Ref(1)->NextSection());
    }

    // A request-like paper: grey ground, the white paper with its shadow, a dozen bands of
    // dates and one section chain. TV_SCREENSHOT names a file to keep the picture in.
    void pictureOfARequestPaper()
    {
        TSectionPaper p(dtChange, SubEntries(3));
        // Builds nine date entries such as 2024-01-11 and 2024-08-18, with every third left empty.
        // The pattern yields valid dates only for a single-digit i.
        tv::test::TDocFixture dates(QStringLiteral("<A>%1</A>").arg([] {
            QString xml;
            for (int i = 1; i <= 9; ++i)
                xml += QStringLiteral("<B n=\"%1\"><Dátum>%2</Dátum></B>")
                           .arg(i)
                           .arg(i % 3 == 0 ? QString() : QStringLiteral("2024-0%1-1%1").arg(i));
            return xml;
        }()));
        TtvPaper &paper = *p.Paper;
        p.Window.resize(1000, 700);
        paper.setGeometry(0, 0, 1000, 700);
        paper.DisableUpdate();
        paper.SetPaperWidth(900);
        paper.SetPadding(QMargins(106, 96, 0, 96));
        for (IXMLNode n = dates.Doc->XMLDocument().DocumentElement().FirstChild(); n; n = n.NextSibling())
            paper.AppendStripeReferenceOfClass(TDateBand::StaticStripeClass(), dates.Doc->GetHandler(n), true);
        paper.StripeReferenceList().AlignAllElements();
        paper.EnableUpdate();
        paper.AutoAdjustPaperSize();
        QCoreApplication::processEvents();
        // Three section bands and nine date bands. At their built heights they take 3 x 111 + 9 x
        // 64 = 909 pixels, more than the 700 of the view, so the scroll bar has to appear.
        QCOMPARE(paper.StripeReferenceList().Count(), 12);
        QTRY_VERIFY(paper.verticalScrollBar()->isVisible());
        const QImage image = paper.grab().toImage();

        const int right = paper.PaperShapeRect().right();
        QCOMPARE(paper.PaperShapeRect().left(), 4);
        QCOMPARE(image.pixelColor(2, 300), paper.Color());
        // Column 60 lies within the left padding of 106 pixels, so no band covers the white there.
        QCOMPARE(image.pixelColor(60, 300), QColor(Qt::white));
        QCOMPARE(image.pixelColor(4, 300), QColor(Qt::black));
        // The shadow is five columns wide, from ShadowColor(0) next to the edge to ShadowColor(4);
        // the sixth column is ground again.
        QCOMPARE(image.pixelColor(right + 1, 300), paper.ShadowColor(0));
        QCOMPARE(image.pixelColor(right + 5, 300), paper.ShadowColor(4));
        QCOMPARE(image.pixelColor(right + 6, 300), paper.Color());
        QTemporaryDir dir;
        QVERIFY(image.save(dir.filePath(QStringLiteral("paper.png"))));
        // At the far end the paper's bottom edge and its shadow are in view.
        paper.verticalScrollBar()->setValue(paper.verticalScrollBar()->maximum());
        const QImage bottom = paper.grab().toImage();
        const int edge = paper.PaperShapeRect().bottom();
        // Leaves room for the five shadow rows, so that edge + 5 is still inside the picture.
        QVERIFY(edge < paper.viewport()->height() - 5);
        QCOMPARE(bottom.pixelColor(300, edge), QColor(Qt::black));
        QCOMPARE(bottom.pixelColor(300, edge + 1), paper.ShadowColor(0));
        QCOMPARE(bottom.pixelColor(300, edge + 5), paper.ShadowColor(4));
        // The temporary directory goes away with its contents, so a picture is kept only when the
        // variable names a file. A name such as paper.png also gives paper-bottom.png.
        if (const QString keep = qEnvironmentVariable("TV_SCREENSHOT"); !keep.isEmpty()) {
            QVERIFY(image.save(keep));
            QVERIFY(bottom.save(QString(keep).replace(QStringLiteral(".png"), QStringLiteral("-bottom.png"))));
        }
    }

private:
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestUtv4Section)
#include "tst_Utv4Section.moc"
