/*
 * Recognises the program's XML documents, reads or sets the company form of a request, checks
 * documents and user input, and turns address, person and company elements into one-line texts.
 * The root's name decides the document kind, and the kind decides which further lookup runs;
 * GetDocumentInformation gathers the results, and CompanyFormsMatch compares two such results. A
 * company form travels as an index into CompanyFormTable, not as its official code. Checks raise
 * EInvalidXMLElement, while the gathering and formatting functions turn an Exception into an empty
 * result.
 */
#include "core/model/UDocUtils.h"

#include "core/model/Utv4Document.h"
#include "platform/rtl/Exception.h"

#include <bitset>

using namespace Qt::StringLiterals;

namespace tv {

namespace {

// Resource strings of the unit: messages, element and attribute names, table texts.
constexpr QStringView sInvalidXMLElement = u"Hibás XML elem";
constexpr QStringView sInvalidDocumentTypeForCompanyForm = u"Hibás dokumentum-típus cégtípus-beállításkor";

constexpr QStringView sNyomtatvány = u"Nyomtatvány";
constexpr QStringView sCégjegyzék = u"Cégjegyzék";
constexpr QStringView sSzerződésMinta = u"SzerződésMinta";
constexpr QStringView sLétesítőOkirat = u"LétesítőOkirat";
constexpr QStringView sCégbejegyzésiKérelem = u"CégbejegyzésiKérelem";
constexpr QStringView sVáltozásbejegyzésiKérelem = u"VáltozásbejegyzésiKérelem";
constexpr QStringView sNévfoglalásiKérelem = u"NévfoglalásiKérelem";
constexpr QStringView sCégforma = u"Cégforma";
constexpr QStringView sCégformaMegnevezés = u"CégformaMegnevezés";
constexpr QStringView sÁltalánosAdatok = u"ÁltalánosAdatok";
constexpr QStringView sCégTípus = u"CégTípus";
constexpr QStringView sTagoltCím = u"TagoltCím";
constexpr QStringView sCégAzonosító = u"CégAzonosító";

// A change request may carry "**" for the company form; it stands for code 14.
constexpr QStringView sUnknownCompanyFormCode = u"**";
constexpr QStringView sKözhasznúTársaságCode = u"14";

constexpr QStringView sClosedRtSuffix = u"/Z";
constexpr QStringView sPublicRtSuffix = u"/Ny";
constexpr QStringView sClosedRtPrefix = u"Zártkörűen működő";
constexpr QStringView sPublicRtPrefix = u"Nyilvánosan működő";
// These two are positions in CompanyFormTable, not codes: entries 8 and 9 both carry code 10, so
// wherever a code is read or written, these IDs need the suffix handling.
constexpr TFirmTypeID ClosedRtID = 8;
constexpr TFirmTypeID PublicRtID = 9;

// The characters free text fields accept.
constexpr QStringView sAllowedInputChars =
    u" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÁÉÍÓŐÖÚŰÜáéíóőöúűüäÄß!\"&'()*+-./,:;@?#$%=[]_{|}<>^~§";
constexpr QStringView sEmailUserChars = u"!#$%&*+-./0123456789=?ABCDEFGHIJKLMNOPQRSTUVWXYZ^_`abcdefghijklmnopqrstuvwxyz{|}~";
constexpr QStringView sEmailDomainChars = u"-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Founding-document type by the local name of a document element under the root.
struct TLOElement
{
    // Compared exactly, including case, with the local name, so a namespace prefix in the file
    // makes no difference.
    QStringView Name;
    TLOType Type;
};
constexpr TLOElement LOElements[] = {
    {u"BtTársaságiSzerződés", tlotBtTársaságiSzerződés},
    {u"KftTársaságiSzerződés", tlotKftTársaságiSzerződés},
    {u"ESzKftAlapítóOkirat", tlotEgyszemélyesKftAlapítóOkirat},
    {u"EgyszemélyesKftAlapítóOkirat", tlotEgyszemélyesKftAlapítóOkirat}, // older files
    {u"ZrtAlapszabály", tlotZrtAlapszabály},
    {u"EszZrtAlapszabály", tlotEgyszemélyesZrtAlapszabály},
    {u"KKTTársaságiSzerződés", tlotKKTTársaságiSzerződés},
    {u"EgyéniCégAlapítóOkirat", tlotEgyéniCégAlapítóOkirat},
    {u"VégrehajtóiIrodaAlapítóOkirat", tlotVégrehajtóiIrodaAlapítóOkirat},
    {u"EszVégrehajtóiIrodaAlapítóOkirat", tlotEszVégrehajtóiIrodaAlapítóOkirat},
};

// Which model-contract and founding-document types go with a request's company form.
struct TCompanyFormMatch
{
    // An index into CompanyFormTable: 7 is the form with code 09, and 17 the one with code 18.
    TFirmTypeID FirmTypeID;
    QList<TtvSZMType> SZMTypes;
    QList<TLOType> LOTypes;
};
// A company form without a row here matches no document at all, and an empty list means that no
// document of that sort goes with the form, as with model contracts for 17.
const QList<TCompanyFormMatch> &CompanyFormMatchTable()
{
    // A local static is built on the first call, so the table is ready even when it is used while
    // other static objects are being initialised.
    static const QList<TCompanyFormMatch> table = {
        {3, {tvSZMKkt}, {tlotKKTTársaságiSzerződés}},
        {4, {tvSZMBt}, {tlotBtTársaságiSzerződés}},
        {7, {tvSZMKft, tvSZM1szKft}, {tlotKftTársaságiSzerződés, tlotEgyszemélyesKftAlapítóOkirat}},
        {8, {tvSZMZrt, tvSZM1szZrt}, {tlotZrtAlapszabály, tlotEgyszemélyesZrtAlapszabály}},
        {10, {tvSZMEc}, {tlotEgyéniCégAlapítóOkirat}},
        {17, {}, {tlotVégrehajtóiIrodaAlapítóOkirat, tlotEszVégrehajtóiIrodaAlapítóOkirat}},
    };
    return table;
}

// A set of characters split for speed: one bit test answers for the Latin-1 range, and only the
// few others need a search. Of the Hungarian letters just Ő, ő, Ű and ű land in High; Á or ö are
// below 256.
struct TCharSet
{
    std::bitset<256> Low; // characters below 256
    QString High;         // the others, searched one by one

