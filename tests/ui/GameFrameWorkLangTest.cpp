/*
 * Checks two sources of framework text: fixed texts addressed by an enum key, and a table
 * addressed by string keys that is read from a mounted built-in archive. Lookups without a
 * language argument follow the static LangModule::LangTypeStatic, so tests set it first. Table
 * tests mount an archive before the first lookup, because that lookup is what reads the table.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/FrameworkLangText.h"
#include "tests/support/CaseName.h"
#include "tests/ui/LangFixture.h"
#include "ui/GameFrameWorkLang.h"
#include "ui/LangModule.h"

namespace {

using Key = ui::GameFrameWorkLang::GameFrameWorkLangKey;
using ui::ELangType;
using ui::GameFrameWorkLang;
using ui::LangModule;

struct BuiltinCase {
    ELangType language;
    Key key;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BuiltinCase. The key is printed as a number, which also works for the rows that cast plain
// integers.
void PrintTo(const BuiltinCase& c, std::ostream* out) {
    *out << ui::LangTypeName(c.language) << " " << static_cast<int>(c.key);
}

class BuiltinTexts : public testing::TestWithParam<BuiltinCase> {
protected:
    // The test body writes a static language, so the process state is reset before the next case
    // runs.
    void TearDown() override { platform::ProcessState::ResetAll(); }
};

TEST_P(BuiltinTexts, FollowTheChosenLanguageWithEnglishBeyondTheFirstFive) {
    LangModule::LangTypeStatic = GetParam().language;
    EXPECT_EQ(GameFrameWorkLang::Get(GetParam().key), GetParam().text);
}

// KO, RU and Th stand for the languages that read English. The comparison is exact, so leading
// spaces count and are built with std::string(n, ' '). The keys 18 and -1 must give an empty text,
// not a neighbouring entry.
INSTANTIATE_TEST_SUITE_P(
    FrameworkLang, BuiltinTexts,
    testing::Values(
        BuiltinCase{ELangType::KO, Key::True, "Yes"}, BuiltinCase{ELangType::RU, Key::True, "Yes"},
        BuiltinCase{ELangType::Th, Key::True, "Yes"}, BuiltinCase{ELangType::ZH_TW, Key::True, "確認"},
        BuiltinCase{ELangType::ZH_CN, Key::Fasle, "取消"},
        BuiltinCase{ELangType::JA, Key::Evaluate_GoEvaluate, "いいね！良い評価を付ける"},
        BuiltinCase{
            ELangType::ZH_CN, Key::AntiAddictionTips,
            "抵制不良游戏,拒绝盗版游戏.注意自我保护,谨防受骗上当.适度游戏益脑,沉迷游戏伤身.合理安排时间,"
            "享受健康生活。"},
        BuiltinCase{ELangType::EN, Key::AntiAddictionTips, ""},
        BuiltinCase{ELangType::EN, Key::TimeOutTipes, std::string(16, ' ') + "Order processing"},
        BuiltinCase{ELangType::ZH_CN, Key::TimeOutTipes, std::string(19, ' ') + "订单处理中"},
        BuiltinCase{ELangType::ZH_TW, Key::Login_LoginTimeOut,
                    std::string(10, ' ') + "網絡不佳，請檢查網絡)"},
        BuiltinCase{ELangType::ZH_TW, Key::Login_Reconnect, "重新連接)"},
        BuiltinCase{ELangType::EN, static_cast<Key>(18), ""},
        BuiltinCase{ELangType::EN, static_cast<Key>(-1), ""}),
    testing_support::PrintedCaseName());

using FrameworkTable = ui_tests::LangTest;

// Every key of the framework table that the system asks for ships in simplified Chinese and English.
TEST_F(FrameworkTable, TheContentHoldsEveryKeyTheSystemAsksFor) {
    ContentBuiltinTable();
    for (const char* key : {"Iap.AlreadyBuy", "Sdk_NoAdsTips", "GF.SaveDataError", "EvaluateUI.xunwenTitle",
                            "EvaluateUI.xunwenNo", "EvaluateUI.xunwenYes", "EvaluateUI.Title",
                            "EvaluateUI.Des", "EvaluateUI.False", "EvaluateUI.True", "EvaluateUI.Ignore",
                            "Sdk_UserProtocol", "Sdk_Policy", "Sdk_And"}) {
        SCOPED_TRACE(key);
        // Checked first because a missing key is answered with the key itself, which would pass
        // for a text.
        ASSERT_TRUE(GameFrameWorkLang::Instance().configDict().contains(key));
        for (ELangType language :
             {ELangType::ZH_CN, ELangType::ZH_TW, ELangType::EN, ELangType::JA, ELangType::KO}) {
            const auto text = GameFrameWorkLang::Get(key, language);
            // Japanese and Korean do not fall back to English when their column is absent but give
            // nullopt, so the row must really hold them.
            ASSERT_TRUE(text.has_value());
            EXPECT_NE(*text, key);
            EXPECT_FALSE(text->empty());
        }
    }
    // A repeated key would log an error that names this table, so zero errors also means there are
    // no duplicate rows.
    EXPECT_EQ(Errors("GFLanguageConfig"), 0);
}

TEST_F(FrameworkTable, ArabicThaiAndUnknownLanguagesReadEnglishAndAMissingKeyReadsItself) {
    // The row has an "ar" column on purpose: Arabic must read "english" even though a text of its
    // own is there.
    BuiltinTable(R"([{"id": "A", "en": "english", "ar": "arabic", "it": "italiano", "In": "bahasa"}])");
    EXPECT_EQ(GameFrameWorkLang::Get("A", ELangType::AR), "english");
    EXPECT_EQ(GameFrameWorkLang::Get("A", ELangType::Th), "english");
    EXPECT_EQ(GameFrameWorkLang::Get("A", static_cast<ELangType>(40)), "english");
    EXPECT_EQ(GameFrameWorkLang::Get("A", ELangType::It), "italiano");
    EXPECT_EQ(GameFrameWorkLang::Get("A", ELangType::In), "bahasa");
    // Two kinds of absence differ: a known key without the language's column gives nullopt, while
    // an unknown key gives its own name.
    EXPECT_EQ(GameFrameWorkLang::Get("A", ELangType::JA), std::nullopt);
    EXPECT_EQ(GameFrameWorkLang::Get("missing", ELangType::EN), "missing");
}

TEST_F(FrameworkTable, GetInTheCurrentLanguageTurnsBackslashNIntoALineBreak) {
    // In a raw string the JSON sees an escaped backslash, so the stored text holds a backslash
    // followed by the letter n, not a line break. The lookup without a language converts that
    // pair; the one with a language returns it untouched.
    BuiltinTable(R"([{"id": "Des", "zh_cn": "第一行\\n第二行", "en": "one\\ntwo"}])");
    LangModule::LangTypeStatic = ELangType::EN;
    EXPECT_EQ(GameFrameWorkLang::Get("Des"), "one\ntwo");
    EXPECT_EQ(GameFrameWorkLang::Get("Des", ELangType::EN), "one\\ntwo");
    LangModule::LangTypeStatic = ELangType::ZH_CN;
    EXPECT_EQ(GameFrameWorkLang::Get("Des"), "第一行\n第二行");
    EXPECT_EQ(GameFrameWorkLang::Get("Des", ELangType::KO), std::nullopt);
}

TEST_F(FrameworkTable, TheFirstRowOfAKeyWinsAndTheTableIsReadOnce) {
    BuiltinTable(R"([{"id": "A", "en": "first"}, {"id": "A", "en": "second"}, {"id": "B", "en": "b"}])");
    EXPECT_EQ(GameFrameWorkLang::Get("A", ELangType::EN), "first");
    EXPECT_EQ(Errors("表[GFLanguageConfig]中有相同键(A)"), 1);
    // With the archive gone, "B" can only come from the table already held in memory.
    platform::Resources::Unmount();
    EXPECT_EQ(GameFrameWorkLang::Get("B", ELangType::EN), "b");
}

TEST_F(FrameworkTable, WithoutTheTableEveryKeyReadsItselfAfterOneError) {
    EXPECT_EQ(GameFrameWorkLang::Get("GF.SaveDataError"), "GF.SaveDataError");
    EXPECT_EQ(GameFrameWorkLang::Get("Sdk_NoAdsTips"), "Sdk_NoAdsTips");
    // Two lookups ran but one error is expected, so the missing table is not reported again on the
    // second.
    EXPECT_EQ(Errors("GFLanguageConfig配置文件不存在"), 1);
}

TEST_F(FrameworkTable, TheSdkToastsShowTheTableText) {
    ContentBuiltinTable();
    LangModule::LangTypeStatic = ELangType::ZH_CN;
    EXPECT_EQ(sdk::FrameworkLangText("GF.SaveDataError"), "存储空间不足，进度未能保存");
    // The language changes after the table was read, and the next lookup must follow it without a
    // new read.
    LangModule::LangTypeStatic = ELangType::EN;
    EXPECT_EQ(sdk::FrameworkLangText("Sdk_NoAdsTips"), "No video is ready yet, please try again later");
    EXPECT_EQ(sdk::FrameworkLangText("nothing"), "nothing");
}

}  // namespace
