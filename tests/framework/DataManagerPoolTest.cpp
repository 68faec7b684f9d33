/*
 * Runs DataManagerPool with small models registered for made-up games and checks what reaches the
 * disk, the server link and the log. StartGame chooses the game, OnInit creates its models, and
 * SaveData, UploadModels or OnServerData then act on them. Where data goes depends on the model's
 * sync flag, its local-save flag, the account type and the login token. The server is replaced by
 * lambdas that note each request, and files are deciphered straight from disk. The pool, link and
 * account state are shared by the process, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/DataManagerPool.h"
#include "framework/DataServerLink.h"
#include "framework/GlobalData.h"
#include "framework/ModelRegister.h"
#include "framework/XXTEAHelper.h"
#include "platform/TypeInfo.h"
#include "resources/ILoginProcedure.h"
#include "tests/framework/DataFolderFixture.h"

namespace pooltest {

// A model that saves one number and records what it is handed.
class ScoreModel : public framework::DataManagerBase {
public:
    int score = 0;
    std::string loaded;
    std::vector<std::string> callbacks;

    // The text read is kept but not parsed into score, so a newly created model has score 0
    // whatever its file holds. Tests look at loaded for what was read and at score for what will
    // be written.
    void OnInit() override { loaded = ReadLocalData(); }
    void OnSave() override { SaveLocalData("{\"score\":" + std::to_string(score) + "}"); }
    void OnRelease() override {}
    // Called with reloaded or server data; a list, so that a test can also see that nothing was
    // delivered or that it came once.
    void UpdateDataCallBack(const std::string& json) override { callbacks.push_back(json); }
};

// The same, kept in the game's folder rather than the player's.
class SettingsModel : public ScoreModel {};
class OtherGameModel : public ScoreModel {};

class FailingGameSettings : public ScoreModel {};

// Throws on each save, to show how the pool treats the models beside it.
class FailingModel : public ScoreModel {
public:
    void OnSave() override { throw std::runtime_error("disk says no"); }
};

}  // namespace pooltest

// The game name decides when a model is created, and the flag becomes its IsAutoSyn: true puts it
// in the player's folder and lets it use the server, false keeps it local in the game's folder.
QUELLMOOR_MODEL(pooltest::ScoreModel, "PoolGame", true);
QUELLMOOR_MODEL(pooltest::SettingsModel, "PoolGame", false);
QUELLMOOR_MODEL(pooltest::OtherGameModel, "OtherGame", true);
QUELLMOOR_MODEL(pooltest::FailingModel, "FailingGame", true);
QUELLMOOR_MODEL(pooltest::FailingGameSettings, "FailingGame", false);

namespace {

namespace fs = std::filesystem;
using framework::DataManagerPool;
using pooltest::ScoreModel;
using pooltest::SettingsModel;
using resources::AccountType;
using resources::ILoginProcedure;
using Bytes = std::vector<std::uint8_t>;

class DataManagerPoolTest : public framework_tests::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        framework::UserDataPrefs::OnInit();
        // The game must be chosen before a test calls OnInit, because the pool creates just the
        // models registered for the running game.
        StartGame("PoolGame");
        auto& link = framework::DataServerLink::Current();
        // These three stand in for the server and only record: a version raised, an upload with
        // its content, a download asked for.
        link.addGameVer = [this](const std::string& key) { versions.push_back(key); };
        link.requestUploadGameData = [this](const std::string& key, const std::string& json) {
            uploads.push_back(key + "=" + json);
        };
        link.downloadGameData = [this](const std::string& key) { downloads.push_back(key); };
    }
    void TearDown() override {
        // Goes first because releasing the pool saves its models, which still needs the temporary
        // folders and the link. The link is then emptied, as its lambdas capture this fixture.
        DataManagerPool::Instance().OnRelease();
        framework::DataServerLink::Current() = {};
        ILoginProcedure::accountType = AccountType::None;
        ILoginProcedure::IsTokenInvalid = false;
        DataFolderFixture::TearDown();
    }

    void StartGame(const std::string& name) {
        framework::AppSetting::SetMineGameName(name);
        // The paths are worked out from the current game and user, so this follows each change of
        // either; tests that log in call it again.
        framework::GamePath::Instance().FindMineGamePath();
    }
    // Needs the model to be in the pool: GetModel returns null for one that is not, and this
    // dereferences the result.
    static ScoreModel& Score() { return *DataManagerPool::Instance().GetModel<ScoreModel>(); }
    static SettingsModel& Settings() { return *DataManagerPool::Instance().GetModel<SettingsModel>(); }
    // Follows the login: the game's folder at first, the user's folder inside it once a user id is
    // set. GameFolder stays the same.
    static std::string PlayerFolder() { return framework::GamePath::Instance().MineGameDataPath(); }
    static std::string GameFolder() { return framework::GamePath::Instance().MineGameDataBasePath(); }
    // Reads the bytes on disk without going through the model, so a test sees what was really
    // stored, not what the model remembers.
    static std::string Deciphered(const std::string& path) {
        const std::string raw = Slurp(path);
        const Bytes plain = framework::XXTEAHelper::Decrypt(Bytes(raw.begin(), raw.end()), "kemRal");
        return std::string(plain.begin(), plain.end());
    }
    int CountLogged(const std::string& fragment) const {
        int count = 0;
        for (const auto& line : logLines) count += line.find(fragment) != std::string::npos;
        return count;
    }

    std::vector<std::string> versions, uploads, downloads;
};

TEST_F(DataManagerPoolTest, CreatesOnlyTheModelsOfTheRunningGame) {
    DataManagerPool::Instance().OnInit();
    const auto models = DataManagerPool::Instance().Models();
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->DataKey(), "ScoreModel");
    EXPECT_TRUE(models[0]->IsAutoSyn);
    EXPECT_EQ(models[1]->DataKey(), "SettingsModel");
    EXPECT_FALSE(models[1]->IsAutoSyn);
    // Registered for another game, so it is absent; the log names the type with a dot instead of
    // the two colons of C++.
    EXPECT_EQ(DataManagerPool::Instance().GetModel<pooltest::OtherGameModel>(), nullptr);
    EXPECT_TRUE(Logged("未找到[pooltest.OtherGameModel]数据管理器"));
    EXPECT_TRUE(Logged("初始化DataManagerPool完成"));
}

TEST_F(DataManagerPoolTest, SavedDataIsEncipheredUnderItsKeyAndReadBack) {
    DataManagerPool::Instance().OnInit();
    Score().score = 42;
    DataManagerPool::Instance().SaveData();
    const std::string file = PlayerFolder() + "ScoreModel.txt";
    EXPECT_EQ(Deciphered(file), R"({"score":42})");
    // The log gives the length instead of the content: {"score":42} is 12 characters.
    EXPECT_TRUE(Logged("Login:存储本地数据文件=savePath:[" + file + "]  str[12 bytes]"));
    EXPECT_FALSE(Logged(R"({"score":42})"));  // saved player data never reaches the log

    DataManagerPool::Instance().OnRelease();
    // One line from SaveData and one from OnRelease. The second write has the same score, so the
    // read after the next OnInit still finds 42.
    EXPECT_EQ(CountLogged("Login:存储本地数据文件=savePath:[" + file + "]"), 2);  // the release saves too
    DataManagerPool::Instance().OnInit();
    EXPECT_EQ(Score().loaded, R"({"score":42})");
    EXPECT_TRUE(Logged("Login:读取本地数据文件=savePath:[" + file + "]  str[12 bytes]"));
}

TEST_F(DataManagerPoolTest, PlayerFilesMoveIntoTheUserFolderOnceLoggedIn) {
    DataManagerPool::Instance().OnInit();
    DataManagerPool::Instance().SaveData();
    const std::string game = framework::GamePath::Instance().RootPath() + "PoolGame/";
    EXPECT_EQ(PlayerFolder(), game);
    EXPECT_TRUE(fs::exists(game + "ScoreModel.txt"));
    EXPECT_TRUE(fs::exists(game + "SettingsModel.txt"));

    // Logging in takes both steps: setting the id, then finding the path again.
    framework::GlobalData::SetLoginUserID("u1001");
    framework::GamePath::Instance().FindMineGamePath();
    Score().score = 7;
    DataManagerPool::Instance().SaveData();
    EXPECT_EQ(PlayerFolder(), game + "u1001/");
    EXPECT_EQ(Deciphered(game + "u1001/ScoreModel.txt"), R"({"score":7})");
    EXPECT_FALSE(fs::exists(game + "u1001/SettingsModel.txt"));  // not synced: stays in the game's folder
    // The earlier file is neither moved nor changed: it keeps the 0 saved before the login, while
    // the 7 goes to the user's folder.
    EXPECT_EQ(Deciphered(game + "ScoreModel.txt"), R"({"score":0})");
}

TEST_F(DataManagerPoolTest, UserIdThatIsNoPlainFolderNameWritesNothing) {
    DataManagerPool::Instance().OnInit();
    // Joined to the game's folder unchecked, this id would lead two levels up and out of it. The
    // synced model must therefore write nothing, while the unsynced one does not depend on the id
    // and saves as usual.
    framework::GlobalData::SetLoginUserID("../../escape");
    framework::GamePath::Instance().FindMineGamePath();
    Score().score = 1;
    DataManagerPool::Instance().SaveData();
    EXPECT_FALSE(fs::exists(framework::GamePath::Instance().RootPath() + "escape"));
    EXPECT_FALSE(fs::exists(root + "/escape"));
    EXPECT_TRUE(Logged("用户ID不能用作文件夹名，已拒绝"));
    EXPECT_TRUE(fs::exists(GameFolder() + "SettingsModel.txt"));  // the game's own folder is still fine
}

TEST_F(DataManagerPoolTest, AccountTypesWithoutFilesNeitherWriteNorUpload) {
    const std::string file = GameFolder() + "ScoreModel.txt";
    DataManagerPool::Instance().OnInit();
    // Writes score 0 while the account type still allows files, so the loop can tell an untouched
    // file from one overwritten with 99.
    DataManagerPool::Instance().SaveData();
    for (AccountType type : {AccountType::TryGame, AccountType::OnlyLogin}) {
        ILoginProcedure::accountType = type;
        Score().score = 99;
        // Calls the model itself, so it is the model's save that refuses these account types, not
        // a check in the pool.
        Score().OnSave();
        EXPECT_EQ(Deciphered(file), R"({"score":0})");
        EXPECT_EQ(Score().ReadLocalData(), R"({"score":0})");  // what exists still reads
    }
    EXPECT_TRUE(uploads.empty());
    EXPECT_TRUE(versions.empty());
}

TEST_F(DataManagerPoolTest, ServerInUseVersionsAndUploadsSyncedModelsOnly) {
    ILoginProcedure::accountType = AccountType::Account;
    DataManagerPool::Instance().OnInit();
    Score().score = 5;
    DataManagerPool::Instance().SaveData();
    // SettingsModel was saved by the same call but is not synced, so it appears in neither list.
    EXPECT_EQ(versions, (std::vector<std::string>{"ScoreModel"}));
    EXPECT_EQ(uploads, (std::vector<std::string>{R"(ScoreModel={"score":5})"}));
    EXPECT_EQ(Deciphered(PlayerFolder() + "ScoreModel.txt"), R"({"score":5})");

    // The version goes with the local file: with local saving off the upload still carries 6, but
    // the file keeps 5 and no second version is raised.
    Score().IsLocalSave = false;  // uploads go on without the file and the version
    Score().score = 6;
    Score().OnSave();
    EXPECT_EQ(uploads.back(), R"(ScoreModel={"score":6})");
    EXPECT_EQ(versions.size(), 1u);
    EXPECT_EQ(Deciphered(PlayerFolder() + "ScoreModel.txt"), R"({"score":5})");

    ILoginProcedure::IsTokenInvalid = true;  // an expired token ends the server path
    Score().OnSave();
    // Still the two uploads made before; the third save sent nothing.
    EXPECT_EQ(uploads.size(), 2u);
}

TEST_F(DataManagerPoolTest, UpdateReloadsFromTheFileUnlessTheServerIsAsked) {
    DataManagerPool::Instance().OnInit();
    Score().score = 3;
    DataManagerPool::Instance().SaveData();
    // Asks for the server, but with no account in use the model falls back to its file and gets
    // the saved text through its callback.
    Score().UpdataData(true);  // no server in use: the file
    EXPECT_EQ(Score().callbacks, (std::vector<std::string>{R"({"score":3})"}));
    // Now the same call sends a download request by key instead of reading the file.
    ILoginProcedure::accountType = AccountType::Tourist;
    Score().UpdataData(true);
    EXPECT_EQ(downloads, (std::vector<std::string>{"ScoreModel"}));
    Settings().UpdataData(true);  // not synced: always the file
    EXPECT_EQ(downloads.size(), 1u);
    EXPECT_EQ(Settings().callbacks.size(), 1u);
}

TEST_F(DataManagerPoolTest, DisabledSavingSavesNothingUntilSwitchedBack) {
    DataManagerPool::Instance().OnInit();
    DataManagerPool::SetSaveDisabled(true);
    EXPECT_TRUE(Logged("禁用数据存储"));
    DataManagerPool::Instance().SaveData();
    EXPECT_TRUE(Logged("数据存储功能被禁用了"));
    EXPECT_FALSE(fs::exists(PlayerFolder() + "ScoreModel.txt"));
    // The switch is checked in the pool's SaveData, so code that calls OnSave on a model has to
    // check IsSaveDisabled itself if it must respect it.
    Score().OnSave();  // a model saving itself is not stopped
    EXPECT_TRUE(fs::exists(PlayerFolder() + "ScoreModel.txt"));
    DataManagerPool::SetSaveDisabled(false);
    EXPECT_TRUE(Logged("激活数据存储"));
    DataManagerPool::Instance().SaveData();
    EXPECT_TRUE(fs::exists(GameFolder() + "SettingsModel.txt"));
}

TEST_F(DataManagerPoolTest, AFailingModelDoesNotStopTheOthers) {
    StartGame("FailingGame");
    DataManagerPool::Instance().OnInit();
    DataManagerPool::Instance().SaveData();
    // The exception is caught for each model and logged with its key, so the loop goes on to
    // FailingGameSettings.
    EXPECT_TRUE(Logged("保存数据[FailingModel]时发生异常=disk says no"));
    EXPECT_TRUE(fs::exists(GameFolder() + "FailingGameSettings.txt"));
}

TEST_F(DataManagerPoolTest, UploadOnlyKeepsLocalSavingOnEvenWhenTheSaveFails) {
    StartGame("FailingGame");
    ILoginProcedure::accountType = AccountType::Account;
    DataManagerPool::Instance().OnInit();
    // Covers a save that throws, one that works and a key no model has. The unknown key is passed
    // over without a log line.
    DataManagerPool::Instance().UploadModels({"FailingModel", "FailingGameSettings", "NoSuchModel"});
    EXPECT_TRUE(Logged("Login:账号数据同步 ------需要上传数据[FailingModel]"));
    EXPECT_TRUE(Logged("Login:账号数据同步 ------需要上传数据[FailingGameSettings]"));
    EXPECT_FALSE(Logged("NoSuchModel"));
    // Local saving must be on again for both models, though one of them threw; a flag left off
    // would make later saves skip the file without notice.
    for (auto* model : DataManagerPool::Instance().Models()) EXPECT_TRUE(model->IsLocalSave);
    EXPECT_FALSE(fs::exists(GameFolder() + "FailingGameSettings.txt"));  // an upload-only save writes no file
}

TEST_F(DataManagerPoolTest, ServerDataGoesToItsModelAndFileWithoutItsContentInTheLog) {
    DataManagerPool::Instance().OnInit();
    // Data for an unknown key is logged by size, 2 bytes for {}, and dropped without touching
    // another model.
    DataManagerPool::Instance().OnServerData("NoSuchModel", "{}");
    EXPECT_TRUE(Logged("接收到服务器回传数据Key[NoSuchModel] Info[2 bytes]"));
    EXPECT_TRUE(Score().callbacks.empty());

    DataManagerPool::Instance().OnServerData("ScoreModel", R"({"score":77})");
    EXPECT_EQ(Score().callbacks, (std::vector<std::string>{R"({"score":77})"}));
    // Server data is also written to the local file, but raises no version, unlike a save of the
    // player's own changes.
    EXPECT_EQ(Deciphered(PlayerFolder() + "ScoreModel.txt"), R"({"score":77})");
    EXPECT_FALSE(Logged("77"));
    EXPECT_TRUE(versions.empty());
}

TEST_F(DataManagerPoolTest, UnreadableFileGivesAFreshStateAndIsKeptAside) {
    const std::string file = PlayerFolder() + "ScoreModel.txt";
    // The explicit length is needed because the text contains a zero byte, which would otherwise
    // end it early. The second sample is 5 bytes long, not a whole number of the 32-bit words
    // XXTEA works on.
    const std::vector<std::string> bad = {std::string("\x13\x37\xC0\xDE\x00\x01\x02\x03", 8),
                                          std::string(5, '\x7F')};
    for (const std::string& content : bad) {
        Put(file, content);
        DataManagerPool::Instance().OnInit();
        // The model starts as if it had no file: loading gives empty text and the exception is
        // logged, not passed on.
        EXPECT_EQ(Score().loaded, "");
        EXPECT_TRUE(Logged("读取本地文件发生异常"));
        // In the second round the copy of the first bad file is already there, so this also shows
        // that a newer copy replaces it.
        EXPECT_EQ(Slurp(file + ".corrupt"), content);
        DataManagerPool::Instance().OnRelease();  // the fresh state is saved over the bad file ...
        EXPECT_EQ(Deciphered(file), R"({"score":0})");
        EXPECT_EQ(Slurp(file + ".corrupt"), content);  // ... and the copy survives it
    }
}

TEST_F(DataManagerPoolTest, ModelsAddedTwiceOrLookedUpWronglyAreErrors) {
    DataManagerPool::Instance().OnInit();
    // The pool takes ownership of the model; one whose type is already present is refused with a
    // log line and the count stays 2.
    DataManagerPool::Instance().AddModel(std::make_unique<ScoreModel>());
    EXPECT_TRUE(Logged("已添加过数据管理器:, pooltest.ScoreModel"));
    EXPECT_EQ(DataManagerPool::Instance().Models().size(), 2u);
    // Added by hand, a model of another game is accepted: the filter by game applies when OnInit
    // creates models, not here.
    DataManagerPool::Instance().AddModel(std::make_unique<pooltest::OtherGameModel>());
    EXPECT_NE(DataManagerPool::Instance().GetModel<pooltest::OtherGameModel>(), nullptr);
    // The null type is answered with null and a log line, just as an unknown type is, so callers
    // have one result to test.
    EXPECT_EQ(DataManagerPool::Instance().GetModel(static_cast<const platform::TypeInfo*>(nullptr)), nullptr);
    EXPECT_TRUE(Logged("类型为null"));
}

TEST_F(DataManagerPoolTest, ReleaseSavesReleasesAndEmpties) {
    DataManagerPool::Instance().OnInit();
    DataManagerPool::SetSaveDisabled(true);
    DataManagerPool::Instance().OnRelease();
    EXPECT_TRUE(fs::exists(PlayerFolder() + "ScoreModel.txt"));  // the release clears the save gate first
    EXPECT_TRUE(DataManagerPool::Instance().Models().empty());
    // The switch is left off after the release, so the next OnInit starts with saving allowed.
    EXPECT_FALSE(DataManagerPool::IsSaveDisabled());
}

}  // namespace
