#pragma once

// The information icon of the forms: its hint opens in its own window as soon as the
// mouse is over it and closes when the mouse leaves.

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <QLabel>

namespace tv {

class TtvInfo : public QWidget
{
    Q_OBJECT

public:
    explicit TtvInfo(QWidget *Parent = nullptr);
    ~TtvInfo() override;

    const QStringList &FormattedHint() const { return FFormattedHint; }
    void SetFormattedHint(const QStringList &Value) { FFormattedHint = Value; }
    // The formatted hint as one text, without trailing blanks and line breaks.
    QString Hint() const;
    // The text the hint window shows, taken from Hint when loading ends.
    const QString &HintText() const { return FHintText; }
    // Loading from the form layout ended: renders the icon and takes the hint text.
    void Loaded();

    const QImage &RenderBitmap() const { return FRenderBitmap; }
    // The hint window while the mouse is over the icon, else nullptr.
    QLabel *HintWindow() const { return FHintWindow; }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void leaveEvent(QEvent *Event) override;

private:
    void Render();
    void CloseHint();

    QImage FRenderBitmap;
    QStringList FFormattedHint;
    QPointer<QLabel> FHintWindow;
    QString FHintText;
};

// The 128 × 128 information picture the icon is drawn from.
QImage InfoSourceImage();

} // namespace tv
