// One frame of the world with 200 bodies falling on a floor and piling up on it: the fixed step's physics
// (bringing Bullet up to date, the step, moving the transforms, finding the new contacts) and the frame
// around it. Each run of 90 frames starts from the bodies in the air, so the figure covers the fall, the
// impacts and the first moments at rest.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr int kBodies = 200;
constexpr int kFramesPerRun = 90;
constexpr double kFrame = 0.02;  // one fixed step a frame

// A floor and a 10 x 20 grid of boxes and balls, every other row higher up.
void BuildScene() {
    platform::World::Reset();
    auto* floor = platform::SceneObject::Create("Floor");
    floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<platform::BoxCollider>()->SetSize({60.0f, 1.0f, 60.0f});
    for (int i = 0; i < kBodies; ++i) {
        auto* body = platform::SceneObject::Create("Body" + std::to_string(i));
        const float x = static_cast<float>(i % 10) * 1.5f - 7.0f;
        const float z = static_cast<float>(i / 10) * 1.5f - 15.0f;
        body->transform().SetPosition({x, 2.0f + static_cast<float>(i % 3) * 1.5f, z});
        if (i % 2 == 0) {
            body->AddComponent<platform::BoxCollider>();
        } else {
            body->AddComponent<platform::SphereCollider>();
        }
        body->AddComponent<platform::Rigidbody>();
    }
}

void FallingBodiesFrame(benchmark::State& state) {
    BuildScene();
    int frame = 0;
    for (auto _ : state) {
        if (frame == kFramesPerRun) {
            state.PauseTiming();
            BuildScene();
            frame = 0;
            state.ResumeTiming();
        }
        platform::World::Get().Step(kFrame);
        ++frame;
    }
    state.counters["bodies"] = kBodies;
    state.counters["fixedStep"] = platform::Time::fixedDeltaTime();
    platform::World::Reset();
}

}  // namespace

BENCHMARK(FallingBodiesFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
