/*
 * Checks how game files are enciphered on disk and how each kind of failure is reported. SetUp
 * names the game, resolves its paths and keeps the data folder in base; local data files are then
 * addressed by bare name, the others by full path. Several tests read the raw bytes back and
 * decipher them directly, so the stored format is checked apart from the store's own reader. Two
 * failure policies meet here: local data calls log the trouble and return normally, while the
 * general-key and asset package calls can throw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/EncryptedFileStore.h"
#include "framework/MD5Utils.h"
#include "framework/UserDataKey.h"
#include "framework/UserDataPrefs.h"
#include "framework/XXTEAHelper.h"
#include "tests/framework/DataFolderFixture.h"

namespace {

namespace fs = std::filesystem;
using framework::EncryptedFileStore;
using framework::XXTEAHelper;
using Bytes = std::vector<std::uint8_t>;

class EncryptedFileStoreTest : public framework_tests::DataFolderFixture {
protected:
    // The order matters: the base fixture runs first, the game name is set before the path is
    // resolved, and base is read from the result.
    void SetUp() override {
        DataFolderFixture::SetUp();
        framework::AppSetting::SetMineGameName("Quellmoor");
        framework::GamePath::Instance().FindMineGamePath();
        base = framework::GamePath::Instance().MineGameDataBasePath();
    }
    // Ends with a separator, as names are appended directly. It is read before any user id is set
    // in the test, so it stays the folder above the player's own.
    std::string base;
};

TEST_F(EncryptedFileStoreTest, DataFilesAreEncipheredUnderTheDataFileKey) {
    const std::string secret = "{\"gold\":12345,\"name\":\"secret-player-name\"}";
    EncryptedFileStore::SaveLocalDataFile("GameModel", secret, false);
    const std::string raw = Slurp(base + "GameModel.txt");
    // Data is padded to 4-byte words and one more word holds the length: 42 bytes take (42 + 3) /
    // 4 = 11 words, plus 1 makes 12, so 48 bytes on disk.
    EXPECT_EQ(raw.size(), 4 * ((secret.size() + 3) / 4 + 1));
    const Bytes bytes(raw.begin(), raw.end());
    EXPECT_EQ(XXTEAHelper::Decrypt(bytes, "kemRal"), Bytes(secret.begin(), secret.end()));
    EXPECT_EQ(EncryptedFileStore::ReadLocalDataFile("GameModel", false), secret);
    EXPECT_TRUE(Logged("Login:存储本地数据文件=savePath:[" + base + "GameModel.txt]  str["));
    EXPECT_FALSE(Logged("secret-player-name"));  // player data stays out of the log
}

// Log lines end up in the crash report: the user id, the name of the player's folder, is masked in them.
TEST_F(EncryptedFileStoreTest, LogLinesDoNotCarryTheUserId) {
    framework::UserDataPrefs::OnInit();
    framework::UserDataPrefs::SetString(framework::UserDataKey::LoginUserID, "u8613912345");
    // The paths are resolved again because the user id set above adds the player's folder; base
    // keeps its earlier value without it.
    framework::GamePath::Instance().FindMineGamePath();
    EncryptedFileStore::SaveLocalDataFile("GameModel", "{}", true);
    EXPECT_EQ(EncryptedFileStore::ReadLocalDataFile("GameModel", true), "{}");
    // Enciphered under a key other than the data file key, so reading Bad.txt takes the
    // corrupt-file path, whose log line must mask the id too.
    const auto other = XXTEAHelper::Encrypt(Bytes{'{', '}', ' ', ' ', ' '}, "FinPaluk");
    Put(base + "u8613912345/Bad.txt", std::string(other.begin(), other.end()));
    EncryptedFileStore::ReadLocalDataFile("Bad", true);
    EXPECT_TRUE(Logged("Login:存储本地数据文件=savePath:[" + base + "***/GameModel.txt]"));
    EXPECT_TRUE(Logged("Login:读取本地数据文件=savePath:[" + base + "***/GameModel.txt]"));
    EXPECT_TRUE(Logged("***/Bad.txt.corrupt"));
    EXPECT_FALSE(Logged("u8613912345"));
    EXPECT_TRUE(fs::exists(base + "u8613912345/GameModel.txt"));
}

// The key is looked up for each call, not remembered: the write uses the key set first, and the
// read after the second Set no longer matches it.
TEST_F(EncryptedFileStoreTest, KeysComeFromTheSettings) {
    framework::GameConst values;
    values.encryptKey = "other";
    framework::GameConst::Set(values);
    EncryptedFileStore::SaveGameData(base + "v.txt", "data");
    const std::string raw = Slurp(base + "v.txt");
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(XXTEAHelper::Decrypt(Bytes(raw.begin(), raw.end()), "other"), (Bytes{'d', 'a', 't', 'a'}));
    framework::GameConst::Set({});
    EXPECT_EQ(EncryptedFileStore::ReadGameData(base + "v.txt"),
              "");  // written under one key, read under another
}