    explicit TCharSet(QStringView chars)
    {
        for (const QChar c : chars) {
            if (c.unicode() < 256)
                Low.set(c.unicode());
            else
                High.append(c);
        }
    }
    bool Contains(QChar c) const { return c.unicode() < 256 ? Low.test(c.unicode()) : CharPos(c, High) >= 0; }
    bool ContainsAll(const QString &s) const
    {
        // An empty string passes, so callers that need at least one character must test for that
        // themselves, as IsValidEmail does with the user part.
        for (const QChar c : s)
            if (!Contains(c))
                return false;
        return true;
    }
};

const TCharSet &AllowedInputChars()
{
    static const TCharSet set{QStringView(sAllowedInputChars)};
    return set;
}

// The text of an optional element: empty when it is missing.
QString TextOf(const IXMLNode &node)
{
    return node ? node.Text() : QString();
}

} // namespace

// ---------------------------------------------------------------------------------------

IXMLNode FindChildElement(const IXMLNode &Parent, const QString &Name)
{
    // Yields the first match among the direct children only. A null parent gives a null result, so
    // lookups can be chained and tested once at the end, and several levels need no check in
    // between.
    if (!Parent)
        return {};
    const IXMLNodeList children = Parent.ChildNodes();
    const int count = children.Count();
    for (int i = 0; i < count; ++i) {
        const IXMLNode child = children[i];
        if (child.NodeType() == ntElement && child.LocalName() == Name)
            return child;
    }
    return {};
}

// Looks for the first child from Index on that is not a comment. Index counts all child nodes,
// comments included, and a negative one starts at the beginning. The result tells whether such a
// child exists; Name is set only when it is an element or attribute, and otherwise keeps what the
// caller put there.
bool FindNextChildName(const IXMLNode &Node, int Index, QString &Name)
{
    if (!Node)
        return false;
    const IXMLNodeList children = Node.ChildNodes();
    const int count = children.Count();
    int i = qMax(Index, 0);
    while (i < count && children[i].NodeType() == ntComment)
        ++i;
    // Only an element can have children that matter here; a document node, for example, reports
    // none.
    if (i >= count || Node.NodeType() != ntElement)
        return false;
    const IXMLNode next = children[i];
    if (next.NodeType() == ntElement || next.NodeType() == ntAttribute)
        Name = next.LocalName();
    return true;
}

bool HasMoreChildren(const IXMLNode &Node, int Index)
{
    QString name;
    return FindNextChildName(Node, Index, name);
}

void CheckNoMoreChildren(const IXMLNode &Node, int Index)
{
    QString name;
    // When the leftover child is something like text, the name is still empty and the message goes
    // out without an element name.
    if (FindNextChildName(Node, Index, name))
        RaiseInvalidXMLElement(name);
}

void RaiseInvalidXMLElement(const QString &Name)
{
    // Without a name the bare message is raised, which avoids an empty "<>" at its end.
    if (Name.isEmpty())
        throw EInvalidXMLElement(sInvalidXMLElement.toString());
    throw EInvalidXMLElement(sInvalidXMLElement.toString() + u": <"_s + Name + u'>');
}

// Blank means just the four white space characters of XML. A no-break space counts as content, so
// QChar's wider notion of space would not do here. Empty text is blank.
bool IsBlankXMLText(QStringView Text)
{
    for (const QChar c : Text)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            return false;
    return true;
}

// Of the control characters below 0x20, XML 1.0 permits only tab, line feed and carriage return;
// 0xFFFE and 0xFFFF are excluded too. Text with any of these would make a file that a parser
// refuses.
bool IsXMLCharacterData(QStringView Text)
{
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF)
            return false;
    }
    return true;
}

