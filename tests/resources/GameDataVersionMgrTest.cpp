/*
 * Checks how a login brings the saved data of a device and of the server together. A test sets up
 * the device with Device() and the server with SetPlayerData, calls UserLogin and steps until
 * LoginSynDataOver is sent. The sync compares a version number per key and fetches or sends the
 * keys that differ; it is over when nothing is left to fetch or send. Results are read from four
 * places: the reports, the server's store, the models and the version table on disk. The flags of
 * UserLogin force a download or an upload of everything, whatever the versions say.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/EncryptedFileStore.h"
#include "framework/GamePath.h"
#include "framework/UserDataKey.h"
#include "framework/UserDataPrefs.h"
#include "resources/DataSyncReporter.h"
#include "resources/GameDataVersionMgr.h"
#include "tests/resources/ServerFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using framework::GlobalEventType;
using framework::UserDataKey;
using framework::UserDataPrefs;
using nlohmann::json;
using resources::GameDataVersionMgr;

// Shows up as the text "700" in reports, in the stored last user and in the name of the user's
// folder.
constexpr std::int64_t kUid = 700;

// Logs the player in to the server but starts no sync, since the state of the device has to be
// laid out first. The tests call UserLogin themselves.
class GameDataVersionMgrTest : public resources_tests::ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        Client();
        LogIn("player", kUid);
    }

    // The device as it was before this login: its last user, whether its offline data went to an account,
    // the models' states and, in that user's folder, the version table.
    void Device(const std::string& lastUser, int synLocalData,
                const std::map<std::string, std::string>& states,
                const std::map<std::string, int>& localVersions) {
        // One key holds two separate values: the text is the last user's id, the number tells
        // whether the offline data has already gone to an account.
        UserDataPrefs::SetString(UserDataKey::LoginUserID, lastUser);
        UserDataPrefs::SetInt(UserDataKey::LoginUserID, synLocalData);
        models->states = states;
        auto& paths = framework::GamePath::Instance();
        // The data path depends on the stored user id, so it has to be worked out again after the
        // id is set and before a file is saved under it.
        paths.ReshMineGameDataPath();
        // An empty id stands for a device that has been played offline, which has no user folder.
        if (!lastUser.empty()) paths.CreateUserFolder(lastUser);
        json table = json::array();
        for (const auto& [key, version] : localVersions)
            table.push_back({{"dataKey", key}, {"versionNumber", version}});
        // Must come after the path has been refreshed and the folder made, or the table would land
        // in another user's place. The last argument of SaveLocalDataFile and ReadLocalDataFile
        // chooses between the user's data (true) and the offline data (false).
        framework::EncryptedFileStore::SaveLocalDataFile(GameDataVersionMgr::kVersionFileName, table.dump(),
                                                         true);
    }

    // Takes the latest report of that name and returns its keys in the form "A*B*". The result is
    // empty both when there was no such report and when the report named no keys.
    std::string Keys(const std::string& record) const {
        const auto found = reports->Of(record);
        return found.empty() ? "" : found.back()["login_keys"].get<std::string>();
    }

    std::string UserFile(const std::string& key) const {
        return framework::GamePath::Instance().MineGameDataPath() + key + ".txt";
    }
};

// One row of the comparison test: the models, the device's versions, the server's text and version
// by key, the keys expected to move down and up, and the version table expected afterwards.
struct SyncCase {
    std::string name;
    std::vector<std::string> models;
    std::map<std::string, int> local;
    std::map<std::string, std::pair<std::string, int>> server;
    std::string downloads;
    std::string uploads;
    std::map<std::string, int> localAfter;
};

// Keys on which the server is ahead come down, keys on which the device is ahead go up, equal ones stay.
TEST_F(GameDataVersionMgrTest, TheVersionTablesDecideWhatMoves) {
    // In "mixed", A goes up because 3 is above 2, and B because the server does not have it. C has
    // no local version, which counts as -1, so the server's 0 is ahead and C comes down. After an
    // upload the table takes the server's number: A becomes 2 + 1 = 3, and B, new to the server,
    // falls from 1 to 0.
    const std::vector<SyncCase> cases = {
        // C is a model this device has never saved.
        {"mixed",
         {"A", "B", "C"},
         {{"A", 3}, {"B", 1}},
         {{"A", {"{\"a\":2}", 2}}, {"C", {"{\"c\":0}", 0}}},
         "C*",
         "A*B*",
         {{"A", 3}, {"B", 0}, {"C", 0}}},
        {"equal", {"A"}, {{"A", 2}}, {{"A", {"{\"a\":2}", 2}}}, "", "", {{"A", 2}}},
        {"server ahead",
         {"A", "B"},
         {{"A", 1}, {"B", 4}},
         {{"A", {"{\"a\":5}", 5}}, {"B", {"{\"b\":4}", 4}}},
         "A*",
         "",
         {{"A", 5}, {"B", 4}}},
        // A model never saved has no version (-1) and none on the server: it goes up as it is.
        {"never saved", {"A"}, {}, {}, "", "A*", {{"A", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The position in the table gives each case a user of its own, from 701 on, so data that
        // one case leaves on the server does not reach the next.
        const std::int64_t uid = kUid + 1 + static_cast<std::int64_t>(&c - cases.data());
        LogIn("player-" + c.name, uid);
        for (const auto& [key, entry] : c.server) server.SetPlayerData(uid, key, entry.first, entry.second);
        std::map<std::string, std::string> states;
        for (const auto& key : c.models) states[key] = "{\"local\":\"" + key + "\"}";
        // The last user is the one logging in and the offline data is marked as bound, so neither
        // a change of user nor a first binding plays a part here.
        Device(std::to_string(uid), 1, states, c.local);
        // Drops what earlier cases and the login itself left behind. The wait below would
        // otherwise find an old message, and the counts of reports and requests would be too high.
        messages.clear();
        reports->reports.clear();
        server.ClearRequests();

        GameDataVersionMgr::Instance().UserLogin(uid, false, false);
        ASSERT_TRUE(RunUntilMessage(GlobalEventType::LoginSynDataOver));
        EXPECT_EQ(Keys("login_synData_needUpdateData"), c.downloads);
        EXPECT_EQ(Keys("login_syndata_needuploaddata"), c.uploads);
        EXPECT_EQ(VersionFile(), c.localAfter);
        EXPECT_FALSE(GameDataVersionMgr::Instance().IsSyncing());
        // The keys of one direction travel together in a single request, and a direction without
        // keys sends none.
        EXPECT_EQ(server.RequestsTo("/data/private/get").size(), c.downloads.empty() ? 0u : 1u);
        EXPECT_EQ(server.RequestsTo("/data/private/update").size(), c.uploads.empty() ? 0u : 1u);
        EXPECT_EQ(reports->Of("login_syndata_actionsuccess").size(), 1u);
        // Works because the keys here are single letters: the stars are skipped and what remains
        // is looked up on the server.
        for (char key : c.uploads) {
            if (key == '*') continue;
            const std::string name(1, key);
            EXPECT_EQ(server.PlayerData(uid, name).value().json, models->states[name]) << name;
        }
    }
}

// The server's 6 is ahead of the local 2. The new text has to reach the model in memory, the
// user's file and the version table, and it does so without a reload, because the user is the same
// as last time.
TEST_F(GameDataVersionMgrTest, DownloadedDataReachTheModelsAndTheirFiles) {
    server.SetPlayerData(kUid, "A", R"({"gold":50})", 6);
    Device(std::to_string(kUid), 1, {{"A", R"({"gold":1})"}}, {{"A", 2}});
    GameDataVersionMgr::Instance().UserLogin(kUid, false, false);
    ASSERT_TRUE(RunUntilMessage(GlobalEventType::LoginSynDataOver));
    EXPECT_EQ(models->states["A"], R"({"gold":50})");
    EXPECT_EQ(framework::EncryptedFileStore::ReadLocalDataFile("A", true), R"({"gold":50})");
    EXPECT_EQ(VersionFile(), (std::map<std::string, int>{{"A", 6}}));
    EXPECT_TRUE(Logged("GameData:和上次登陆ID一样 不用刷新内存数据"));
    EXPECT_EQ(models->reloads, 0);
    EXPECT_EQ(reports->Of("login_startsyndata").at(0),
              (json{{"login_uid", "700"}, {"login_isfocusupdate", 0}, {"login_isnewplayer", 0}}));
}

// The device's 9 is above the server's 1 and 2, so a plain login would send both keys. The forced
// download fetches them instead and sets the local versions back to the server's numbers.
TEST_F(GameDataVersionMgrTest, AForcedDownloadTakesEveryServerKey) {
    server.SetPlayerData(kUid, "A", R"({"a":1})", 1);
    server.SetPlayerData(kUid, "B", R"({"b":2})", 2);
    Device(std::to_string(kUid), 1, {{"A", "{}"}, {"B", "{}"}}, {{"A", 9}, {"B", 9}});
    GameDataVersionMgr::Instance().UserLogin(kUid, true, false);
    ASSERT_TRUE(RunUntilMessage(GlobalEventType::LoginSynDataOver));
    EXPECT_EQ(Keys("login_synData_needUpdateData"), "A*B*");
    EXPECT_EQ(Keys("login_syndata_needuploaddata"), "");
    EXPECT_EQ(VersionFile(), (std::map<std::string, int>{{"A", 1}, {"B", 2}}));
    EXPECT_EQ(models->states["B"], R"({"b":2})");
    EXPECT_EQ(reports->Of("login_focusupdate").size(), 1u);
    EXPECT_TRUE(Logged("GameData:强制下载数据"));
    // Here the models are reloaded although the user has not changed.
    EXPECT_EQ(models->reloads, 1);
}

TEST_F(GameDataVersionMgrTest, AnotherUsersLoginReloadsTheModelsFromThatUsersFolder) {
    Device("111", 1, {{"A", "old user's state"}}, {});
    // The user id is switched for a moment so that the file below is saved in the folder of user
    // 700.
    UserDataPrefs::SetString(UserDataKey::LoginUserID, std::to_string(kUid));
    framework::GamePath::Instance().ReshMineGameDataPath();
    framework::GamePath::Instance().CreateUserFolder(std::to_string(kUid));
    framework::EncryptedFileStore::SaveLocalDataFile("A", "this user's state", true);
    // Put back so that the login finds 111 as the last user and recognises a change. The models
    // still hold the state of user 111 at this point.
    UserDataPrefs::SetString(UserDataKey::LoginUserID, "111");

    GameDataVersionMgr::Instance().UserLogin(kUid, false, false);
    ASSERT_TRUE(RunUntilMessage(GlobalEventType::LoginSynDataOver));
    EXPECT_EQ(reports->Of("login_SynDatachangeuser").at(0),
              (json{{"login_uid", "700"}, {"login_lastuid", "111"}}));
    EXPECT_TRUE(Logged("GameData:上次登陆的UserID:111"));
    EXPECT_TRUE(Logged("GameData:刷新一下内存数据"));
    EXPECT_EQ(models->reloads, 1);
    EXPECT_EQ(models->states["A"], "this user's state");
    EXPECT_EQ(UserDataPrefs::GetString(UserDataKey::LoginUserID), "700");
    // The login has to move the data path along with the user; otherwise later saves would go into
    // the folder of user 111.
    EXPECT_NE(framework::GamePath::Instance().MineGameDataPath().find("/700/"), std::string::npos);
}

// The first login of a device that played offline sends every local key and moves the offline files into
// the account's folder, once.
TEST_F(GameDataVersionMgrTest, AForcedUploadMovesTheOfflineDataIntoTheAccount) {
    Device("", 0, {{"A", R"({"offline":"a"})"}, {"B", R"({"offline":"b"})"}}, {{"A", 4}});
    framework::EncryptedFileStore::SaveLocalDataFile("A", R"({"offline":"a"})", false);
    framework::EncryptedFileStore::SaveLocalDataFile("B", R"({"offline":"b"})", false);
    // The server's 8 is ahead of the device's 4, so an ordinary comparison would fetch A. The
    // forced upload sends it all the same, and the server counts on from 8 to 9.
    server.SetPlayerData(kUid, "A", R"({"server":"a"})", 8);

    GameDataVersionMgr::Instance().UserLogin(kUid, false, true);
    ASSERT_TRUE(RunUntilMessage(GlobalEventType::LoginSynDataOver));
    EXPECT_EQ(Keys("login_syndata_needuploaddata"), "A*B*");
    EXPECT_EQ(Keys("login_synData_needUpdateData"), "");
    EXPECT_EQ(reports->Of("login_focusupload").size(), 1u);
    EXPECT_TRUE(Logged("GameData:强制上传数据"));
    EXPECT_TRUE(Logged("GameData:触发老用户数据绑定,强制上传本地数据"));
    // The models already hold the offline state, which is the data to be kept, so there is nothing
    // to reload.
    EXPECT_EQ(models->reloads, 0);
    EXPECT_EQ(server.PlayerData(kUid, "A").value().json, R"({"offline":"a"})");
    EXPECT_EQ(server.PlayerData(kUid, "A").value().version, 9);
    EXPECT_EQ(framework::EncryptedFileStore::ReadLocalDataFile("A", true), R"({"offline":"a"})");
    EXPECT_EQ(framework::EncryptedFileStore::ReadLocalDataFile("B", true), R"({"offline":"b"})");
    EXPECT_EQ(VersionFile(), (std::map<std::string, int>{{"A", 9}, {"B", 0}}));
    EXPECT_TRUE(Logged("Login:账号数据同步 强制上传数据完成，把本地数据标识成无法再次绑定"));

    // Marked in the saved preferences: another new account on this device does not take the data again.
    UserDataPrefs::Reset();
    UserDataPrefs::OnInit();
    EXPECT_EQ(UserDataPrefs::GetInt(UserDataKey::LoginUserID), 1);
    LogIn("second", kUid + 1);
    reports->reports.clear();
    GameDataVersionMgr::Instance().UserLogin(kUid + 1, false, true);
    // The messages of the first login are still in the list, so the wait is for the second one.
    ASSERT_TRUE(RunUntilMessage(GlobalEventType::LoginSynDataOver, 2));
    EXPECT_TRUE(reports->Of("login_focusupload").empty());
}

// The keys of an upload answer come from outside: only a model's key names a file to move.
TEST_F(GameDataVersionMgrTest, AnUploadAnswerNamesFilesOnlyThroughTheModelsKeys) {
    // With the server failing, the sync stays open with both keys waiting, and the test can hand
    // in the answers itself.
    server.SetFault("/data/private/update", {500, false, 0, ""});
    Device("", 0, {{"A", "a"}, {"B", "b"}}, {});
    framework::EncryptedFileStore::SaveLocalDataFile("A", "a", false);
    GameDataVersionMgr::Instance().UserLogin(kUid, false, true);
    ASSERT_TRUE(RunUntilMessage(GlobalEventType::HttpWebRequestError));
    auto& sync = GameDataVersionMgr::Instance();
    EXPECT_TRUE(sync.IsSyncing());
    EXPECT_EQ(sync.NeedUpload(), (std::vector<std::string>{"A", "B"}));

    const auto& paths = framework::GamePath::Instance();
    // Puts a real file where the key "../evil" would lead from the offline folder. A copy made for
    // that key would then succeed and be seen in the check below.
    testing_support::WriteText(paths.MineGameDataBasePath() + "../evil.txt", "outside the game's folder");
    sync.OnUploadSuccess({{"../evil", 1}, {"A", 3}});
    EXPECT_FALSE(std::filesystem::exists(paths.MineGameDataPath() + "../evil.txt"));
    EXPECT_EQ(framework::EncryptedFileStore::ReadLocalDataFile("A", true), "a");
    // An answer may cover part of the keys. A is done and taken off the list, while B keeps the
    // sync open.
    EXPECT_EQ(sync.NeedUpload(), (std::vector<std::string>{"B"}));
    // B has no offline file: the copy fails, the sync goes on and finishes.
    sync.OnUploadSuccess({{"B", 0}});
    EXPECT_TRUE(Logged("离线数据覆盖账号数据发生错误："));
    EXPECT_FALSE(sync.IsSyncing());
    // The message is sent once, when the last waiting key has been answered, and not for each
    // answer.
    EXPECT_EQ(Messages(GlobalEventType::LoginSynDataOver).size(), 1u);
}

// A sync never times out: a failed download leaves it open.
TEST_F(GameDataVersionMgrTest, AFailedDownloadLeavesTheSyncOpen) {
    server.SetPlayerData(kUid, "A", "{}", 2);
    server.SetFault("/data/private/get", {500, false, 0, ""});
    Device(std::to_string(kUid), 1, {{"A", "{}"}}, {{"A", 1}});
    GameDataVersionMgr::Instance().UserLogin(kUid, false, false);
    ASSERT_TRUE(RunUntilMessage(GlobalEventType::HttpWebRequestError));
    // A few more frames show that the sync neither ends nor reports its end after the error.
    RunFrames(5);
    EXPECT_TRUE(GameDataVersionMgr::Instance().IsSyncing());
    EXPECT_EQ(GameDataVersionMgr::Instance().NeedDownload(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(Messages(GlobalEventType::LoginSynDataOver).empty());
}

TEST_F(GameDataVersionMgrTest, WithoutTheOldUploadTheFilesAreSent) {
    // With this switch off, the text sent is read from the user's file instead of being taken from
    // the model. The two texts differ here so that the server's copy tells which one was used.
    GameDataVersionMgr::IsUseOldDataUpload = false;
    Device(std::to_string(kUid), 1, {{"A", "the model's state"}}, {{"A", 0}});
    framework::EncryptedFileStore::SaveLocalDataFile("A", "the file's text", true);
    GameDataVersionMgr::Instance().UserLogin(kUid, false, false);
    ASSERT_TRUE(RunUntilMessage(GlobalEventType::LoginSynDataOver));
    EXPECT_TRUE(Logged("Login:需要上传数据[A]"));
    EXPECT_EQ(server.PlayerData(kUid, "A").value().json, "the file's text");
}

// The table is aligned with the models: missing keys start at -1, keys of no model go.
TEST_F(GameDataVersionMgrTest, AMissingOrDamagedTableIsRebuiltFromTheModels) {
    // B is not in the table, starts at -1 and goes up, which gives it 0. "Gone" belongs to no
    // model and is dropped, and A stays at 2 because both sides agree.
    Device(std::to_string(kUid), 1, {{"A", "{}"}, {"B", "{}"}}, {{"A", 2}, {"Gone", 5}});
    server.SetPlayerData(kUid, "A", "{}", 2);
    GameDataVersionMgr::Instance().UserLogin(kUid, false, false);
    ASSERT_TRUE(RunUntilMessage(GlobalEventType::LoginSynDataOver));
    EXPECT_EQ(VersionFile(), (std::map<std::string, int>{{"A", 2}, {"B", 0}}));

    // The text breaks off in the middle of an entry. The table is then built anew with both keys
    // at -1, so the server's 2 and 0 are ahead and the same versions come back by download.
    framework::EncryptedFileStore::SaveLocalDataFile(GameDataVersionMgr::kVersionFileName,
                                                     "[{\"dataKey\":", true);
    GameDataVersionMgr::Instance().UserLogin(kUid, false, false);
    // Checked without a step in between, so the table is read inside UserLogin itself.
    EXPECT_TRUE(Logged("本地版本文件无法读取"));
    ASSERT_TRUE(RunUntilMessage(GlobalEventType::LoginSynDataOver, 2));
    EXPECT_EQ(VersionFile(), (std::map<std::string, int>{{"A", 2}, {"B", 0}}));

    // A table that is not there gets a log line of its own, apart from the one for a table that
    // cannot be read.
    std::filesystem::remove(UserFile(GameDataVersionMgr::kVersionFileName));
    GameDataVersionMgr::Instance().UserLogin(kUid, false, false);
    EXPECT_TRUE(Logged("Login:用户[700] 本地为拥有版本文件"));
}

TEST_F(GameDataVersionMgrTest, SavingBumpsAKeysVersion) {
    Device(std::to_string(kUid), 1, {}, {});
    auto& sync = GameDataVersionMgr::Instance();
    // An empty key is logged and otherwise ignored; the table at the end holds nothing but A.
    sync.AddGameVer("");
    EXPECT_TRUE(Logged("GameData:AddGameVer时，DataKey为空"));
    // A key without a version counts as -1, so the first save makes it 0 and the second 1. The new
    // number is written to the file straight away.
    sync.AddGameVer("A");
    EXPECT_EQ(sync.LocalVersion("A"), 0);
    sync.AddGameVer("A");
    EXPECT_EQ(VersionFile(), (std::map<std::string, int>{{"A", 1}}));
}

// No UserLogin comes first, so no sync is open. Player data still goes to the models, but neither
// call changes the version table or announces the end of a sync.
TEST_F(GameDataVersionMgrTest, DataOutsideASyncOnlyReachTheModels) {
    auto& sync = GameDataVersionMgr::Instance();
    sync.OnPlayerData({{"A", "{}", 3}});
    EXPECT_EQ(models->received.size(), 1u);
    sync.OnUploadSuccess({{"A", 3}});
    // Tests for the absence of an entry; a stored version of 0 would still count as present.
    EXPECT_FALSE(sync.LocalVersion("A"));
    EXPECT_TRUE(Messages(GlobalEventType::LoginSynDataOver).empty());
}

// The star ends a key instead of separating two, so it follows the last one as well, and an empty
// list gives an empty text.
TEST(DataSyncReporterTest, KeysAreEachFollowedByAStar) {
    EXPECT_EQ(resources::DataSyncReporter::JoinKeys({"A", "B"}), "A*B*");
    EXPECT_EQ(resources::DataSyncReporter::JoinKeys({}), "");
}

TEST(VersionTableTest, OnlyAnArrayOfEntriesIsATable) {
    EXPECT_EQ(GameDataVersionMgr::ParseVersionTable(R"([{"dataKey":"A","versionNumber":3},{"dataKey":"B"}])")
                  ->size(),
              2u);
    // An entry without a version number is kept and gets -1, the value of a key that was not saved
    // before.
    EXPECT_EQ(GameDataVersionMgr::ParseVersionTable(R"([{"dataKey":"B"}])")->at(0).versionNumber, -1);
    // One bad entry, such as a number in place of an object or a dataKey that is not text, makes
    // the whole table invalid. "{}" and "null" are valid JSON but no arrays, so they are refused
    // as well.
    for (const char* text : {"", "{}", "[1]", R"([{"dataKey":5}])", "[", "null"})
        EXPECT_FALSE(GameDataVersionMgr::ParseVersionTable(text)) << text;
}

}  // namespace
