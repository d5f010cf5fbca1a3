#pragma once

// The natural-person picker of the founding document: the document's natural persons
// (persons, representatives, company managers, auditors' responsible persons) and the
// client base's persons, with the chosen one's name and residences.

#include "core/model/Utv4Records.h"
#include "founding/view/Utv4LOSzemelyPickerBase.h"

#include <QList>

namespace tv {
class TtvEdit;
class TtvMemo;
} // namespace tv

namespace tv::founding {

class TtvLOTSzemelyPicker : public TtvLOSzemelyPickerOf<TTSzemély>
{
    Q_OBJECT

public:
    TtvLOTSzemelyPicker(QWidget *AOwner, TLétesítőOkirat *ALétesítőOkirat);

    // The chosen person; read after OK.
    const TTSzemély &TSzemély() const { return FTSzemély; }

    TtvLabel *lblNev = nullptr;
    TtvEdit *ledtNev = nullptr;
    TtvLabel *lblLakcim = nullptr;
    TtvMemo *memLakcim = nullptr;

protected:
    void FillDocumentPersons() override;
    QString ClientBaseEntryName() const override;
    void AddClientBaseEntry(const IXMLNode &Entry) override;
    void SelectPerson(bool FromDocument, int Index) override;

private:
    TTSzemély FTSzemély;
};

// The client-base entry ("Személymutató") as a person: its trimmed name and each
// residence, domestic and foreign, in file order, that is not empty.
void ReadClientBasePerson(const IXMLNode &Entry, TTSzemély &Személy);

// Runs the natural-person picker over the document of Handler; false without a
// founding-document root above it or when cancelled, else the choice in Chosen.
bool PickTSzemély(TtvNodeHandler *Handler, TTSzemély &Chosen);

} // namespace tv::founding
