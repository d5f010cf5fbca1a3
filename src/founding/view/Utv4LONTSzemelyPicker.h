#pragma once

// The legal-person picker of the founding document: the document's legal persons (firms
// and audit firms) and the client base's firms, with the chosen one's name, number,
// seat and representative.

#include "core/model/Utv4Records.h"
#include "founding/view/Utv4LOSzemelyPickerBase.h"

#include <QList>

namespace tv {
class TtvEdit;
class TtvMemo;
class TtvFirmRegNo;
} // namespace tv

namespace tv::founding {

class TtvLONTSzemelyPicker : public TtvLOSzemelyPickerOf<TNTSzemély>
{
    Q_OBJECT

public:
    TtvLONTSzemelyPicker(QWidget *AOwner, TLétesítőOkirat *ALétesítőOkirat);

    // The chosen legal person; read after OK.
    const TNTSzemély &NTSzemély() const { return FNTSzemély; }

    TtvLabel *lblElnevezes = nullptr;
    TtvEdit *ledtElnevezes = nullptr;
    TtvLabel *lblCjNySzam = nullptr;
    TtvEdit *edtNySzam = nullptr;
    TtvFirmRegNo *tvfrnCegjegyzekszam = nullptr;
    TtvLabel *lblSzekhely = nullptr;
    TtvMemo *memSzekhely = nullptr;
    TtvLabel *lblKepviseletreJogosult = nullptr;
    TtvLabel *lblKepviseletreJogosultNev = nullptr;
    TtvEdit *ledtKepviseletreJogosultNev = nullptr;
    TtvLabel *lblKepviseletreJogosultLakcim = nullptr;
    TtvMemo *memKepviseletreJogosultCim = nullptr;

protected:
    void FillDocumentPersons() override;
    QString ClientBaseEntryName() const override;
    void AddClientBaseEntry(const IXMLNode &Entry) override;
    void SelectPerson(bool FromDocument, int Index) override;

private:
    TNTSzemély FNTSzemély;
};

// The client-base entry ("CégAzonosító") as a legal person: trimmed name and numbers and
// the seat; the client base holds no representative.
void ReadClientBaseFirm(const IXMLNode &Entry, TNTSzemély &Személy);

// Runs the legal-person picker over the document of Handler; false without a
// founding-document root above it or when cancelled, else the choice in Chosen.
bool PickNTSzemély(TtvNodeHandler *Handler, TNTSzemély &Chosen);

} // namespace tv::founding
