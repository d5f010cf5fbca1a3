#pragma once

// The names a model contract's name pickers offer: natural persons and firms found in
// the client base and in the open document, read from the XML by element names.

#include "platform/xml/XMLDoc.h"

#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace tv::contract {

enum TLegalPersonNameType { lpntUnknown, lpntPrivate, lpntFirm };

// The kinds of names a fill collects.
struct TLegalPersonNameTypes
{
    bool Private = false;
    bool Firm = false;
};
inline constexpr TLegalPersonNameTypes lpntPrivateOnly{true, false};
inline constexpr TLegalPersonNameTypes lpntPrivateAndFirm{true, true};

class TLegalPersonObject
{
public:
    TLegalPersonObject(QString Name, QString RecommendedRole, TLegalPersonNameType PersonNameType,
                       QString RecommendedName)
        : FName(std::move(Name)),
          FRecommendedRole(std::move(RecommendedRole)),
          FPersonNameType(PersonNameType),
          FRecommendedName(std::move(RecommendedName))
    {
    }
    const QString &Name() const { return FName; }
    const QString &RecommendedRole() const { return FRecommendedRole; }
    TLegalPersonNameType PersonNameType() const { return FPersonNameType; }
    const QString &RecommendedName() const { return FRecommendedName; }

private:
    QString FName;
    QString FRecommendedRole;
    TLegalPersonNameType FPersonNameType;
    QString FRecommendedName;
};

// A dictionary that owns its values and remembers that it was ever changed; look-ups
// never create. OnChange follows each outermost EndUpdate once anything has changed.
template<typename K, typename V>
class TDictionaryEx
{
public:
    using TChangeEvent = std::function<void(TDictionaryEx &Sender)>;

    TDictionaryEx() = default;
    TDictionaryEx(const TDictionaryEx &) = delete;
    TDictionaryEx &operator=(const TDictionaryEx &) = delete;
    virtual ~TDictionaryEx() { FOnChange = nullptr; }

    // Adds or replaces (freeing the replaced value).
    void AddOrSetValue(const K &Key, std::unique_ptr<V> Value)
    {
        FItems.insert_or_assign(Key, std::move(Value));
        Notify();
    }
    void Remove(const K &Key)
    {
        if (FItems.erase(Key) > 0)
            Notify();
    }
    void Clear()
    {
        if (FItems.empty())
            return;
        FItems.clear();
        Notify();
    }
    // Null when there is no entry.
    const V *Find(const K &Key) const
    {
        const auto it = FItems.find(Key);
        return it == FItems.end() ? nullptr : it->second.get();
    }
    bool ContainsKey(const K &Key) const { return FItems.count(Key) > 0; }
    int Count() const { return int(FItems.size()); }
    QList<K> Keys() const
    {
        QList<K> keys;
        for (const auto &item : FItems)
            keys.append(item.first);
        return keys;
    }

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate()
    {
        if (FUpdateCount > 0)
            --FUpdateCount;
        if (FUpdateCount == 0 && FChanged && FOnChange)
            FOnChange(*this);
    }
    bool Changed() const { return FChanged; }
    const TChangeEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TChangeEvent Value) { FOnChange = std::move(Value); }

protected:
    // Every addition, replacement and removal.
    virtual void Notify() { FChanged = true; }

private:
    std::map<K, std::unique_ptr<V>> FItems;
    int FUpdateCount = 0;
    bool FChanged = false;
    TChangeEvent FOnChange;
};

class TLegalPersonDictionary : public TDictionaryEx<QString, TLegalPersonObject>
{
public:
    void AddPerson(const QString &Name, TLegalPersonNameType Type, const QString &RecommendedName,
                   const QString &RecommendedRole);
    QString GetRecommendedPersonByName(const QString &Name) const;
    TLegalPersonNameType GetTypeByName(const QString &Name) const;
};

// Names of the client base and of the whole document; the document's win.
void FillLegalPersons(TLegalPersonDictionary &Dict, const IXMLDocument &Document, TLegalPersonNameTypes Types);
// Names of a model contract's members only; a document that is no model contract
// leaves the dictionary as it is.
void FillMemberLegalPersons(TLegalPersonDictionary &Dict, const IXMLDocument &Document, TLegalPersonNameTypes Types);
void FillLegalPersonsFromNodes(TLegalPersonDictionary &Dict, const QList<IXMLNode> &Nodes,
                               TLegalPersonNameTypes Types);

void CollectPersonNames(TLegalPersonDictionary &Dict, const IXMLNode &Node);
void CollectFirmNames(TLegalPersonDictionary &Dict, const IXMLNode &Node);
void CollectMemberPersonNames(TLegalPersonDictionary &Dict, const IXMLNode &Node);

} // namespace tv::contract
