// What the four company forms share: the value forms, the table readers, blocks and
// items, and the clauses every template holds (name, seat, sites, activities, duration,
// signatories, auditor, procurists, countersignature).

#include "templates/USZMRtfExport.h"
#include "templates/USZMRtfExportTables.h"

#include "contract/Utv4SZM_XMLGenerator.h"
#include "core/model/StoredSettings.h"
#include "core/model/Utv4Common.h"
#include "core/model/VerString.h"
#include "templates/URTFGeneratorCommon.h"
#include "templates/URTFGeneratorTV.h"

using namespace Qt::StringLiterals;

namespace tv::templates {

// Turns a contract's XML into finished RTF. Generate loads the template of a company form, puts in
// the generator tag, fills the shared clauses and hands the same text to the form's own function.
// Values pass from XML node to trimmed plain text and then to RTF, with a filler or \tab where
// nothing is stored. Tables drive most clauses, and lists become blocks by filling a copy of an
// item for each entry. Missing data is no error on this path: the document is still produced, with
// blanks in its place.
IXMLNode TSzmContract::A() const
{
    return ChildByLocalName(Root, u"ÁltalánosAdatok");
}

// The part is looked up on every call, so the contract keeps just the root. Which of the two parts
// holds a clause depends on the data: the Bt form reads partners, meeting and management here, but
// assets and profit from A().
IXMLNode TSzmContract::F() const
{
    return ChildByLocalName(Root, u"CégformátólFüggőAdatok");
}

// Bridges the typed object model and the node-based code. The XML root serves nearly everything;
// the countersigning name is taken from the object, because its display text is composed there.
TSzmContract SzmContractOf(contract::TSzerződésminta *Root)
{
    TSzmContract c;
    // Without a root the result is an empty contract and not an error.
    if (!Root)
        return c;
    c.Root = Root->XMLNode();
    const contract::TÁltalánosAdatok *a = Root->ÁltalánosAdatok;
    // Each level may be missing, so the chain stops at the first null pointer.
    const contract::TEllenjegyezte *e = a && a->ZáróRendelkezések ? a->ZáróRendelkezések->Ellenjegyezte : nullptr;
    // The object can exist without an XML element behind it; in that case the name stays empty and
    // later prints as \tab.
    if (e && e->XMLNode())
        c.CounterSignature = e->DisplayText();
    return c;
}

// ---------------------------------------------------------------------------------------
// Value forms

QString SzmFillerText(TSzmFiller Filler)
{
    QString text;
    // Ellipses come first, dots after them: two ellipses and one dot give three characters, or
    // \'85\'85. when escaped. The result is already RTF and must not go through TextToRtf, which
    // would treat the backslash as text.
    for (int i = 0; i < Filler.Ellipses; ++i)
        text += Filler.Escaped ? u"\\'85"_s : QString(QChar(0x2026));
    text += QString(Filler.Dots, u'.');
    return text;
}

// Returns plain text, not RTF, so callers can compare it with stored values or test it for
// emptiness before converting it.
QString SzmNodeValue(const IXMLNode &Node)
{
    if (!Node)
        return {};
    try {
        // An element with child elements counts as having no value. Address nodes such as
        // TagoltCím therefore need the address functions below.
        if (Node.NodeType() == ntAttribute || (Node.NodeType() == ntElement && Node.HoldsTextOnly()))
            return TrimmedRtf(Node.Text());
    } catch (const Exception &) {
    }
    // Reached for unsuitable node types and after an XML exception alike, so an unreadable value
    // looks the same as an absent one.
    return {};
}

QString SzmRtfValue(const IXMLNode &Node)
{
    return TextToRtf(SzmNodeValue(Node));
}

// The filler is returned as it stands and has to be valid RTF already, while a stored value is
// converted.
QString SzmRtfValueOr(const IXMLNode &Node, const QString &Filler)
{
    const QString value = SzmNodeValue(Node);
    // Emptiness is tested after trimming, so a value of blanks alone also gives the filler.
    return value.isEmpty() ? Filler : TextToRtf(value);
}

QString SzmRtfValueOrTab(const IXMLNode &Node)
{
    return SzmRtfValueOr(Node, u"\\tab"_s);
}

// Takes the address element itself and joins its parts through FormatAddressNode, which is not
// called for a null node.
QString SzmRtfAddressOr(const IXMLNode &Address, const QString &Filler)
{
    const QString text = Address ? TrimmedRtf(FormatAddressNode(Address)) : QString();
    return text.isEmpty() ? Filler : TextToRtf(text);
}

QString SzmRtfAddressOrTab(const IXMLNode &Address)
{
    return SzmRtfAddressOr(Address, u"\\tab"_s);
}

// An empty path means the base node itself, which lets a table row refer to the node it was
// started with.
IXMLNode SzmNode(const IXMLNode &From, QStringView Path)
{
    return Path.isEmpty() ? From : PathByLocalNames(From, Path);
}

// Collects the direct children that are list entries and skips whitespace, comments and other
// elements. The order of the document is kept, and running numbers and signatures rely on it.
QList<IXMLNode> SzmEntries(const IXMLNode &List)
{
    QList<IXMLNode> entries;
    if (!List)
        return entries;
    try {
        for (IXMLNode child = List.FirstChild(); child; child = child.NextSibling())
            if (child.NodeType() == ntElement
                && (child.HasLocalName(u"Alrovat"_s) || child.HasLocalName(u"KépviselőAdatai"_s)))
                entries.append(child);
    } catch (const Exception &) {
    }
    // After an exception this holds the entries read up to that point, so a damaged list is cut
    // short but not dropped.
    return entries;
}

// For data stored as a list of which one entry is printed. An empty list gives a null node, which
// the value functions accept.
IXMLNode SzmFirstEntry(const IXMLNode &List)
{
    const QList<IXMLNode> entries = SzmEntries(List);
    return entries.isEmpty() ? IXMLNode() : entries.first();
}

// ---------------------------------------------------------------------------------------
// Tables

namespace {
// Picks the conversion for a table row. The row's filler matters for ValueOr and AddressOr; the
// two Tab forms ignore it.
QString FormValue(const IXMLNode &Node, const TSzmFill &Row)
{
    switch (Row.Form) {
    case TSzmForm::ValueOrTab: return SzmRtfValueOrTab(Node);
    case TSzmForm::ValueOr: return SzmRtfValueOr(Node, SzmFillerText(Row.Filler));
    case TSzmForm::AddressOrTab: return SzmRtfAddressOrTab(Node);
    case TSzmForm::AddressOr: return SzmRtfAddressOr(Node, SzmFillerText(Row.Filler));
    }
    return {};
}
} // namespace

// Replaces the rows one after another in the same text. The paths are relative to Base, so one
// table can be used for the document and for each item of a list.
void FillSzmValues(QString &Rtf, const IXMLNode &Base, std::span<const TSzmFill> Rows)
{
    for (const TSzmFill &row : Rows) {
        const QString key = QString::fromUtf16(row.Placeholder);
        // Tables may list keys that a template lacks. Skipping them early also saves the walk
        // through the XML.
        if (!Rtf.contains(key))
            continue;
        Rtf = ReplacePlaceholder(Rtf, key, FormValue(SzmNode(Base, row.Path), row));
    }
}

// Underlines at most one alternative per question, where neighbouring rows with the same path form
// a question. Take "hónapi gyakorisággal" under Gyakoriság: the first row reads the value and does
// not match, the second compares it again without a new lookup and is underlined, and the next
// path starts afresh.
void MarkSzmChoices(QString &Rtf, const IXMLNode &Base, std::span<const TSzmChoice> Rows)
{
    const char16_t *path = nullptr;
    QString value;
    bool decided = false;
    for (const TSzmChoice &row : Rows) {
        // Paths are compared by their text, since equal literals need not share an address.
        if (!path || QStringView(path) != QStringView(row.Path)) {
            path = row.Path;
            value = SzmNodeValue(SzmNode(Base, row.Path));
            decided = false;
        }
        // The stored text must match in full. An empty or unknown value leaves all alternatives of
        // the question without underline.
        if (decided || value.isEmpty() || value != QStringView(row.Stored))
            continue;
        UnderlineSzmChoice(Rtf, QString::fromUtf16(row.Alternative));
        decided = true;
    }
}

// Replaces a whole sentence by the copy in which the right words are underlined. Plain is the
// result for an empty or unknown value; it is needed where the searched sentence carries a marker
// that must not be printed.
void ApplySzmSentence(QString &Rtf, const TSzmSentence &Row, const QString &Value)
{
    const QString sentence = QString::fromUtf16(Row.Sentence);
    const char16_t *copy = nullptr;
    if (!Value.isEmpty() && Value == QStringView(Row.Stored1))
        copy = Row.Copy1;
    else if (!Value.isEmpty() && Row.Stored2 && Value == QStringView(Row.Stored2))
        copy = Row.Copy2;
    else
        copy = Row.Plain;
    // A null copy means that the template text stays untouched.
    if (copy)
        Rtf = ReplacePlaceholder(Rtf, sentence, QString::fromUtf16(copy));
}

// The alternative is both the search text and the text that gets wrapped, so placeholders inside
// it survive and can be filled later.
void UnderlineSzmChoice(QString &Rtf, const QString &Alternative)
{
    Rtf = ReplacePlaceholder(Rtf, Alternative, RtfUnderline(Alternative));
}

// Reads the program settings, not the contract. Missing settings, a missing option or any text
// other than the exact word Bekapcsolva count as off.
bool IsTeaorPrintingOn()
{
    const IXMLDocument settings = SettingsDocument();
    if (!settings)
        return false;
    const IXMLNode option =
        PathByLocalNames(settings.DocumentElement(), u"ProgramBeállításai/TEÁORNyomtatásaSzerződésmintára");
    return option && option.HoldsTextOnly() && option.Text() == u"Bekapcsolva"_s;
}

// ---------------------------------------------------------------------------------------
// Blocks and items

QString SzmRunningNumber(const IXMLNode &Entry, int Index, TSzmNumber Kind)
{
    // Stored prints the number kept in the entry, which may have gaps; the other two depend on the
    // place in the list.
    switch (Kind) {
    case TSzmNumber::Stored: return TextToRtf(Entry ? TrimmedRtf(Entry.Attribute(u"sorszám"_s)) : QString());
    // Index starts at zero, so the first entry prints 1.
    case TSzmNumber::Position: return TextToRtf(QString::number(Index + 1));
    case TSzmNumber::Letters: return TextToRtf(IntToLetters(Index));
    }
    return {};
}

// Line must include the \par of its paragraph; if it were left out of the key, an empty paragraph
// would remain behind the block.
void PlaceSzmBlock(QString &Rtf, const QString &Line, const QString &Block)
{
    Rtf = ReplacePlaceholder(Rtf, Line, Block);
}

// Shared by the lists whose members may be a person or a firm. The item template supplies the
// labels, Numbering the kind of running number.
void PlaceSzmMemberBlock(QString &Rtf, const IXMLNode &List, const QString &Template, const char16_t *Line,
                         TSzmNumber Numbering)
{
    const QString block =
        BuildSzmBlock(SzmEntries(List), LoadRtfTemplate(Template), [Numbering](QString &I, const IXMLNode &E, int Index) {
            I = ReplacePlaceholder(I, u"<S>"_s, SzmRunningNumber(E, Index, Numbering));
            // Both nodes are passed without asking which exists. The missing one is null, and its
            // fields print as \tab.
            FillSzmPersonOrFirm(I, SzmNode(E, u"TermészetesSzemély/Személymutató"), SzmNode(E, u"Cégmutató/CégAzonosító"));
        });
    PlaceSzmBlock(Rtf, QString::fromUtf16(Line), block);
}

// All seven keys are replaced in every case, so none is left visible in the document. For a
// private person the name and home address are filled and the five firm fields become tabs.
void FillSzmPersonOrFirm(QString &Item, const IXMLNode &P, const IXMLNode &F)
{
    // A firm may have several representatives; the item has room for the first.
    const IXMLNode representative = SzmFirstEntry(SzmNode(F, u"KépviseletreJogosultak"));
    const QString values[][2] = {
        {uR"(<N\'e9v>)"_s, SzmRtfValueOrTab(SzmNode(P, u"Név"))},
        {uR"(<Lakc\'edm>)"_s, SzmRtfAddressOrTab(SzmNode(P, u"Lakóhely/TagoltCím"))},
        {uR"(<C\'e9gN\'e9v>)"_s, SzmRtfValueOrTab(SzmNode(F, u"Név"))},
        {uR"(<C\'e9gjegyz\'e9ksz\'e1m>)"_s, SzmRtfValueOrTab(SzmNode(F, u"Cégjegyzékszám"))},
        {uR"(<Sz\'e9khely>)"_s, SzmRtfAddressOrTab(SzmNode(F, u"TagoltCím"))},
        {uR"(<K\'e9pviseletreJogosultNeve>)"_s, SzmRtfValueOrTab(SzmNode(representative, u"Név"))},
        {uR"(<K\'e9pviseletreJogosultLakc\'edm>)"_s, SzmRtfAddressOrTab(SzmNode(representative, u"TagoltCím"))},
    };
    for (const auto &v : values)
        Item = ReplacePlaceholder(Item, v[0], v[1]);
}

// The person's name has priority, and the firm's name is used when it is empty. The result is
// plain text that the caller has to convert.
QString SzmSignatureName(const IXMLNode &Member)
{
    const QString person = SzmNodeValue(SzmNode(Member, u"TermészetesSzemély/Személymutató/Név"));
    return person.isEmpty() ? SzmNodeValue(SzmNode(Member, u"Cégmutató/CégAzonosító/Név")) : person;
}

QString SzmSignatureBlock(const QList<IXMLNode> &Members)
{
    QString block;
    for (const IXMLNode &m : Members) {
        const QString name = SzmSignatureName(m);
        // A member without a name is left out, so no signature line appears with nobody to sign
        // it.
        if (!name.isEmpty())
            block += ReplacePlaceholder(QString::fromUtf16(SzmSignatureItem), QString::fromUtf16(SzmSignerName),
                                        TextToRtf(name));
    }
    return block;
}

// ---------------------------------------------------------------------------------------
// Common clauses

namespace {

// The name fields lie directly below the general part, so that part itself is the base of the
// table.
void FillSzmCompanyName(QString &Rtf, const TSzmContract &C)
{
    FillSzmValues(Rtf, C.A(), CompanyNameFills);
}

void FillSzmForeignNames(QString &Rtf, const TSzmContract &C)
{
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(C.A(), u"CégIdegenNeveÉsRövidNeve")),
                                        QString::fromUtf16(ForeignNameItem),
                                        [](QString &Item, const IXMLNode &E, int) { FillSzmValues(Item, E, ForeignNameFills); });
    PlaceSzmBlock(Rtf, QString::fromUtf16(ForeignNamesLine), block);
}

