// The data-server client on loopback, against the local data server:
// - a GET through the whole stack (HTTP client, web request manager, agent, helper, engine request) until its
//   answer's action ran: median at most 1 ms;
// - a version sync of three keys after a login, one to download, one to upload, one equal: at most 50 ms.
// Frames are stepped as fast as they go, each advancing the clock by a tenth of a millisecond.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/AppSetting.h"
#include "framework/EncryptedFileStore.h"
#include "framework/EngineFolders.h"
#include "framework/GamePath.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/PlayerDataModels.h"
#include "framework/UserDataKey.h"
#include "framework/UserDataPrefs.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "resources/GameDataVersionMgr.h"
#include "resources/HttpManager.h"
#include "tests/support/LocalDataServer.h"

namespace {

constexpr std::int64_t kUid = 900;

// The data managers of three keys, each state its JSON text.
class ThreeModels final : public framework::IPlayerDataModels {
public:
    std::vector<std::string> AutoSynDataKeys() const override { return {"A", "B", "C"}; }
    void OnServerTime(std::int64_t) override {}
    void ReloadAutoSynModels() override {}
    void UploadModels(const std::vector<std::string>& keys) override {
        for (const auto& key : keys)
            resources::HttpManager::Instance().RequestUploadGameData(key, R"({"v":1})");
    }
    void OnServerData(const std::string& key, const std::string& json) override {
        framework::EncryptedFileStore::SaveLocalDataFile(key, json, true);
    }
    void SetSaveDisabled(bool) override {}
};

class Stack {
public:
    Stack() {
        platform::Log::SetConsole(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "quellmoor-bench-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        framework::EngineFolders::Set({root_ + "/app", root_ + "/persistent", root_ + "/streaming"});
        platform::World::Reset();
        framework::UserDataPrefs::OnInit();
        framework::AppSetting::SetMineGameName("Quellmoor");
        framework::UserDataPrefs::SetString(framework::UserDataKey::LoginUserID, std::to_string(kUid));
        framework::UserDataPrefs::SetInt(framework::UserDataKey::LoginUserID, 1);
        framework::GamePath::Instance().FindMineGamePath();
        framework::PlayerDataModels::Install(std::make_shared<ThreeModels>());
        server.Start();
        auto& client = resources::HttpManager::Instance();
        client.Init(server.BaseUrl(), nullptr);
        resources::ResponseLoginInfo login;
        login.data.token = server.AddUser("bench", kUid);
        client.SetToken(login);
        framework::MsgDispatcher::AddEventListener(framework::GlobalEventType::ReceiveServerTime,
                                                   [this](const framework::MsgArgs&) { ++serverTimes; });
        framework::MsgDispatcher::AddEventListener(framework::GlobalEventType::LoginSynDataOver,
                                                   [this](const framework::MsgArgs&) { ++syncs; });
    }
    ~Stack() {
        server.Stop();
        resources::HttpManager::Instance().Dispose();
        framework::PlayerDataModels::Install(nullptr);
        framework::MsgDispatcher::ClearEvent();
        platform::World::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
        platform::Log::SetConsole(true);
    }

    // Steps frames until the count changes; false after ten seconds.
    bool RunUntilChanged(const int& count) {
        const int before = count;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (count == before) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            platform::World::Get().Step(0.0001);
        }
        return true;
    }

    testing_support::LocalDataServer server;
    int serverTimes = 0;
    int syncs = 0;

private:
    std::string root_;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

template <class F>
double Micros(F&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void ServerTimeGet(benchmark::State& state) {
    Stack stack;
    std::vector<double> micros;
    for (auto _ : state) {
        micros.push_back(Micros([&] {
            resources::HttpManager::Instance().RequestServerTime();
            if (!stack.RunUntilChanged(stack.serverTimes)) state.SkipWithError("no answer");
        }));
    }
    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p90_us"] = Percentile(micros, 0.9);
    state.counters["target_median_us"] = 1000;
}
BENCHMARK(ServerTimeGet)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Before each login the server is one version ahead on A and the device one ahead on B; C is equal.
void VersionSyncOfThreeKeys(benchmark::State& state) {
    Stack stack;
    auto& sync = resources::GameDataVersionMgr::Instance();
    stack.server.SetPlayerData(kUid, "C", R"({"c":0})", 0);
    std::vector<double> micros;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        stack.server.SetPlayerData(kUid, "A", R"({"a":)" + std::to_string(round) + "}", 10 * round);
        sync.AddGameVer("B");
        sync.AddGameVer("B");
        state.ResumeTiming();
        micros.push_back(Micros([&] {
            sync.UserLogin(kUid, false, false);
            if (!stack.RunUntilChanged(stack.syncs)) state.SkipWithError("the sync did not finish");
        }));
    }
    state.counters["median_ms"] = Percentile(micros, 0.5) / 1000.0;
    state.counters["max_ms"] = Percentile(micros, 1.0) / 1000.0;
    state.counters["target_ms"] = 50;
}
BENCHMARK(VersionSyncOfThreeKeys)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