namespace {

// Element is claimed by a handler; its children are checked, and their subtrees.
void CheckClaimedChildren(const IXMLNode &Element)
{
    // Ends the descent: an element with nothing but text has no child elements that would need a
    // handler.
    if (Element.HoldsTextOnly())
        return; // a value (comments and CDATA among its text read as text)
    for (IXMLNode c = Element.FirstChild(); c; c = c.NextSibling()) {
        switch (c.NodeType()) {
        case ntElement:
            // The claim is looked up by the raw node, so it applies to this very element in the
            // tree, not to others of the same name.
            if (!TtvDocument::HandlerOfRaw(c.Raw()))
                RaiseInvalidXMLElement(c.LocalName());
            // Descending before going on to the next sibling makes the error name the first
            // offending place in document order.
            CheckClaimedChildren(c);
            break;
        case ntText:
        case ntCData:
            // Text beside elements: a text element that holds an element, or text in a
            // section outside its sub-entries. Blank text is layout.
            if (!IsBlankXMLText(c.Text()))
                RaiseInvalidXMLElement(Element.LocalName());
            break;
        default: break; // comments and instructions are kept where they stand
        }
    }
}
} // namespace

// Verifies that no element below a claimed section was left without a handler, so that content the
// program did not take in is reported and not silently ignored. Call it after the handlers have
// claimed their nodes; before that, no root child counts as claimed and the check passes without
// looking at anything.
void CheckEveryElementClaimed(const TtvDocument &Document)
{
    const IXMLNode root = Document.XMLDocument().DocumentElement();
    if (!root)
        return;
    // Beside the root's claimed children stand what the open has already told the user
    // it leaves out (a second request of the file).
    for (IXMLNode c = root.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement && TtvDocument::HandlerOfRaw(c.Raw()))
            CheckClaimedChildren(c);
}

// ---------------------------------------------------------------------------------------

bool IsSingleChoice(bool ExactlyOne, const QList<bool> &Flags)
{
    // With no flag set, the result depends on ExactlyOne: false when a choice is required, true
    // when it is optional. Two or more set flags fail in both cases, and an empty list counts as
    // none set.
    const auto count = Flags.count(true);
    return ExactlyOne ? count == 1 : count <= 1;
}

bool IsEmailUserPart(const QString &S)
{
    static const TCharSet set{QStringView(sEmailUserChars)};
    return set.ContainsAll(S);
}

bool IsEmailDomainPart(const QString &S)
{
    static const TCharSet set{QStringView(sEmailDomainChars)};
    return set.ContainsAll(S);
}

bool IsValidEmail(const QString &S)
{
    const auto at = S.indexOf(u'@');
    if (at < 0 || S.contains(u".."_s))
        return false;
    const QString user = S.left(at);
    const QString domain = S.mid(at + 1);
    // The domain needs five characters: "ab.hu" is just long enough, "a.hu" is not.
    if (user.isEmpty() || domain.size() < 5)
        return false;
    // At least two characters after the domain's first dot.
    const auto dot = domain.indexOf(u'.');
    // For "ab.hu" the dot is at 2 and the size is 5, so 4 >= 5 is false and the domain passes;
    // "abc.h" has its dot at 3, and 5 >= 5 refuses it.
    if (dot < 0 || dot + 2 >= domain.size())
        return false;
    return IsEmailUserPart(user) && IsEmailDomainPart(domain);
}

