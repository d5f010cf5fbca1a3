/*
 * Creates the widgets for panel rows and connects address and stripe widgets to a node handler.
 * The makers take a frame and a row; the table functions at the end forward their arguments
 * unchanged to the generic panel routines.
 */
#include "request/view/Utv4CegfRows.h"

#include "core/editor/Utv4Stripe.h"
#include "core/editor/Utv4ZipNoHandler.h"
#include "request/view/Utv4Address.h"
#include "request/view/Utv4Reszveny.h"

namespace tv::request {

QWidget *MakeCegfAddress(QWidget *Frame, const TtvPanelRow &Row)
{
    auto *address = new TtvAddress(Frame);
    const QString caption = QString::fromUtf8(Row.Caption);
    // A null or empty Caption yields an empty string, so the widget keeps the title it was
    // constructed with.
    if (!caption.isEmpty())
        address->SetTitle(caption);
    return address;
}

QWidget *MakeCegfReszveny(QWidget *Frame, const TtvPanelRow &)
{
    return new TtvReszveny(Frame);
}

QWidget *MakeCegfReszvenyX(QWidget *Frame, const TtvPanelRow &)
{
    return new TtvReszvenyX(Frame);
}

QWidget *MakeCegfStripe(QWidget *Frame, const TtvPanelRow &Row)
{
    TtvStripe *stripe = MakeEmbeddedStripe(Row.ClassName, Frame);
    // A null result skips configuration and is returned, so callers must allow for it.
    if (stripe)
        ConfigureEmbeddedStripe(stripe, Row);
    return stripe;
}

QWidget *MakeCegfZipNo(QWidget *Frame, const TtvPanelRow &)
{
    return new TtvZipNoHandler(Frame);
}

void BindCegfStripe(QObject *Object, const TtvPanelRow &Row, TtvNodeHandler *Handler)
{
    // Null or an object of neither type matches no branch and is left untouched.
    if (auto *address = qobject_cast<TtvAddress *>(Object)) {
        if (Row.Flags & rfHungarian)
            address->SetHungarian();
        else
            address->SetMixedForeignHungarian();
        address->SetNodeHandler(Handler);
    } else if (auto *stripe = qobject_cast<TtvStripe *>(Object)) {
        // For other row kinds a stripe receives only the handler, without being configured from
        // the row.
        if (Row.Kind == TtvPanelControl::Stripe)
            ConfigureEmbeddedStripe(stripe, Row);
        stripe->SetNodeHandler(Handler);
    }
}

void BuildCegfRows(QWidget *Frame, TCegfTable Rows)
{
    BuildPanel(Frame, Rows);
}

QObject *CegfRowObject(QWidget *Frame, const TCegfRow &Row)
{
    return PanelRowObject(Frame, Row);
}

void AssignCegfRows(QWidget *Frame, TCegfTable Rows, TtvNodeHandler *Handler)
{
    AssignPanel(Frame, Rows, Handler);
}

void UnassignCegfRows(QWidget *Frame, TCegfTable Rows, TtvNodeHandler *Handler)
{
    UnassignPanel(Frame, Rows, Handler);
}

} // namespace tv::request