void FillSzmSeat(QString &Rtf, const TSzmContract &C)
{
    // The seat is stored as a list, and the contract names one, so further entries are not read.
    const IXMLNode seat = SzmFirstEntry(SzmNode(C.A(), u"CégSzékhelye"));
    // The seat as text like every other value: an address may hold braces or
    // backslashes, and letters outside the code page. No filler: empty stays empty.
    const IXMLNode address = SzmNode(seat, u"TagoltCím");
    Rtf = ReplacePlaceholder(Rtf, QString::fromUtf16(SeatPlaceholder), SzmRtfAddressOr(address, QString()));
    // Marked before the values are filled, because an alternative is found by the template's
    // wording and would be missed once a placeholder inside it had changed.
    MarkSzmChoices(Rtf, seat, SeatChoices);
    FillSzmValues(Rtf, seat, SeatFills);
}

// Used for sites and branches, which differ in their line, item and placeholder. An entry without
// an address still gets an item, with \tab in place of the text.
void FillSzmAddressList(QString &Rtf, const IXMLNode &List, const char16_t *Line, const char16_t *Item,
                        const char16_t *Placeholder)
{
    const QString key = QString::fromUtf16(Placeholder);
    const QString block =
        BuildSzmBlock(SzmEntries(List), QString::fromUtf16(Item), [&key](QString &I, const IXMLNode &E, int) {
            I = ReplacePlaceholder(I, key, SzmRtfAddressOrTab(SzmNode(E, u"TagoltCím")));
        });
    PlaceSzmBlock(Rtf, QString::fromUtf16(Line), block);
}

