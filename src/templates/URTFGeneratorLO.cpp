/*
 * Turns the founding document of a Kft, or of a Kft with a single founder, into filled RTF papers:
 * founding minutes or decision, members list, deposit and contribution statements, power of
 * attorney. Each Generate function loads a template, stamps the generator tag and replaces the
 * placeholders one by one in a single string. CompanyOf brings both document types to one
 * TCompany, so the company's data is filled by shared code. Repeated parts are built first by the
 * Write and Fill functions as finished RTF fragments and then put in as one value. The readers
 * accept missing nodes and give empty text, so an incomplete document still yields a paper with
 * gaps.
 */
#include "templates/URTFGeneratorLO.h"

#include "core/model/UDocUtils.h"
#include "core/model/VerString.h"
#include "founding/Utv4LOXMLAtruhazas.h"
#include "founding/Utv4LOXMLBuiltinTypes.h"
#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLHozzajarulas.h"
#include "founding/Utv4LOXMLPotbefizetes.h"
#include "founding/Utv4LOXMLPotbefizetesInternal.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/Utv4LOXMLTEAOR.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLToke.h"
#include "founding/Utv4LOXMLUzletresz.h"
#include "founding/Utv4LOXMLGyules.h"
#include "founding/Utv4LOXMLVezetes.h"
#include "founding/Utv4LOXMLAltalanos.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4TCTagoltCim.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Resources.h"
#include "rtf/Utv4LORTFCommon.h"
#include "templates/UDateExtractor.h"
#include "templates/URTFGeneratorCommon.h"
#include "templates/URTFGeneratorTV.h"

using namespace Qt::StringLiterals;

