/*
 * Checks how ConvertFirmDependentData turns the company-form-dependent sections of a register
 * extract into those of a change request. Convert wraps a fragment of section XML in a minimal
 * extract, runs the conversion into a fresh request and returns the resulting container. The tests
 * flatten that container with Tree and compare it with an expected string, so element order,
 * attributes and leftovers count as much as values.
 */
#include "ModelSupport.h"
#include "platform/xml/XMLDoc.h"
#include "request/OConvertFirmDependentData.h"

#include <QTest>

using namespace tv;
using namespace tv::request;
using namespace Qt::StringLiterals;
using tv::test::Tree;

namespace {

// A compact form of a subtree: Name[attr=value,...]=text or Name(child;child), comments
// as #comment:text.
// The request's company-form-dependent data converted from an extract whose
// "CégformátólFüggőAdatok" holds Sections.
IXMLNode Convert(const QString &Sections)
{
    // The container gets a rovat attribute on purpose: the expected trees start with a bare
    // container name, so an attribute carried over would fail them.
    const IXMLDocument extract = IXMLDocument::LoadFromXML(
        u"<Cégjegyzék><Kiadmány><CégformátólFüggőAdatok rovat=\"x\">%1</CégformátólFüggőAdatok></Kiadmány></Cégjegyzék>"_s
            .arg(Sections));
    IXMLDocument target = IXMLDocument::Create();
    const IXMLNode request = target.AddChild(u"VáltozásbejegyzésiKérelem"_s);
    // The two siblings stand in the request before the conversion, so that sectionFilter can check
    // where the new container is placed.
    request.AddChild(u"Adatlap"_s);
    request.AddChild(u"ÁltalánosAdatok"_s);
    ConvertFirmDependentData(extract.DocumentElement().FirstChild(), request);
    // Relies on the converter adding its container as the last child. The assertion below guards
    // this only in builds where Q_ASSERT is active.
    const IXMLNode dependent = request.LastChild();
    Q_ASSERT(dependent.NodeName() == u"CégformátólFüggőAdatok"_s);
    return dependent;
}

// The attribute that marks an entry as current. The tests put it into their XML through %1, and
// one arg call fills every %1 of a fragment.
const char16_t Current[] = u"állapot=\"Hatályos\"";

} // namespace

