#include "core/editor/Utv4Panel.h"

#include <QPainter>

namespace tv {

TtvPanel::TtvPanel(QWidget *Parent) : QFrame(Parent)
{
    setFrameShape(QFrame::NoFrame);
    // The parent's colour shows through.
    setAutoFillBackground(false);
    FPrintSettings = new TPrintable(this, [this](QPainter *DC, int X, int Y) { DoPrintTo(DC, X, Y); });
}

void TtvPanel::DoPrintTo(QPainter *DC, int X, int Y)
{
    // Only a control hidden on purpose stays off the page; a stripe being printed
    // need not be on screen.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;
    DC->save();
    DC->translate(X, Y);
    const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        if (auto *printable = dynamic_cast<IPrintable *>(child))
            printable->PrintTo(DC, child->x(), child->y());
    DC->restore();
}

} // namespace tv
