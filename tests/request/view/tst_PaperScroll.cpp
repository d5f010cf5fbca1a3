// Scrolling the request paper by wheel, page keys and Tab: after every step no two shown
// frames overlap, every frame stands where its band is, and the focused control is in view.
// Runs over every saved request under tests/data and over a change request whose sixth of
// eight representatives has a delivery agent (its sheets grow the frame as it is bound).

#include "RequestFiles.h"
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Rovat.h"
#include "ModelSupport.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4PersonTypes.h"
#include "request/Utv4Request.h"
#include "request/view/RequestViewStartup.h"
#include "request/view/UVisualFirmDoc.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QListWidget>
#include <QVBoxLayout>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace tv;
using namespace tv::request;
using namespace tv::request::view;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Searches the tree below Node depth first and returns the first handler of type T, testing an
// element's own handler before going into its children. Root is passed on unchanged, since it is
// the one asked for handlers at every depth; Node itself is not tested.
template<class T> T *FindHandler(TtvNodeHandler *Root, const IXMLNode &Node)
{
    for (IXMLNode c = Node.FirstChild(); !c.IsNull(); c = c.NextSibling()) {
        if (auto *h = dynamic_cast<T *>(Root->GetHandler(c)))
            return h;
        if (T *h = FindHandler<T>(Root, c))
            return h;
    }
    // Null means that neither a child nor anything below one has such a handler; callers check for
    // it.
    return nullptr;
}

// A change request of a Kft with eight representatives, the sixth with a delivery agent.
void WriteEightRepresentatives(const QString &FileName)
{
    auto file = NewRequest(dtChange, 7);
    auto *sub = FindHandler<TAlrovat_13>(file->Request, file->Request->XMLNode());
    QVERIFY(sub);
    // Seven continuations turn the first representative into eight. The names count from 1, so i
    // == 5 is "Képviselő 6", the one that gets the delivery agent.
    for (int i = 0; i < 8; ++i) {
        Set(sub->TermészetesSzemély->Személymutató->Név, u"Képviselő %1"_s.arg(i + 1));
        if (i == 5)
            Set(sub->TermészetesSzemély->KézbesítésiMegbízott->CégAzonosító->Név, u"Posta Kft."_s);
        // Leaves before another continuation is made; without this the file would end with an
        // empty ninth representative.
        if (i == 7)
            break;
        // The continuation has to exist before NextSibling can step to it. The cast relies on the
        // continuation being of the same type as the one it continues.
        sub->ContinueAlrovat();
        sub = static_cast<TAlrovat_13 *>(sub->NextSibling());
        QVERIFY(sub);
    }
    SaveRequest(*file, FileName);
}

