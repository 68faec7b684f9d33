#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/File.h"
#include "platform/PlayerPrefs.h"
#include "tests/support/CaseName.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::PlayerPrefs;
using testing_support::ReadText;
using testing_support::WriteText;

class PlayerPrefsTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        platform::Application::SetPersistentDataPath(folder / "data");
        PlayerPrefs::Unload();
    }
    void TearDown() override {
        PlayerPrefs::Unload();
        platform::Application::SetPersistentDataPath("");
        HeadlessWorld::TearDown();
    }

    testing_support::TempFolder folder;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
    PlayerPrefs::SetInt("ELangType", 3);
    PlayerPrefs::SetFloat("Debugger.Scale", 0.1f);
    PlayerPrefs::SetFloat("Whole", 5.0f);
    PlayerPrefs::SetString("Name", "射手 \"one\"\nline two");
    PlayerPrefs::SetInt("Gone", 1);
    PlayerPrefs::DeleteKey("Gone");
    PlayerPrefs::Save();

    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("ELangType"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("Debugger.Scale"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Whole"), 5.0f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "射手 \"one\"\nline two");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));

    const auto stored = nlohmann::json::parse(ReadText(PlayerPrefs::path()));
    EXPECT_EQ(stored, nlohmann::json::parse(
                          R"({"Debugger.Scale": 0.1, "ELangType": 3, "Name": "射手 \"one\"\nline two",
                                                "Whole": 5.0})"));
    EXPECT_TRUE(stored["Whole"].is_number_float());
}

TEST_F(PlayerPrefsTest, ReadsAnswerTheDefaultForMissingKeysAndOtherTypes) {
    PlayerPrefs::SetInt("n", 7);
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("n", "none"), "none");
    PlayerPrefs::SetString("n", "text");  // a key holds one value
    EXPECT_EQ(PlayerPrefs::GetInt("n", -1), -1);
    EXPECT_TRUE(PlayerPrefs::HasKey("n"));
}

TEST_F(PlayerPrefsTest, DeleteAllEmptiesTheFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(nlohmann::json::parse(ReadText(PlayerPrefs::path())), nlohmann::json::object());
}

TEST_F(PlayerPrefsTest, ValuesTheFileCannotHoldDoNotBreakIt) {
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetString("bytes", std::string("a\xff"
                                                "b"));
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("nan"));
    EXPECT_TRUE(Logged("'nan' is not a finite number"));
    EXPECT_EQ(PlayerPrefs::GetString("bytes"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_FALSE(Logged("cannot read"));
}

class CorruptPlayerPrefs : public PlayerPrefsTest, public testing::WithParamInterface<const char*> {};

TEST_P(CorruptPlayerPrefs, AreKeptAsideAndTheStoreStartsEmpty) {
    platform::File::CreateDirectories(platform::Application::persistentDataPath());
    const std::string file = PlayerPrefs::path();
    WriteText(file, GetParam());

    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(ReadText(file + ".corrupt"), GetParam());
    EXPECT_FALSE(platform::File::Exists(file));
    EXPECT_TRUE(Logged("PlayerPrefs: cannot read '" + file + "'"));
    EXPECT_EQ(logTypes.back(), platform::LogType::Error);

    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    EXPECT_EQ(ReadText(file + ".corrupt"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(PlayerPrefs, CorruptPlayerPrefs,
                         testing::Values("{\"a\": 1", "", "[1, 2]", "{\"a\": [1]}", "{\"a\": 1e40}",
                                         "{\"a\": true}", "{\"a\": 4294967296}"),
                         testing_support::PrintedCaseName());

TEST_F(PlayerPrefsTest, SaveFailureIsLoggedAndKeepsTheChanges) {
    WriteText(folder / "data", "a file where the folder should be");
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    EXPECT_TRUE(Logged("PlayerPrefs: cannot create the folder"));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);

    std::filesystem::remove(folder.path() / "data");
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

}  // namespace
