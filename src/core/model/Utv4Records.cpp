/*
 * Builds display texts for addresses, persons and legal persons, reads an address out of an XML
 * tree and keeps a list of activities. The texts nest: a legal person's takes in those of its seat
 * and its representative, and a person's takes in those of the addresses. Emptiness climbs the
 * same way and rests, for an address, on its formatted text. Records and list are plain values
 * that share no state.
 */
#include "core/model/Utv4Records.h"

#include "core/model/UDocUtils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tv {

void TCím::Clear()
{
    *this = TCím();
}

QString TCím::AsString() const
{
    return FormatAddress(Ország, Irsz, Hely, Kerület, Terület, Jelleg, Hsz, Épület, Lépcsőház, Szint, Ajtó);
}

bool TCím::IsEmpty() const
{
    // An address is empty when its formatted text is, so whatever FormatAddress leaves out does
    // not count as content.
    return AsString().isEmpty();
}

bool TCím::IsHungarian() const
{
    return Ország.isEmpty() || Ország.toUpper() == u"HU"_s;
}

void TTSzemély::Clear()
{
    Név.clear();
    Címek.clear();
}

void TTSzemély::AddCím(const TCím &Cím)
{
    Címek.append(Cím);
}

bool TTSzemély::IsEmpty() const
{
    // all_of holds for an empty list too, so a nameless person with only blank addresses is as
    // empty as one with none.
    return Név.isEmpty() && std::all_of(Címek.cbegin(), Címek.cend(), [](const TCím &c) { return c.IsEmpty(); });
}

QString TTSzemély::AsString() const
{
    QString s = Név;
    for (const TCím &cím : Címek) {
        const QString text = cím.AsString();
        // An address joins only a text that already has something in it: without a name the result
        // stays empty whatever the addresses hold. Name A with addresses X, blank and Y gives "A;
        // X; Y".
        if (!s.isEmpty() && !text.isEmpty())
            s += u"; "_s + text;
    }
    return s;
}

QString TTSzemély::CímekAsString() const
{
    QStringList lines;
    for (const TCím &cím : Címek) {
        if (const QString text = cím.AsString(); !text.isEmpty())
            lines.append(text);
    }
    return lines.join(u"\r\n"_s);
}

void TNTSzemély::Clear()
{
    Elnevezés.clear();
    NyilvántartásiSzám.clear();
    Cégjegyzékszám.clear();
    Székhely.Clear();
    KépviseletreJogosult.Clear();
}

bool TNTSzemély::IsEmpty() const
{
    return Elnevezés.isEmpty() && NyilvántartásiSzám.isEmpty() && Cégjegyzékszám.isEmpty() && Székhely.IsEmpty()
           && KépviseletreJogosult.IsEmpty();
}

QString TNTSzemély::AsString() const
{
    // Each part follows only a text that already says something.
    QString s = Elnevezés;
    const auto add = [&s](QStringView label, const QString &part) {
        if (!s.isEmpty() && !part.isEmpty())
            s += label + part;
    };
    add(u"; ny. sz.: ", NyilvántartásiSzám);
    add(u"; cjsz.: ", Cégjegyzékszám);
    add(u"; ", Székhely.AsString());
    if (!KépviseletreJogosult.Név.isEmpty())
        add(u"; képv.: ", KépviseletreJogosult.AsString());
    return s;
}

void ReadAddressNode(const IXMLNode &Node, TCím &Cím)
{
    Cím.Clear();
    if (!Node || Node.NodeType() != ntElement)
        return;
    const IXMLNodeList children = Node.ChildNodes();
    const int count = children.Count();
    if (Node.LocalName() != u"TagoltCím"_s) {
        for (int i = 0; i < count; ++i) {
            // Each call clears Cím first, so a branch that yields nothing leaves no remains for
            // the next one. A blank TagoltCím does not stop the search.
            ReadAddressNode(children[i], Cím);
            if (!Cím.IsEmpty())
                return;
        }
        return;
    }
    struct TPart
    {
        QStringView Name;
        QString TCím::*Field;
    };
    static constexpr TPart parts[] = {
        {u"Ország", &TCím::Ország}, {u"Irsz", &TCím::Irsz},       {u"Hely", &TCím::Hely},
        {u"Ker", &TCím::Kerület},   {u"Terület", &TCím::Terület}, {u"Jelleg", &TCím::Jelleg},
        {u"Hsz", &TCím::Hsz},       {u"Épület", &TCím::Épület},   {u"Lépcsőház", &TCím::Lépcsőház},
        {u"Szint", &TCím::Szint},   {u"Ajtó", &TCím::Ajtó},
    };
    for (int i = 0; i < count; ++i) {
        const IXMLNode child = children[i];
        if (child.NodeType() != ntElement)
            continue;
        const QString name = child.LocalName();
        for (const TPart &part : parts) {
            if (name == part.Name) {
                // When a part occurs twice, the later element overwrites the earlier, even with
                // blank text.
                Cím.*part.Field = child.Text().trimmed();
                break;
            }
        }
    }
}

int TTevékenységiKörList::Compare(const TRTevékenységiKör &Left, const TRTevékenységiKör &Right)
{
    // TEÁOR takes no part: entries with the same name and different TEÁOR count as equal, and
    // IndexOf and Remove settle on the first.
    return Left.Megnevezés.compare(Right.Megnevezés, Qt::CaseSensitive);
}

int TTevékenységiKörList::Add(const TRTevékenységiKör &Item)
{
    FItems.append(Item);
    return Count() - 1;
}

int TTevékenységiKörList::IndexOf(const TRTevékenységiKör &Item) const
{
    for (int i = 0; i < Count(); ++i)
        if (Compare(FItems[i], Item) == 0)
            return i;
    return -1;
}

int TTevékenységiKörList::Remove(const TRTevékenységiKör &Item)
{
    const int index = IndexOf(Item);
    if (index >= 0)
        FItems.removeAt(index);
    return index;
}

void TTevékenységiKörList::Sort()
{
    // Stable, so entries of equal name keep their order relative to each other.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const TRTevékenységiKör &a, const TRTevékenységiKör &b) { return Compare(a, b) < 0; });
}

} // namespace tv
