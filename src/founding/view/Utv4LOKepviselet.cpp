/*
 * Shows a two-level list of rows: the panel holds a row per group, and a group row holds an inner
 * container with a row per name. A group row receives its TEgyüttes and hands the group's Név
 * sequence to the inner container, whose rows are built to take one name node. The name row binds
 * its memo to that node and can fill it from a picked person. On release, a group row lets go of
 * its inner rows before it forgets its group.
 */
#include "founding/view/Utv4LOKepviselet.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/view/Utv4LOTSzemelyPicker.h"

#include <QPushButton>
#include <QToolButton>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// No row here has a Path, so the memo is not bound through the table: AssignControls and
// UnassignControls of the name row do it by hand.
const TtvPanelRow sEgyuttesNev[] = {
    {K::Button, "btnNev", "Név:", QRect(6, 4, 80, 25)},
    {K::Memo, "tvmemNev", "", QRect(92, 4, 520, 24)},
};

const TtvPanelRow sEgyuttes[] = {
    {K::Label, "tvlblDescription", "Együttesen cégjegyzésre jogosultak: ", QRect(6, 6, 290, 17)},
    {K::Info, "tvInfoEgyuttes", "Együttes cégjegyzési jogosultak esetén kitöltendő. \nTöbb együttes cégjegyzés is megadható. ",
     QRect(300, 6, 0, 0)},
};

template<class T>
T *Named(QWidget *Frame, const char *Name)
{
    return Frame->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

void SetHints(TtvRepeatRowBase *Row, const QString &Add, const QString &Delete)
{
    Row->btnAdd()->setToolTip(Add);
    Row->btnDelete()->setToolTip(Delete);
}

} // namespace

// ---------------------------------------------------------------------------------------
// TtvLORSKepviseletEgyuttesNev

TtvLORSKepviseletEgyuttesNev::TtvLORSKepviseletEgyuttesNev(QWidget *AOwner) : TtvLORepeatStripe(AOwner)
{
    setObjectName(u"tvLORSCegjegyzoEgyuttes"_s);
    resize(648, 34);
    BuildPanel(this, sEgyuttesNev);
    btnNev = Named<QPushButton>(this, "btnNev");
    tvmemNev = Named<TtvMemo>(this, "tvmemNev");
    tvmemNev->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetHints(this, u"Személy hozzáadása a csoporthoz"_s, u"Személy törlése a csoportból"_s);
    connect(btnNev, &QPushButton::clicked, this, [this] { btnNevClick(); });
    PlaceButtons();
}

void TtvLORSKepviseletEgyuttesNev::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    FCJSzovegCJSzöveg = dynamic_cast<TCJSzovegCJSzöveg *>(Value);
}

void TtvLORSKepviseletEgyuttesNev::AssignControls()
{
    TCJSzovegCJSzöveg *name = FCJSzovegCJSzöveg;
    if (!name)
        return;
    // The memo has to be attached before the notification below, or the node would have no control
    // to show its state in.
    name->SetXMLInputControl(tvmemNev);
    // The memo shows its state at once.
    name->ChildNodeChanged();
}

