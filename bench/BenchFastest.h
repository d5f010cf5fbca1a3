#pragma once

// The view benchmarks' timing: each reports its fastest run beside the fastest bare parse
// of the same bytes, both taken as the benchmark runs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace tv::bench {

using TClock = std::chrono::steady_clock;

inline double Milliseconds(TClock::time_point From)
{
    return std::chrono::duration<double, std::milli>(TClock::now() - From).count();
}

class TFastest
{
public:
    TFastest(benchmark::State &State, void (*BareParse)()) : FState(State), FBareParse(BareParse) {}
    ~TFastest()
    {
        FState.counters["fastest_ms"] = FRun;
        FState.counters["xBareParse"] = FRun / FParse;
    }
    void Start()
    {
        const TClock::time_point t = TClock::now();
        FBareParse();
        FParse = std::min(FParse, Milliseconds(t));
        FStart = TClock::now();
    }
    void Pause() { FSpent += Milliseconds(FStart); }
    void Resume() { FStart = TClock::now(); }
    void Stop()
    {
        Pause();
        FRun = std::min(FRun, FSpent);
        FSpent = 0;
    }

private:
    benchmark::State &FState;
    void (*FBareParse)();
    TClock::time_point FStart;
    double FSpent = 0;
    double FRun = std::numeric_limits<double>::max();
    double FParse = std::numeric_limits<double>::max();
};

} // namespace tv::bench
