// The main thread's cost of each frame while 1,000 asset requests, queued in one frame, load.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/FolderServices.h"
#include "framework/AppSetting.h"
#include "framework/GameFrameEntry.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetPackageManifest.h"
#include "platform/assets/PackageWriter.h"
#include "resources/AssetPackageLoadManifestOperation.h"
#include "resources/AssetPackageManager.h"
#include "resources/ResourcesModule.h"

namespace {

namespace fs = std::filesystem;
using AssetPackages::AssetPackageManager;

constexpr int kRequests = 1000;

using bench_support::FolderServices;

// The names used here hold no folders (p0.engine3d, Bench), so the one folder made by the caller
// is enough.
void WritePackage(const std::string& folder, const platform::PackageWriter& writer) {
    std::string error;
    std::ofstream(folder + "/" + writer.index().name, std::ios::binary) << *writer.Build(error);
}

void BM_ThousandRequestsInOneFrame(benchmark::State& state) {
    platform::Log::SetConsole(false);
    const fs::path folder = fs::temp_directory_path() / "quellmoor-load-bench";
    fs::create_directories(folder);
    // Each request gets a package of its own with a single 200-byte text, so 1,000 requests mean
    // 1,000 files to open and the content itself weighs little.
    for (int i = 0; i < kRequests; ++i) {
        platform::PackageWriter writer("p" + std::to_string(i) + ".engine3d");
        writer.AddAsset("A", platform::AssetType::TextAsset, "A.txt", std::string(200, 'x'));
        WritePackage(folder.string(), writer);
    }
    platform::PackageWriter manifest("Bench");
    manifest.AddAsset(platform::AssetPackageManifest::kAssetName, platform::AssetType::Manifest, "m.json",
                      platform::AssetPackageManifest("Bench", {}, {}).ToJson());
    WritePackage(folder.string(), manifest);
    framework::AppSetting::SetMineGameName("Bench");
    resources::ResourcesModule::bundleServices = std::make_shared<FolderServices>(folder.string());

    // These gather over all iterations: the worst frame is the worst of the whole benchmark and
    // the mean is taken over every frame, while the frame count is divided by the iterations at
    // the end. With 3 iterations and 120 frames in all, frames reads 40.
    double worstFrameMs = 0;
    double frames = 0;
    double totalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // World, package manager and modules are set up anew for each iteration, off the clock, so
        // no iteration profits from what the previous one loaded.
        platform::World::Reset();
        AssetPackageManager::Initialize();
        const auto op = AssetPackageManager::LoadManifest("Bench");
        while (!AssetPackageManager::AssetPackageManifestObject()) platform::World::Get().Step(1.0 / 60);
        auto& module = framework::GameFrameEntry::GetModule<resources::ResourcesModule>();
        framework::GameFrameEntry::Initialize(module, {});
        framework::GameFrameEntry::Start();
        // The callbacks hold a reference to this local. The loop below leaves only when all 1,000
        // have run, so none is still pending when done goes out of scope.
        int done = 0;
        for (int i = 0; i < kRequests; ++i)
            module.LoadAsset("p" + std::to_string(i), [&done](const auto&) { ++done; });
        state.ResumeTiming();
        while (done < kRequests) {
            // Only the module update and the world step are measured here. The 2 ms sleep after
            // them falls outside this clock but inside the benchmark's own wall time, so the frame
            // counters are the figures to read against the limit.
            const auto start = std::chrono::steady_clock::now();
            framework::GameFrameEntry::Update(1.0f / 60, 1.0f / 60);
            platform::World::Get().Step(1.0 / 60);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worstFrameMs = std::max(worstFrameMs, ms);
            totalMs += ms;
            ++frames;
            // The frame's remaining time, in which the package worker opens files.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        state.PauseTiming();
        // The modules are shut down before the package manager they load through.
        framework::GameFrameEntry::Shutdown();
        AssetPackageManager::Shutdown();
        // The clock must be running again when the iteration ends, as the next one begins by
        // pausing it.
        state.ResumeTiming();
    }
    state.counters["worst_frame_ms"] = worstFrameMs;
    state.counters["mean_frame_ms"] = totalMs / frames;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["limit_ms"] = 2;
    fs::remove_all(folder);
}
// The count is fixed because each iteration repeats a long untimed set-up, which the library would
// otherwise multiply while looking for a stable time.
BENCHMARK(BM_ThousandRequestsInOneFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
