/*
 * Inserts supplement sheets for agents into a stripe, below its check box, and takes them out
 * again. Layout spans two levels: the owner stripe grows by each sheet, while its parent grows too
 * and shifts the controls below. TtvAgentSheets drives this from the box: ticking shows the sheets
 * and binds them to their handlers, unticking asks first and then removes them with their data.
 * ShowIfNeeded and HideOnUnbinding do the same for binding and unbinding, without asking and
 * without clearing data.
 */
#include "request/view/Utv4Potlap_common.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Shape.h"
#include "core/editor/Utv4Section.h"
#include "core/model/UsrMessages.h"
#include "request/Utv4PersonTypes.h"
#include "request/view/Utv4Potlap_kezbesitesi.h"
#include "request/view/Utv4Potlap_kiskoru.h"
#include "request/view/Utv4StripeTools.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::request {

namespace {

const QString SMegbízottKitöltetlen = u"A megbízott adatai nincsenek kitöltve."_s;

// The parent grows by Delta: as a stripe it moves what lies below it; as a plain
// widget it is only resized.
void GrowParent(QWidget *Parent, int Delta)
{
    if (auto *stripe = qobject_cast<TtvStripe *>(Parent))
        stripe->IncreaseHeightBy(Delta);
    else
        Parent->resize(Parent->width(), Parent->height() + Delta);
}

// Pos is in the parent's coordinates; a negative Delta closes a gap.
void MoveParentControls(QWidget *Parent, int Pos, int Delta)
{
    if (auto *stripe = qobject_cast<TtvStripe *>(Parent))
        stripe->MoveControlsVerticallyFromPos(Pos, Delta);
    else
        ShiftAnchoredControls(Parent, Pos, Delta);
}

// The outermost section around the owner re-aligns the paper; a paper of real stripes
// restacks its bands as well.
void AlignOutermostSection(QWidget *Owner)
{
    // The walk goes on to the top and overwrites earlier finds, so the last section met, the
    // outermost, wins. It starts at the owner itself.
    TtvSection *outermost = nullptr;
    for (QWidget *w = Owner; w; w = w->parentWidget())
        if (auto *section = qobject_cast<TtvSection *>(w))
            outermost = section;
    if (!outermost)
        return;
    outermost->AlignPage();
    if (auto *paper = dynamic_cast<IRealStripePaper *>(outermost->parentWidget())) {
        paper->AlignPaper();
        paper->ForceRepairStripePosition();
    }
}

// Room is made before the sheet is placed, because placing advances Position. With the owner at y
// 100, Position at 40 and a sheet 200 high, the parent's controls from 140 on move down by 200 and
// Position becomes 240, where the next sheet goes.
template<class TSheet> void InsertOne(TtvStripe *Owner, QPoint &Position, TSheet *Sheet)
{
    QWidget *parent = Owner->parentWidget();
    const int h = Sheet->height();
    GrowParent(parent, h);
    MoveParentControls(parent, Owner->mapTo(parent, Position).y(), h);
    PlaceSupplementSheet(Owner, Position, Sheet);
}

template<class TSheet> void RemoveOne(TtvStripe *Owner, const QPoint &Position, TSheet *&Sheet, bool ClearData)
{
    if (!Sheet)
        return;
    QWidget *parent = Owner->parentWidget();
    const int h = Sheet->height();
    MoveParentControls(parent, Owner->mapTo(parent, Position).y(), -h);
    // The handler is taken while the sheet still exists, as its data is cleared only after the
    // sheet is gone. Unbinding before that keeps the reset from writing to controls about to be
    // deleted.
    THandlerPointer<TtvNodeHandler> handler = Sheet->NodeHandler();
    Sheet->UnassignControls();
    TSheet *sheet = Sheet;
    // The caller's pointer is cleared before the delete, so it does not refer to a widget being
    // destroyed.
    Sheet = nullptr;
    delete sheet;
    if (ClearData && handler) {
        // The mandatory flag goes first and ChildNodeChanged last, when the element already holds
        // its final values.
        handler->SetMandatory(false);
        ResetToDefaults(handler);
        handler->ChildNodeChanged();
    }
    Owner->resize(Owner->width(), Owner->height() - h);
    parent->resize(parent->width(), parent->height() - h);
}

} // namespace

void PlaceSupplementSheet(TtvStripe *Owner, QPoint &Position, TtvStripe *Sheet)
{
    Owner->resize(Owner->width(), Owner->height() + Sheet->height());
    // Setting a parent hides a widget in Qt, hence the show below. From here on the owner deletes
    // the sheet with itself.
    Sheet->setParent(Owner);
    Sheet->move(Position);
    Sheet->show();
    Position.ry() += Sheet->height();
}

