#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/AppSetting.h"
#include "framework/GameConst.h"
#include "framework/ProjectSetting.h"
#include "tests/framework/DataFolderFixture.h"

namespace {

using framework::AppSetting;
using framework::GameConst;
using framework::ProjectSetting;

class SettingsTest : public framework_tests::DataFolderFixture {};

// Each setting has its default and is overridden by its own name alone: a setting missing from the field
// list, or read under another name, would keep its default or change another one.
TEST_F(SettingsTest, EachSettingHasItsDefaultAndItsOwnNameOverridesItAlone) {
    const std::pair<const char*, nlohmann::json> settings[] = {
        {"encryptKey", "kemRal"},
        {"VexoKey", "FinPaluk"},
        {"UserDataFileName", "UserData.txt"},
        {"MineGameMainScene", "MineGameMain"},
        {"ReportIntervalTimes", 30},
        {"KeywordEncryption", "tyfwqhgndvmd"},
        {"GameInfoFileName", "GADConfig"},
        {"GPGameAssetsPackName", "_AssetPack"},
    };
    const nlohmann::json defaults = platform::WriteFields(GameConst::Current());
    EXPECT_EQ(defaults.size(), std::size(settings)) << "every setting is in the table";
    for (const auto& [name, value] : settings) {
        SCOPED_TRACE(name);
        EXPECT_EQ(defaults.at(name), value);
        const nlohmann::json other = value.is_string() ? nlohmann::json("other") : nlohmann::json(7);
        GameConst::Set({});
        ASSERT_TRUE(GameConst::LoadText(nlohmann::json{{name, other}}.dump()));
        nlohmann::json expected = defaults;
        expected[name] = other;
        EXPECT_EQ(platform::WriteFields(GameConst::Current()), expected);
    }
}

TEST_F(SettingsTest, ShippedSettingsFileHoldsTheDefaults) {
    ASSERT_TRUE(GameConst::Load(std::string(QUELLMOOR_SOURCE_DIR) + "/content/settings/GameConst.json"));
    EXPECT_EQ(platform::WriteFields(GameConst::Current()), platform::WriteFields(GameConst{}));
}

TEST_F(SettingsTest, SettingsFileOverridesSomeKeysAndRejectsBadOnes) {
    ASSERT_TRUE(GameConst::LoadText(R"({"encryptKey":"other","ReportIntervalTimes":10})"));
    EXPECT_EQ(GameConst::Current().encryptKey, "other");
    EXPECT_EQ(GameConst::Current().VexoKey, "FinPaluk");
    EXPECT_EQ(GameConst::Current().ReportIntervalTimes, 10);
    for (const char* bad :
         {R"({"ReportIntervalTimes":"ten"})", R"({"encryptkey":"typo"})", "{not json", "[1]"}) {
        EXPECT_FALSE(GameConst::LoadText(bad)) << bad;
        EXPECT_EQ(GameConst::Current().encryptKey, "other") << bad;  // a bad file changes nothing
    }
    EXPECT_FALSE(GameConst::Load(root + "/none.json"));
}

TEST_F(SettingsTest, VerifyLangValue) {
    struct Case {
        int defaultLang;
        int langLibrary;
        bool ok;
        const char* log;
    };
    for (const auto& c :
         {Case{15, 1, false, "DefaultLang格式错误"}, Case{-1, 1, false, "DefaultLang格式错误"},
          Case{2, 0, false, "LangLibrary格式错误0"}, Case{2, 32767, false, "LangLibrary格式错误32767"},
          Case{2, -1, true, ""}, Case{14, 32766, true, ""}}) {
        ProjectSetting setting;
        setting.defaultLang = c.defaultLang;
        setting.langLibrary = c.langLibrary;
        logLines.clear();
        EXPECT_EQ(setting.VerifyLangValue(), c.ok) << c.defaultLang << " " << c.langLibrary;
        if (c.ok)
            EXPECT_EQ(setting.DefaultLang, c.defaultLang);
        else
            EXPECT_TRUE(Logged(c.log)) << c.log;
    }
}

TEST_F(SettingsTest, ProjectSettingIsReadOncePerProcess) {
    Put(root + "/streaming/ProjectSetting.json", R"({"langLibrary": 5, "defaultLang": 2})");
    AppSetting::LoadProjectSetting().Start();
    ASSERT_TRUE(AppSetting::PSetting());
    EXPECT_EQ(AppSetting::PSetting()->langLibrary, 5);
    EXPECT_EQ(AppSetting::PSetting()->defaultLang, 2);
    EXPECT_TRUE(Logged("加载工程配置表成功"));
    Put(root + "/streaming/ProjectSetting.json", R"({"langLibrary": 4, "defaultLang": 1})");
    logLines.clear();
    AppSetting::LoadProjectSetting().Start();
    EXPECT_EQ(AppSetting::PSetting()->langLibrary, 5);
    EXPECT_FALSE(Logged("加载工程配置表="));
}

TEST_F(SettingsTest, MissingOrBadProjectSettingOnlyWarns) {
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(), std::optional<std::string>("{\"langLibrary\":\"x\"}")}) {
        AppSetting::Reset();
        logLines.clear();
        if (text) Put(root + "/streaming/ProjectSetting.json", *text);
        AppSetting::LoadProjectSetting().Start();
        EXPECT_TRUE(AppSetting::IsProjectSettingLoaded());
        EXPECT_FALSE(AppSetting::PSetting());
        EXPECT_TRUE(Logged("未加载成功工程配置表，如不需要请忽略"));
    }
}

TEST_F(SettingsTest, ShippedProjectSettingParses) {
    const auto setting = ProjectSetting::Parse(
        Slurp(std::string(QUELLMOOR_SOURCE_DIR) + "/content/streaming/ProjectSetting.json"));
    ProjectSetting copy = setting;
    EXPECT_TRUE(copy.VerifyLangValue());
}

TEST_F(SettingsTest, DerivedPathsAndGameName) {
    EXPECT_EQ(AppSetting::MineGameName(), "app");  // the folder that holds the data folder
    AppSetting::SetMineGameName("g");
    EXPECT_EQ(AppSetting::MineGameName(), "g");
    EXPECT_EQ(AppSetting::DataPath(), root + "/app/Data/");
    EXPECT_EQ(AppSetting::PersistentDataPath(), root + "/persistent/Android/");
    EXPECT_EQ(AppSetting::PersistentDataURL(), "file:///" + root + "/persistent/Android/");
    EXPECT_EQ(AppSetting::StreamingAssetsPath(), root + "/streaming/Android/g/");
    resources::KeywordEncryption::AddEntries("g|k");
    EXPECT_EQ(AppSetting::StreamingAssetsPath(), root + "/streaming/Android/k/");
    EXPECT_EQ(AppSetting::ABStreamingAssetsPath(), AppSetting::StreamingAssetsURL());
}

}  // namespace
