/*
 * Gives subscribed controls one common pulse, so their borders change in step. Each timer tick
 * turns the time since CycleStart into Factor and then calls UpdateFlashingBorder on the
 * subscribers, which can fetch the matching colour through FlashBlendColor. The clock, CycleStart
 * and Factor belong to the file, not to the flasher object, so they outlive it.
 */
#include "core/editor/Utv4Flasher.h"

#include "core/editor/Utv4EditorIntf.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace tv {

namespace {

qint64 RealClock()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t.elapsed();
}

// A function-local static, so it is constructed by the time the initializer of CycleStart reads it
// through Now.
std::function<qint64()> &Clock()
{
    static std::function<qint64()> clock;
    return clock;
}

qint64 Now()
{
    return Clock() ? Clock()() : RealClock();
}

qint64 CycleStart = Now();
float Factor = 0.0f;
QPointer<Ttv4Flasher> Instance;

} // namespace

Ttv4Flasher::Ttv4Flasher(QObject *AOwner) : QObject(AOwner)
{
    FTimer = new QTimer(this);
    FTimer->setObjectName(QStringLiteral("ErrorFlasherTimer"));
    FTimer->setInterval(20);
    connect(FTimer, &QTimer::timeout, this, &Ttv4Flasher::TimerEvent);
    FTimer->start();
}

Ttv4Flasher::~Ttv4Flasher()
{
    FTimer->stop();
}

bool Ttv4Flasher::Subscribe(QObject *Component)
{
    if (!Component || !dynamic_cast<ItvAppearance *>(Component))
        return false;
    // A second subscription still returns true but adds neither an entry nor a second connection.
    if (!FComponentsToUpdate.contains(Component)) {
        FComponentsToUpdate.append(Component);
        // A freed component leaves the list by itself.
        connect(Component, &QObject::destroyed, this, [this, Component] { FComponentsToUpdate.removeAll(Component); });
    }
    return true;
}

void Ttv4Flasher::Unsubscribe(QObject *Component)
{
    if (FComponentsToUpdate.removeAll(Component) > 0)
        disconnect(Component, &QObject::destroyed, this, nullptr);
}

void Ttv4Flasher::TimerEvent()
{
    const qint64 now = Now();
    qint64 t = now - CycleStart;
    // A late tick, say at 1015 ms, ends the cycle with factor 0 and starts the next from 1015.
    if (t >= 1000) {
        t = 1000;
        CycleStart = now;
    }
    // Rises for 125 ms, holds until 500, falls until 625, then rests: 50 ms gives 0.4, 550 ms
    // gives 0.6.
    if (t < 125)
        Factor = float(t) / 125.0f;
    else if (t < 500)
        Factor = 1.0f;
    else if (t < 625)
        Factor = 1.0f - float(t - 500) / 125.0f;
    else
        Factor = 0.0f;
    // Index loop over a copy: a subscriber may leave while it redraws.
    const QList<QObject *> components = FComponentsToUpdate;
    // The contains test comes before the cast because an earlier redraw may have destroyed c.
    for (QObject *c : components)
        if (FComponentsToUpdate.contains(c))
            if (auto *a = dynamic_cast<ItvAppearance *>(c))
                a->UpdateFlashingBorder();
}

Ttv4Flasher *Flasher()
{
    // The QPointer turns null when the application deletes the flasher, so a later call creates a
    // new one.
    if (!Instance)
        Instance = new Ttv4Flasher(QCoreApplication::instance());
    return Instance;
}

bool SubscribeToFlasher(QObject *Component)
{
    return Flasher()->Subscribe(Component);
}

void UnsubscribeFromFlasher(QObject *Component)
{
    Flasher()->Unsubscribe(Component);
}

void SetErrorFlashing(bool Enabled)
{
    Flasher()->SetFlashingEnabled(Enabled);
}

void SetFlasherClock(std::function<qint64()> NewClock)
{
    Clock() = std::move(NewClock);
    // Read after the new clock is in place; a start time from the old clock would not be
    // comparable.
    CycleStart = Now();
    Factor = 0.0f;
}

float FlashFactor()
{
    return Factor;
}

QColor FlashBlendColor(const QColor &A, const QColor &B)
{
    if (!Flasher()->FlashingEnabled())
        return B;
    // With a 128, b 255 and factor 0.5 the channel is 191.5, rounded to 192.
    auto blend = [](int a, int b) { return int(std::lround(a - (a - b) * double(Factor))); };
    return QColor(blend(A.red(), B.red()), blend(A.green(), B.green()), blend(A.blue(), B.blue()));
}

} // namespace tv
