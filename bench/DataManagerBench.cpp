// Saving the player's data as the game does when it loses focus: three data managers, each an enciphered
// file written through a temporary file and a rename, then the 100-key user preferences file. The whole save
// should stay within 2 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/DataManagerPool.h"
#include "framework/EngineFolders.h"
#include "framework/GamePath.h"
#include "framework/ModelRegister.h"
#include "framework/UserDataPrefs.h"
#include "platform/Log.h"

namespace bench {

// A model whose record is a JSON text of the given size, like the game's own models.
template <int Bytes>
class SizedModel : public framework::DataManagerBase {
public:
    void OnInit() override {
        json_ = "{\"items\":[";
        for (int i = 0; json_.size() < Bytes; ++i) json_ += (i ? "," : "") + std::to_string(i * 7919);
        json_ += "]}";
    }
    void OnSave() override { SaveLocalData(json_); }
    void OnRelease() override {}

private:
    std::string json_;
};

class GameModel : public SizedModel<4096> {};
class IapModel : public SizedModel<512> {};
class AB_Model : public SizedModel<64> {};

}  // namespace bench

QUELLMOOR_MODEL(bench::GameModel, "BenchGame", true);
QUELLMOOR_MODEL(bench::IapModel, "BenchGame", true);
QUELLMOOR_MODEL(bench::AB_Model, "BenchGame", false);

namespace {

class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quellmoor-bench-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        platform::Log::SetConsole(false);
        framework::CLog::SetIsShowLog(false);
        framework::EngineFolders::Set({root_ + "/app/Data", root_ + "/persistent", root_ + "/streaming"});
        framework::GamePath::Reset();
        framework::UserDataPrefs::Reset();
        framework::AppSetting::SetMineGameName("BenchGame");
        framework::GamePath::Instance().FindMineGamePath();
        framework::UserDataPrefs::OnInit();
        for (int i = 0; i < 100; ++i) {
            const std::string key = "GF_BenchKey" + std::to_string(i);
            framework::UserDataPrefs::SetString(key, "value " + std::to_string(i * 7919));
            framework::UserDataPrefs::SetInt(key, i * 31);
            framework::UserDataPrefs::SetFloat(key, static_cast<float>(i) * 0.25f);
        }
        framework::DataManagerPool::Instance().OnInit();
    }
    ~DataFolder() {
        framework::DataManagerPool::Instance().OnRelease();
        std::filesystem::remove_all(root_);
    }

private:
    std::string root_;
};

void BM_SaveThreeModelsAndPreferences(benchmark::State& state) {
    DataFolder folder;
    for (auto _ : state) {
        framework::UserDataPrefs::OnSave();
        framework::DataManagerPool::Instance().SaveData();
    }
}
BENCHMARK(BM_SaveThreeModelsAndPreferences)->Unit(benchmark::kMicrosecond);

void BM_SaveThreeModels(benchmark::State& state) {
    DataFolder folder;
    for (auto _ : state) framework::DataManagerPool::Instance().SaveData();
}
BENCHMARK(BM_SaveThreeModels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
