#pragma once

// The expert who valued the non-cash contributions: a natural person with a chamber
// number, or a firm with its responsible person, as the auditor's panels are.

#include "founding/view/Utv4LOKonyvvizsgalo.h"

namespace tv::founding::view {

class TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely : public TtvLOChamberPersonPanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely)
    explicit TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely(QWidget *AOwner = nullptr);
    TSzakértőTermészetesSzemély *SzakértőTermészetesSzemély() const
    {
        return dynamic_cast<TSzakértőTermészetesSzemély *>(Person());
    }
};

// An expert firm and its responsible person.
class TtvLOKonyvvizsgaloSzakertoCegmutato : public TtvLOResponsibleFirmPanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOKonyvvizsgaloSzakertoCegmutato)
    explicit TtvLOKonyvvizsgaloSzakertoCegmutato(QWidget *AOwner = nullptr);
    TSzakértőCégmutató *SzakértőCégmutató() const { return dynamic_cast<TSzakértőCégmutató *>(Firm()); }
};

} // namespace tv::founding::view
