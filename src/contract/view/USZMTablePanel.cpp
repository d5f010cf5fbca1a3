/*
 * Builds a chapter panel from a table of rows and ties its controls to the document. The
 * constructor creates the controls, sets the font and fits the heights; later SetNodeHandler picks
 * the element, and AssignControls and UnassignControls bind and release the table's paths below
 * it. The free functions at the end add live links between controls, or from an amount's edit to
 * elements that have no control, through textChanged.
 */
#include "contract/view/USZMTablePanel.h"

#include "contract/view/UCheckText.h"
#include "contract/view/USZMFont.h"

#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPixmap>
#include <QTextDocument>

#include <memory>
#include <vector>

namespace tv::contract::view {

TtvSZMTablePanel::TtvSZMTablePanel(QWidget *AOwner, TtvPanelTable Rows, QSize Size, TAccepts Accepts)
    : TtvStripe(AOwner), FRows(Rows), FAccepts(Accepts)
{
    resize(Size);
    // The order matters: the font goes on before the fitting, because the fitting measures the
    // words in the font the controls have at that moment.
    BuildPanel(this, Rows);
    ApplySZMFont(this);
    // The designed size, unless the fitted words need more.
    FitSZMTexts(this, Rows);
    // Bottom is one past the lowest pixel of the direct children. In a panel designed 200 high
    // whose lowest control ends at 216, the height becomes 220; if it ends at 150, the height
    // stays 200.
    int bottom = 0;
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        bottom = std::max(bottom, w->geometry().bottom() + 1);
    resize(width(), std::max(height(), bottom + 4));
}

namespace {

// What a plain label's natural size depends on.
struct TLabelLook
{
    QString Text;
    QString Font;
    int Format;
    int Alignment;
    int Margin;
    int Indent;
    int Frame;
    QMargins Contents;
    const QMetaObject *Class;
    bool operator==(const TLabelLook &) const = default;
};

size_t qHash(const TLabelLook &Look, size_t Seed = 0)
{
    // Frame, Contents and Class are left out of the hash but compared by operator==, so labels
    // that differ in these alone share a bucket and still get their own sizes.
    return qHashMulti(Seed, Look.Text, Look.Font, Look.Format, Look.Alignment, Look.Margin, Look.Indent);
}

// QLabel::adjustSize, with the size of the words measured once per text and look: the rows
// of a list repeat the same captions, and measuring them is what makes a row slow.
void AdjustLabelSize(QLabel *Label)
{
    Label->ensurePolished();
    // Rich text, a layout, a pixmap or a movie can change the size in ways the key does not
    // record, so such labels are measured afresh.
    const bool plain = Label->textFormat() == Qt::PlainText
                       || (Label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(Label->text()));
    if (!plain || Label->layout() || !Label->pixmap().isNull() || Label->movie()) {
        Label->adjustSize();
        return;
    }
    static QHash<TLabelLook, QSize> measured;
    // Packs four settings into one number: the text format in the low bits, the interaction flags
    // from bit 8, the presence of a buddy in bit 20 and the layout direction from bit 21.
    const int format = int(Label->textFormat()) | int(Label->textInteractionFlags()) << 8
                       | (Label->buddy() ? 1 << 20 : 0) | int(Label->layoutDirection()) << 21;
    const TLabelLook look{Label->text(),           Label->font().key(), format,
                          int(Label->alignment()), Label->margin(),     Label->indent(),
                          Label->frameWidth(),     Label->contentsMargins(), Label->metaObject()};
    auto found = measured.constFind(look);
    if (found == measured.constEnd()) {
        // Emptied before the insertion, so the iterator that insert returns stays valid for the
        // lines below.
        if (measured.size() >= 4096)
            measured.clear();
        found = measured.insert(look, Label->sizeHint());
    }
    if (found->isValid())
        Label->resize(*found);
    else
        Label->adjustSize();
}

} // namespace

int FitSZMTexts(QWidget *Frame, TtvPanelTable Rows)
{
    // Two passes: all designed places are recorded before anything moves, so the comparisons below
    // do not depend on the order of the rows.
    struct TPlaced
    {
        QWidget *Control;
        QRect Designed;
        int Growth;
    };
    std::vector<TPlaced> placed;
    int total = 0;
    for (const TtvPanelRow &row : Rows) {
        auto *w = Frame->findChild<QWidget *>(QString::fromLatin1(row.ObjectName), Qt::FindDirectChildrenOnly);
        // A label placed without a width is as wide as its words in the contract's face.
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->wordWrap() && row.Geometry.width() == 0)
            AdjustLabelSize(label);
        if (!w || row.Geometry.height() <= 0)
            continue;
        int needed = 0;
        if (auto *text = qobject_cast<TtvCheckText *>(w); text && text->AutoHeight())
            needed = text->CaptionHeight();
        else if (auto *label = qobject_cast<QLabel *>(w); label && label->wordWrap())
            needed = label->heightForWidth(label->width());
        // The position comes from the control but the height from the table, so this is meant for
        // a freshly built frame: a second run would shift again what the first one moved. A label
        // without a designed width keeps the height just measured.
        const QRect designed(w->pos(), QSize(w->width(), row.Geometry.width() == 0 ? w->height() : row.Geometry.height()));
        const int growth = std::max(0, needed - designed.height());
        placed.push_back({w, designed, growth});
        total += growth;
    }
    // Every control moves down by the growth of those that end above it.
    for (const TPlaced &p : placed) {
        // A text at y 10, designed 20 high and needing 50, grows by 30 and ends by design at 29. A
        // control at y 40 moves to 70; one at y 25, beside the text, stays.
        int shift = 0;
        for (const TPlaced &q : placed)
            if (q.Growth > 0 && q.Designed.bottom() < p.Designed.top())
                shift += q.Growth;
        p.Control->setGeometry(p.Designed.x(), p.Designed.y() + shift, p.Designed.width(),
                               p.Designed.height() + p.Growth);
    }
    return total;
}

