// Cost of the frame itself: many behaviours that do nothing, and many routines waiting for the next frame.
#include <benchmark/benchmark.h>

#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace {

using platform::Behaviour;
using platform::Routine;
using platform::SceneObject;
using platform::World;

constexpr double kFrame = 1.0 / 60.0;

class Idle : public Behaviour {
public:
    void Update() override {}
    void LateUpdate() override {}
    void FixedUpdate() override {}
};

Routine WaitForever(long* resumes) {
    for (;;) {
        co_await platform::NextFrame{};
        ++*resumes;
    }
}

void PrepareWorld() {
    platform::Log::SetConsole(false);
    World::Reset();
}

// A whole frame (fixed step included, most frames at 60 Hz have one) over idle behaviours, one per object.
void BM_FrameWithIdleBehaviours(benchmark::State& state) {
    PrepareWorld();
    const auto count = state.range(0);
    for (long i = 0; i < count; ++i) SceneObject::Create("Idle")->AddComponent<Idle>();
    World::Get().Step(kFrame);  // runs every Start
    for (auto _ : state) World::Get().Step(kFrame);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    World::Reset();
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame in which every routine resumes once and waits again (each on its own idle host, whose callbacks
// are part of the figure).
void BM_FrameResumingRoutines(benchmark::State& state) {
    PrepareWorld();
    const auto count = state.range(0);
    long resumes = 0;
    for (long i = 0; i < count; ++i) {
        auto* host = SceneObject::Create("Host")->AddComponent<Idle>();
        WaitForever(&resumes).Start(host);
    }
    World::Get().Step(kFrame);
    resumes = 0;
    for (auto _ : state) World::Get().Step(kFrame);
    if (resumes != count * static_cast<long>(state.iterations()))
        state.SkipWithError("a routine missed a frame");
    state.counters["ns_per_routine"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    World::Reset();
}
BENCHMARK(BM_FrameResumingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Making and destroying a few routine hosts in a world where 10,000 other routines wait: stopping a host's
// routines must not walk everybody else's.
void BM_DestroyHostsAmongWaitingRoutines(benchmark::State& state) {
    PrepareWorld();
    const auto background = state.range(0);
    constexpr int kPerFrame = 100;
    long resumes = 0;
    for (long i = 0; i < background / 100; ++i) {
        auto* group = SceneObject::Create("Group");
        for (int j = 0; j < 100; ++j) {
            auto* host = SceneObject::Create("Host");
            host->transform().SetParent(&group->transform());
            WaitForever(&resumes).Start(host->AddComponent<Idle>());
        }
    }
    World::Get().Step(kFrame);
    for (auto _ : state) {
        for (int i = 0; i < kPerFrame; ++i) {
            auto* host = SceneObject::Create("Short-lived");
            WaitForever(&resumes).Start(host->AddComponent<Idle>());
            platform::DestroyImmediate(host);
        }
    }
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(kPerFrame) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    World::Reset();
}
BENCHMARK(BM_DestroyHostsAmongWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
