#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/GamePath.h"
#include "framework/UserDataKey.h"
#include "tests/framework/DataFolderFixture.h"

namespace {

namespace fs = std::filesystem;
using framework::GamePath;
using framework::UserDataPrefs;

class GamePathTest : public framework_tests::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        framework::AppSetting::SetMineGameName("g");
        UserDataPrefs::OnInit();
        local = root + "/persistent/LocalFile/";
    }
    GamePath& paths() { return GamePath::Instance(); }
    std::string local;
};

TEST_F(GamePathTest, BaseFoldersAreCreatedUnderTheRoot) {
    EXPECT_EQ(paths().RootPath(), local);
    EXPECT_EQ(paths().LogPath(), local + "Log/");
    EXPECT_EQ(paths().UserDataPath(), local + "UserData/");
    EXPECT_EQ(paths().StreamingAssetsPath(), root + "/streaming");
    for (const char* folder : {"", "Log", "UserData", "AssetsData"})
        EXPECT_TRUE(fs::is_directory(local + folder)) << folder;
    EXPECT_EQ(paths().PatchAseetsPath(), "");
    EXPECT_EQ(paths().MineGameDataPath(), "");
}

TEST_F(GamePathTest, GameFoldersBeforeAndAfterAUserId) {
    paths().FindMineGamePath();
    EXPECT_EQ(paths().MineGameDataBasePath(), local + "g/");
    EXPECT_EQ(paths().MineGameDataPath(), local + "g/");
    EXPECT_EQ(paths().PatchMainfestPath(), local + "AssetsData/g/");
    EXPECT_EQ(paths().PatchAseetsPath(), local + "AssetsData/g/Data/");
    EXPECT_TRUE(fs::is_directory(local + "AssetsData/g/Data"));
    UserDataPrefs::SetString(framework::UserDataKey::LoginUserID, std::string("u"));
    EXPECT_EQ(paths().MineGameDataPath(), local + "g/");  // until recomputed
    paths().ReshMineGameDataPath();
    EXPECT_EQ(paths().MineGameDataPath(), local + "g/u/");
    EXPECT_EQ(paths().MineGameDataBasePath(), local + "g/");
    EXPECT_FALSE(fs::exists(local + "g/u"));  // recomputing creates nothing
}

TEST_F(GamePathTest, CreateUserFolder) {
    paths().CreateUserFolder("");
    EXPECT_TRUE(Logged("创建用户文件夹失败，用户ID为空"));
    paths().CreateUserFolder("u");
    EXPECT_TRUE(fs::is_directory(local + "g/u"));
    paths().CreateUserFolder("u");
    EXPECT_TRUE(fs::is_directory(local + "g/u"));
}

TEST_F(GamePathTest, UnsafeUserIdNeverBecomesAFolder) {
    for (const char* id : {"../../escape", "a/b", "..", "a\\b"}) {
        UserDataPrefs::SetString(framework::UserDataKey::LoginUserID, std::string(id));
        paths().FindMineGamePath();
        EXPECT_EQ(paths().MineGameDataPath(), "") << id;
        EXPECT_EQ(paths().MineGameDataBasePath(), local + "g/");
        paths().CreateUserFolder(id);
    }
    EXPECT_FALSE(fs::exists(root + "/persistent/escape"));
    EXPECT_FALSE(fs::exists(local + "g/a"));
    EXPECT_TRUE(Logged("用户ID不能用作文件夹名，已拒绝"));
}

TEST_F(GamePathTest, UnsafeGameNameNeverBecomesAFolder) {
    framework::AppSetting::SetMineGameName("../x");
    paths().FindMineGamePath();
    EXPECT_EQ(paths().MineGameDataBasePath(), "");
    EXPECT_EQ(paths().MineGameDataPath(), "");
    EXPECT_EQ(paths().PatchMainfestPath(), "");
    EXPECT_FALSE(fs::exists(root + "/persistent/x"));
    EXPECT_FALSE(fs::exists(local + "x"));
    EXPECT_TRUE(Logged("游戏名不能用作文件夹名，已拒绝[../x]"));
}

TEST_F(GamePathTest, IosPathIsEmpty) {
    EXPECT_EQ(GamePath::GetXcodeIosPath(), "");
    EXPECT_TRUE(Logged("当前平台不是IOS，此方法返回null"));
}

TEST(GamePathUnset, PersistentFolderMustBeSet) {
    framework::EngineFolders::Set({});
    GamePath::Reset();
    EXPECT_THROW(GamePath::Instance(), std::logic_error);
}

}  // namespace
