// The analytics path from the reporting manager to the phone's call log: one keyed event (target: at most
// 5 µs) and one JSON record event (target: at most 10 µs).
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "framework/AppSetting.h"
#include "framework/EngineFolders.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/android/Device.h"
#include "sdk/ReportManager.h"
#include "sdk/VexoSDKManager.h"

namespace {

sdk::ReportManager& Report() {
    // The library may call a benchmark function several times while it settles on an iteration
    // count. The static initialiser makes the set-up run once per process, and both benchmarks
    // share the resulting manager and device.
    static sdk::ReportManager* report = [] {
        platform::Log::SetConsole(false);
        const auto root = std::filesystem::temp_directory_path() / "quellmoor-report-bench";
        framework::EngineFolders::Set(
            {(root / "data").string(), (root / "persistent").string(), (root / "streaming").string()});
        platform::World::Reset();
        auto& device = platform::android::Device::Get();
        device.Reset();
        const std::string file = platform::android::Device::FindDefaultFile(QUELLMOOR_SOURCE_DIR);
        // There is no benchmark state here to report an error through, so a device description
        // that is missing or does not load ends the process.
        if (file.empty() || !device.Load(file)) std::abort();
        framework::AppSetting::SetMineGameName("Quellmoor");
        framework::AppSetting::mineGameModelName = "LevelModel";
        // The folders, the loaded device and the game's names are all in place before the SDK
        // starts and the manager is first asked for.
        sdk::VexoSDKManager::InitSDK();
        return sdk::ReportManager::Instance();
    }();
    return *report;
}

void KeyedEvent(benchmark::State& state) {
    // Called before the device is used, since the first call resets and loads it.
    auto& report = Report();
    auto& device = platform::android::Device::Get();
    for (auto _ : state) {
        report.ReportEvent("starttimes", "Quellmoor", 0);
        // back() needs a log that is not empty, so this relies on the event having reached the
        // device by the time ReportEvent returns.
        benchmark::DoNotOptimize(device.callLog().back());
    }
    state.SetLabel("target: at most 5 us");
}
BENCHMARK(KeyedEvent)->Unit(benchmark::kMicrosecond);

void JsonRecordEvent(benchmark::State& state) {
    auto& report = Report();
    auto& device = platform::android::Device::Get();
    for (auto _ : state) {
        // A new record is made for each event, so the figure covers creating, filling and sending
        // it.
        auto record = report.GetNewReportJsonData<sdk::level_gaming>(true, false);
        record->mode_name = "LevelModel";
        record->mode_level = 12;
        record->_duration = 30;
        report.OnNewEvent(*record);
        benchmark::DoNotOptimize(device.callLog().back());
    }
    state.SetLabel("target: at most 10 us");
}
BENCHMARK(JsonRecordEvent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