// Every saved request under tests/data that the program takes for one.
QStringList RequestFixtures()
{
    QStringList names;
    QDirIterator it(DataPath(QString()), {u"*.xml"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        // A fresh record for each file, so nothing read from the previous one can decide about
        // this one.
        TDocumentInformation info;
        GetFileDocumentInformation(name, info);
        if (info.DocumentKind == dkKérelem)
            names << name;
    }
    // A directory is listed in no fixed order; sorting keeps the test rows in the same order on
    // every machine.
    names.sort();
    return names;
}

// Checks the layout of one view's paper after each step. It holds references, so the view must
// outlive it. The checks inside Verify return from Verify alone when they fail, which is why the
// tests ask currentTestFailed after each call.
class TPaperCheck
{
public:
    explicit TPaperCheck(TtvVisualFirmDoc &View) : FView(View), FPaper(*View.Paper()) {}

    // The frames shown in the view and, after a step of the keyboard focus, the focused
    // control (the wheel and the page keys move the view, not the focus).
    void Verify(const QString &Step, bool FocusMoved = false) const
    {
        // Pending layout and scroll events are handled first, so that the positions read below are
        // settled ones.
        QCoreApplication::processEvents();
        const QRect view = FPaper.viewport()->rect();
        QList<const TtvStripe *> placed;
        // First pass, from the bands to their frames: a band without a frame, or with a hidden
        // one, has nothing to compare and is passed over.
        for (TStripeReference *reference : FPaper.DisplayedStripeReferences()) {
            const TtvStripe *stripe = reference->Stripe();
            if (!stripe || !stripe->isVisible())
                continue;
            // The band's top is where its margin begins, so a frame that aligns with margins
            // stands lower by the top margin: a band at 200 with a top margin of 8 expects its
            // frame at 208.
            const int top = FPaper.DisplayedTopPositionOf(reference)
                            + (stripe->AlignWithMargins() ? stripe->Margins().top() : 0);
            const QPoint expected(FPaper.DisplayedLeftPositionOf(reference), top);
            QVERIFY2(stripe->pos() == expected,
                     qPrintable(u"%1: %2 at %3,%4, its band at %5,%6"_s.arg(Step, QString::fromLatin1(
                                                                                      stripe->metaObject()->className()))
                                    .arg(stripe->x())
                                    .arg(stripe->y())
                                    .arg(expected.x())
                                    .arg(expected.y())));
            placed << stripe;
        }
        // Second pass, from the widgets back to the bands: a frame left behind in the viewport
        // with no band to account for it would escape the first pass. Only direct children are
        // taken, because a frame nested in another one would count as overlapping its parent.
        QList<const TtvStripe *> shown;
        for (const TtvStripe *stripe : FPaper.viewport()->findChildren<TtvStripe *>(Qt::FindDirectChildrenOnly))
            if (stripe->isVisible() && stripe->geometry().intersects(view)) {
                QVERIFY2(placed.contains(stripe),
                         qPrintable(u"%1: a frame no band shows is in view at %2"_s.arg(Step).arg(stripe->y())));
                shown << stripe;
            }
        // Each pair is compared once. Frames that merely touch pass: one at 0 that is 100 high
        // covers rows 0 to 99 and does not intersect one starting at 100.
        for (qsizetype i = 0; i < shown.size(); ++i)
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                         qPrintable(u"%1: frames at %2 (%3 high) and %4 overlap"_s.arg(Step)
                                        .arg(shown[i]->y())
                                        .arg(shown[i]->height())
                                        .arg(shown[j]->y())));
        QWidget *focus = QApplication::focusWidget();
        if (FocusMoved && focus && FPaper.viewport()->isAncestorOf(focus)) {
            // The control sits inside a frame, so its corner is mapped to the viewport before it
            // is compared with the visible area.
            const QRect r(focus->mapTo(FPaper.viewport(), QPoint(0, 0)), focus->size());
            // A control taller than the viewport can't be wholly inside it, so for such a one
            // showing any part is enough.
            const bool inView = r.height() > view.height() ? r.intersects(view) : view.contains(r);
            QVERIFY2(inView, qPrintable(u"%1: the focused %2 at %3,%4 is out of view"_s.arg(
                                            Step, QString::fromLatin1(focus->metaObject()->className()))
                                            .arg(r.x())
                                            .arg(r.y())));
        }
    }

    // The loops read both values anew on each step, because the range can change while frames are
    // bound and grow.
    int Position() const { return FPaper.verticalScrollBar()->value(); }
    int Maximum() const { return FPaper.verticalScrollBar()->maximum(); }

    // Positive notches turn the wheel up, negative ones down. A notch is 120 units of angle in Qt,
    // so Wheel(-5) sends -600. The event is delivered before the call returns.
    void Wheel(int Notches) const
    {
        QWidget *target = FPaper.viewport();
        const QPoint local = target->rect().center();
        QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, 120 * Notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }

private:
    TtvVisualFirmDoc &FView;
    TtvPaper &FPaper;
};

// The first control on the paper that takes the keyboard, focused.
bool FocusFirstControl(TtvPaper &Paper)
{
    // Takes the frames in band order and stops at the first control that qualifies. The result
    // tells whether that control really got the focus, which fails when the window is not active;
    // no second candidate is tried.
    for (TStripeReference *reference : Paper.DisplayedStripeReferences())
        for (QWidget *w : reference->Stripe() ? reference->Stripe()->findChildren<QWidget *>() : QList<QWidget *>())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                return QApplication::focusWidget() == w;
            }
    return false;
}

