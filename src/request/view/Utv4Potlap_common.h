#pragma once

// Supplement sheets inside an owner stripe: the delivery agent's sheet and the two
// sheets of a minor's legal representatives appear below the owner's agent box
// "Kézbesítési megbízott adatai:" while it is ticked. The owner's parent (the section
// panel) grows with them and everything below moves down.
//
// TtvAgentSheets is the protocol every owner follows; an owner creates one over its
// agent box and tells it where the agent and minors' handlers are.

#include "core/editor/Utv4Stripe.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

namespace tv {
class TtvCheckBox;
} // namespace tv

namespace tv::request {

class TtvPotlapKezbesitesi;
class TtvPotlapKiskoru;

// Which sheets an owner opens: a combination of the bits.
enum TMegbízottTípus { cmtKézbesítési = 1, cmtKiskorú = 2 };
using TMegbízottak = int;

// Algorithm of insertion: for each kind asked, the parent grows by the sheet's height,
// its controls at or below Position (owner coordinates) move down, and the sheet is
// placed at Position, which then moves below it. A sheet pointer receives its sheet.
void InsertSupplementSheets(TtvStripe *Owner, QPoint &Position, TMegbízottak Kinds, TtvPotlapKezbesitesi *&Kezbesitesi,
                            TtvPotlapKiskoru *&Kiskoru1, TtvPotlapKiskoru *&Kiskoru2);
void PlaceSupplementSheet(TtvStripe *Owner, QPoint &Position, TtvStripe *Sheet);
// Removes every sheet shown; with ClearData their handlers stop being mandatory and
// lose their data.
void RemoveSupplementSheets(TtvStripe *Owner, const QPoint &Position, TtvPotlapKezbesitesi *&Kezbesitesi,
                            TtvPotlapKiskoru *&Kiskoru1, TtvPotlapKiskoru *&Kiskoru2, bool ClearData);
// Every text element below the handler gets its handler's default value; nothing is deleted.
void ResetToDefaults(ItvXMLHandlerComponent *Handler);

// The owner side: the agent box's two events, showing the sheets on binding and
// hiding them (keeping their data) on unbinding.
class TtvAgentSheets : public QObject
{
public:
    // PersonRules: a natural-person owner, whose agent and minors' sheets are
    // mandatory only while the other kind is not shown. Otherwise the agent always is.
    TtvAgentSheets(TtvStripe *Owner, TtvCheckBox *AgentBox, bool PersonRules);

    TMegbízottak Megbízottak = cmtKézbesítési;
    // The owner's "KézbesítésiMegbízott" and "KiskorúKépviselője" handlers (null when unbound).
    std::function<TtvNodeHandler *()> Agent;
    std::function<TtvNodeHandler *()> Minors;

    void ShowAgentSheets();
    void HideAgentSheets(bool ClearData);
    void tvCheckBox1CheckedTrue(bool &AllowChange);
    void tvCheckBox1CheckedFalse(bool &AllowChange);
    // On binding: when the agent or minors' data exist or are required, ticks the box
    // without its events and shows the sheets.
    void ShowIfNeeded();
    // On unbinding: unticks without events and removes the sheets, keeping the data.
    void HideOnUnbinding();

    TtvPotlapKezbesitesi *Kézbesítési() const;
    TtvPotlapKiskoru *Kiskorú1() const;
    TtvPotlapKiskoru *Kiskorú2() const;
    TtvCheckBox *AgentBox() const;

private:
    QPoint InsertionPoint() const;
    void MakeMandatory(TtvNodeHandler *Handler, bool Value);

    TtvStripe *FOwner;
    QPointer<TtvCheckBox> FBox;
    bool FPersonRules;
    QPointer<TtvPotlapKezbesitesi> FKézbesítési;
    QPointer<TtvPotlapKiskoru> FKiskorú1;
    QPointer<TtvPotlapKiskoru> FKiskorú2;
};

} // namespace tv::request
