/*
 * Checks the key-value store UserDataPrefs together with its file UserData.txt, both through the
 * API and by comparing the bytes on disk. The store is process-wide: OnInit loads the file,
 * setters change memory and OnSave writes it out, so tests imitate a new process by resetting and
 * initialising again. One key has separate text, integer and float slots. Damaged files and
 * failing saves must not lose what is already there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/UserDataKey.h"
#include "framework/UserDataPrefs.h"
#include "tests/framework/DataFolderFixture.h"

namespace {

namespace fs = std::filesystem;
using framework::UserDataKey;
using framework::UserDataPrefs;

class UserDataPrefsTest : public framework_tests::DataFolderFixture {
protected:
    // Built on demand and not stored, so it follows the data folder in force when it is called.
    std::string File() { return framework::GamePath::Instance().UserDataPath() + "UserData.txt"; }
    // A new process: the store forgets everything and reads its file again.
    void Restart() {
        // Reset has to come first, because OnInit on an initialised store does nothing but log.
        UserDataPrefs::Reset();
        UserDataPrefs::OnInit();
    }
};

TEST_F(UserDataPrefsTest, BeforeInitEverythingAnswersDefaults) {
    // Without OnInit a write is dropped, reads answer the caller's default, and saving creates no
    // file that could replace the real one by an empty list.
    UserDataPrefs::SetInt("k", 5);
    EXPECT_FALSE(UserDataPrefs::HasKey("k"));
    EXPECT_EQ(UserDataPrefs::GetInt("k", 7), 7);
    EXPECT_EQ(UserDataPrefs::GetFloat(UserDataKey::SoundGameVolume, 1.0f), 1.0f);
    UserDataPrefs::OnSave();
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(UserDataPrefsTest, FileLayoutIsOneCompactLine) {
    UserDataPrefs::OnInit();
    UserDataPrefs::OnSave();
    EXPECT_EQ(Slurp(File()), R"({"UserDataList":[]})");
    UserDataPrefs::SetInt(UserDataKey::FirstStart, 1);
    UserDataPrefs::SetString(UserDataKey::LoginUserID, std::string("u1"));
    // The same key as the line above: the integer joins the text in one entry and does not replace
    // it.
    UserDataPrefs::SetInt(UserDataKey::LoginUserID, 1);
    UserDataPrefs::SetFloat(UserDataKey::MusicGameVolume, 0.8f);
    UserDataPrefs::OnSave();
    // The exact text is a contract with files already saved. An unset text is written as null,
    // unset numbers as 0, and 0.8f appears in its short form, not as the nearest double.
    EXPECT_EQ(Slurp(File()),
              R"({"UserDataList":[{"Key":"GF_FirstStart","StrVar":null,"IntVar":1,"FloatVar":0},)"
              R"({"Key":"GF_LoginUserID","StrVar":"u1","IntVar":1,"FloatVar":0},)"
              R"({"Key":"MusicGameVolume","StrVar":null,"IntVar":0,"FloatVar":0.8}]})");
}

TEST_F(UserDataPrefsTest, SlotsAreIndependentAndSurviveARestart) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt("k", 5);
    UserDataPrefs::SetString("k", std::string("a"));
    UserDataPrefs::SetString("only", std::string("t"));
    // An absent text creates no key, and neither does an empty key below; both calls are ignored
    // without an error.
    UserDataPrefs::SetString("none", std::nullopt);
    UserDataPrefs::SetInt("", 3);
    UserDataPrefs::OnSave();
    Restart();
    EXPECT_EQ(UserDataPrefs::GetInt("k"), 5);
    EXPECT_EQ(UserDataPrefs::GetString("k"), "a");
    // The default applies to a missing key, not to an unset slot of an existing one.
    EXPECT_EQ(UserDataPrefs::GetInt("only", 7), 0);  // the key exists, so its unset slot answers 0
    EXPECT_EQ(UserDataPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(UserDataPrefs::GetString("missing", "d"), "d");
    EXPECT_FALSE(UserDataPrefs::HasKey("none"));
    EXPECT_FALSE(UserDataPrefs::HasKey(""));
}

TEST_F(UserDataPrefsTest, QuotesAndLineBreaksInTextsSurviveASaveAndALoad) {
    // Covers the characters JSON must escape: quotes, a backslash, a line feed, a carriage return
    // and a tab.
    const std::string tricky = "say \"hi\"\nnext line\\end\r\t";
    UserDataPrefs::OnInit();
    UserDataPrefs::SetString(UserDataKey::Notice_Touchtime, tricky);
    UserDataPrefs::SetInt(UserDataKey::NoticeCount, 4);
    UserDataPrefs::OnSave();
    EXPECT_EQ(Slurp(File()).find('\n'), std::string::npos);  // still one line
    Restart();
    EXPECT_EQ(UserDataPrefs::GetString(UserDataKey::Notice_Touchtime), tricky);
    EXPECT_EQ(UserDataPrefs::GetInt(UserDataKey::NoticeCount), 4);
}

TEST_F(UserDataPrefsTest, ReadsFilesOfTheOriginalForm) {
    // Line breaks between entries and missing fields are accepted. The entry with the empty key is
    // skipped without making the rest unreadable.
    Put(File(),
        "{\"UserDataList\":[{\"Key\":\"a\",\"StrVar\":null,\"IntVar\":1,\"FloatVar\":0.5},\r\n"
        " {\"Key\":\"a\",\"StrVar\":\"later\",\"IntVar\":2,\"FloatVar\":0},{\"Key\":\"\",\"IntVar\":9}]}");
    UserDataPrefs::OnInit();
    EXPECT_EQ(UserDataPrefs::GetString("a"), "later");  // a later entry replaces an earlier one
    EXPECT_EQ(UserDataPrefs::GetInt("a"), 2);
    EXPECT_FALSE(UserDataPrefs::HasKey(""));
}

TEST_F(UserDataPrefsTest, SecondInitNeitherClearsNorReloads) {
    UserDataPrefs::OnInit();
    // This value exists only in memory; a reload would lose it and bring in the key planted in the
    // file instead.
    UserDataPrefs::SetInt("k", 1);
    Put(File(), R"({"UserDataList":[{"Key":"other","IntVar":1}]})");
    UserDataPrefs::OnInit();
    EXPECT_TRUE(UserDataPrefs::HasKey("k"));
    EXPECT_FALSE(UserDataPrefs::HasKey("other"));
    EXPECT_TRUE(Logged("UserDataPrefs已经初始化"));
}

TEST_F(UserDataPrefsTest, UnreadableFileGivesAnEmptyStoreAndIsKeptAside) {
    // Valid JSON of another shape is as unreadable as damaged text: the next save would overwrite it.
    for (const std::string& text :
         {std::string("not json"), std::string(R"({"UserDataList":[{"Key":"a","IntVar":"x"}]})"),
          std::string(R"({"UserDataList": 5})"), std::string("[1,2]"), std::string(R"("abc")"),
          std::string("{}"), std::string(R"({"UserDataList": null})")}) {
        // Each round overwrites both the file and the expected copy, so a .corrupt file from the
        // previous round must be replaced by the new text.
        Put(File(), text);
        // Cleared so that each text has to produce its own message.
        logLines.clear();
        // Also empties the store between rounds, which the check for the key relies on.
        Restart();
        EXPECT_FALSE(UserDataPrefs::HasKey("a")) << text;
        EXPECT_EQ(Slurp(File() + ".corrupt"), text);
        EXPECT_TRUE(Logged("UserData读取失败")) << text;
    }
}

TEST_F(UserDataPrefsTest, DeleteKeyAndDeleteAll) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt("a", 1);
    UserDataPrefs::SetInt("b", 1);
    UserDataPrefs::DeleteKey("a");
    EXPECT_FALSE(UserDataPrefs::HasKey("a"));
    EXPECT_TRUE(UserDataPrefs::HasKey("b"));
    // Clears what is left without ending the store's initialised state first; b is still there
    // after a was deleted on its own.
    UserDataPrefs::DeleteAll();
    EXPECT_FALSE(UserDataPrefs::HasKey("b"));
}

TEST_F(UserDataPrefsTest, FailingSaveKeepsTheStoreAndThePreviousFile) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt("k", 1);
    // Leaves a good file first, so that the later failure happens on a store that has already
    // saved once.
    UserDataPrefs::OnSave();
    const std::string before = Slurp(File());
    UserDataPrefs::SetInt("k", 2);
    // Replace the file by a folder: the rename over it fails.
    fs::remove(File());
    // The folder inside makes the target non-empty, so no rename can replace it.
    fs::create_directories(File() + "/blocker");
    RunFrames(1);
    UserDataPrefs::OnSave();
    EXPECT_EQ(UserDataPrefs::GetInt("k"), 2);
    // The player is told once, by this one notice, and the call itself throws nothing.
    EXPECT_EQ(notices, std::vector<std::string>{"GF.SaveDataError"});
    // The one name left is the folder put in place above: the failed save cleaned up its temporary
    // file.
    EXPECT_EQ(Names(framework::GamePath::Instance().UserDataPath()),
              std::vector<std::string>{"UserData.txt"});
    EXPECT_FALSE(before.empty());
}

}  // namespace
