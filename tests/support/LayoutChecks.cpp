/*
 * Measures captions with the widgets' own fonts and compares rectangles in the widget tree,
 * turning each mismatch into one line of text. The three checks share the filter Shown, so what is
 * hidden, empty or scrolled out of view gives no fault. CheckPaper runs them one after the other
 * and fails once, with all their lines joined. Sizes and positions are read as they stand, so the
 * layout has to be finished before a check is called.
 */
#include "LayoutChecks.h"

#include "core/editor/Utv4CRBase.h"
#include "core/editor/Utv4Paper.h"
#include "core/editor/Utv4Stripe.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

namespace tv::test {

using namespace Qt::StringLiterals;

namespace {

// The side bearings of the first and last glyph may reach past the advance.
constexpr int Slack = 1;

// Shown, and within what Root shows (a paper keeps spare frames out of sight).
bool Shown(QWidget *W, QWidget *Root)
{
    // isVisibleTo asks whether W would show if Root were shown, so the checks also work on a Root
    // that is not on the screen.
    if (!W->isVisibleTo(Root) || W->width() <= 0 || W->height() <= 0)
        return false;
    QWidget *view = Root;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(Root))
        view = area->viewport();
    // Outside the viewport there is nothing to scroll: a scroll bar, or a child laid beside the
    // viewport, counts as shown without the test below.
    if (!view->isAncestorOf(W))
        return true;
    // A part in view is enough: in a view 400 high a widget 20 high at y = 390 counts, one at y =
    // 400 does not.
    return QRect(W->mapTo(view, QPoint(0, 0)), W->size()).intersects(view->rect());
}

QString Name(const QWidget *W)
{
    // The class name stands in where no object name was set, so that a fault line can still be
    // traced to a widget.
    QString name = W->objectName().isEmpty() ? QString::fromLatin1(W->metaObject()->className()) : W->objectName();
    if (const QWidget *p = W->parentWidget(); p && !p->objectName().isEmpty())
        name.prepend(p->objectName() + u'/');
    return name;
}

bool IsInput(QWidget *W)
{
    return qobject_cast<QLineEdit *>(W) || qobject_cast<QPlainTextEdit *>(W) || qobject_cast<QComboBox *>(W)
        || qobject_cast<QAbstractSpinBox *>(W) || dynamic_cast<TCRBase *>(W);
}

} // namespace

QStringList ClippedCaptions(QWidget *Root)
{
    QStringList faults;
    for (QLabel *label : Root->findChildren<QLabel *>()) {
        if (!Shown(label, Root) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect room = label->contentsRect();
        // Tags take no room on the screen, so "<b>Név</b>" is measured as "Név".
        const QString text = label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())
                                 ? QString(label->text()).remove(QRegularExpression(u"<[^>]*>"_s))
                                 : label->text();
        const QFontMetrics fm = label->fontMetrics();
        QSize need;
        if (label->wordWrap()) {
            const int flags = int(label->alignment()) | int(Qt::TextWordWrap);
            // The height of 100000 stands for no limit: the text breaks at the room's width alone,
            // and the result tells how tall it becomes. A single word wider than the room still
            // shows up in the width.
            need = fm.boundingRect(QRect(0, 0, room.width(), 100000), flags, text).size();
            // The last line's descenders may reach below the label and stay readable.
            need.rheight() -= fm.descent();
        } else {
            // The ink counts, not the advance: a closing colon's advance reaches past its dot.
            for (const QString &line : text.split(u'\n')) {
                // Each line is measured alone and the widest counts. right() is the last pixel
                // inside, so ink from x = 1, 10 wide, ends at 10 and needs 11.
                const QRect ink = fm.tightBoundingRect(line);
                need.rwidth() = std::max(need.width(), ink.right() + 1);
            }
            need.rheight() = fm.ascent();
        }
        // With a slack of 1, a text of 101 pixels passes in a room of 100 and one of 102 is a
        // fault.
        if (need.width() > room.width() + Slack || need.height() > room.height() + Slack)
            faults << u"%1 \"%2\" needs %3x%4, has %5x%6"_s.arg(Name(label), label->text())
                          .arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
    }
    for (QWidget *w : Root->findChildren<QWidget *>()) {
        // These boxes carry their caption themselves, not in a QLabel, so the loop above cannot
        // find it.
        auto *box = dynamic_cast<TCRBase *>(w);
        if (!box || !Shown(w, Root) || box->Caption().isEmpty())
            continue;
        if (box->WordWrap()) {
            // The caption is drawn a pixel inside its area, its lines centred in the height.
            const QRect area = box->LabelArea().adjusted(1, 1, -1, -1);
            const QFontMetrics fm = w->fontMetrics();
            // A narrow box could leave a width of zero or less after the pixel is taken off each
            // side; the lower limit of 1 keeps the rectangle valid.
            const int need = fm.boundingRect(QRect(0, 0, std::max(1, area.width()), 100000), Qt::TextWordWrap,
                                             box->Caption()).height() - fm.descent();
            if (need > area.height() + Slack)
                faults << u"%1 \"%2\" needs height %3, has %4"_s.arg(Name(w), box->Caption()).arg(need).arg(area.height());
            continue;
        }
        const int need = w->fontMetrics().horizontalAdvance(box->Caption());
        if (need > box->LabelArea().width() + Slack)
            faults << u"%1 \"%2\" needs %3, has %4"_s.arg(Name(w), box->Caption()).arg(need).arg(box->LabelArea().width());
    }
    return faults;
}

