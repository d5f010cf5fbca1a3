#pragma once

// The state icon of a handler (none, OK, warning, error) with the state's hint, which
// shows at once and stays while the mouse is over the icon.

#include "core/model/Utv4Intf.h"

#include <QImage>
#include <QWidget>

#include <array>

namespace tv {

class TtvStatusThumbnail : public QWidget, public IStateHandler
{
    Q_OBJECT

public:
    explicit TtvStatusThumbnail(QWidget *Parent = nullptr);

    QObject *GetComponent() override { return this; }
    void SetTVStateAndHint(TtvState State, const QString &Hint) override;

    TtvState TVState() const { return FTVState; }
    void SetTVState(TtvState Value);
    const TNotifyEvent &OnAfterStatusChange() const { return FOnAfterStatusChange; }
    void SetOnAfterStatusChange(TNotifyEvent Value) { FOnAfterStatusChange = std::move(Value); }

    // The icon of each state at the size last rendered.
    const QImage &RenderedBitmap(TtvState State) const { return FRenderedBitmaps[size_t(State)]; }
    QSize RenderedSize() const { return FRenderedSize; }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    bool event(QEvent *Event) override;

private:
    void RenderBitmaps();

    QSize FRenderedSize;
    std::array<QImage, 4> FRenderedBitmaps;
    TtvState FTVState = tvsIrrelevant;
    TNotifyEvent FOnAfterStatusChange;
};

// Draws a square source picture smoothly into a Width × Height image.
QImage RenderIcon(const QImage &Source, const QSize &Size);

} // namespace tv
