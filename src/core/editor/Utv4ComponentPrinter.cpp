/*
 * Holds a control's print settings as a child object of it and passes print requests to the
 * control's callback.
 */
#include "core/editor/Utv4ComponentPrinter.h"

namespace tv {

TPrintable::TPrintable(QObject *AOwner, TPrintMethod APrintMethod)
    : QObject(AOwner), FPrintMethod(std::move(APrintMethod))
{
    setObjectName(QStringLiteral("Printsettings"));
}

void TPrintable::PrintTo(QPainter *DC, int X, int Y)
{
    if (FPrintMethod && FPrintable)
        FPrintMethod(DC, X, Y);
}

} // namespace tv
