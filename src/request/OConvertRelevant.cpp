/*
 * Turns an extract entry into one line of text by walking its elements depth first. Two caption
 * tables steer the walk: a leaf name gives caption and text and ends the descent, a group name
 * gives its caption and leads on to its children, and another name cuts off its branch. The pieces
 * are gathered in document order, then joined and trimmed. The tables become hashes on first use
 * and are shared by later calls.
 */
#include "request/OConvertRelevant.h"

#include <QHash>

#include <iterator>
#include <utility>

namespace tv::request {

namespace {

// One caption row. Plain UTF-16 pointers keep the arrays free of start-up construction;
// CaptionTable makes the strings when they are first needed.
struct TRelevantElement
{
    // Compared with the node name exactly, case and accents included.
    const char16_t *Name;
    // Leaf captions end in a colon and a blank because the text follows directly; group captions
    // end in the colon, as they stand alone.
    const char16_t *Caption;
};

// Elements that show their caption followed directly by their text.
const TRelevantElement RelevantLeafElements[] = {
    {u"Ajtó", u"Ajtó: "},
    {u"AnyjaNeve", u"Anyja neve: "},
    {u"BefejezésIdeje", u"Befejezés ideje: "},
    {u"BíróságNeve", u"Bíróság neve: "},
    {u"CsatlakozásIdőpontja", u"Csatlakozás időpontja: "},
    {u"Cégforma", u"Cégforma: "},
    {u"Cégjegyzékszám", u"Cégjegyzékszám: "},
    {u"Darab", u"Darab: "},
    {u"EUID", u"Európai Egyedi Azonosító: "},
    {u"ElektronikusKézbesítésiCím", u"Elektronikus kézbesítési cím: "},
    {u"ElhatározásDátuma", u"Elhatározás dátuma: "},
    {u"Elnevezése", u"Elnevezése: "},
    {u"Email", u"Email: "},
    {u"FelelősségKorlátozása", u"Felelősség korlátozása: "},
    {u"Fennmarad", u"Fennmarad: "},
    {u"Fokozat", u"Fokozat: "},
    {u"Forma", u"Forma: "},
    {u"Hely", u"Helységnév: "},
    {u"Honlap", u"Honlap: "},
    {u"Hsz", u"Házszám: "},
    {u"IlletékességKiterjesztése", u"Illetékesség kiterjesztése: "},
    {u"Irsz", u"Irányítószám: "},
    {u"Jelleg", u"Közterület jellege: "},
    {u"JelzőSzám", u"Jelzőszám: "},
    {u"Ker", u"Kerület: "},
    {u"Kezdete", u"Kezdete: "},
    {u"Korlátozás", u"Korlátozás: "},
    {u"KépviseletMódja", u"Képviselet módja: "},
    {u"KözzétételMódja", u"Közzététel módja: "},
    {u"KülföldiNyilvántartásiSzám", u"Külföldi nyilvántartási szám: "},
    {u"KülföldiNyilvántartóHatóságNeve", u"Külföldi nyilvántartó hatóság neve: "},
    {u"Lépcsőház", u"Lépcsőház: "},
    {u"MeghatározóAláíró", u"Meghatározó aláíró: "},
    {u"Megnevezés", u"Megnevezés: "},
    {u"MegszerzésDátuma", u"Megszerzés dátuma: "},
    {u"Minőség", u"Minőség: "},
    {u"MunkavállalóKüldött", u"Munkavállaló küldött: "},
    {u"MásikAláíróNeve", u"Másik aláíró neve: "},
    {u"NemEgyszerűsített", u"Nem egyszerűsített: "},
    {u"NyilvántartásiSzám", u"Nyilvántartási szám: "},
    {u"Név", u"Név: "},
    {u"Névérték", u"Névérték: "},
    {u"OkiratDátuma", u"Okirat dátuma: "},
    {u"Ország", u"Ország: "},
    {u"Pénznem", u"Pénznem: "},
    {u"Részvényfajta", u"Részvényfajta: "},
    {u"Részvényosztály", u"Részvényosztály: "},
    {u"Sorozatszám", u"Sorozatszám: "},
    {u"SzavazatiJogMértéke", u"Szavazati jog mértéke: "},
    {u"SzavazatiJogTerjedelme", u"Szavazati jog terjedelme: "},
    {u"Szint", u"Emelet: "},
    {u"Száma", u"Száma: "},
    {u"Számjel", u"Számjel: "},
    {u"Szövegesen", u"Szövegesen: "},
    {u"Terület", u"Közterület neve: "},
    {u"Tisztségviselő", u"Tisztségviselő: "},
    {u"Típus", u"Típus: "},
    {u"TörlésDátuma", u"Törlés dátuma: "},
    {u"VezetőTisztségviselő", u"Vezető tisztségviselő: "},
    {u"VáltozásIdőpontja", u"Változás időpontja: "},
    {u"Vége", u"Vége: "},
    {u"VégelszámolásKezdete", u"Végelszámolás kezdete: "},
    {u"VégelszámolásVége", u"Végelszámolás vége: "},
    {u"ÁtalakulásDátuma", u"Átalakulás dátuma: "},
    {u"Épület", u"Épület: "},
    {u"ÉrvényességKezdete", u"Érvényesség kezdete: "},
    {u"ÉrvényességVége", u"Érvényesség vége: "},
    {u"Összeg", u"Összeg: "},
};

// Elements that show their caption as a line of their own, then their children.
const TRelevantElement RelevantGroupElements[] = {
    {u"CégAzonosító", u"Cégazonosító:"},
    {u"KülföldiLakóhely", u"Lakcím:"},
    {u"Cégmutató", u"Cég adatai:"},
    {u"Lakóhely", u"Lakcím:"},
    {u"HatóságiEngedély", u"Hatósági engedély:"},
    {u"NyilvántartóHatóság", u"Nyilvántartó hatóság:"},
    {u"Jogviszony", u"Jogviszony:"},
    {u"Részvény", u"Részvény:"},
    {u"KépviselőAdatai", u"Képviselő adatai:"},
    {u"Személymutató", u"Személy adatai:"},
    {u"KézbesítésiMegbízott", u"Kézbesítési megbízott:"},
    {u"SzolgálatiHely", u"Szolgálati hely:"},
    {u"KiskorúKépviselője", u"Kiskorú képviselője:"},
    {u"TagoltCím", u"Cím:"},
    {u"Kötvény", u"Kötvény:"},
    {u"TermészetesSzemély", u"Személy:"},
    {u"KözjegyzőTagokAdatai", u"Közjegyző tagok adatai:"},
    {u"Tisztség", u"Tisztség:"},
};

// Builds the lookup from an array of count rows. If a name occurred twice, the later row's caption
// would replace the earlier one.
QHash<QString, QString> CaptionTable(const TRelevantElement *rows, qsizetype count)
{
    QHash<QString, QString> table;
    for (qsizetype i = 0; i < count; ++i)
        table.insert(QString::fromUtf16(rows[i].Name), QString::fromUtf16(rows[i].Caption));
    return table;
}

// The static local is filled once, on the first call, and its initialisation is thread-safe in
// C++.
const QHash<QString, QString> &LeafCaptions()
{
    static const QHash<QString, QString> table =
        CaptionTable(RelevantLeafElements, std::size(RelevantLeafElements));
    return table;
}

const QHash<QString, QString> &GroupCaptions()
{
    static const QHash<QString, QString> table =
        CaptionTable(RelevantGroupElements, std::size(RelevantGroupElements));
    return table;
}

// The text of a leaf. The extract may hold a relevant name with mixed content (a
// comment or a nested element beside the text); the description then shows the text
// parts instead of failing the whole dialog.
QString LeafText(const IXMLNode &node)
{
    // Plain cases go straight to Text(). Below, just the direct text parts are joined: "12", a
    // comment and "/A" give "12/A", while text inside a nested element is left out.
    if (node.NodeType() != ntElement || node.IsTextElement() || !node.HasChildNodes())
        return node.Text();
    QString text;
    for (IXMLNode c = node.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntText || c.NodeType() == ntCData)
            text += c.Text();
    return text;
}

// Blanks and control characters at both ends go, as the line list's text is trimmed.
QString TrimBlanks(const QString &s)
{
    // The bound from < to stops both loops on a string of blanks, which gives an empty result.
    // Blanks inside the text stay, and so does a no-break space, whose code is above 0x20.
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s.at(from).unicode() <= 0x20)
        ++from;
    while (to > from && s.at(to - 1).unicode() <= 0x20)
        --to;
    return s.mid(from, to - from);
}

} // namespace

