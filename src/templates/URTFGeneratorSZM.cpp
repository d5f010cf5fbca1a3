/*
 * Reads the members of a Bt or Kkt contract from its XML and fills the RTF templates of the
 * founding minutes and the power of attorney. ReadMemberLists comes first: it builds the member
 * list, writes each member's contribution and votes into it by name, and may stop at a question to
 * the user. The Write functions turn the finished list into RTF blocks, and the Generate functions
 * put these and the contract's general data into a loaded template. What one step leaves for the
 * next is held in the list alone, in its order and its Behelyettesítve flags.
 */
#include "templates/URTFGeneratorSZM.h"

#include "core/model/UDocUtils.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"
#include "templates/UDateExtractor.h"
#include "templates/URTFGeneratorCommon.h"
#include "templates/URTFGeneratorTV.h"

using namespace Qt::StringLiterals;

namespace tv::templates {

namespace {

// The contract's document element; null when it has none.
IXMLNode Root(const IXMLDocument &Doc)
{
    // Callers need no check of their own for a null result: PathByLocalNames and TextAt carry a
    // null node through and end in a null node or an empty text.
    try {
        return Doc ? Doc.DocumentElement() : IXMLNode();
    } catch (const Exception &) {
        return {};
    }
}

// The Alrovat children of the element at Path, in document order.
QList<IXMLNode> Entries(const IXMLDocument &Doc, QStringView Path)
{
    QList<IXMLNode> out;
    const IXMLNode list = PathByLocalNames(Root(Doc), Path);
    if (!list)
        return out;
    // An exception on the way ends the walk but keeps the entries collected before it, so a
    // damaged document can give a shorter list instead of an error.
    try {
        for (IXMLNode child = list.FirstChild(); child; child = child.NextSibling())
            if (child.NodeType() == ntElement && child.LocalName() == u"Alrovat")
                out.append(child);
    } catch (const Exception &) {
    }
    return out;
}

// A member's name: the natural person's, else the company's; trimmed.
QString MemberName(const IXMLNode &Entry)
{
    const QString person = TextAt(Entry, u"TermészetesSzemély/Személymutató/Név").trimmed();
    return person.isEmpty() ? TextAt(Entry, u"Cégmutató/CégAzonosító/Név").trimmed() : person;
}

// Appends to List without clearing it, so that several groups can be read into one list. An entry
// without a name is skipped, since the later passes could not match it. Mark sets what tells one
// group from another.
template<class T>
void ReadGroup(const IXMLDocument &Doc, QStringView Path, TTagLista<T> &List, bool &Duplicate,
               void (*Mark)(T &))
{
    for (const IXMLNode &entry : Entries(Doc, Path)) {
        const QString name = MemberName(entry);
        if (name.isEmpty())
            continue;
        auto tag = std::make_unique<T>();
        tag->Név = name;
        Mark(*tag);
        // The search has to come before Add, or each new member would find itself. With the names
        // A, B, A the third entry finds the first and sets Duplicate; it is still added, because
        // two members may share a name.
        int index = -1;
        if (List.FindBestMatchByName(name, index))
            Duplicate = true;
        List.Add(std::move(tag));
    }
}

// Each entry's value goes to the member of its name; an unmatched entry, or a member left
// without a value, is a mismatch.
template<class T>
void MatchValues(const IXMLDocument &Doc, QStringView Path, QStringView ValueName, TTagLista<T> &List,
                 bool &Mismatch, QString T::*Field)
{
    // The flags left by the previous pass must go first. They are what lets namesakes take
    // successive values: with members A, A, B and entries A=100, A=200, B=50, the first A takes
    // 100 and is flagged, so the search moves on and the second A takes 200.
    List.ResetBehelyettesítve();
    for (const IXMLNode &entry : Entries(Doc, Path)) {
        const QString name = TextAt(entry, u"Név").trimmed();
        if (name.isEmpty())
            continue;
        int index = -1;
        if (List.FindBestMatchByName(name, index)) {
            List[index].*Field = TextAt(entry, ValueName).trimmed();
            // The flag is set even when the value read is empty: it records that an entry was
            // found for the member, not that the entry held text.
            List[index].Behelyettesítve = true;
        } else {
            Mismatch = true;
        }
    }
    // Catches the other direction, a member no entry named. With members A and B and a single
    // entry for A, the loop finds nothing wrong, and only this check reports B.
    if (List.FindNotBehelyettesítve())
        Mismatch = true;
}

// Field must be declared in T itself. If it moved up to TTagData, the type of
// &T::VagyoniHozzájárulás would name the base class, and T could no longer be deduced in the call
// of MatchValues.
template<class T>
void ReadContributions(const IXMLDocument &Doc, TTagLista<T> &List, bool &Mismatch)
{
    MatchValues(Doc, u"ÁltalánosAdatok/TagokTörzsbetétje", u"Összeg", List, Mismatch, &T::VagyoniHozzájárulás);
}

// Needs the member list already read, as it only writes into existing members. The contract gives
// votes in one of two ways: equal votes for everyone, or a list by name that goes through
// MatchValues.
template<class T>
void ReadVotes(const IXMLDocument &Doc, TTagLista<T> &List, bool &Mismatch)
{
    const QString mode =
        TextAt(Root(Doc), u"CégformátólFüggőAdatok/TagokGyűlése/SzavazatMegosztása/Érték").trimmed();
    // The mode is recognised by its whole sentence, final full stop included. Any other text, an
    // empty one too, leads to the list by name.
    if (mode == u"minden tagnak azonos mértékű szavazata van.") {
        // With equal votes no names are compared, so this branch can't raise Mismatch. The flags
        // are still set, which leaves the list in the same state as a complete pass of
        // MatchValues.
        List.ResetBehelyettesítve();
        for (const auto &t : List.Items) {
            t->SzavazatSzám = u"1"_s;
            t->Behelyettesítve = true;
        }
        return;
    }
    MatchValues(Doc, u"CégformátólFüggőAdatok/TagokGyűlése/SzavazatMegosztása/Felsorolás", u"SzavazatSzám", List,
                Mismatch, &T::SzavazatSzám);
}

// ReadMembers has to run first because it clears and rebuilds the list the other two readings
// fill. Each question is asked only when its own reading raised the flag, and a refusal skips the
// readings after it, leaving the list partly filled; callers should use the list only after true.
template<class T, class Members>
bool CheckSequence(const IXMLDocument &Doc, TTagLista<T> &List, Members ReadMembers)
{
    bool flag = false;
    ReadMembers(Doc, List, flag);
    if (flag && !ConfirmDuplicateMemberNames())
        return false;
    // The readers never reset the flag, so without this an accepted duplicate name would also
    // bring up the contribution question.
    flag = false;
    ReadContributions(Doc, List, flag);
    if (flag && !ConfirmContributionMembersMismatch())
        return false;
    flag = false;
    ReadVotes(Doc, List, flag);
    // The short circuit keeps the question from appearing when the votes matched.
    return !flag || ConfirmVoteShareMembersMismatch();
}

void Fill(QString &Rtf, QStringView Name, const QString &Value)
{
    FillPlaceholder(Rtf, Name, Value);
}

// The first line gets one tab and the later ones two: A and B give "\tab A\par \tab\tab B\par ".
// Names are escaped here because the placeholder for this block takes its value as finished RTF.
template<class T>
QString MemberNames(const TTagLista<T> &List)
{
    QString out;
    for (int i = 0; i < List.Count(); ++i)
        out += (i == 0 ? u"\\tab "_s : u"\\tab\\tab "_s) + TextToRtf(List[i].Név) + u"\\par "_s;
    return out;
}

// One block per member: a blank line to sign on, made of 126 dots, and the name below it. The
// label is written straight into RTF, so its é stands as the escape \'e9 and doesn't pass through
// TextToRtf.
template<class T>
QString SignatureList(const TTagLista<T> &List)
{
    QString out;
    for (int i = 0; i < List.Count(); ++i)
        out += u"\\par "_s + QString(126, u'.') + u"\\par N\\'e9v: "_s + TextToRtf(List[i].Név) + u"\\par "_s;
    return out;
}

QString OwnershipLine(const QString &Name, const QString &Contribution, const QString &Votes)
{
    // The wording holds accented letters, so it is joined to the amounts first and escaped as a
    // whole. The control words stay outside TextToRtf, which would otherwise turn them into
    // visible text. The final line break only splits the RTF source; \par is what ends the
    // paragraph.
    return u"\\tab "_s + TextToRtf(Name) + u"\\tab "_s +
           TextToRtf(QString(Contribution + u" Ft vagyoni hozzájárulással, "_s + Votes + u"  db szavazattal"_s)) +
           u"\\par \r\n"_s;
}

struct TFormWords
{
    QString Full;
    QString Short;
};

TFormWords FormWords(const IXMLDocument &Doc)
{
    // Each form of words starts with its own space, so a caller can append it directly: X becomes
    // "X Bt.". The types that break out give empty words, and the name then stands alone.
    switch (GetSZMType(Doc)) {
    case tvSZMKft:
    case tvSZM1szKft: return {u" Korlátolt Felelősségű Társaság"_s, u" Kft."_s};
    case tvSZMBt: return {u" Betéti Társaság"_s, u" Bt."_s};
    case tvSZMKkt: return {u" Közkereseti Társaság"_s, u" Kkt."_s};
    case tvSZMZrt:
    case tvSZM1szZrt: return {u" Zártkörűen Működő Részvénytársaság"_s, u" Zrt."_s};
    case tvSZMEc:
    case tvSZMUndefined: break;
    }
    return {};
}

// The last seat entry's value wins; a contract normally has one.
template<class F>
QString FromLastSeat(const IXMLDocument &Doc, F Value)
{
    QString out;
    for (const IXMLNode &entry : Entries(Doc, u"ÁltalánosAdatok/CégSzékhelye"))
        out = Value(entry);
    return out;
}

// Shared by the Bt and Kkt minutes, which differ in the template, the chairman's placeholder and
// the three blocks. The blocks must be finished RTF, while the other values are plain text that
// FillPlaceholder escapes. ChairmanKey must be a name in the placeholder table, or the fill
// throws.
template<class T>
QString FoundingMinutes(const QString &Template, QStringView ChairmanKey, const IXMLDocument &Doc,
                        const IXMLNode &Manager, const IXMLNode &Chairman, const QString &NamesBlock,
                        const QString &OwnershipBlock, const QString &SignatureBlock)
{
    QString rtf = InsertGeneratorTag(LoadRtfTemplate(Template), ProgramFileVersion());
    const TProcurator manager = ReadSzmPersonAsProcurator(Manager);
    Fill(rtf, u"<CégTeljesNeve>", ReadSzmFullCompanyName(Doc));
    Fill(rtf, u"<<TagokNeveinekListája>>", NamesBlock);
    Fill(rtf, ChairmanKey, ReadSzmPersonName(Chairman));
    Fill(rtf, u"<CégRövidNeve>", ReadSzmShortCompanyName(Doc));
    Fill(rtf, u"<CégFőTevékenységiKöre>", ReadSzmMainActivity(Doc));
    Fill(rtf, u"<<CégTevékenységiKöreinekListája>>", WriteSzmActivityList(Doc));
    Fill(rtf, u"<CégSzékhelye>", ReadSzmSeatAddress(Doc));
    Fill(rtf, u"<TársaságVagyona>", ReadSzmCapital(Doc));
    Fill(rtf, u"<<TagokTörzsbetétjeinekListája>>", OwnershipBlock);
    FillProcuratorPlaceholders(manager, rtf);
    Fill(rtf, u"<CégSzékhelyeHely>", ReadSzmSeatTown(Doc));
    Fill(rtf, u"<AlapítóOkiratKelte>", ReadSzmFoundingDate(Doc));
    Fill(rtf, u"<<TagokAláírásánakListája>>", SignatureBlock);
    return rtf;
}

} // namespace

// --- member lists

void ReadBtMembers(const IXMLDocument &Doc, TTagLista<TBtTag> &List, bool &Duplicate)
{
    // Cleared once, before both groups. As the second group is added to the same list, a name that
    // is both beltag and kültag counts as a duplicate.
    List.Clear();
    // The template argument has to be written out: a lambda converts to the function pointer Mark
    // expects only when T need not be deduced from it.
    ReadGroup<TBtTag>(Doc, u"CégformátólFüggőAdatok/BetétiTársaságBeltagja", List, Duplicate,
                      [](TBtTag &t) { t.TagTípus = ttBeltag; });
    ReadGroup<TBtTag>(Doc, u"CégformátólFüggőAdatok/BetétiTársaságKültagja", List, Duplicate,
                      [](TBtTag &t) { t.TagTípus = ttKültag; });
}

void ReadKktMembers(const IXMLDocument &Doc, TTagLista<TKktTag> &List, bool &Duplicate)
{
    List.Clear();
    ReadGroup<TKktTag>(Doc, u"CégformátólFüggőAdatok/KözkeresetiTársaságTagjai", List, Duplicate,
                       [](TKktTag &) {});
}

void ReadBtContributions(const IXMLDocument &Doc, TTagLista<TBtTag> &List, bool &Mismatch)
{
    ReadContributions(Doc, List, Mismatch);
}

void ReadKktContributions(const IXMLDocument &Doc, TTagLista<TKktTag> &List, bool &Mismatch)
{
    ReadContributions(Doc, List, Mismatch);
}

void ReadBtVotes(const IXMLDocument &Doc, TTagLista<TBtTag> &List, bool &Mismatch)
{
    ReadVotes(Doc, List, Mismatch);
}

void ReadKktVotes(const IXMLDocument &Doc, TTagLista<TKktTag> &List, bool &Mismatch)
{
    ReadVotes(Doc, List, Mismatch);
}

bool ReadMemberLists(const IXMLDocument &Doc, TTagLista<TBtTag> &List)
{
    return CheckSequence(Doc, List, &ReadBtMembers);
}

bool ReadMemberLists(const IXMLDocument &Doc, TTagLista<TKktTag> &List)
{
    return CheckSequence(Doc, List, &ReadKktMembers);
}

// --- general data

QString ReadSzmFullCompanyName(const IXMLDocument &Doc)
{
    return TextAt(Root(Doc), u"ÁltalánosAdatok/CégNeveÉsRövidNeve/Cégnév").trimmed() + FormWords(Doc).Full;
}

QString ReadSzmShortCompanyName(const IXMLDocument &Doc)
{
    return TextAt(Root(Doc), u"ÁltalánosAdatok/CégNeveÉsRövidNeve/RövidNév").trimmed() + FormWords(Doc).Short;
}

QString ReadSzmSeatAddress(const IXMLDocument &Doc)
{
    return FromLastSeat(Doc, [](const IXMLNode &e) { return FormatAddressNode(ChildByLocalName(e, u"TagoltCím")); });
}

QString ReadSzmSeatTown(const IXMLDocument &Doc)
{
    return FromLastSeat(Doc, [](const IXMLNode &e) { return TextAt(e, u"TagoltCím/Hely").trimmed(); });
}

QString ReadSzmCapital(const IXMLDocument &Doc)
{
    return TextAt(Root(Doc), u"ÁltalánosAdatok/TársaságVagyona/Összeg");
}

QString ReadSzmMainActivity(const IXMLDocument &Doc)
{
    return TextAt(Root(Doc), u"ÁltalánosAdatok/CégTevékenységiKöre/Főtevékenység/TevékenységiKörMegnevezés");
}

void ReadSzmActivities(const IXMLDocument &Doc, QStringList &List)
{
    // Appends to List without clearing it; an entry with no name is left out, so it makes no empty
    // line in the activity block.
    for (const IXMLNode &entry : Entries(Doc, u"ÁltalánosAdatok/CégTevékenységiKöre/Felsorolás")) {
        const QString name = TextAt(entry, u"TevékenységiKörMegnevezés");
        if (!name.isEmpty())
            List.append(name);
    }
}

QString ReadSzmFoundingDate(const IXMLDocument &Doc)
{
    QDate date;
    if (DateFromText(TextAt(Root(Doc), u"ÁltalánosAdatok/ZáróRendelkezések/Kelt"), date))
        return date.toString(u"yyyy.MM.dd"_s);
    // The fallback goes through the template clock, so a date set by SetTemplateClock applies here
    // too.
    return TodayDateText();
}

QString ReadSzmPersonName(const IXMLNode &Person)
{
    return TextAt(Person, u"Név");
}

TProcurator ReadSzmPersonAsProcurator(const IXMLNode &Person)
{
    // Country, nationality, card numbers and office are not read from the contract and keep the
    // defaults of TProcurator. An empty office then prints as the dotted line of the placeholder
    // table.
    TProcurator p;
    p.Name = TextAt(Person, u"Név");
    p.MothersName = TextAt(Person, u"AnyjaNeve");
    const IXMLNode a = PathByLocalNames(Person, u"Lakóhely/TagoltCím");
    p.Address.ZipNo = TextAt(a, u"Irsz");
    p.Address.City = TextAt(a, u"Hely");
    p.Address.PublicPlaceName = TextAt(a, u"Terület");
    p.Address.PublicPlaceType = TextAt(a, u"Jelleg");
    p.Address.HouseNo = TextAt(a, u"Hsz");
    p.Address.Building = TextAt(a, u"Épület");
    // The templates print the staircase: read it like every other part of the address.
    p.Address.Staircase = TextAt(a, u"Lépcsőház");
    p.Address.Level = TextAt(a, u"Szint");
    p.Address.Door = TextAt(a, u"Ajtó");
    return p;
}

// --- blocks

QString WriteKktMemberNames(const TTagLista<TKktTag> &List)
{
    return MemberNames(List);
}

QString WriteBtMemberNames(const TTagLista<TBtTag> &List)
{
    return MemberNames(List);
}

QString WriteKktContributionList(const TTagLista<TKktTag> &List)
{
    QString out;
    for (const auto &t : List.Items)
        out += OwnershipLine(t->Név, t->VagyoniHozzájárulás, t->SzavazatSzám);
    return out;
}

QString WriteBtContributionList(const TTagLista<TBtTag> &List)
{
    QString out;
    for (const auto &t : List.Items)
        out += OwnershipLine(QString(t->Név + (t->TagTípus == ttBeltag ? u" beltag"_s : u" kültag"_s)),
                             t->VagyoniHozzájárulás, t->SzavazatSzám);
    return out;
}

QString WriteKktSignatureList(const TTagLista<TKktTag> &List)
{
    return SignatureList(List);
}

QString WriteBtSignatureList(const TTagLista<TBtTag> &List)
{
    return SignatureList(List);
}

QString WriteSzmActivityList(const IXMLDocument &Doc)
{
    QStringList activities;
    ReadSzmActivities(Doc, activities);
    QString out;
    // Each activity is escaped by itself and \par added afterwards, since the result fills a
    // placeholder that takes raw RTF.
    for (const QString &a : std::as_const(activities))
        out += TextToRtf(a) + u"\\par "_s;
    return out;
}

// --- documents

QString GenerateKktFoundingMinutes(const IXMLDocument &Doc, const IXMLNode &Manager, const IXMLNode &Chairman,
                                   const TTagLista<TKktTag> &List, const TLawyer &)
{
    return FoundingMinutes<TKktTag>(u"03alakulojkv"_s, u"<1TagNeve>", Doc, Manager, Chairman,
                                    WriteKktMemberNames(List), WriteKktContributionList(List),
                                    WriteKktSignatureList(List));
}

QString GenerateBtFoundingMinutes(const IXMLDocument &Doc, const IXMLNode &Manager, const IXMLNode &Chairman,
                                  const TTagLista<TBtTag> &List, const TLawyer &)
{
    return FoundingMinutes<TBtTag>(u"06alakulojkv"_s, u"<BeltagNeve>", Doc, Manager, Chairman,
                                   WriteBtMemberNames(List), WriteBtContributionList(List),
                                   WriteBtSignatureList(List));
}

QString GenerateSzmPowerOfAttorney(const IXMLDocument &Doc, const IXMLNode &Signatory, const TLawyer &Lawyer)
{
    QString rtf = InsertGeneratorTag(LoadRtfTemplate(u"meghat"_s), ProgramFileVersion());
    const TProcurator signatory = ReadSzmPersonAsProcurator(Signatory);
    Fill(rtf, u"<CégTeljesNeve>", ReadSzmFullCompanyName(Doc));
    FillProcuratorPlaceholders(signatory, rtf);
    Fill(rtf, u"<CégSzékhelyeHely>", ReadSzmSeatTown(Doc));
    FillLawyerPlaceholders(Lawyer, rtf);
    Fill(rtf, u"<AlapítóOkiratKelte>", ReadSzmFoundingDate(Doc));
    Fill(rtf, u"<CégRövidNeve>", ReadSzmShortCompanyName(Doc));
    return rtf;
}

const QStringList &FoundingSideTemplateNames()
{
    // These must stay equal to the names used in the Generate functions above; a new side document
    // needs its template added here as well.
    static const QStringList names = {u"03alakulojkv"_s, u"06alakulojkv"_s, u"meghat"_s};
    return names;
}

} // namespace tv::templates