bool IsAllowedChar(QChar C)
{
    return AllowedInputChars().Contains(C);
}

// Returns the zero-based position of the first occurrence, or -1 when the character is absent.
// TCharSet relies on the -1, because 0 is a valid hit.
int CharPos(QChar C, const QString &S)
{
    return int(S.indexOf(C));
}

bool HasOnlyAllowedChars(const QString &S)
{
    // Empty input is accepted, so a required field needs its own test. The early return also
    // protects front(), which must not be called on an empty string.
    if (S.isEmpty())
        return true;
    // A leading space is refused although the space itself is in the allowed set.
    if (S.front() == u' ')
        return false;
    return AllowedInputChars().ContainsAll(S);
}

// ---------------------------------------------------------------------------------------

QString FormatAddress(const QString &Country, const QString &PostalCode, const QString &Town,
                      const QString &District, const QString &Street, const QString &StreetType,
                      const QString &HouseNumber, const QString &Building, const QString &Staircase,
                      const QString &Floor, const QString &Door)
{
    QString s = Country.trimmed();
    if (!s.isEmpty())
        s = QString(s + u'-' + PostalCode).trimmed() + u' ';
    else
        s = PostalCode.trimmed() + u' ';
    s = QString(s + Town).trimmed() + u' ';
    if (!District.trimmed().isEmpty())
        s += District.trimmed() + u" ker. "_s;
    s = QString(s + Street).trimmed() + u' ';
    s = QString(s + StreetType).trimmed() + u' ';
    s = QString(s + HouseNumber).trimmed() + u' ';
    // The text already ends with a space here, so a part brings only its value and label. Floor
    // "2" adds "2 em. ", and the final trim removes the last space. A blank value adds nothing,
    // not even the label.
    const auto addPart = [&s](const QString &value, QStringView label) {
        if (!value.trimmed().isEmpty())
            s += value.trimmed() + label;
    };
    addPart(Building, u" ép. ");
    addPart(Staircase, u" lph. ");
    addPart(Floor, u" em. ");
    addPart(Door, u" ajtó");
    return s.trimmed();
}

QString FormatAddressNode(const IXMLNode &Address)
{
    try {
        // A missing child reads as empty text, so a partly filled address still gives a usable
        // line, and one without any content gives an empty string, which FormatNaturalPersonNode
        // uses to omit the address.
        const auto part = [&Address](QStringView name) { return TextOf(FindChildElement(Address, name.toString())); };
        return FormatAddress(part(u"Ország"), part(u"Irsz"), part(u"Hely"), part(u"Ker"), part(u"Terület"),
                             part(u"Jelleg"), part(u"Hsz"), part(u"Épület"), part(u"Lépcsőház"), part(u"Szint"),
                             part(u"Ajtó"));
    } catch (const Exception &) {
        return {};
    }
}

QString FormatNaturalPersonNode(const IXMLNode &Person)
{
    try {
        const auto child = [&Person](QStringView name) { return FindChildElement(Person, name.toString()); };
        const IXMLNode név = child(u"Név");
        const IXMLNode születésiIdő = child(u"SzületésiIdő");
        const IXMLNode anyjaNeve = child(u"AnyjaNeve");
        const IXMLNode adóazonosítóJel = child(u"AdóazonosítóJel");
        const IXMLNode külföldiAdóazonosítóJel = child(u"KülföldiAdóazonosítóJel");
        const IXMLNode ország = child(u"Ország");
        const IXMLNode lakóhely = child(u"Lakóhely");
        const IXMLNode külföldiLakóhely = child(u"KülföldiLakóhely");
        // These elements must be present, though they may be empty; without one of them the node
        // is not taken for a person and the result is empty. The tax numbers and the country are
        // optional.
        if (!név || !születésiIdő || !anyjaNeve || !lakóhely || !külföldiLakóhely)
            return {};

        QString s = név.Text().trimmed();
        if (const QString t = születésiIdő.Text().trimmed(); !t.isEmpty())
            s += u"; szül.: "_s + t;
        if (const QString t = anyjaNeve.Text().trimmed(); !t.isEmpty())
            s += u"; an.: "_s + t;
        // The domestic address comes first, then the foreign one; each is appended only when its
        // formatted text is not empty.
        for (const IXMLNode &home : {lakóhely, külföldiLakóhely}) {
            if (const QString t = FormatAddressNode(FindChildElement(home, sTagoltCím.toString())); !t.isEmpty())
                s += u"; "_s + t;
        }
        if (adóazonosítóJel && !adóazonosítóJel.Text().trimmed().isEmpty())
            s += u"; aaj.: "_s + adóazonosítóJel.Text();
        // The foreign tax number is shown with its country before it, so both elements must exist.
        // The joined text always holds the separating space, which is why emptiness is tested
        // after trimming.
        if (külföldiAdóazonosítóJel && ország) {
            const QString t = ország.Text() + u' ' + külföldiAdóazonosítóJel.Text();
            if (!t.trimmed().isEmpty())
                s += u"; aaj.: "_s + t;
        }
        return s;
    } catch (const Exception &) {
        return {};
    }
}

