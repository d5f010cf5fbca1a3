// The model contract's editable RTF of a Kft of 200 members, 200 contributions and 50
// sites (BM_ExportKft/200), without the save dialog, against a bare libxml2 parse of the
// same file (BM_BareParse/200), and the same contract with a tenth of each
// (BM_ExportKft/20). Targets: BM_ExportKft/200 under 300 ms and at most 12 x
// BM_ExportKft/20, so that no replacement grows with the square of the text.
#include "core/model/Startup.h"
#include "core/model/VerString.h"
#include "templates/USZMRtfExport.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <QString>

using namespace tv;
using namespace tv::templates;

namespace {

// Only the house number changes with N, so Address(3) ends in <Hsz>3</Hsz> and all the addresses
// lie in one street.
QString Address(int N)
{
    return QStringLiteral("<TagoltCím><Irsz>1011</Irsz><Hely>Budapest</Hely><Terület>Fő</Terület><Jelleg>utca</Jelleg>"
                          "<Hsz>%1</Hsz></TagoltCím>")
        .arg(N);
}

// The name "Tag N Tamás" is spelled out again in KftContract's contributions, votes and shares;
// change them together, or one member's entries no longer carry the same name.
QString Person(int N)
{
    // The first arg fills %1 and the second fills %2. The address is inserted last and holds no %
    // marker of its own, so nothing in it can be taken for a place to fill.
    return QStringLiteral("<Személymutató><Név>Tag %1 Tamás</Név><AnyjaNeve>Anya Anna</AnyjaNeve><Lakóhely>%2"
                          "</Lakóhely></Személymutató>")
        .arg(N)
        .arg(Address(N));
}

// A Kft contract of Members members and contributions and Sites sites, every clause filled.
QByteArray KftContract(int Members, int Sites)
{
    QString members, contributions, sites, votes, shares;
    for (int i = 1; i <= Members; ++i) {
        members += QStringLiteral("<Alrovat sorszám=\"%1\"><TermészetesSzemély>%2</TermészetesSzemély></Alrovat>")
                       .arg(i)
                       .arg(Person(i));
        // One arg call replaces every %1, so for i = 7 the ordinal, the member's name and "gép 7"
        // all get the same number.
        contributions += QStringLiteral("<Alrovat sorszám=\"%1\"><Név>Tag %1 Tamás</Név><Összeg>100000</Összeg>"
                                        "<Készpénz><Összeg>100000</Összeg><SzolgáltatásMódja1>számla"
                                        "</SzolgáltatásMódja1><RendelkezésreBocsátásIdeje>2027.01.31"
                                        "</RendelkezésreBocsátásIdeje></Készpénz><NemPénzbeliHozzájárulás><Alrovat>"
                                        "<Megnevezés>gép %1</Megnevezés><Érték>5000</Érték></Alrovat>"
                                        "</NemPénzbeliHozzájárulás><RendelkezésreBocsátásMódja>alapításkor"
                                        "</RendelkezésreBocsátásMódja></Alrovat>")
                             .arg(i);
        votes += QStringLiteral("<Alrovat><Név>Tag %1 Tamás</Név><SzavazatSzám>1</SzavazatSzám><Arány>0,5</Arány>"
                                "</Alrovat>")
                     .arg(i);
        // The fixed 0,5 per member adds up to 100 at 200 members.
        shares += QStringLiteral("<Alrovat sorszám=\"%1\"><Százalék>0,5</Százalék><Név>Tag %1 Tamás</Név></Alrovat>")
                      .arg(i);
    }
    for (int i = 1; i <= Sites; ++i)
        sites += QStringLiteral("<Alrovat sorszám=\"%1\">%2</Alrovat>").arg(i).arg(Address(i));
    // The namespace declared on the root covers every element below it. The six texts go in
    // through one arg call, which fills %1 to %6 in a single pass and does not search the inserted
    // text again; their order must follow the markers, with the contributions last as %6.
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SzerződésMinta xmlns=\"Tarvello_4.26.2\">"
                       "<CégformátólFüggőAdatok><KftTagokAdatai>%1</KftTagokAdatai><TársaságTaggyűlése>"
                       "<SzavazatMegosztása>%2</SzavazatMegosztása></TársaságTaggyűlése><Üzletrész><Érték>a tagok "
                       "törzsbetétjétől eltér.</Érték><FixÜzletrész>%3</FixÜzletrész></Üzletrész>"
                       "</CégformátólFüggőAdatok><ÁltalánosAdatok><CégTípus>Korlátolt felelősségű társaság</CégTípus>"
                       "<CégNeveÉsRövidNeve><Cégnév>Nagy Próba Kft.</Cégnév></CégNeveÉsRövidNeve><CégSzékhelye>"
                       "<Alrovat>%4</Alrovat></CégSzékhelye><CégTelephelye>%5</CégTelephelye><TagokTörzsbetétje>%6"
                       "</TagokTörzsbetétje><ZáróRendelkezések><Kelt>Budapest</Kelt></ZáróRendelkezések>"
                       "</ÁltalánosAdatok></SzerződésMinta>\n")
            .arg(members, votes, shares, Address(1), sites, contributions);
    // The bytes have to match the UTF-8 named in the XML declaration.
    return xml.toUtf8();
}

void BM_BareParse(benchmark::State &state)
{
    // Built before the loop, so the generation is not timed. A quarter as many sites as members:
    // 200 gives 50, 20 gives 5.
    const QByteArray bytes = KftContract(int(state.range(0)), int(state.range(0)) / 4);
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        // Freeing is part of the measured time, and it keeps the memory from growing with the
        // iterations.
        xmlFreeDoc(doc);
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_BareParse)->Arg(200)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_ExportKft(benchmark::State &state)
{
    // Loaded once and outside the timing; every iteration exports the same document.
    const IXMLDocument doc = IXMLDocument::LoadFromXML(QString::fromUtf8(KftContract(int(state.range(0)), int(state.range(0)) / 4)));
    const TSzmContract contract{doc.DocumentElement(), QStringLiteral("Dr. Kovács Éva")};
    qsizetype size = 0;
    for (auto _ : state) {
        const QString rtf = GenerateKftSzmRtf(contract);
        // Kept outside the loop for the counter, which reports QString's UTF-16 units, not bytes.
        size = rtf.size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["chars"] = double(size);
}
// For ten times the entries, linear work takes about 10 times as long and quadratic work about 100
// times, so the two sizes tell them apart.
BENCHMARK(BM_ExportKft)->Arg(200)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The benchmark bodies load their documents during RunSpecifiedBenchmarks, so this comes
    // first; those documents are local to the bodies and gone before ShutDown.
    StartUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutDown();
    return 0;
}
