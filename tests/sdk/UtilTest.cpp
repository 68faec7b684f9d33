/*
 * Checks how texts from the Java side are read and how account and purchase data are kept on disk.
 * Parsing turns callback texts into optional objects, lists or pairs, and unusable input gives an
 * empty result instead of an exception. The stored files are enciphered, so the tests decipher
 * them to see the real content and encipher their own texts to plant files with a chosen content.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "framework/XXTEAHelper.h"
#include "sdk/Util.h"
#include "tests/sdk/SdkFixture.h"

namespace {

namespace fs = std::filesystem;
using sdk::Util;
using Bytes = std::vector<std::uint8_t>;

class UtilTest : public sdk_tests::SdkTest {
protected:
    // The purchase file is named after the current game, so the name has to be set before a test
    // asks for its path.
    void SetUp() override {
        SdkTest::SetUp();
        framework::AppSetting::SetMineGameName("Quellmoor");
    }
    static std::string Deciphered(const std::string& path) {
        const std::string raw = Slurp(path);
        const Bytes plain = framework::XXTEAHelper::Decrypt(Bytes(raw.begin(), raw.end()), "FinPaluk");
        return std::string(plain.begin(), plain.end());
    }
    // The counterpart of Deciphered. It gives a file that deciphers properly but holds whatever
    // text the test needs.
    static void PutEnciphered(const std::string& path, const std::string& text) {
        const Bytes bytes = framework::XXTEAHelper::Encrypt(Bytes(text.begin(), text.end()), "FinPaluk");
        Put(path, std::string(bytes.begin(), bytes.end()));
    }
};

// Valid JSON is not enough: lists, numbers, texts and null are refused as well. An empty object is
// a success with no members, which is different from no result.
TEST_F(UtilTest, OnlyJsonObjectsParseAsCallbackData) {
    EXPECT_FALSE(Util::DataParse(std::nullopt));
    for (const char* text : {"[1,2]", "5", "\"text\"", "", "{broken", "null"})
        EXPECT_FALSE(Util::DataParse(text)) << text;
    const auto empty = Util::DataParse("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

// Truth values become True and False with capitals, and nested values become compact JSON. A null
// and a missing member both give an empty text, so a caller cannot tell them apart.
TEST_F(UtilTest, ValuesAreTakenInTheirTextForm) {
    const auto data = Util::DataParse(
        R"({"text":"abc","int":12,"neg":-3,"float":1.5,"yes":true,"no":false,"none":null,"obj":{"a":1},"list":[1,"x"]})");
    ASSERT_TRUE(data);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"text", "abc"}, {"int", "12"}, {"neg", "-3"},   {"float", "1.5"},      {"yes", "True"},
        {"no", "False"}, {"none", ""},  {"missing", ""}, {"obj", R"({"a":1})"}, {"list", R"([1,"x"])"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(Util::Value(data, key), text) << key;
    EXPECT_EQ(Util::Value(std::nullopt, "text"), "");
}

// The whole userInfo value is masked, because the password sits inside its text and not in a
// member of its own. Text that cannot be parsed cannot be masked either, so only its length is
// logged, here 15 bytes.
TEST_F(UtilTest, TheParseLogShowsNoSecrets) {
    Util::DataParse(R"({"code":1,"userInfo":"{userId=1, password=p4ss}","nested":{"Token":"t0k3n"}})");
    Util::DataParse("not json at all");
    EXPECT_TRUE(Logged(R"(get callback data: {"code":1,"userInfo":"***","nested":{"Token":"***"}})"));
    EXPECT_TRUE(Logged("get callback data: (15 bytes)"));
    EXPECT_FALSE(Logged("p4ss"));
    EXPECT_FALSE(Logged("t0k3n"));
}

// Elements that are no objects stay as empty optionals, so positions still match the list that was
// sent.
TEST_F(UtilTest, ArraysKeepEveryElementInItsPlace) {
    const auto list = Util::DataParses(R"([{"a":1},5,null,{"b":"2"}])");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(Util::Value(list[0], "a"), "1");
    EXPECT_FALSE(list[1]);
    EXPECT_FALSE(list[2]);
    EXPECT_EQ(Util::Value(list[3], "b"), "2");
    EXPECT_TRUE(Util::DataParses(R"({"a":1})").empty());
    EXPECT_TRUE(Util::DataParses("[").empty());
    EXPECT_TRUE(Util::DataParses(std::nullopt).empty());
    // A list nested 100000 levels deep gives an empty result; it must not use up the stack.
    EXPECT_TRUE(Util::DataParses(std::string(100000, '[') + std::string(100000, ']')).empty());
}

TEST_F(UtilTest, JavaMapTextsGiveTheirPairs) {
    using Pairs = std::map<std::string, std::string>;
    // The first of two equal keys wins, and only the first equals sign splits a pair, so b=x=y
    // gives x=y. Keys lose the space around them while values keep theirs. A piece without an
    // equals sign is dropped, which shortens Rome, Italy to Rome, but an empty key is kept.
    const std::vector<std::pair<std::string, Pairs>> cases = {
        {"{userId=12, userName=Tom}", {{"userId", "12"}, {"userName", "Tom"}}},
        {"{a=1,a=2}", {{"a", "1"}}},
        {"{a=}", {{"a", ""}}},
        {"{a= spaced , b=x=y}", {{"a", " spaced "}, {"b", "x=y"}}},
        {"{{a=1}}", {{"a", "1"}}},
        {"{city=Rome, Italy}", {{"city", "Rome"}}},
        {"{noequals, =v}", {{"", "v"}}},
        {"", {}},
    };
    for (const auto& [text, pairs] : cases) EXPECT_EQ(Util::DataParseUserInfo(text), pairs) << text;
    // No text at all gives no result and a log line, whereas an empty text gives an empty set of
    // pairs.
    EXPECT_FALSE(Util::DataParseUserInfo(std::nullopt));
    EXPECT_TRUE(Logged("解析登陆用户数据时发生错误Data="));
}

// Here an empty text counts as a failure just like a missing one, and each is logged, hence the
// count of 2. Values stay text, so type is the text 11.
TEST_F(UtilTest, UserTextsBecomeAccountRecords) {
    EXPECT_FALSE(Util::ResolveUserInfo(""));
    EXPECT_FALSE(Util::ResolveUserInfo(std::nullopt));
    EXPECT_EQ(CountLogged("Login:用户数据解析失败，用户数据为空"), 2);
    const auto user = Util::ResolveUserInfo("{userId=10001, nickName=Ann, type=11, unknown=1}");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->userId, "10001");
    EXPECT_EQ(user->nickName, "Ann");
    EXPECT_EQ(user->type, "11");
    EXPECT_EQ(user->email, "");  // every member is there, empty when the text lacks it
    EXPECT_EQ(user->deviceId, "");
}

TEST_F(UtilTest, TheAccountFileNeverStoresThePassword) {
    EXPECT_FALSE(Util::ReadLoginUserInfo());
    auto user = Util::ResolveUserInfo("{userId=7, userName=Bo, password=s3cret, city=Oslo}");
    ASSERT_TRUE(user);
    Util::SaveLoginUserInfo(*user);
    // The file has to be deciphered before the search, since the password would not be visible in
    // the enciphered bytes anyway. The member is still written, as null.
    const std::string stored = Deciphered(Util::LoginInfoPath());
    EXPECT_EQ(stored.find("s3cret"), std::string::npos);
    EXPECT_EQ(stored.rfind(R"({"userId":"7","userName":"Bo","password":null,"nickName":"",)", 0), 0u);
    const auto read = Util::ReadLoginUserInfo();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->userId, "7");
    EXPECT_EQ(read->city, "Oslo");
    EXPECT_FALSE(read->password.has_value());

    // A file of an older build that did store one still never hands it out.
    PutEnciphered(Util::LoginInfoPath(), R"({"userId":"8","password":"old"})");
    EXPECT_FALSE(Util::ReadLoginUserInfo()->password.has_value());
    Util::DeleteLoginInfo();
    EXPECT_FALSE(fs::exists(Util::LoginInfoPath()));
}

// Saving an empty list still creates a file, which holds an empty JSON list. The final deletion
// removes both the purchase file and the account file.
TEST_F(UtilTest, PurchasesRoundTripPerGame) {
    EXPECT_TRUE(Util::ReadCommodityInfo().empty());
    Util::SaveCommodityInfo({});
    const std::string path = framework::GamePath::Instance().UserDataPath() + "QuellmoorIapCommodity.txt";
    EXPECT_EQ(Util::CommodityPath(), path);
    EXPECT_EQ(Deciphered(path), "[]");
    const std::vector<sdk::Commodity> bought = {{"noads", "1", 2, "2026-01-02"}, {"pack", "0", 0, ""}};
    Util::SaveCommodityInfo(bought);
    EXPECT_EQ(Deciphered(path), R"([{"GameKey":"noads","productType":"1","state":2,"dataTime":"2026-01-02"},)"
                                R"({"GameKey":"pack","productType":"0","state":0,"dataTime":""}])");
    EXPECT_EQ(Util::ReadCommodityInfo(), bought);
    Util::SaveLoginUserInfo({});
    Util::DeleteSDKCashInfo();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(Util::LoginInfoPath()));
}

// Raw bytes that were never enciphered read as no purchases, and their content is kept unchanged
// in a second file. The next unreadable content replaces that copy, so only the latest is kept.
TEST_F(UtilTest, UnreadableBridgeFilesReadAsMissingAndAreKeptAside) {
    const std::string path = Util::CommodityPath();
    const std::vector<std::string> contents = {"\x01\x02\x03\x04\x05\x06\x07\x08", "abc"};
    for (const auto& content : contents) {
        Put(path, content);
        EXPECT_TRUE(Util::ReadCommodityInfo().empty());
        EXPECT_EQ(Slurp(path + ".corrupt"), content);
    }
    // These files decipher properly but have the wrong shape: an object instead of a list, a text
    // where state needs a number, and a list instead of an account object. All of them read as
    // missing too.
    PutEnciphered(path, R"({"GameKey":"noads"})");  // deciphers, but is no list
    EXPECT_TRUE(Util::ReadCommodityInfo().empty());
    PutEnciphered(path, R"([{"state":"many"}])");
    EXPECT_TRUE(Util::ReadCommodityInfo().empty());
    PutEnciphered(Util::LoginInfoPath(), "[1]");
    EXPECT_FALSE(Util::ReadLoginUserInfo());
    EXPECT_TRUE(fs::exists(Util::LoginInfoPath() + ".corrupt"));
    EXPECT_TRUE(Logged("SDK文件内容无法解析["));
}

// The name would lead out of the data folder, so the path is empty and saving writes nothing. The
// folder is checked to be empty as well.
TEST_F(UtilTest, AGameNameThatIsNoPlainFileNameKeepsNoPurchaseFile) {
    framework::AppSetting::SetMineGameName("../Other");
    Util::SaveCommodityInfo({{"noads", "1", 2, ""}});
    EXPECT_TRUE(Util::ReadCommodityInfo().empty());
    EXPECT_EQ(Util::CommodityPath(), "");
    EXPECT_TRUE(Logged("游戏名不能用作文件名，已拒绝[../Other]"));
    EXPECT_TRUE(Names(framework::GamePath::Instance().UserDataPath()).empty());
}

}  // namespace