QString ActivityText(const IXMLNode &Activity, bool Teaor)
{
    const QString name = SzmRtfValueOrTab(SzmNode(Activity, u"TevékenységiKörMegnevezés"));
    // With the code switched on, 6201 and a name print as 6201'08 followed by the name. The
    // apostrophe has no backslash, so RTF shows it as text and does not read 08 as a character
    // code.
    return Teaor ? SzmRtfValue(SzmNode(Activity, u"TEÁOR_08")) + u"'08 "_s + name : name;
}

void FillSzmActivities(QString &Rtf, const TSzmContract &C)
{
    // Read once, so the main and the other activities of one document are printed in the same
    // style.
    const bool teaor = IsTeaorPrintingOn();
    const IXMLNode activities = SzmNode(C.A(), u"CégTevékenységiKöre");
    Rtf = ReplacePlaceholder(Rtf, QString::fromUtf16(MainActivityPlaceholder),
                             ActivityText(SzmNode(activities, u"Főtevékenység"), teaor));
    const QString key = QString::fromUtf16(OtherActivityPlaceholder);
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(activities, u"Felsorolás")),
                                        QString::fromUtf16(OtherActivityItem),
                                        [&](QString &I, const IXMLNode &E, int) {
                                            I = ReplacePlaceholder(I, key, ActivityText(E, teaor));
                                        });
    PlaceSzmBlock(Rtf, QString::fromUtf16(OtherActivitiesLine), block);
}

