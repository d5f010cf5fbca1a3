// The founding-document RTF export on a saved Kft of 50 members (natural and legal
// persons, cash and non-cash contributions), 10 managing directors, 5 procurists and 3
// supervisory-board members, every chapter's data filled, against a bare libxml2 parse of
// the saved file's bytes (BM_BareParse). BM_EscapeRtf escapes every text of the document;
// BM_ExportLoRtf writes the whole RTF into its bytes, without the save dialog.
// Targets: BM_EscapeRtf at most 0.2 x BM_BareParse, BM_ExportLoRtf at most 2 x with every
// chapter written.
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding_export/ULORtfExport.h"
#include "rtf/Utv4LORTFEscape.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

using namespace tv;
using namespace tv::founding;

namespace {

// Money and shares filled in below are worked out for 50 members: 50 × 200000 is the capital of
// 10000000, and 50 shares of 2 make 100. Another count needs those texts changed too.
constexpr int Members = 50;
constexpr int Directors = 10;
constexpr int Procurists = 5;
constexpr int BoardMembers = 3;

// The text goes into the element before ChildNodeChanged() is called, so the handler is told of a
// change that is already there to be read.
void Fill(TtvNodeHandler *h, const QString &Text)
{
    h->XMLNode().SetText(Text);
    h->ChildNodeChanged();
}

// N reaches only the house number, so two addresses differ exactly when their N differs: 7 gives
// 1011 Budapest, Fő utca 7.
void FillAddress(TTagoltCím *Address, int N)
{
    Fill(Address->TagoltCím->Irsz, QStringLiteral("1011"));
    Fill(Address->TagoltCím->Hely, QStringLiteral("Budapest"));
    Fill(Address->TagoltCím->Terület, QStringLiteral("Fő"));
    Fill(Address->TagoltCím->Jelleg, QStringLiteral("utca"));
    Fill(Address->TagoltCím->Hsz, QString::number(N));
}

// Amount and Words come separately from the caller and are written as given, so a changed figure
// needs its wording changed with it.
void FillMoney(TMoneyType *Money, const QString &Amount, const QString &Words)
{
    Fill(Money->Számmal, Amount);
    Fill(Money->Betűvel, Words);
    Fill(Money->Pénznem, QStringLiteral("HUF"));
}

// Needs a sequence that already holds an item, since each new one is added after the last. A
// sequence with Count items or more is left as it is.
void Grow(TNamedSequence *Sequence, int Count)
{
    while (Sequence->Count() < Count)
        Sequence->AddNewItemAfter(Sequence->Items(Sequence->Count() - 1));
}

void FillPerson(TSzemély *Person, int N)
{
    // Remainder 2 makes a company, the others a natural person. For members 1 to 50 that is 2, 5,
    // ... 50: 17 companies and 33 persons. The type is set before the matching branch is reached
    // through its pointer.
    if (N % 3 == 2) {
        Person->SetSzemélyTípus(sztCégmutató);
        TCégmutató *c = Person->Cégmutató;
        Fill(c->Elnevezés, QStringLiteral("Tagvállalat %1 Kft.").arg(N));
        // Adding 100000 keeps the last group at six digits: member 2 gets 01-09-100002 and member
        // 50 gets 01-09-100050.
        Fill(c->Cégjegyzékszám, QStringLiteral("01-09-%1").arg(100000 + N));
        FillAddress(c->Székhely, N);
        Fill(c->KépviseletreJogosult->Név, QStringLiteral("Képviselő Károly %1").arg(N));
        FillAddress(c->KépviseletreJogosult->Lakcím, N);
    } else {
        Person->SetSzemélyTípus(sztTermészetesSzemély);
        Fill(Person->TermészetesSzemély->Név, QStringLiteral("Tag Tódor %1").arg(N));
        FillAddress(Person->TermészetesSzemély->Lakcím, N);
    }
}

// Points at the directory main() holds on its stack, so it has to be set before MakeSavedKft()
// runs and is of use only while main() runs.
QTemporaryDir *Dir = nullptr;
QByteArray SavedBytes;
// The document the export and the text collection read. It is a global, so main() releases it by
// hand before the shut-down calls.
std::unique_ptr<TFoundingFile> Opened;
QStringList Texts;

// Fills a new document through the model, writes it to disk, then takes both the bytes and the
// model from that file. The benchmarks therefore measure a loaded document, and the one built here
// is gone when the function returns.
void MakeSavedKft()
{
    auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
    TKftTársaságiSzerződés *kft = file->LétesítőOkirat->KftTársaságiSzerződés;
    Fill(kft->ÁltalánosAdatok->Cégnév, QStringLiteral("Minta Építő Korlátolt Felelősségű Társaság"));
    Fill(kft->ÁltalánosAdatok->CégRövidNeve, QStringLiteral("Minta Építő Kft."));
    FillAddress(kft->ÁltalánosAdatok->Székhely, 1);
    Fill(kft->TevékenységiKörök->Főtevékenység, QStringLiteral("Lakó- és nem lakó épület építése"));
    // Items(0) is used without adding anything: the new document is expected to come with one
    // further activity, and likewise one site and one non-cash contribution for each member.
    Fill(kft->TevékenységiKörök->TovábbiTevékenység->Items(0), QStringLiteral("Egyéb speciális szaképítés"));
    Fill(kft->MűködésIdőtartama->VégDátum, QStringLiteral("2040-12-31"));
    FillAddress(static_cast<TTagoltCím *>(kft->ÁltalánosAdatok->CégTelephelyek->Telephely->Items(0)), 2);

    TNamedSequence *members = kft->Tagok->Tag;
    Grow(members, Members);
    for (int i = 0; i < Members; ++i) {
        auto *m = static_cast<TKFTTag *>(members->Items(i));
        FillPerson(m->SzemélyAdatok, i + 1);
        // Each member's 200000 is the sum of the cash 100000 and the non-cash 100000 filled in
        // below.
        FillMoney(m->TörzsBetét->Összeg, QStringLiteral("200000"), QStringLiteral("kétszázezer"));
        FillMoney(m->TörzsBetét->PénzbeliVagyoniBetét->Összeg, QStringLiteral("100000"), QStringLiteral("százezer"));
        Fill(m->TörzsBetét->PénzbeliVagyoniBetét->BefizetésHelye, QStringLiteral("PénzforgalmiSzámla"));
        auto *nonCash = static_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(
            m->TörzsBetét->NemPénzbeliVagyoniHozzájárulás->Items(0));
        Fill(nonCash->Megnevezés, QStringLiteral("Számítógép és nyomtató %1").arg(i + 1));
        FillMoney(nonCash->Érték, QStringLiteral("100000"), QStringLiteral("százezer"));
        Fill(m->Üzletrész->ÜzletrészMértéke, QStringLiteral("2"));
        Fill(m->Szavazat->SzavazatSzám, QStringLiteral("1"));
        Fill(m->Szavazat->SzavazatiArány, QStringLiteral("2"));
        Fill(m->Részesedés->Arány, QStringLiteral("2"));
    }
    // The transfer rules, the profit distribution, the meeting and the place of publication.
    Fill(kft->ÜzletrészÁtruházás->ElővásárlásiJog, QStringLiteral("true"));
    Fill(kft->ÜzletrészÁtruházás->KívülállóraÁtruházáshozBelegyezésSzükséges, QStringLiteral("true"));
    Fill(kft->ÜzletrészÁtruházás->EgyébJogcímenÁtruházható, QStringLiteral("false"));
    Fill(kft->NyereségFelosztás->OsztalékelőlegrőlÜgyvezetésHatározhat, QStringLiteral("true"));
    Fill(kft->NyereségFelosztás->OsztalékraJogosult->DátumigTagságiJog, QStringLiteral("--05-31"));
    Fill(kft->Taggyűlés->DöntéshozatalGyűlésenKivülIs, QStringLiteral("true"));
    Fill(kft->Taggyűlés->Összehívás->GyakoriságÉvente, QStringLiteral("6"));
    Fill(kft->Taggyűlés->Helyszín->Székhely, QStringLiteral("true"));
    Fill(kft->Taggyűlés->MegismételtTaggyűlésNapja, QStringLiteral("Max15NappalKésőbb"));
    Fill(kft->KözleményHelye, QStringLiteral("Cégközlöny"));
    // The totals follow from the members: 50 × 200000 = 10000000, of which 50 × 100000 = 5000000
    // is cash and as much non-cash, hence the 50 as the non-cash proportion.
    FillMoney(kft->TörzsTőke->Összeg, QStringLiteral("10000000"), QStringLiteral("tízmillió"));
    FillMoney(kft->TörzsTőke->PénzbeliVagyoniBetétÖsszege, QStringLiteral("5000000"), QStringLiteral("ötmillió"));
    FillMoney(kft->TörzsTőke->NemPénzbeliVagyoniHozzájárulás->Összege, QStringLiteral("5000000"),
              QStringLiteral("ötmillió"));
    Fill(kft->TörzsTőke->NemPénzbeliVagyoniHozzájárulás->Aránya, QStringLiteral("50"));

    TNamedSequence *directors = kft->ÜgyvezetésKépviselet->Ügyvezető;
    Grow(directors, Directors);
    for (int i = 0; i < Directors; ++i) {
        auto *d = static_cast<TKFTÜgyvezető *>(directors->Items(i));
        // 3 * i + 1 leaves remainder 1 when divided by 3, so FillPerson() makes every director a
        // natural person. The numbers run 1, 4, ... 28 and repeat the names of the members with
        // those numbers.
        FillPerson(d, 3 * i + 1);
        Fill(d->Megbízatás->MegbízatásIdeje->MegbízatásKezdete, QStringLiteral("2026-03-01"));
        Fill(d->Megbízatás->MegbízatásIdeje->Határozatlan, QStringLiteral("true"));
        Fill(d->KépviseletiJog, QStringLiteral("Önálló"));
    }
    TNamedSequence *procurists = kft->Cégvezetők->Cégvezető;
    Grow(procurists, Procurists);
    for (int i = 0; i < Procurists; ++i) {
        auto *p = static_cast<TCégvezető *>(procurists->Items(i));
        Fill(p->Név, QStringLiteral("Cégvezető Cecília %1").arg(i + 1));
        FillAddress(p->Lakcím, i + 1);
        Fill(p->KinevezésIdőpontja, QStringLiteral("2026-03-01"));
    }
    TNamedSequence *board = kft->FelügyelőBizottság->FelügyelőBizottságiTag;
    Grow(board, BoardMembers);
    for (int i = 0; i < BoardMembers; ++i) {
        auto *b = static_cast<TMegbízott *>(board->Items(i));
        // The same numbering as the directors': 1, 4 and 7, all natural persons.
        FillPerson(b, 3 * i + 1);
        Fill(b->Megbízatás->MegbízatásIdeje->MegbízatásKezdete, QStringLiteral("2026-03-01"));
        // The board's mandates get an end date, while the directors' are marked as indefinite, so
        // both forms of a term are in the document.
        Fill(b->Megbízatás->MegbízatásIdeje->MegbízatásLejárta, QStringLiteral("2031-02-28"));
    }
    Fill(kft->Kelt->Hely, QStringLiteral("Budapest"));
    Fill(kft->Kelt->Dátum, QStringLiteral("2026-03-01"));
    // One element holding three lines, the only text filled in here that has line breaks.
    Fill(kft->Ellenjegyzés, QStringLiteral("Ellenjegyzem Budapesten, 2026. március 1. napján:\ndr. Ügyvéd Ödön\nügyvéd"));

    const QString path = Dir->filePath(QStringLiteral("kft-50.xml"));
    WriteFoundingFile(*file, path, QDateTime::currentDateTimeUtc());
    QFile f(path);
    // A file that cannot be opened leaves SavedBytes empty, which main() takes as a failure before
    // any benchmark runs.
    if (f.open(QIODevice::ReadOnly))
        SavedBytes = f.readAll();
    TDocumentInformation info;
    Opened = OpenFoundingFile(path, info);
}

// Goes through the tree depth first, so the texts are gathered in document order. An element is
// either taken as a text or descended into, never both.
void CollectTexts(const IXMLNode &Node)
{
    for (IXMLNode child = Node.FirstChild(); child; child = child.NextSibling()) {
        if (child.IsTextElement())
            Texts.append(child.Text());
        else
            CollectTexts(child);
    }
}

void BM_BareParse(benchmark::State &state)
{
    for (auto _ : state) {
        // Parsing and freeing are both timed. Without XML_PARSE_NOBLANKS the parser also keeps
        // whitespace between elements as nodes.
        xmlDocPtr d = xmlReadMemory(SavedBytes.constData(), int(SavedBytes.size()), nullptr, nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(d);
        xmlFreeDoc(d);
    }
    state.counters["bytes"] = double(SavedBytes.size());
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMicrosecond);

void BM_EscapeRtf(benchmark::State &state)
{
    // The characters are counted before the timed loop. One iteration then escapes the whole list,
    // so its time can be set directly against one parse of the whole file.
    qsizetype chars = 0;
    for (const QString &t : Texts)
        chars += t.size();
    for (auto _ : state)
        for (const QString &t : Texts)
            benchmark::DoNotOptimize(rtf::EscapeRtf(t));
    state.counters["texts"] = double(Texts.size());
    state.counters["chars"] = double(chars);
}
BENCHMARK(BM_EscapeRtf)->Unit(benchmark::kMicrosecond);

void BM_ExportLoRtf(benchmark::State &state)
{
    qsizetype size = 0;
    for (auto _ : state) {
        // A new line buffer for each iteration, so the output does not pile up from run to run.
        // Joining it into bytes is part of the measured time.
        rtf::TLoRtfLines lines;
        founding_export::WriteLoDocumentRtf(Opened->LétesítőOkirat, lines);
        const QByteArray bytes = lines.Bytes();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_ExportLoRtf)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    StartUp();
    StartUpCodeLists();
    QTemporaryDir dir;
    Dir = &dir;
    // Needs Dir set and the model and code lists started. Its two results are tested next, because
    // the benchmarks use them without checks.
    MakeSavedKft();
    if (!Opened || SavedBytes.isEmpty())
        return 1;
    CollectTexts(Opened->Document->XMLDocument().DocumentElement());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Releases the document while the model is still up. Left to the global's own destructor, it
    // would go only after ShutDown() and the end of main().
    Opened.reset();
    ShutDownCodeLists();
    ShutDown();
    return 0;
}