QString FormatCompanyNode(const IXMLNode &Company)
{
    try {
        // The data sits one level down, so the caller passes the element that contains
        // "CégAzonosító", not that element itself.
        const IXMLNode c = FindChildElement(Company, sCégAzonosító.toString());
        if (!c)
            return {};
        const auto child = [&c](QStringView name) { return FindChildElement(c, name.toString()); };
        const IXMLNode cégjegyzékszám = child(u"Cégjegyzékszám");
        const IXMLNode nyilvántartásiSzám = child(u"NyilvántartásiSzám");
        const IXMLNode külföldiNyilvántartásiSzám = child(u"KülföldiNyilvántartásiSzám");
        const IXMLNode hatóság = child(u"KülföldiNyilvántartóHatóságNeve");
        const IXMLNode név = child(u"Név");
        const IXMLNode tagoltCím = child(sTagoltCím);
        const IXMLNode adószám = child(u"Adószám");
        const IXMLNode külföldiAdószám = child(u"KülföldiAdószám");
        const IXMLNode ország = child(u"Ország");
        // As with persons, only the presence of these elements is required, not content. The two
        // tax numbers and the country may be missing, and present() copes with null nodes for
        // them.
        if (!cégjegyzékszám || !nyilvántartásiSzám || !külföldiNyilvántartásiSzám || !hatóság || !név || !tagoltCím)
            return {};

        // Labels take the texts as they stand; only the presence tests trim.
        const auto present = [](const IXMLNode &n) { return n && !n.Text().trimmed().isEmpty(); };
        QString s = név.Text().trimmed();
        if (present(cégjegyzékszám))
            s += u"; cj: "_s + cégjegyzékszám.Text();
        s += u"; "_s + FormatAddressNode(tagoltCím);
        if (present(adószám))
            s += u"; asz.: "_s + adószám.Text();
        if (present(külföldiAdószám))
            s += u"; asz.: "_s + külföldiAdószám.Text();
        if (present(ország))
            s += u" ("_s + ország.Text().trimmed() + u')';
        if (present(cégjegyzékszám))
            s += u"; cjsz.: "_s + cégjegyzékszám.Text();
        if (present(nyilvántartásiSzám))
            s += u"; ny. sz.: "_s + nyilvántartásiSzám.Text();
        if (present(külföldiNyilvántartásiSzám))
            s += u"; ny. sz.: "_s + külföldiNyilvántartásiSzám.Text();
        if (present(hatóság))
            s += u" ("_s + hatóság.Text().trimmed() + u')';
        return s;
    } catch (const Exception &) {
        return {};
    }
}

// ---------------------------------------------------------------------------------------

const QStringList &CompanyFormTable()
{
    // The position is the company form ID and the first two characters are the official code, so
    // the order must not change and each text must keep two digits and a space before the name.
    // Index 0 stands for no company form. MaxFirmTypeID bounds the accesses and must not exceed
    // the last index.
    static const QStringList table = {
        QString(),
        u"01 Vállalat"_s,
        u"02 Szövetkezet"_s,
        u"03 Közkereseti társaság"_s,
        u"06 Betéti társaság"_s,
        u"07 Egyesülés"_s,
        u"08 Közös vállalat"_s,
        u"09 Korlátolt felelősségű társaság"_s,
        u"10 Részvénytársaság"_s, // closed (/Z)
        u"10 Részvénytársaság"_s, // public (/Ny)
        u"11 Egyéni cég"_s,
        u"12 Külföldiek magyarországi közvetlen kereskedelmi képviselete"_s,
        u"13 Oktatói munkaközösség"_s,
        u"14 Közhasznú társaság"_s,
        u"15 Erdőbirtokossági társulat"_s,
        u"16 Vízgazdálkodási társulat"_s,
        u"17 Külföldi vállalkozás magyarországi fióktelepe / Sportfióktelep"_s,
        u"18 Végrehajtói iroda"_s,
        u"19 Európai gazdasági egyesülés"_s,
        u"20 Európai részvénytársaság"_s,
        u"21 Közjegyzői iroda"_s,
        u"22 Külföldi székhelyű európai gazdasági egyesülés magyarországi telephelye"_s,
        u"23 Európai szövetkezet"_s,
    };
    return table;
}