// Like the seat, this is a list of which the first entry is used, with choices marked before
// values.
void FillSzmDuration(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode duration = SzmFirstEntry(SzmNode(C.A(), u"MűködésBefejezése"));
    MarkSzmChoices(Rtf, duration, DurationChoices);
    FillSzmValues(Rtf, duration, DurationFills);
}

// A group's names in order, the empty ones left out: the two named fields, then the
// list that the Kft chapters fill.
QStringList JointSignatoryNames(const IXMLNode &Group)
{
    QStringList names;
    // Skipping empty fields moves later names forward: if EgyikJegyző is empty, MásikJegyző
    // becomes the first name of the group.
    for (const char16_t *field : {u"EgyikJegyző", u"MásikJegyző"}) {
        const QString n = SzmNodeValue(SzmNode(Group, field));
        if (!n.isEmpty())
            names.append(n);
    }
    for (const IXMLNode &e : SzmEntries(SzmNode(Group, u"EgyüttJegyzők"))) {
        const QString n = SzmNodeValue(SzmNode(e, u"Név"));
        if (!n.isEmpty())
            names.append(n);
    }
    return names;
}

// Sole signatories use an item held in code, joint groups an item template of their own. The two
// blocks replace different lines and do not affect each other.
void FillSzmSignatories(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode signing = SzmNode(C.A(), u"Cégjegyzés");
    const QString alone = BuildSzmBlock(SzmEntries(SzmNode(signing, u"Önálló")), QString::fromUtf16(SoleSignatoryItem),
                                        [](QString &I, const IXMLNode &E, int) { FillSzmValues(I, E, SoleSignatoryFills); });
    PlaceSzmBlock(Rtf, QString::fromUtf16(SoleSignatoriesLine), alone);

    const QString item = LoadRtfTemplate(u"cegjegyzes_egyuttes_szm_rtfexport"_s);
    const QString joint =
        BuildSzmBlock(SzmEntries(SzmNode(signing, u"Együttes")), item, [](QString &I, const IXMLNode &E, int Index) {
            I = ReplacePlaceholder(I, u"<S>"_s, SzmRunningNumber(E, Index, TSzmNumber::Letters));
            const QStringList names = JointSignatoryNames(E);
            // The template has two slots for a group of any size. For A, B and C the first slot
            // shows A and the second "B, C"; with one name the second is \tab, with none both are.
            const QString first = names.isEmpty() ? u"\\tab"_s : TextToRtf(names.first());
            const QString others = names.size() < 2 ? u"\\tab"_s : TextToRtf(names.mid(1).join(u", "_s));
            I = ReplacePlaceholder(I, QString::fromUtf16(JointSignatory1), first);
            I = ReplacePlaceholder(I, QString::fromUtf16(JointSignatory2), others);
        });
    PlaceSzmBlock(Rtf, QString::fromUtf16(JointSignatoriesLine), joint);
}