QStringList OverlappingControls(QWidget *Root)
{
    QStringList faults;
    // findChildren gives only what is below Root, so Root is put in first; without it the controls
    // lying directly on it would not be compared.
    QList<QWidget *> parents{Root};
    parents += Root->findChildren<QWidget *>();
    for (QWidget *parent : std::as_const(parents)) {
        QList<QWidget *> inputs;
        // Only direct children are taken: geometry() is in the parent's coordinates, so rectangles
        // of different parents cannot be compared. It also keeps a combo box's inner edit from
        // being set against the combo box itself.
        for (QObject *o : parent->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && IsInput(w) && Shown(w, Root))
                inputs << w;
        // Starting j after i takes each pair once and no control with itself. Controls that only
        // touch pass: one at x = 0, 10 wide, does not meet one at x = 10.
        for (int i = 0; i < inputs.size(); ++i)
            for (int j = i + 1; j < inputs.size(); ++j)
                if (inputs[i]->geometry().intersects(inputs[j]->geometry()))
                    faults << u"%1 and %2 overlap"_s.arg(Name(inputs[i]), Name(inputs[j]));
    }
    return faults;
}

QStringList MisplacedFrames(TtvPaper *Paper)
{
    QStringList faults;
    QList<TtvStripe *> shown;
    for (TStripeReference *reference : Paper->DisplayedStripeReferences()) {
        TtvStripe *stripe = reference->Stripe();
        // A reference may have no frame at the moment; then there is nothing to compare.
        if (!stripe || !Shown(stripe, Paper))
            continue;
        const QString name = QString::fromLatin1(stripe->metaObject()->className());
        // A frame that keeps its margins stands inside its reference's place by them.
        const QMargins margins = stripe->AlignWithMargins() ? stripe->Margins() : QMargins();
        // Only the top margin moves the frame and only top and bottom shrink it: in a place 100
        // high with margins 4 and 6 the frame stands 4 lower and is 90 high. Left position and
        // width are the reference's own.
        const QPoint at(Paper->DisplayedLeftPositionOf(reference), Paper->DisplayedTopPositionOf(reference) + margins.top());
        const QSize size(reference->Size().width(), reference->Size().height() - margins.top() - margins.bottom());
        if (stripe->pos() != at)
            faults << u"%1 at %2,%3, its place %4,%5"_s.arg(name).arg(stripe->x()).arg(stripe->y()).arg(at.x()).arg(at.y());
        if (stripe->size() != size)
            faults << u"%1 %2x%3, its place %4x%5"_s.arg(name).arg(stripe->width()).arg(stripe->height())
                          .arg(size.width()).arg(size.height());
        shown << stripe;
    }
    // This looks at the frames alone, so it also finds two references whose places overlap
    // although each frame stands exactly in its own.
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                faults << u"%1 and %2 overlap"_s.arg(QString::fromLatin1(shown[i]->metaObject()->className()),
                                                     QString::fromLatin1(shown[j]->metaObject()->className()));
    return faults;
}

void CheckPaper(TtvPaper *Paper)
{
    QStringList faults = ClippedCaptions(Paper);
    faults += OverlappingControls(Paper);
    faults += MisplacedFrames(Paper);
    // A failure returns from this function only; a caller that must stop then has to ask
    // QTest::currentTestFailed().
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

} // namespace tv::test