void DescribeExtractNode(const IXMLNode &Node, int Level, QStringList &Lines)
{
    const QString name = Node.NodeName();
    const auto leaf = LeafCaptions().constFind(name);
    if (leaf != LeafCaptions().constEnd()) {
        // A leaf without text still gives its caption, so an empty element remains visible in the
        // description.
        Lines.append(leaf.value() + LeafText(Node));
        return;
    }
    // Looked up after the leaves, so a name entered in both tables would be treated as a leaf.
    const auto group = GroupCaptions().constFind(name);
    if (group == GroupCaptions().constEnd())
        return;
    // Added before the children so that it heads their lines. A group with no relevant child
    // leaves its caption standing alone.
    Lines.append(group.value());
    for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling())
        DescribeExtractNode(c, Level + 1, Lines);
}

QString DescribeExtractEntry(const IXMLNode &Entry)
{
    QStringList lines;
    // Starts at the children, so the entry's own name need not be in a table.
    for (IXMLNode c = Entry.FirstChild(); c; c = c.NextSibling())
        DescribeExtractNode(c, 0, lines);
    QString text;
    // Two blanks follow each piece, and the trim removes the last pair. A sNév-like leaf "A"
    // followed by EUID "B" gives "Név: A  Európai Egyedi Azonosító: B".
    for (const QString &line : std::as_const(lines))
        text += line + QStringLiteral("  ");
    return TrimBlanks(text);
}

} // namespace tv::request
