/*
 * Offers a floating bar above an editor, from which an activity can be copied in from a source
 * attached to a surrounding view. InstallTEAORSource hangs the source on the view, and the
 * editor's side finds it by walking up the parents. Enter builds and places the bar, Follow keeps
 * it with the editor during scrolling, and Exit takes it down. The bar's button queues the picker,
 * whose result goes to the take-over callback.
 */
#include "core/editor/Utv4TEAORToolbar.h"

#include "core/editor/UDialogService.h"
#include "core/editor/UMainWindowRef.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4TEAORPicker.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QPalette>
#include <QToolButton>

#include <algorithm>

namespace tv {

using namespace Qt::StringLiterals;

namespace {

constexpr char SourceHolderName[] = "tvTEAORSource";

// Keeps a view's source as a child of the view, so that it goes with it.
class TTEAORSourceHolder final : public QObject
{
public:
    explicit TTEAORSourceHolder(QWidget *View) : QObject(View) { setObjectName(QLatin1StringView(SourceHolderName)); }
    TTEAORSource Source;
};

TTEAORSourceHolder *HolderOf(const QWidget *Widget)
{
    // Only direct children are searched. The name narrows the search and the cast confirms the
    // type.
    for (QObject *child : Widget->children())
        if (child->objectName() == QLatin1StringView(SourceHolderName))
            if (auto *holder = dynamic_cast<TTEAORSourceHolder *>(child))
                return holder;
    return nullptr;
}

} // namespace

void InstallTEAORSource(QWidget *View, TTEAORSource Source)
{
    TTEAORSourceHolder *holder = HolderOf(View);
    // A source that lacks either callback uninstalls the present one; deleting a null holder does
    // nothing. An installed source can therefore be called without testing its functions.
    if (!Source.Available || !Source.AddToTevékenységiKörList) {
        delete holder;
        return;
    }
    if (!holder)
        holder = new TTEAORSourceHolder(View);
    holder->Source = std::move(Source);
}

QWidget *TEAORSourceView(const QWidget *Control, TTEAORSource *Source)
{
    // The walk starts at the control itself, and the nearest widget with a source wins over those
    // further out. The source is copied out, so the caller's copy does not depend on the holder
    // staying alive.
    for (const QWidget *w = Control; w; w = w->parentWidget())
        if (TTEAORSourceHolder *holder = HolderOf(w)) {
            if (Source)
                *Source = holder->Source;
            return const_cast<QWidget *>(w);
        }
    return nullptr;
}

TtvTEAORToolbar::TtvTEAORToolbar(QWidget *Parent) : QFrame(Parent)
{
    setObjectName(u"tvTEAORToolbar"_s);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    setPalette(p);
    setAutoFillBackground(true);
    QFont f(u"Tahoma"_s);
    f.setPointSize(8);
    setFont(f);
    setToolTip(u"Bemásolás..."_s);

    sbtnLaunchTEAORPicker = new QToolButton(this);
    sbtnLaunchTEAORPicker->setObjectName(u"sbtnLaunchTEAORPicker"_s);
    sbtnLaunchTEAORPicker->setText(u"Tevékenységi kör bemásolása"_s);
    sbtnLaunchTEAORPicker->setAutoRaise(true);
    // Neither button takes the focus on a click, so the editor keeps it while the bar is used.
    sbtnLaunchTEAORPicker->setFocusPolicy(Qt::NoFocus);
    // As wide as its caption needs in the face the font falls back to.
    const int width = std::max(166, sbtnLaunchTEAORPicker->sizeHint().width() + 12);
    sbtnLaunchTEAORPicker->setGeometry(4, 4, width, 25);

    btnClose = new QToolButton(this);
    btnClose->setObjectName(u"btnClose"_s);
    btnClose->setText(u"×"_s);
    btnClose->setToolTip(u"Bezárás"_s);
    btnClose->setAutoRaise(true);
    btnClose->setFocusPolicy(Qt::NoFocus);
    btnClose->setGeometry(4 + width + 2, 8, 16, 16);
    // At the minimum button width of 166 the bar is 4 + 166 + 2 + 16 + 4 = 192 wide.
    resize(4 + width + 2 + 16 + 4, 33);
    GuardedConnect(btnClose, &QToolButton::clicked, this, [this] { hide(); });
}

void TtvTEAORToolbar::AlignToReferenceControl()
{
    QWidget *reference = FReferenceControl;
    if (!reference)
        return;
    // The bar's bottom edge meets the top of the control: with a height of 33 and the control at y
    // 100, the bar lands at y 67. Going through global coordinates lets the two have different
    // parents; a bar with no parent keeps the global position.
    QPoint at(0, -height());
    at = reference->mapToGlobal(at);
    if (QWidget *parent = parentWidget())
        at = parent->mapFromGlobal(at);
    const bool wasVisible = isVisible();
    hide();
    move(at);
    setVisible(wasVisible);
    raise();
}

// ---------------------------------------------------------------------------------------
// TTEAORCopy

TTEAORCopy::TTEAORCopy(QWidget *Editor, TTakeOver TakeOver)
    : QObject(Editor), FEditor(Editor), FTakeOver(std::move(TakeOver))
{
}

TTEAORCopy::~TTEAORCopy()
{
    // The bar is a child of the view, not of this object, so it must be deleted here. If the view
    // went first, the guarded pointer is already null.
    delete FToolbar.data();
}

void TTEAORCopy::Enter(TRemoveHeld RemoveHeld)
{
    TTEAORSource source;
    QWidget *view = FEditor ? TEAORSourceView(FEditor, &source) : nullptr;
    if (!view || !source.Available())
        return;
    // Each successful entry replaces the filter and forgets an earlier close, so the bar can show
    // again.
    FRemoveHeld = std::move(RemoveHeld);
    FClosed = false;
    if (!FToolbar) {
        FToolbar = new TtvTEAORToolbar(view);
        // The picker runs from the event loop, not inside the button's click: the bar
        // goes when the focus leaves the editor, as it does for the picker.
        GuardedConnect(FToolbar->sbtnLaunchTEAORPicker, &QToolButton::clicked, this,
                       [this] { QMetaObject::invokeMethod(this, [this] { LaunchTEAORPicker(); }, Qt::QueuedConnection); });
        // The bar hides itself on this click; the flag stops Follow from showing it again at the
        // next scroll.
        GuardedConnect(FToolbar->btnClose, &QToolButton::clicked, this, [this] { FClosed = true; });
    }
    FToolbar->SetReferenceControl(FEditor);
    // The paper that scrolls the editor moves the bar with it.
    for (QWidget *w = FEditor->parentWidget(); w && w != view->parentWidget(); w = w->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
            if (area != FScrollArea) {
                for (const QMetaObject::Connection &c : FScrollConnections)
                    disconnect(c);
                FScrollConnections.clear();
                FScrollArea = area;
                for (QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
                    FScrollConnections << connect(bar, &QScrollBar::valueChanged, this, [this] { Follow(); });
            }
            break;
        }
    Follow();
}

void TTEAORCopy::Follow()
{
    TtvTEAORToolbar *bar = FToolbar;
    QWidget *editor = FEditor;
    if (!bar || !editor)
        return;
    // Out of sight above or below the scrolled part, the editor takes its bar along.
    bool inSight = editor->isVisible();
    if (inSight && FScrollArea) {
        QWidget *port = FScrollArea->viewport();
        const QRect shown(editor->mapTo(port, QPoint(0, 0)), editor->size());
        // A partly visible editor still counts. One 25 high at y -30 of the viewport ends above
        // its top edge and hides the bar.
        inSight = shown.intersects(port->rect());
    }
    bar->setVisible(inSight && !FClosed);
    bar->AlignToReferenceControl();
}

void TTEAORCopy::Exit()
{
    for (const QMetaObject::Connection &c : FScrollConnections)
        disconnect(c);
    FScrollConnections.clear();
    FScrollArea = nullptr;
    // The pointer is cleared first, so a later Enter builds a new bar while the old one waits for
    // the event loop to delete it. FRemoveHeld is kept, so a picker already queued can still use
    // it.
    if (TtvTEAORToolbar *bar = FToolbar) {
        FToolbar = nullptr;
        bar->hide();
        bar->deleteLater();
    }
}

void TTEAORCopy::LaunchTEAORPicker()
{
    TTEAORSource source;
    // The call comes through the event queue, so the editor and the source are checked again.
    if (!FEditor || !TEAORSourceView(FEditor, &source) || !source.Available()) {
        // The request went while the bar stood.
        if (FToolbar)
            FToolbar->hide();
        return;
    }
    TtvTEAORPicker picker(MainWindow());
    TTevékenységiKörList list;
    source.AddToTevékenységiKörList(list);
    // The filter must run before the picker is filled, because the picker makes its own lines from
    // the list.
    if (FRemoveHeld)
        FRemoveHeld(list);
    picker.FillListFromTevékenységiKörList(list);
    // Exec returns once the dialog has closed; the picker lives on the stack, so its strings are
    // read before this method ends.
    if (DialogService().Exec(picker) != QDialog::Accepted || !FTakeOver)
        return;
    FTakeOver(picker.TEÁOR(), picker.Megnevezés());
}

} // namespace tv