// The position of a name is cast directly to TtvSZMType and back, so the order must follow that
// enumeration.
const QStringList &SZMTypeNameTable()
{
    // "Egszemélyes" is the spelling stored in existing model contracts.
    static const QStringList table = {
        QString(),
        u"Korlátolt felelősségű társaság"_s,
        u"Egszemélyes korlátolt felelősségű társaság"_s,
        u"Betéti társaság"_s,
        u"Közkereseti társaság"_s,
        u"Egyéni cég"_s,
        u"Zártkörűen működő részvénytársaság"_s,
        u"Egyszemélyes zártkörűen működő részvénytársaság"_s,
    };
    return table;
}

// A null document or one without a root raises EInvalidXMLElement, whereas a root with an
// unfamiliar name is a normal answer, dkUnknown.
TDocumentKind GetDocumentKind(const IXMLDocument &Doc)
{
    const IXMLNode root = Doc ? Doc.DocumentElement() : IXMLNode();
    if (!root)
        RaiseInvalidXMLElement(QString());
    const QString name = root.LocalName();
    if (name == sNyomtatvány)
        return dkKérelem;
    if (name == sCégjegyzék)
        return dkKiadmány;
    if (name == sSzerződésMinta)
        return dkSzerződésminta;
    if (name == sLétesítőOkirat)
        return dkLétesítőOkirat;
    return dkUnknown;
}

// The first child element with one of the three request names decides, and later requests are not
// looked at. The root's own name is not checked here, and dtNone covers a missing document as well
// as one without a request.
TDocumentType GetRequestKind(const IXMLDocument &Doc)
{
    const IXMLNode root = Doc ? Doc.DocumentElement() : IXMLNode();
    if (!root)
        return dtNone;
    const IXMLNodeList children = root.ChildNodes();
    const int count = children.Count();
    for (int i = 0; i < count; ++i) {
        const IXMLNode child = children[i];
        if (child.NodeType() != ntElement)
            continue;
        const QString name = child.LocalName();
        if (name == sCégbejegyzésiKérelem)
            return dtRegistration;
        if (name == sVáltozásbejegyzésiKérelem)
            return dtChange;
        if (name == sNévfoglalásiKérelem)
            return dtReservation;
    }
    return dtNone;
}

TFirmTypeID GetCompanyForm(const IXMLDocument &Doc)
{
    const TDocumentType kind = GetRequestKind(Doc);
    // A name reservation has no company form, so it gets 0 without reading any attribute.
    if (kind == dtReservation)
        return 0;
    const IXMLNode root = Doc.DocumentElement();
    if (kind == dtNone)
        RaiseInvalidXMLElement(root ? root.LocalName() : QString());
    const IXMLNode request =
        FindChildElement(root, (kind == dtRegistration ? sCégbejegyzésiKérelem : sVáltozásbejegyzésiKérelem).toString());

    // A missing attribute reads as empty and is not created: looking changes nothing,
    // apart from the one rewrite below that change requests have always had.
    QString code = request.Attribute(sCégforma.toString());
    // This changes the document in memory, also when the call comes through GetDocumentInformation
    // or CompanyFormsMatch. A registration with the same mark is left alone and ends as 0.
    if (kind == dtChange && code == sUnknownCompanyFormCode) {
        code = sKözhasznúTársaságCode.toString();
        request.SetAttribute(sCégforma.toString(), code);
    }

    const QStringList &table = CompanyFormTable();
    const QString prefix = code.left(2);
    TFirmTypeID result = 0;
    // Counts down, so code 10 stops at 9, the later of its two entries, and the test after the
    // loop needs to look for that ID only. An empty code equals the empty entry 0, and an unknown
    // one keeps the initial 0.
    for (int id = MaxFirmTypeID; id >= 0; --id) {
        if (table[id].left(2) == prefix) {
            result = TFirmTypeID(id);
            break;
        }
    }
    // Both Rt forms share code 10; the suffix tells them apart.
    if (result == PublicRtID) {
        // "10/Z" first gives 9 and becomes 8, "10/Ny" stays 9, and a bare "10" or another suffix
        // becomes 0, because the form would be ambiguous.
        const QString rt = table[PublicRtID].left(2);
        if (code == rt + sClosedRtSuffix)
            result = ClosedRtID;
        else if (code == rt + sPublicRtSuffix)
            result = PublicRtID;
        else
            result = 0;
    }
    return result;
}

