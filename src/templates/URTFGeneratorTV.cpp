/*
 * Chooses the RTF templates of the documents that go with a company registration or change
 * request, and fills them from the request's XML. The readers start from RequestElement and look
 * elements up by local name, giving null nodes or empty text for what is missing. An entry's
 * office, end date and company form decide its template name, and an empty name means that no
 * declaration exists for it; the Has functions and the candidate lists rest on the same choice.
 * The Generate functions load the template, insert the generator tag and replace placeholders one
 * by one through FillPlaceholder, whose table sets how a value is written. The clock behind
 * today's date is the only changeable state shared between calls.
 */
#include "templates/URTFGeneratorTV.h"

#include "core/model/VerString.h"
#include "platform/rtl/Exception.h"
#include "templates/URTFGeneratorCommon.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace tv::templates {

using namespace Qt::StringLiterals;

namespace {

// Stands in for a missing KASZ through the placeholder table, so the table replaces it only when
// the value is fully empty.
constexpr char16_t ThirtyDots[] = u"..............................";
// Used by FillPersonPlaceholders itself and not by the table, because there a mother's name of
// blanks alone counts as missing too.
constexpr char16_t FiftySixDots[] = u"........................................................";

// The placeholders, their fill and the text an empty value takes.
const QList<TPlaceholderFill> FillTable = {
    {u"<cjNeve>", TFillMode::Text, nullptr},
    {u"<cjAnyjaNeve>", TFillMode::Text, nullptr},
    {u"<cjLakóhelyIrsz>", TFillMode::TextSpaced, nullptr},
    {u"<cjLakóhelyVáros>", TFillMode::Text, nullptr},
    {u"<cjLakóhelyKözterületNeve>", TFillMode::TextSpaced, nullptr},
    {u"<cjLakóhelyKözterületJellege>", TFillMode::TextSpaced, nullptr},
    {u"<cjLakóhelyHázszám>", TFillMode::TextSpaced, nullptr},
    {u"<cjLakóhelyÉpület>", TFillMode::TextSpaced, nullptr},
    {u"<cjLakóhelyLépcsőház>", TFillMode::TextSpaced, nullptr},
    {u"<cjLakóhelyEmelet>", TFillMode::TextSpaced, nullptr},
    {u"<cjLakóhelyAjtó>", TFillMode::TextSpaced, nullptr},
    {u"<cjÁllampolgársága>", TFillMode::Text, nullptr},
    {u"<cjSzig>", TFillMode::Text, nullptr},
    {u"<cjLckártya>", TFillMode::Text, nullptr},
    {u"<TisztségMegnevezése>", TFillMode::Text, u"Tisztség:.............................."},
    {u"<jkNeve>", TFillMode::Text, nullptr},
    {u"<jkKASZ>", TFillMode::Text, ThirtyDots},
    {u"<jkLakóhelyIrsz>", TFillMode::TextSpaced, nullptr},
    {u"<jkLakóhelyVáros>", TFillMode::Text, nullptr},
    {u"<jkLakóhelyKözterületNeve>", TFillMode::TextSpaced, nullptr},
    {u"<jkLakóhelyKözterületJellege>", TFillMode::TextSpaced, nullptr},
    {u"<jkLakóhelyHázszám>", TFillMode::TextSpaced, nullptr},
    {u"<jkLakóhelyÉpület>", TFillMode::TextSpaced, nullptr},
    {u"<jkLakóhelyLépcsőház>", TFillMode::TextSpaced, nullptr},
    {u"<jkLakóhelyEmelet>", TFillMode::TextSpaced, nullptr},
    {u"<jkLakóhelyAjtó>", TFillMode::TextSpaced, nullptr},
    {u"<CégTeljesNeve>", TFillMode::Text, nullptr},
    {u"<CégRövidNeve>", TFillMode::Text, nullptr},
    {u"<Cégjegyzékszám>", TFillMode::Text, nullptr},
    {u"<CégCíme>", TFillMode::Text, nullptr},
    {u"<KépviseletreJogosultNeve>", TFillMode::Text, nullptr},
    {u"<IngatlanCíme>", TFillMode::Text, nullptr},
    {u"<IngatlanTípusa>", TFillMode::Text, nullptr},
    {u"<Kelt>", TFillMode::Text, nullptr},
    {u"<Dátum>", TFillMode::Text, nullptr},
    {u"<JogviszonyKezdeteDátum>", TFillMode::Text, nullptr},
    {u"<JogviszonyVégeDátum>", TFillMode::Text, nullptr},
    {u"<FBtagNeve>", TFillMode::Text, nullptr},
    {u"<FBtagAnyjaNeve>", TFillMode::Text, nullptr},
    {u"<CégSzékhelyeHely>", TFillMode::Text, nullptr},
    {u"<AlapítóOkiratKelte>", TFillMode::Text, nullptr},
    {u"<CégSzékhelye>", TFillMode::Text, nullptr},
    {u"<TársaságVagyona>", TFillMode::Text, nullptr},
    {u"<CégFőTevékenységiKöre>", TFillMode::Text, nullptr},
    {u"<1TagNeve>", TFillMode::Text, nullptr},
    {u"<BeltagNeve>", TFillMode::Text, nullptr},
    {u"<<TagokNeveinekListája>>", TFillMode::Rtf, nullptr},
    {u"<<CégTevékenységiKöreinekListája>>", TFillMode::Rtf, nullptr},
    {u"<<TagokTörzsbetétjeinekListája>>", TFillMode::Rtf, nullptr},
    {u"<<TagokAláírásánakListája>>", TFillMode::Rtf, nullptr},
    {u"<<BefizetésekListája>>", TFillMode::Rtf, nullptr},
    {u"<<ElfogadásokListája>>", TFillMode::Rtf, nullptr},
    {u"<<TagokAdataiListája>>", TFillMode::Rtf, nullptr},
    {u"<TagNeve>", TFillMode::Rtf, nullptr},
    {u"<TagLakcíme>", TFillMode::Rtf, nullptr},
    {u"<TagAnyjaNeve>", TFillMode::Rtf, nullptr},
    {u"<TagTörzsbetétje>", TFillMode::Rtf, nullptr},
    {u"<TagTörzsbetétjePénznem>", TFillMode::Text, nullptr},
    {u"<SzavazatMegosztásaArány>", TFillMode::Rtf, nullptr},
    {u"<SzavazatMegosztásaSzavazatSzám>", TFillMode::Rtf, nullptr},
    {u"<Sorszám>", TFillMode::Rtf, nullptr},
    {u"<TársaságVagyonaBetűvel>", TFillMode::Text, nullptr},
    {u"<TársaságVagyonaPénznem>", TFillMode::Text, nullptr},
    {u"<TársaságVagyonaPénznemMagyar>", TFillMode::Text, nullptr},
    {u"<ElővásárlásiJog>", TFillMode::Rtf, nullptr},
    {u"<SzemélyreÁtruházás>", TFillMode::Rtf, nullptr},
    {u"<AdásvételKívüliJogcím>", TFillMode::Rtf, nullptr},
    {u"<<PótbefizetésRendelkezések>>", TFillMode::Rtf, nullptr},
    {u"<VeszteségFedezetÉrték>", TFillMode::Rtf, nullptr},
    {u"<Összeg>", TFillMode::Rtf, nullptr},
    {u"<TagPénznem>", TFillMode::Text, nullptr},
    {u"<GyakoriságÉrték>", TFillMode::Rtf, nullptr},
};

// A static inside the function is built at first use, so the clock can be set or read even while
// other static objects are being initialised. It starts empty, which means the system date.
std::function<QDate()> &Clock()
{
    static std::function<QDate()> clock;
    return clock;
}

// Every "-" of a stored date made ".".
QString DottedDate(QString Text)
{
    // Takes its own copy, so the caller's text stays as it was: "2024-03-05" gives "2024.03.05",
    // and an empty text stays empty.
    return Text.replace(u'-', u'.');
}

QString CountryAndZip(const TAddressRecord &A)
{
    // The country shares the postcode's placeholder: a country X with postcode 1010 gives "X
    // 1010". A blank country adds nothing, not even the space.
    const QString country = TrimmedRtf(A.Country);
    return country.isEmpty() ? A.ZipNo : country + u' ' + A.ZipNo;
}

// The office is stored in one of two elements under Tisztség. This one is compared with
// "cégvezető" and "végelszámoló"; the one read by OfficeV is looked up in the office tables.
QString OfficeT(const IXMLNode &Entry)
{
    return TextAt(Entry, u"Tisztség/Tisztségviselő");
}

QString OfficeV(const IXMLNode &Entry)
{
    return TextAt(Entry, u"Tisztség/VezetőTisztségviselő");
}

bool IsLimited(const IXMLNode &Entry)
{
    // Any text in Vége makes the term limited; the date itself is not checked. The acceptance
    // templates take an added H for such an entry.
    return !TextAt(Entry, u"Jogviszony/Vége").isEmpty();
}

bool HasTrimmedName(const IXMLNode &Entry)
{
    return !TrimmedRtf(TextAt(Entry, u"TermészetesSzemély/Személymutató/Név")).isEmpty();
}

// A row of a template table: company form, VezetőTisztségviselő (empty: any non-empty
// text), template.
struct TOfficeRow
{
    // Compared for equality with the caller's company form; a form without a row gets no template
    // from the table.
    TFirmTypeID Form;
    const char16_t *Office;
    const char16_t *Template;
};

// ByOffice takes the first row that fits. Forms 3 and 4 accept any office text here, whereas the
// acceptance table asks for "ügyvezető" in both. One template may serve several forms, as
// 10_Gt23nyil does for 8 and 9.
constexpr TOfficeRow Gt23Rows[] = {
    {2, u"igazgatósági tag", u"02_Gt23nyil"},  {2, u"igazgató elnök", u"02_Gt23nyilE"},
    {3, nullptr, u"03_Gt23nyil"},              {4, nullptr, u"06_Gt23nyil"},
    {7, u"ügyvezető", u"09_Gt23nyil"},         {8, u"vezérigazgató", u"10b_Gt23nyil"},
    {8, u"igazgatósági tag", u"10_Gt23nyil"},  {9, u"igazgatósági tag", u"10_Gt23nyil"},
    {10, u"ügyvezető", u"11_Gt23nyil"},
};

// Every name here needs a second template with H at its end, since AcceptanceTemplateName appends
// it for a limited term. RequestTemplateNames builds both names from this table.
constexpr TOfficeRow AcceptanceRows[] = {
    {2, u"igazgatósági tag", u"02_Elfogadnyil"},   {2, u"igazgató elnök", u"02_ElfogadnyilE"},
    {3, u"ügyvezető", u"03_Elfogadnyil"},          {4, u"ügyvezető", u"06_Elfogadnyil"},
    {7, u"ügyvezető", u"09_Elfogadnyil"},          {8, u"igazgatósági tag", u"10_Elfogadnyil"},
    {8, u"vezérigazgató", u"10b_Elfogadnyil"},     {9, u"igazgatósági tag", u"10_Elfogadnyil"},
    {9, u"igazgatótanácsi tag", u"10c_Elfogadnyil"}, {10, u"ügyvezető", u"11_Elfogadnyil"},
};

// The company forms of the other choices.
constexpr TFirmTypeID LiquidatorForms[] = {2, 3, 4, 7, 8, 9, 11};
// Looked at for a "cégvezető" only after the office table has given nothing.
constexpr TFirmTypeID ProcuristAcceptanceForms[] = {3, 4, 7, 8, 9, 10};
// Form 2 is not in this list because it has a supervisory template of its own, chosen before the
// list is searched.
constexpr TFirmTypeID SupervisoryCommonForms[] = {3, 4, 7, 8};

// The array is taken by reference so that its length is deduced, and a form can be added to a list
// without changing a count.
template <std::size_t N>
bool OneOf(TFirmTypeID F, const TFirmTypeID (&Forms)[N])
{
    return std::find(std::begin(Forms), std::end(Forms), F) != std::end(Forms);
}

template <std::size_t N>
QString ByOffice(const TOfficeRow (&Rows)[N], TFirmTypeID F, const QString &V)
{
    for (const TOfficeRow &row : Rows) {
        if (row.Form != F)
            continue;
        // A row with a null Office fits any office except an empty one. Form 3 with "ügyvezető"
        // gives 03_Gt23nyil, form 8 with "vezérigazgató" passes over the earlier rows and gives
        // 10b_Gt23nyil, and form 3 without an office gives nothing.
        if (row.Office ? V == QStringView(row.Office) : !V.isEmpty())
            return QString::fromUtf16(row.Template);
    }
    return QString();
}

// The signature-specimen templates by registration and model contract.
constexpr const char16_t *SpecimenTemplates[2][2] = {
    {u"aminta_modositas", u"aminta-szminta_modositas"},
    {u"aminta", u"aminta-szminta_alapitas"},
};

// Kept as one constant because both the generator and the list of template names use it.
constexpr char16_t PropertyUsageTemplate[] = u"ingatlanhasznalati_nyilatkozat";

// The sections of the property list with their labels and kinds.
struct TPropertySection
{
    // The element's local name, used to find the section and, in PropertyKindText, to recognise it
    // again from an address inside it.
    const char16_t *Section;
    // Put directly before the address in the list of choices, hence the space at its end.
    const char16_t *Label;
    // The word that fills <IngatlanTípusa> in the declaration.
    const char16_t *Kind;
};
constexpr TPropertySection PropertySections[] = {
    {u"CégSzékhelye", u"Székhely: ", u"székhely"},
    {u"CégTelephelye", u"Telephely: ", u"telephely"},
    {u"CégFióktelepe", u"Fióktelep: ", u"fióktelep"},
};

// The entries of a section of R/ÁltalánosAdatok that pass Counts.
template <typename F>
QList<IXMLNode> SectionEntries(const IXMLDocument &Doc, QStringView Section, F Counts)
{
    // Collects in document order. Counts decides which entries are valid, and callers differ on
    // this: some demand that Törölve is "false", others only that it isn't "true".
    QList<IXMLNode> result;
    try {
        // PathByLocalNames takes a view, so the joined path must be a real string; this temporary
        // lives until the call has returned.
        const IXMLNode section = PathByLocalNames(RequestElement(Doc), QString(u"ÁltalánosAdatok/"_s + Section.toString()));
        if (!section)
            return result;
        for (IXMLNode child = section.FirstChild(); child; child = child.NextSibling())
            if (child.NodeType() == ntElement && child.HasLocalName(u"Alrovat"_s) && Counts(child))
                result.append(child);
    } catch (const Exception &) {
        // A failed read ends the list; what was found stays.
    }
    return result;
}

// A missing attribute and an empty one both come back as empty text. Callers that compare with
// "true" or "false" therefore decide for themselves what a missing Törölve means.
QString AttributeByLocalName(const IXMLNode &Element, QStringView Name)
{
    if (!Element)
        return QString();
    const IXMLNodeList attributes = Element.AttributeNodes();
    const int count = attributes.Count();
    for (int i = 0; i < count; ++i) {
        const IXMLNode a = attributes[i];
        if (a.LocalName() == Name)
            return a.Text();
    }
    return QString();
}

// Stops at the first child with text, so the order of Names has no effect on the result.
bool AnyChildHasText(const IXMLNode &Element, std::initializer_list<QStringView> Names)
{
    for (const QStringView name : Names)
        if (ChildHasText(Element, name))
            return true;
    return false;
}

// The tag goes in before any placeholder is filled, so the generators that start here work on an
// already tagged text.
QString FillTemplateHead(const QString &Name)
{
    return InsertGeneratorTag(LoadRtfTemplate(Name), ProgramFileVersion());
}

void FillPlaceLine(const IXMLDocument &Doc, QString &Rtf, const QString &Date)
{
    // Despite its name, <Kelt> takes the town; the date goes to <Dátum>. The date is a parameter
    // so that a caller can use the same one elsewhere in the document.
    FillPlaceholder(Rtf, u"<Kelt>", ReadSeatTown(Doc));
    FillPlaceholder(Rtf, u"<Dátum>", Date);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Placeholders

const QList<TPlaceholderFill> &PlaceholderFills()
{
    return FillTable;
}

// A name without a row throws, so a mistyped placeholder shows itself at the first fill instead of
// staying in the finished document. A new placeholder needs a row in the table before it can be
// filled.
const TPlaceholderFill &PlaceholderFill(QStringView Name)
{
    for (const TPlaceholderFill &row : FillTable)
        if (Name == QStringView(row.Name))
            return row;
    throw Exception(u"Ismeretlen helyőrző: "_s + Name);
}

void FillPlaceholder(QString &Rtf, QStringView Name, const QString &Value)
{
    const TPlaceholderFill &row = PlaceholderFill(Name);
    // The default replaces only a truly empty value; blanks count as a value and are written. It
    // then goes through the same mode as a real value.
    const QString value = Value.isEmpty() && row.Default ? QString::fromUtf16(row.Default) : Value;
    const QString key = PlaceholderKey(Name);
    // Text and TextSpaced take plain text and escape it here. Rtf inserts the value unchanged, so
    // the caller must have escaped any plain text in it, or a brace or backslash would break the
    // document.
    switch (row.Mode) {
    case TFillMode::Text: Rtf = ReplacePlaceholder(Rtf, key, TextToRtf(value)); break;
    case TFillMode::TextSpaced: Rtf = ReplaceSpacedPlaceholder(Rtf, key, TextToRtf(value)); break;
    case TFillMode::Rtf: Rtf = ReplacePlaceholder(Rtf, key, value); break;
    }
}

// NameKey and MotherKey let a supervisory board member use other placeholders for the two names.
// The address always goes to the cj placeholders, whichever keys are given.
void FillPersonPlaceholders(const TProcurator &P, QString &Rtf, QStringView NameKey, QStringView MotherKey)
{
    FillPlaceholder(Rtf, NameKey, P.Name);
    // The test is on the trimmed text, but the name is written as it was stored.
    FillPlaceholder(Rtf, MotherKey,
                    TrimmedRtf(P.MothersName).isEmpty() ? QString::fromUtf16(FiftySixDots) : P.MothersName);
    const TAddressRecord &a = P.Address;
    FillPlaceholder(Rtf, u"<cjLakóhelyIrsz>", CountryAndZip(a));
    FillPlaceholder(Rtf, u"<cjLakóhelyVáros>", a.City);
    FillPlaceholder(Rtf, u"<cjLakóhelyKözterületNeve>", a.PublicPlaceName);
    FillPlaceholder(Rtf, u"<cjLakóhelyKözterületJellege>", a.PublicPlaceType);
    FillPlaceholder(Rtf, u"<cjLakóhelyHázszám>", a.HouseNo);
    FillPlaceholder(Rtf, u"<cjLakóhelyÉpület>", a.Building);
    FillPlaceholder(Rtf, u"<cjLakóhelyLépcsőház>", a.Staircase);
    FillPlaceholder(Rtf, u"<cjLakóhelyEmelet>", a.Level);
    FillPlaceholder(Rtf, u"<cjLakóhelyAjtó>", a.Door);
}

// Adds the details only some templates print. An empty office becomes the dotted line of the
// table, while an empty nationality or card number is written as empty text.
void FillProcuratorPlaceholders(const TProcurator &P, QString &Rtf)
{
    FillPersonPlaceholders(P, Rtf);
    FillPlaceholder(Rtf, u"<cjÁllampolgársága>", P.Nationality);
    FillPlaceholder(Rtf, u"<cjSzig>", P.IDCardNo);
    FillPlaceholder(Rtf, u"<cjLckártya>", P.AddressCardNo);
    FillPlaceholder(Rtf, u"<TisztségMegnevezése>", P.OfficeName);
}

void FillLawyerPlaceholders(const TLawyer &L, QString &Rtf)
{
    const TAddressRecord &a = L.Address;
    FillPlaceholder(Rtf, u"<jkNeve>", L.Name);
    // An empty KASZ becomes a dotted line through the table's default.
    FillPlaceholder(Rtf, u"<jkKASZ>", L.KASZ);
    // The legal representative's country is not written.
    FillPlaceholder(Rtf, u"<jkLakóhelyIrsz>", a.ZipNo);
    FillPlaceholder(Rtf, u"<jkLakóhelyVáros>", a.City);
    FillPlaceholder(Rtf, u"<jkLakóhelyKözterületNeve>", a.PublicPlaceName);
    FillPlaceholder(Rtf, u"<jkLakóhelyKözterületJellege>", a.PublicPlaceType);
    FillPlaceholder(Rtf, u"<jkLakóhelyHázszám>", a.HouseNo);
    FillPlaceholder(Rtf, u"<jkLakóhelyÉpület>", a.Building);
    FillPlaceholder(Rtf, u"<jkLakóhelyLépcsőház>", a.Staircase);
    FillPlaceholder(Rtf, u"<jkLakóhelyEmelet>", a.Level);
    FillPlaceholder(Rtf, u"<jkLakóhelyAjtó>", a.Door);
}

// ---------------------------------------------------------------------------------------
// Readers

void SetTemplateClock(std::function<QDate()> C)
{
    // Passing an empty function returns to the system date.
    Clock() = std::move(C);
}

QString TodayDateText()
{
    // The first pair of brackets fetches the stored function and the second calls it, after the
    // check that one is set.
    const QDate today = Clock() ? Clock()() : QDate::currentDate();
    return today.toString(u"yyyy.MM.dd"_s);
}

// Returns the first matching child element and ignores namespace prefixes. A null parent, no match
// and an XML exception all give a null node, so calls can be chained without checks between them.
IXMLNode ChildByLocalName(const IXMLNode &Parent, QStringView Name)
{
    if (!Parent)
        return {};
    try {
        for (IXMLNode child = Parent.FirstChild(); child; child = child.NextSibling())
            if (child.NodeType() == ntElement && child.LocalName() == Name)
                return child;
    } catch (const Exception &) {
    }
    return {};
}

IXMLNode PathByLocalNames(const IXMLNode &From, QStringView Path)
{
    IXMLNode node = From;
    // Each step takes the first child of that name and never goes back. For "Lakóhely/TagoltCím"
    // with two Lakóhely elements, only the first is searched, even when the address stands in the
    // second.
    for (const QStringView step : Path.tokenize(u'/')) {
        if (!node)
            break;
        node = ChildByLocalName(node, step);
    }
    return node;
}

QString TextAt(const IXMLNode &From, QStringView Path)
{
    // Reading the text can throw as well as finding the node, so both are inside the try. A caller
    // can't tell a missing element from an empty one.
    try {
        const IXMLNode node = PathByLocalNames(From, Path);
        return node ? node.Text() : QString();
    } catch (const Exception &) {
        return QString();
    }
}

// The starting point of most readers. The document element must be Nyomtatvány; below it a
// registration request is preferred to a change request, and the node is null when neither is
// there.
IXMLNode RequestElement(const IXMLDocument &Doc)
{
    if (!Doc)
        return {};
    try {
        const IXMLNode root = Doc.DocumentElement();
        if (!root || root.LocalName() != u"Nyomtatvány")
            return {};
        if (const IXMLNode r = ChildByLocalName(root, u"CégbejegyzésiKérelem"))
            return r;
        return ChildByLocalName(root, u"VáltozásbejegyzésiKérelem");
    } catch (const Exception &) {
        return {};
    }
}

bool IsPresentEntry(const IXMLNode &Entry)
{
    // Demands the exact text "false", so an entry without the attribute does not count as present.
    return AttributeByLocalName(Entry, u"Törölve") == u"false";
}

QList<IXMLNode> PresentEntries(const IXMLDocument &Doc, QStringView Section)
{
    return SectionEntries(Doc, Section, IsPresentEntry);
}

QString ReadRegistrationNumber(const IXMLDocument &Doc)
{
    const IXMLNode r = RequestElement(Doc);
    QString number;
    // The number is in a different place for each kind of request: an element in a registration,
    // an attribute of the request element in a change. With no request at all, the second branch
    // gives empty text.
    if (r && r.LocalName() == u"CégbejegyzésiKérelem")
        number = TextAt(r, u"Adatlap/EljárásAdatai/Cégjegyzékszám");
    else
        number = AttributeByLocalName(r, u"cégjegyzékszám");
    number = TrimmedRtf(number);
    // A number stored with its dashes already keeps them.
    if (number.contains(u'-'))
        return number;
    // The second position already counts the first dash: 0109123456 becomes 01-09123456 and then
    // 01-09-123456. The size checks keep a short number from ending in a dash, so 01 stays as it
    // is and 0109 becomes 01-09.
    if (number.size() > 2)
        number.insert(2, u'-');
    if (number.size() > 5)
        number.insert(5, u'-');
    return number;
}

QString ReadCompanyAddress(const IXMLDocument &Doc)
{
    const IXMLNode r = RequestElement(Doc);
    // Without this check a null request would be asked for its name below.
    if (!r)
        return QString();
    const IXMLNode address = r.LocalName() == u"CégbejegyzésiKérelem"
                                 ? PathByLocalNames(r, u"Adatlap/KérelmezőAdatai/TagoltCím")
                                 : PathByLocalNames(r, u"Adatlap/TagoltCím");
    return address ? FormatAddressNode(address) : QString();
}

QString ReadSeatTown(const IXMLDocument &Doc)
{
    // The last present entry wins. When it gives no town, a change request falls back on the data
    // already registered in Adatlap; a registration request has no such source and the town stays
    // empty.
    QString town;
    for (const IXMLNode &entry : PresentEntries(Doc, u"CégSzékhelye"))
        town = TrimmedRtf(TextAt(entry, u"TagoltCím/Hely"));
    if (town.isEmpty() && IsChangeRequest(Doc))
        town = TextAt(RequestElement(Doc), u"Adatlap/TagoltCím/Hely");
    return town;
}

QString ReadDeedDate(const IXMLDocument &Doc)
{
    // The last present entry wins here too. An empty date becomes today's, so the date line of a
    // document is never left blank for want of a deed date.
    QString date;
    for (const IXMLNode &entry : PresentEntries(Doc, u"AlapítóOkiratKelte"))
        date = DottedDate(TrimmedRtf(TextAt(entry, u"OkiratDátuma")));
    return date.isEmpty() ? TodayDateText() : date;
}

namespace {
// Serves both the full and the short name. A change request that doesn't alter the name has no
// entry in the section, so the name comes from Adatlap/Név, for either of the two.
QString ReadNameSection(const IXMLDocument &Doc, QStringView Section)
{
    QString name;
    for (const IXMLNode &entry : PresentEntries(Doc, Section))
        name = TrimmedRtf(TextAt(entry, u"Név"));
    if (name.isEmpty() && IsChangeRequest(Doc))
        name = TextAt(RequestElement(Doc), u"Adatlap/Név");
    return name;
}
} // namespace

QString ReadCompanyName(const IXMLDocument &Doc)
{
    return ReadNameSection(Doc, u"Cégnév");
}

QString ReadShortCompanyName(const IXMLDocument &Doc)
{
    return ReadNameSection(Doc, u"CégRövidNeve");
}

QString PropertyKindText(const IXMLNode &Address)
{
    try {
        // Climbs from the address to its entry and from there to the section, whose name gives the
        // kind. Address must therefore be the node inside the document, as PropertyUsageProperties
        // hands it out; a null or detached node gives empty text.
        const IXMLNode entry = Address ? Address.ParentNode() : IXMLNode();
        const IXMLNode section = entry ? entry.ParentNode() : IXMLNode();
        if (!section)
            return QString();
        const QString name = section.LocalName();
        for (const TPropertySection &s : PropertySections)
            if (name == QStringView(s.Section))
                return QString::fromUtf16(s.Kind);
    } catch (const Exception &) {
    }
    return QString();
}

// A null node gives an empty record. WithCountry is false for a home address, and the empty
// country then keeps CountryAndZip from writing one before the postcode.
TAddressRecord ReadAddressRecord(const IXMLNode &A, bool WithCountry)
{
    TAddressRecord r;
    if (WithCountry)
        r.Country = TextAt(A, u"Ország");
    r.ZipNo = TextAt(A, u"Irsz");
    r.City = TextAt(A, u"Hely");
    r.PublicPlaceName = TextAt(A, u"Terület");
    r.PublicPlaceType = TextAt(A, u"Jelleg");
    r.HouseNo = TextAt(A, u"Hsz");
    r.Building = TextAt(A, u"Épület");
    r.Staircase = TextAt(A, u"Lépcsőház");
    r.Level = TextAt(A, u"Szint");
    r.Door = TextAt(A, u"Ajtó");
    return r;
}

TOfficeHolder ReadOfficeHolder(const IXMLNode &Entry)
{
    TOfficeHolder h;
    const IXMLNode s = PathByLocalNames(Entry, u"TermészetesSzemély/Személymutató");
    // The domestic address is used when it is usable, and also when neither is, so that whatever
    // parts it has are still read. Only a usable foreign address without a usable domestic one
    // switches to the foreign branch, which also reads the country.
    const bool domestic = HasDomesticResidence(s) || !HasForeignResidence(s);
    h.Procurator.Name = TextAt(s, u"Név");
    h.Procurator.MothersName = TextAt(s, u"AnyjaNeve");
    const IXMLNode a = PathByLocalNames(s, domestic ? u"Lakóhely/TagoltCím" : u"KülföldiLakóhely/TagoltCím");
    h.Procurator.Address = ReadAddressRecord(a, !domestic);
    // A missing date stays empty; AcceptanceCopy relies on that to put the deed date in place of a
    // missing start.
    h.StartDate = DottedDate(TextAt(Entry, u"Jogviszony/Kezdete"));
    h.EndDate = DottedDate(TextAt(Entry, u"Jogviszony/Vége"));
    return h;
}

// Blanks alone don't count as text. This is the basic test under the residence and completeness
// checks, and a null element simply gives false.
bool ChildHasText(const IXMLNode &Element, QStringView Name)
{
    const IXMLNode child = ChildByLocalName(Element, Name);
    try {
        return child && !TrimmedRtf(child.Text()).isEmpty();
    } catch (const Exception &) {
        return false;
    }
}

bool HasDomesticResidence(const IXMLNode &Person)
{
    const IXMLNode home = ChildByLocalName(Person, u"Lakóhely");
    if (!home)
        return false;
    const IXMLNode a = ChildByLocalName(home, u"TagoltCím");
    // A town by itself is not enough: some part of the address within the town is needed too. The
    // postcode is not among those parts, so a town with only a postcode is no residence.
    return ChildHasText(a, u"Hely")
           && AnyChildHasText(a, {u"Terület", u"Jelleg", u"Hsz", u"Épület", u"Lépcsőház", u"Szint", u"Ajtó"});
}

bool HasForeignResidence(const IXMLNode &Person)
{
    const IXMLNode home = ChildByLocalName(Person, u"KülföldiLakóhely");
    if (!home)
        return false;
    const IXMLNode a = ChildByLocalName(home, u"TagoltCím");
    // Stricter than the domestic check in asking for a country, and looser in that a postcode or a
    // district is enough beside the town.
    return ChildHasText(a, u"Ország") && ChildHasText(a, u"Hely")
           && AnyChildHasText(a, {u"Irsz", u"Ker", u"Terület", u"Jelleg", u"Hsz", u"Épület", u"Lépcsőház", u"Szint",
                                  u"Ajtó"});
}

bool HasResidence(const IXMLNode &Person)
{
    return HasDomesticResidence(Person) || HasForeignResidence(Person);
}

// Name, mother's name and one usable address are all required, which is what admits a person to
// the signature specimen.
bool IsCompleteNaturalPerson(const IXMLNode &Entry)
{
    const IXMLNode s = PathByLocalNames(Entry, u"TermészetesSzemély/Személymutató");
    return ChildHasText(s, u"Név") && ChildHasText(s, u"AnyjaNeve") && HasResidence(s);
}

// ---------------------------------------------------------------------------------------
// Conditions and template choice

bool IsBasedOnModelContract(const IXMLDocument &Doc)
{
    // Only the exact answer "igen" counts; a missing element means no model contract.
    return TextAt(RequestElement(Doc), u"Adatlap/EljárásAdatai/Szerződésminta") == u"igen";
}

bool IsRegistrationRequest(const IXMLDocument &Doc)
{
    const IXMLNode r = RequestElement(Doc);
    return r && r.LocalName() == u"CégbejegyzésiKérelem";
}

bool IsChangeRequest(const IXMLDocument &Doc)
{
    // Looks directly below the document element instead of asking RequestElement, and an XML
    // exception counts as no.
    try {
        return Doc && ChildByLocalName(Doc.DocumentElement(), u"VáltozásbejegyzésiKérelem");
    } catch (const Exception &) {
        return false;
    }
}

// Uses the same test as SignatureSpecimenCandidates, so true here means that list has somebody to
// offer. Change the two together.
bool HasSignatureSpecimenPerson(const IXMLDocument &Doc)
{
    for (const IXMLNode &entry : PresentEntries(Doc, u"KépviseletreJogosultak"))
        if (IsCompleteNaturalPerson(entry))
            return true;
    return false;
}

bool HasNamedRepresentative(const IXMLDocument &Doc)
{
    for (const IXMLNode &entry : PresentEntries(Doc, u"KépviseletreJogosultak"))
        if (HasTrimmedName(entry))
            return true;
    return false;
}

// A town is enough here, unlike in the residence checks. The sections are those
// PropertyUsageProperties offers.
bool HasSeatOrSiteAddress(const IXMLDocument &Doc)
{
    for (const TPropertySection &s : PropertySections)
        for (const IXMLNode &entry : PresentEntries(Doc, s.Section))
            if (ChildHasText(ChildByLocalName(entry, u"TagoltCím"), u"Hely"))
                return true;
    return false;
}

bool CanDeclarePropertyUsage(const IXMLDocument &Doc)
{
    // A change request may go ahead without a named representative, a registration request may
    // not. Both need at least one address to declare.
    return (HasNamedRepresentative(Doc) || IsChangeRequest(Doc)) && HasSeatOrSiteAddress(Doc);
}

namespace {
// Calls the template choice as a filter: an entry counts only if it has a name and its office and
// form lead to a template. TemplateName has to be the function the generator uses, or the offer
// and the document would disagree.
template <typename F>
bool HasDeclarationPerson(const IXMLDocument &Doc, QStringView Section, TFirmTypeID CompanyForm, F TemplateName)
{
    for (const IXMLNode &entry : PresentEntries(Doc, Section))
        if (HasTrimmedName(entry) && !TemplateName(entry, CompanyForm).isEmpty())
            return true;
    return false;
}
} // namespace

bool HasGt23DeclarationPerson(const IXMLDocument &Doc, TFirmTypeID CompanyForm)
{
    return HasDeclarationPerson(Doc, u"KépviseletreJogosultak", CompanyForm, Gt23TemplateName);
}

bool HasAcceptanceDeclarationPerson(const IXMLDocument &Doc, TFirmTypeID CompanyForm)
{
    return HasDeclarationPerson(Doc, u"KépviseletreJogosultak", CompanyForm, AcceptanceTemplateName);
}

bool HasSupervisoryBoardAcceptancePerson(const IXMLDocument &Doc, TFirmTypeID CompanyForm)
{
    return HasDeclarationPerson(Doc, u"FelügyelőbizottságiTagok", CompanyForm, SupervisoryAcceptanceTemplateName);
}

QString Gt23TemplateName(const IXMLNode &Entry, TFirmTypeID F)
{
    // A "cégvezető" has one template for all company forms, so the form is not looked at and the
    // table is not searched.
    if (OfficeT(Entry) == u"cégvezető")
        return u"Gt23nyilC"_s;
    return ByOffice(Gt23Rows, F, OfficeV(Entry));
}

QString AcceptanceTemplateName(const IXMLNode &Entry, TFirmTypeID F)
{
    const QString t = OfficeT(Entry);
    // A liquidator comes before the office table, but only in the listed forms; in any other form
    // the entry is judged by its other office text.
    QString name = t == u"végelszámoló" && OneOf(F, LiquidatorForms) ? u"ElfogadnyilV"_s
                                                                     : ByOffice(AcceptanceRows, F, OfficeV(Entry));
    // The H variant applies to the liquidator and the table's templates alike: form 4 with
    // "ügyvezető" and an end date gives 06_ElfogadnyilH. The "cégvezető" template below has no
    // such variant and ignores the end date.
    if (!name.isEmpty())
        return IsLimited(Entry) ? name + u'H' : name;
    if (t == u"cégvezető" && OneOf(F, ProcuristAcceptanceForms))
        return u"ElfogadnyilC"_s;
    return QString();
}

// The office text plays no part here, since the section itself says what the person is. Form 2
// with an end date gives 02_ElfogadnyilFBH, form 7 without one gives Elfogadnyil-FB, and form 9
// gives no template.
QString SupervisoryAcceptanceTemplateName(const IXMLNode &Entry, TFirmTypeID F)
{
    QString name;
    if (F == 2)
        name = u"02_ElfogadnyilFB"_s;
    else if (OneOf(F, SupervisoryCommonForms))
        name = u"Elfogadnyil-FB"_s;
    else
        return QString();
    return IsLimited(Entry) ? name + u'H' : name;
}

QString SignatureSpecimenTemplateName(const IXMLDocument &Doc)
{
    // The two answers serve as indexes, false as 0 and true as 1. A registration without a model
    // contract is [1][0], so "aminta"; a change based on one is [0][1]. The order of the table's
    // rows and columns must not change.
    return QString::fromUtf16(SpecimenTemplates[IsRegistrationRequest(Doc)][IsBasedOnModelContract(Doc)]);
}

const QStringList &RequestTemplateNames()
{
    // Has to contain each name the choosing functions can return. The tables are read directly,
    // but the names written out as text there are repeated here by hand, so a new one must be
    // added in both places.
    static const QStringList names = [] {
        QStringList n;
        for (const auto &row : SpecimenTemplates)
            for (const char16_t *name : row)
                n.append(QString::fromUtf16(name));
        n.append(u"Gt23nyilC"_s);
        // Rows may share a template, so a name already in the list is passed over.
        for (const TOfficeRow &row : Gt23Rows)
            if (!n.contains(QString::fromUtf16(row.Template)))
                n.append(QString::fromUtf16(row.Template));
        for (const char16_t *base : {u"ElfogadnyilV", u"ElfogadnyilVH", u"ElfogadnyilC"})
            n.append(QString::fromUtf16(base));
        for (const TOfficeRow &row : AcceptanceRows) {
            const QString name = QString::fromUtf16(row.Template);
            // Testing the plain name is enough, as it and its H variant are added together.
            if (!n.contains(name))
                n << name << name + u'H';
        }
        n << u"02_ElfogadnyilFB"_s << u"02_ElfogadnyilFBH"_s << u"Elfogadnyil-FB"_s << u"Elfogadnyil-FBH"_s;
        n.append(QString::fromUtf16(PropertyUsageTemplate));
        return n;
    }();
    return names;
}

// ---------------------------------------------------------------------------------------
// Candidates

void SortCandidates(QList<TPersonCandidate> &Candidates)
{
    // Plain comparison by character code would put accented initials behind z; the collator
    // follows the Hungarian alphabet.
    QCollator collator{QLocale(QLocale::Hungarian, QLocale::Hungary)};
    // Sorting must come before the removal below, which compares neighbours only. It is stable, so
    // of two entries with the same text the one earlier in the document comes first and is the one
    // kept.
    std::stable_sort(Candidates.begin(), Candidates.end(),
                     [&collator](const TPersonCandidate &a, const TPersonCandidate &b) {
                         return collator.compare(a.Summary, b.Summary) < 0;
                     });
    // Equal texts once: the sorted list keeps the first of each.
    Candidates.erase(std::unique(Candidates.begin(), Candidates.end(),
                                 [](const TPersonCandidate &a, const TPersonCandidate &b) {
                                     // Compares the exact text and not the collation order, so two
                                     // texts the collator ranks as equal but that differ in a
                                     // character both stay.
                                     return a.Summary == b.Summary;
                                 }),
                     Candidates.end());
}

namespace {
TPersonCandidate CandidateOf(const IXMLNode &Entry)
{
    // Keeps the nodes beside the text: the generators need the entry, the specimen reader needs
    // the person, and Summary serves only for display, sorting and removing repeats.
    TPersonCandidate c;
    c.Entry = Entry;
    c.NaturalPerson = ChildByLocalName(Entry, u"TermészetesSzemély");
    c.Summary = TrimmedRtf(FormatNaturalPersonNode(ChildByLocalName(c.NaturalPerson, u"Személymutató")));
    return c;
}
} // namespace

QList<TPersonCandidate> SignatureSpecimenCandidates(const IXMLDocument &Doc)
{
    QList<TPersonCandidate> result;
    for (const IXMLNode &entry : PresentEntries(Doc, u"KépviseletreJogosultak"))
        if (IsCompleteNaturalPerson(entry))
            result.append(CandidateOf(entry));
    SortCandidates(result);
    return result;
}

QList<TPersonCandidate> DeclarationCandidates(const IXMLDocument &Doc, TDeclarationKind Kind, TFirmTypeID F)
{
    const bool supervisory = Kind == TDeclarationKind::Supervisory;
    QList<TPersonCandidate> result;
    // Supervisory members are in a section of their own; the other two kinds share the
    // representatives and differ only in which template function judges them.
    for (const IXMLNode &entry : PresentEntries(Doc, supervisory ? u"FelügyelőbizottságiTagok" : u"KépviseletreJogosultak")) {
        const QString name = Kind == TDeclarationKind::Gt23 ? Gt23TemplateName(entry, F)
                             : supervisory                  ? SupervisoryAcceptanceTemplateName(entry, F)
                                                            : AcceptanceTemplateName(entry, F);
        // No template for this office and form means that no declaration could be made, so the
        // entry is not offered.
        if (name.isEmpty())
            continue;
        TPersonCandidate c = CandidateOf(entry);
        if (!c.Summary.isEmpty())
            result.append(c);
    }
    SortCandidates(result);
    return result;
}

QString OfficeOfPerson(const IXMLNode &NaturalPerson)
{
    // The office belongs to the entry around the person, so the node must still be in its
    // document. A person whose entry has no Tisztség gets an empty office.
    const IXMLNode entry = NaturalPerson ? NaturalPerson.ParentNode() : IXMLNode();
    if (!entry || !ChildByLocalName(entry, u"Tisztség"))
        return QString();
    const QString t = OfficeT(entry);
    // Once the first office text is filled, the second is not consulted: "cégvezető" and
    // "végelszámoló" are returned as they are and any other text gives an empty office.
    if (!t.isEmpty())
        return t == u"cégvezető" || t == u"végelszámoló" ? t : QString();
    return OfficeV(entry);
}

// Reads both addresses in full, so that either can be used later, and records in UseForeign which
// one is preferred.
TSpecimenPerson ReadSpecimenPerson(const IXMLNode &NaturalPerson)
{
    TSpecimenPerson p;
    const IXMLNode s = ChildByLocalName(NaturalPerson, u"Személymutató");
    p.Name = TextAt(s, u"Név");
    p.MothersName = TextAt(s, u"AnyjaNeve");
    const IXMLNode home = PathByLocalNames(s, u"Lakóhely/TagoltCím");
    const IXMLNode abroad = PathByLocalNames(s, u"KülföldiLakóhely/TagoltCím");
    p.Domestic = ReadAddressRecord(home, false);
    p.DomesticDistrict = TextAt(home, u"Ker");
    p.Foreign = ReadAddressRecord(abroad, true);
    p.ForeignDistrict = TextAt(abroad, u"Ker");
    p.Office = OfficeOfPerson(NaturalPerson);
    // The same rule as in ReadOfficeHolder, seen from the other side: foreign only when the
    // domestic address is unusable and the foreign one usable.
    p.UseForeign = !HasDomesticResidence(s) && HasForeignResidence(s);
    return p;
}

TProcurator SpecimenSignatory(const TSpecimenPerson &Person, const QString &IDCardNo, const QString &Nationality,
                              const QString &AddressCardNo)
{
    TProcurator p;
    p.Name = Person.Name;
    p.MothersName = Person.MothersName;
    p.Address = Person.UseForeign ? Person.Foreign : Person.Domestic;
    // Makes sure that no country is printed before a domestic postcode, whatever the record holds.
    if (!Person.UseForeign)
        p.Address.Country.clear();
    p.IDCardNo = IDCardNo;
    p.Nationality = Nationality;
    p.AddressCardNo = AddressCardNo;
    p.OfficeName = Person.Office;
    return p;
}

QList<TNamedChoice> PropertyUsageRepresentatives(const IXMLDocument &Doc)
{
    QList<TNamedChoice> result;
    // Looser than IsPresentEntry: an entry without the Törölve attribute counts as well, and only
    // an explicit "true" leaves it out.
    const auto counts = [](const IXMLNode &e) { return AttributeByLocalName(e, u"Törölve") != u"true"; };
    for (const IXMLNode &entry : SectionEntries(Doc, u"KépviseletreJogosultak", counts)) {
        const IXMLNode name = PathByLocalNames(entry, u"TermészetesSzemély/Személymutató/Név");
        const QString text = name ? name.Text() : QString();
        // Blanks decide only whether the name is offered; the text itself is kept as stored and
        // trimmed when the declaration is written.
        if (!TrimmedRtf(text).isEmpty())
            result.append({text, name});
    }
    return result;
}

QList<TNamedChoice> PropertyUsageProperties(const IXMLDocument &Doc)
{
    QList<TNamedChoice> result;
    const auto counts = [](const IXMLNode &e) { return AttributeByLocalName(e, u"Törölve") != u"true"; };
    // The choices follow the order of the table: seats, then sites, then branches, each in
    // document order. No repeats are removed.
    for (const TPropertySection &s : PropertySections) {
        for (const IXMLNode &entry : SectionEntries(Doc, s.Section, counts)) {
            const IXMLNode a = ChildByLocalName(entry, u"TagoltCím");
            const QString text = a ? FormatAddressNode(a) : QString();
            if (!text.isEmpty())
                result.append({QString::fromUtf16(s.Label) + text, a});
        }
    }
    return result;
}

// ---------------------------------------------------------------------------------------
// The documents

QString GenerateSignatureSpecimen(const IXMLDocument &Doc, const TProcurator &P, const TLawyer &L)
{
    // The template follows from the request, but the person comes from the caller, who supplies
    // the card numbers and nationality the XML readers here don't provide.
    QString rtf = FillTemplateHead(SignatureSpecimenTemplateName(Doc));
    FillProcuratorPlaceholders(P, rtf);
    FillPlaceholder(rtf, u"<CégTeljesNeve>", ReadCompanyName(Doc));
    FillLawyerPlaceholders(L, rtf);
    FillPlaceLine(Doc, rtf, ReadDeedDate(Doc));
    return rtf;
}

// Works from the entry alone and reaches the company data through its owner document. Entry must
// be one for which Gt23TemplateName gives a name, as DeclarationCandidates ensures for the same
// form.
QString GenerateGt23Declaration(const IXMLNode &Entry, TFirmTypeID F, const TLawyer &L)
{
    const IXMLDocument doc = Entry.OwnerDocument();
    QString rtf = FillTemplateHead(Gt23TemplateName(Entry, F));
    // Only the names and the address are filled; nationality, card numbers and office are left to
    // the documents that use FillProcuratorPlaceholders.
    FillPersonPlaceholders(ReadOfficeHolder(Entry).Procurator, rtf);
    FillPlaceholder(rtf, u"<CégTeljesNeve>", ReadCompanyName(doc));
    FillLawyerPlaceholders(L, rtf);
    FillPlaceLine(doc, rtf, ReadDeedDate(doc));
    return rtf;
}

namespace {
QString AcceptanceCopy(const QString &Template, const IXMLNode &Entry, const TLawyer &L, bool Supervisory)
{
    const IXMLDocument doc = Entry.OwnerDocument();
    QString rtf = LoadRtfTemplate(Template);
    const TOfficeHolder h = ReadOfficeHolder(Entry);
    // Read once and used for both the missing start date and the date line, so the two agree even
    // when the deed has no date and today's stands in.
    const QString deed = ReadDeedDate(doc);
    rtf = InsertGeneratorTag(rtf, ProgramFileVersion());
    // The supervisory templates have their own placeholders for the two names, while the address
    // placeholders are the same in both branches.
    if (Supervisory)
        FillPersonPlaceholders(h.Procurator, rtf, u"<FBtagNeve>", u"<FBtagAnyjaNeve>");
    else
        FillPersonPlaceholders(h.Procurator, rtf);
    FillPlaceholder(rtf, u"<CégTeljesNeve>", ReadCompanyName(doc));
    // A missing start means the office begins with the deed. A missing end is simply written as
    // empty text, since the templates without H are chosen for an unlimited term.
    FillPlaceholder(rtf, u"<JogviszonyKezdeteDátum>", h.StartDate.isEmpty() ? deed : h.StartDate);
    FillPlaceholder(rtf, u"<JogviszonyVégeDátum>", h.EndDate);
    FillLawyerPlaceholders(L, rtf);
    FillPlaceLine(doc, rtf, deed);
    return rtf;
}
} // namespace

QString GenerateAcceptanceDeclaration(const IXMLNode &Entry, TFirmTypeID F, const TLawyer &L)
{
    return AcceptanceCopy(AcceptanceTemplateName(Entry, F), Entry, L, false);
}

QString GenerateSupervisoryAcceptance(const IXMLNode &Entry, TFirmTypeID F, const TLawyer &L)
{
    return AcceptanceCopy(SupervisoryAcceptanceTemplateName(Entry, F), Entry, L, true);
}

// Entries must suit the given Kind and form, since each copy picks its template from them. The
// copies follow the order of Entries, and an empty list gives an empty text.
QString GenerateDeclarations(TDeclarationKind Kind, const QList<IXMLNode> &Entries, TFirmTypeID F, const TLawyer &L)
{
    QString result;
    for (const IXMLNode &entry : Entries) {
        const QString copy = Kind == TDeclarationKind::Gt23          ? GenerateGt23Declaration(entry, F, L)
                             : Kind == TDeclarationKind::Acceptance ? GenerateAcceptanceDeclaration(entry, F, L)
                                                                    : GenerateSupervisoryAcceptance(entry, F, L);
        // The first copy becomes the result as it is, because there is no earlier page to join it
        // to; each later one is added behind it.
        result = result.isEmpty() ? copy : JoinRtfPages(result, copy);
    }
    return result;
}

// Address should be a node from PropertyUsageProperties. With a null one the document is still
// made, with the address and the kind of the property empty.
QString GeneratePropertyUsageDeclaration(const IXMLDocument &Doc, const QString &RepresentativeName,
                                         const IXMLNode &Address, const TLawyer &L)
{
    QString rtf = FillTemplateHead(QString::fromUtf16(PropertyUsageTemplate));
    FillPlaceholder(rtf, u"<CégTeljesNeve>", ReadCompanyName(Doc));
    FillPlaceholder(rtf, u"<Cégjegyzékszám>", ReadRegistrationNumber(Doc));
    FillPlaceholder(rtf, u"<KépviseletreJogosultNeve>", TrimmedRtf(RepresentativeName));
    FillPlaceholder(rtf, u"<CégCíme>", ReadCompanyAddress(Doc));
    FillPlaceholder(rtf, u"<IngatlanCíme>", Address ? FormatAddressNode(Address) : QString());
    FillPlaceholder(rtf, u"<IngatlanTípusa>", PropertyKindText(Address));
    FillPlaceholder(rtf, u"<CégRövidNeve>", ReadShortCompanyName(Doc));
    FillPlaceLine(Doc, rtf, ReadDeedDate(Doc));
    FillLawyerPlaceholders(L, rtf);
    return rtf;
}

} // namespace tv::templates