class TestOConvertFirmDependentData final : public QObject
{
    Q_OBJECT

private slots:
    // Each rule on one small section; the tree is the whole converted data.
    void sectionRules_data()
    {
        QTest::addColumn<QString>("sections");
        QTest::addColumn<QString>("tree");
        const QString cur = QString::fromUtf16(Current);
        // The section is renamed and keeps rovat and fejléc but loses más. In the entry,
        // AlrovatSorszám 3 becomes CégjegyzékAlrovatszám=3 and moves with the person into a new
        // Zálogkötelezett. The input has the number before the person, the result the person
        // before the number. The date stays outside the wrapper, while Összeg and the állapot
        // attribute disappear.
        QTest::newRow("lien: pledgor wrapped, renamed number, moved children reversed")
            << uR"X(<ÜzletrészenAlapítottZálogjogAdatai rovat="2(09)" fejléc="F" más="x"><Alrovat %1 sorszám="1">
                   <AlrovatSorszám>3</AlrovatSorszám><TermészetesSzemély><Személymutató><Név>A</Név></Személymutató>
                   </TermészetesSzemély><VáltozásIdőpontja>2021-05-06</VáltozásIdőpontja><Összeg>5</Összeg></Alrovat>
                   </ÜzletrészenAlapítottZálogjogAdatai>)X"_s.arg(cur)
            << u"CégformátólFüggőAdatok(ÜzletrészenJelzálog[rovat=2(09),fejléc=F](Alrovat[sorszám=1]("
               u"Zálogkötelezett(TermészetesSzemély(Személymutató(Név=A));CégjegyzékAlrovatszám=3);"
               u"VáltozásIdőpontja=2021-05-06)))"_s;
        // "25,5." loses its trailing full stop, yet " 40 " keeps its spaces. A representative's
        // name turns into "igen", while a blank one leaves an empty element. Üzletrész is dropped
        // as unknown, and the entry marked Törölt goes as a whole.
        QTest::newRow("members: voting share, joint representative, unknown element, old entry")
            << uR"X(<KftTagokAdatai><Alrovat %1><SzavazatiJogMértéke>25,5.</SzavazatiJogMértéke>
                   <KözösKépviselő>Minta Péter</KözösKépviselő><Üzletrész>60</Üzletrész></Alrovat>
                   <Alrovat %1><SzavazatiJogMértéke> 40 </SzavazatiJogMértéke><KözösKépviselő> </KözösKépviselő></Alrovat>
                   <Alrovat állapot="Törölt"><SzavazatiJogMértéke>1</SzavazatiJogMértéke></Alrovat></KftTagokAdatai>)X"_s
                   .arg(cur)
            << u"CégformátólFüggőAdatok(KftTagokAdatai(Alrovat(SzavazatiJogMértéke=25,5;KözösKépviselő=igen);"
               u"Alrovat(SzavazatiJogMértéke= 40 ;KözösKépviselő)))"_s;
        // The share's Név becomes Szövegesen and Darab stays; Sorozatszám is not among the known
        // parts and goes.
        QTest::newRow("registered shares: name as wording, only the share's known parts")
            << uR"X(<NévreSzólóRészvények><Alrovat %1><Részvény><Név>Törzsrészvény</Név><Darab>10</Darab>
                   <Sorozatszám>A</Sorozatszám></Részvény></Alrovat></NévreSzólóRészvények>)X"_s.arg(cur)
            << u"CégformátólFüggőAdatok(NévreSzólóRészvények(Alrovat(Részvény(Szövegesen=Törzsrészvény;Darab=10))))"_s;
        // The state is tested on the inner entries too: the one with Darab 5 stays without its
        // Kelet, and the Törölt one with Darab 1 goes although the entry around it is current.
        QTest::newRow("share series: current series only, renamed")
            << uR"X(<RészvényekSzámaNévértéke><Alrovat %1><Részvény><Alrovat %1><Darab>5</Darab><Kelet>x</Kelet>
                   </Alrovat><Alrovat állapot="Törölt"><Darab>1</Darab></Alrovat></Részvény></Alrovat>
                   </RészvényekSzámaNévértéke>)X"_s.arg(cur)
            << u"CégformátólFüggőAdatok(RészvényekSzámaNévértéke(Alrovat(RészvényAdatok(Alrovat(Darab=5)))))"_s;
        // Személymutató is lifted out of TermészetesSzemély and put before the date. The second
        // entry has no person at all and still gets an empty Személymutató in first place.
        QTest::newRow("sole owner: person index first, empty when missing")
            << uR"X(<Cégtulajdonos><Alrovat %1><VáltozásIdőpontja>2020-01-01</VáltozásIdőpontja>
                   <TermészetesSzemély><Személymutató><Név>B</Név></Személymutató></TermészetesSzemély></Alrovat>
                   <Alrovat %1><VáltozásIdőpontja>2020-01-02</VáltozásIdőpontja></Alrovat></Cégtulajdonos>)X"_s.arg(cur)
            << u"CégformátólFüggőAdatok(Cégtulajdonos(Alrovat(Személymutató(Név=B);VáltozásIdőpontja=2020-01-01);"
               u"Alrovat(Személymutató;VáltozásIdőpontja=2020-01-02)))"_s;
        // Both results lose TermészetesSzemély and hold both elements, but in different order.
        // With a person index present the extent, 50, follows it; with neither in the input, the
        // empty extent comes first and the empty index after it.
        QTest::newRow("bailiff member: voting extent out of the person")
            << uR"X(<VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai><Alrovat %1><Személymutató><Név>C</Név>
                   </Személymutató><TermészetesSzemély><SzavazatiJogTerjedelme>50</SzavazatiJogTerjedelme>
                   </TermészetesSzemély></Alrovat><Alrovat %1><TermészetesSzemély/></Alrovat>
                   </VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai>)X"_s.arg(cur)
            << u"CégformátólFüggőAdatok(VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai("
               u"Alrovat(Személymutató(Név=C);SzavazatiJogTerjedelme=50);Alrovat(SzavazatiJogTerjedelme;Személymutató)))"_s;
        // The new name of Típus depends on the section: the same element ends up as VállalatTípus,
        // RtÜgyvezetésTípusa or VízgazdálkodásiTársulatTípus.
        QTest::newRow("types and foreign company form renamed")
            << uR"X(<VállalatTípusa><Alrovat %1><Típus>állami</Típus></Alrovat></VállalatTípusa>
                   <ÜgyvezetésTípusa><Alrovat %1><Típus>igazgatóság</Típus></Alrovat></ÜgyvezetésTípusa>
                   <VízgazdálkodásiTársulatTípusa><Alrovat %1><Típus>vízi</Típus></Alrovat></VízgazdálkodásiTársulatTípusa>
                   <KülföldiVállalkozásAdatai><Alrovat %1><Cégforma>GmbH</Cégforma></Alrovat></KülföldiVállalkozásAdatai>)X"_s
                   .arg(cur)
            << u"CégformátólFüggőAdatok(VállalatTípusa(Alrovat(VállalatTípus=állami));"
               u"ÜgyvezetésTípusa(Alrovat(RtÜgyvezetésTípusa=igazgatóság));"
               u"VízgazdálkodásiTársulatTípusa(Alrovat(VízgazdálkodásiTársulatTípus=vízi));"
               u"KülföldiVállalkozásAdatai(Alrovat(KülföldiCégforma=GmbH)))"_s;
        // "1052 Budapest" is split into Irsz=1052 and Hely=Budapest; "Wien" has no leading
        // postcode, so only Hely is written. The second address lies deeper, inside Cégmutató and
        // CégAzonosító. Both new addresses begin with a comment node that marks them as converted.
        QTest::newRow("authority and representative firm addresses structured")
            << uR"X(<KülföldiVállalkozástNyilvántartóHatóság><Alrovat %1><Név>Registry</Név>
                   <ÖsszetettCím>1052 Budapest</ÖsszetettCím></Alrovat></KülföldiVállalkozástNyilvántartóHatóság>
                   <KülföldiVállalkozásKépviselője><Alrovat %1><Cégmutató><CégAzonosító><Név>X</Név>
                   <ÖsszetettCím>Wien</ÖsszetettCím></CégAzonosító></Cégmutató></Alrovat>
                   </KülföldiVállalkozásKépviselője>)X"_s.arg(cur)
            << u"CégformátólFüggőAdatok(KülföldiVállalkozástNyilvántartóHatóság(Alrovat(Név=Registry;"
               u"TagoltCím(#comment:Konvertált ÖsszetettCím;Irsz=1052;Hely=Budapest)));"
               u"KülföldiVállalkozásKépviselője(Alrovat(Cégmutató(CégAzonosító(Név=X;"
               u"TagoltCím(#comment:Konvertált ÖsszetettCím;Hely=Wien))))))"_s;
        // Here the renamed element sits one level below the entry, inside KözjegyzőTagokAdatai.
        QTest::newRow("notary member: voting extent renamed")
            << uR"X(<KözjegyzőiIrodaTagjai><Alrovat %1><KözjegyzőTagokAdatai><SzavazatiJogTerjedelmeSzázalék>30</SzavazatiJogTerjedelmeSzázalék>
                   </KözjegyzőTagokAdatai></Alrovat></KözjegyzőiIrodaTagjai>)X"_s.arg(cur)
            << u"CégformátólFüggőAdatok(KözjegyzőiIrodaTagjai(Alrovat(KözjegyzőTagokAdatai("
               u"SzavazatiJogTerjedelme=30))))"_s;
    }
    void sectionRules()
    {
        QFETCH(QString, sections);
        QFETCH(QString, tree);
        QCOMPARE(Tree(Convert(sections)), tree);
    }

    // Only known sections with a current entry stay, in the extract's order; the
    // operating mode, the sections a change request does not hold and the attributes of
    // the container go.
    void sectionFilter()
    {
        const QString cur = QString::fromUtf16(Current);
        // Two sections go although their entries are current: EuRtElőzőSzékhelySzerintiAdatok and
        // Tevékenység. ÁtváltoztathatóKötvények goes because its only entry is Törölt. The entry
        // of HirdetményekKözzététele has no állapot attribute and stays, so a missing state counts
        // as current.
        const IXMLNode dependent = Convert(
            uR"X(<RtMűködésiMód><Alrovat %1><Zárt/></Alrovat></RtMűködésiMód>
                <Részvényátruházás><Alrovat %1><Korlátozás>igen</Korlátozás></Alrovat></Részvényátruházás>
                <EuRtElőzőSzékhelySzerintiAdatok><Alrovat %1><Név>Régi</Név></Alrovat></EuRtElőzőSzékhelySzerintiAdatok>
                <Tevékenység><Alrovat %1><Szöveg>x</Szöveg></Alrovat></Tevékenység>
                <ÁtváltoztathatóKötvények><Alrovat állapot="Törölt"><Kötvény/></Alrovat></ÁtváltoztathatóKötvények>
                <!-- megjegyzés -->
                <HirdetményekKözzététele><Alrovat><KözzétételMódja>honlap</KözzétételMódja></Alrovat>
                </HirdetményekKözzététele>)X"_s.arg(cur));
        QCOMPARE(Tree(dependent), u"CégformátólFüggőAdatok(Részvényátruházás(Alrovat(Korlátozás=igen));"
                                  u"HirdetményekKözzététele(Alrovat(KözzétételMódja=honlap)))"_s);
        // The container has to follow ÁltalánosAdatok directly, the last of the two siblings
        // Convert prepared.
        QCOMPARE(dependent.PreviousSibling().NodeName(), u"ÁltalánosAdatok"_s);

        // Dropping the only section still leaves an empty container, and an extract without
        // sections gives the same result.
        QCOMPARE(Tree(Convert(uR"X(<RtMűködésiMód><Alrovat %1><Zárt/></Alrovat></RtMűködésiMód>)X"_s.arg(cur))),
                 u"CégformátólFüggőAdatok"_s);
        QCOMPARE(Tree(Convert(QString())), u"CégformátólFüggőAdatok"_s);
    }
};

QTEST_GUILESS_MAIN(TestOConvertFirmDependentData)
#include "tst_OConvertFirmDependentData.moc"