int IndexOfString(const QString &S, const QStringList &Items)
{
    // An exact, case-sensitive comparison; with duplicates the last position wins, and -1 means
    // not found.
    return int(Items.lastIndexOf(S));
}

TtvSZMType SZMTypeOf(const QString &Text)
{
    const int index = IndexOfString(Text, SZMTypeNameTable());
    return index < 0 ? tvSZMUndefined : TtvSZMType(index);
}

QString SZMTypeName(TtvSZMType Type)
{
    const QStringList &table = SZMTypeNameTable();
    // A type beyond the table gives an empty name instead of an access past its end.
    return int(Type) < table.size() ? table[Type] : QString();
}

// A missing element reads as empty text, which matches the empty entry 0 of the name table; text
// that is not in the table and a raised Exception both give tvSZMUndefined.
TtvSZMType GetSZMType(const IXMLDocument &Doc)
{
    try {
        const IXMLNode root = Doc.DocumentElement();
        if (!root)
            return tvSZMUndefined;
        const IXMLNode általánosAdatok = root.ChildNodes().FindNode(sÁltalánosAdatok.toString());
        const IXMLNode cégTípus =
            általánosAdatok ? általánosAdatok.ChildNodes().FindNode(sCégTípus.toString()) : IXMLNode();
        return SZMTypeOf(TextOf(cégTípus));
    } catch (const Exception &) {
        return tvSZMUndefined;
    }
}

TLOType GetLOType(const IXMLDocument &Doc)
{
    const IXMLNode root = Doc ? Doc.DocumentElement() : IXMLNode();
    if (!root)
        return tlotUnknown;
    // One bit per type, sized by the last enumerator used in LOElements. A type with a larger
    // value would make set() throw std::out_of_range, so a later enumerator must be taken into
    // this size.
    std::bitset<tlotEszVégrehajtóiIrodaAlapítóOkirat + 1> found;
    const IXMLNodeList children = root.ChildNodes();
    const int count = children.Count();
    for (int i = 0; i < count; ++i) {
        const IXMLNode child = children[i];
        if (child.NodeType() != ntElement)
            continue;
        const QString name = child.LocalName();
        for (const TLOElement &e : LOElements)
            if (name == e.Name)
                found.set(e.Type);
    }
    // Counts distinct types, not elements: a repeated element, or the old and new names of the
    // single-member Kft deed together, still set one bit. Two different types make the document
    // ambiguous.
    if (found.count() != 1)
        return tlotUnknown;
    for (std::size_t t = 0; t < found.size(); ++t)
        if (found.test(t))
            return TLOType(t);
    return tlotUnknown;
}

void ClearDocumentInformation(TDocumentInformation &Info)
{
    Info = TDocumentInformation();
}

// Fills only the fields that belong to the document kind and leaves the others at their defaults.
// It is all or nothing: an Exception at any step clears what was already set, the kind included.
void GetDocumentInformation(const IXMLDocument &Doc, TDocumentInformation &Info)
{
    ClearDocumentInformation(Info);
    try {
        Info.DocumentKind = GetDocumentKind(Doc);
        switch (Info.DocumentKind) {
        case dkKérelem:
            Info.TVDocumentType = GetRequestKind(Doc);
            // Raises when the form has no request element, so such a document ends with cleared
            // information although its root was recognised.
            Info.FirmTypeID = GetCompanyForm(Doc);
            Info.FirmIDString = CompanyFormText(Info.FirmTypeID);
            Info.ShortFirmIDString = CompanyFormCode(Info.FirmTypeID);
            Info.FirmDescriptorString = CompanyFormName(Info.FirmTypeID);
            break;
        case dkSzerződésminta: Info.SZMDocumentType = GetSZMType(Doc); break;
        case dkLétesítőOkirat: Info.LODocumentType = GetLOType(Doc); break;
        case dkKiadmány:
        case dkUnknown: break;
        }
    } catch (const Exception &) {
        ClearDocumentInformation(Info);
    }
}

