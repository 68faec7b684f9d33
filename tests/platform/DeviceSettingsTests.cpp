/*
 * Tests how device settings are loaded, merged, refused and reset, seen through the Java methods
 * and through settings(). Most tests write a small JSON file into a temporary folder and load it
 * over the default file that DeviceTest has already loaded. The rules they hold the loader to: a
 * later file changes only the keys it names, a file with one bad value changes nothing at all, and
 * an unknown key is reported while the rest applies.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/DeviceFixture.h"

namespace android_tests {
namespace {

using platform::android::JavaString;

class DeviceFileTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // The test's name is part of the path, so tests of this fixture do not share a folder even
        // when they run side by side.
        folder_ = std::filesystem::temp_directory_path() /
                  ("quellmoor-device-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // Takes the files made by Write along with the folder.
        std::filesystem::remove_all(folder_);
        DeviceTest::TearDown();
    }

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the caller passes the path to Load.
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = (folder_ / name).string();
        std::ofstream(path) << text;
        return path;
    }

    // The tests' probe for whether a file took effect: the files set this answer to a number that
    // differs from the one in force.
    static int Days() { return GameActHelper().CallStatic<std::int32_t>("getDaysByFirstLaunch"); }

    std::filesystem::path folder_;
};

TEST_F(DeviceFileTest, DefaultFileNamesOnlyKnownKeys) {
    // SetUp loaded the same file but cleared the log afterwards, so the file is loaded again here
    // to see its messages.
    device().Reset();
    ASSERT_TRUE(device().Load(platform::android::Device::FindDefaultFile(QUELLMOOR_SOURCE_DIR)));
    for (std::size_t i = 0; i < logLines.size(); ++i)
        EXPECT_NE(logTypes[i], platform::LogType::Warning) << logLines[i];
}

TEST_F(DeviceFileTest, DefaultFileGivesTheOnlineParametersAsText) {
    auto& report = Class(platform::android::kBaseActivityHelper);
    // Online parameters reach the game as text even when they hold structured data, so the rows
    // have to be parsed out of the string.
    const auto insertAd = report.CallStatic<JavaString>("getOnlineConfigParams", "Quellmoor_InsertAD");
    ASSERT_TRUE(insertAd);
    const auto rows = nlohmann::json::parse(*insertAd);
    ASSERT_TRUE(rows.is_array());
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]["id"], 3);
    EXPECT_EQ(report.CallStatic<JavaString>("getOnlineConfigParams", "Quellmoor_LEVELCFG"), JavaString(""));
    EXPECT_EQ(report.CallStatic<JavaString>("getOnlineConfigParams", "pingjia2020"), JavaString("2.5"));
    // A key the device does not know answers with a Java null, which JavaString shows as nullopt.
    EXPECT_EQ(report.CallStatic<JavaString>("getOnlineConfigParams", "no such key"), std::nullopt);
}

TEST_F(DeviceFileTest, SecondFileOverridesOnlyWhatItNames) {
    // Read before the second file is loaded, so the test does not depend on the number in the
    // default file.
    const auto before = GameActHelper().CallStatic<std::int32_t>("getScreenWidth");
    ASSERT_TRUE(device().Load(Write("second.json", R"({
        "answers": {"getDaysByFirstLaunch": 5, "getAppChannel": "vivo12", "getIMEI": "860000000000001"},
        "onlineParams": {"pingjia2020": "0", "EnShare": null},
        "video": {"succeeds": false}
    })")));
    EXPECT_EQ(Days(), 5);
    EXPECT_EQ(GameActHelper().CallStatic<std::string>("getAppChannel"), "vivo12");
    EXPECT_EQ(GameActHelper().CallStatic<JavaString>("getIMEI"), JavaString("860000000000001"));
    EXPECT_EQ(GameActHelper().CallStatic<std::int32_t>("getScreenWidth"), before);
    auto& report = Class(platform::android::kBaseActivityHelper);
    EXPECT_EQ(report.CallStatic<JavaString>("getOnlineConfigParams", "pingjia2020"), JavaString("0"));
    // A null in the file makes the parameter's lookup answer null.
    EXPECT_EQ(report.CallStatic<JavaString>("getOnlineConfigParams", "EnShare"), std::nullopt);
    EXPECT_TRUE(report.CallStatic<JavaString>("getOnlineConfigParams", "Quellmoor_InsertAD").has_value());
    EXPECT_FALSE(device().settings().Flag("video", "succeeds"));
    // Merging goes key by key inside a section too: the file named video.succeeds only, so the
    // delay beside it stays.
    EXPECT_DOUBLE_EQ(device().settings().Seconds("video", "delay"), 1.0);
}

TEST_F(DeviceFileTest, BadFileIsReportedWithItsPlaceAndChangesNothing) {
    // A marker the files never use. Many of them put a valid 9 ahead of the bad value, so still
    // reading 4 afterwards proves that nothing before the error was applied.
    ASSERT_TRUE(device().SetAnswer("getDaysByFirstLaunch", 4));
    struct Case {
        const char* name;
        const char* text;
        const char* expected;  // in the error, besides the file's path
    };
    const std::vector<Case> cases = {
        {"malformed.json", "{\n  \"answers\": {\n    \"getDaysByFirstLaunch\": 9,\n  }\n}",
         "line 4, column 3"},
        {"truncated.json", "{\"answers\": {\"getDaysByFirstLaunch\": 9}", "line 1"},
        {"array.json", "[1, 2]", "top level must be a JSON object"},
        {"answer-kind.json", R"({"answers": {"getDaysByFirstLaunch": "nine"}})",
         "'answers.getDaysByFirstLaunch'"},
        {"answer-range.json", R"({"answers": {"getDaysByFirstLaunch": 3000000000}})", "32 bits"},
        {"answer-overflow.json", R"({"answers": {"getScreenWidth": 1e400}})", "number overflow"},
        {"answer-unsigned.json", R"({"answers": {"getDaysByFirstLaunch": 18446744073709551615}})", "32 bits"},
        {"section-range.json", R"({"bigAds": {"result": 4294967296}})", "'bigAds.result' is out of range"},
        {"apps-range.json", R"({"installedApps": [1, 99999999999]})", "'installedApps[1]' must be a whole"},
        {"text-answer.json", R"({"answers": {"getDaysByFirstLaunch": 9, "getAppChannel": 12}})",
         "'answers.getAppChannel'"},
        {"section-kind.json", R"({"answers": {"getDaysByFirstLaunch": 9}, "video": {"delay": "soon"}})",
         "'video.delay' must be a number"},
        {"negative-delay.json", R"({"answers": {"getDaysByFirstLaunch": 9}, "login": {"delay": -1}})",
         "'login.delay' must not be negative"},
        {"outcome.json", R"({"answers": {"getDaysByFirstLaunch": 9}, "order": {"outcome": "maybe"}})",
         "'order.outcome'"},
        {"order-element.json", R"({"order": {"failedOrders": [{"orderNo": 5}]}})",
         "'order.failedOrders[0].orderNo'"},
        {"null-section-key.json",
         R"({"answers": {"getDaysByFirstLaunch": 9}, "launcher": {"gameName": null}})",
         "'launcher.gameName' must be a text"},
        {"short-vector.json",
         R"({"answers": {"getDaysByFirstLaunch": 9}, "gyroscope": {"gravity": [0, -1]}})",
         "'gyroscope.gravity' must hold three numbers"},
        {"text-vector.json", R"({"compass": {"rawVector": [1, "north", 3]}})",
         "'compass.rawVector[1]' must be a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(c.name, c.text);
        // Cleared for each case so that LoggedError below cannot be satisfied by an earlier one.
        logLines.clear();
        logTypes.clear();
        EXPECT_FALSE(device().Load(path));
        EXPECT_NE(device().lastError().find(path), std::string::npos) << device().lastError();
        EXPECT_NE(device().lastError().find(c.expected), std::string::npos) << device().lastError();
        EXPECT_TRUE(LoggedError(path));
        EXPECT_EQ(Days(), 4);
        // The answer alone would not show a half-applied section, so a value from a section of the
        // default file is checked as well.
        EXPECT_EQ(device().settings().Text("launcher", "gameName"), "Quellmoor");
    }
    EXPECT_FALSE(device().Load((folder_ / "missing.json").string()));
    EXPECT_NE(device().lastError().find("cannot be read"), std::string::npos);
}

TEST_F(DeviceFileTest, UnknownKeysAreWarnedAboutAndTheRestApplies) {
    // Covers the three places an unknown name can stand: among the answers, inside a known
    // section, and as a section of its own. Load still returns true, unlike for a known key with a
    // value of the wrong kind.
    ASSERT_TRUE(device().Load(Write("later.json", R"({
        "answers": {"getDaysByFirstLaunch": 2, "getTelepathy": true},
        "video": {"succeeds": false, "colour": "red"},
        "weather": {}
    })")));
    EXPECT_EQ(Days(), 2);
    EXPECT_TRUE(Logged("'answers.getTelepathy'"));
    EXPECT_TRUE(Logged("'video.colour'"));
    EXPECT_TRUE(Logged("'weather'"));
}

TEST_F(DeviceFileTest, TestApiChangesAnswersAndChecksTheirKind) {
    EXPECT_TRUE(device().SetAnswer("getLocaleLanguageCode", 1));
    EXPECT_EQ(GameActHelper().CallStatic<std::int32_t>("getLocaleLanguageCode"), 1);
    // Null is accepted for a text answer, and reading it as JavaString tells it apart from a text.
    EXPECT_TRUE(device().SetAnswer("getAppChannel", nullptr));
    EXPECT_EQ(GameActHelper().CallStatic<JavaString>("getAppChannel"), std::nullopt);

    // A value of the wrong kind is refused and the earlier answer, 1, stays.
    EXPECT_FALSE(device().SetAnswer("getLocaleLanguageCode", "en"));
    EXPECT_EQ(GameActHelper().CallStatic<std::int32_t>("getLocaleLanguageCode"), 1);
    // Stricter than a file: here an unknown name fails the call and is logged as an error.
    EXPECT_FALSE(device().SetAnswer("getTelepathy", true));
    EXPECT_TRUE(LoggedError("getTelepathy"));

    EXPECT_TRUE(device().Apply({{"onlineParams", {{"IDFA_Game_Quellmoor", "1"}}}}));
    EXPECT_EQ(Class(platform::android::kBaseActivityHelper)
                  .CallStatic<JavaString>("getOnlineConfigParams", "IDFA_Game_Quellmoor"),
              JavaString("1"));
}

// Reset goes back to the built-in values, not to the default file. The video delay of 1.0 s is one
// of them.
TEST_F(DeviceFileTest, ResetGivesTheBareDevice) {
    device().Reset();
    EXPECT_EQ(GameActHelper().CallStatic<JavaString>("getPackageName"), std::nullopt);
    EXPECT_FALSE(GameActHelper().CallStatic<bool>("isSupportPayStatic"));
    EXPECT_EQ(device().settings().Text("launcher", "gameName"), "");
    EXPECT_DOUBLE_EQ(device().settings().Seconds("video", "delay"), 1.0);
}

}  // namespace
}  // namespace android_tests
