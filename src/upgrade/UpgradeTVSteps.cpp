/*
 * Rewrites a saved request in place, one function per saving version, by dropping, renaming,
 * moving and wrapping elements. A step finds the registration, change or reservation request below
 * the document root, walks down by element name and edits what it reaches; a failed lookup gives a
 * null node, which the deleting and renaming helpers pass over. The steps share no variables: what
 * one leaves in the document is what the next one reads, so their order matters. The wrappers made
 * by 4.5.1 are looked up by 4.10.0, and names given by 4.10.19 are looked up by 4.24.5 and 4.25.3.
 */
#include "upgrade/UpgradeTVSteps.h"

#include "core/codelists/Utv4CountryCodesUtils.h"
#include "core/codelists/Utv4TEAORList.h"
#include "core/codelists/Utv4XMLChecker.h"
#include "core/model/UDocUtils.h"
#include "core/model/UpgradeDocCommon.h"
#include "upgrade/UpgradeTVTerms.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace tv::upgrade {

namespace {

// These names serve several steps. They are matched as text against the element names in the saved
// requests, accents included, so changing one cuts those steps off from their data without a
// compile error.
const QString SAdatlap = u"Adatlap"_s;
const QString SÁltalánosAdatok = u"ÁltalánosAdatok"_s;
const QString SCégformátólFüggőAdatok = u"CégformátólFüggőAdatok"_s;
const QString SÁfaNyilatkozat = u"ÁfaNyilatkozat"_s;
const QString SCégTevékenységiKöre = u"CégTevékenységiKöre"_s;
const QString SEljárásAdatai = u"EljárásAdatai"_s;

// The VAT declaration of the registration request.
IXMLNode VATDeclaration(const IXMLDocument &Doc)
{
    // Null unless the document holds a registration request, so edits built on it leave change and
    // reservation requests as they are.
    return Path(RegistrationRequest(Doc), {SAdatlap, SÁfaNyilatkozat});
}

// The official electronic address was dropped twice, by 4.10.8 and again by 4.10.15.
void DeleteOfficialElectronicAddress(const IXMLDocument &Doc)
{
    DeleteFirst(Child(EitherRequest(Doc), SÁltalánosAdatok), u"CégHivatalosElektronikusElérhetősége"_s);
}

// The person data of a foreign company's officer or representative, and its firm data,
// each go one level down, into the element that holds them in the current layout.
void WrapPersonAndFirm(const IXMLNode &Section)
{
    // The two wraps are independent: a subsection with only a person gets only TermészetesSzemély,
    // one with only firm data gets only Cégmutató. 4.10.0 later looks for the data under these
    // wrappers.
    ForEachSubSection(Section, [](const IXMLNode &a) {
        WrapFirst(a, u"Személymutató"_s, u"TermészetesSzemély"_s);
        WrapFirst(a, u"CégAzonosító"_s, u"Cégmutató"_s);
    });
}

// E is the element that holds the Személymutató, not the index itself. The index stays, with the
// children that are not listed here.
void StripPersonIndexIds(const IXMLNode &E)
{
    DeleteEach(Child(E, u"Személymutató"_s), {u"SzületésiIdő"_s, u"AdóazonosítóJel"_s, u"KülföldiAdóazonosítóJel"_s,
                                              u"Ország"_s, u"NincsAdóazonosítóJel"_s});
}

// A tax identifier (TaxId) or tax number that passes its test keeps only its digits; one
// that does not is the foreign kind and takes that name. A blank one is left alone.
void NormalizeOrMarkForeign(const IXMLNode &T, bool TaxId, const QString &ForeignName)
{
    if (!T)
        return;
    // The test works on a trimmed copy, and the node's text is written only when the test passes.
    // Text made only of spaces trims to empty and so counts as blank.
    QString s = T.Text().trimmed();
    if (s.isEmpty())
        return;
    if (TaxId ? NormalizeTaxId(s) : NormalizeTaxNumber(s))
        T.SetText(s);
    else
        RenameNode(T, ForeignName);
}

} // namespace

