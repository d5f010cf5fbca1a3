// The request model's life cycle in the view's order on a Kft change request with 200
// members and 50 representatives (about 96,000 handlers), and on the same request with
// 1,000 members (the benchmark's argument). Every figure stands beside two baselines,
// timed right before each of its iterations, bare libxml2 on
// - the saved file ("xSaved…"): what the program reads and writes;
// - the fully built model document ("xModel…"), the normalised XML that the snapshot
//   serialises, parsed with blank text dropped and serialised unformatted: the floor
//   for a DOM of the model's size.
// Open is compared with the parses, Save with the serialisations. Targets: a keystroke
// in a member's name to the root's state and every visible border under 20 µs (at 1,000
// members within 1.5× of the 200-member figure); continuing a section under 1 ms at
// 1,000 members; IsDocumentModified with nothing changed under 1 µs; Open at most 3× the
// model document's parse; Save at most 3× its serialisation; at most 400 bytes per
// handler (heap growth of an open over its handlers).
#include "BenchRequestFill.h"
#include "RequestFiles.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Intf.h"
#include "core/model/Utv4Rovat.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/Utv4CegformaRovatok.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4PersonTypes.h"
#include "request/Utv4Request.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/xmlsave.h>
#include <malloc.h>
#include <sys/resource.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace tv::bench;

