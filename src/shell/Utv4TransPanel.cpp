#include "shell/Utv4TransPanel.h"

namespace tv::shell {

TtvTransPanel::TtvTransPanel(QWidget *Parent) : TtvPanel(Parent)
{
    // Nothing of its own is painted: the tool bar under it shows through. Printing, and
    // a hidden panel printing nothing, are the panel's.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
}

} // namespace tv::shell
