/*
 * Carries model contracts from one saved layout to the next by editing their XML in place. The
 * steps share no variables: what one hands to another lies in the document, so their order
 * matters. The payment mode that 4.10.0 writes into each cash contribution becomes an element name
 * in 4.10.1, and the fixed shares it gathers are moved by 4.23.5, whose result 4.24.1 trims. Small
 * helpers find the general chapter and the one that depends on the company form, and read the
 * contract type, by which many steps decide whether they apply.
 */
#include "upgrade/UpgradeSZMSteps.h"

#include "core/model/UDocUtils.h"
#include "core/model/UDocUtilsPacking.h"
#include "core/model/UpgradeDocCommon.h"
#include "upgrade/UpgradeTVTerms.h"

using namespace Qt::StringLiterals;

namespace tv::upgrade {

namespace {

// These names are matched against stored documents, accents and letter case included. A misspelt
// one raises no error; the look-up finds nothing and the rewrite that needs it is silently
// skipped.
const QString SÁltalánosAdatok = u"ÁltalánosAdatok"_s;
const QString SCégformátólFüggőAdatok = u"CégformátólFüggőAdatok"_s;
const QString SCégTevékenységiKöre = u"CégTevékenységiKöre"_s;
const QString STagokTörzsbetétje = u"TagokTörzsbetétje"_s;
const QString STársaságVagyona = u"TársaságVagyona"_s;
const QString SKészpénz = u"Készpénz"_s;
const QString SNemPénzbeliHozzájárulás = u"NemPénzbeliHozzájárulás"_s;
const QString SRendelkezésreBocsátásIdeje = u"RendelkezésreBocsátásIdeje"_s;
const QString SRendelkezésreBocsátásMódja = u"RendelkezésreBocsátásMódja"_s;
const QString SSzolgáltatásMódja = u"SzolgáltatásMódja"_s;
const QString SIgazgatóságVezérigazgató = u"IgazgatóságVezérigazgató"_s;
const QString SIgazgatóság = u"Igazgatóság"_s;
const QString SFelügyelőBizottság = u"FelügyelőBizottság"_s;
const QString SElnök = u"Elnök"_s;
const QString SFizetőképességiNyilatkozat = u"FizetőképességiNyilatkozat"_s;
const QString SHatározatMódja = u"HatározatMódja"_s;
const QString SÉrték = u"Érték"_s;
const QString SÖsszeg = u"Összeg"_s;
const QString SSzövegesen = u"Szövegesen"_s;
const QString SPénznem = u"Pénznem"_s;
const QString SAlrovat = u"Alrovat"_s;
const QString SÜzletrész = u"Üzletrész"_s;
const QString SÜzletrészek = u"Üzletrészek"_s;
const QString STagoltCím = u"TagoltCím"_s;

IXMLNode Root(const IXMLDocument &Doc)
{
    return Doc.DocumentElement();
}

IXMLNode GeneralData(const IXMLDocument &Doc)
{
    return Child(Root(Doc), SÁltalánosAdatok);
}

// May be null. Steps either test the result or pass it on through Child and Path, which carry a
// null through to the end of the look-up.
IXMLNode FormData(const IXMLDocument &Doc)
{
    return Child(Root(Doc), SCégformátólFüggőAdatok);
}

// The type as the steps before this one left the document; reading it creates nothing.
TtvSZMType ContractType(const IXMLDocument &Doc)
{
    TDocumentInformation info;
    GetDocumentInformation(Doc, info);
    return info.SZMDocumentType;
}

// Both kinds of limited company share most rewrites; where the single-member one differs, the step
// tests the type again.
bool IsLimitedCompany(TtvSZMType Type)
{
    return Type == tvSZMKft || Type == tvSZM1szKft;
}

template<typename F>
void ForEachItem(const IXMLNode &X, F &&Visit)
{
    ForEachSubSectionByLocalName(X, std::forward<F>(Visit));
}

// Keeps the first Limit items of L and removes the later ones; other child nodes stay.
void TrimItems(const IXMLNode &L, int Limit)
{
    if (!L)
        return;
    IXMLNodeList children = L.ChildNodes();
    int kept = 0;
    // The index stands still after a deletion because the next node slides into the freed place.
    // With a limit of 2 and the nodes item, comment, item, item, item, the first three stay; the
    // fourth goes at index 3, the fifth moves to index 3 and goes too.
    for (int i = 0; i < children.Count();) {
        const IXMLNode c = children.Get(i);
        if (c.NodeType() != ntElement || c.LocalName() != SAlrovat) {
            ++i;
        } else if (kept < Limit) {
            ++kept;
            ++i;
        } else {
            children.Delete(i);
        }
    }
}

// The contract type and the electronic contact of the general data, the personal birth
// data everywhere, the management-change permission of the activities: retired together
// by 4.10.0, 4.10.2 and 4.10.4, each for its own types.
void RetireGeneralData(const IXMLNode &General)
{
    DeleteEach(General, {u"SzerződésTípus"_s, u"ElektronikusElérhetőség"_s});
}

void RetireManagementChange(const IXMLNode &General)
{
    DeleteFirst(Child(General, SCégTevékenységiKöre), u"ÜgyvezetésMódosíthat"_s);
}

// The chairmen and the solvency declarations of the boards of a company limited by shares.
void RetireBoardData(const IXMLNode &Form)
{
    // The management board loses both elements, the Vezérigazgató only the solvency declaration
    // and the supervisory board only its Elnök.
    DeleteEach(Path(Form, {SIgazgatóságVezérigazgató, SIgazgatóság}), {SElnök, SFizetőképességiNyilatkozat});
    DeleteFirst(Path(Form, {SIgazgatóságVezérigazgató, u"Vezérigazgató"_s}), SFizetőképességiNyilatkozat);
    DeleteFirst(Child(Form, SFelügyelőBizottság), SElnök);
}

void FillCurrency(const IXMLNode &E, const QString &Amount, const QString &Words, const QString &Currency)
{
    if (E)
        CompleteAmountAndCurrency(E, Amount, Words, Currency);
}

// The text of X, after which X is left empty; empty when X is null.
QString TakeText(const IXMLNode &X)
{
    const QString text = TextOf(X);
    Empty(X);
    return text;
}

} // namespace

void UpgradeSZMFrom_4_1_0(const IXMLDocument &Doc, bool &)
{
    RemoveEvery(Child(GeneralData(Doc), u"ZáróRendelkezések"_s), u"TagokAláírása"_s);
}

// XML names are case-sensitive, and 4.5.1 looks for the capitalised Cégvezető. Without this rename
// its trimming would miss the element in older contracts.
void UpgradeSZMFrom_4_2_0(const IXMLDocument &Doc, bool &)
{
    RenameFirst(GeneralData(Doc), u"cégvezető"_s, u"Cégvezető"_s);
}

void UpgradeSZMFrom_4_5_1(const IXMLDocument &Doc, bool &)
{
    const IXMLNode general = GeneralData(Doc);
    RemoveEvery(Child(general, STársaságVagyona), u"FelelősségMódja"_s);
    // One appointed employee is kept here and two board members below; in both lists the earliest
    // entries win and the rest are dropped.
    TrimItems(Path(general, {u"Cégvezető"_s, u"KinevezettMunkavállaló"_s}), 1);
    const IXMLNode board = Child(FormData(Doc), SIgazgatóságVezérigazgató);
    TrimItems(Path(board, {SIgazgatóság, u"Tagok"_s}), 2);
    // RetireBoardData, called by 4.10.4, finds this element only under its capitalised name.
    RenameFirst(board, u"vezérigazgató"_s, u"Vezérigazgató"_s);
}

// The broadest of the limited-company rewrites: it retires general data, pushes company-wide
// payment terms down to the members, and turns the two numbered fixed shares into a list. Other
// types leave at the first test; 4.10.2 and 4.10.4 do the matching work for them.
void UpgradeSZMFrom_4_10_0(const IXMLDocument &Doc, bool &)
{
    const IXMLNode general = GeneralData(Doc);
    const TtvSZMType type = ContractType(Doc);
    if (!general || !IsLimitedCompany(type))
        return;
    RetireGeneralData(general);
    NormalizeBirthDataInTree(Root(Doc));
    RetireManagementChange(general);

    if (const IXMLNode assets = Child(general, STársaságVagyona)) {
        DeleteEach(Child(assets, SKészpénz), {u"TörzstőkeSzázalék"_s, u"BefizetésMódja"_s,
                                               u"AlapításkorBefizetettÖsszeg"_s, u"AlapításkorBefizetettSzázalék"_s});
        DeleteFirst(assets, u"KönyvvizsgálóIgénybevétel"_s);
    }

    const IXMLNode form = FormData(Doc);
    // The company-wide payment terms move into every member's cash contribution; they are
    // read before their chapter goes below.
    if (const IXMLNode members = Child(general, STagokTörzsbetétje)) {
        const IXMLNode terms = Child(form, u"TörzsbetétekHatárideje"_s);
        const QString date = TextOf(Child(terms, u"PénzbeliHozzájárulás"_s));
        const QString oldMode = TextOf(Child(terms, u"BefizetésMódja"_s));
        // The old word "bank" becomes "számla" and "pénztár" becomes "házipénztár"; any other
        // text, or a missing element, gives an empty mode. 4.10.1 compares against exactly
        // "házipénztár", so the two steps must keep the same spelling.
        const QString mode = oldMode == u"bank"_s     ? u"számla"_s
                             : oldMode == u"pénztár"_s ? u"házipénztár"_s
                                                       : QString();
        ForEachItem(members, [&](const IXMLNode &m) {
            const IXMLNode cash = Child(m, SKészpénz);
            if (!cash)
                return;
            // Both elements are created and written even when the company-wide terms are missing,
            // in which case they hold empty text.
            Ensure(cash, SRendelkezésreBocsátásIdeje).SetText(date);
            Ensure(cash, SSzolgáltatásMódja).SetText(mode);
            const IXMLNode inKind = Child(m, SNemPénzbeliHozzájárulás);
            // A single-member company stops here, so its non-cash items keep their own dates;
            // 4.23.5 relies on finding them there.
            if (type != tvSZMKft || !inKind)
                return;
            // The member takes the first item's date before the items lose theirs.
            if (const IXMLNode firstDate = Child(Child(inKind, SAlrovat), SRendelkezésreBocsátásIdeje))
                Ensure(m, SRendelkezésreBocsátásIdeje).SetText(firstDate.Text());
            ForEachItem(inKind, [](const IXMLNode &i) { DeleteFirst(i, SRendelkezésreBocsátásIdeje); });
        });
    }

    if (!form)
        return;
    DeleteFirst(form, u"TörzsbetétekHatárideje"_s);
    DeleteEach(Child(form, u"Pótbefizetés"_s), {u"TeljesítésMódja"_s, u"Ütemezés"_s, u"VisszafizetésMódja"_s});

    if (const IXMLNode shares = Child(form, SÜzletrész)) {
        // The list is appended even when neither numbered share exists. 4.23.5 later reads its
        // items by this name.
        const IXMLNode fixed = Append(shares, u"FixÜzletrész"_s);
        int n = 1;
        for (const QString &name : {u"FixÜzletrész1"_s, u"FixÜzletrész2"_s}) {
            const IXMLNode old = Child(shares, name);
            if (!old)
                continue;
            // The address goes before the copy, so it never reaches the new item.
            DeleteFirst(old, STagoltCím);
            const IXMLNode item = Append(fixed, SAlrovat);
            CopyChildNodes(old, item, false);
            // The counter moves on only for a share that exists: if FixÜzletrész2 stands alone,
            // its item gets number 1, not 2.
            item.SetAttribute(u"sorszám"_s, QString::number(n++));
            // The old element may go only now, since the copy above reads its children.
            DeleteFirst(shares, name);
        }
        ForEachItem(Child(shares, SÜzletrészek), [](const IXMLNode &s) {
            ForEachItem(Child(s, u"Tulajdonosok"_s), [](const IXMLNode &o) { DeleteFirst(o, STagoltCím); });
        });
    }

    if (const IXMLNode transfer = Child(form, u"ÜzletrészÁtruházás"_s)) {
        MapText(Path(transfer, {u"ElővásárlásiJog"_s, SÉrték}),
                {{u"elővásárlási jog illeti meg a fenti sorrendben.", u"jogosultság a fenti sorrendben illeti meg."},
                 {u"elővásárlási jog nem illeti meg.", u"jogosultság nem illeti meg."}});
        DeleteFirst(transfer, u"Elidegenítés"_s);
    }

    DeleteFirst(Child(form, u"TársaságTaggyűlése"_s), u"EgyszerűTöbbségSzabályKizárás"_s);
    DeleteFirst(Child(form, SFelügyelőBizottság), SElnök);
    DeleteFirst(Path(form, {SIgazgatóságVezérigazgató, SIgazgatóság}), SElnök);
}

void UpgradeSZMFrom_4_10_1(const IXMLDocument &Doc, bool &)
{
    const IXMLNode general = GeneralData(Doc);
    if (!general || !IsLimitedCompany(ContractType(Doc)))
        return;
    ForEachItem(Child(general, STagokTörzsbetétje), [](const IXMLNode &m) {
        // The choice moves from the text into the element's name, while the text itself stays.
        // Every mode other than "házipénztár", an empty one included, becomes SzolgáltatásMódja1.
        if (const IXMLNode mode = Path(m, {SKészpénz, SSzolgáltatásMódja}))
            RenameNode(mode, mode.Text() == u"házipénztár"_s ? u"SzolgáltatásMódja2"_s : u"SzolgáltatásMódja1"_s);
    });
}

void UpgradeSZMFrom_4_10_2(const IXMLDocument &Doc, bool &)
{
    const IXMLNode general = GeneralData(Doc);
    if (!general || ContractType(Doc) != tvSZMBt)
        return;
    RetireGeneralData(general);
    NormalizeBirthDataInTree(Root(Doc));
    RetireManagementChange(general);
    DeleteFirst(general, u"TagokFelelőssége"_s);
    const IXMLNode form = FormData(Doc);
    if (!form)
        return;
    DeleteFirst(Child(form, u"TagokGyűlése"_s), SHatározatMódja);
    // The reference to "a 2. pontban megjelölt" is cut from the stored wording and the rest of the
    // sentence stays the same, its closing comma included.
    MapText(Path(form, {u"BetétiTársaságÜzletvezetésKépviselet"_s, SÉrték}),
            {{u"a 2. pontban megjelölt minden beltag időbeli korlátozás nélkül jogosult,",
              u"minden beltag időbeli korlátozás nélkül jogosult,"},
             {u"a 2. pontban megjelölt minden beltag határozott ideig jogosult,",
              u"minden beltag határozott ideig jogosult,"}});
}

// Once these are gone, 4.23.5 finds no manner or time at the member to hand down, so the items of
// such a company keep whatever they hold themselves.
void UpgradeSZMFrom_4_10_3(const IXMLDocument &Doc, bool &)
{
    if (ContractType(Doc) != tvSZM1szKft)
        return;
    // Only the member's own terms; those inside its cash contribution stay.
    ForEachItem(Child(GeneralData(Doc), STagokTörzsbetétje), [](const IXMLNode &m) {
        DeleteEach(m, {SRendelkezésreBocsátásMódja, SRendelkezésreBocsátásIdeje});
    });
}

// Covers the types that 4.10.0 and 4.10.2 did not; limited companies and tvSZMBt therefore fall to
// the default branch and pass unchanged. The general part is handled before the form chapter is
// tested, so a contract without that chapter still gets it.
void UpgradeSZMFrom_4_10_4(const IXMLDocument &Doc, bool &)
{
    const TtvSZMType type = ContractType(Doc);
    const IXMLNode general = GeneralData(Doc);
    if (!general)
        return;
    const IXMLNode root = Root(Doc);
    const IXMLNode form = FormData(Doc);
    switch (type) {
    case tvSZMKkt:
        RetireGeneralData(general);
        NormalizeBirthDataInTree(root);
        RetireManagementChange(general);
        DeleteFirst(general, u"TagokFelelőssége"_s);
        if (!form)
            break;
        DeleteFirst(Child(form, u"TagokGyűlése"_s), SHatározatMódja);
        // Not the same pairs as in 4.10.2: the first old wording says "beltag" and the second
        // "tag", and both come out with "tag".
        MapText(Path(form, {u"KözkeresetiTársaságÜzletvezetésKépviselet"_s, SÉrték}),
                {{u"a 2. pontban megjelölt minden beltag időbeli korlátozás nélkül jogosult,",
                  u"minden tag időbeli korlátozás nélkül jogosult,"},
                 {u"a 2. pontban megjelölt minden tag határozott ideig jogosult,", u"minden tag határozott ideig jogosult,"}});
        break;
    case tvSZMEc: {
        RetireGeneralData(general);
        // The proprietor's mother's name survives the removal of the birth data.
        const IXMLNode person =
            Path(form, {u"EcTagAdatai"_s, u"TermészetesSzemély"_s, u"Személymutató"_s});
        // Has to be read before the normalisation a few lines below, which takes the name out of
        // the tree.
        const QString mother = TextOf(Child(person, u"AnyjaNeve"_s));
        ForEachItem(Child(form, u"TársaságÜgyvezetője"_s), [](const IXMLNode &m) { DeleteFirst(m, u"CégAzonosító"_s); });
        NormalizeBirthDataInTree(root);
        // With no name to restore nothing is created, so a contract that never had one does not
        // gain an empty AnyjaNeve.
        if (person && !mother.isEmpty())
            Ensure(person, u"AnyjaNeve"_s).SetText(mother);
        break;
    }
    case tvSZMZrt:
        RetireGeneralData(general);
        NormalizeBirthDataInTree(root);
        RetireManagementChange(general);
        if (!form)
            break;
        DeleteFirst(Child(form, u"TörzsbetétekHatárideje"_s), SNemPénzbeliHozzájárulás);
        if (const IXMLNode meeting = Child(form, u"Közgyűlés"_s)) {
            MapText(Path(meeting, {u"MeghívásMódja"_s, SÉrték}), {{u"papír alapon", u"postai úton"}});
            MapText(Path(meeting, {SHatározatMódja, SÉrték}), {{u"közgyűlés tartásával", u"ülés tartásával"}});
            DeleteFirst(meeting, u"EgyszerűTöbbségSzabályKizárás"_s);
        }
        RetireBoardData(form);
        break;
    case tvSZM1szZrt:
        RetireGeneralData(general);
        NormalizeBirthDataInTree(root);
        RetireManagementChange(general);
        // Unlike tvSZMZrt above, only the board data of the form chapter changes here; payment
        // terms and meeting rules stay as they are.
        if (form)
            RetireBoardData(form);
        break;
    default:
        break;
    }
}

void UpgradeSZMFrom_4_10_19(const IXMLDocument &Doc, bool &)
{
    const IXMLNode activities = Child(GeneralData(Doc), SCégTevékenységiKöre);
    if (!activities)
        return;
    const QString name = u"Megnevezés"_s;
    const QString newName = u"TevékenységiKörMegnevezés"_s;
    // The main activity is a single element, while the further ones are entries of a list; both
    // need the same new name.
    RenameFirst(Child(activities, u"Főtevékenység"_s), name, newName);
    ForEachSubSection(Child(activities, u"Felsorolás"_s), [&](const IXMLNode &a) { RenameFirst(a, name, newName); });
}

// No type is tested: a contract without the member list, or a member without a cash contribution,
// simply offers nothing to delete.
void UpgradeSZMFrom_4_23_4(const IXMLDocument &Doc, bool &)
{
    ForEachItem(Child(GeneralData(Doc), STagokTörzsbetétje),
                [](const IXMLNode &m) { DeleteFirst(Child(m, SKészpénz), u"PénzbetétSzázalék"_s); });
}

namespace {
// Appends Name with Text, or, where the element already has one, moves that one to the end
// keeping its own text when it has any.
void AppendOnce(const IXMLNode &X, const QString &Name, const QString &Text)
{
    QString text = Text;
    if (const IXMLNode own = Child(X, Name)) {
        if (!TextOf(own).isEmpty())
            text = TextOf(own);
        // Taken out and appended again rather than edited in place, so after the two calls made
        // for an item the manner and then the time stand last, whatever order they had before.
        X.ChildNodes().Remove(own);
    }
    Append(X, Name).SetText(text);
}
} // namespace

// The general and the form chapter are handled independently, which is why a missing general
// chapter skips its block instead of ending the step.
void UpgradeSZMFrom_4_23_5(const IXMLDocument &Doc, bool &)
{
    if (!IsLimitedCompany(ContractType(Doc)))
        return;
    if (const IXMLNode general = GeneralData(Doc)) {
        // The company's assets get a currency where they have an amount; one already
        // given stays.
        const IXMLNode assets = Child(general, STársaságVagyona);
        // The total, the cash part and the non-cash part are judged one by one: a part without an
        // amount gets no currency element, even if the others have one.
        for (const IXMLNode &e : {assets, Child(assets, SKészpénz), Child(assets, SNemPénzbeliHozzájárulás)}) {
            if (TextOf(Child(e, SÖsszeg)).isEmpty())
                continue;
            const IXMLNode currency = Ensure(e, SPénznem);
            // A currency of blanks only counts as not given and is replaced too.
            if (currency.Text().trimmed().isEmpty())
                currency.SetText(u"HUF"_s);
        }

        // The manner and time of a member's non-cash contribution move into each item.
        ForEachItem(Child(general, STagokTörzsbetétje), [](const IXMLNode &m) {
            FillCurrency(m, SÖsszeg, SSzövegesen, SPénznem);
            if (const IXMLNode cash = Child(m, SKészpénz)) {
                FillCurrency(cash, SÖsszeg, SSzövegesen, SPénznem);
                // The cash contribution holds a second set of amount, words and currency under
                // longer names, so it takes a second call.
                FillCurrency(cash, u"CégbejegyzésigSzolgáltatandóÖsszeg"_s, u"CégbejegyzésigSzolgáltatandóSzövegesen"_s,
                             u"CégbejegyzésigSzolgáltatandóPénznem"_s);
            }
            // Taken once, before the loop over the items, because TakeText empties its source;
            // read inside the loop, only the first item would receive the values.
            const QString manner = TakeText(Child(m, SRendelkezésreBocsátásMódja));
            const QString time = TakeText(Child(m, SRendelkezésreBocsátásIdeje));
            ForEachItem(Child(m, SNemPénzbeliHozzájárulás), [&](const IXMLNode &i) {
                FillCurrency(i, SÉrték, SSzövegesen, SPénznem);
                // An item that kept a date of its own (a single-member company's, which
                // 4.10.0 leaves in place) keeps its value in the one element it then has.
                AppendOnce(i, SRendelkezésreBocsátásMódja, manner);
                // An item with text of its own keeps it and one without takes the member's: with
                // "A" in the item and "B" at the member the result is "A", with an empty item it
                // is "B".
                AppendOnce(i, SRendelkezésreBocsátásIdeje, time);
            });
        });

        // Each joint-signing entry lists its co-signers.
        ForEachItem(Path(general, {u"Cégjegyzés"_s, u"Együttes"_s}), [](const IXMLNode &entry) {
            const IXMLNode signers = Append(entry, u"EgyüttJegyzők"_s);
            for (const QString &name : {u"EgyikJegyző"_s, u"MásikJegyző"_s})
                if (const IXMLNode signer = Child(entry, name))
                    Append(Append(signers, SAlrovat), u"Név"_s).SetText(TakeText(signer));
        });
    }

    const IXMLNode form = FormData(Doc);
    if (!form)
        return;
    if (const IXMLNode old = Child(form, SÜzletrész)) {
        const IXMLNode target = Ensure(form, u"KftÜzletrész"_s);
        // Carried over here although 4.24.1, the next rewrite, deletes it from KftÜzletrész again.
        if (const IXMLNode value = Child(old, SÉrték))
            Append(target, SÉrték).SetText(value.Text());
        const IXMLNode list = Ensure(target, SÜzletrészek);
        // Fixed shares are copied whole, since they are list items already, and come before the
        // joint ones. Two fixed shares and one joint share give three items, the last holding a
        // KözösÜzletrész.
        ForEachItem(Child(old, u"FixÜzletrész"_s), [&](const IXMLNode &i) { AppendDeepCopy(i, list); });
        ForEachItem(Child(old, SÜzletrészek), [&](const IXMLNode &i) {
            const IXMLNode joint = Append(Append(list, SAlrovat), u"KözösÜzletrész"_s);
            ForEachChildNode(i, [&](const IXMLNode &c) { AppendDeepCopy(c, joint); });
        });
        // Must follow both loops, which still read from the old element.
        Clear(old);
    }
    FillCurrency(Child(form, u"Pótbefizetés"_s), SÖsszeg, SSzövegesen, SPénznem);
}

void UpgradeSZMFrom_4_24_1(const IXMLDocument &Doc, bool &Changed)
{
    if (IsLimitedCompany(ContractType(Doc))) {
        // The registry identifier joins the countersignature text, which is stored in
        // Base64 of the code page, as the model reads it.
        if (const IXMLNode closing = Child(GeneralData(Doc), u"ZáróRendelkezések"_s)) {
            QString kaszLine;
            if (const IXMLNode kasz = Child(closing, u"KASZ"_s)) {
                // The identifier is trimmed before the test, so one made of blanks adds no line.
                const QString id = kasz.Text().trimmed();
                if (!id.isEmpty())
                    kaszLine = u"KASZ: "_s + id;
                Empty(kasz);
            }
            if (const IXMLNode signedBy = Child(closing, u"Ellenjegyezte"_s)) {
                const QString name = signedBy.Text().trimmed();
                // A name and the identifier 123 give two lines, the name and "KASZ: 123". The
                // outer trim removes the line break that is left over when there is no identifier.
                const QString text = name.isEmpty() ? kaszLine : QString(name + u"\r\n"_s + kaszLine).trimmed();
                // Empty text is stored as it is, not encoded. The step takes the stored name for
                // plain text, so it must run only once on a document; a second run would encode
                // the Base64 again.
                signedBy.SetText(text.isEmpty() ? QString() : EncodeBase64Text(text, false));
            }
        }
        DeleteFirst(Child(FormData(Doc), u"KftÜzletrész"_s), SÉrték);
    }
    // Stands outside the type test, so contracts of other types count as changed too.
    Changed = true;
}

} // namespace tv::upgrade
