/*
 * Edits a repeated list of members: a sequence panel shows the list, and a row stripe edits one
 * member through the person-and-mandate stripe embedded in it. The panel's constructor hands the
 * base the row's class, names and size, and SequenceOf tells the base which sequence of the bound
 * element to list. A row keeps the typed element and passes the handler, and then the assign and
 * unassign calls, on to the embedded stripe.
 */
#include "founding/view/Utv4LOFelugyeloBizottsag.h"

#include "founding/Utv4LONamedSequence.h"
#include "founding/view/Utv4LO_CommonMegbizottNincsTipus.h"

namespace tv::founding::view {

using namespace Qt::StringLiterals;

TtvLORSFelugyeloBizottsagFelugyeloBizottsagiTag::TtvLORSFelugyeloBizottsagFelugyeloBizottsagiTag(QWidget *AOwner)
    : TtvLORepeatStripe(AOwner)
{
    setObjectName(u"tvLORSFelugyeloBizottsagiTag"_s);
    resize(666, 83);
    tvLOCommonMegbizottNincsTipus = new TtvLOCommonMegbizottNincsTipus(this);
    tvLOCommonMegbizottNincsTipus->setGeometry(0, 1, 648, 81);
    PlaceButtons();
}

void TtvLORSFelugyeloBizottsagFelugyeloBizottsagiTag::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    FFelügyelőBizottságiTag = dynamic_cast<TMegbízott *>(Value);
    // A null handler or one of another type is passed on as null, so the embedded stripe isn't
    // left with the previous member.
    tvLOCommonMegbizottNincsTipus->SetNodeHandler(FFelügyelőBizottságiTag.data());
}

void TtvLORSFelugyeloBizottsagFelugyeloBizottsagiTag::AssignControls()
{
    if (FFelügyelőBizottságiTag)
        tvLOCommonMegbizottNincsTipus->AssignControls();
}

void TtvLORSFelugyeloBizottsagFelugyeloBizottsagiTag::UnassignControls()
{
    if (tvLOCommonMegbizottNincsTipus->NodeHandler())
        tvLOCommonMegbizottNincsTipus->UnassignControls();
    // Cleared after the embedded stripe has been unassigned; from here on AssignControls does
    // nothing until a new handler is set.
    FFelügyelőBizottságiTag = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

TtvLOFelugyeloBizottsagFelugyeloBizottsag::TtvLOFelugyeloBizottsagFelugyeloBizottsag(QWidget *AOwner)
    : TtvLOSequencePanel(AOwner, QSize(666, 83), "tvLORSCFelugyelobizottsagiTag",
                         TtvLORSFelugyeloBizottsagFelugyeloBizottsagiTag::StaticStripeClass(),
                         "tvLORSFelugyeloBizottsagiTag", u"A felügyelőbizottsági tag"_s)
{
    setObjectName(u"tvLOFelugyeloBizottsagFelugyeloBizottsag"_s);
    tvLORSCFelugyelobizottsagiTag = Container();
    tvLORSFelugyeloBizottsagiTag = static_cast<TtvLORSFelugyeloBizottsagFelugyeloBizottsagiTag *>(FirstRow());
}

TNamedSequence *TtvLOFelugyeloBizottsagFelugyeloBizottsag::SequenceOf(TLOParentedNodeHandler *Handler) const
{
    auto *e = dynamic_cast<TFelügyelőBizottság *>(Handler);
    return e ? e->FelügyelőBizottságiTag : nullptr;
}

} // namespace tv::founding::view
