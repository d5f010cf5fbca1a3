/*
 * Keeps exceptions from escaping event delivery: notify wraps the dispatch of events, and whatever
 * is thrown goes to ReportCurrentException, which turns it into an error message.
 */
#include "core/editor/Utv4ExceptionBoundary.h"

#include "core/model/UsrMessages.h"
#include "platform/rtl/Exception.h"

#include <QtGlobal>

#include <exception>

namespace tv {

void ReportCurrentException() noexcept
{
    try {
        try {
            // Rethrows the exception being handled to find its type, so this must be called from
            // within a catch block; with none active, a bare throw ends the program.
            throw;
        } catch (const Exception &e) {
            ShowError(e.Message());
        } catch (const std::exception &e) {
            qCritical("Belső programhiba: %s", e.what());
            ShowError(QStringLiteral("Belső programhiba: %1").arg(QString::fromLocal8Bit(e.what())));
        } catch (...) {
            qCritical("Belső programhiba: ismeretlen kivétel");
            ShowError(QStringLiteral("Belső programhiba: ismeretlen kivétel."));
        }
    } catch (...) {
        // The report itself failed (no memory for the box): nothing more can be told.
        qCritical("Belső programhiba: a hiba nem jeleníthető meg");
    }
}

TtvApplication::TtvApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TtvApplication::notify(QObject *Receiver, QEvent *Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        ReportCurrentException();
        // The failed event counts as not handled, and the event loop carries on.
        return false;
    }
}

} // namespace tv