void TtvLORSKepviseletEgyuttesNev::UnassignControls()
{
    // The node is detached only if it still points at this row's memo. If another control has been
    // attached to it since, that binding stays.
    if (TCJSzovegCJSzöveg *name = FCJSzovegCJSzöveg; name && name->XMLInputControl() == tvmemNev)
        name->SetXMLInputControl(nullptr);
    FCJSzovegCJSzöveg = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

void TtvLORSKepviseletEgyuttesNev::btnNevClick()
{
    // The node is held in a local pointer, because the row may be released or given another node
    // while the picker is open. If it was opened on node A and the row now shows B, the second
    // test sees the difference and drops the pick.
    THandlerPointer<TCJSzovegCJSzöveg> name = FCJSzovegCJSzöveg;
    TTSzemély picked;
    if (!name || !PickTSzemély(name, picked))
        return;
    if (!name || name != FCJSzovegCJSzöveg)
        return;
    name->SetLeafText(picked.Név);
}

// ---------------------------------------------------------------------------------------
// TtvLORSKepviseletEgyuttes

TtvLORSKepviseletEgyuttes::TtvLORSKepviseletEgyuttes(QWidget *AOwner) : TtvLORepeatStripe(AOwner)
{
    setObjectName(u"tvLORSEgyuttes"_s);
    resize(666, 62);
    BuildPanel(this, sEgyuttes);
    tvlblDescription = Named<TtvLabel>(this, "tvlblDescription");
    tvInfoEgyuttes = Named<TtvInfo>(this, "tvInfoEgyuttes");
    tvLORSCCegjegyzoEgyuttes = new TtvLORepeatStripeContainer(this);
    tvLORSCCegjegyzoEgyuttes->setObjectName(u"tvLORSCCegjegyzoEgyuttes"_s);
    // The inner container begins below the label line, and 28 + 34 makes up the 62 of the row's
    // height.
    tvLORSCCegjegyzoEgyuttes->setGeometry(0, 28, 648, 34);
    tvLORSCegjegyzoEgyuttes = new TtvLORSKepviseletEgyuttesNev(tvLORSCCegjegyzoEgyuttes);
    tvLORSCCegjegyzoEgyuttes->SetRSWarningNaming(u"Az együttes cégjegyzésre jogosult"_s);
    // The first row is created by hand and handed over here, so tvLORSCegjegyzoEgyuttes points at
    // the container's first row.
    tvLORSCCegjegyzoEgyuttes->SetFirstChild(tvLORSCegjegyzoEgyuttes);
    SetHints(this, u"Együtt jegyző csoport hozzáadása"_s, u"Együtt jegyző csoport törlése"_s);
    PlaceButtons();
}

void TtvLORSKepviseletEgyuttes::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    FEgyüttes = dynamic_cast<TEgyüttes *>(Value);
    // The container learns which sequence its rows come from before it receives the group that
    // owns the sequence.
    if (TEgyüttes *group = FEgyüttes) {
        tvLORSCCegjegyzoEgyuttes->SetNamedSequence(group->Név);
        tvLORSCCegjegyzoEgyuttes->SetNodeHandler(group);
    }
}

void TtvLORSKepviseletEgyuttes::AssignControls()
{
    if (FEgyüttes)
        tvLORSCCegjegyzoEgyuttes->AssignControls();
}

void TtvLORSKepviseletEgyuttes::UnassignControls()
{
    // Runs even if no group is set, and before FEgyüttes is dropped, so the inner rows are
    // released while the group is still known.
    tvLORSCCegjegyzoEgyuttes->UnassignControls();
    FEgyüttes = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOKepviseletKepviselet

TtvLOKepviseletKepviselet::TtvLOKepviseletKepviselet(QWidget *AOwner)
    : TtvLOSequencePanel(AOwner, QSize(666, 62), "tvLORSCEgyuttes", TtvLORSKepviseletEgyuttes::StaticStripeClass(),
                         "tvLORSEgyuttes", u"Az együttesen cégjegyzésre jogosultak"_s)
{
    setObjectName(u"tvLOKepviseletKepviselet"_s);
    tvLORSCEgyuttes = Container();
    // The cast holds because the base constructor was given the stripe class of
    // TtvLORSKepviseletEgyuttes; the two must be changed together.
    tvLORSEgyuttes = static_cast<TtvLORSKepviseletEgyuttes *>(FirstRow());
}

// Tells the base panel which sequence supplies its rows. A null handler or an element other than
// TKépviselet gives null.
TNamedSequence *TtvLOKepviseletKepviselet::SequenceOf(TLOParentedNodeHandler *Handler) const
{
    auto *e = dynamic_cast<TKépviselet *>(Handler);
    return e ? e->Együttes : nullptr;
}

} // namespace tv::founding::view