// Pointers of kinds not asked for are left untouched, as are all of them when the owner has no
// parent, so callers pass them in as null. Sheets 100, 150 and 150 high inserted from 60 land at
// 60, 160 and 310.
void InsertSupplementSheets(TtvStripe *Owner, QPoint &Position, TMegbízottak Kinds, TtvPotlapKezbesitesi *&Kezbesitesi,
                            TtvPotlapKiskoru *&Kiskoru1, TtvPotlapKiskoru *&Kiskoru2)
{
    if (!Owner || !Owner->parentWidget())
        return;
    if (Kinds & cmtKézbesítési) {
        Kezbesitesi = new TtvPotlapKezbesitesi;
        InsertOne(Owner, Position, Kezbesitesi);
    }
    if (Kinds & cmtKiskorú) {
        Kiskoru1 = new TtvPotlapKiskoru;
        Kiskoru1->FormatCaptions(u"egyik "_s);
        InsertOne(Owner, Position, Kiskoru1);
        Kiskoru2 = new TtvPotlapKiskoru;
        Kiskoru2->FormatCaptions(u"másik "_s);
        InsertOne(Owner, Position, Kiskoru2);
    }
    if ((Kinds & cmtKézbesítési) && (Kinds & cmtKiskorú)) {
        // The three sheets read as one frame.
        Kezbesitesi->Frame.tvShape4->hide();
        Kiskoru1->Frame.tvShape1->hide();
        Kiskoru1->Frame.tvShape4->hide();
        Kiskoru2->Frame.tvShape1->hide();
    }
    AlignOutermostSection(Owner);
}

void RemoveSupplementSheets(TtvStripe *Owner, const QPoint &Position, TtvPotlapKezbesitesi *&Kezbesitesi,
                            TtvPotlapKiskoru *&Kiskoru1, TtvPotlapKiskoru *&Kiskoru2, bool ClearData)
{
    if (!Owner || !Owner->parentWidget())
        return;
    // Position is the same for each sheet: the controls below close up from that one point, by the
    // heights of the removed sheets in turn.
    RemoveOne(Owner, Position, Kezbesitesi, ClearData);
    RemoveOne(Owner, Position, Kiskoru1, ClearData);
    RemoveOne(Owner, Position, Kiskoru2, ClearData);
    if (ClearData)
        AlignOutermostSection(Owner);
    else if (auto *paper = dynamic_cast<IRealStripePaper *>(Owner->parentWidget()->parentWidget())) {
        // Nothing else would close up a paper of real stripes.
        paper->AlignPaper();
    }
}

void ResetToDefaults(ItvXMLHandlerComponent *Handler)
{
    if (!Handler)
        return;
    const IXMLNode node = Handler->XMLNode();
    if (node.IsNull())
        return;
    // A leaf gets its default in the document and in the bound control, which is set separately.
    // The text is written only if it differs.
    if (node.IsTextElement() || !node.HasChildNodes()) {
        if (node.Text() != Handler->DefaultValue())
            node.SetText(Handler->DefaultValue());
        if (ItvXMLInputControl *control = Handler->XMLInputControl())
            control->SetXMLValue(Handler->DefaultValue());
        return;
    }
    // Goes down through child elements only; one without a handler is skipped together with
    // everything below it.
    for (IXMLNode child = node.FirstChild(); !child.IsNull(); child = child.NextSibling())
        if (child.NodeType() == ntElement)
            if (ItvXMLHandlerComponent *h = Handler->GetHandler(child))
                ResetToDefaults(h);
}

// ---------------------------------------------------------------------------------------
// TtvAgentSheets

TtvAgentSheets::TtvAgentSheets(TtvStripe *Owner, TtvCheckBox *AgentBox, bool PersonRules)
    : QObject(Owner), FOwner(Owner), FBox(AgentBox), FPersonRules(PersonRules)
{
    // The box keeps callbacks into this object, which therefore has to live as long as the box can
    // be toggled.
    AgentBox->SetOnCheckedTrue([this](QObject *, bool &Allow) { tvCheckBox1CheckedTrue(Allow); });
    AgentBox->SetOnCheckedFalse([this](QObject *, bool &Allow) { tvCheckBox1CheckedFalse(Allow); });
}

TtvPotlapKezbesitesi *TtvAgentSheets::Kézbesítési() const
{
    return FKézbesítési.data();
}

TtvPotlapKiskoru *TtvAgentSheets::Kiskorú1() const
{
    return FKiskorú1.data();
}

TtvPotlapKiskoru *TtvAgentSheets::Kiskorú2() const
{
    return FKiskorú2.data();
}

TtvCheckBox *TtvAgentSheets::AgentBox() const
{
    return FBox.data();
}

// Just below the box, in the coordinates of the box's parent: a box at y 40 with a height of 20
// gives 60. Insertion and removal both compute it, so the box must stay in place while sheets are
// shown.
QPoint TtvAgentSheets::InsertionPoint() const
{
    return QPoint(FBox->x(), FBox->y() + FBox->height());
}