void FillSzmAuditor(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode auditor = SzmNode(C.A(), u"Könyvvizsgáló");
    MarkSzmChoices(Rtf, auditor, AuditorChoices);
    FillSzmValues(Rtf, auditor, AuditorFills);
}

} // namespace

// Every clause here works on the same text and finds its place by key, so the order follows the
// contract and not a dependency between the clauses.
void FillSzmCommonClauses(QString &Rtf, const TSzmContract &C)
{
    FillSzmCompanyName(Rtf, C);
    FillSzmForeignNames(Rtf, C);
    FillSzmSeat(Rtf, C);
    FillSzmAddressList(Rtf, SzmNode(C.A(), u"CégTelephelye"), SitesLine, SiteItem, SitePlaceholder);
    FillSzmAddressList(Rtf, SzmNode(C.A(), u"CégFióktelepe"), BranchesLine, BranchItem, BranchPlaceholder);
    FillSzmActivities(Rtf, C);
    FillSzmDuration(Rtf, C);
    FillSzmSignatories(Rtf, C);
    FillSzmAuditor(Rtf, C);
}

// Called by the company form and not by FillSzmCommonClauses, although its strings are registered
// with the common ones.
void FillSzmProcurists(QString &Rtf, const TSzmContract &C)
{
    const IXMLNode procurist = SzmNode(C.A(), u"Cégvezető");
    MarkSzmChoices(Rtf, procurist, ProcuristChoices);
    const QString block = BuildSzmBlock(SzmEntries(SzmNode(procurist, u"KinevezettMunkavállaló")),
                                        QString::fromUtf16(ProcuristItem),
                                        [](QString &I, const IXMLNode &E, int) { FillSzmValues(I, E, ProcuristFills); });
    PlaceSzmBlock(Rtf, QString::fromUtf16(ProcuristsLine), block);
    MarkSzmChoices(Rtf, procurist, ProcuristRepresentationChoices);
}