void GetFileDocumentInformation(const QString &FileName, TDocumentInformation &Info)
{
    ClearDocumentInformation(Info);
    try {
        const IXMLDocument doc = IXMLDocument::LoadFromFile(FileName, true);
        GetDocumentInformation(doc, Info);
        // Set after the call, which clears Info at its start. A file that loads but is not
        // understood therefore still gets its name here, while one that cannot be loaded leaves
        // everything cleared.
        Info.FileName = FileName;
    } catch (const Exception &) {
        ClearDocumentInformation(Info);
    }
}

QString CompanyFormText(TFirmTypeID ID)
{
    return ID <= MaxFirmTypeID ? CompanyFormTable()[ID] : QString();
}

// The counterpart of GetCompanyForm: 7 gives "09", 8 gives "10/Z" and 9 gives "10/Ny". ID 0 or one
// above the table gives an empty code.
QString CompanyFormCode(TFirmTypeID ID)
{
    QString code = CompanyFormText(ID).left(2);
    if (ID == ClosedRtID)
        code += sClosedRtSuffix;
    else if (ID == PublicRtID)
        code += sPublicRtSuffix;
    return code;
}

QString CompanyFormName(TFirmTypeID ID)
{
    if (ID == 0)
        return {};
    // Skips the two digits and the space. For 8 the rest, "Részvénytársaság", is put in lower case
    // behind the prefix and gives "Zártkörűen működő részvénytársaság"; 7 gives "Korlátolt
    // felelősségű társaság" unchanged.
    const QString name = CompanyFormText(ID).mid(3);
    if (ID == ClosedRtID)
        return sClosedRtPrefix.toString() + u' ' + name.toLower();
    if (ID == PublicRtID)
        return sPublicRtPrefix.toString() + u' ' + name.toLower();
    return name;
}

void SetCompanyForm(const IXMLDocument &Doc, TFirmTypeID ID)
{
    const TDocumentType kind = GetRequestKind(Doc);
    const QString code = CompanyFormCode(ID);
    IXMLNode request;
    switch (kind) {
    case dtRegistration: {
        request = FindChildElement(Doc.DocumentElement(), sCégbejegyzésiKérelem.toString());
        IXMLNode node = request;
        // Walks down request, "ÁltalánosAdatok", "Cégforma", "CégformaMegnevezés", and the error
        // names the first level that is missing. This happens before anything is written, so a
        // failure leaves the document as it was.
        for (const QStringView name : {sÁltalánosAdatok, sCégforma, sCégformaMegnevezés}) {
            node = FindChildElement(node, name.toString());
            if (!node)
                RaiseInvalidXMLElement(name.toString());
        }
        // The text is the same for 8 and 9, "10 Részvénytársaság"; only the attribute set at the
        // end tells the closed form from the public one.
        node.SetText(CompanyFormText(ID));
        break;
    }
    case dtChange: request = FindChildElement(Doc.DocumentElement(), sVáltozásbejegyzésiKérelem.toString()); break;
    case dtNone:
    // Raised before any change, because neither kind has a request element that carries a company
    // form.
    case dtReservation: throw Exception(sInvalidDocumentTypeForCompanyForm.toString());
    }
    request.SetAttribute(sCégforma.toString(), code);
}

bool CompanyFormsMatch(const IXMLDocument &RequestDoc, const IXMLDocument &OtherDoc)
{
    TDocumentInformation request;
    TDocumentInformation other;
    GetDocumentInformation(RequestDoc, request);
    GetDocumentInformation(OtherDoc, other);
    // There is nothing to compare when the first document is not recognised as a request, so that
    // counts as a match.
    if (request.DocumentKind != dkKérelem)
        return true;
    for (const TCompanyFormMatch &m : CompanyFormMatchTable()) {
        if (m.FirmTypeID != request.FirmTypeID)
            continue;
        // The request's form selects the row, the other document's type must be in its list. A
        // request with code 09 has ID 7, and a founding document with "BtTársaságiSzerződés" is
        // not in that row, so the result is false; "KftTársaságiSzerződés" gives true.
        if (other.DocumentKind == dkSzerződésminta)
            return m.SZMTypes.contains(other.SZMDocumentType);
        if (other.DocumentKind == dkLétesítőOkirat)
            return m.LOTypes.contains(other.LODocumentType);
        // Another request, an extract or an unrecognised document never goes with a request.
        return false;
    }
    // Reached when the form has no row, which includes 0 for an unreadable or missing form and 9,
    // the public Rt.
    return false;
}

} // namespace tv
