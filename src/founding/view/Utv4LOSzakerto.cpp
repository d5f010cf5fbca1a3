/*
 * Ties the shared person and firm panels to the expert's element classes; all binding and display
 * stays in the base classes.
 */
#include "founding/view/Utv4LOSzakerto.h"

namespace tv::founding::view {

using namespace Qt::StringLiterals;

// The lambda captures nothing, so it converts to the plain function pointer TAccepts; a null
// handler is refused.
TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely::TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely(QWidget *AOwner)
    : TtvLOChamberPersonPanel(AOwner, u"tvLOKonyvvizsgaloSzakertoTermeszetesSzemely"_s,
                              [](ItvXMLHandlerComponent *H) { return dynamic_cast<TSzakértőTermészetesSzemély *>(H) != nullptr; })
{
}

TtvLOKonyvvizsgaloSzakertoCegmutato::TtvLOKonyvvizsgaloSzakertoCegmutato(QWidget *AOwner)
    : TtvLOResponsibleFirmPanel(AOwner, u"tvLOKonyvvizsgaloSzakertoCegmutato"_s,
                                [](ItvXMLHandlerComponent *H) { return dynamic_cast<TSzakértőCégmutató *>(H) != nullptr; })
{
}

} // namespace tv::founding::view
