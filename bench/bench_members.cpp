// Costs that grow with the number of members: a Kft registration request and a Kft model
// contract with 1,000 and 8,000 members, each opened beside bare libxml2 parses of
// - the saved file ("xSavedParse"): what the program reads;
// - the fully built model document ("xModelParse"), parsed with blank text dropped: the
//   floor for a DOM of the model's size.
// The contract's members each hold a business share, an item of the numbered list
// "Üzletrészek"; the keystroke goes into the name of the last of them, through to the
// root's state. "xPerMemberAt1000" is the time per member over that of the 1,000-member
// open. Targets: open at 8,000 members within 3x the model document's parse, its time per
// member within 1.5x the 1,000-member figure; a keystroke under 5 us at 8,000.
#include "BenchRequestFill.h"
#include "RequestFiles.h"

#include "contract/SZMFiles.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Rovat.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/Utv4CegformaRovatok.h"
#include "request/Utv4Request.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

using namespace tv;
using namespace tv::contract;
using namespace tv::request;
using namespace tv::test;
using namespace tv::bench;

namespace {

constexpr TFirmTypeID Kft = 7; // "09 Korlátolt felelősségű társaság"
constexpr int Small = 1000;
// TV_BENCH_LARGE sets another large size (the quadratic code of old took minutes at 8,000).
const int Large = qEnvironmentVariableIsSet("TV_BENCH_LARGE") ? qEnvironmentVariableIntValue("TV_BENCH_LARGE") : 8000;

QTemporaryDir *Dir = nullptr;

struct TCase
{
    QString SavedPath;
    QByteArray SavedBytes;
    QByteArray ModelBytes;
};
std::map<int, TCase> Requests, Contracts;
// The fastest open of 1,000 members, per member, by kind (0 request, 1 contract).
double PerMemberAt1000[2] = {0, 0};

QByteArray ReadAll(const QString &Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

// --- the files

TRovat *MemberSection(TRequestFile &f)
{
    return static_cast<TCégbejegyzésiKérelem *>(f.Request)->CégformátólFüggőAdatok->Rovatok.first();
}

void MakeRequest(int Members)
{
    auto f = NewRequest(dtRegistration, Kft);
    ContinueTo<TAlrovat_09_01>(MemberSection(*f), Members, QStringLiteral("Tag Tódor "));
    TCase c;
    c.SavedPath = Dir->filePath(QStringLiteral("registration-%1.xml").arg(Members));
    SaveRequest(*f, c.SavedPath);
    f.reset();
    c.SavedBytes = ReadAll(c.SavedPath);
    auto g = OpenRequest(c.SavedPath);
    if (MemberSection(*g)->Alrovatok().size() != Members)
        std::abort();
    c.ModelBytes = g->Document->XMLDocument().NormalizedXMLBytes();
    Requests[Members] = c;
}

TFelsorolás<TAlrovat_KftÜzletrészek> *Shares(TSZMFile &f)
{
    return f.Root->CégformátólFüggőAdatok->KftÜzletrész->Üzletrészek;
}

void MakeContract(int Members)
{
    auto f = NewSZMFile(tvSZMKft);
    TRovat *members = f->Root->CégformátólFüggőAdatok->KftTagokAdatai;
    while (members->Alrovatok().size() < Members)
        members->ContinueLastAlrovat();
    auto *shares = Shares(*f);
    // Appended in a row; numbered once at the end, as a state read would.
    while (shares->AlrovatCount() < Members)
        shares->AddAlrovat(shares->AlrovatCount());
    for (int i = 0; i < Members; ++i) {
        auto *m = static_cast<TAlrovat_KftTagokAdatai *>(members->Alrovatok().at(i));
        const QString name = QStringLiteral("Tag Tódor %1").arg(i + 1);
        Fill(m->SzavazatiJogMértéke, QStringLiteral("1"));
        Fill(m->TermészetesSzemély->Személymutató->Név, name);
        Fill(m->TermészetesSzemély->Személymutató->AnyjaNeve, QStringLiteral("Minta Anna"));
        TAlrovat_KftÜzletrészek *share = shares->GetAlrovat(i);
        Fill(share->Név, name);
        Fill(share->Százalék, QStringLiteral("0.01"));
    }
    TCase c;
    c.SavedPath = Dir->filePath(QStringLiteral("contract-%1.xml").arg(Members));
    SaveSZMFile(*f, c.SavedPath);
    f.reset();
    c.SavedBytes = ReadAll(c.SavedPath);
    TDocumentInformation info;
    GetFileDocumentInformation(c.SavedPath, info);
    auto g = OpenSZMFile(c.SavedPath, info);
    if (Shares(*g)->AlrovatCount() != Members)
        std::abort();
    c.ModelBytes = g->Document->XMLDocument().NormalizedXMLBytes();
    Contracts[Members] = c;
}

// --- the baselines

xmlDocPtr BareParse(const QByteArray &Bytes)
{
    return xmlReadMemory(Bytes.constData(), int(Bytes.size()), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOWARNING | XML_PARSE_NOERROR);
}

template<typename F>
double Seconds(F &&Body)
{
    const auto start = std::chrono::steady_clock::now();
    Body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Made on first use, so that a filtered run makes only what it times.
const TCase &CaseOf(int Kind, int Members)
{
    std::map<int, TCase> &cases = Kind == 0 ? Requests : Contracts;
    if (!cases.count(Members)) {
        if (Kind == 0)
            MakeRequest(Members);
        else
            MakeContract(Members);
    }
    return cases.at(Members);
}

void BM_BareParse(benchmark::State &state)
{
    const TCase &c = CaseOf(int(state.range(0)), int(state.range(1)));
    const bool model = state.range(2) != 0;
    const QByteArray &bytes = model ? c.ModelBytes : c.SavedBytes;
    for (auto _ : state)
        xmlFreeDoc(BareParse(bytes));
    state.counters["bytes"] = double(bytes.size());
    state.SetLabel(QStringLiteral("%1, %2")
                       .arg(state.range(0) == 0 ? u"request" : u"contract", model ? u"model document" : u"saved file")
                       .toStdString());
}
BENCHMARK(BM_BareParse)->ArgsProduct({{0, 1}, {Small, Large}, {0, 1}})->Unit(benchmark::kMillisecond);

// Open as the views do it, the root's state read; both parses are timed right before each
// iteration, and the ratios are of the fastest runs (a run another process interrupted
// tells nothing of either side).
void BM_Open(benchmark::State &state)
{
    const int kind = int(state.range(0));
    const int members = int(state.range(1));
    const TCase &c = CaseOf(kind, members);
    double seconds = 1e300, saved = 1e300, model = 1e300;
    for (auto _ : state) {
        saved = std::min(saved, Seconds([&] { xmlFreeDoc(BareParse(c.SavedBytes)); }));
        model = std::min(model, Seconds([&] { xmlFreeDoc(BareParse(c.ModelBytes)); }));
        if (kind == 0) {
            std::unique_ptr<TRequestFile> f;
            seconds = std::min(seconds, Seconds([&] {
                f = OpenRequest(c.SavedPath);
                benchmark::DoNotOptimize(f->Root->State());
            }));
            state.PauseTiming();
            f.reset();
            state.ResumeTiming();
        } else {
            std::unique_ptr<TSZMFile> f;
            seconds = std::min(seconds, Seconds([&] {
                TDocumentInformation info;
                GetFileDocumentInformation(c.SavedPath, info);
                f = OpenSZMFile(c.SavedPath, info);
                benchmark::DoNotOptimize(f->Root->State());
            }));
            state.PauseTiming();
            f.reset();
            state.ResumeTiming();
        }
    }
    const double perMember = seconds / members;
    if (members == Small)
        PerMemberAt1000[kind] = perMember;
    state.counters["xSavedParse"] = seconds / saved;
    state.counters["xModelParse"] = seconds / model;
    state.counters["usPerMember"] = perMember * 1e6;
    if (PerMemberAt1000[kind] > 0)
        state.counters["xPerMemberAt1000"] = perMember / PerMemberAt1000[kind];
    state.SetLabel(kind == 0 ? "Kft registration request" : "Kft model contract");
}
BENCHMARK(BM_Open)->ArgsProduct({{0, 1}, {Small, Large}})->Unit(benchmark::kMillisecond)->Iterations(3);

// A bound control as the views bind them.
class TControl : public QObject, public ItvXMLInputControl
{
public:
    QObject *GetComponent() override { return this; }
    void TextChangeNotification(ItvXMLHandlerComponent *Handler) override { FHandlers.Subscribe(Handler); }
    void RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler) override { FHandlers.Unsubscribe(Handler); }
    void ShowXMLError(bool, const QString &) override {}
    QString GetXMLValue() override { return Value; }
    void SetXMLValue(const QString &V) override { Value = V; }
    void Type(const QString &V)
    {
        Value = V;
        FHandlers.TextChanged();
    }
    QString Value;

private:
    TTextChangeNotificationList FHandlers;
};

// A keystroke in the name of the last business share: the list above it is read again
// on the way to the root's state.
void BM_KeystrokeLastNumberedItem(benchmark::State &state)
{
    TDocumentInformation info;
    const TCase &c = CaseOf(1, int(state.range(0)));
    GetFileDocumentInformation(c.SavedPath, info);
    auto f = OpenSZMFile(c.SavedPath, info);
    auto *shares = Shares(*f);
    TtvNodeHandler *name = shares->GetAlrovat(shares->AlrovatCount() - 1)->Név;
    TControl control;
    name->SetXMLInputControl(&control);
    const QString base = control.Value;
    int i = 0;
    for (auto _ : state) {
        control.Type(base + QChar(u'a' + (i++ & 7)));
        benchmark::DoNotOptimize(f->Root->State());
    }
    name->SetXMLInputControl(nullptr);
}
BENCHMARK(BM_KeystrokeLastNumberedItem)->Arg(Small)->Arg(Large)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    StartUp();
    StartUpCodeLists();
    StartUpRequest();
    QTemporaryDir dir;
    Dir = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Requests.clear();
    Contracts.clear();
    Dir = nullptr;
    ShutDownCodeLists();
    ShutDown();
    return 0;
}
