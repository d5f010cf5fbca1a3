/*
 * Draws a small icon widget and opens a tooltip-like window with its text under the mouse. The
 * picture is painted once in code, scaled to each requested size through a cache shared by the
 * icons, and kept in FRenderBitmap for paintEvent. Loaded has to run after SetFormattedHint, since
 * it copies the joined text into FHintText, which the window shows. The first mouse move creates
 * the window; leaving or destroying the icon deletes it.
 */
#include "core/editor/Utv4Info.h"

#include "core/editor/Utv4StatusThumbnail.h"

#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace tv {

namespace {

// The system cursor's height, by which the hint sits below the icon.
constexpr int CursorHeight = 32;

// The picture at a size, smoothly scaled once per size: a form has hundreds of icons of
// a few sizes, each rendered on creation, on every resize and when loading ends.
QImage InfoIconAt(const QSize &Size)
{
    static QHash<quint64, QImage> rendered;
    // Width fills the upper 32 bits and height the lower: 16 × 16 gives 0x0000001000000010. The
    // quint32 casts keep a negative height from spreading its sign into the width's half.
    const quint64 key = (quint64(quint32(Size.width())) << 32) | quint32(Size.height());
    const auto found = rendered.constFind(key);
    if (found != rendered.constEnd())
        return *found;
    // Bounds the cache at 32 sizes. Images already handed out survive the clearing, because QImage
    // shares its pixels by reference count.
    if (rendered.size() >= 32)
        rendered.clear();
    const QImage image = RenderIcon(InfoSourceImage(), Size);
    rendered.insert(key, image);
    return image;
}

} // namespace

QImage InfoSourceImage()
{
    static const QImage image = [] {
        QImage img(128, 128, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x1a, 0x4f, 0x9c), 6));
        p.setBrush(QColor(0x2f, 0x7b, 0xd8));
        // The 6-pixel pen reaches 3 pixels past the ellipse, so the disc spans 1 to 127 and stays
        // inside the image.
        p.drawEllipse(QRectF(4, 4, 120, 120));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(64, 34), 10, 10);
        p.drawRoundedRect(QRectF(54, 54, 20, 50), 6, 6);
        return img;
    }();
    return image;
}

TtvInfo::TtvInfo(QWidget *Parent) : QWidget(Parent)
{
    resize(16, 16);
    // The icon never takes the focus.
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, move events arrive only while a button is held, and the hint would not
    // open on hovering.
    setMouseTracking(true);
    // Qt holds back the resize event of a widget not yet shown, so the first bitmap is rendered
    // here.
    Render();
}

TtvInfo::~TtvInfo()
{
    CloseHint();
}

QString TtvInfo::Hint() const
{
    QString text;
    for (const QString &line : FFormattedHint)
        text += line + QStringLiteral("\r\n");
    // Cuts every trailing character up to the space, control characters included: the lines "A"
    // and "" join to "A\r\n\r\n" and give "A". An empty list gives an empty text.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).unicode() <= ' ')
        --end;
    return text.left(end);
}

void TtvInfo::Loaded()
{
    Render();
    FHintText = Hint();
}

void TtvInfo::Render()
{
    // paintEvent draws the bitmap unscaled, so it has to be made anew whenever the size changes.
    FRenderBitmap = InfoIconAt(size());
    update();
}

void TtvInfo::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    Render();
}

void TtvInfo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, FRenderBitmap);
}

void TtvInfo::mouseMoveEvent(QMouseEvent *Event)
{
    QWidget::mouseMoveEvent(Event);
    // Moves keep coming while the mouse is over the icon; only the first one opens a window.
    if (FHintWindow)
        return;
    auto *hint = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
    hint->setAttribute(Qt::WA_ShowWithoutActivating);
    hint->setTextFormat(Qt::PlainText);
    hint->setText(FHintText);
    hint->setAutoFillBackground(true);
    QPalette pal = hint->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xEF, 0xD5));
    pal.setColor(QPalette::WindowText, Qt::black);
    hint->setPalette(pal);
    hint->setFrameShape(QFrame::Box);
    hint->setMargin(2);
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int maxWidth = screen ? screen->geometry().width() : 1024;
    const QRect text = hint->fontMetrics().boundingRect(QRect(0, 0, maxWidth, 100000), Qt::TextWordWrap, Hint());
    // The offset counts from the icon's top edge, so a 16-pixel icon leaves a gap of 16 pixels
    // above the hint.
    const QPoint at = mapToGlobal(QPoint(0, 0)) + QPoint(0, CursorHeight);
    // With margin 2 and a one-pixel frame this adds 8 to the width and 6 to the height: a 100 × 20
    // text gets a 108 × 26 window.
    hint->setGeometry(QRect(at, text.size() + QSize(2 * (hint->margin() + hint->frameWidth()) + 2,
                                                    2 * (hint->margin() + hint->frameWidth()))));
    FHintWindow = hint;
    hint->show();
}

void TtvInfo::leaveEvent(QEvent *Event)
{
    CloseHint();
    QWidget::leaveEvent(Event);
}

void TtvInfo::CloseHint()
{
    if (FHintWindow) {
        FHintWindow->hide();
        // Deleting the label resets the QPointer to null, which lets the next mouse move open a
        // new hint.
        delete FHintWindow.data();
    }
}

} // namespace tv
