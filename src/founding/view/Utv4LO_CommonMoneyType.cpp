/*
 * Lays out an amount, its words and its currency in one line and binds them to the children of the
 * element. The link from figures to words is made once in the constructor and works only while
 * controls are assigned.
 */
#include "founding/view/Utv4LO_CommonMoneyType.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4NumEdit.h"

namespace tv::founding {

namespace {

using K = TtvPanelControl;

const TtvPanelRow sMoneyType[] = {
    {K::NumEdit, "tvnedtOsszeg", "Az összeg számmal", QRect(0, 2, 150, 23), "Számmal"},
    {K::Edit, "tvedtBetuvel", "Az összeg betűvel", QRect(156, 2, 444, 23), "Betűvel"},
    {K::Edit, "tvedtPenznem", "A pénznem rövidítése", QRect(606, 2, 60, 23), "Pénznem", 3},
};

} // namespace

TtvLOCommonMoneyType::TtvLOCommonMoneyType(QWidget *AOwner) : TtvLOCommonStripe(AOwner, sMoneyType, QSize(666, 27))
{
    setObjectName(QStringLiteral("tvLOCommonMoneyType"));
    tvnedtOsszeg = Control<TtvNumEdit>("tvnedtOsszeg");
    tvedtBetuvel = Control<TtvEdit>("tvedtBetuvel");
    tvedtPenznem = Control<TtvEdit>("tvedtPenznem");
    // The cast gives the braced list a single element type; without it the pointers to TtvNumEdit
    // and TtvEdit would not deduce.
    for (TtvEdit *e : {static_cast<TtvEdit *>(tvnedtOsszeg), tvedtBetuvel, tvedtPenznem})
        e->setAlignment(Qt::AlignCenter);
    // With a panel 700 wide instead of 666, the words grow from 444 to 478 and the currency moves
    // from 606 to 640, so the gap of 6 stays.
    SetAnchors(tvedtBetuvel, akLeft | akTop | akRight);
    SetAnchors(tvedtPenznem, akTop | akRight);
    tvedtPenznem->SetInputFilter([](const QString &Text) { return Text.toUpper(); });
    FollowWithWords(this, tvnedtOsszeg, tvedtBetuvel);
}

void TtvLOCommonMoneyType::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FMoneyType = dynamic_cast<TMoneyType *>(Value);
}

TMoneyType *TtvLOCommonMoneyType::MoneyType() const
{
    return FMoneyType.data();
}

void TtvLOCommonMoneyType::AssignControls()
{
    if (!FMoneyType)
        return;
    AssignRows(FMoneyType);
    // Set after the rows are filled, so that filling them does not rewrite the stored words.
    FControlsAssigned = true;
}

void TtvLOCommonMoneyType::UnassignControls()
{
    FControlsAssigned = false;
    if (FMoneyType)
        UnassignRows(FMoneyType);
    FMoneyType = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

} // namespace tv::founding
