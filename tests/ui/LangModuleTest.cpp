/*
 * Checks how the language module picks its language at start-up, answers text and image keys, and
 * reacts to a later change. The parameterised cases prepare the possible sources, make one
 * start-up call and compare the choice with the log. Tables are read at the first lookup, so a
 * test has to supply them before it asks for a key. The module's language sits both in the
 * instance and in LangTypeStatic, and the tests look at both because they can differ.
 */
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/AppSetting.h"
#include "framework/GlobalData.h"
#include "platform/PlayerPrefs.h"
#include "tests/ui/LangFixture.h"
#include "ui/Lang.h"
#include "ui/LangModule.h"

namespace {

using testing::ElementsAre;
using ui::ELangType;
using ui::LangModule;
using ui::LocalELangLibrary;

constexpr auto kChinese = LocalELangLibrary::ZH_CN;
constexpr auto kTraditional = LocalELangLibrary::ZH_TW;
constexpr auto kEnglish = LocalELangLibrary::EN;
// Library values are bit sets in which language number n has the bit 1 << n: ZH_CN, number 0, is 1
// and EN, number 2, is 4, so 5 holds both.
constexpr auto kChineseAndEnglish = static_cast<LocalELangLibrary>(5);
// With all bits set, the library test passes for each language.
constexpr auto kAll = static_cast<LocalELangLibrary>(-1);

// In this raw string \\n is a JSON escape, so the loaded text holds a backslash and the letter n,
// not a line break. The second hello row differs from the first to show which one is used.
const char* kTexts = R"({"Datas": [
    {"id": "hello", "zh_cn": "你好", "en": "Hello\\nWorld", "ja": "こんにちは"},
    {"id": "level", "zh_cn": "第{0}关", "en": "Level {0} of {1}"},
    {"id": "empty", "zh_cn": "", "en": ""},
    {"id": "brace", "en": "50% {off"},
    {"id": "hello", "en": "second"}]})";
const char* kImages = R"({"Datas": [
    {"id": "logo", "zh_cn": ["Logo_cn", "Common/Title"], "en": ["Logo_en", "Common/Title"]},
    {"id": "logo", "en": ["Other", "Other"]}]})";

using LangModuleTest = ui_tests::LangTest;