// The name was taken from the object model when the contract was built, while the KASZ number is
// read from the XML here.
void FillSzmCounterSignature(QString &Rtf, const TSzmContract &C)
{
    const QString name = TrimmedRtf(C.CounterSignature);
    Rtf = ReplacePlaceholder(Rtf, QString::fromUtf16(JogiKépviselőNeve), name.isEmpty() ? u"\\tab"_s : TextToRtf(name));
    Rtf = ReplacePlaceholder(Rtf, QString::fromUtf16(JogiKépviselőKASZ),
                             SzmRtfValueOrTab(SzmNode(C.A(), u"ZáróRendelkezések/KASZ")));
}

// Registers shared keys for a main template. Keys of items defined in code are not listed, as no
// template contains them.
void AddSzmCommonStrings(TSzmTemplateStrings &S)
{
    AddSzmStrings(S, CompanyNameFills);
    S.Lines << QString::fromUtf16(ForeignNamesLine) << QString::fromUtf16(SitesLine)
            << QString::fromUtf16(BranchesLine) << QString::fromUtf16(OtherActivitiesLine)
            << QString::fromUtf16(SoleSignatoriesLine) << QString::fromUtf16(JointSignatoriesLine)
            << QString::fromUtf16(ProcuristsLine);
    S.Placeholders << QString::fromUtf16(SeatPlaceholder) << QString::fromUtf16(MainActivityPlaceholder)
                   << QString::fromUtf16(JogiKépviselőNeve) << QString::fromUtf16(JogiKépviselőKASZ);
    AddSzmStrings(S, SeatChoices);
    AddSzmStrings(S, SeatFills);
    AddSzmStrings(S, DurationChoices);
    AddSzmStrings(S, DurationFills);
    AddSzmStrings(S, AuditorFills);
    AddSzmStrings(S, ProcuristChoices);
}

