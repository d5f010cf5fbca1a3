// Scrolling the request paper: 300 bands of 100 pixels, each a section frame with 20
// bound edits that the pool may hand from band to band, in a view of 900 × 700 (the
// offscreen platform). Each run scrolls top to bottom and back, once in wheel steps of
// 60 pixels and once in page steps of three quarters of the view, and every step is
// timed with the repaint it causes. The counters per run:
// - created_after_first_pass: frames the pool had to make after the first top-to-bottom
//   pass (budget 0);
// - max_displayed / window: the most frames displayed at once, and what the display
//   window holds (budget: no more than the window, plus three for a focused band);
// - max_visited / window_and_search: references one step looked at, against the window
//   plus the binary search (budget: no more);
// - median_step_us, max_step_us (budgets 2,000 and 16,000);
// - frames_bound_per_step, paints_per_step (widgets painted) and setvalue_us_per_step
//   (the display update and binding, without the painting), on average; median_update_us
//   and max_update_us for that part alone.
// The bare libxml2 parse of the same 300 sections ("BM_BareParseBands") stands beside
// them, as everywhere in bench/.
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <QApplication>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

using namespace tv;

namespace {

constexpr int Bands = 300;
constexpr int Fields = 20;

class TBenchSection : public TtvStripe
{
public:
    TV_STRIPE_CLASS(TBenchSection)

    explicit TBenchSection(QWidget *AOwner = nullptr) : TtvStripe(AOwner)
    {
        resize(680, 100);
        for (int i = 0; i < Fields; ++i) {
            auto *edit = new TtvEdit(this);
            edit->setGeometry(10 + (i % 4) * 165, 4 + (i / 4) * 19, 160, 18);
            FEdits.push_back(edit);
        }
    }
    void AssignControls() override
    {
        TtvStripe::AssignControls();
        TtvNodeHandler *h = NodeHandler();
        if (!h)
            return;
        int position = 0;
        for (int i = 0; i < Fields; ++i)
            if (TtvNodeHandler *child = h->GetChild(QStringLiteral("M%1").arg(i + 1), position))
                child->SetXMLInputControl(FEdits[size_t(i)]);
    }
    void UnassignControls() override
    {
        if (TtvNodeHandler *h = NodeHandler()) {
            int position = 0;
            for (int i = 0; i < Fields; ++i)
                if (TtvNodeHandler *child = h->GetChild(QStringLiteral("M%1").arg(i + 1), position))
                    child->SetXMLInputControl(nullptr);
        }
        TtvStripe::UnassignControls();
    }
    bool Unassignable() const override { return true; }

private:
    std::vector<TtvEdit *> FEdits;
};

QString BandsXML()
{
    QString xml = QStringLiteral("<A>");
    for (int b = 0; b < Bands; ++b) {
        xml += QStringLiteral("<B>");
        for (int i = 1; i <= Fields; ++i)
            xml += QStringLiteral("<M%1>%2/%1</M%1>").arg(i).arg(b);
        xml += QStringLiteral("</B>");
    }
    return xml + QStringLiteral("</A>");
}

void RegisterAll(TtvDocument &Doc, const IXMLNode &Node)
{
    Doc.RegisterNode(Node);
    for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement)
            RegisterAll(Doc, c);
}

struct TPaintCounter : QObject
{
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++Paints;
        (void)o;
        return false;
    }
    long Paints = 0;
};

int PoolFrames(TtvPaper &Paper)
{
    int active = 0;
    int standby = 0;
    Paper.StripePool().CountStripes(active, standby);
    return active + standby;
}

// Bands the display window holds at most: one client height above, the view, one below.
int WindowBands(int ClientHeight)
{
    return 3 * ClientHeight / 100 + 2;
}

void BM_PaperScroll(benchmark::State &state)
{
    const bool pages = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        TtvDocument doc(IXMLDocument::LoadFromXML(BandsXML()));
        RegisterAll(doc, doc.XMLDocument().DocumentElement());
        QWidget window;
        window.resize(900, 700);
        auto *paper = new TtvPaper(&window);
        paper->setGeometry(0, 0, 900, 700);
        window.show();
        paper->DisableUpdate();
        paper->StripeReferenceList().DisableSorting();
        for (IXMLNode n = doc.XMLDocument().DocumentElement().FirstChild(); n; n = n.NextSibling())
            paper->AppendStripeReferenceOfClass(TBenchSection::StaticStripeClass(), doc.GetHandler(n), true);
        paper->StripeReferenceList().EnableSorting();
        paper->EnableUpdate();
        paper->AutoAdjustPaperSize();
        QCoreApplication::processEvents();
        const int client = paper->viewport()->height();
        const int step = pages ? client * 3 / 4 : 60;
        QScrollBar *bar = paper->verticalScrollBar();
        state.ResumeTiming();

        std::vector<double> times;
        std::vector<double> updates;
        int createdAfterFirstPass = 0;
        int maxDisplayed = 0;
        int maxVisited = 0;
        long bound = 0;
        bool firstPassDone = false;
        double setValueUs = 0;
        TPaintCounter counter;
        qApp->installEventFilter(&counter);
        const auto one = [&](int to) {
            paper->ResetDisplayCounters();
            const int before = PoolFrames(*paper);
            const auto t0 = std::chrono::steady_clock::now();
            bar->setValue(to);
            const auto tm = std::chrono::steady_clock::now();
            QCoreApplication::processEvents();
            const auto t1 = std::chrono::steady_clock::now();
            setValueUs += std::chrono::duration<double, std::micro>(tm - t0).count();
            updates.push_back(std::chrono::duration<double, std::micro>(tm - t0).count());
            times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            if (firstPassDone)
                createdAfterFirstPass += PoolFrames(*paper) - before;
            maxDisplayed = std::max(maxDisplayed, int(paper->DisplayedStripeReferences().size()));
            maxVisited = std::max(maxVisited, paper->DisplayCounters().Visited);
            bound += paper->DisplayCounters().FramesBound;
        };
        for (int v = step; v < bar->maximum() + step; v += step)
            one(std::min(v, bar->maximum()));
        firstPassDone = true;
        for (int v = bar->maximum() - step; v > -step; v -= step)
            one(std::max(v, 0));

        state.PauseTiming();
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        state.counters["steps"] = double(times.size());
        state.counters["setvalue_us_per_step"] = setValueUs / double(times.size());
        std::sort(updates.begin(), updates.end());
        state.counters["median_update_us"] = updates[updates.size() / 2];
        state.counters["max_update_us"] = updates.back();
        state.counters["paints_per_step"] = double(counter.Paints) / double(times.size());
        qApp->removeEventFilter(&counter);
        state.counters["created_after_first_pass"] = createdAfterFirstPass;
        state.counters["max_displayed"] = maxDisplayed;
        state.counters["window"] = WindowBands(client);
        state.counters["max_visited"] = maxVisited;
        state.counters["window_and_search"] =
            WindowBands(client) + int(std::ceil(std::log2(double(paper->StripeReferenceList().Count())))) + 1;
        state.counters["median_step_us"] = sorted[sorted.size() / 2];
        state.counters["max_step_us"] = sorted.back();
        state.counters["frames_bound_per_step"] = double(bound) / double(times.size());
        delete paper;
        state.ResumeTiming();
    }
    state.SetLabel(pages ? "page steps (3/4 of the view)" : "wheel steps (60 px)");
}
BENCHMARK(BM_PaperScroll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BareParseBands(benchmark::State &state)
{
    const QByteArray xml = BandsXML().toUtf8();
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_BareParseBands)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutDown();
    return 0;
}
