#pragma once

// The one timer that makes the error borders of all controls showing a validation
// error pulse once a second.

#include <QColor>
#include <QList>
#include <QObject>

#include <functional>

class QTimer;

namespace tv {

class Ttv4Flasher : public QObject
{
public:
    explicit Ttv4Flasher(QObject *AOwner = nullptr);
    ~Ttv4Flasher() override;

    // Adds a component that supports ItvAppearance (true); others are left out (false).
    bool Subscribe(QObject *Component);
    void Unsubscribe(QObject *Component);
    bool IsSubscribed(QObject *Component) const { return FComponentsToUpdate.contains(Component); }

    bool FlashingEnabled() const { return FFlashingEnabled; }
    void SetFlashingEnabled(bool Value) { FFlashingEnabled = Value; }

    // One tick: computes the blend factor of the one-second cycle and lets every
    // subscriber redraw its border. The 20 ms timer calls it; tests call it directly.
    void TimerEvent();
    QTimer *ErrorFlasherTimer() const { return FTimer; }

private:
    QTimer *FTimer = nullptr;
    QList<QObject *> FComponentsToUpdate;
    bool FFlashingEnabled = false;
};

// The program's flasher, created on first use (the application owns it when there is one).
Ttv4Flasher *Flasher();
bool SubscribeToFlasher(QObject *Component);
void UnsubscribeFromFlasher(QObject *Component);
void SetErrorFlashing(bool Enabled);

// The milliseconds clock of the cycle (a monotonic tick count); tests replace it, an
// empty function restores the real one. Replacing it restarts the cycle.
void SetFlasherClock(std::function<qint64()> Clock);
// The current blend factor, 0..1.
float FlashFactor();
// B when flashing is off; otherwise A moved towards B by the current factor, per channel.
QColor FlashBlendColor(const QColor &A, const QColor &B);

} // namespace tv
