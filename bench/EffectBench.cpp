// Creating an effect from a template already cached (the target is at most 50 us): the record looked up,
// the effect of its kind made, the template copied, placed under the world root and sorted. The template is
// the content's explosion (a particle system with its renderer). Prints microseconds per effect.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/FolderServices.h"
#include "framework/AppSetting.h"
#include "framework/GameFrameEntry.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/assets/AssetPackageManifest.h"
#include "platform/assets/PackageWriter.h"
#include "resources/AssetPackageManager.h"
#include "resources/ResourcesModule.h"
#include "tests/support/TempFolder.h"
#include "ui/EffectModule.h"

#ifndef QUELLMOOR_SOURCE_DIR
#error "QUELLMOOR_SOURCE_DIR is needed to find the content's effect template"
#endif

namespace {

using AssetPackages::AssetPackageManager;

// Disposal happens once per batch, so the cost of pausing the clock is spread over 256 creations
// and at most 256 effects are alive together.
constexpr int kBatch = 256;

using bench_support::FolderServices;

void WritePackage(const std::string& folder, const platform::PackageWriter& writer) {
    std::string error;
    const std::filesystem::path path = std::filesystem::path(folder) / writer.index().name;
    // A package name may hold folders, as effect/scene/boom.template.engine3d does, and ofstream
    // creates none, so the parent folders have to exist before the file is opened.
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the package is complete
    // on disk when the function returns.
    std::ofstream(path, std::ios::binary) << *writer.Build(error);
}

void CreateFromCachedTemplate(benchmark::State& state) {
    platform::Log::SetConsole(false);
    testing_support::TempFolder folder;
    const std::string dir = folder.path().string();
    platform::PackageWriter effect("effect/scene/boom.template.engine3d");
    effect.AddAsset(
        "Boom", platform::AssetType::Template, "Boom.template",
        testing_support::ReadText(QUELLMOOR_SOURCE_DIR "/content/packages/Effect/Scene/Boom.template"));
    WritePackage(dir, effect);
    platform::PackageWriter manifest("Bench");
    manifest.AddAsset(platform::AssetPackageManifest::kAssetName, platform::AssetType::Manifest, "m.json",
                      platform::AssetPackageManifest("Bench", {}, {}).ToJson());
    WritePackage(dir, manifest);
    // The same name, Bench, is used for the manifest package written above, for this setting and
    // for the LoadManifest call below.
    framework::AppSetting::SetMineGameName("Bench");
    resources::ResourcesModule::bundleServices = std::make_shared<FolderServices>(dir);

    platform::World::Reset();
    AssetPackageManager::Initialize();
    AssetPackageManager::LoadManifest("Bench");
    // The manifest arrives while frames are stepped, so the loop below runs the world until the
    // manifest object exists; no effect is requested before that.
    auto& world = platform::World::Get();
    while (!AssetPackageManager::AssetPackageManifestObject()) world.Step(1.0 / 60);
    auto& effects = framework::GameFrameEntry::GetModule<ui::EffectModule>();
    framework::GameFrameEntry::Initialize(effects, {});
    ui::EffectData boom;
    boom.id = 1;
    boom.type = static_cast<int>(ui::EffectType::Scene);
    boom.res = "Boom";
    effects.SetEffectData({{1, boom}});
    // The first effect loads the template into the cache.
    const auto first = effects.CreateEffect(1, nullptr, -1);
    // The wait ends as soon as the effect has its object, and after 6000 steps of 1/60 s (100 s of
    // world time) at the latest, so a template that never loads is reported instead of hanging the
    // run.
    for (int frame = 0; frame < 6000 && !first->effectObject(); ++frame) world.Step(1.0 / 60);
    if (!first->effectObject()) {
        state.SkipWithError("the effect template did not load");
        return;
    }

    std::vector<std::shared_ptr<ui::BaseEffect>> made;
    // Reserved once so that no push_back reallocates on the clock; clear() keeps the capacity, so
    // this holds for later batches too.
    made.reserve(kBatch);
    for (auto _ : state) {
        made.push_back(effects.CreateEffect(1, nullptr, 3));
        if (made.size() < kBatch) continue;
        state.PauseTiming();
        for (const auto& e : made) e->Dispose();
        made.clear();
        // The frame after the disposals is stepped while the clock is stopped, so the work it does
        // is not charged to the creations.
        world.Step(1.0 / 60);
        state.ResumeTiming();
    }
    // No frame has passed since the last effect was made, so having its object already shows that
    // the copy was immediate. After 1000 iterations, for example, 1000 - 3 * 256 = 232 effects
    // remain to look at; after an exact multiple of 256 the list is empty, and back() must not be
    // called on it.
    if (!made.empty() && !made.back()->effectObject())
        state.SkipWithError("a cached template did not copy at once");
    framework::GameFrameEntry::Shutdown();
    AssetPackageManager::Shutdown();
    platform::World::Reset();
}

}  // namespace

BENCHMARK(CreateFromCachedTemplate)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