TEST_F(EncryptedFileStoreTest, UnreadableDataFileIsKeptAsideAndReadsEmpty) {
    const std::string path = base + "GameModel.txt";
    const auto other = XXTEAHelper::Encrypt(Bytes{'{', '}', ' ', ' ', ' '}, "FinPaluk");
    Put(path, std::string(other.begin(), other.end()));
    EXPECT_EQ(EncryptedFileStore::ReadLocalDataFile("GameModel", false), "");
    EXPECT_TRUE(Logged("读取本地文件发生异常"));
    // The copy set aside holds the unreadable bytes unchanged.
    EXPECT_EQ(Slurp(path + ".corrupt"), std::string(other.begin(), other.end()));
    // A missing file also reads as empty, but leaves no copy behind, so the two cases can be told
    // apart on disk.
    EXPECT_EQ(EncryptedFileStore::ReadLocalDataFile("Missing", false), "");
    EXPECT_FALSE(fs::exists(base + "Missing.txt.corrupt"));
}

TEST_F(EncryptedFileStoreTest, ShortAndOddFilesFailSafely) {
    for (const std::string& content :
         {std::string("\x01"), std::string("abc"), std::string("abcde"), std::string(9, '\xFF')}) {
        Put(base + "Odd.txt", content);
        // A length word that happens to fit yields that many (wrong) bytes, never more than the file holds.
        EXPECT_LE(EncryptedFileStore::ReadLocalDataFile("Odd", false).size(), (content.size() + 3) / 4 * 4);
    }
}

TEST_F(EncryptedFileStoreTest, NamesThatAreNotPlainComponentsAreRefused) {
    // The call returns normally, so a caller learns of the refusal from the log, not from an
    // exception.
    EncryptedFileStore::SaveLocalDataFile("../escape", "x", false);
    EXPECT_FALSE(fs::exists(framework::GamePath::Instance().RootPath() + "escape.txt"));
    EXPECT_TRUE(Logged("存储本地文件发生异常："));
}

TEST_F(EncryptedFileStoreTest, GeneralKeyFilesLetErrorsReachTheCaller) {
    const std::string path = root + "/g.txt";
    EncryptedFileStore::SaveFileByEncrypt(path, "list");
    EXPECT_EQ(EncryptedFileStore::ReadFilByEncrypt(path), "list");
    // A missing file answers empty here, whereas existing content that cannot be deciphered throws
    // below.
    EXPECT_EQ(EncryptedFileStore::ReadFilByEncrypt(root + "/none.txt"), "");
    Put(path, "plain text here");
    EXPECT_THROW(EncryptedFileStore::ReadFilByEncrypt(path), framework::XXTEAError);
    EXPECT_THROW(EncryptedFileStore::EncryptFile(root + "/none.txt"), fs::filesystem_error);
    // Enciphers the file in place. It still holds the plain text, because the failed read above
    // did not change it.
    EncryptedFileStore::EncryptFile(path);
    const std::string raw = Slurp(path);
    EXPECT_EQ(EncryptedFileStore::DecryptString(Bytes(raw.begin(), raw.end())), "plain text here");
}

TEST_F(EncryptedFileStoreTest, AssetPackageHeaderIsTheEncipheredReversedDigest) {
    const std::string path = root + "/pack.engine3d";
    // The space after \x04 ends the hex escape; without it the following "a" would be read as
    // another hex digit.
    const std::string archive = "PK\x03\x04 archive bytes";
    Put(path, archive);
    EncryptedFileStore::EncryptAssetPackage(path);
    const std::string after = Slurp(path);
    ASSERT_EQ(after.size(), archive.size() + 32);
    EXPECT_EQ(after.substr(32), archive);
    // The header enciphers the 32 digest digits of the previous content, reversed.
    const std::string digest = framework::MD5Utils::MD5ByteFile(Bytes(archive.begin(), archive.end()));
    // The digits are taken in reverse order before enciphering, last digit first.
    const Bytes reversed(digest.rbegin(), digest.rend());
    const auto header = XXTEAHelper::Encrypt(reversed, "FinPaluk");
    // 32 digits encipher to (32 + 3) / 4 + 1 = 9 words, or 36 bytes, but the header keeps the
    // first 32. The last word is lost, so a header is compared with a freshly enciphered digest,
    // as here.
    EXPECT_EQ(after.substr(0, 32), std::string(header.begin(), header.begin() + 32));
    EXPECT_THROW(EncryptedFileStore::EncryptAssetPackage(root + "/none"), fs::filesystem_error);
}

}  // namespace