// Puts the shared joint signatory template first, then the templates of the four forms.
QList<TSzmTemplateStrings> SzmTemplateStrings()
{
    TSzmTemplateStrings joint;
    joint.Template = u"cegjegyzes_egyuttes_szm_rtfexport"_s;
    joint.Placeholders << u"<S>"_s << QString::fromUtf16(JointSignatory1) << QString::fromUtf16(JointSignatory2);
    QList<TSzmTemplateStrings> all{joint};
    all += BtSzmStrings();
    all += KftSzmStrings();
    all += EKftSzmStrings();
    all += ZrtSzmStrings();
    return all;
}

// ---------------------------------------------------------------------------------------
// Generators

namespace {
// Sets the order for all forms: load, tag, shared clauses, own clauses. Fill receives a text that
// is already partly filled.
QString Generate(const QString &Template, const TSzmContract &C, void (*Fill)(QString &, const TSzmContract &))
{
    QString rtf = InsertGeneratorTag(LoadRtfTemplate(Template), ProgramFileVersion());
    FillSzmCommonClauses(rtf, C);
    Fill(rtf, C);
    return rtf;
}
} // namespace

// The template and the fill function belong together, because the keys in the Bt tables are
// written for this template. The same name is repeated in SzmTemplateName and BtSzmStrings.
QString GenerateBtSzmRtf(const TSzmContract &C)
{
    return Generate(u"06_bt_szm_rtfexport"_s, C, &FillBtSzmClauses);
}

QString GenerateKftSzmRtf(const TSzmContract &C)
{
    return Generate(u"09_kft_szm_rtfexport"_s, C, &FillKftSzmClauses);
}

QString GenerateEKftSzmRtf(const TSzmContract &C)
{
    return Generate(u"09_egysz_kft_szm_rtfexport"_s, C, &FillEKftSzmClauses);
}

QString GenerateZrtSzmRtf(const TSzmContract &C)
{
    return Generate(u"10_zrt_szm_rtfexport"_s, C, &FillZrtSzmClauses);
}

// An empty name marks a type without a contract template, and the overload taking the object model
// relies on that. A new type needs a case here and in the switch below.
QString SzmTemplateName(TtvSZMType Type)
{
    switch (Type) {
    case tvSZMBt: return u"06_bt_szm_rtfexport"_s;
    case tvSZMKft: return u"09_kft_szm_rtfexport"_s;
    case tvSZM1szKft: return u"09_egysz_kft_szm_rtfexport"_s;
    case tvSZMZrt: return u"10_zrt_szm_rtfexport"_s;
    default: return {};
    }
}

QString GenerateSzmRtf(const TSzmContract &C, TtvSZMType Type)
{
    switch (Type) {
    case tvSZMKft: return GenerateKftSzmRtf(C);
    case tvSZM1szKft: return GenerateEKftSzmRtf(C);
    case tvSZMBt: return GenerateBtSzmRtf(C);
    case tvSZMZrt: return GenerateZrtSzmRtf(C);
    default: return {};
    }
}

QString GenerateSzmRtf(contract::TSzerződésminta *Root, TtvSZMType Type)
{
    // Tested first, so an unsupported type returns an empty text before the contract is read. A
    // null Root with a supported type does not stop here: it goes on as an empty contract.
    if (SzmTemplateName(Type).isEmpty())
        return {};
    return GenerateSzmRtf(SzmContractOf(Root), Type);
}

} // namespace tv::templates
