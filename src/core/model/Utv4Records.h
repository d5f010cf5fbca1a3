#pragma once

// Address, natural-person and legal-person value records with their one-line texts, the
// interfaces through which element handlers fill and take them, and the activity list of
// the activity pickers.

#include "platform/xml/XMLDoc.h"

#include <QList>
#include <QString>

// moc reads only ASCII names and has nothing to find here.
#ifndef Q_MOC_RUN

namespace tv {

// An address in eleven parts.
struct TCím
{
    QString Ország; // country code
    QString Irsz;
    QString Hely;
    QString Kerület;
    QString Terület;
    QString Jelleg;
    QString Hsz;
    QString Épület;
    QString Lépcsőház;
    QString Szint;
    QString Ajtó;

    void Clear();
    QString AsString() const;
    bool IsEmpty() const;
    // No country or "HU" in any case.
    bool IsHungarian() const;
};

// A natural person with addresses.
struct TTSzemély
{
    QString Név;
    QList<TCím> Címek;

    void Clear();
    void AddCím(const TCím &Cím);
    bool IsEmpty() const;
    QString AsString() const;
    // The non-empty addresses, one per line (CR LF between them).
    QString CímekAsString() const;
};

// A legal person with seat and representative.
struct TNTSzemély
{
    QString Elnevezés;
    QString NyilvántartásiSzám; // registration number of a non-company legal person
    QString Cégjegyzékszám;
    TCím Székhely;
    TTSzemély KépviseletreJogosult;

    void Clear();
    bool IsEmpty() const;
    QString AsString() const;
};

// Implemented by the handlers of address, person and firm elements; a handler is asked
// for them with dynamic_cast. Holding one never frees the handler.
class ICím
{
public:
    virtual void GetCím(TCím &Cím) = 0;
    virtual void SetCím(const TCím &Cím) = 0;

protected:
    virtual ~ICím() = default;
};

class ITSzemély
{
public:
    virtual void GetTSzemély(TTSzemély &Személy) = 0;
    virtual void SetTSzemély(const TTSzemély &Személy) = 0;

protected:
    virtual ~ITSzemély() = default;
};

class INTSzemély
{
public:
    virtual void GetNTSzemély(TNTSzemély &Személy) = 0;
    virtual void SetNTSzemély(const TNTSzemély &Személy) = 0;

protected:
    virtual ~INTSzemély() = default;
};

// Fills Cím from Node when it is a "TagoltCím" element, otherwise from the first
// structured address under it (depth first) that holds anything.
void ReadAddressNode(const IXMLNode &Node, TCím &Cím);

struct TRTevékenységiKör
{
    QString TEÁOR;
    QString Megnevezés;
};

// Activities as the pickers offer them. Sorting and searching go by Megnevezés alone,
// compared exactly (ordinal, case-sensitive).
class TTevékenységiKörList
{
public:
    TTevékenységiKörList() = default;

    static int Compare(const TRTevékenységiKör &Left, const TRTevékenységiKör &Right);

    int Count() const { return int(FItems.size()); }
    const TRTevékenységiKör &operator[](int Index) const { return FItems.at(Index); }
    QList<TRTevékenységiKör>::const_iterator begin() const { return FItems.cbegin(); }
    QList<TRTevékenységiKör>::const_iterator end() const { return FItems.cend(); }

    int Add(const TRTevékenységiKör &Item);
    void Clear() { FItems.clear(); }
    // The first entry that compares equal to Item, -1 when none.
    int IndexOf(const TRTevékenységiKör &Item) const;
    bool Contains(const TRTevékenységiKör &Item) const { return IndexOf(Item) >= 0; }
    // Takes out the first entry that compares equal; returns its former index or -1.
    int Remove(const TRTevékenységiKör &Item);
    void Sort();

private:
    QList<TRTevékenységiKör> FItems;
};

} // namespace tv

#endif // Q_MOC_RUN