namespace tv::templates {

using namespace founding;

namespace {

// Printed in place of the mother's name, which the member blocks do not take from the document.
constexpr char16_t FiftySixDots[] = u"........................................................";

// A missing node reads as empty text. The fill code relies on this to pass optional nodes without
// checking them first.
QString Text(const TLOParentedNodeHandler *H)
{
    return H ? H->NodeText() : QString();
}

// Used to choose between alternatives, such as a natural person or a firm, where a node may exist
// and still hold nothing.
bool Filled(const TLOParentedNodeHandler *H)
{
    return H && H->HasData();
}

QString Number(const TLOParentedNodeHandler *H)
{
    return rtf::FormatLoNumber(Text(H));
}

// The formatter takes a pointer to non-const, hence the cast. A missing amount is handed on as
// null.
QString Symbol(const TMoneyType *M)
{
    return rtf::LoCurrencySymbol(const_cast<TMoneyType *>(M));
}

QString CurrencyName(const TMoneyType *M)
{
    return rtf::LoCurrencyName(const_cast<TMoneyType *>(M));
}

// The address node wraps the one that holds the separate parts, and either may be missing; callers
// have just this one result to check.
const TTCTagoltCím *Parts(const TTagoltCím *Address)
{
    return Address ? Address->TagoltCím : nullptr;
}

// Leaves the layout of the address to FormatAddressNode. FormatLoAddressLine builds its line in
// this file instead, so the two need not give the same text for one address.
QString AddressOf(const TTagoltCím *Address)
{
    const TTCTagoltCím *a = Parts(Address);
    return a ? FormatAddressNode(a->XMLNode()) : QString();
}

// The Kft members of the run, in order, with their positions; entries of another class
// keep their place in the count.
template<class F>
void ForEachMember(const TKFTTagok *Members, F Do)
{
    if (!Members || !Members->Tag)
        return;
    // Counts every entry, not just those handed to Do. With a Kft member, an entry of another
    // class and a second Kft member, Do gets positions 0 and 2, and the members list numbers them
    // 1 and 3.
    int i = 0;
    for (TLOParentedNodeHandler *item : *Members->Tag) {
        if (auto *m = dynamic_cast<const TKFTTag *>(item))
            Do(m, i);
        ++i;
    }
}

// For whole documents. The member and payment blocks are loaded without this step, because the
// document they go into carries the tag already.
QString Template(const QString &Name)
{
    return InsertGeneratorTag(LoadRtfTemplate(Name), ProgramFileVersion());
}

// The four parts both founding documents have in common, so the fill code need not know which of
// them it works on. The pointers are borrowed from the document, must not outlive it, and may each
// be null.
struct TCompany
{
    const TÁltalánosAdatok *General = nullptr;
    const TTevékenységiKörök *Activities = nullptr;
    const TTörzsTőke *Capital = nullptr;
    const TKelt *Kelt = nullptr;
};

// A null document gives a company with four null parts, which the readers below turn into empty
// texts. The values are matched to the fields by position, so their order must follow the struct.
TCompany CompanyOf(const TKftTársaságiSzerződés *Doc)
{
    return Doc ? TCompany{Doc->ÁltalánosAdatok, Doc->TevékenységiKörök, Doc->TörzsTőke, Doc->Kelt} : TCompany{};
}

TCompany CompanyOf(const TEgyszemélyesKftAlapítóOkirat *Doc)
{
    return Doc ? TCompany{Doc->ÁltalánosAdatok, Doc->TevékenységiKörök, Doc->TörzsTőke, Doc->Kelt} : TCompany{};
}

QString FullName(const TCompany &C)
{
    return C.General ? Text(C.General->Cégnév) : QString();
}

QString ShortName(const TCompany &C)
{
    return C.General ? Text(C.General->CégRövidNeve) : QString();
}

QString Seat(const TCompany &C)
{
    return C.General ? AddressOf(C.General->Székhely) : QString();
}

QString SigningPlace(const TCompany &C)
{
    return C.Kelt ? Text(C.Kelt->Hely) : QString();
}

// Never empty for lack of a date: a text without a readable one falls back to today through
// LoFoundingDateText.
QString FoundingDate(const TCompany &C)
{
    return LoFoundingDateText(C.Kelt ? Text(C.Kelt->Dátum) : QString());
}

const TMoneyType *CapitalAmount(const TCompany &C)
{
    return C.Capital ? C.Capital->Összeg : nullptr;
}

// Words also fills the amount in letters and the currency's name. The members lists ask for that;
// the founding minutes and the founder's decision pass false, and those two placeholders are then
// not touched.
void FillCapital(const TCompany &C, QString &Rtf, bool Words)
{
    const TMoneyType *m = CapitalAmount(C);
    FillPlaceholder(Rtf, u"<TársaságVagyona>", Number(m ? m->Számmal : nullptr));
    FillPlaceholder(Rtf, u"<TársaságVagyonaPénznem>", Symbol(m));
    if (Words) {
        FillPlaceholder(Rtf, u"<TársaságVagyonaBetűvel>", Text(m ? m->Betűvel : nullptr));
        FillPlaceholder(Rtf, u"<TársaságVagyonaPénznemMagyar>", CurrencyName(m));
    }
}

// Name, address and mother's name of a member block; left as they stand when neither
// part of the person is filled, so that the gap shows.
void FillMemberPerson(const TSzemély *Person, QString &Block)
{
    // A filled natural person wins over a filled firm. The test looks at the whole person node, so
    // a person with an address and no name still counts and leaves the name empty.
    const TTermészetesSzemély *natural = Person ? Person->TermészetesSzemély : nullptr;
    const TCégmutató *firm = Person ? Person->Cégmutató : nullptr;
    QString name, address;
    if (Filled(natural)) {
        name = Text(natural->Név);
        address = AddressOf(natural->Lakcím);
    } else if (Filled(firm)) {
        name = Text(firm->Elnevezés);
        address = AddressOf(firm->Székhely);
    } else {
        return;
    }
    FillPlaceholder(Block, u"<TagNeve>", TextToRtf(name));
    FillPlaceholder(Block, u"<TagLakcíme>", TextToRtf(address));
    FillPlaceholder(Block, u"<TagAnyjaNeve>", TextToRtf(QString::fromUtf16(FiftySixDots)));
}

// Members and the single founder have deposits of different classes, so each is tried in turn. A
// null deposit fails both casts and also ends as null.
const TMoneyType *DepositAmount(const TLOParentedNodeHandler *Deposit)
{
    if (auto *d = dynamic_cast<const TTörzsBetét *>(Deposit))
        return d->Összeg;
    if (auto *d = dynamic_cast<const TETörzsBetét *>(Deposit))
        return d->Összeg;
    return nullptr;
}

void FillDeposit(const TLOParentedNodeHandler *Deposit, QString &Block)
{
    const TMoneyType *m = DepositAmount(Deposit);
    FillPlaceholder(Block, u"<TagTörzsbetétje>", TextToRtf(Number(m ? m->Számmal : nullptr)));
    FillPlaceholder(Block, u"<TagTörzsbetétjePénznem>", Symbol(m));
}

// A dotted line to sign on with the name printed under it. The name is escaped here, so callers
// pass it as plain text.
QString SignatureLines(const QString &Name)
{
    return u"\\par\r\n"_s + QString(126, u'.') + u"\\par\r\n"_s + TextToRtf(QString(u"Név: "_s + Name)) +
           u"\\par\r\n"_s;
}

// The cash part and the non-cash items of a member's or founder's contribution.
struct TContribution
{
    const TPénzbeliVagyoniBetétBefizetésHelyével *Cash = nullptr;
    const TNamedSequence *NonCash = nullptr;
};

// A template because the two deposit classes are separate types whose parts have the same names. A
// null deposit gives two null parts.
template<class T>
TContribution ContributionOf(const T *Deposit)
{
    return Deposit ? TContribution{Deposit->PénzbeliVagyoniBetét, Deposit->NemPénzbeliVagyoniHozzájárulás}
                   : TContribution{};
}

void AddNonCashLines(const QString &Name, const TContribution &C, QString &Block)
{
    // The last item must end in a full stop and the others in a semicolon, but which one is last
    // is not known while writing. Each line therefore ends in a marker that the next line turns
    // into ";" and CloseNonCashBlock into ".". Three items end in ";", ";" and ".".
    if (!C.NonCash)
        return;
    for (TLOParentedNodeHandler *item : *C.NonCash) {
        auto *nc = dynamic_cast<const Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás *>(item);
        // Items without a name or an amount are dropped before the marker is touched, so a skipped
        // item leaves no stray semicolon behind.
        if (!nc || !Filled(nc->Megnevezés) || !nc->Érték || !Filled(nc->Érték->Számmal))
            continue;
        Block.replace(u"<LastPunctuationCharacter>"_s, u";"_s);
        // The fixed wording is RTF already, with its accents as escapes; just the values go
        // through TextToRtf. That also writes "<" as an escape, so no value can spell the marker.
        Block += u"{\\pntext\\f1\\'B7\\tab}\\b "_s + TextToRtf(Name) +
                 u"\\b0  tag rendelkez\\'e9sre bocs\\'e1totta a "_s + TextToRtf(Text(nc->Megnevezés)) +
                 u" megnevez\\'e9s\\'fb nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1s\\'e1t "_s +
                 TextToRtf(Number(nc->Érték->Számmal)) + u' ' + TextToRtf(Symbol(nc->Érték)) +
                 u" \\'e9rt\\'e9kben<LastPunctuationCharacter>\\par "_s;
    }
}

// Takes its own copy to change. A block without items has no marker and stays empty.
QString CloseNonCashBlock(QString Block)
{
    return Block.replace(u"<LastPunctuationCharacter>"_s, u"."_s);
}

// The CR LF just breaks the RTF source into lines; a reader ignores it. Paragraphs come from the
// "\par" inside the items.
QString Lines(const QStringList &L)
{
    QString out;
    for (const QString &l : L)
        out += l + u"\r\n"_s;
    return out;
}

// The manager signs as the statement's signatory, so a member with exactly the same name gets no
// second place to sign. With an empty signatory each named member gets one.
void AddSignatureIfOther(const TSzemély *Person, const QString &Signatory, QStringList &Lines)
{
    const QString name = LoPersonName(Person);
    if (name.isEmpty() || name == Signatory)
        return;
    Lines << u"\\par\\par"_s << TextToRtf(name) << u"\\par\\par"_s;
}

// The statements' common steps: head, signatory, name; the caller's lists; place, date,
// attorney.
template<class F>
QString Statement(const QString &Name, const TCompany &C, const TKFTÜgyvezető *Manager, const TLawyer &Lawyer,
                  bool NameFirst, F Lists)
{
    // Deposit statements pass NameFirst as true and contribution statements as false, which
    // settles whether the company's name or the signatory is filled first. Lists runs between
    // these and the closing data, and may fill nothing.
    QString rtf = Template(Name);
    const TProcurator signatory = ReadLoOfficerAsProcurator(Manager);
    if (NameFirst) {
        FillPlaceholder(rtf, u"<CégTeljesNeve>", FullName(C));
        FillProcuratorPlaceholders(signatory, rtf);
    } else {
        FillProcuratorPlaceholders(signatory, rtf);
        FillPlaceholder(rtf, u"<CégTeljesNeve>", FullName(C));
    }
    Lists(rtf);
    FillPlaceholder(rtf, u"<CégSzékhelyeHely>", SigningPlace(C));
    FillPlaceholder(rtf, u"<AlapítóOkiratKelte>", FoundingDate(C));
    FillLawyerPlaceholders(Lawyer, rtf);
    return rtf;
}

} // namespace

// --- readers

QString LoadLoTemplateText(const QString &Name)
{
    // Keeps the line ends as the resource has them, whereas LoadRtfTemplate rewrites them all as
    // CR LF. The two members lists load their text this way.
    return FromWindows1250(LoadResource(Name));
}

// Copies the parts one by one as texts. An address without parts gives a default record, not an
// error.
TAddressRecord ReadLoAddressRecord(const TTagoltCím *Address)
{
    TAddressRecord r;
    const TTCTagoltCím *a = Parts(Address);
    if (!a)
        return r;
    r.Country = Text(a->Ország);
    r.ZipNo = Text(a->Irsz);
    r.City = Text(a->Hely);
    r.PublicPlaceName = Text(a->Terület);
    r.PublicPlaceType = Text(a->Jelleg);
    r.HouseNo = Text(a->Hsz);
    r.Building = Text(a->Épület);
    r.Staircase = Text(a->Lépcsőház);
    r.Level = Text(a->Szint);
    r.Door = Text(a->Ajtó);
    return r;
}

// Sets name and address and nothing else; the other fields keep their defaults.
TProcurator ReadLoPersonAsProcurator(const TTermészetesSzemély *Person)
{
    TProcurator p;
    if (!Person)
        return p;
    p.Name = Text(Person->Név);
    p.Address = ReadLoAddressRecord(Person->Lakcím);
    return p;
}

// Looks at the natural person alone: an officer recorded as a firm gives an empty procurator, even
// though LoPersonName would find a name.
TProcurator ReadLoOfficerAsProcurator(const TSzemély *Person)
{
    return ReadLoPersonAsProcurator(Person ? Person->TermészetesSzemély : nullptr);
}

// "2021. június 30." becomes "2021.06.30". A text in which DateFromText finds no valid date gives
// today's date, so the paper is then dated to the day it is made.
QString LoFoundingDateText(const QString &Text)
{
    QDate date;
    return DateFromText(Text, date) ? date.toString(u"yyyy.MM.dd"_s) : TodayDateText();
}

// Joins the filled parts with single blanks, so an address with just the postal code 1011 and the
// town Budapest reads "1011 Budapest".
QString FormatLoAddressLine(const TTagoltCím *Address)
{
    const TTCTagoltCím *a = Parts(Address);
    if (!a)
        return {};
    const QString country = Text(a->Ország);
    QString result = country.isEmpty() ? QString() : country + u' ';
    // Trimmed before the blank is added, because a country without a postal code would otherwise
    // be followed by two blanks.
    result = QString(result + Text(a->Irsz)).trimmed() + u' ';
    // The casts give the braced list one element type, which the loop needs. The order of the list
    // is the order in the address.
    for (const TLOParentedNodeHandler *part : {static_cast<const TLOParentedNodeHandler *>(a->Hely), 
                                                static_cast<const TLOParentedNodeHandler *>(a->Terület),
                                                static_cast<const TLOParentedNodeHandler *>(a->Jelleg),
                                                static_cast<const TLOParentedNodeHandler *>(a->Hsz),
                                                static_cast<const TLOParentedNodeHandler *>(a->Épület),
                                                static_cast<const TLOParentedNodeHandler *>(a->Szint),
                                                static_cast<const TLOParentedNodeHandler *>(a->Ajtó)}) {
        const QString t = Text(part);
        if (!t.isEmpty())
            result += t + u' ';
    }
    return result.trimmed();
}

// Goes by the name nodes themselves: a natural person without a name falls through to the firm's
// name. Callers take an empty result to mean that there is nobody to print.
QString LoPersonName(const TSzemély *Person)
{
    if (!Person)
        return {};
    if (Person->TermészetesSzemély && Filled(Person->TermészetesSzemély->Név))
        return Text(Person->TermészetesSzemély->Név);
    if (Person->Cégmutató && Filled(Person->Cégmutató->Elnevezés))
        return Text(Person->Cégmutató->Elnevezés);
    return {};
}

// --- founding minutes and decision

QString WriteKftMemberNames(const TKFTTagok *Members)
{
    // The first printed name gets one tab and the later ones two. Whether a name is the first is
    // judged by the text so far, so a nameless first member does not upset the layout.
    QString out;
    ForEachMember(Members, [&](const TKFTTag *m, int) {
        const QString name = LoPersonName(m->SzemélyAdatok);
        if (!name.isEmpty())
            out += (out.isEmpty() ? u"\\tab "_s : u"\\tab\\tab "_s) + TextToRtf(name) + u"\\par "_s;
    });
    return out;
}

// One paragraph for each filled activity. Empty entries are skipped, as they would show as blank
// lines.
QString WriteLoFurtherActivities(const TTevékenységiKörök *Activities)
{
    QString out;
    if (!Activities || !Activities->TovábbiTevékenység)
        return out;
    for (const TLOParentedNodeHandler *item : *Activities->TovábbiTevékenység)
        if (Filled(item))
            out += TextToRtf(Text(item)) + u"\\par \r\n"_s;
    return out;
}

QString WriteKftContributionList(const TKFTTagok *Members)
{
    QString out;
    ForEachMember(Members, [&](const TKFTTag *m, int) {
        const TPercent *share = m->Üzletrész ? m->Üzletrész->ÜzletrészMértéke : nullptr;
        // A blank share drops its whole phrase, percent sign included, so the sentence runs
        // straight from the name to the deposit.
        const QString shareText = Filled(share) ? Number(share) + u"%-os üzletrésszel, "_s : QString();
        const TMoneyType *amount = m->TörzsBetét ? m->TörzsBetét->Összeg : nullptr;
        // Put together as plain text and escaped once as a whole. Unlike the list of names, this
        // one keeps a line for a nameless member.
        const QString line = LoPersonName(m->SzemélyAdatok) + u' ' + shareText +
                             Number(amount ? amount->Számmal : nullptr) + u' ' + Symbol(amount) +
                             u" törzsbetéttel"_s;
        out += TextToRtf(line) + u"\\par\r\n"_s;
    });
    return out;
}

// A member without a name gets no place to sign.
QString WriteKftSignatureList(const TKFTTagok *Members)
{
    QString out;
    ForEachMember(Members, [&](const TKFTTag *m, int) {
        const QString name = LoPersonName(m->SzemélyAdatok);
        if (!name.isEmpty())
            out += SignatureLines(name);
    });
    return out;
}

// The founder may be a firm: LoPersonName then gives the firm's name.
QString ReadEKftFounderName(const TEKFTTag *Founder)
{
    return Founder ? LoPersonName(Founder->SzemélyAdatok) : QString();
}

// Without a name the result is empty, so the decision does not end in a dotted line that belongs
// to nobody.
QString WriteEKftSignature(const TEKFTTag *Founder)
{
    const QString name = ReadEKftFounderName(Founder);
    return name.isEmpty() ? QString() : SignatureLines(name);
}

QString GenerateKftFoundingMinutes(const TKftTársaságiSzerződés *Doc, const TKFTÜgyvezető *Manager,
                                   const TKFTTag *Chairman, const TLawyer &)
{
    // A null document is accepted here and gives a paper with empty company data and lists.
    const TCompany c = CompanyOf(Doc);
    QString rtf = Template(u"09alakulojkv"_s);
    const TProcurator signatory = ReadLoOfficerAsProcurator(Manager);
    const TKFTTagok *members = Doc ? Doc->Tagok : nullptr;
    FillPlaceholder(rtf, u"<CégTeljesNeve>", FullName(c));
    // Placeholders in double brackets take a finished RTF fragment with its own paragraphs. Such a
    // value must not be escaped again, or its control words would show as text.
    FillPlaceholder(rtf, u"<<TagokNeveinekListája>>", WriteKftMemberNames(members));
    const TSzemély *chair = Chairman ? Chairman->SzemélyAdatok : nullptr;
    // The chairman is a member chosen by the caller. Just a natural person's name is used; a firm
    // leaves the place empty.
    FillPlaceholder(rtf, u"<1TagNeve>", chair && chair->TermészetesSzemély ? Text(chair->TermészetesSzemély->Név) : QString());
    FillPlaceholder(rtf, u"<CégRövidNeve>", ShortName(c));
    FillPlaceholder(rtf, u"<CégFőTevékenységiKöre>", c.Activities ? Text(c.Activities->Főtevékenység) : QString());
    FillPlaceholder(rtf, u"<<CégTevékenységiKöreinekListája>>", WriteLoFurtherActivities(c.Activities));
    FillPlaceholder(rtf, u"<CégSzékhelye>", Seat(c));
    FillCapital(c, rtf, false);
    FillPlaceholder(rtf, u"<<TagokTörzsbetétjeinekListája>>", WriteKftContributionList(members));
    FillProcuratorPlaceholders(signatory, rtf);
    FillPlaceholder(rtf, u"<CégSzékhelyeHely>", SigningPlace(c));
    FillPlaceholder(rtf, u"<AlapítóOkiratKelte>", FoundingDate(c));
    FillPlaceholder(rtf, u"<<TagokAláírásánakListája>>", WriteKftSignatureList(members));
    return rtf;
}

// Runs like the minutes with one founder in place of the members: the founder's name stands where
// the chairman's would, and there is neither a list of names nor one of deposits.
QString GenerateEKftFoundingDecision(const TEgyszemélyesKftAlapítóOkirat *Doc, const TKFTÜgyvezető *Manager)
{
    const TCompany c = CompanyOf(Doc);
    const TEKFTTag *founder = Doc ? Doc->Alapító : nullptr;
    QString rtf = Template(u"091alakulojkv"_s);
    const TProcurator signatory = ReadLoOfficerAsProcurator(Manager);
    FillPlaceholder(rtf, u"<1TagNeve>", ReadEKftFounderName(founder));
    FillPlaceholder(rtf, u"<CégTeljesNeve>", FullName(c));
    FillPlaceholder(rtf, u"<CégRövidNeve>", ShortName(c));
    FillPlaceholder(rtf, u"<CégFőTevékenységiKöre>", c.Activities ? Text(c.Activities->Főtevékenység) : QString());
    FillPlaceholder(rtf, u"<<CégTevékenységiKöreinekListája>>", WriteLoFurtherActivities(c.Activities));
    FillPlaceholder(rtf, u"<CégSzékhelye>", Seat(c));
    FillCapital(c, rtf, false);
    FillProcuratorPlaceholders(signatory, rtf);
    FillPlaceholder(rtf, u"<CégSzékhelyeHely>", SigningPlace(c));
    FillPlaceholder(rtf, u"<AlapítóOkiratKelte>", FoundingDate(c));
    FillPlaceholder(rtf, u"<<TagokAláírásánakListája>>", WriteEKftSignature(founder));
    return rtf;
}

// --- members list

QString FillKftMemberBlock(const TKFTTag *Member)
{
    QString block = LoadRtfTemplate(u"09tagjegyzektag"_s);
    // Without a member the block comes back with its placeholders still in it.
    if (!Member)
        return block;
    FillMemberPerson(Member->SzemélyAdatok, block);
    FillDeposit(Member->TörzsBetét, block);
    // Share and votes are optional nodes of the member; a missing one is formatted from empty
    // text.
    FillPlaceholder(block, u"<SzavazatMegosztásaArány>",
                    TextToRtf(Number(Member->Üzletrész ? Member->Üzletrész->ÜzletrészMértéke : nullptr)));
    FillPlaceholder(block, u"<SzavazatMegosztásaSzavazatSzám>",
                    TextToRtf(Number(Member->Szavazat ? Member->Szavazat->SzavazatSzám : nullptr)));
    return block;
}

// The serial number is filled here and not in FillKftMemberBlock, because the block alone does not
// know its place: position 0 is printed as 1.
QString WriteKftMemberBlocks(const TKFTTagok *Members)
{
    QString out;
    ForEachMember(Members, [&](const TKFTTag *m, int i) {
        QString block = FillKftMemberBlock(m);
        FillPlaceholder(block, u"<Sorszám>", QString::number(i + 1));
        out += block;
    });
    return out;
}

// The founder's block is filled with person and deposit alone; serial number, share and votes are
// filled just in the blocks of a Kft with members.
QString FillEKftMemberBlock(const TEKFTTag *Founder)
{
    QString block = LoadRtfTemplate(u"091sztagjegyzekeKft"_s);
    if (!Founder)
        return block;
    FillMemberPerson(Founder->SzemélyAdatok, block);
    FillDeposit(Founder->TörzsBetét, block);
    return block;
}

namespace {
// Anything but a clear yes counts as no: a missing answer, or one that is not true, gives the
// second wording.
QString Clause(const TLOXMLBoolean *B, const QString &True, const QString &Otherwise)
{
    return TextToRtf(B && B->IsTrue() ? True : Otherwise);
}
} // namespace

// If the document has no chapter on transfers, this and the next two clauses print their negative
// wording.
QString PreEmptionClause(const TÜzletrészÁtruházás *T)
{
    return Clause(T ? T->ElővásárlásiJog : nullptr, u"jogosultság a fenti sorrendben illeti meg."_s,
                  u"jogosultság nem illeti meg."_s);
}

// The positive wording says that consent is required, so a missing answer prints that it is not.
QString TransferConsentClause(const TÜzletrészÁtruházás *T)
{
    return Clause(T ? T->KívülállóraÁtruházáshozBelegyezésSzükséges : nullptr,
                  u"a taggyűlés (a társaság) beleegyezése szükséges."_s,
                  u"a taggyűlés (a társaság) beleegyezése nem szükséges."_s);
}

QString OtherTitleTransferClause(const TÜzletrészÁtruházás *T)
{
    return Clause(T ? T->EgyébJogcímenÁtruházható : nullptr, u"az üzletrész átruházható."_s,
                  u"az üzletrész nem ruházható át."_s);
}

QString FillAdditionalPaymentBlock(const TPótbefizetés *Payment)
{
    QString block = LoadRtfTemplate(u"09tjpbfkfta"_s);
    const TMoneyType *most = Payment ? Payment->LegmagasabbÖsszeg : nullptr;
    const TLOGyakoriság *frequency = Payment ? Payment->Gyakoriság : nullptr;
    // As the founding document's own chapter says it: possible only when the document
    // sets a maximum or a frequency.
    const bool possible = Filled(most) || Filled(frequency);
    // Just this sentence depends on whether payments are possible. The amount and the frequency
    // below are filled in either case, as the block has a place for both.
    FillPlaceholder(block, u"<VeszteségFedezetÉrték>",
                    TextToRtf(possible ? u"pótbefizetést előírhat."_s : u"pótbefizetést nem írhat elő."_s));
    FillPlaceholder(block, u"<Összeg>", TextToRtf(Number(most ? most->Számmal : nullptr)));
    FillPlaceholder(block, u"<TagPénznem>", Symbol(most));
    QString often;
    // The once-a-year choice comes before a number of times, and it is the one that also ties the
    // payment to the meeting approving the accounts.
    if (frequency && Filled(frequency->EgyAlkalommal)) {
        often = u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó taggyűlésen "
                u"írható elő."_s;
    } else {
        // A number such as 3 gives "üzleti évenként 3 alkalommal"; without one, dots leave room to
        // write it in.
        const QString times = frequency ? Text(frequency->ÜzletiÉvenként) : QString();
        often = u"üzleti évenként "_s + (times.isEmpty() ? u"..."_s : times) +
                u" alkalommal írható elő (pótbefizetés gyakorisága)."_s;
    }
    FillPlaceholder(block, u"<GyakoriságÉrték>", TextToRtf(often));
    return block;
}

QString GenerateKftMembersList(const TKftTársaságiSzerződés *Doc, const TKFTÜgyvezető *Manager, const TLawyer &Lawyer)
{
    const TCompany c = CompanyOf(Doc);
    // Loaded without rewriting the line ends, so the generator tag is added by hand here instead
    // of through Template.
    QString rtf = InsertGeneratorTag(LoadLoTemplateText(u"09tagjegyzek"_s), ProgramFileVersion());
    const TProcurator signatory = ReadLoOfficerAsProcurator(Manager);
    FillPlaceholder(rtf, u"<CégTeljesNeve>", FullName(c));
    FillPlaceholder(rtf, u"<CégSzékhelye>", Seat(c));
    FillCapital(c, rtf, true);
    FillProcuratorPlaceholders(signatory, rtf);
    // Each block has its own placeholders filled before it goes in, since the same names occur
    // once for every member and need different values.
    FillPlaceholder(rtf, u"<<TagokAdataiListája>>", WriteKftMemberBlocks(Doc ? Doc->Tagok : nullptr));
    const TÜzletrészÁtruházás *transfer = Doc ? Doc->ÜzletrészÁtruházás : nullptr;
    FillPlaceholder(rtf, u"<ElővásárlásiJog>", PreEmptionClause(transfer));
    FillPlaceholder(rtf, u"<SzemélyreÁtruházás>", TransferConsentClause(transfer));
    FillPlaceholder(rtf, u"<AdásvételKívüliJogcím>", OtherTitleTransferClause(transfer));
    FillPlaceholder(rtf, u"<<PótbefizetésRendelkezések>>", FillAdditionalPaymentBlock(Doc ? Doc->Pótbefizetés : nullptr));
    FillPlaceholder(rtf, u"<CégSzékhelyeHely>", SigningPlace(c));
    FillPlaceholder(rtf, u"<AlapítóOkiratKelte>", FoundingDate(c));
    FillLawyerPlaceholders(Lawyer, rtf);
    return rtf;
}

// Like the list of a Kft with members, but with a single block and without the clauses on share
// transfer and additional payments.
QString GenerateEKftMembersList(const TEgyszemélyesKftAlapítóOkirat *Doc, const TKFTÜgyvezető *Manager,
                                const TLawyer &Lawyer)
{
    const TCompany c = CompanyOf(Doc);
    QString rtf = InsertGeneratorTag(LoadLoTemplateText(u"091sztagjegyzek"_s), ProgramFileVersion());
    const TProcurator signatory = ReadLoOfficerAsProcurator(Manager);
    FillPlaceholder(rtf, u"<CégTeljesNeve>", FullName(c));
    FillPlaceholder(rtf, u"<CégSzékhelye>", Seat(c));
    FillCapital(c, rtf, true);
    FillProcuratorPlaceholders(signatory, rtf);
    FillPlaceholder(rtf, u"<<TagokAdataiListája>>", FillEKftMemberBlock(Doc ? Doc->Alapító : nullptr));
    FillPlaceholder(rtf, u"<CégSzékhelyeHely>", SigningPlace(c));
    FillPlaceholder(rtf, u"<AlapítóOkiratKelte>", FoundingDate(c));
    FillLawyerPlaceholders(Lawyer, rtf);
    return rtf;
}

// --- deposit and contribution-in-kind statements

QString WriteKftCashPayments(const TKFTTagok *Members)
{
    // Opens a list with a hanging indent: text starts 720 twips in and the bullet 360 before that.
    // The "\pard" at the end takes the indent off again for what follows, and both are written
    // even when nobody has paid.
    QString out = u"\\pard\\fi-360\\li720\\qj"_s;
    ForEachMember(Members, [&](const TKFTTag *m, int) {
        const TPénzbeliVagyoniBetétBefizetésHelyével *cash = ContributionOf(m->TörzsBetét).Cash;
        // Members without a cash part are passed over; their contributions in kind belong to the
        // other statement.
        if (!Filled(cash))
            return;
        const QString where = Text(cash->BefizetésHelye);
        // The document stores a fixed word for the place of payment, compared exactly and turned
        // into its inflected form for the sentence. An unknown word leaves that phrase empty.
        const QString place = where == u"PénzforgalmiSzámla" ? u"pénzforgalmi számlájára"_s
                              : where == u"HáziPénztár"      ? u"házipénztárába"_s
                                                             : QString();
        const TMoneyType *amount = cash->Összeg;
        // States the amount twice, in figures and in letters, each with its own form of the
        // currency: symbol first, then name.
        const QString line = LoPersonName(m->SzemélyAdatok) + u" tag befizetett a társaság "_s + place + u' ' +
                             Number(amount ? amount->Számmal : nullptr) + u' ' + Symbol(amount) + u" azaz "_s +
                             Text(amount ? amount->Betűvel : nullptr) + u' ' + CurrencyName(amount) +
                             u" összeget."_s;
        out += u"\\'b7\\tab "_s + TextToRtf(line) + u" \\par "_s;
    });
    return out + u"\\pard\\qj"_s;
}

QString WriteKftNonCashContributions(const TKFTTagok *Members)
{
    // One block runs through all members, so the semicolons and the final full stop span the whole
    // list and not each member's part.
    QString block;
    ForEachMember(Members, [&](const TKFTTag *m, int) {
        AddNonCashLines(LoPersonName(m->SzemélyAdatok), ContributionOf(m->TörzsBetét), block);
    });
    return CloseNonCashBlock(block);
}

// With one founder the block holds that founder's items alone; a null founder gives empty text.
QString WriteEKftNonCashContributions(const TEKFTTag *Founder)
{
    QString block;
    if (Founder)
        AddNonCashLines(LoPersonName(Founder->SzemélyAdatok), ContributionOf(Founder->TörzsBetét), block);
    return CloseNonCashBlock(block);
}

// The firm is looked at first here, the other way round from LoPersonName, because a firm needs
// different wording: it is named along with the person who represents it.
void AddApportAcceptance(const TTermészetesSzemély *Person, const TCégmutató *Firm, QStringList &Lines)
{
    if (Filled(Firm)) {
        // A firm may have no representative recorded; the sentence then keeps its wording, with
        // that name and address empty.
        const TTermészetesSzemély *rep = Firm->KépviseletreJogosult;
        Lines << u"\\b "_s + TextToRtf(Text(Firm->Elnevezés)) + u"\\b0  "_s +
                     TextToRtf(QString(FormatLoAddressLine(Firm->Székhely) + u" szám alatti tag képviseletében "_s +
                                       Text(rep ? rep->Név : nullptr) + u' ' +
                                       FormatLoAddressLine(rep ? rep->Lakcím : nullptr) +
                                       u" szám alatti lakos"_s));
    } else if (Filled(Person)) {
        Lines << u"\\b "_s + TextToRtf(Text(Person->Név)) + u"\\b0  "_s +
                     TextToRtf(QString(FormatLoAddressLine(Person->Lakcím) + u" szám alatti lakos, tag"_s));
    } else {
        return;
    }
    // Reached just when somebody was named above. The blank at the front separates the two halves
    // of the sentence, since the line break put between them does not show in RTF.
    Lines << TextToRtf(u" kijelentem, hogy a fenti eszközöket az ott jelzett értékben elfogadom."_s) + u"\\par"_s;
}

// A member without personal data passes two nulls and adds no lines.
QString WriteKftApportAcceptances(const TKFTTagok *Members)
{
    QStringList lines;
    ForEachMember(Members, [&](const TKFTTag *m, int) {
        const TSzemély *p = m->SzemélyAdatok;
        AddApportAcceptance(p ? p->TermészetesSzemély : nullptr, p ? p->Cégmutató : nullptr, lines);
    });
    return Lines(lines);
}

// Uses the same wording as a member's acceptance, so a change in AddApportAcceptance alters both
// statements.
QString WriteEKftApportAcceptance(const TEKFTTag *Founder)
{
    QStringList lines;
    const TSzemély *p = Founder ? Founder->SzemélyAdatok : nullptr;
    AddApportAcceptance(p ? p->TermészetesSzemély : nullptr, p ? p->Cégmutató : nullptr, lines);
    return Lines(lines);
}

QString WriteKftApportSignatures(const TKFTTagok *Members, const TKFTÜgyvezető *Manager)
{
    QStringList lines;
    // Read once, as the same manager is compared with each member.
    const QString signatory = LoPersonName(Manager);
    ForEachMember(Members, [&](const TKFTTag *m, int) { AddSignatureIfOther(m->SzemélyAdatok, signatory, lines); });
    return Lines(lines);
}

// A founder who is also the manager has already signed as signatory, so the result is empty.
QString WriteEKftApportSignature(const TEKFTTag *Founder, const TKFTÜgyvezető *Manager)
{
    QStringList lines;
    if (Founder)
        AddSignatureIfOther(Founder->SzemélyAdatok, LoPersonName(Manager), lines);
    return Lines(lines);
}

// The lambda fills the one part peculiar to this paper. It may capture by reference, because
// Statement calls it before returning and does not keep it.
QString GenerateKftDepositStatement(const TKftTársaságiSzerződés *Doc, const TKFTÜgyvezető *Manager,
                                    const TLawyer &Lawyer)
{
    return Statement(u"09befiznyil"_s, CompanyOf(Doc), Manager, Lawyer, true, [&](QString &Rtf) {
        FillPlaceholder(Rtf, u"<<BefizetésekListája>>", WriteKftCashPayments(Doc ? Doc->Tagok : nullptr));
    });
}

// Has no list to fill, so the step between the opening and closing data is empty.
QString GenerateEKftDepositStatement(const TEgyszemélyesKftAlapítóOkirat *Doc, const TKFTÜgyvezető *Manager,
                                     const TLawyer &Lawyer)
{
    return Statement(u"091szbefiznyil"_s, CompanyOf(Doc), Manager, Lawyer, true, [](QString &) {});
}

// The three lists are filled in the paper's order: what is contributed, who accepts the values,
// who signs.
QString GenerateKftApportStatement(const TKftTársaságiSzerződés *Doc, const TKFTÜgyvezető *Manager,
                                   const TLawyer &Lawyer)
{
    const TKFTTagok *members = Doc ? Doc->Tagok : nullptr;
    return Statement(u"09apportnyil"_s, CompanyOf(Doc), Manager, Lawyer, false, [&](QString &Rtf) {
        FillPlaceholder(Rtf, u"<<BefizetésekListája>>", WriteKftNonCashContributions(members));
        FillPlaceholder(Rtf, u"<<ElfogadásokListája>>", WriteKftApportAcceptances(members));
        FillPlaceholder(Rtf, u"<<TagokAláírásánakListája>>", WriteKftApportSignatures(members, Manager));
    });
}

// Shares its template with the statement of a Kft with members, so it must fill the same three
// list placeholders, each from the founder alone.
QString GenerateEKftApportStatement(const TEgyszemélyesKftAlapítóOkirat *Doc, const TKFTÜgyvezető *Manager,
                                    const TLawyer &Lawyer)
{
    const TEKFTTag *founder = Doc ? Doc->Alapító : nullptr;
    return Statement(u"09apportnyil"_s, CompanyOf(Doc), Manager, Lawyer, false, [&](QString &Rtf) {
        FillPlaceholder(Rtf, u"<<BefizetésekListája>>", WriteEKftNonCashContributions(founder));
        FillPlaceholder(Rtf, u"<<ElfogadásokListája>>", WriteEKftApportAcceptance(founder));
        FillPlaceholder(Rtf, u"<<TagokAláírásánakListája>>", WriteEKftApportSignature(founder, Manager));
    });
}

// --- power of attorney

QString GenerateLoPowerOfAttorney(const TLétesítőOkirat *Root, const TTermészetesSzemély *Signatory,
                                  const TLawyer &Lawyer)
{
    // No document, or a type other than the two Kft forms, gives an empty string and loads no
    // template, so callers can tell that there is nothing to print.
    if (!Root)
        return {};
    TCompany c;
    if (Root->LOType() == tlotKftTársaságiSzerződés)
        c = CompanyOf(Root->KftTársaságiSzerződés);
    else if (Root->LOType() == tlotEgyszemélyesKftAlapítóOkirat)
        c = CompanyOf(Root->ESzKftAlapítóOkirat);
    else
        return {};
    QString rtf = Template(u"meghat"_s);
    FillPlaceholder(rtf, u"<CégTeljesNeve>", FullName(c));
    // The signatory is passed as a natural person here, whereas the other papers take the manager
    // and look the person up.
    FillProcuratorPlaceholders(ReadLoPersonAsProcurator(Signatory), rtf);
    FillPlaceholder(rtf, u"<CégSzékhelyeHely>", SigningPlace(c));
    FillLawyerPlaceholders(Lawyer, rtf);
    FillPlaceholder(rtf, u"<AlapítóOkiratKelte>", FoundingDate(c));
    FillPlaceholder(rtf, u"<CégRövidNeve>", ShortName(c));
    return rtf;
}

// Seven names for eight papers, as both contribution statements use "09apportnyil". The power of
// attorney's template is not among them. The list is built on the first call and kept, so the
// reference stays valid.
const QStringList &FoundingKftTemplateNames()
{
    // The member and additional-payment blocks are not documents of their own.
    static const QStringList names = {u"09alakulojkv"_s,   u"091alakulojkv"_s,  u"09tagjegyzek"_s, u"091sztagjegyzek"_s,
                                      u"09befiznyil"_s,    u"091szbefiznyil"_s, u"09apportnyil"_s};
    return names;
}

} // namespace tv::templates