void TtvAgentSheets::MakeMandatory(TtvNodeHandler *Handler, bool Value)
{
    if (!Handler)
        return;
    Handler->SetMandatory(Value);
    Handler->SetMandatoryMessage(SMegbízottKitöltetlen);
    Handler->ChildNodeChanged();
}

void TtvAgentSheets::ShowAgentSheets()
{
    FBox->SetMightBreakBefore(true);
    QPoint position = InsertionPoint();
    // Without person rules only the agent's sheet can appear, whatever else Megbízottak contains.
    const TMegbízottak kinds = FPersonRules ? Megbízottak : (Megbízottak & cmtKézbesítési);
    TtvPotlapKezbesitesi *agent = nullptr;
    TtvPotlapKiskoru *minor1 = nullptr;
    TtvPotlapKiskoru *minor2 = nullptr;
    InsertSupplementSheets(FOwner, position, kinds, agent, minor1, minor2);
    FKézbesítési = agent;
    FKiskorú1 = minor1;
    FKiskorú2 = minor2;
    // The tab order runs from the box through the sheets that exist, top to bottom.
    QWidget *last = FBox;
    for (TtvStripe *sheet : std::initializer_list<TtvStripe *>{agent, minor1, minor2})
        if (sheet) {
            QWidget::setTabOrder(last, sheet);
            last = sheet;
        }
    // With both kinds on show none of them is mandatory, as either may be the one filled in; a
    // kind shown alone is. Without person rules the agent's data is mandatory in any case.
    const bool both = agent && minor1;
    if (agent) {
        TtvNodeHandler *handler = Agent ? Agent() : nullptr;
        MakeMandatory(handler, !FPersonRules || !both);
        agent->SetNodeHandler(handler);
    }
    auto *minors = dynamic_cast<TKiskorúKépviselője *>(Minors ? Minors() : nullptr);
    // The two minors' sheets are created together, so testing minor1 covers minor2. Without a
    // handler of the expected type they stay unbound.
    if (minor1 && minors) {
        MakeMandatory(minors->KépviselőAdatai1, !both);
        minor1->SetNodeHandler(minors->KépviselőAdatai1);
        MakeMandatory(minors->KépviselőAdatai2, !both);
        minor2->SetNodeHandler(minors->KépviselőAdatai2);
    }
}

void TtvAgentSheets::HideAgentSheets(bool ClearData)
{
    FBox->SetMightBreakBefore(false);
    if (ClearData && FPersonRules) {
        for (TtvNodeHandler *h : {Agent ? Agent() : nullptr, Minors ? Minors() : nullptr})
            if (h)
                h->SetMandatory(false);
    } else if (ClearData && !Minors) {
        // The sole proprietor's person: its agent belongs to the sub-entry.
        if (TtvNodeHandler *h = Agent ? Agent() : nullptr)
            h->SetMandatory(false);
    }
    // RemoveSupplementSheets clears the plain pointers it is given, so the members are copied out
    // and written back.
    TtvPotlapKezbesitesi *agent = FKézbesítési;
    TtvPotlapKiskoru *minor1 = FKiskorú1;
    TtvPotlapKiskoru *minor2 = FKiskorú2;
    RemoveSupplementSheets(FOwner, InsertionPoint(), agent, minor1, minor2, ClearData);
    FKézbesítési = agent;
    FKiskorú1 = minor1;
    FKiskorú2 = minor2;
}

void TtvAgentSheets::tvCheckBox1CheckedTrue(bool &AllowChange)
{
    AllowChange = true;
    // Sheets already present are not inserted a second time.
    if (!FKézbesítési && !FKiskorú1)
        ShowAgentSheets();
}

void TtvAgentSheets::tvCheckBox1CheckedFalse(bool &AllowChange)
{
    if (!ConfirmDiscardAgentData()) {
        // A refusal keeps the box ticked, and the sheets and their data stay.
        AllowChange = false;
        return;
    }
    HideAgentSheets(true);
}

void TtvAgentSheets::ShowIfNeeded()
{
    // Either handler is enough: data that was changed, or that must be filled in, has to be
    // visible.
    const auto needed = [](TtvNodeHandler *h) { return h && (h->Changed() || h->Mandatory()); };
    if (!needed(Agent ? Agent() : nullptr) && !needed(Minors ? Minors() : nullptr))
        return;
    SetCheckedNQ(FBox, true);
    // Holds whether or not setting the box has already shown the sheets through
    // tvCheckBox1CheckedTrue.
    if (!FKézbesítési && !FKiskorú1)
        ShowAgentSheets();
}

void TtvAgentSheets::HideOnUnbinding()
{
    SetCheckedNQ(FBox, false);
    // Passing false leaves data and mandatory flags with the handlers, from which ShowIfNeeded can
    // bring the sheets back.
    HideAgentSheets(false);
}

} // namespace tv::request
