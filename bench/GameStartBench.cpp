// A headless cold start of the quellmoor executable on the packaged content, from the process start to the
// frame in which the battle scene of the first level is built under the main screen. Prints the wall-clock
// time, the frame and the process's peak resident memory; the aim is at most 60 frames and 400 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/ColdStart.h"

namespace {

constexpr const char* kBattleBuilt = "战斗布置完成";
constexpr const char* kFrameMark = "，第";

// The frame named in the battle's set-up line, or -1 while it is not written.
int BattleBuiltFrame(const std::string& log) {
    const auto line = log.find(kBattleBuilt);
    if (line == std::string::npos) return -1;
    const auto end = log.find('\n', line);
    const auto mark = log.rfind(kFrameMark, end);
    if (mark == std::string::npos || mark < line) return -1;
    return std::stoi(log.substr(mark + std::string(kFrameMark).size()));
}

void ColdStartToMainScreen(benchmark::State& state) {
    int frames = -1;
    long peakKilobytes = 0;
    for (auto _ : state) {
        const auto run = bench_support::RunColdStart(150, BattleBuiltFrame);
        frames = run.frame;
        peakKilobytes = std::max(peakKilobytes, run.peakKilobytes);
        if (!run.started) {
            state.SkipWithError("cannot start quellmoor");
            break;
        }
        if (frames < 0) {
            state.SkipWithError("the battle scene was not built");
            break;
        }
        state.SetIterationTime(run.seconds);
    }
    state.counters["frames"] = frames;
    state.counters["peak_RSS_MB"] = static_cast<double>(peakKilobytes) / 1024.0;
}

BENCHMARK(ColdStartToMainScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
