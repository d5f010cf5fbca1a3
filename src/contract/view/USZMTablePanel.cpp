#include "contract/view/USZMTablePanel.h"

#include "contract/view/UCheckText.h"
#include "contract/view/USZMFont.h"

#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "core/model/Utv4Document.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <vector>

namespace tv::contract::view {

TtvSZMTablePanel::TtvSZMTablePanel(QWidget *AOwner, TtvPanelTable Rows, QSize Size, TAccepts Accepts)
    : TtvStripe(AOwner), FRows(Rows), FAccepts(Accepts)
{
    resize(Size);
    BuildPanel(this, Rows);
    ApplySZMFont(this);
    // The designed size, unless the fitted words need more.
    FitSZMTexts(this, Rows);
    int bottom = 0;
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        bottom = std::max(bottom, w->geometry().bottom() + 1);
    resize(width(), std::max(height(), bottom + 4));
}

int FitSZMTexts(QWidget *Frame, TtvPanelTable Rows)
{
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
            label->adjustSize();
        if (!w || row.Geometry.height() <= 0)
            continue;
        int needed = 0;
        if (auto *text = qobject_cast<TtvCheckText *>(w); text && text->AutoHeight())
            needed = text->CaptionHeight();
        else if (auto *label = qobject_cast<QLabel *>(w); label && label->wordWrap())
            needed = label->heightForWidth(label->width());
        const QRect designed(w->pos(), QSize(w->width(), row.Geometry.width() == 0 ? w->height() : row.Geometry.height()));
        const int growth = std::max(0, needed - designed.height());
        placed.push_back({w, designed, growth});
        total += growth;
    }
    // Every control moves down by the growth of those that end above it.
    for (const TPlaced &p : placed) {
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

TtvNodeHandler *SZMHandlerBelow(TtvNodeHandler *Element, const QString &Path)
{
    IXMLNode node = Element ? Element->XMLNode() : IXMLNode();
    if (!Path.isEmpty())
        for (const QString &name : Path.split(u'/')) {
            IXMLNode found;
            for (IXMLNode c = node ? node.FirstChild() : IXMLNode(); c; c = c.NextSibling())
                if (c.NodeType() == ntElement && c.LocalName() == name) {
                    found = c;
                    break;
                }
            node = found;
        }
    return node && Element->OwnerDocument() ? Element->OwnerDocument()->GetHandler(node) : nullptr;
}

void FollowImpliedValues(QWidget *Frame, std::function<TtvNodeHandler *()> Element,
                         std::span<const TSZMImpliedRow> Rows)
{
    auto element = std::make_shared<std::function<TtvNodeHandler *()>>(std::move(Element));
    for (const TSZMImpliedRow &row : Rows) {
        auto *figures = Frame->findChild<TtvEdit *>(QString::fromLatin1(row.Figures), Qt::FindDirectChildrenOnly);
        if (!figures)
            continue;
        QObject::connect(figures, &QLineEdit::textChanged, Frame, [figures, element, row] {
            TtvNodeHandler *bound = figures->SettingXMLValue() ? nullptr : (*element)();
            TtvNodeHandler *target = bound ? SZMHandlerBelow(bound, QString::fromUtf8(row.Path)) : nullptr;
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
                target->SetLeafText(figures->GetXMLValue());
                break;
            }
        });
    }
}

} // namespace tv::contract::view
