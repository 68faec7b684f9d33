// A thousand running tweens advanced by one frame: the time the tween manager takes for the frame. The target
// is at most 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int kTweens = 1000;
constexpr double kFrame = 1.0 / 60.0;

// Moves of a thousand objects, looping back and forth so that none ends while measured.
void TransformTweens(benchmark::State& state) {
    platform::World::Reset();
    for (int i = 0; i < kTweens; ++i) {
        auto& t = platform::SceneObject::Create("Mover")->transform();
        platform::DOMove(t, {static_cast<float>(i), 10, 0}, 2.0f)
            .SetEase(platform::Ease::InOutQuad)
            .SetLoops(-1, platform::LoopType::Yoyo);
    }
    auto& manager = platform::TweenManager::Get();
    for (auto _ : state) manager.Update(kFrame, kFrame);
    state.counters["tweens"] = manager.activeCount();
    platform::World::Reset();
}

// Sequences of two moves and a callback each, a thousand nested tweens in five hundred sequences.
void SequencedTweens(benchmark::State& state) {
    platform::World::Reset();
    for (int i = 0; i < kTweens / 2; ++i) {
        auto& t = platform::SceneObject::Create("Mover")->transform();
        platform::Sequence::Create()
            .Append(platform::DOLocalMoveY(t, 5.0f, 1.0f))
            .Append(platform::DOScale(t, 2.0f, 1.0f))
            .AppendCallback([] {})
            .SetLoops(-1, platform::LoopType::Restart);
    }
    auto& manager = platform::TweenManager::Get();
    for (auto _ : state) manager.Update(kFrame, kFrame);
    state.counters["sequences"] = manager.activeCount();
    platform::World::Reset();
}

}  // namespace

BENCHMARK(TransformTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(SequencedTweens)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
