#pragma once

// The side documents of a Bt or Kkt model contract: the founding meeting's minutes and the
// power of attorney. The members, their contributions and their votes stand in three
// lists of the contract, each entry with the name as typed; they are matched by name into
// one member list before the minutes are written.
//
// Everything reads the contract's XML by local names and never changes it.

#include "platform/xml/XMLDoc.h"
#include "templates/UTemplateRecords.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tv::templates {

struct TTagData
{
    QString Név;                  // trimmed
    bool Behelyettesítve = false; // has received a value in the current pass
};

enum TBtTagTípus : std::uint8_t { ttBeltag, ttKültag };

struct TBtTag : TTagData
{
    TBtTagTípus TagTípus = ttBeltag;
    QString VagyoniHozzájárulás; // as written, trimmed
    QString SzavazatSzám;
};

struct TKktTag : TTagData
{
    QString VagyoniHozzájárulás;
    QString SzavazatSzám;
};

// The members in reading order; the list owns them.
template<class T>
class TTagLista
{
public:
    std::vector<std::unique_ptr<T>> Items;

    int Count() const { return int(Items.size()); }
    T &operator[](int I) const { return *Items[size_t(I)]; }
    void Clear() { Items.clear(); }
    void Add(std::unique_ptr<T> Item) { Items.push_back(std::move(Item)); }

    // The first entry of that name still without a value; when all of that name have one,
    // the last of them; false and -1 for a name no entry has.
    bool FindBestMatchByName(const QString &Name, int &Index) const
    {
        Index = -1;
        for (int i = 0; i < Count(); ++i) {
            if ((*this)[i].Név != Name)
                continue;
            Index = i;
            if (!(*this)[i].Behelyettesítve)
                break;
        }
        return Index >= 0;
    }
    void ResetBehelyettesítve()
    {
        for (const auto &t : Items)
            t->Behelyettesítve = false;
    }
    bool FindNotBehelyettesítve() const
    {
        for (const auto &t : Items)
            if (!t->Behelyettesítve)
                return true;
        return false;
    }
};

// The readers never clear a flag: each sets it or leaves it. Members first, then
// contributions, then votes, on the same list.
void ReadBtMembers(const IXMLDocument &Doc, TTagLista<TBtTag> &List, bool &Duplicate);
void ReadKktMembers(const IXMLDocument &Doc, TTagLista<TKktTag> &List, bool &Duplicate);
void ReadBtContributions(const IXMLDocument &Doc, TTagLista<TBtTag> &List, bool &Mismatch);
void ReadKktContributions(const IXMLDocument &Doc, TTagLista<TKktTag> &List, bool &Mismatch);
void ReadBtVotes(const IXMLDocument &Doc, TTagLista<TBtTag> &List, bool &Mismatch);
void ReadKktVotes(const IXMLDocument &Doc, TTagLista<TKktTag> &List, bool &Mismatch);

// The three readings with their questions (duplicate names, contributions, votes); false
// as soon as the user chooses not to go on.
bool ReadMemberLists(const IXMLDocument &Doc, TTagLista<TBtTag> &List);
bool ReadMemberLists(const IXMLDocument &Doc, TTagLista<TKktTag> &List);

// The contract's general data.
QString ReadSzmFullCompanyName(const IXMLDocument &Doc);
QString ReadSzmShortCompanyName(const IXMLDocument &Doc);
QString ReadSzmSeatAddress(const IXMLDocument &Doc);
QString ReadSzmSeatTown(const IXMLDocument &Doc);
QString ReadSzmCapital(const IXMLDocument &Doc);
QString ReadSzmMainActivity(const IXMLDocument &Doc);
void ReadSzmActivities(const IXMLDocument &Doc, QStringList &List);
// The date of Kelt as "yyyy.MM.dd", today's when the text holds none.
QString ReadSzmFoundingDate(const IXMLDocument &Doc);
// Of a Személymutató element.
QString ReadSzmPersonName(const IXMLNode &Person);
TProcurator ReadSzmPersonAsProcurator(const IXMLNode &Person);

// The blocks of the minutes.
QString WriteKktMemberNames(const TTagLista<TKktTag> &List);
QString WriteBtMemberNames(const TTagLista<TBtTag> &List);
QString WriteKktContributionList(const TTagLista<TKktTag> &List);
QString WriteBtContributionList(const TTagLista<TBtTag> &List);
QString WriteKktSignatureList(const TTagLista<TKktTag> &List);
QString WriteBtSignatureList(const TTagLista<TBtTag> &List);
QString WriteSzmActivityList(const IXMLDocument &Doc);

// Manager and Chairman are Személymutató elements of the contract's members.
QString GenerateKktFoundingMinutes(const IXMLDocument &Doc, const IXMLNode &Manager, const IXMLNode &Chairman,
                                   const TTagLista<TKktTag> &List, const TLawyer &Lawyer);
QString GenerateBtFoundingMinutes(const IXMLDocument &Doc, const IXMLNode &Manager, const IXMLNode &Chairman,
                                  const TTagLista<TBtTag> &List, const TLawyer &Lawyer);
QString GenerateSzmPowerOfAttorney(const IXMLDocument &Doc, const IXMLNode &Signatory, const TLawyer &Lawyer);

// Every template of the founding side documents, as LoadRtfTemplate takes the names.
const QStringList &FoundingSideTemplateNames();

} // namespace tv::templates
