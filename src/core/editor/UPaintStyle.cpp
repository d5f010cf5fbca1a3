#include "core/editor/UPaintStyle.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <algorithm>

namespace tv {

namespace {

QString ApplicationStyleName()
{
    QStyle *style = QApplication::style();
    return style ? style->name() : QString();
}

} // namespace

TPaintStyle::TPaintStyle() : QProxyStyle(ApplicationStyleName())
{
    // Fusion paints the groove of a scroll bar whatever the slider's place: that is what
    // makes it worth keeping. Other styles are passed everything unchanged.
    FFusion = baseStyle() && baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

TPaintStyle::~TPaintStyle() = default;

bool TPaintStyle::DrawCachedGroove(const QStyleOptionComplex *Option, QPainter *Painter,
                                   const QWidget *Widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(Option);
    if (!FFusion || !bar || !(bar->subControls & SC_ScrollBarGroove) || !Painter->device())
        return false;
    // Copying the picture is the same as painting it only on a plain painter.
    if (Painter->transform().type() > QTransform::TxTranslate || Painter->opacity() < 1.0 ||
        Painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    // A transient bar fades in and out: its groove is not the same from paint to paint.
    if (baseStyle()->styleHint(SH_ScrollBar_Transient, Option, Widget))
        return false;
    const QRect rect = bar->rect;
    if (rect.isEmpty())
        return false;
    const qreal ratio = Painter->device()->devicePixelRatioF();
    // Everything of the option but the slider's place and the parts not painted here.
    const QString key = QStringLiteral("%1x%2@%3/%4/%5/%6/%7/%8")
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(ratio)
                            .arg(int(bar->state))
                            .arg(int(bar->activeSubControls))
                            .arg(int(bar->orientation))
                            .arg(int(bar->direction))
                            .arg(bar->palette.cacheKey());
    auto found = FGrooves.constFind(key);
    if (found == FGrooves.cend()) {
        QImage picture((QSizeF(rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.setRenderHints(Painter->renderHints());
            QStyleOptionSlider groove(*bar);
            groove.subControls = SC_ScrollBarGroove;
            groove.rect = QRect(QPoint(0, 0), rect.size());
            baseStyle()->drawComplexControl(CC_ScrollBar, &groove, &p, Widget);
        }
        // Size, look and hover give a few pictures per bar; more means the bars keep
        // changing size, and old sizes come back seldom.
        if (FGrooves.size() >= 32)
            FGrooves.clear();
        found = FGrooves.insert(key, picture);
    }
    const QImage &picture = *found;
    if (ratio == 1.0) {
        // In bands: the raster engine hands a copy of a hundred rows or more to its thread
        // pool, whose start-up costs far more than copying a bar's few thousand pixels.
        constexpr int Band = 64;
        for (int y = 0; y < picture.height(); y += Band) {
            const int h = std::min(Band, picture.height() - y);
            Painter->drawImage(QPoint(rect.left(), rect.top() + y), picture, QRect(0, y, picture.width(), h));
        }
    } else {
        Painter->drawImage(rect.topLeft(), picture);
    }
    QStyleOptionSlider rest(*bar);
    rest.subControls &= ~SC_ScrollBarGroove;
    baseStyle()->drawComplexControl(CC_ScrollBar, &rest, Painter, Widget);
    return true;
}

void TPaintStyle::drawComplexControl(ComplexControl Control, const QStyleOptionComplex *Option, QPainter *Painter,
                                     const QWidget *Widget) const
{
    if (Control == CC_ScrollBar && DrawCachedGroove(Option, Painter, Widget))
        return;
    QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
}

void TPaintStyle::drawPrimitive(PrimitiveElement Element, const QStyleOption *Option, QPainter *Painter,
                                const QWidget *Widget) const
{
    if (Element == PE_PanelLineEdit && FFusion && Option) {
        // Fusion's frame lies in the two outer rows and columns, except with the focus
        // (whose soft ring reaches a pixel further in at the corners) or the mouse over it.
        const auto *edit = dynamic_cast<const IOwnPanelBorder *>(Widget);
        if (edit && edit->CoversPanelFrame() && !(Option->state & (State_HasFocus | State_MouseOver))) {
            Painter->fillRect(Option->rect, Option->palette.brush(QPalette::Base));
            return;
        }
    }
    QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
}

TPaintStyle *PaintStyle()
{
    static QPointer<TPaintStyle> Instance;
    if (!Instance && qApp) {
        Instance = new TPaintStyle;
        Instance->setParent(qApp);
    }
    return Instance;
}

void UsePaintStyle(QWidget *Widget)
{
    if (!Widget || !qApp || !qApp->styleSheet().isEmpty())
        return;
    TPaintStyle *style = PaintStyle();
    if (!style || !style->baseStyle() || style->baseStyle()->name() != ApplicationStyleName())
        return;
    Widget->setStyle(style);
}

} // namespace tv