void UpgradeTVFrom_3_1_0(const IXMLDocument &Doc, bool &)
{
    // Null for a name reservation, which this step leaves as it is.
    const IXMLNode r = EitherRequest(Doc);
    if (!r)
        return;
    if (const IXMLNode a = Child(r, SAdatlap)) {
        DeleteFirst(a, u"ElektronikusFizetés"_s);
        DeleteFirst(Child(a, u"KérelmezőAdatai"_s), u"TEÁOR_08"_s);
        // The entries of both lists stay; only the first Darab inside each of them goes.
        const auto dropCount = [](const IXMLNode &c) { DeleteFirst(c, u"Darab"_s); };
        ForEachChildNode(Child(a, u"Mellékletek"_s), dropCount);
        ForEachChildNode(Child(a, u"NemCsatoltOkiratok"_s), dropCount);
        DeleteFirst(a, u"TörvényességiVizsgálat"_s);
    }
    if (const IXMLNode g = Child(r, SÁltalánosAdatok)) {
        ForEachSubSection(Child(g, u"AlapítóOkiratKelte"_s),
                          [](const IXMLNode &s) { DeleteFirst(s, u"OkiratNyelve"_s); });
        // These names carry an underscore. The TEÁOR08 that 4.24.5 converts is a different element
        // and is not touched here.
        ForEachSubSection(Child(g, SCégTevékenységiKöre), [](const IXMLNode &s) {
            DeleteEach(s, {u"TEÁOR_92"_s, u"TEÁOR_98"_s, u"TEÁOR_03"_s, u"TEÁOR_08"_s});
        });
    }
    if (const IXMLNode f = Child(r, SCégformátólFüggőAdatok)) {
        // The element itself stays in the request, emptied of its content.
        if (const IXMLNode mortgage = Child(f, u"ÜzletrészenJelzálog"_s))
            mortgage.ChildNodes().Clear();
        // The heading is replaced only where one was saved; without the test, an element that had
        // no fejléc would gain one.
        const IXMLNode transfer = Child(f, u"Részvényátruházás"_s);
        if (transfer && transfer.HasAttribute(u"fejléc"_s))
            transfer.SetAttribute(u"fejléc"_s, u"A részvény átruházását az alapszabály korlátozza"_s);
    }
}

void UpgradeTVFrom_4_0_0(const IXMLDocument &Doc, bool &)
{
    // Shared by both kinds of request. RemoveEvery rather than DeleteFirst, so that a repeated
    // Főtevékenység in a subsection goes as well.
    const auto dropMainActivity = [](const IXMLNode &r) {
        ForEachSubSectionByLocalName(Path(r, {SÁltalánosAdatok, SCégTevékenységiKöre}),
                                     [](const IXMLNode &s) { RemoveEvery(s, u"Főtevékenység"_s); });
    };
    // The two kinds are looked up separately, not through EitherRequest, because the applicant's
    // Megnevezés is dropped from registrations only.
    if (const IXMLNode r = RegistrationRequest(Doc)) {
        RemoveEvery(Path(r, {SAdatlap, u"KérelmezőAdatai"_s}), u"Megnevezés"_s);
        dropMainActivity(r);
    }
    if (const IXMLNode r = ChangeRequest(Doc))
        dropMainActivity(r);
}

void UpgradeTVFrom_4_1_1(const IXMLDocument &Doc, bool &)
{
    // Path gives null as soon as one level is missing, so owner has to be tested before its
    // attribute is asked for.
    const IXMLNode owner = Path(EitherRequest(Doc), {SCégformátólFüggőAdatok, u"Cégtulajdonos"_s});
    if (owner && owner.HasAttribute(u"fejléc"_s))
        owner.SetAttribute(u"fejléc"_s, u"Az egyéni cég tagjának adatai"_s);
}

