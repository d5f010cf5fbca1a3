#pragma once

// The sections of a registration or change request that depend on the company form
// ("CégformátólFüggőAdatok"): which sections a form has, in which order, with which
// number, title and mandatory flag, and which ones only one request kind has.

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Rovat.h"
#include "core/model/Utv4XMLGenerator.h"

#include <QList>
#include <QString>

// moc reads only ASCII names and has nothing to find here.
#ifndef Q_MOC_RUN

namespace tv::request {

class TCégformátólFüggőAdatok : public TtvParentedNodeHandler
{
public:
    // The request kind is the owner document's DocumentType(); forms without sections of
    // their own (and 0 or values above the table) leave the element empty.
    TCégformátólFüggőAdatok(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                            TFirmTypeID FirmTypeID);
    ~TCégformátólFüggőAdatok() override;

    // Every section created, in creation order. The document owns the sections.
    QList<TRovat *> Rovatok;
    // Sections that the registration root and the section panels reach by name; set
    // only for their own company form.
    TRovat *KözkeresetiTársaságTagjai = nullptr; // 1(03), form 3
    TRovat *BetétiTársaságBeltagja = nullptr;    // 1(06), form 4
    TRovat *BetétiTársaságKültagja = nullptr;    // 2(06), form 4
    TRovat *Cégtulajdonos = nullptr;             // 1(11), form 10
};

} // namespace tv::request

#endif // Q_MOC_RUN