namespace {

constexpr TFirmTypeID Kft = 7; // "09 Korlátolt felelősségű társaság"
constexpr int Members = 200;
constexpr int Representatives = 50;

QTemporaryDir *Dir = nullptr;

// One request size: its saved file and its model document's normalised XML.
struct TCase
{
    QString SavedPath;
    QByteArray SavedBytes;
    QByteArray ModelBytes;
};
std::map<int, TCase> Cases;

QByteArray ReadAll(const QString &Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

void AddCase(int Count, const QString &Path)
{
    TCase c;
    c.SavedPath = Path;
    c.SavedBytes = ReadAll(Path);
    auto f = OpenRequest(Path);
    c.ModelBytes = f->Document->XMLDocument().NormalizedXMLBytes();
    Cases[Count] = c;
}

TRovat *MemberSection(TRequestFile &f)
{
    return static_cast<TVáltozásbejegyzésiKérelem *>(f.Request)->CégformátólFüggőAdatok->Rovatok.first();
}

void MakeSavedRequests()
{
    auto f = NewRequest(dtChange, Kft);
    auto *root = static_cast<TVáltozásbejegyzésiKérelem *>(f->Request);
    Fill(root->ACégjegyzékszám, QStringLiteral("01-09-123456"));
    Fill(root->Adatlap->Név, QStringLiteral("Példa Építő Korlátolt Felelősségű Társaság"));
    ContinueTo<TAlrovat_09_01>(MemberSection(*f), Members, QStringLiteral("Tag Tódor "));
    ContinueTo<TAlrovat_13>(root->ÁltalánosAdatok->Rovat_13, Representatives, QStringLiteral("Vezető Vilma "));
    const QString path200 = Dir->filePath(QStringLiteral("change-200.xml"));
    SaveRequest(*f, path200);
    f.reset();
    AddCase(Members, path200);

    // The 1,000-member request: the saved file's members copied, numbered and named on,
    // and the request opened and saved again (continuing by hand would take minutes).
    IXMLDocument xml = IXMLDocument::LoadFromFile(path200);
    IXMLNode section;
    std::vector<IXMLNode> stack{xml.DocumentElement()};
    while (!stack.empty() && !section) {
        const IXMLNode n = stack.back();
        stack.pop_back();
        int alrovatok = 0;
        for (IXMLNode c = n.FirstChild(); c; c = c.NextSibling())
            if (c.NodeType() == ntElement) {
                alrovatok += c.LocalName() == QLatin1String("Alrovat");
                stack.push_back(c);
            }
        if (alrovatok == Members)
            section = n;
    }
    if (!section)
        std::abort();
    IXMLNode model = section.LastChild();
    while (model && model.LocalName() != QLatin1String("Alrovat"))
        model = model.PreviousSibling();
    IXMLNode after = model;
    for (int i = Members + 1; i <= 1000; ++i) {
        IXMLNode copy = model.CloneNode(true);
        IXMLNodeList children = section.ChildNodes();
        children.Insert(children.IndexOf(after) + 1, copy);
        after = copy;
        const IXMLNodeList attrs = copy.AttributeNodes();
        for (int a = 0; a < attrs.Count(); ++a)
            if (attrs.Get(a).LocalName() == QLatin1String("sorszám"))
                attrs.Get(a).SetText(QString::number(i));
        std::vector<IXMLNode> todo{copy};
        bool named = false;
        while (!todo.empty() && !named) {
            const IXMLNode n = todo.back();
            todo.pop_back();
            if (n.LocalName() == QLatin1String("Név") && n.IsTextElement()) {
                n.SetText(QStringLiteral("Tag Tódor ") + QString::number(i));
                named = true;
            }
            for (IXMLNode c = n.LastChild(); c; c = c.PreviousSibling())
                if (c.NodeType() == ntElement)
                    todo.push_back(c);
        }
    }
    const QString copied = Dir->filePath(QStringLiteral("change-1000-copied.xml"));
    xml.SaveToFile(copied);
    auto g = OpenRequest(copied);
    if (MemberSection(*g)->Alrovatok().size() != 1000)
        std::abort();
    const QString path1000 = Dir->filePath(QStringLiteral("change-1000.xml"));
    SaveRequest(*g, path1000);
    g.reset();
    AddCase(1000, path1000);
}

// --- the baselines

xmlDocPtr BareParse(const QByteArray &Bytes)
{
    return xmlReadMemory(Bytes.constData(), int(Bytes.size()), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
}

void BareSerialise(xmlDocPtr d)
{
    xmlBufferPtr buf = xmlBufferCreate();
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, "UTF-8", 0);
    xmlSaveDoc(save, d);
    xmlSaveClose(save);
    benchmark::DoNotOptimize(xmlBufferLength(buf));
    xmlBufferFree(buf);
}

template<typename F>
double Seconds(F &&Body)
{
    const auto start = std::chrono::steady_clock::now();
    Body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times the body of each iteration, and right before it the two baselines (parse or
// serialise of the saved file and of the model document), so that a load that comes and
// goes on the machine weighs on both sides alike. The ratios are of the fastest runs of
// each: a run that another process interrupted tells nothing of either side.
class TRatio
{
public:
    TRatio(benchmark::State &State, bool Parse) : FState(State), FParse(Parse)
    {
        const TCase &c = Cases.at(int(State.range(0)));
        FSaved = &c.SavedBytes;
        FModel = &c.ModelBytes;
        if (!Parse) {
            FSavedDoc = BareParse(c.SavedBytes);
            FModelDoc = BareParse(c.ModelBytes);
        }
    }
    ~TRatio()
    {
        if (FSavedDoc)
            xmlFreeDoc(FSavedDoc);
        if (FModelDoc)
            xmlFreeDoc(FModelDoc);
        if (FSeconds == Unset)
            return;
        FState.counters[FParse ? "xSavedParse" : "xSavedSerialise"] = FSeconds / FSavedBase;
        FState.counters[FParse ? "xModelParse" : "xModelSerialise"] = FSeconds / FModelBase;
    }
    template<typename F>
    void Time(F &&Body)
    {
        if (FParse) {
            FSavedBase = std::min(FSavedBase, Seconds([&] { xmlFreeDoc(BareParse(*FSaved)); }));
            FModelBase = std::min(FModelBase, Seconds([&] { xmlFreeDoc(BareParse(*FModel)); }));
        } else {
            FSavedBase = std::min(FSavedBase, Seconds([&] { BareSerialise(FSavedDoc); }));
            FModelBase = std::min(FModelBase, Seconds([&] { BareSerialise(FModelDoc); }));
        }
        FSeconds = std::min(FSeconds, Seconds(Body));
    }

private:
    benchmark::State &FState;
    bool FParse;
    const QByteArray *FSaved = nullptr;
    const QByteArray *FModel = nullptr;
    xmlDocPtr FSavedDoc = nullptr;
    xmlDocPtr FModelDoc = nullptr;
    static constexpr double Unset = 1e300;
    double FSeconds = Unset, FSavedBase = Unset, FModelBase = Unset;
};

void Sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(Members)->Arg(1000);
}

void BM_BareParse(benchmark::State &state)
{
    const TCase &c = Cases.at(int(state.range(0)));
    const bool model = state.range(1) != 0;
    const QByteArray &bytes = model ? c.ModelBytes : c.SavedBytes;
    for (auto _ : state)
        xmlFreeDoc(BareParse(bytes));
    state.counters["bytes"] = double(bytes.size());
    state.SetLabel(model ? "model document" : "saved file");
}
BENCHMARK(BM_BareParse)->ArgsProduct({{Members, 1000}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_BareSerialise(benchmark::State &state)
{
    const TCase &c = Cases.at(int(state.range(0)));
    const bool model = state.range(1) != 0;
    xmlDocPtr d = BareParse(model ? c.ModelBytes : c.SavedBytes);
    for (auto _ : state)
        BareSerialise(d);
    xmlFreeDoc(d);
    state.SetLabel(model ? "model document" : "saved file");
}
BENCHMARK(BM_BareSerialise)->ArgsProduct({{Members, 1000}, {0, 1}})->Unit(benchmark::kMillisecond);

// New: the empty request built, activated and its snapshot taken.
void BM_NewKftChange(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<TRequestFile> f = NewRequest(dtChange, Kft);
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewKftChange)->Unit(benchmark::kMillisecond);

// Open: loaded, namespaces unified, the model built, the root's state read, snapshot.
// Memory: the heap's growth over the open, per handler.
void BM_Open(benchmark::State &state)
{
    TRatio ratio(state, true);
    const QString path = Cases.at(int(state.range(0))).SavedPath;
    std::size_t handlers = 0;
    double bytesPerHandler = 0;
    for (auto _ : state) {
        std::unique_ptr<TRequestFile> f;
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        ratio.Time([&] {
            f = OpenRequest(path);
            benchmark::DoNotOptimize(f->Root->State());
        });
        state.PauseTiming();
        const size_t after = mallinfo2().uordblks;
        handlers = f->Document->RegisteredNodes().size();
        bytesPerHandler = double(after - before) / double(handlers);
        f.reset();
        state.ResumeTiming();
    }
    // The floor: the bare parse of the model document, per handler.
    malloc_trim(0);
    const size_t domBefore = mallinfo2().uordblks;
    xmlDocPtr dom = BareParse(Cases.at(int(state.range(0))).ModelBytes);
    const size_t domAfter = mallinfo2().uordblks;
    xmlFreeDoc(dom);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["domBytesPerHandler"] = double(domAfter - domBefore) / double(handlers);
    state.counters["handlers"] = double(handlers);
    state.counters["bytesPerHandler"] = bytesPerHandler;
    state.counters["peakRSS_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_Open)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// Save: the clean export, the file-information block and the file written.
void BM_ExportSave(benchmark::State &state)
{
    TRatio ratio(state, false);
    auto f = OpenRequest(Cases.at(int(state.range(0))).SavedPath);
    const QStringList history = f->History;
    const QString target = Dir->filePath(QStringLiteral("export.xml"));
    for (auto _ : state) {
        f->History = history; // one history line per save, as in the view
        ratio.Time([&] { SaveRequest(*f, target); });
    }
}
BENCHMARK(BM_ExportSave)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// Save's clean export alone.
void BM_Export(benchmark::State &state)
{
    TRatio ratio(state, false);
    auto f = OpenRequest(Cases.at(int(state.range(0))).SavedPath);
    for (auto _ : state) {
        IXMLDocument clean;
        ratio.Time([&] { benchmark::DoNotOptimize(ExportRegistryXML(f->Document.get(), clean, QString())); });
    }
}
BENCHMARK(BM_Export)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// A bound control as the view's stripes bind them.
class TControl : public QObject, public ItvXMLInputControl
{
public:
    QObject *GetComponent() override { return this; }
    void TextChangeNotification(ItvXMLHandlerComponent *Handler) override { FHandlers.Subscribe(Handler); }
    void RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler) override { FHandlers.Unsubscribe(Handler); }
    void ShowXMLError(bool Show, const QString &) override { Shown = Show; }
    QString GetXMLValue() override { return Value; }
    void SetXMLValue(const QString &V) override { Value = V; }
    void Type(const QString &V)
    {
        Value = V;
        FHandlers.TextChanged();
    }
    QString Value;
    bool Shown = false;

private:
    TTextChangeNotificationList FHandlers;
};

// A keystroke in the name of a member in the middle of the section: the control tells
// its handler, the change reaches the root, whose state (with the display pass) is read.
void BM_Keystroke(benchmark::State &state)
{
    auto f = OpenRequest(Cases.at(int(state.range(0))).SavedPath);
    TRovat *section = MemberSection(*f);
    auto *member = static_cast<TAlrovat_09_01 *>(section->Alrovatok().at(section->Alrovatok().size() / 2));
    TtvNodeHandler *name = member->TermészetesSzemély->Személymutató->Név;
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
BENCHMARK(BM_Keystroke)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// Continuing the section ("Folytatás"): one sub-entry added and the states read; the
// sub-entry is taken away again outside the timing.
void BM_ContinueSection(benchmark::State &state)
{
    auto f = OpenRequest(Cases.at(int(state.range(0))).SavedPath);
    TRovat *section = MemberSection(*f);
    for (auto _ : state) {
        section->Alrovatok().last()->ContinueAlrovat();
        benchmark::DoNotOptimize(f->Root->State());
        state.PauseTiming();
        section->Alrovatok().at(section->Alrovatok().size() - 2)->Discontinue();
        f->Root->State();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ContinueSection)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// The modified test with nothing changed since the snapshot.
void BM_IsDocumentModified(benchmark::State &state)
{
    auto f = OpenRequest(Cases.at(int(state.range(0))).SavedPath);
    for (auto _ : state)
        benchmark::DoNotOptimize(f->Document->IsDocumentModified());
}
BENCHMARK(BM_IsDocumentModified)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    StartUp();
    StartUpCodeLists();
    StartUpRequest();
    QTemporaryDir dir;
    Dir = &dir;
    MakeSavedRequests();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Cases.clear();
    Dir = nullptr;
    ShutDownCodeLists();
    ShutDown();
    return 0;
}
