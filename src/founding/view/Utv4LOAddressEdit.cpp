/*
 * Fits the shared address form to the founding documents' structured address. The base form keeps
 * the bound node; the code here recognises its type, reads its eleven parts as text and clears it.
 */
#include "founding/view/Utv4LOAddressEdit.h"

#include "founding/Utv4TCTagoltCim.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::founding {

TtvLOAddressEdit::TtvLOAddressEdit(QWidget *AOwner) : TtvAddressForm(AOwner)
{
    setObjectName(u"tvLOAddressEdit"_s);
}

TTCTagoltCím *TtvLOAddressEdit::TCTagoltCím() const
{
    return dynamic_cast<TTCTagoltCím *>(AddressNode());
}

void TtvLOAddressEdit::SetTCTagoltCím(TTCTagoltCím *Value)
{
    SetAddressNode(Value);
}

bool TtvLOAddressEdit::IsAddressHandler(TtvNodeHandler *Handler) const
{
    return dynamic_cast<TTCTagoltCím *>(Handler) != nullptr;
}

std::array<QString, 11> TtvLOAddressEdit::AddressTexts(TtvNodeHandler *Address) const
{
    auto *source = dynamic_cast<TTCTagoltCím *>(Address);
    if (!source)
        return {};
    TCím cím;
    source->GetCím(cím);
    // The array carries no names, so position alone tells the parts apart, from Ország first to
    // Ajtó last.
    return {cím.Ország, cím.Irsz,   cím.Hely,      cím.Kerület, cím.Terület, cím.Jelleg,
            cím.Hsz,    cím.Épület, cím.Lépcsőház, cím.Szint,   cím.Ajtó};
}

void TtvLOAddressEdit::ClearAddress()
{
    if (TTCTagoltCím *cím = TCTagoltCím())
        cím->Clear();
}

} // namespace tv::founding
