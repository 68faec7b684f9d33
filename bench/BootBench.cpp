// A headless cold start of the quellmoor executable on the packaged content, from the process start to the
// frame that activates the game's scene "MineGameMain". Prints the wall-clock time and the frame (the boot
// scene logs the frame it leaves in); the aim is at most 40 frames and 300 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ColdStart.h"

namespace {

constexpr const char* kLeftBoot = "离开GameFrameworkLoad场景，第";

// The frame named in the boot scene's last line, or -1 while it is not written.
int LeftBootFrame(const std::string& log) {
    const auto at = log.find(kLeftBoot);
    if (at == std::string::npos) return -1;
    return std::stoi(log.substr(at + std::string(kLeftBoot).size()));
}

void ColdStartToGameScene(benchmark::State& state) {
    int frames = -1;
    for (auto _ : state) {
        const auto run = bench_support::RunColdStart(120, LeftBootFrame);
        frames = run.frame;
        if (!run.started) {
            state.SkipWithError("cannot start quellmoor");
            break;
        }
        if (frames < 0) {
            state.SkipWithError("the game scene was not reached");
            break;
        }
        state.SetIterationTime(run.seconds);
    }
    state.counters["frames"] = frames;
}

BENCHMARK(ColdStartToGameScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