// One start-up: the sources set beforehand, the arguments of the call and the outcome. An empty
// optional leaves that source unset.
struct ChoiceCase {
    const char* name;
    std::optional<int> stored;                   // the preference "ELangType"
    std::optional<std::pair<int, int>> project;  // langLibrary, defaultLang of the project settings
    int localeCode;
    LocalELangLibrary library;
    ELangType defaultType;
    ELangType chosen;
    std::vector<std::string> logged;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class StartUpChoice : public ui_tests::LangTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(StartUpChoice, PicksTheLanguageAndSaysWhy) {
    const ChoiceCase& c = GetParam();
    if (c.stored) platform::PlayerPrefs::SetInt("ELangType", *c.stored);
    if (c.project) {
        framework::ProjectSetting setting;
        setting.langLibrary = c.project->first;
        setting.defaultLang = c.project->second;
        framework::AppSetting::MutablePSetting() = setting;
    }
    Answer("getLocaleLanguageCode", c.localeCode);

    Module().SetLocalLangLibrary(c.library, c.defaultType);

    EXPECT_EQ(Module().LangType(), c.chosen);
    EXPECT_EQ(LangModule::LangTypeStatic, c.chosen);
    for (const auto& line : c.logged) EXPECT_TRUE(Logged(line)) << line;
    EXPECT_TRUE(Logged("APP语言环境为:" + ui::LangTypeName(c.chosen)));
    // GlobalData keeps the caller's arguments, not the outcome: with project settings {4, 2} the
    // module ends on EN while these fields still hold ZH_CN and its library.
    EXPECT_EQ(framework::GlobalData::appDefaultLangType, static_cast<int>(c.defaultType));
    EXPECT_EQ(framework::GlobalData::localELangLibrary, static_cast<int>(c.library));
}

// Locale codes are numbered apart from ELangType: code 0 leads to EN and 1 to ZH_CN. Code 1 with a
// library of ZH_TW alone moves to Traditional although the default is EN. Code 8 is unlisted and
// gives the default ZH_CN even where the library holds English; with a Chinese library the log
// shows EN being tested first. A stored 3 gives JA without a library test, and a stored 20 gives
// the default although the locale's language is in the library.
INSTANTIATE_TEST_SUITE_P(
    Lang, StartUpChoice,
    testing::Values(
        ChoiceCase{"StoredChoiceIsUsedEvenOutsideTheLibrary",
                   3,
                   {},
                   1,
                   kEnglish,
                   ELangType::EN,
                   ELangType::JA,
                   {"检查APP 是否主动设置过语言=[True]", "APP主动设置的语言:3"}},
        ChoiceCase{"StoredChoiceOutsideTheLanguagesMeansTheDefault",
                   20,
                   {},
                   1,
                   kChineseAndEnglish,
                   ELangType::EN,
                   ELangType::EN,
                   {"APP主动设置的语言:20"}},
        ChoiceCase{"ProjectSettingsOverrideTheArguments",
                   {},
                   std::pair{4, 2},
                   1,
                   kChinese,
                   ELangType::ZH_CN,
                   ELangType::EN,
                   {"使用工程配置文件里面填写的语言设置：DefaultLang=[EN] LangLibrary=[EN]",
                    "本地未配置ZH_CN语言库，准备回退到默认语言库--EN"}},
        ChoiceCase{"RefusedProjectSettingsAreIgnored",
                   {},
                   std::pair{0, 2},
                   1,
                   kChinese,
                   ELangType::ZH_CN,
                   ELangType::ZH_CN,
                   {"LangLibrary格式错误0"}},
        ChoiceCase{"EnglishLocale",
                   {},
                   {},
                   0,
                   kChineseAndEnglish,
                   ELangType::ZH_CN,
                   ELangType::EN,
                   {"检查APP 是否主动设置过语言=[False]", "系统语言：0"}},
        ChoiceCase{"SimplifiedLocale",
                   {},
                   {},
                   1,
                   kChineseAndEnglish,
                   ELangType::EN,
                   ELangType::ZH_CN,
                   {"系统语言：1"}},
        ChoiceCase{
            "SimplifiedPhoneReadsTraditional",
            {},
            {},
            1,
            kTraditional,
            ELangType::EN,
            ELangType::ZH_TW,
            {"本地未配置ZH_CN语言库，准备回退到默认语言库--EN", "本地配置繁体语言库，简体手机使用繁体语言库",
             "本地版本库没有当前语言[ZH_CN]：回退到默认语言[ZH_TW]"}},
        ChoiceCase{"SimplifiedPhoneWithEnglishOnly",
                   {},
                   {},
                   1,
                   kEnglish,
                   ELangType::EN,
                   ELangType::EN,
                   {"本地版本库没有当前语言[ZH_CN]：回退到默认语言[EN]"}},
        ChoiceCase{"LocaleOutsideTheLibrary",
                   {},
                   {},
                   11,
                   kChineseAndEnglish,
                   ELangType::EN,
                   ELangType::EN,
                   {"本地未配置JA语言库，准备回退到默认语言库--EN",
                    "本地版本库没有当前语言[JA]：回退到默认语言[EN]"}},
        ChoiceCase{"UnlistedLocaleCode",
                   {},
                   {},
                   8,
                   kChineseAndEnglish,
                   ELangType::ZH_CN,
                   ELangType::ZH_CN,
                   {"不属于5大语言，使用默认语言：ZH_CN"}},
        ChoiceCase{"UnlistedLocaleCodeTestsEnglish",
                   {},
                   {},
                   8,
                   kChinese,
                   ELangType::ZH_CN,
                   ELangType::ZH_CN,
                   {"本地版本库没有当前语言[EN]：回退到默认语言[ZH_CN]"}},
        ChoiceCase{"EveryLanguageLibrary", {}, {}, 26, kAll, ELangType::EN, ELangType::Th, {"系统语言：26"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LangModuleTest, AStoredChoiceIsNotTestedAgainstTheLibraryButAnUnlistedOneFallsBackWithAWarning) {
    platform::PlayerPrefs::SetInt("ELangType", -5);
    EXPECT_EQ(LangModule::GetAPPLangType(kEnglish, ELangType::EN), ELangType::EN);
    EXPECT_TRUE(Logged("APP主动设置的语言无效，使用默认语言：EN"));
}

class LangTexts : public ui_tests::LangTest {
protected:
    // LangLibraryStatic has to be set before SetLangType, which turns down a language outside the
    // library. The reader flag has to be set before the first lookup reads the tables.
    void SetUp() override {
        LangTest::SetUp();
        Tables({{"LanguageConfig", kTexts}, {"MLanguageImageConfig", kImages}});
        framework::ConfigRead::IsUserEngineJson = true;
        LangModule::LangLibraryStatic = kChineseAndEnglish;
        Module().SetLangType(ELangType::EN);
    }
};

// Get with the key alone uses the current language, EN from SetUp, and replaces the backslash and
// n. Naming a language returns the column as stored. Lang splits the same way between Value and
// GetValue.
TEST_F(LangTexts, GetTurnsBackslashNIntoALineBreakAndTheTypedFormsKeepIt) {
    EXPECT_EQ(Module().Get("hello"), "Hello\nWorld");
    EXPECT_EQ(Module().Get("hello", ELangType::EN), "Hello\\nWorld");
    EXPECT_EQ(ui::Lang("hello").GetValue(ELangType::EN), "Hello\\nWorld");
    EXPECT_EQ(ui::Lang("hello").Value(), "Hello\nWorld");
    EXPECT_EQ(Module().Get("hello", ELangType::JA), "こんにちは");
    // No fall-back to another language: a column left out reads empty.
    EXPECT_EQ(Module().Get("hello", ELangType::KO), "");
}

// Languages are numbered 0 to 15, so 16 is the first value past the end. A miss leaves
// lastLangData null, which tells it from a text that equals its key.
TEST_F(LangTexts, AMissingKeyOrALanguageOutsideTheSixteenAnswersTheKey) {
    EXPECT_EQ(Module().Get("missing"), "missing");
    EXPECT_EQ(Module().lastLangData(), nullptr);
    EXPECT_EQ(Module().Get("hello", static_cast<ELangType>(16)), "hello");
    EXPECT_EQ(ui::Lang().Value(), "");
}

// The lookups come before the error counts because repeats are found while a table is read. Each
// table has one repeated row, hence one error.
TEST_F(LangTexts, TheFirstRowOfAKeyWinsAndEachRepeatIsAnError) {
    EXPECT_EQ(Module().Get("hello", ELangType::ZH_CN), "你好");
    ASSERT_NE(Module().lastLangData(), nullptr);
    EXPECT_EQ(Module().lastLangData()->id, "hello");
    EXPECT_EQ(Errors("表[语言表]中有相同键(hello)"), 1);
    EXPECT_THAT(Module().GetImageData("logo"), ElementsAre("Logo_en", "Common/Title"));
    EXPECT_EQ(Errors("表[多语言图片表]中有相同键(logo)"), 1);
}

// An ELangType straight after the key selects the language and does not fill a placeholder, so 7
// goes into {0}. A text whose brace is left open comes back unchanged instead of failing.
TEST_F(LangTexts, GetFormatFillsThePlaceholders) {
    EXPECT_EQ(Module().GetFormat("level", 3, 10), "Level 3 of 10");
    EXPECT_EQ(Module().GetFormat("level", ELangType::ZH_CN, 7), "第7关");
    EXPECT_EQ(Module().GetFormat("missing", 1), "missing");
    EXPECT_EQ(Module().GetFormat("empty", 1), "");
    EXPECT_EQ(Module().GetFormat("brace", 1), "50% {off");
}

TEST_F(LangTexts, AnImageKeyWithoutARowOrALanguageOutsideTheSixteenAnswersTwoEmptyNames) {
    EXPECT_THAT(Module().GetImageData("nothing"), ElementsAre("", ""));
    EXPECT_THAT(Module().GetImageData("logo", static_cast<ELangType>(-1)), ElementsAre("", ""));
    EXPECT_THAT(Module().GetImageData("logo", ELangType::ZH_CN), ElementsAre("Logo_cn", "Common/Title"));
}

// Each failed lookup logs an error and leaves the loaded mark unset, which lets the same module
// read the table once it is available.
TEST_F(LangModuleTest, WithoutAConfigurationPackageLookupsAnswerTheKeyAndTryAgainLater) {
    EXPECT_EQ(Module().Get("hello", ELangType::EN), "hello");
    EXPECT_THAT(Module().GetImageData("logo"), ElementsAre("", ""));
    EXPECT_EQ(Errors("Lang:配置文件AB资源为null"), 2);
    EXPECT_FALSE(Module().isLangDataLoaded());

    Tables({{"LanguageConfig", kTexts}});
    framework::ConfigRead::IsUserEngineJson = true;
    EXPECT_EQ(Module().Get("hello", ELangType::EN), "Hello\\nWorld");
    EXPECT_TRUE(Logged("Lang:设置多语言数据"));
}

// Handing over nullopt stops the module from reading the available table, so hello answers its
// key. A later SetLangData with a real table still takes effect.
TEST_F(LangModuleTest, ATableHandedOverIsUsedAndANoneStopsTheReaderForGood) {
    Tables({{"LanguageConfig", kTexts}});
    Module().SetLangData(std::nullopt);
    EXPECT_EQ(Module().Get("hello", ELangType::EN), "hello");
    EXPECT_FALSE(Logged("Lang:设置多语言数据"));

    ui::LangData row;
    row.id = "play";
    row.en = "Play";
    Module().SetLangData(LangModule::LangTable{{"play", row}});
    EXPECT_EQ(Module().Get("play", ELangType::EN), "Play");
}

class LanguageChange : public ui_tests::LangTest {
protected:
    // Locale code 0 starts the module on EN with nothing stored. The log is cleared last, so the
    // tests see just the lines of the change itself.
    void SetUp() override {
        LangTest::SetUp();
        Answer("getLocaleLanguageCode", 0);
        Module().SetLocalLangLibrary(kChineseAndEnglish, ELangType::EN);
        logLines.clear();
    }
};

TEST_F(LanguageChange, ALanguageOfTheLibraryIsTakenAndStored) {
    Module().SetLangType(ELangType::ZH_CN);
    EXPECT_EQ(Module().LangType(), ELangType::ZH_CN);
    EXPECT_EQ(LangModule::LangTypeStatic, ELangType::ZH_CN);
    EXPECT_TRUE(Logged("主动设置语言=ZH_CN"));
    // Stored on disk: a later start reads it back over the device's locale.
    platform::PlayerPrefs::Unload();
    // The stored number is the ELangType, 0 for ZH_CN; the fall-back -1 tells it from a missing
    // entry. The locale still answers English, so ZH_CN below can come just from the preference.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("ELangType", -1), 0);
    EXPECT_EQ(LangModule::GetAPPLangType(kChineseAndEnglish, ELangType::EN), ELangType::ZH_CN);
}

TEST_F(LanguageChange, TheCurrentLanguageChangesNothing) {
    Module().SetLangType(ELangType::EN);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("ELangType"));
    EXPECT_TRUE(logLines.empty());
}

// JA is not in library 5. The instance falls back to EN while LangTypeStatic and the preference
// keep the earlier ZH_CN, so a later start takes ZH_CN again.
TEST_F(LanguageChange, ALanguageOutsideTheLibraryLeavesTheModuleOnTheDefaultAndStoresNothing) {
    Module().SetLangType(ELangType::ZH_CN);
    Module().SetLangType(ELangType::JA);
    EXPECT_TRUE(Logged("当前选择的语言，本地没有相应的语言库，即将使用默认语言"));
    EXPECT_EQ(Module().LangType(), ELangType::EN);
    EXPECT_EQ(LangModule::LangTypeStatic, ELangType::ZH_CN);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("ELangType", -1), 0);
}

// The answer combines the region, from getSystemLanguage, with the language in LangTypeStatic. The
// last call has the same inputs as the first and still answers false, so a false result is
// remembered.
TEST_F(LangModuleTest, TheChinaPhoneCheckLogsBothAnswersAndTurnsFalseForGood) {
    Answer("getSystemLanguage", 1);
    LangModule::LangTypeStatic = ELangType::ZH_CN;
    EXPECT_TRUE(LangModule::CheckIsChinaPhone());
    EXPECT_TRUE(Logged("是否为简体地区：True"));
    EXPECT_TRUE(Logged("是否为简体语言：True"));

    LangModule::LangTypeStatic = ELangType::EN;
    logLines.clear();
    EXPECT_FALSE(LangModule::CheckIsChinaPhone());
    EXPECT_TRUE(Logged("是否为简体地区：True"));
    EXPECT_TRUE(Logged("是否为简体语言：False"));

    LangModule::LangTypeStatic = ELangType::ZH_CN;
    EXPECT_FALSE(LangModule::CheckIsChinaPhone());
}

// Because the loaded mark survives, the emptied text table is not read again although it is still
// available, and hello answers its key.
TEST_F(LangModuleTest, ShutdownEmptiesTheTextTableButKeepsTheImagesAndBothLoadedMarks) {
    Tables({{"LanguageConfig", kTexts}, {"MLanguageImageConfig", kImages}});
    framework::ConfigRead::IsUserEngineJson = true;
    EXPECT_EQ(Module().Get("hello", ELangType::EN), "Hello\\nWorld");
    EXPECT_THAT(Module().GetImageData("logo", ELangType::EN), ElementsAre("Logo_en", "Common/Title"));
    Module().Shutdown();
    EXPECT_TRUE(Module().isLangDataLoaded());
    EXPECT_EQ(Module().Get("hello", ELangType::EN), "hello");
    EXPECT_THAT(Module().GetImageData("logo", ELangType::EN), ElementsAre("Logo_en", "Common/Title"));
}

}  // namespace
