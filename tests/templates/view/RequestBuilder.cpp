/*
 * Builds the XML text of a company registration or change request from plain spec structs and
 * parses it into a document for the tests. The text grows from the inside out: leaf elements are
 * joined into addresses and persons, these are wrapped as entries, entries fill named sections,
 * and RequestXml puts the sections behind the data sheet inside the request element. Values are
 * escaped where they enter the text, while element names and finished markup are inserted raw, so
 * a helper must know which of the two it is given.
 */
#include "RequestBuilder.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::test {

namespace {

// Double quotes are escaped along with the angle brackets and the ampersand, so the result fits
// element text and double-quoted attributes alike.
QString Esc(const QString &Text)
{
    return Text.toHtmlEscaped();
}

// An empty Text still gives the opening and closing tags, so a blank field shows up as an empty
// element.
QString El(const QString &Name, const QString &Text)
{
    return u"<"_s + Name + u'>' + Esc(Text) + u"</"_s + Name + u'>';
}

// A.Deleted is not written here. Addresses() puts it on the surrounding entry, and for a person's
// residences it has no effect.
QString Address(const TAddressSpec &A)
{
    return u"<TagoltCím>"_s + El(u"Ország"_s, A.Country) + El(u"Irsz"_s, A.Zip) + El(u"Hely"_s, A.City) +
           El(u"Ker"_s, A.District) + El(u"Terület"_s, A.Street) + El(u"Jelleg"_s, A.Type) + El(u"Hsz"_s, A.House) +
           El(u"Épület"_s, A.Building) + El(u"Lépcsőház"_s, A.Staircase) + El(u"Szint"_s, A.Level) +
           El(u"Ajtó"_s, A.Door) + u"</TagoltCím>"_s;
}

// Body must be finished markup: it is not escaped, since that would turn its elements into text.
QString Entry(const QString &Deleted, const QString &Body)
{
    return u"<Alrovat Törölve=\""_s + Esc(Deleted) + u"\">"_s + Body + u"</Alrovat>"_s;
}

QString PersonEntry(const TPersonSpec &P)
{
    return Entry(P.Deleted, u"<Tisztség>"_s + El(u"Tisztségviselő"_s, P.Tisztségviselő) +
                                El(u"VezetőTisztségviselő"_s, P.VezetőTisztségviselő) +
                                u"</Tisztség><TermészetesSzemély><Személymutató>"_s + El(u"Név"_s, P.Name) +
                                El(u"SzületésiIdő"_s, P.Birth) + El(u"AnyjaNeve"_s, P.Mother) + u"<Lakóhely>"_s + Address(P.Domestic) +
                                u"</Lakóhely><KülföldiLakóhely>"_s + Address(P.Foreign) +
                                u"</KülföldiLakóhely></Személymutató></TermészetesSzemély><Jogviszony>"_s +
                                El(u"Kezdete"_s, P.Start) + El(u"Vége"_s, P.End) + u"</Jogviszony>"_s);
}

QString Section(const QString &Name, const QString &Entries)
{
    return u"<"_s + Name + u'>' + Entries + u"</"_s + Name + u'>';
}

// An empty list still gives the section, with no entries in it.
QString Addresses(const QString &Name, const QList<TAddressSpec> &List)
{
    QString entries;
    for (const TAddressSpec &a : List)
        entries += Entry(a.Deleted, Address(a));
    return Section(Name, entries);
}

QString Persons(const QString &Name, const QList<TPersonSpec> &List)
{
    QString entries;
    for (const TPersonSpec &p : List)
        entries += PersonEntry(p);
    return Section(Name, entries);
}

} // namespace

TAddressSpec Domestic(const QString &Street, const QString &House)
{
    TAddressSpec a;
    a.Zip = u"1055"_s;
    a.City = u"Budapest"_s;
    a.District = u"V."_s;
    a.Street = Street;
    a.Type = u"tér"_s;
    a.House = House;
    return a;
}

TPersonSpec Person(const QString &Name, const QString &Vezető)
{
    TPersonSpec p;
    p.Name = Name;
    p.Mother = u"Szabó Mária"_s;
    p.VezetőTisztségviselő = Vezető;
    p.Domestic = Domestic();
    return p;
}

QString RequestXml(const TRequestSpec &Spec)
{
    const QString request = Spec.Change ? u"VáltozásbejegyzésiKérelem"_s : u"CégbejegyzésiKérelem"_s;
    QString sheet = u"<Adatlap><EljárásAdatai>"_s + El(u"Szerződésminta"_s, Spec.Szerződésminta);
    // The registration number travels by form: an element of the sheet here, an attribute of the
    // request element for a change.
    if (!Spec.Change)
        sheet += El(u"Cégjegyzékszám"_s, Spec.RegistrationNumber);
    sheet += u"</EljárásAdatai>"_s;
    // Andrássy út 2 differs from the Kossuth Lajos tér 1 that Domestic() gives by default, so the
    // sheet's address can be told from a seat's.
    TAddressSpec sheetAddress = Domestic(u"Andrássy"_s, u"2"_s);
    sheetAddress.Type = u"út"_s;
    if (Spec.Change)
        sheet += El(u"Név"_s, Spec.CompanyName) + Address(sheetAddress);
    else
        sheet += u"<KérelmezőAdatai>"_s + Address(sheetAddress) + u"</KérelmezőAdatai>"_s;
    sheet += u"</Adatlap>"_s;
    QString general = u"<ÁltalánosAdatok>"_s;
    general += Section(u"Cégnév"_s, Entry(u"false"_s, El(u"Név"_s, Spec.CompanyName)));
    general += Section(u"CégRövidNeve"_s, Entry(u"false"_s, El(u"Név"_s, Spec.ShortName)));
    general += Addresses(u"CégSzékhelye"_s, Spec.Seats);
    general += Addresses(u"CégTelephelye"_s, Spec.Sites);
    general += Addresses(u"CégFióktelepe"_s, Spec.Branches);
    // Without a date the section stays but is empty.
    general += Section(u"AlapítóOkiratKelte"_s,
                       Spec.DeedDate.isEmpty() ? QString() : Entry(u"false"_s, El(u"OkiratDátuma"_s, Spec.DeedDate)));
    general += Persons(u"KépviseletreJogosultak"_s, Spec.Representatives);
    general += Persons(u"FelügyelőbizottságiTagok"_s, Spec.Supervisors);
    general += u"</ÁltalánosAdatok>"_s;
    // The leading space matters: the attributes are appended straight to the element name.
    QString attributes = u" Cégforma=\""_s + Esc(Spec.Cégforma) + u'"';
    if (Spec.Change)
        attributes += u" cégjegyzékszám=\""_s + Esc(Spec.RegistrationNumber) + u'"';
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Nyomtatvány><"_s + request + attributes + u'>' + sheet +
           general + u"</"_s + request + u"></Nyomtatvány>\n"_s;
}

IXMLDocument RequestDocument(const TRequestSpec &Spec)
{
    return IXMLDocument::LoadFromXML(RequestXml(Spec));
}

} // namespace tv::test
