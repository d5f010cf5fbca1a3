#pragma once

// The one place where an exception meets the event loop. Qt does not carry exceptions
// through its own frames: an event handler that raises is caught by the application's
// notify, a signal's lambda by GuardedConnect, and either reports through the message
// service and lets the loop go on.

#include <QApplication>
#include <QObject>

#include <type_traits>
#include <utility>

namespace tv {

// Reports the exception being handled; call it only inside a catch block. The program's
// own exceptions (tv::Exception) show their message as an error box; anything else
// (std::bad_alloc, a logic error) is a fault of the program and is shown and logged as
// such, never as the user's mistake.
void ReportCurrentException() noexcept;

// The application object: every event is delivered inside the boundary.
class TtvApplication : public QApplication
{
public:
    TtvApplication(int &argc, char **argv);
    bool notify(QObject *Receiver, QEvent *Event) override;
};

// QObject::connect for a lambda (or other functor) that may raise: the exception is
// reported where the signal was emitted and goes no further. The functor takes the
// signal's arguments or none.
template<typename Sender, typename Signal, typename Functor>
QMetaObject::Connection GuardedConnect(const Sender *sender, Signal signal, const QObject *context, Functor &&functor)
{
    return QObject::connect(sender, signal, context, [f = std::forward<Functor>(functor)](auto &&...args) mutable {
        try {
            if constexpr (std::is_invocable_v<Functor &, decltype(args)...>)
                f(std::forward<decltype(args)>(args)...);
            else
                f();
        } catch (...) {
            ReportCurrentException();
        }
    });
}

} // namespace tv
