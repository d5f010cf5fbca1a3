#include "core/editor/Utv4CommonGui.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace tv {

namespace {

const char *const AnchorsProperty = "tvAnchors";

std::function<bool()> &ActiveQuery()
{
    static std::function<bool()> query;
    return query;
}

} // namespace

bool IsNonDefaultFont(const QFont &Font, const QColor &Color)
{
    return Font.family() != QLatin1String("Arial") || Font.pixelSize() != 16 || Color != QColor(Qt::black)
        || Font.bold() || Font.italic() || Font.underline() || Font.strikeOut();
}

void CopyFontAttributes(const QFont &Source, QFont &Target)
{
    if (Source.pixelSize() > 0)
        Target.setPixelSize(Source.pixelSize());
    else
        Target.setPointSizeF(Source.pointSizeF());
    Target.setFamily(Source.family());
    Target.setFixedPitch(Source.fixedPitch());
    Target.setStyleHint(Source.styleHint());
    Target.setBold(Source.bold());
    Target.setItalic(Source.italic());
    Target.setUnderline(Source.underline());
    Target.setStrikeOut(Source.strikeOut());
}

void CopyFontAttributes(const QWidget *Source, QWidget *Target)
{
    if (!Source || !Target)
        return;
    QPalette pal = Target->palette();
    pal.setColor(QPalette::WindowText, Source->palette().color(QPalette::WindowText));
    pal.setColor(QPalette::Text, Source->palette().color(QPalette::Text));
    Target->setPalette(pal);
    QFont f = Target->font();
    CopyFontAttributes(Source->font(), f);
    Target->setFont(f);
}

int GetFontTextHeight(const QFont &Font)
{
    return QFontMetrics(Font).height();
}

TAnchors Anchors(const QWidget *Control)
{
    const QVariant v = Control->property(AnchorsProperty);
    return v.isValid() ? TAnchors(v.toInt()) : TAnchors(akLeft | akTop);
}

void SetAnchors(QWidget *Control, TAnchors Value)
{
    Control->setProperty(AnchorsProperty, int(Value));
}

void ShiftAnchoredControls(QWidget *Parent, int FromTop, int Delta)
{
    if (!Parent)
        return;
    // Collected first: moving a control must not change which ones move.
    QList<QWidget *> moving;
    for (QObject *o : Parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow() && w->y() >= FromTop && Anchors(w).testFlag(akTop))
            moving.append(w);
    }
    for (QWidget *w : moving)
        w->move(w->x(), w->y() + Delta);
}

bool ApplicationIsActive()
{
    if (ActiveQuery())
        return ActiveQuery()();
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void SetApplicationActiveQuery(std::function<bool()> Query)
{
    ActiveQuery() = std::move(Query);
}

} // namespace tv