void UpgradeTVFrom_4_1_3(const IXMLDocument &Doc, bool &)
{
    ForEachSubSectionByLocalName(
        Path(EitherRequest(Doc), {SCégformátólFüggőAdatok, u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői"_s}),
        [](const IXMLNode &s) {
            // The index is looked up directly in the subsection, because the TermészetesSzemély
            // around it comes only with 4.5.1.
            if (const IXMLNode home = Path(s, {u"Személymutató"_s, u"Lakóhely"_s}))
                RenameNode(home, u"KülföldiLakóhely"_s);
        });
}

void UpgradeTVFrom_4_2_1(const IXMLDocument &Doc, bool &)
{
    // A reservation has only its data sheet to fix. The return keeps it out of the payment code
    // below, which is for the other two kinds.
    if (const IXMLNode n = ReservationRequest(Doc)) {
        if (const IXMLNode a = Child(n, SAdatlap)) {
            DeleteFirst(a, u"ElektronikusFizetés"_s);
            RenameFirst(a, u"Illeték"_s, u"IlletékÖsszeg"_s);
        }
        return;
    }
    const IXMLNode a = Child(EitherRequest(Doc), SAdatlap);
    if (!a)
        return;
    // Both amounts are copied as text now, since their elements leave the data sheet before the
    // texts are written into the payment mode.
    const IXMLNode reimbursement = Child(a, u"Költségtérítés"_s);
    const QString reimbursementText = reimbursement ? reimbursement.Text() : QString();
    const IXMLNode fee = Child(a, u"Illeték"_s);
    const QString feeText = fee ? fee.Text() : QString();
    const IXMLNode f = Child(a, u"FizetésMódja"_s);
    if (!f) {
        // Without a payment mode the amounts stay on the data sheet, under the names the
        // data sheet gives them from 4.5.1 on.
        if (reimbursement)
            RenameNode(reimbursement, u"KöltségtérítésÖsszeg"_s);
        if (fee)
            RenameNode(fee, u"IlletékÖsszeg"_s);
        return;
    }
    if (reimbursement)
        a.ChildNodes().Remove(reimbursement);
    if (fee)
        a.ChildNodes().Remove(fee);

    // 4.5.1 reads the amounts back from the places filled here, such as
    // FizetésiIgazolás/IlletékÖsszeg and FizetésiNyilatkozat/Illeték/IlletékÖsszeg, so the nesting
    // here and the paths there must agree.
    if (const IXMLNode certificate = Child(f, u"FizetésiIgazolás"_s)) {
        // The saved certificate goes into a new element of the same name, put first in the payment
        // mode. An empty amount gets no element here, unlike in the declaration below.
        const IXMLNode j = NewElement(f, u"FizetésiIgazolás"_s, 0);
        j.ChildNodes().Add(certificate);
        if (!feeText.isEmpty())
            NewElement(j, u"IlletékÖsszeg"_s, -1, feeText);
        if (!reimbursementText.isEmpty())
            NewElement(j, u"KöltségtérítésÖsszeg"_s, -1, reimbursementText);
    }
    if (const IXMLNode d = Child(f, u"FizetésiNyilatkozat"_s)) {
        if (const IXMLNode u = Child(d, u"IlletékÜgyazonosító"_s)) {
            // Remove returns the index the identifier had, and the wrapper goes in at that index:
            // an identifier at 2 ends as the child of an Illeték at 2. The amount element is made
            // even when its text is empty.
            const int p = d.ChildNodes().Remove(u);
            const IXMLNode w = NewElement(d, u"Illeték"_s, p);
            w.ChildNodes().Add(u);
            NewElement(w, u"IlletékÖsszeg"_s, -1, feeText);
        }
        if (const IXMLNode k = Child(d, u"KöltségtérítésÜgyazonosító"_s)) {
            // The position comes from this removal, so it does not matter whether the fee was
            // wrapped before.
            const int p = d.ChildNodes().Remove(k);
            const IXMLNode w = NewElement(d, u"Költségtérítés"_s, p);
            w.ChildNodes().Add(k);
            NewElement(w, u"KöltségtérítésÖsszeg"_s, -1, reimbursementText);
        }
    }
}

void UpgradeTVFrom_4_4_0(const IXMLDocument &Doc, bool &)
{
    const IXMLNode r = EitherRequest(Doc);
    if (!r)
        return;
    DeleteEach(Child(r, SCégformátólFüggőAdatok),
               {u"KözhasznúságiFokozat"_s, u"KhtTagokAdatai"_s, u"KhtFelelősSzervezet"_s});
    ForEachSubSection(Path(r, {SÁltalánosAdatok, u"KépviseletreJogosultak"_s}), [](const IXMLNode &s) {
        // A person's tax identifier and a firm's tax number are tested by different rules. The
        // flag picks the rule, and the last argument is the name that a failing value takes.
        NormalizeOrMarkForeign(Path(s, {u"TermészetesSzemély"_s, u"Személymutató"_s, u"AdóazonosítóJel"_s}), true,
                               u"KülföldiAdóazonosítóJel"_s);
        NormalizeOrMarkForeign(Path(s, {u"Cégmutató"_s, u"CégAzonosító"_s, u"Adószám"_s}), false,
                               u"KülföldiAdószám"_s);
    });
}

void UpgradeTVFrom_4_5_0(const IXMLDocument &Doc, bool &)
{
    // Works from the root rather than from one request, so reservations are covered too.
    if (const IXMLNode root = Doc.DocumentElement())
        NormalizeTaxNumbersInTree(root);
}

void UpgradeTVFrom_4_5_1(const IXMLDocument &Doc, bool &)
{
    if (const IXMLNode root = Doc.DocumentElement())
        NormalizeAddressesInTree(root);
    const IXMLNode change = ChangeRequest(Doc);
    // A change request loses its whole activity list, so later steps meet that list in a change
    // only when a version after 4.5.1 saved it.
    RemoveEvery(Child(change, SÁltalánosAdatok), SCégTevékenységiKöre);

    const IXMLNode r = EitherRequest(Doc);
    if (const IXMLNode a = Child(r, SAdatlap)) {
        // The amounts found last stand in for every payment mode after it.
        QString fee, reimbursement;
        // Each pass takes out one payment mode, which is what ends the loop. With a mode holding a
        // fee of 100 at index 1 and a mode without amounts at 2, the first pass leaves the two
        // amounts at 1 and 2, and the second puts another pair, again with 100, at 3 and 4.
        while (const IXMLNode f = Child(a, u"FizetésMódja"_s)) {
            if (const IXMLNode i = Child(f, u"FizetésiIgazolás"_s)) {
                if (const IXMLNode x = Child(i, u"IlletékÖsszeg"_s))
                    fee = x.Text();
                if (const IXMLNode x = Child(i, u"KöltségtérítésÖsszeg"_s))
                    reimbursement = x.Text();
            }
            // Read after the certificate, so an amount found in the declaration overrides the
            // certificate's.
            if (const IXMLNode d = Child(f, u"FizetésiNyilatkozat"_s)) {
                if (const IXMLNode x = Path(d, {u"Illeték"_s, u"IlletékÖsszeg"_s}))
                    fee = x.Text();
                if (const IXMLNode x = Path(d, {u"Költségtérítés"_s, u"KöltségtérítésÖsszeg"_s}))
                    reimbursement = x.Text();
            }
            const int p = a.ChildNodes().Remove(f);
            // Both elements are made even when no amount was found, and are then left without
            // text. The second goes to p + 1 so that the fee comes first.
            NewElement(a, u"IlletékÖsszeg"_s, p, fee);
            NewElement(a, u"KöltségtérítésÖsszeg"_s, p + 1, reimbursement);
        }
        RemoveEvery(a, u"NemCsatoltOkiratok"_s);
    }
    RemoveEach(VATDeclaration(Doc), {u"f-pont-1"_s, u"Főtevékenység"_s});
    const IXMLNode companyForm = Child(r, SCégformátólFüggőAdatok);
    WrapPersonAndFirm(Child(companyForm, u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői"_s));
    ForEachSubSection(Path(change, {SÁltalánosAdatok, u"KözhasznúságiFokozat"_s}),
                      [](const IXMLNode &s) { DeleteFirst(s, u"Fokozat"_s); });
    WrapPersonAndFirm(Child(companyForm, u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete"_s));
    RemoveEach(Path(change, {SAdatlap, SEljárásAdatai}), {u"Szerződésminta"_s, u"SzerződésmintáraÁttérés"_s});
}

void UpgradeTVFrom_4_7_0(const IXMLDocument &Doc, bool &)
{
    // Only the direct children of the activity list are searched, and only in a registration.
    ForEachChildNode(Path(RegistrationRequest(Doc), {SÁltalánosAdatok, SCégTevékenységiKöre}),
                     [](const IXMLNode &c) { RemoveEvery(c, u"Közhasznú"_s); });
}

void UpgradeTVFrom_4_10_0(const IXMLDocument &Doc, bool &)
{
    const IXMLNode r = EitherRequest(Doc);
    const IXMLNode change = ChangeRequest(Doc);
    ForEachSubSection(Path(r, {SÁltalánosAdatok, u"KépviseletreJogosultak"_s}),
                      [](const IXMLNode &s) { DeleteFirst(s, u"E-mail"_s); });
    // Looked up through change, so a registration keeps both elements.
    ForEachSubSection(Path(change, {SCégformátólFüggőAdatok, u"Cégtulajdonos"_s}),
                      [](const IXMLNode &s) { DeleteEach(s, {u"Felelősség"_s, u"Pótbefizetés"_s}); });
    const IXMLNode companyForm = Child(r, SCégformátólFüggőAdatok);
    for (const QString &section :
         {u"KülföldiVállalkozásKépviselője"_s, u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői"_s,
          u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete"_s})
        ForEachSubSection(Child(companyForm, section), [](const IXMLNode &s) {
            // The person index is expected inside TermészetesSzemély, where 4.5.1 puts it for two
            // of these three sections. A subsection without that element is left alone.
            if (const IXMLNode p = Child(s, u"TermészetesSzemély"_s))
                StripPersonIndexIds(p);
        });
    ForEachSubSection(Path(change, {SCégformátólFüggőAdatok, u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete"_s}),
                      [](const IXMLNode &s) {
                          // The firm data is likewise looked up below the Cégmutató that 4.5.1
                          // puts around it, but in change requests only.
                          DeleteEach(Path(s, {u"Cégmutató"_s, u"CégAzonosító"_s}),
                                     {u"NyilvántartásiSzám"_s, u"KülföldiNyilvántartásiSzám"_s,
                                      u"KülföldiNyilvántartóHatóságNeve"_s});
                      });
}

void UpgradeTVFrom_4_10_5(const IXMLDocument &Doc, bool &)
{
    const IXMLNode a = Child(VATDeclaration(Doc), u"a-pont"_s);
    if (!a)
        return;
    // Compared without trimming: "x" and "X" become "1", while every other text stays, even an x
    // with a space after it.
    const QString text = a.Text();
    if (text == u"x"_s || text == u"X"_s)
        a.SetText(u"1"_s);
}

void UpgradeTVFrom_4_10_6(const IXMLDocument &Doc, bool &)
{
    ForEachSubSection(Path(EitherRequest(Doc), {SCégformátólFüggőAdatok,
                                                u"VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai"_s}),
                      [](const IXMLNode &a) {
                          DeleteFirst(a, u"SzavazatiJogTerjedelme"_s);
                          // StripPersonIndexIds would not do here: it also deletes SzületésiIdő
                          // and AdóazonosítóJel, which this section keeps.
                          DeleteEach(Child(a, u"Személymutató"_s), {u"KülföldiAdóazonosítóJel"_s, u"Ország"_s,
                                                                     u"NincsAdóazonosítóJel"_s});
                      });
    DeleteFirst(Child(RegistrationRequest(Doc), SCégformátólFüggőAdatok), u"VégrehajtóIrodaTagjai"_s);
}

void UpgradeTVFrom_4_10_8(const IXMLDocument &Doc, bool &)
{
    DeleteOfficialElectronicAddress(Doc);
}

void UpgradeTVFrom_4_10_9(const IXMLDocument &Doc, bool &)
{
    if (const IXMLNode a = Child(ChangeRequest(Doc), SAdatlap)) {
        DeleteFirst(Child(a, SEljárásAdatai), u"Szerződésminta"_s);
        if (const IXMLNode c = Child(a, u"CégAzonosító"_s)) {
            // Name and address are both inserted at i + 1, so the one moved last stands first.
            // With CégAzonosító at 2, the address goes to 3, then the name takes 3 and pushes the
            // address to 4. Swapping the two moves would put the address ahead of the name.
            const int i = PositionOf(c);
            if (const IXMLNode x = Child(c, u"TagoltCím"_s))
                MoveTo(x, a, i + 1);
            if (const IXMLNode x = Child(c, u"Név"_s))
                MoveTo(x, a, i + 1);
            if (const IXMLNode x = Child(c, u"Cégjegyzékszám"_s))
                MoveTo(x, a, 0);
            // Removed by node and not by index, since a registry number put at the front has
            // shifted it from i to i + 1. Whatever was not moved out goes with it.
            a.ChildNodes().Remove(c);
        }
    }
    const IXMLNode g = Child(EitherRequest(Doc), SÁltalánosAdatok);
    ForEachSubSection(Child(g, u"JegyzettTőke"_s), [](const IXMLNode &s) { DeleteFirst(s, u"VáltozásIdőpontja"_s); });
    ForEachSubSection(Child(g, u"TulajdonosiJoggyakorló"_s), [](const IXMLNode &a) {
        const IXMLNode m = Child(a, u"Cégmutató"_s);
        if (!m)
            return;
        // The same order of moves as above, inside the subsection. A registry number is not moved
        // out here, so it goes with the Cégmutató, which is removed even when it holds no
        // CégAzonosító.
        const int j = PositionOf(m);
        if (const IXMLNode c = Child(m, u"CégAzonosító"_s)) {
            if (const IXMLNode x = Child(c, u"TagoltCím"_s))
                MoveTo(x, a, j + 1);
            if (const IXMLNode x = Child(c, u"Név"_s))
                MoveTo(x, a, j + 1);
        }
        a.ChildNodes().Remove(m);
    });
}

void UpgradeTVFrom_4_10_12(const IXMLDocument &Doc, bool &)
{
    const IXMLNode g = Child(EitherRequest(Doc), SÁltalánosAdatok);
    ForEachSubSection(Child(g, u"JegyzettTőke"_s), [](const IXMLNode &s) { DeleteFirst(s, u"Szövegesen"_s); });
    ForEachSubSection(Child(g, u"Jogelőd"_s), [](const IXMLNode &a) {
        const IXMLNode e = Child(a, u"EgyesülésMódja"_s);
        if (!e)
            return;
        const int i = PositionOf(e);
        const QString t = e.Text();
        // Stays null for a text that matches none of the cases; the new element is then made
        // without text.
        QString type;
        if (t == u"Összeolvadás"_s || t == u"Beolvadás"_s)
            type = t;
        else if (t == u"Az előző pontba nem tartozó olyan beolvadás, ahol a cég egyedüli tagjával egyesül"_s)
            type = u"Cég egyedüli tagjába történő beolvadás"_s;
        // Inserted behind the old element, so that i still designates the old one when it is
        // deleted. The new element then slides into its place: with the old one at 3, the new one
        // goes to 4 and ends at 3.
        NewElement(a, u"JogutódlásTípus"_s, i + 1, type);
        a.ChildNodes().Delete(i);
    });
}

void UpgradeTVFrom_4_10_13(const IXMLDocument &Doc, bool &)
{
    // AnyRequest, because the legal representative's data is converted in reservations too; the
    // rest of the step returns for those.
    const IXMLNode j = Path(AnyRequest(Doc), {SAdatlap, u"JogiKépviselőAdatai"_s});
    if (const IXMLNode k = Child(j, u"KamaraiTagság"_s)) {
        // The number is inserted at the position of the membership element, which moves on by one
        // and is then removed by node. Only the first 20 characters are kept, and without a
        // Számjel no identifier is made.
        if (const IXMLNode number = Child(k, u"Számjel"_s))
            NewElement(j, u"KamaraiAzonosítóSzám"_s, PositionOf(k), number.Text().left(20));
        j.ChildNodes().Remove(k);
    }

    const IXMLNode r = EitherRequest(Doc);
    if (!r)
        return;
    // Null for a registration, so the lookups that start from it find nothing there.
    const IXMLNode change = EitherRequestIfChange(Doc);
    const IXMLNode g = Child(r, SÁltalánosAdatok);
    ForEachSubSection(Child(g, u"KépviseletreJogosultak"_s), [](const IXMLNode &a) {
        const IXMLNode p = Child(a, u"TermészetesSzemély"_s);
        // Child passes a null person through, so the one test on t covers a missing person as well
        // as a missing office.
        const IXMLNode t = Child(p, u"Tisztség"_s);
        if (!t)
            return;
        const IXMLNode officer = Child(t, u"VezetőTisztségviselő"_s);
        // Only this exact title is emptied, and the element stays; other titles are kept as saved.
        if (officer && officer.Text() == u"üzletvezetésre jogosult tag"_s)
            officer.SetText(QString());
        // The office leaves the person and becomes its sibling, directly ahead of it.
        MoveBefore(t, p);
    });
    ForEachSubSection(Child(g, u"KözhasznúságiFokozat"_s),
                      [](const IXMLNode &s) { DeleteFirst(s, u"MódosításDátuma"_s); });
    ForEachSubSection(Path(change, {SÁltalánosAdatok, u"Végelszámolás"_s}), [](const IXMLNode &s) {
        RenameFirst(s, u"Egyszerűsített"_s, u"TovábbiakbanNemEgyszerűsített"_s);
        DeleteFirst(s, u"Közzétéve"_s);
    });
    NormalizePersonsInTree(r);
    const IXMLNode companyForm = Child(change, SCégformátólFüggőAdatok);
    ForEachSubSection(Child(companyForm, u"BemutatóraSzólóRészvények"_s),
                      [](const IXMLNode &s) { DeleteFirst(Child(s, u"Részvény"_s), u"Név"_s); });
    ForEachSubSection(Child(companyForm, u"NévreSzólóRészvények"_s), [](const IXMLNode &s) {
        DeleteEach(Child(s, u"Részvény"_s), {u"Részvényfajta"_s, u"Részvényosztály"_s, u"Sorozatszám"_s, u"Név"_s});
    });
}

void UpgradeTVFrom_4_10_14(const IXMLDocument &Doc, bool &)
{
    // RemoveEach also takes out repeated points, where DeleteEach would take only the first of
    // each name.
    RemoveEach(VATDeclaration(Doc), {u"e-pont-2"_s, u"e-pont-4"_s, u"e-pont-5"_s});
}

void UpgradeTVFrom_4_10_15(const IXMLDocument &Doc, bool &)
{
    DeleteOfficialElectronicAddress(Doc);
}

void UpgradeTVFrom_4_10_16(const IXMLDocument &Doc, bool &)
{
    RemoveEvery(VATDeclaration(Doc), u"b-pont-U"_s);
}

void UpgradeTVFrom_4_10_18(const IXMLDocument &Doc, bool &)
{
    // 4.23.2 takes this element out again further down the chain, so the text written here is an
    // intermediate state.
    if (const IXMLNode d = Child(VATDeclaration(Doc), u"d-pont-nev"_s))
        d.SetText(NormalizeCountryCodes(d.Text()));
}

void UpgradeTVFrom_4_10_19(const IXMLDocument &Doc, bool &)
{
    const IXMLNode r = EitherRequest(Doc);
    if (!r)
        return;
    // The kind is settled once here, because some of the names below change in one kind of request
    // only.
    const bool registration = IsRegistrationRequest(r);
    const bool change = IsChangeRequest(r);
    const auto inSubSections = [](const IXMLNode &Section, const QString &Old, const QString &New) {
        ForEachSubSection(Section, [&](const IXMLNode &s) { RenameFirst(s, Old, New); });
    };

    RenameFirst(Path(r, {SAdatlap, SEljárásAdatai}), u"Névfoglalás"_s, u"NévfoglalásiHatározat"_s);
    if (const IXMLNode g = Child(r, SÁltalánosAdatok)) {
        if (registration) {
            // 4.25.3 looks the company form up under this new name.
            RenameFirst(Child(g, u"Cégforma"_s), u"Megnevezés"_s, u"CégformaMegnevezés"_s);
            // 4.24.5 looks for the activity's text under the new name; without this rename it
            // would add a second element beside the old one.
            ForEachActivityItem(Child(g, SCégTevékenységiKöre), TNameMatch::FullName, [](const IXMLNode &i) {
                RenameFirst(i, u"Megnevezés"_s, u"TevékenységiKörMegnevezés"_s);
            });
        }
        inSubSections(Child(g, u"Jogelőd"_s), u"Elnevezése"_s, u"JogelődElnevezése"_s);
        if (change)
            inSubSections(Child(g, u"Jogutód"_s), u"Elnevezése"_s, u"JogutódElnevezése"_s);
        inSubSections(Child(g, u"CégiratokFordítása"_s), u"Nyelv"_s, u"CégiratNyelve"_s);
    }
    if (const IXMLNode f = Child(r, SCégformátólFüggőAdatok)) {
        if (change)
            inSubSections(Child(f, u"VállalatTípusa"_s), u"Típus"_s, u"VállalatTípus"_s);
        inSubSections(Child(f, u"KülföldiVállalkozásAdatai"_s), u"Cégforma"_s, u"KülföldiCégforma"_s);
        inSubSections(Child(f, u"VízgazdálkodásiTársulatTípusa"_s), u"Típus"_s, u"VízgazdálkodásiTársulatTípus"_s);
        inSubSections(Child(f, u"KülföldiVállalkozásFióktelepeAdatai"_s), u"Cégforma"_s, u"KülföldiCégforma"_s);
        // This section and the next end with the same inner name, RtÜgyvezetésTípusa, just as the
        // two share sections after them both end with RészvényAdatok.
        inSubSections(Child(f, u"EuRtÜgyvezetésTípusa"_s), u"Típus"_s, u"RtÜgyvezetésTípusa"_s);
        inSubSections(Child(f, u"ÜgyvezetésTípusa"_s), u"Típus"_s, u"RtÜgyvezetésTípusa"_s);
        inSubSections(Child(f, u"RészvényekSzámaNévértéke"_s), u"Részvény"_s, u"RészvényAdatok"_s);
        inSubSections(Child(f, u"EuRtRészvény"_s), u"Részvény"_s, u"RészvényAdatok"_s);
    }
}

void UpgradeTVFrom_4_10_21(const IXMLDocument &Doc, bool &)
{
    const IXMLNode r = EitherRequest(Doc);
    if (!r)
        return;
    const bool registration = IsRegistrationRequest(r);
    const bool change = IsChangeRequest(r);
    const auto dropForeignRegister = [](const IXMLNode &Section) {
        ForEachSubSection(Section, [](const IXMLNode &s) {
            RemoveEach(s, {u"KülföldiNyilvántartásiSzám"_s, u"KülföldiNyilvántartóHatóságNeve"_s});
        });
    };
    // Corrects one word, részedesési to részesedési, inside a fixed sentence. The whole text has
    // to match, so a text that is already right or differs elsewhere stays as it is.
    const auto correctMergerType = [](const IXMLNode &Section) {
        ForEachSubSection(Section, [](const IXMLNode &s) {
            const IXMLNode t = Child(s, u"TőkeegyesítőJogutódlásTípus"_s);
            if (t
                && t.Text()
                       == u"Társaság egyedüli tagjába történő beolvadás, vagy azonos részedesési aránnyal tulajdonolt "
                          u"társaságok egyesülése"_s)
                t.SetText(u"Társaság egyedüli tagjába történő beolvadás, vagy azonos részesedési aránnyal tulajdonolt "
                          u"társaságok egyesülése"_s);
        });
    };
    if (const IXMLNode g = Child(r, SÁltalánosAdatok)) {
        dropForeignRegister(Child(g, u"Jogelőd"_s));
        if (change)
            dropForeignRegister(Child(g, u"Jogutód"_s));
        correctMergerType(Child(g, u"TőkeegyesítőJogelőd"_s));
        if (change)
            correctMergerType(Child(g, u"TőkeegyesítőJogutód"_s));
        ForEachSubSection(Child(g, u"ElektronikusElérhetőség"_s),
                          [](const IXMLNode &s) { RenameFirst(s, u"Email"_s, u"E-mail"_s); });
    }
    // In a change request both elements stay.
    if (registration) {
        const IXMLNode a = Child(r, SAdatlap);
        RemoveEvery(Child(a, SEljárásAdatai), u"ÁtvevőTársaság"_s);
        RemoveEvery(a, u"KisadózóiNyilatkozat"_s);
    }
}

void UpgradeTVFrom_4_23_1(const IXMLDocument &Doc, bool &)
{
    // The request kind and company form are read from the document as the earlier steps have left
    // it.
    TDocumentInformation info;
    GetDocumentInformation(Doc, info);
    // By company-form table ID: 2 cooperative, 7 Kft, 8 closed Rt, 9 public Rt, 19 European
    // company, 22 European cooperative.
    static const QSet<TFirmTypeID> registrationKeeps{2, 7, 8, 19, 22};
    // The two sets differ only in 9: a public Rt keeps TőkeegyesítőJogelőd in a change but loses
    // it in a registration. A form in neither set, such as 3, loses it in both.
    static const QSet<TFirmTypeID> changeKeeps{2, 7, 8, 9, 19, 22};
    const IXMLNode g = Child(EitherRequest(Doc), SÁltalánosAdatok);
    // A document of another type enters neither branch and is left alone.
    if (info.TVDocumentType == dtRegistration && !registrationKeeps.contains(info.FirmTypeID)) {
        RemoveEvery(g, u"TőkeegyesítőJogelőd"_s);
    } else if (info.TVDocumentType == dtChange && !changeKeeps.contains(info.FirmTypeID)) {
        RemoveEvery(g, u"TőkeegyesítőJogelőd"_s);
        RemoveEvery(g, u"TőkeegyesítőJogutód"_s);
    }
}

void UpgradeTVFrom_4_23_2(const IXMLDocument &Doc, bool &)
{
    RemoveEach(VATDeclaration(Doc), {u"d-pont-1"_s, u"d-pont-nev"_s});
}

void WrapRepresentativeAddresses(const IXMLNode &Node)
{
    // The walk stops at this element: its address is handled and its inside is not searched
    // further.
    if (Node.NodeType() == ntElement && Node.LocalName() == u"KépviselőAdatai"_s) {
        const IXMLNode address = Child(Node, u"TagoltCím"_s);
        if (!address)
            return;
        const IXMLNode country = Child(address, u"Ország"_s);
        const QString text = country ? country.Text() : QString();
        // A missing or empty country counts as home, and HU is matched without regard to case or
        // surrounding spaces: " hu " gives Lakóhely, "AT" gives KülföldiLakóhely.
        const bool home = text.isEmpty() || text.trimmed().toUpper() == u"HU"_s;
        // The child list edited here is that of Node itself, which this call does not iterate, so
        // the loop of the calling level goes on over an unchanged list.
        const int p = Node.ChildNodes().Remove(address);
        NewElement(Node, home ? u"Lakóhely"_s : u"KülföldiLakóhely"_s, p).ChildNodes().Add(address);
        return;
    }
    ForEachChildNode(Node, [](const IXMLNode &c) { WrapRepresentativeAddresses(c); });
}

void UpgradeTVFrom_4_23_3(const IXMLDocument &Doc, bool &)
{
    RemoveEach(VATDeclaration(Doc), {u"j-pont-3"_s, u"j-pont-4"_s});
    if (const IXMLNode r = EitherRequest(Doc))
        WrapRepresentativeAddresses(r);
}

void UpgradeTVFrom_4_23_5(const IXMLDocument &Doc, bool &)
{
    RemoveEach(VATDeclaration(Doc), {u"l-pont-1"_s, u"l-pont-azonosito"_s});
}

void UpgradeTVFrom_4_24_1(const IXMLDocument &, bool &Changed)
{
    // Rewrites nothing; raising the flag alone makes a document of this version or an earlier one
    // count as changed.
    Changed = true;
}

void UpgradeTVFrom_4_24_5(const IXMLDocument &Doc, bool &Changed)
{
    bool converted = false;
    ForEachActivityItem(
        Path(EitherRequest(Doc), {SÁltalánosAdatok, SCégTevékenységiKöre}), TNameMatch::LocalName,
        [&converted](const IXMLNode &item) {
            const IXMLNode old = Child(item, u"TEÁOR08"_s);
            // An activity without the old code, such as one already converted, is skipped whole,
            // so its text is not replaced either.
            if (!old)
                return;
            converted = true;
            const int k = PositionOf(old);
            QString code = old.Text();
            // Two codes take a new number, 3514 becoming 3515 and 4520 becoming 9531; the others
            // are carried over as they stand.
            if (code == u"3514"_s)
                code = u"3515"_s;
            else if (code == u"4520"_s)
                code = u"9531"_s;
            // Inserted behind the old element so that k still designates the old one for Delete,
            // after which the new one stands at k.
            NewElement(item, u"TEÁOR25"_s, k + 1, code);
            item.ChildNodes().Delete(k);
            // A missing name element is appended before the code is looked up, so with an unlisted
            // code it stays without text.
            IXMLNode name = Child(item, u"TevékenységiKörMegnevezés"_s);
            if (!name)
                name = NewElement(item, u"TevékenységiKörMegnevezés"_s, -1);
            // Only a listed code brings its name; an unlisted one keeps what was typed.
            const QString listed = TextFromTEAOR(code);
            if (!listed.isEmpty())
                name.SetText(listed);
        });
    // The flag is only ever raised: a request without an activity to convert must not reset what
    // an earlier step has set.
    Changed = Changed || converted;
}

void UpgradeTVFrom_4_25_3(const IXMLDocument &Doc, bool &Changed)
{
    const IXMLNode m = Path(RegistrationRequest(Doc), {SÁltalánosAdatok, u"Cégforma"_s, u"CégformaMegnevezés"_s});
    if (m) {
        const QString text = m.Text();
        // A text that begins with 17 gets the full wording, whatever followed the number. In other
        // texts a double space becomes a single one, so "7  Kft" turns into "7 Kft". The
        // replacement runs on a copy because text is still needed for the comparison below.
        QString fixed;
        if (text.startsWith(u"17"_s))
            fixed = u"17 Külföldi vállalkozás magyarországi fióktelepe / Sportfióktelep"_s;
        else
            fixed = QString(text).replace(u"  "_s, u" "_s);
        if (fixed != text)
            m.SetText(fixed);
    }
    // Raised whether or not the text was corrected, also for changes and reservations, where m is
    // null.
    Changed = true;
}

} // namespace tv::upgrade
