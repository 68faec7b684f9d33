/*
 * Checks the exact JSON text that report records produce. A table of cases builds one record each,
 * sets some of its members and compares the output of ToJson, while two plain tests cover the
 * event key and the clearing of a record. Members without a value are left out, and the order
 * comes from the record class and not from the order of assignment.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/ReportRecords.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using sdk::NewReportJsonPropertiesBase;

// The record is made by a function and handed over as its base class, so records of different
// types fit in one table and each is built only when its test runs.
struct JsonCase {
    const char* name;
    std::function<std::unique_ptr<NewReportJsonPropertiesBase>()> make;
    const char* expected;
};

// The caller has to name T, because the compiler cannot deduce it from a lambda that is converted
// to std::function.
template <class T>
std::unique_ptr<NewReportJsonPropertiesBase> Make(const std::function<void(T&)>& fill) {
    auto record = std::make_unique<T>();
    fill(*record);
    return record;
}

class ReportRecordJson : public ::testing::TestWithParam<JsonCase> {};

// The comparison is made on text and not on parsed JSON, so member order, commas and escaping all
// count.
TEST_P(ReportRecordJson, WritesTheMembersThatHaveValuesInDeclarationOrder) {
    EXPECT_EQ(GetParam().make()->ToJson(), GetParam().expected);
}

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits. Note the case without any value: it gives an empty text and not an empty object.
INSTANTIATE_TEST_SUITE_P(
    Records, ReportRecordJson,
    ::testing::Values(
        JsonCase{"UiOpenWithoutLast",
                 [] {
                     return Make<sdk::ui_open>([](auto& r) {
                         r.ui_name = "GameMainUI";
                         r.game_name = "Quellmoor";
                     });
                 },
                 R"({"ui_name":"GameMainUI","game_name":"Quellmoor"})"},
        JsonCase{"ZeroIsWrittenEmptyTextIsNot",
                 [] {
                     // A number that was set to 0 is a value and is written. A text has no such
                     // distinction, so an empty one is treated as not set.
                     return Make<sdk::level_gaming>([](auto& r) {
                         r.mode_name = "";
                         r.mode_level = 0;
                         r._duration = 30;
                     });
                 },
                 R"({"mode_level":0,"_duration":30})"},
        JsonCase{"NothingGivesTheEmptyText", [] { return Make<sdk::game_start>([](auto&) {}); }, ""},
        JsonCase{"LastOwnPropertyOnlyHasNoTrailingComma",
                 [] { return Make<sdk::login_nethttperror>([](auto& r) { r.login_errorcode = -9999; }); },
                 R"({"login_errorcode":-9999})"},
        JsonCase{"BlocksKeepTheirPlaceBeforeGameName",
                 [] {
                     // The members are assigned out of order on purpose. The output still puts the
                     // mode members first, then the activity members, and the game name last.
                     return Make<sdk::game_start>([](auto& r) {
                         r.activity_param = "p";
                         r.mode_level_score = 7;
                         r.mode_name = "Normal";
                         r.activity_step_old = 2;
                         r.mode_level = 3;
                         r.game_name = "G";
                     });
                 },
                 R"({"mode_name":"Normal","mode_level":3,"mode_level_score":7,"activity_step_old":2,)"
                 R"("activity_param":"p","game_name":"G"})"},
        JsonCase{"ItemCostHasNoEconomyType",
                 [] {
                     // Unset members leave no gap or stray comma, even when they lie between two
                     // blocks that do have values.
                     return Make<sdk::item_cost>([](auto& r) {
                         r.item_type1 = 3;
                         r.item_number = 1;
                         r.item_count = 4;
                         r.mode_level = 2;
                         r.activity_name = "boom";
                         r.develop_lv = 1;
                     });
                 },
                 R"({"item_type1":3,"item_number":1,"item_count":4,"mode_level":2,"activity_name":"boom",)"
                 R"("develop_lv":1})"},
        JsonCase{"QuotesAndControlCharactersAreEscaped",
                 [] { return Make<sdk::login_fail>([](auto& r) { r.login_uid = "say \"hi\"\n\\\x01"; }); },
                 R"({"login_uid":"say \"hi\"\n\\\u0001"})"},
        JsonCase{"ChineseTextStaysAsItIs",
                 [] { return Make<sdk::ui_close>([](auto& r) { r.ui_name = "主界面"; }); },
                 R"({"ui_name":"主界面"})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The key keeps the spelling of the class exactly, capitals included, so renaming a record class
// would rename its event.
TEST(ReportRecord, TheEventKeyIsTheClassName) {
    EXPECT_EQ(sdk::game_start().GetEventKey(), "game_start");
    EXPECT_EQ(sdk::video_noAds().GetEventKey(), "video_noAds");
    EXPECT_EQ(sdk::login_SynDatachangeuser().GetEventKey(), "login_SynDatachangeuser");
    EXPECT_EQ(sdk::start().GetEventKey(), "start");
}

// Clearing must leave no value of an earlier report behind, since cached records are used again.
// Numbers lose their value instead of becoming 0, because a 0 would be written.
TEST(ReportRecord, ClearingEmptiesEverythingButTheGameName) {
    sdk::video_success record;
    record.video_name = "reward";
    record.mode_level = 4;
    record.develop_lv = 9;
    record.game_name = "Quellmoor";
    record.ClearProperties();
    EXPECT_EQ(record.ToJson(), R"({"game_name":"Quellmoor"})");
    EXPECT_FALSE(record.mode_level.has_value());
    EXPECT_TRUE(record.video_name.empty());
}

}  // namespace
