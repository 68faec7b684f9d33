/*
 * Gives network tests a world in which the real HTTP client talks to a local data server while the
 * model pool and the report sink are replaced by recorders. SetUp points the engine folders at a
 * fresh temporary directory, installs the recorders, subscribes to a fixed list of messages and
 * only then starts the server; TearDown stops the server before it disposes the client and removes
 * the folder last. A test arms the client through Client or LogIn, steps frames until a message
 * arrives, and then reads what was recorded.
 */
#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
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
#include "resources/GameDataVersionMgr.h"
#include "resources/HttpManager.h"
#include "resources/HttpNetAcion.h"
#include "resources/HttpUrl.h"
#include "resources/ServerReports.h"
#include "tests/resources/NetWorld.h"
#include "tests/support/LocalDataServer.h"

namespace resources_tests {

// A stand-in for the data manager pool: one model per key, whose state is its JSON text. Like the pool, it
// writes a model's file when server data arrive for it and queues a model's state for upload.
class FakeModels final : public framework::IPlayerDataModels {
public:
    std::vector<std::string> AutoSynDataKeys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, state] : states) keys.push_back(key);
        return keys;
    }
    void OnServerTime(std::int64_t serverTime) override { serverTimes.push_back(serverTime); }
    // Replaces each state with what its file holds, so a state changed only in memory is lost
    // here. No keys are added: a file whose key is not in states stays unread.
    void ReloadAutoSynModels() override {
        ++reloads;
        for (auto& [key, state] : states) state = framework::EncryptedFileStore::ReadLocalDataFile(key, true);
    }
    // Keys without a state are skipped, so the lookup by index never inserts an empty model. With
    // states {A} and keys {A, B}, one upload is requested, for A.
    void UploadModels(const std::vector<std::string>& keys) override {
        for (const auto& key : keys)
            if (states.count(key)) resources::HttpManager::Instance().RequestUploadGameData(key, states[key]);
    }
    // Records the call before it looks the key up, so received also shows data for keys that have
    // no model; those change no state and write no file.
    void OnServerData(const std::string& key, const std::string& json) override {
        received.emplace_back(key, json);
        if (!states.count(key)) return;
        states[key] = json;
        framework::EncryptedFileStore::SaveLocalDataFile(key, json, true);
    }
    void SetSaveDisabled(bool disabled) override { saveDisabled.push_back(disabled); }

    // The keys present here decide which models exist: the key list, reload, upload and server
    // data all go by them.
    std::map<std::string, std::string> states;
    std::vector<std::int64_t> serverTimes;
    std::vector<std::pair<std::string, std::string>> received;
    // Keeps one entry per call, not just the last value, so a disable followed by an enable reads
    // {true, false}.
    std::vector<bool> saveDisabled;
    int reloads = 0;
};

class RecordedReports final : public resources::IServerReports {
public:
    void NewReport(const std::string& record, const nlohmann::json& properties) override {
        reports.emplace_back(record, properties);
    }
    // Copies the properties of the matching reports in the order they were made; a name that was
    // never reported gives an empty vector.
    std::vector<nlohmann::json> Of(const std::string& record) const {
        std::vector<nlohmann::json> found;
        for (const auto& [name, properties] : reports)
            if (name == record) found.push_back(properties);
        return found;
    }
    std::vector<std::pair<std::string, nlohmann::json>> reports;
};

// A world with a local data server, a temporary data folder, the client armed for the server, and the
// messages, reports and model calls recorded.
class ServerFixture : public testing_support::NetWorld {
protected:
    static constexpr const char* kGame = "Quellmoor";

    void SetUp() override {
        NetWorld::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "quellmoor-net-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable string that
        // outlives the call.
        root = mkdtemp(pattern.data());
        framework::EngineFolders::Set({root + "/app", root + "/persistent", root + "/streaming"});
        framework::UserDataPrefs::OnInit();
        framework::AppSetting::SetMineGameName(kGame);
        framework::GamePath::Instance().FindMineGamePath();
        framework::PlayerDataModels::Install(models);
        resources::ServerReports::Install(reports);
        for (const char* name : kMessages) Listen(name);
        server.Start();
    }

    void TearDown() override {
        server.Stop();
        resources::HttpManager::Instance().Dispose();
        framework::PlayerDataModels::Install(nullptr);
        resources::ServerReports::Install(nullptr);
        NetWorld::TearDown();
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not break the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // Arms the client for the local server.
    resources::HttpManager& Client() {
        auto& client = resources::HttpManager::Instance();
        // Init runs on each call, not once: a test that calls Client again, directly or through
        // LogIn, initialises the client again.
        client.Init(server.BaseUrl(), nullptr);
        return client;
    }
    // A user the server knows, with the client holding its token.
    void LogIn(const std::string& userId, std::int64_t uid) {
        // SetToken takes a login answer, so one is built by hand around the token from AddUser; no
        // login request is sent.
        resources::ResponseLoginInfo login;
        login.data.token = server.AddUser(userId, uid);
        Client().SetToken(login);
    }

    void Listen(const std::string& name) {
        framework::MsgDispatcher::AddEventListener(
            name, [this, name](const framework::MsgArgs& args) { messages.emplace_back(name, args); });
    }
    std::vector<framework::MsgArgs> Messages(const std::string& name) const {
        std::vector<framework::MsgArgs> found;
        for (const auto& [sent, args] : messages)
            if (sent == name) found.push_back(args);
        return found;
    }
    // Counts every recorded message, not only new ones. To wait for a second message of a name
    // pass 2, since 1 is already met by the first.
    bool RunUntilMessage(const std::string& name, std::size_t count = 1) {
        return RunUntil([&] { return Messages(name).size() >= count; });
    }

    // The local version table as the file holds it.
    std::map<std::string, int> VersionFile() {
        std::map<std::string, int> versions;
        const auto text = framework::EncryptedFileStore::ReadLocalDataFile(
            resources::GameDataVersionMgr::kVersionFileName, true);
        // A text that does not parse gives an empty map, like a table without entries. value_or
        // returns its own vector, which the loop keeps alive; looping over the contents of the
        // temporary optional could leave the loop with a dead reference.
        for (const auto& entry : resources::GameDataVersionMgr::ParseVersionTable(text).value_or(
                 std::vector<resources::DataVersionInfo>{}))
            versions[entry.dataKey] = entry.versionNumber;
        return versions;
    }

    // SetUp listens to just these names. For any other, a test must call Listen before the message
    // is sent.
    static constexpr const char* kMessages[] = {
        framework::GlobalEventType::HttpWebRequestError, framework::GlobalEventType::HttpServerErrorCode,
        framework::GlobalEventType::ReceiveServerTime,   framework::GlobalEventType::ReceiveLogin,
        framework::GlobalEventType::ServerBindOver,      framework::GlobalEventType::ReceiveLoginOut,
        framework::GlobalEventType::LoginSynDataOver,
    };

    std::string root;
    testing_support::LocalDataServer server;
    // Held here as well as installed, so a test can fill and read the same object that the code
    // under test calls.
    std::shared_ptr<FakeModels> models = std::make_shared<FakeModels>();
    std::shared_ptr<RecordedReports> reports = std::make_shared<RecordedReports>();
    // Holds the messages of all names in one list, so their order relative to each other is kept
    // too.
    std::vector<std::pair<std::string, framework::MsgArgs>> messages;
};

}  // namespace resources_tests