// A wheel notch at the middle of a widget, as the window system delivers it.
void WheelAt(QWidget *Target, int Notches)
{
    const QPoint local = Target->rect().center();
    QWheelEvent wheel(local, Target->mapToGlobal(local), QPoint(), QPoint(0, 120 * Notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Target, &wheel);
}

// A field of the paper offering many lines (the street types of an address).
TtvEditWithList *LongListField(TtvPaper &Paper)
{
    // The field must lie wholly inside the viewport and show its button, so that its list can be
    // opened where it stands. Null tells the caller to scroll on and ask again.
    for (TtvEditWithList *edit : Paper.viewport()->findChildren<TtvEditWithList *>())
        if (edit->isVisible() && edit->Lines().size() >= 40 && edit->ButtonVisible()
            && Paper.viewport()->rect().contains(QRect(edit->mapTo(Paper.viewport(), QPoint(0, 0)), edit->size())))
            return edit;
    return nullptr;
}

} // namespace

class TestPaperScroll final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpRequest();
        StartUpEditor();
        StartUpRequestView();
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
        // The directory is checked before the file is written into it; the first data row relies
        // on that file.
        QVERIFY(FDir.isValid());
        WriteEightRepresentatives(FDir.filePath(u"nyolc-képviselő.xml"_s));
    }
    void cleanupTestCase()
    {
        // The service is a member of this object, so the program lets go of the pointer before the
        // object is destroyed.
        SetMessageService(nullptr);
        ShutDownEditor();
        ShutDown();
    }

    void framesStayAtTheirBands_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("change request, 8 representatives, agent on the 6th")
            << FDir.filePath(u"nyolc-képviselő.xml"_s);
        const QString root = DataPath(QString());
        // The row is named by the path below the data directory, which keeps it free of the
        // machine's own folders.
        for (const QString &name : RequestFixtures())
            QTest::newRow(qPrintable(name.mid(root.size()))) << name;
    }
    void framesStayAtTheirBands()
    {
        QFETCH(QString, file);
        FMessages.Clear();
        TtvVisualFirmDoc view;
        view.SetMainWindowActiveQuery([] { return true; });
        view.resize(1280, 800);
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // A file recognised as a request can still be refused by the view; such a row is skipped
        // and does not fail.
        if (!view.OpenFile(file))
            QSKIP("the program does not open this file");
        TtvPaper &paper = *view.Paper();
        const TPaperCheck check(view);
        check.Verify(u"opened"_s);

        // The wheel, five notches a step, down to the bottom; Page Up from a field back to
        // the top, and Page Down a stretch.
        for (int step = 0; check.Position() < check.Maximum() && step < 400; ++step) {
            check.Wheel(-5);
            check.Verify(u"wheel down %1"_s.arg(step));
            if (QTest::currentTestFailed())
                return;
        }
        // Page keys go to the focused widget, and the wheel has not moved the focus, so a field in
        // the bands now displayed is focused first.
        QVERIFY(FocusFirstControl(paper));
        for (int step = 0; check.Position() > 0 && step < 200; ++step) {
            // The focused widget is asked for again at each press, since a key may move the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
            check.Verify(u"page up %1"_s.arg(step));
            if (QTest::currentTestFailed())
                return;
        }
        // Distinguishes arriving at the top from running out of the 200 presses.
        QCOMPARE(check.Position(), 0);
        for (int step = 0; check.Position() < check.Maximum() && step < 12; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
            check.Verify(u"page down %1"_s.arg(step));
            if (QTest::currentTestFailed())
                return;
        }
        for (int step = 0; check.Position() > 0 && step < 4; ++step) {
            check.Wheel(5);
            check.Verify(u"wheel up %1"_s.arg(step));
            if (QTest::currentTestFailed())
                return;
        }
        // Four wheel steps need not reach the top, so the Tab walk is given its starting point
        // directly.
        paper.verticalScrollBar()->setValue(0);

        // Tab from the top through the fields.
        QVERIFY(FocusFirstControl(paper));
        for (int step = 0; step < 150; ++step) {
            QWidget *focus = QApplication::focusWidget();
            // Tab may lead out of the paper; the walk ends there, as the rule about the focused
            // control applies to the paper's fields.
            if (!focus || !paper.isAncestorOf(focus))
                break;
            QTest::keyClick(focus, Qt::Key_Tab);
            // The focus has moved this time, so the focused control is checked as well.
            check.Verify(u"tab %1"_s.arg(step), true);
            if (QTest::currentTestFailed())
                return;
        }
        view.StoreCurrentXML();
    }

    // The shell sets no query of its own: a dialog over the paper is not the main window,
    // and the wheel over it scrolls the dialog's list, not the paper.
    void wheelOverADialogStaysInTheDialog()
    {
        TtvVisualFirmDoc view;
        view.resize(1280, 800);
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.OpenEmptyRegDocument(7);
        TtvPaper &paper = *view.Paper();
        // The bar clips the value to its range, so the position actually reached is read back. It
        // must be above zero, which shows that the paper can scroll at all.
        paper.verticalScrollBar()->setValue(400);
        const int before = paper.verticalScrollBar()->value();
        QVERIFY(before > 0);

        // Declared after the view, which is its parent, so it is destroyed first and takes itself
        // off the parent's list; the other way round the view would delete an object on the stack.
        QDialog dialog(&view);
        auto *list = new QListWidget(&dialog);
        for (int i = 0; i < 100; ++i)
            list->addItem(u"Sor %1"_s.arg(i));
        (new QVBoxLayout(&dialog))->addWidget(list);
        const QPoint corner = paper.mapToGlobal(QPoint(100, 100));
        dialog.setGeometry(QRect(corner, QSize(300, 300)));
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The point the wheel is sent to has to lie over the paper, or an unmoved paper would
        // prove nothing.
        QVERIFY(QRect(paper.mapToGlobal(QPoint(0, 0)), paper.size())
                    .contains(list->viewport()->mapToGlobal(list->viewport()->rect().center())));
        WheelAt(list->viewport(), -3);
        QCOMPARE(paper.verticalScrollBar()->value(), before);
        QVERIFY(list->verticalScrollBar()->value() > 0);
        dialog.close();
        view.StoreCurrentXML();
    }

    // The open drop-down of a paper field takes the wheel; the paper stays.
    void wheelOverAnOpenDropDownScrollsTheList()
    {
        TtvVisualFirmDoc view;
        view.resize(1280, 800);
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.OpenEmptyRegDocument(7);
        TtvPaper &paper = *view.Paper();
        TtvEditWithList *field = nullptr;
        // Each round looks before it scrolls, so the paper stays where the field was found. Sixty
        // rounds look at distances of 0, 200 and so on up to 11800 from the start.
        for (int step = 0; step < 60 && !(field = LongListField(paper)); ++step)
            paper.VertScrollBy(200);
        QVERIFY(field);
        // Read before the field is focused and its list opened, so the comparison below also
        // covers any scrolling those two steps might cause.
        const int before = paper.verticalScrollBar()->value();
        field->setFocus();
        field->DropListDown();
        QComboBox *combo = field->ComboBox();
        QVERIFY(combo);
        QAbstractItemView *items = combo->view();
        // The popup is shown through the event loop, so the check is retried until it is visible
        // or the time runs out.
        QTRY_VERIFY(items->isVisible());
        // A list that fits its popup could not move, and the check of its position would fail for
        // the wrong reason.
        QVERIFY(items->verticalScrollBar()->maximum() > 0);
        // The list may open scrolled to its current line, so the later position is compared with
        // this one and not with zero.
        const int listBefore = items->verticalScrollBar()->value();
        WheelAt(items->viewport(), -3);
        QCOMPARE(paper.verticalScrollBar()->value(), before);
        QVERIFY(items->verticalScrollBar()->value() > listBefore);
        combo->hidePopup();
        view.StoreCurrentXML();
    }

private:
    QTemporaryDir FDir;
    TRecordingMessageService FMessages;
};

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestPaperScroll)
#include "tst_PaperScroll.moc"