void TtvSZMTablePanel::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    auto *handler = dynamic_cast<TtvNodeHandler *>(Value);
    // A refused or null handler still reaches the base class but leaves the element as it was.
    if (handler && (!FAccepts || FAccepts(Value)))
        FElement = handler;
}

void TtvSZMTablePanel::AssignControls()
{
    TtvStripe::AssignControls();
    // Bound once; the root is remembered so that unbinding walks the same handlers.
    FBound = BindingRoot();
    if (FBound)
        AssignPanel(this, FRows, FBound);
}

void TtvSZMTablePanel::UnassignControls()
{
    if (FBound)
        UnassignPanel(this, FRows, FBound);
    FBound = nullptr;
    TtvStripe::UnassignControls();
}

void FollowPercentSign(QWidget *Frame, const char *Edit, const char *Sign)
{
    auto *edit = Frame->findChild<QLineEdit *>(QString::fromLatin1(Edit), Qt::FindDirectChildrenOnly);
    auto *sign = Frame->findChild<TtvLabel *>(QString::fromLatin1(Sign), Qt::FindDirectChildrenOnly);
    if (!edit || !sign)
        return;
    const auto update = [edit, sign] { sign->SetPrintable(!edit->text().trimmed().isEmpty()); };
    QObject::connect(edit, &QLineEdit::textChanged, sign, update);
    update();
}

void FollowImpliedValues(QWidget *Frame, std::function<TtvNodeHandler *()> Element,
                         std::span<const TSZMImpliedRow> Rows)
{
    // Shared, so that the connections of all rows use one copy of the function. It is asked at
    // each change, which lets the panel be bound to another element later.
    auto element = std::make_shared<std::function<TtvNodeHandler *()>>(std::move(Element));
    for (const TSZMImpliedRow &row : Rows) {
        auto *figures = Frame->findChild<TtvEdit *>(QString::fromLatin1(row.Figures), Qt::FindDirectChildrenOnly);
        if (!figures)
            continue;
        QObject::connect(figures, &QLineEdit::textChanged, Frame, [figures, element, row] {
            // While the edit is being filled from the document nothing is written back, so loading
            // leaves these elements alone.
            TtvNodeHandler *bound = figures->SettingXMLValue() ? nullptr : (*element)();
            TtvNodeHandler *target = bound ? HandlerAt(bound, QString::fromUtf8(row.Path)) : nullptr;
            if (!target)
                return;
            const QString text = figures->text();
            switch (row.Value) {
            case TSZMImplied::Words:
                target->SetLeafText(AmountWordsOf(text));
                break;
            case TSZMImplied::Forint:
                target->SetLeafText(text.trimmed().isEmpty() ? QString() : QStringLiteral("Ft"));
                break;
            case TSZMImplied::Figures:
                // Takes the edit's XML value, not the text as displayed.
                target->SetLeafText(figures->GetXMLValue());
                break;
            }
        });
    }
}

} // namespace tv::contract::view
