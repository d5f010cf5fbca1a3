/*
 * Drives founding documents through their typed handlers: new ones are filled field by field,
 * stored ones are opened, and element order, exported text, states and hints are compared with
 * fixed expectations. A field is reached by walking the handler members down from LétesítőOkirat,
 * written with SetLeafText and read back with NodeText; sequence items come through Item, with the
 * type named by the caller. Display flags and mandatory marks follow when a state is computed, so
 * several tests ask the root for its state before they look at inner handlers. Documents and code
 * lists are set up once for the whole class.
 */
#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "core/model/Utv4Records.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "platform/rtl/Exception.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace tv::founding;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(tv::TtvState)

namespace {

QStringList ChildNames(const IXMLNode &Node)
{
    QStringList names;
    // Only elements are taken, so comments and white space do not matter, and local names leave
    // out prefixes such as tc.
    for (IXMLNode n = Node.FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntElement)
            names.append(n.LocalName());
    return names;
}

QString Export(TFoundingFile &File)
{
    // Handed over empty and filled by the export; what comes back is text, so prefixes, order and
    // left-out elements can be checked literally.
    IXMLDocument clean;
    ExportFoundingXML(File.Document.get(), clean);
    return clean.XML();
}

QStringList DeclaredModules(const QString &Xml)
{
    // The text is parsed again, so the declarations are those really written and not those of the
    // live tree.
    const IXMLNode root = IXMLDocument::LoadFromXML(Xml).DocumentElement();
    QStringList modules;
    const IXMLNodeList attrs = root.AttributeNodes();
    // Keeps the namespace prefixes other than xsi; mid(6) cuts off the six characters of xmlns:
    // and turns xmlns:tc into tc.
    for (int i = 0; i < attrs.Count(); ++i)
        if (attrs.Get(i).NodeName().startsWith(u"xmlns:"_s) && attrs.Get(i).NodeName() != u"xmlns:xsi"_s)
            modules.append(attrs.Get(i).NodeName().mid(6));
    // Sorted because the order of attributes says nothing; the expected lists are written in
    // sorted order too.
    modules.sort();
    return modules;
}

template<typename T>
T *Item(TNamedSequence *Sequence, int Index)
{
    // The cast is unchecked: the caller must name the type this sequence really holds and an index
    // below its Count().
    return static_cast<T *>(Sequence->Items(Index));
}

// A name and a town are enough for a person without further duties: the valuation's responsible
// person becomes tvsOK with these two. An auditor needs a chamber number besides.
void FillNatural(TTermészetesSzemély *P, const QString &Name)
{
    P->Név->SetLeafText(Name);
    P->Lakcím->TagoltCím->Hely->SetLeafText(u"Budapest"_s);
}

// Gives a start and marks the term as open-ended, so no end date is needed.
void FillTerm(TMegbízatásIdeje *T)
{
    T->MegbízatásKezdete->SetLeafText(u"2026-01-01"_s);
    T->Határozatlan->SetLeafText(u"true"_s);
}

void FillMoney(TMoneyType *M)
{
    // The sum in digits and the sum in words say the same, 100000, and the currency completes the
    // group.
    M->Számmal->SetLeafText(u"100000"_s);
    M->Betűvel->SetLeafText(u"százezer"_s);
    M->Pénznem->SetLeafText(u"HUF"_s);
}

// A managing director with everything the checks ask.
void FillManager(TÜgyvezető *M)
{
    M->SetSzemélyTípus(sztTermészetesSzemély);
    FillNatural(M->TermészetesSzemély, u"Kiss Péter"_s);
    FillTerm(M->Megbízatás->MegbízatásIdeje);
    // The spelling counts: checks() shows that the same word with a small first letter is refused.
    M->KépviseletiJog->SetLeafText(u"Önálló"_s);
}

// Every handler's element path (with the position among same-named siblings), state and hint.
QStringList States(TFoundingFile &File)
{
    // Computes from the root before the loop reads, so the entries belong to one finished
    // computation; the returned state is not needed.
    File.LétesítőOkirat->State();
    QStringList states;
    for (TtvNodeHandler *h : File.Document->RegisteredNodes()) {
        QString path;
        // Climbs to the document element and puts each step in front of the path. The document
        // node is no element and ends the loop; a handler on a node that is no element gets an
        // empty path.
        for (IXMLNode n = h->XMLNode(); n && n.NodeType() == ntElement; n = n.ParentNode()) {
            // Counts same-named elements before this one, from zero: the second Tag under Tagok
            // becomes Tag[1].
            int same = 0;
            for (IXMLNode p = n.PreviousSibling(); p; p = p.PreviousSibling())
                if (p.NodeType() == ntElement && p.LocalName() == n.LocalName())
                    ++same;
            path = u'/' + n.LocalName() + u'[' + QString::number(same) + u']' + path;
        }
        states.append(path + u' ' + QString::number(h->State()) + u' ' + h->StateString());
    }
    // Sorted so that two documents can be compared without relying on the order in which their
    // handlers were registered.
    states.sort();
    return states;
}

QString ReadText(const QString &FileName)
{
    QFile f(FileName);
    // A file that cannot be opened reads as empty; roundTrip would notice, since it looks for a
    // time stamp in the second text and compares the first with it.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestFoundingContent final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::StartUpFoundingTest(); }
    void cleanupTestCase() { test::ShutDownFoundingTest(); }

    void newDocuments()
    {
        auto kft = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TKftTársaságiSzerződés *k = kft->LétesítőOkirat->KftTársaságiSzerződés;
        // A new Kft starts with two members, and since that is the minimum neither can be deleted.
        QCOMPARE(k->Tagok->Tag->Count(), 2);
        QVERIFY(!k->Tagok->Tag->CanDelete());
        // Iterating over the sequence gives its items. Both members have the full set of children
        // in schema order, although nothing has been filled in.
        for (TLOParentedNodeHandler *member : *k->Tagok->Tag)
            QCOMPARE(ChildNames(member->XMLNode()), (QStringList{u"SzemélyAdatok"_s, u"TörzsBetét"_s, u"Üzletrész"_s,
                                                                 u"Részesedés"_s, u"Szavazat"_s}));
        QCOMPARE(k->ÜgyvezetésKépviselet->Ügyvezető->Count(), 1);
        QVERIFY(!k->ÜgyvezetésKépviselet->Ügyvezető->CanDelete());
        // A group for joint representation starts with two names and cannot go below that.
        auto *group = Item<TEgyüttes>(k->EgyüttesKépviselet->Együttes, 0);
        QCOMPARE(group->Név->Count(), 2);
        QVERIFY(!group->Név->CanDelete());
        TÁltalánosAdatok *general = k->ÁltalánosAdatok;
        // Mandatory fields are in error from the start, and each of these has a message of its own
        // in place of the general one.
        QCOMPARE(general->Cégnév->State(), tvsError);
        QCOMPARE(general->Cégnév->StateString(), u"A társaság cégnevének megadása kötelező."_s);
        QCOMPARE(general->Székhely->State(), tvsError);
        QCOMPARE(general->Székhely->StateString(), u"A társaság székhelyének megadása kötelező."_s);
        QCOMPARE(general->KözpontiÜgyintézésHelye->StateString(), u"A központi ügyintézés helyének megadása kötelező."_s);

        // The other document types start with their own numbers: one partner of either kind in a
        // Bt, two shareholders in a Zrt, one Irodavezető in a bailiff's office.
        auto bt = NewFoundingDocument(tlotBtTársaságiSzerződés);
        QCOMPARE(bt->LétesítőOkirat->BtTársaságiSzerződés->Beltagok->Tag->Count(), 1);
        QCOMPARE(bt->LétesítőOkirat->BtTársaságiSzerződés->Kültagok->Tag->Count(), 1);
        QVERIFY(!bt->LétesítőOkirat->BtTársaságiSzerződés->Beltagok->Tag->CanDelete());
        auto zrt = NewFoundingDocument(tlotZrtAlapszabály);
        QCOMPARE(zrt->LétesítőOkirat->ZrtAlapszabály->Részvényesek->Részvényes->Count(), 2);
        auto vi = NewFoundingDocument(tlotVégrehajtóiIrodaAlapítóOkirat);
        QCOMPARE(vi->LétesítőOkirat->VégrehajtóiIrodaAlapítóOkirat->ÜgyvezetésKépviselet->Irodavezető->Count(), 1);
        // Two fewer than the eight children that loadingAndOrder lists for a Kft; a file of this
        // type with CégRövidNeve is refused there.
        QCOMPARE(ChildNames(vi->LétesítőOkirat->VégrehajtóiIrodaAlapítóOkirat->ÁltalánosAdatok->XMLNode()).size(), 6);
    }

    void prefixesInTheExport()
    {
        auto kft = NewFoundingDocument(tlotKftTársaságiSzerződés);
        const QString text = Export(*kft);
        // Empty elements are written here, not dropped, and the prefix goes with the element:
        // TagoltCím and Hely carry tc, Pénznem carries pn, their parents none.
        QVERIFY(text.contains(u"<Székhely><tc:TagoltCím><tc:Hely/></tc:TagoltCím></Székhely>"_s));
        QVERIFY(text.contains(u"<Törzstőke><Összeg><Számmal/><Betűvel/><pn:Pénznem/></Összeg></Törzstőke>"_s));
        // One contribution for each of the two members a new Kft starts with.
        QCOMPARE(text.count(u"<TörzsBetét><Összeg><Számmal/><Betűvel/><pn:Pénznem/></Összeg>"_s), 2);
        // Only the prefixes in use are declared. The filled export below adds cgjsz and orszag,
        // because Cégjegyzékszám and Ország have come in.
        QCOMPARE(DeclaredModules(text), (QStringList{u"pn"_s, u"tc"_s}));

        auto ec = NewFoundingDocument(tlotEgyéniCégAlapítóOkirat);
        QVERIFY(Export(*ec).contains(u"<nysz:NyilvántartásiSzám/>"_s));

        TKFTTag *member = Item<TKFTTag>(kft->LétesítőOkirat->KftTársaságiSzerződés->Tagok->Tag, 0);
        // Selects the company branch of the member's person data; the registry number is then
        // written into that branch.
        member->SzemélyAdatok->SetSzemélyTípus(sztCégmutató);
        member->SzemélyAdatok->Cégmutató->Cégjegyzékszám->SetLeafText(u"0109123456"_s);
        kft->LétesítőOkirat->KftTársaságiSzerződés->ÁltalánosAdatok->Székhely->TagoltCím->Ország->SetLeafText(u"HU"_s);
        const QString filled = Export(*kft);
        QVERIFY(filled.contains(u"<cgjsz:Cégjegyzékszám>0109123456</cgjsz:Cégjegyzékszám>"_s));
        // Ország was missing from the first export and appears once it holds a value. It stands
        // before Hely, which is still empty, so the schema decides the place.
        QVERIFY(filled.contains(u"<tc:TagoltCím><orszag:Ország>HU</orszag:Ország><tc:Hely/>"_s));
        QCOMPARE(DeclaredModules(filled), (QStringList{u"cgjsz"_s, u"orszag"_s, u"pn"_s, u"tc"_s}));
    }

    void loadingAndOrder()
    {
        auto open = [](const QString &Name) { return test::OpenFoundingFile(test::DataPath(u"founding/"_s + Name)); };
        try {
            // The message names the element that was not admitted, so the test can tell this
            // refusal from another cause of failure.
            open(u"vi-short-name.xml"_s);
            QFAIL("opened");
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), u"Hibás XML elem: <CégRövidNeve>"_s);
        }
        try {
            // Here the message carries no element name. The fixture named alike for a Bt does open
            // further down, where RendelkezésreBocsátás holds the date as its own text.
            open(u"kft-noncash-date.xml"_s);
            QFAIL("opened");
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), u"Hibás XML elem"_s);
        }

        auto names = open(u"kft-short-names.xml"_s);
        TÁltalánosAdatok *general = names->LétesítőOkirat->KftTársaságiSzerződés->ÁltalánosAdatok;
        // In the bound tree the premises and branches stand before the short names, even though
        // the export leaves them out while they hold nothing.
        QCOMPARE(ChildNames(general->XMLNode()),
                 (QStringList{u"Cégnév"_s, u"CégIdegenNeve"_s, u"Székhely"_s, u"KözpontiÜgyintézésHelye"_s, u"CégTelephelyek"_s,
                              u"CégFióktelepek"_s, u"CégRövidNeve"_s, u"CégIdegenRövidNeve"_s}));
        QCOMPARE(general->CégRövidNeve->NodeText(), u"Minta Építő Kft."_s);
        // Premises and branches are written only when they hold data.
        QString text = Export(*names);
        QVERIFY(!text.contains(u"CégTelephelyek"_s));
        QVERIFY(!text.contains(u"CégFióktelepek"_s));
        QVERIFY(text.indexOf(u"<KözpontiÜgyintézésHelye"_s) < text.indexOf(u"<CégRövidNeve>"_s));
        // One town is enough to bring the whole path of CégTelephelyek into the export; the
        // branches, still empty, stay out.
        static_cast<TTagoltCím *>(general->CégTelephelyek->Telephely->Items(0))->TagoltCím->Hely->SetLeafText(u"Eger"_s);
        text = Export(*names);
        QVERIFY(text.contains(u"<CégTelephelyek><Telephely><tc:TagoltCím><tc:Hely>Eger</tc:Hely>"_s));
        QVERIFY(!text.contains(u"CégFióktelepek"_s));

        auto vi = open(u"vi-member-kft-order.xml"_s);
        const IXMLNode member = vi->LétesítőOkirat->VégrehajtóiIrodaAlapítóOkirat->Tagok->Tag->Items(0)->XMLNode();
        // Szavazat comes before Üzletrész here, whereas a Kft member has Üzletrész, Részesedés,
        // Szavazat. The two orders must be kept apart.
        QCOMPARE(ChildNames(member), (QStringList{u"SzemélyAdatok"_s, u"TörzsBetét"_s, u"Szavazat"_s, u"Üzletrész"_s,
                                                  u"Részesedés"_s}));
        QCOMPARE(vi->LétesítőOkirat->VégrehajtóiIrodaAlapítóOkirat->Tagok->Tag->Count(), 2);

        auto bt = open(u"bt-noncash-date.xml"_s);
        auto *partner = Item<TBTTag>(bt->LétesítőOkirat->BtTársaságiSzerződés->Beltagok->Tag, 0);
        // In a Bt the hand-over is a date in the element's own text, so the item's type differs
        // from the one used for a Kft below.
        auto *item = Item<TTagNemPénzbeliVagyoniHozzájárulás>(partner->TörzsBetét->NemPénzbeliVagyoniHozzájárulás, 0);
        QCOMPARE(item->RendelkezésreBocsátás->NodeText(), u"2026-06-30"_s);
        QCOMPARE(item->RendelkezésreBocsátás->State(), tvsOK);

        auto kft = open(u"kft-noncash-choice.xml"_s);
        TNamedSequence *items =
            Item<TKFTTag>(kft->LétesítőOkirat->KftTársaságiSzerződés->Tagok->Tag, 0)->TörzsBetét->NemPénzbeliVagyoniHozzájárulás;
        QCOMPARE(items->Count(), 2);
        // In a Kft the hand-over is a choice between two children: the first item uses
        // Alapításkor, the second Dátumig, and either one alone makes the element valid.
        auto *first = Item<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással>(items, 0);
        auto *second = Item<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással>(items, 1);
        QVERIFY(first->RendelkezésreBocsátás->Alapításkor->IsTrue());
        QCOMPARE(first->RendelkezésreBocsátás->State(), tvsOK);
        QCOMPARE(second->RendelkezésreBocsátás->Dátumig->NodeText(), u"2026-06-30"_s);
        QCOMPARE(second->RendelkezésreBocsátás->State(), tvsOK);
    }

    void activities()
    {
        auto kft = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TTevékenységiKörök *activities = kft->LétesítőOkirat->KftTársaságiSzerződés->TevékenységiKörök;
        const QString listed = u"Számviteli, könyvvizsgálói, adószakértői tevékenység"_s;
        // The name is looked up in the code lists, so this relies on initTestCase having loaded
        // them.
        activities->Főtevékenység->SetLeafText(listed);
        QCOMPARE(activities->Főtevékenység->State(), tvsOK);
        activities->Főtevékenység->SetXMLNodeText(listed + u' ');
        // A single space at the end already makes the name unknown, but an unlisted activity is
        // only a warning and no error.
        QCOMPARE(activities->Főtevékenység->State(), tvsWarning);
        QCOMPARE(activities->Főtevékenység->StateString(), u"A tevékenység a megadott megnevezéssel nem ismert."_s);
        activities->Főtevékenység->SetXMLNodeText(listed + u' ');
        TNamedSequence *further = activities->TovábbiTevékenység;
        further->Items(0)->SetLeafText(u" Adatfeldolgozás"_s);
        // AddNewItemAfter returns the new item, so it can be filled in the same statement.
        further->AddNewItemAfter(further->Items(0))->SetLeafText(u"Egyéb"_s);

        TTevékenységiKörList list;
        // The entries share one code, so only the names can decide which of them are removed.
        for (const QString &name : {listed, u"Adatfeldolgozás"_s, u"Egyéb"_s, u"egyéb"_s, u"Webhoszting"_s})
            list.Add({u"0000"_s, name});
        // Names in use are removed even where the field has a space before or after them, but case
        // counts: Egyéb goes and egyéb stays. Webhoszting stays because no field uses it.
        activities->RemoveFromTevékenységiKörList(list);
        QStringList left;
        for (const TRTevékenységiKör &a : list)
            left.append(a.Megnevezés);
        // The order left in the list is not part of the check; sorted by character code, the
        // capital W comes before the small e.
        left.sort();
        QCOMPARE(left, (QStringList{u"Webhoszting"_s, u"egyéb"_s}));
    }

    void persons()
    {
        auto kft = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TLétesítőOkirat *root = kft->LétesítőOkirat;
        TKftTársaságiSzerződés *k = root->KftTársaságiSzerződés;
        // An audit firm is listed twice, among the natural persons and among the others, and its
        // responsible person is listed as a natural person too.
        TKönyvvizsgálóCégmutató *firm = k->Könyvvizsgáló->Cégmutató;
        QVERIFY(root->TermészetesSzemélyekNHList().contains(firm));
        QVERIFY(root->NemTermészetesSzemélyekNHList().contains(firm));
        QVERIFY(root->TermészetesSzemélyekNHList().contains(firm->FelelősSzemély));
        firm->Elnevezés->SetLeafText(u"Audit Kft."_s);
        FillNatural(firm->FelelősSzemély, u"Fekete Gábor"_s);
        TTSzemély asPerson;
        // Through the person interface the firm hands out its responsible person and not its own
        // name.
        static_cast<ITSzemély *>(firm)->GetTSzemély(asPerson);
        QCOMPARE(asPerson.Név, u"Fekete Gábor"_s);
        TNTSzemély asFirm;
        // Read as an organisation, the firm gives its own name, an empty registration number since
        // none was filled in, and the responsible person as KépviseletreJogosult.
        firm->GetNTSzemély(asFirm);
        QCOMPARE(asFirm.Elnevezés, u"Audit Kft."_s);
        QVERIFY(asFirm.NyilvántartásiSzám.isEmpty());
        QCOMPARE(asFirm.KépviseletreJogosult.Név, u"Fekete Gábor"_s);

        // A Cégvezető is itself the listed person; there is no branch in between as there is with
        // the auditor.
        auto *manager = Item<TCégvezető>(k->Cégvezetők->Cégvezető, 0);
        QVERIFY(root->TermészetesSzemélyekNHList().contains(manager));
        manager->Név->SetLeafText(u"Kiss Péter"_s);
        manager->Lakcím->TagoltCím->Hely->SetLeafText(u"Budapest"_s);
        TTSzemély read;
        manager->GetTSzemély(read);
        QCOMPARE(read.Név, u"Kiss Péter"_s);
        // One filled address is read as one entry in the record.
        QCOMPARE(read.Címek.size(), 1);
        TTSzemély noAddress;
        noAddress.Név = u"Nagy Éva"_s;
        // Writing a record replaces the whole person: the record has no address, so the town set
        // before is cleared and does not stay beside the new name.
        manager->SetTSzemély(noAddress);
        QCOMPARE(manager->Név->NodeText(), u"Nagy Éva"_s);
        QVERIFY(!manager->Lakcím->TagoltCím->Changed());
    }

    void displaysAndChoices()
    {
        auto kft = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TKftTársaságiSzerződés *k = kft->LétesítőOkirat->KftTársaságiSzerződés;
        TKönyvvizsgáló *auditor = k->Könyvvizsgáló;
        // Computing the state settles the flag: an auditor nobody has touched shows no status.
        kft->LétesítőOkirat->State();
        QVERIFY(!auditor->StatusDisplayEnabled());
        // The choice alone, with no field filled, is enough: after the next computation the
        // auditor shows its status and its missing term dates are errors.
        auditor->SetSzemélyTípus(sztTermészetesSzemély);
        kft->LétesítőOkirat->State();
        QVERIFY(auditor->StatusDisplayEnabled());
        QCOMPARE(auditor->State(), tvsError);
        QCOMPARE(auditor->MegbízatásKezdete->StateString(), u"A megbízatás kezdetének megadása kötelező."_s);
        QCOMPARE(auditor->MegbízatásVége->StateString(), u"A megbízatás végének megadása kötelező."_s);
        // With a name given, the person asks for the chamber number as well.
        auditor->TermészetesSzemély->Név->SetLeafText(u"Tóth Ede"_s);
        QCOMPARE(auditor->TermészetesSzemély->KamaraiNyilvántartásiSzám->StateString(),
                 u"A kamarai nyilvántartási szám megadása kötelező."_s);

        // The flag, answered either way, makes the first company manager mandatory.
        TCégvezetőkKépviseletiJogMegadható *managers = k->Cégvezetők;
        QVERIFY(!managers->Cégvezető->Items(0)->Mandatory());
        // Even the answer false counts as data; the minimum of the sequence rises to 1 once the
        // root's state has been computed.
        managers->ÁltalánosKépviseletiJogBiztosítható->SetLeafText(u"false"_s);
        kft->LétesítőOkirat->State();
        QCOMPARE(managers->Cégvezető->MinOccurrences(), 1);
        QVERIFY(managers->Cégvezető->Items(0)->Mandatory());
        // The item is still blank, so being mandatory turns it into an error.
        QCOMPARE(managers->Cégvezető->Items(0)->State(), tvsError);

        // An expert firm's responsible person needs no chamber number.
        auto zrt = NewFoundingDocument(tlotEgyszemélyesZrtAlapszabály);
        TNemPénzbeliVagyoniHozzájárulásÉrtékelése *valuation =
            zrt->LétesítőOkirat->EgyszemélyesZrtAlapszabály->AlapTőke->Értékelés;
        zrt->LétesítőOkirat->State();
        // With nothing filled in, the valuation is irrelevant and shows no status.
        QCOMPARE(valuation->State(), tvsIrrelevant);
        QVERIFY(!valuation->StatusDisplayEnabled());
        FillNatural(valuation->Cégmutató->FelelősSzemély, u"Szabó Ida"_s);
        QCOMPARE(valuation->Cégmutató->FelelősSzemély->State(), tvsOK);
        // Completes the firm's branch, so that the error expected below cannot come from a gap in
        // it.
        valuation->Cégmutató->Elnevezés->SetLeafText(u"Értékelő Kft."_s);
        valuation->Cégmutató->Cégjegyzékszám->SetLeafText(u"0109123456"_s);
        valuation->Cégmutató->Székhely->TagoltCím->Hely->SetLeafText(u"Pécs"_s);
        // Fills the other branch too. No type is chosen, so both branches hold data at once, and
        // that is what the valuation refuses.
        FillNatural(valuation->TermészetesSzemély, u"Kovács Béla"_s);
        zrt->LétesítőOkirat->State();
        QVERIFY(valuation->StatusDisplayEnabled());
        QCOMPARE(valuation->State(), tvsError);
        QCOMPARE(valuation->StateString(), u"Vagy a természetes, vagy a nem természetes személy választandó."_s);
    }

    // Files the chain rewrote bind, and the rewritten values stand in the fields.
    void upgradeMeetsModel()
    {
        // Filled by OpenFoundingFile before the binding, so it is set when the document comes
        // back.
        bool upgraded = false;
        std::unique_ptr<TFoundingFile> kft;
        // Catching here puts the exception's own text into the test log; QFAIL then leaves the
        // function, so kft is not used while empty.
        try {
            kft = test::OpenFoundingFile(test::DataPath(u"founding/kft-4.25.1-model.xml"_s), &upgraded);
        } catch (const Exception &e) {
            QFAIL(qPrintable(e.Message()));
        }
        QVERIFY(upgraded);
        // The rewriting counts as a modification; a file that needs none stays unmodified, as
        // roundTrip checks.
        QVERIFY(kft->Document->IsDocumentModified());
        TKftTársaságiSzerződés *k = kft->LétesítőOkirat->KftTársaságiSzerződés;
        QCOMPARE(k->TörzsTőke->Összeg->Számmal->NodeText(), u"3000000"_s);
        // The two shares are 60 and 40, together the whole.
        QCOMPARE(Item<TKFTTag>(k->Tagok->Tag, 0)->Üzletrész->ÜzletrészMértéke->NodeText(), u"60"_s);
        QCOMPARE(Item<TKFTTag>(k->Tagok->Tag, 1)->Üzletrész->ÜzletrészMértéke->NodeText(), u"40"_s);
        auto *first = Item<TKFTTag>(k->Tagok->Tag, 0);
        QCOMPARE(first->TörzsBetét->Összeg->Számmal->NodeText(), u"2000000"_s);
        // The cash due before registration, 500000, is a part of this member's contribution of
        // 2000000.
        QCOMPARE(first->TörzsBetét->PénzbeliVagyoniBetét->BejegyzésigSzolgáltatandóÖsszeg->Számmal->NodeText(), u"500000"_s);
        QCOMPARE(Item<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással>(first->TörzsBetét->NemPénzbeliVagyoniHozzájárulás, 0)
                     ->RendelkezésreBocsátás->Dátumig->NodeText(),
                 u"2026-06-30"_s);
        QCOMPARE(k->TevékenységiKörök->Főtevékenység->NodeText(), u"Számítógépes programozás"_s);
        QCOMPARE(k->TevékenységiKörök->TovábbiTevékenység->Items(0)->NodeText(), u"Adatfeldolgozás"_s);
        TNamedSequence *managers = k->ÜgyvezetésKépviselet->Ügyvezető;
        QCOMPARE(managers->Count(), 2);
        auto *m0 = Item<TKFTÜgyvezető>(managers, 0);
        QVERIFY(m0->Megbízatás->MegbízatásTípusa->IsMunkaviszony());
        QCOMPARE(m0->Megbízatás->MegbízatásIdeje->MegbízatásKezdete->NodeText(), u"2026-01-01"_s);
        QVERIFY(m0->KépviseletiJog->IsÖnálló());
        // The second manager has a start date of its own, a month after the first, so the items
        // were not mixed up.
        QCOMPARE(Item<TKFTÜgyvezető>(managers, 1)->Megbízatás->MegbízatásIdeje->MegbízatásKezdete->NodeText(), u"2026-02-01"_s);
        QCOMPARE(k->EgyüttesKépviselet->Együttes->Count(), 1);
        QCOMPARE(Item<TMegbízott>(k->FelügyelőBizottság->FelügyelőBizottságiTag, 0)
                     ->Megbízatás->MegbízatásIdeje->MegbízatásKezdete->NodeText(),
                 u"2026-01-01"_s);
        TKönyvvizsgálóTermészetesSzemély *responsible = k->Könyvvizsgáló->Cégmutató->FelelősSzemély;
        QCOMPARE(responsible->Név->NodeText(), u"Fekete Gábor"_s);
        QCOMPARE(responsible->Lakcím->TagoltCím->Hely->NodeText(), u"Pécs"_s);
        // The number is kept as text; its leading zeros would be lost in an integer.
        QCOMPARE(responsible->KamaraiNyilvántartásiSzám->NodeText(), u"005123"_s);
        QCOMPARE(k->Kelt->Dátum->NodeText(), u"2026-02-27"_s);

        std::unique_ptr<TFoundingFile> single;
        try {
            // The variable still holds true from the first file, but opening overwrites it, so the
            // check below speaks of this file.
            single = test::OpenFoundingFile(test::DataPath(u"founding/eszkft-4.25.1-model.xml"_s), &upgraded);
        } catch (const Exception &e) {
            QFAIL(qPrintable(e.Message()));
        }
        QVERIFY(upgraded);
        TEgyszemélyesKftAlapítóOkirat *e = single->LétesítőOkirat->ESzKftAlapítóOkirat;
        // Checked before use: a failed QVERIFY leaves the function, so the lines below do not go
        // through a null pointer.
        QVERIFY(e);
        QCOMPARE(e->TörzsTőke->Összeg->Számmal->NodeText(), u"3000000"_s);
        // With a single founder the contribution equals the whole capital, 3000000.
        QCOMPARE(e->Alapító->TörzsBetét->Összeg->Számmal->NodeText(), u"3000000"_s);
        QCOMPARE(e->TevékenységiKörök->Főtevékenység->NodeText(), u"Könyvelés"_s);
        QVERIFY(Item<TKFTÜgyvezető>(e->ÜgyvezetésKépviselet->Ügyvezető, 0)->Megbízatás->MegbízatásIdeje->Határozatlan->IsTrue());
        QCOMPARE(e->Könyvvizsgáló->Cégmutató->FelelősSzemély->Lakcím->TagoltCím->Hely->NodeText(), u"Győr"_s);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("Kft") << u"kft-filled.xml"_s;
        QTest::newRow("Zrt") << u"zrt-filled.xml"_s;
    }

    void roundTrip()
    {
        QFETCH(QString, fixture);
        QTemporaryDir dir;
        auto file = test::OpenFoundingFile(test::DataPath(u"founding/"_s + fixture));
        // Opening and binding alone must not mark the document as modified.
        QVERIFY(!file->Document->IsDocumentModified());
        const QStringList before = States(*file);
        // Keeps the later comparison from passing on two nearly empty lists.
        QVERIFY(before.size() > 100);
        const QString first = dir.filePath(u"first.xml"_s);
        // The time is handed in, so the written stamp is known in advance: 8, 5 and 9 come out as
        // 08:05:09 with a Z for UTC.
        WriteFoundingFile(*file, first, QDateTime(QDate(2026, 3, 1), QTime(8, 5, 9), Qt::UTC));
        auto reopened = test::OpenFoundingFile(first);
        QVERIFY(!reopened->Document->IsDocumentModified());
        // Every path, state and hint must survive writing and reading; States sorts its result, so
        // the order of registration plays no part.
        QCOMPARE(States(*reopened), before);
        const QString second = dir.filePath(u"second.xml"_s);
        // Another time than for the first file, so that the check below proves the stamp comes
        // from this call.
        WriteFoundingFile(*reopened, second, QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0), Qt::UTC));
        QString text = ReadText(second);
        QVERIFY(text.contains(u"2026-03-02T09:00:00Z"_s));
        // The stamp is the one difference allowed. With it put back to the first time the two
        // texts must be equal, so writing a reopened file adds or loses nothing.
        text.replace(u"2026-03-02T09:00:00Z"_s, u"2026-03-01T08:05:09Z"_s);
        QCOMPARE(text, ReadText(first));
    }

    void checks_data()
    {
        // The first column picks a branch in checks(), the second is the hint that branch must end
        // with. A new row needs a branch there, or no handler is selected and the test fails.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("Kft member's contribution") << u"kft-contribution"_s
            << u"A pénzbeli vagyoni betét vagy legalább egy nem pénzbeli vagyoni hozzájárulás megadása kötelező."_s;
        QTest::newRow("Bt partner's contribution") << u"bt-contribution"_s
            << u"A pénzbeli vagyoni hozzájárulás vagy legalább egy nem pénzbeli vagyoni hozzájárulás megadása kötelező."_s;
        QTest::newRow("capital") << u"capital"_s
            << u"A pénzbeli vagyoni betét vagy a nem pénzbeli vagyoni hozzájárulás megadása kötelező."_s;
        QTest::newRow("place of payment") << u"payment-place"_s << u"Hibás XML érték. Node: BefizetésHelye"_s;
        QTest::newRow("share production") << u"production"_s << u"Hibás XML érték. Node: Előállítása"_s;
        const QString handOver =
            u"A rendelkezésre bocsátás vagy alapításkor, vagy a megadott dátumig történhet. A két eset kizárja egymást."_s;
        QTest::newRow("hand-over, both") << u"handover-both"_s << handOver;
        // With neither child the element holds nothing: its own mandatory message.
        QTest::newRow("hand-over, neither") << u"handover-neither"_s
                                            << u"A rendelkezésre bocsátás időpontjának megadása kötelező."_s;
        // Both children filled gives the message about the exclusive choice; neither gives the
        // element's own mandatory message, as with the hand-over.
        const QString duration = u"A működés időtartama vagy határozatlan lehet, vagy végdátummal rendelkezhet."_s;
        QTest::newRow("duration, both") << u"duration-both"_s << duration;
        QTest::newRow("duration, neither") << u"duration-neither"_s << u"A működés időtartamának megadása kötelező."_s;
        QTest::newRow("Zrt shareholder's contribution") << u"zrt-contribution"_s << u"A társaság vagyonának megadása kötelező."_s;
        // Here one message serves both mistakes, unlike the duration and the hand-over above.
        const QString zrtBranches = u"Vagy az ügyvezető(k) személye, vagy a vezérigazgató meghatározandó."_s;
        QTest::newRow("Zrt management, neither") << u"zrt-management-neither"_s << zrtBranches;
        QTest::newRow("Zrt management, both") << u"zrt-management-both"_s << zrtBranches;
        QTest::newRow("sole proprietorship, both") << u"ec-management-both"_s
            << u"Vagy magbízatás, vagy az ügyvezető(k) személye meghatározandó. A két eset kizárja egymást."_s;
        QTest::newRow("right of representation") << u"representation"_s << u"Hibás XML érték. Node: KépviseletiJog"_s;
        QTest::newRow("partner's representation") << u"partner-representation"_s << u"Hibás XML érték. Node: Képviselet"_s;
        QTest::newRow("company manager without the flag") << u"manager-flag"_s
            << u"Cégvezető megadása esetén a képviseleti jog meghatározása kötelező."_s;
        QTest::newRow("audit firm's responsible person") << u"audit-firm"_s
            << u"A felelős személy kamarai nyilvántartási számának megadása kötelező."_s;
        QTest::newRow("supervisory-board member") << u"board-member"_s
            << u"A további felügyelőbizottsági tag adatainak megadása kötelező, vagy az elem törlendő."_s;
    }

    void checks()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        // Points into one of the documents below and owns nothing; those are held to the end of
        // the function, so it stays valid for the final checks.
        TtvNodeHandler *h = nullptr;
        auto kft = NewFoundingDocument(tlotKftTársaságiSzerződés);
        auto bt = NewFoundingDocument(tlotBtTársaságiSzerződés);
        auto zrt = NewFoundingDocument(tlotZrtAlapszabály);
        auto ec = NewFoundingDocument(tlotEgyéniCégAlapítóOkirat);
        TKftTársaságiSzerződés *k = kft->LétesítőOkirat->KftTársaságiSzerződés;
        TKFTTag *member = Item<TKFTTag>(k->Tagok->Tag, 0);
        auto *nonCash =
            Item<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással>(member->TörzsBetét->NemPénzbeliVagyoniHozzájárulás, 0);
        TZrtAlapszabály *z = zrt->LétesítőOkirat->ZrtAlapszabály;
        if (what == u"kft-contribution"_s) {
            // Only the total is filled, so the element holds data but neither a cash nor a
            // non-cash contribution, which is the case under test.
            FillMoney(member->TörzsBetét->Összeg);
            h = member->TörzsBetét;
        } else if (what == u"bt-contribution"_s) {
            auto *partner = Item<TBTTag>(bt->LétesítőOkirat->BtTársaságiSzerződés->Beltagok->Tag, 0);
            // A partner's total is called Összege, not Összeg as with a Kft member; the situation
            // is otherwise the same.
            FillMoney(partner->TörzsBetét->Összege);
            h = partner->TörzsBetét;
        } else if (what == u"capital"_s) {
            // Again only the total: the company's capital has its own message for the missing
            // parts.
            FillMoney(k->TörzsTőke->Összeg);
            h = k->TörzsTőke;
        } else if (what == u"payment-place"_s) {
            // This text is neither of the two values the field knows, so both queries below answer
            // false and the state is an error.
            member->TörzsBetét->PénzbeliVagyoniBetét->BefizetésHelye->SetLeafText(u"Pénztár"_s);
            h = member->TörzsBetét->PénzbeliVagyoniBetét->BefizetésHelye;
            QVERIFY(!member->TörzsBetét->PénzbeliVagyoniBetét->BefizetésHelye->IsPénzforgalmiSzámla());
            QVERIFY(!member->TörzsBetét->PénzbeliVagyoniBetét->BefizetésHelye->IsHáziPénztár());
        } else if (what == u"production"_s) {
            // Any other word than the known one is refused, and IsNyomdai does not take it for a
            // match.
            z->Részvény->Előállítása->SetLeafText(u"Papír"_s);
            h = z->Részvény->Előállítása;
            QVERIFY(!z->Részvény->Előállítása->IsNyomdai());
        } else if (what.startsWith(u"handover"_s)) {
            // Naming the item puts it in use, so its hand-over matters. In the row with neither
            // choice this is the only field filled.
            nonCash->Megnevezés->SetLeafText(u"Gépkocsi"_s);
            if (what == u"handover-both"_s) {
                nonCash->RendelkezésreBocsátás->Alapításkor->SetLeafText(u"true"_s);
                nonCash->RendelkezésreBocsátás->Dátumig->SetLeafText(u"2026-06-30"_s);
            }
            h = nonCash->RendelkezésreBocsátás;
        } else if (what.startsWith(u"duration"_s)) {
            // The row with neither child leaves the element untouched and still expects an error,
            // since the duration is mandatory from the start.
            if (what == u"duration-both"_s) {
                k->MűködésIdőtartama->Határozatlan->SetLeafText(u"true"_s);
                k->MűködésIdőtartama->VégDátum->SetLeafText(u"2030-12-31"_s);
            }
            h = k->MűködésIdőtartama;
        } else if (what == u"zrt-contribution"_s) {
            // Nothing is filled in: a new shareholder's contribution is in error as it stands.
            h = Item<TZRTTag>(z->Részvényesek->Részvényes, 0)->TörzsBetét;
        } else if (what == u"zrt-management-neither"_s) {
            // Choosing the managers' branch without filling it leaves the management undecided.
            z->ÜgyvezetésKépviselet->SetÜgyvezetőTípus(utÜgyvezető);
            h = z->ÜgyvezetésKépviselet;
        } else if (what == u"zrt-management-both"_s) {
            // Managers and Vezérigazgató are both filled in full, so the message can come only
            // from the two standing side by side.
            FillManager(Item<TÜgyvezető>(z->ÜgyvezetésKépviselet->Ügyvezető, 0));
            FillNatural(z->ÜgyvezetésKépviselet->Vezérigazgató, u"Vezér Vilma"_s);
            FillTerm(z->ÜgyvezetésKépviselet->Vezérigazgató->Megbízatás->MegbízatásIdeje);
            h = z->ÜgyvezetésKépviselet;
        } else if (what == u"ec-management-both"_s) {
            TECÜgyvezetés *m = ec->LétesítőOkirat->EgyéniCégAlapítóOkirat->ÜgyvezetésKépviselet;
            // Megbízatás takes the term directly here. Together with a complete manager it makes
            // up the two cases that exclude each other.
            FillTerm(m->Megbízatás);
            FillManager(Item<TÜgyvezető>(m->Ügyvezető, 0));
            h = m;
        } else if (what == u"representation"_s) {
            auto *manager = Item<TKFTÜgyvezető>(k->ÜgyvezetésKépviselet->Ügyvezető, 0);
            // The value is compared with case: Önálló is accepted elsewhere in these tests, the
            // small first letter is not.
            manager->KépviseletiJog->SetLeafText(u"önálló"_s);
            h = manager->KépviseletiJog;
        } else if (what == u"partner-representation"_s) {
            auto *partner = Item<TBTTag>(bt->LétesítőOkirat->BtTársaságiSzerződés->Beltagok->Tag, 0);
            // A partner's field follows the same rule, but its message names Képviselet as the
            // node.
            partner->Ügyvezetés->Képviselet->SetLeafText(u"önálló"_s);
            h = partner->Ügyvezetés->Képviselet;
        } else if (what == u"manager-flag"_s) {
            // A named manager with the flag unanswered is an error of the parent;
            // displaysAndChoices covers the reverse, the flag answered without a manager.
            Item<TCégvezető>(k->Cégvezetők->Cégvezető, 0)->Név->SetLeafText(u"Kiss Péter"_s);
            h = k->Cégvezetők;
        } else if (what == u"audit-firm"_s) {
            TKönyvvizsgálóCégmutató *firm = k->Könyvvizsgáló->Cégmutató;
            firm->Elnevezés->SetLeafText(u"Audit Kft."_s);
            firm->FelelősSzemély->Név->SetLeafText(u"Fekete Gábor"_s);
            // The state is read from the number field, though the rule that puts this message
            // there concerns the firm around it.
            h = firm->FelelősSzemély->KamaraiNyilvántartásiSzám;
            // The firm is made mandatory and computed before the field is asked, so the field
            // shows the message for a firm's responsible person and not the one an auditor gets as
            // a natural person.
            MakeMandatory(firm, QString());
            firm->State();
        } else if (what == u"board-member"_s) {
            TNamedSequence *board = k->FelügyelőBizottság->FelügyelőBizottságiTag;
            // An added item must be filled or deleted again, so leaving it blank is an error; the
            // new one stands at index 1, right behind the first.
            board->AddNewItemAfter(board->Items(0));
            h = board->Items(1);
        }
        // Still null if the row's name matched no branch above; the check stops the test before
        // the pointer is used.
        QVERIFY(h);
        QCOMPARE(h->State(), tvsError);
        QCOMPARE(h->StateString(), message);
    }
};

QTEST_GUILESS_MAIN(TestFoundingContent)

#include "tst_FoundingContent.moc"
