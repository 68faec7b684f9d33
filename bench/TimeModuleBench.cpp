// TimeModule.Update with 1,000 running timers of every kind; target: at most 100 us an update.
#include <benchmark/benchmark.h>

#include "framework/GameFrameEntry.h"
#include "framework/TimeModule.h"
#include "platform/World.h"

namespace {

using framework::TimeModule;

void UpdateWithThousandTimers(benchmark::State& state) {
    auto& time = framework::GameFrameEntry::GetModule<TimeModule>();
    framework::GameFrameEntry::Initialize(time, nullptr);
    time.Start();
    // The timers' callbacks capture this local by reference, so the module is shut down before the
    // function returns.
    long calls = 0;
    // Five timers a round, 200 rounds: 1,000 timers.
    for (int i = 0; i < 200; ++i) {
        time.SetCountDown(
            100000 + i, [&](int) { ++calls; }, [&](int, int) { ++calls; });
        // The intervals vary with i so that the timers do not all fall due together: for i = 7
        // this one gets 1 + 7 % 5 = 3 and the loop timer below 1 + 7 % 3 = 2.
        time.SetEverySecond([&](int, int) { ++calls; }, 1 + i % 5);
        time.SetEveryMilliSecond([&](int, int) { ++calls; }, 16);
        time.AddLoopTimer(
            1 + i % 3, true, [&](int) { ++calls; }, true, i % 2 == 0);
        time.AddEngineTimer(
            1000.0f, i % 2 == 0, [&] { ++calls; }, [&](float) { ++calls; });
    }
    platform::World::Get().Step(1.0 / 60.0);
    for (auto _ : state) time.Update(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(calls);
    state.counters["target_ns"] = 100000;
    framework::GameFrameEntry::Shutdown();
}
BENCHMARK(UpdateWithThousandTimers);

}  // namespace

BENCHMARK_MAIN();
