/*
 * Drives the report manager through its own calls and through dispatcher messages, then compares
 * what reaches the simulated device as exact text in exact order. Most tests choose a mode, take a
 * record from GetNewReportJsonData, fill it, hand it to a NewReport call and read the result back
 * with Events or JsonOf. The report style and the last level are static members of the manager, so
 * what one call leaves there affects the calls after it. Where a test has phases, clearing the
 * device's call log keeps the events of one phase out of the next.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/MsgDispatcher.h"
#include "framework/UserDataPrefs.h"
#include "platform/World.h"
#include "sdk/AdsManager.h"
#include "tests/sdk/ReportFixture.h"

namespace sdk_tests {
namespace {

using Calls = std::vector<std::string>;
using sdk::UseReportType;

// Only mode_level is filled in by the test; the mode and game names in the expected JSON are added
// while sending. The level comes from the record: 3 goes out although the second argument is 0.
TEST_F(ReportTest, ALevelStartSendsTheKeyedEventsThenTheRecord) {
    Mode("LevelModel");
    auto record = report->GetNewReportJsonData<sdk::game_start>(true, false);
    record->mode_level = 3;
    report->NewReportGameStart(record.get(), 0);
    EXPECT_EQ(Events(),
              (Calls{"onEvent(starttimes|G)", "onEvent(starttimes_G|LevelModel)",
                     "onEvent(levelstarttimes_G|3)", "onEventOnlyOnce(levelFirststarttimes_G|3|1)",
                     R"(onNewEvent(game_start|{"mode_name":"LevelModel","mode_level":3,"game_name":"G"}))"}));
    // The level is remembered statically because later reports, such as the video records, take
    // their mode_level from here.
    EXPECT_EQ(sdk::ReportManager::mode_Level, 3);
    EXPECT_TRUE(
        LoggedLine("<color=#00FF00>上报：ReportEvent:key[<color=orange><b>starttimes</b></color>]--label[G]"
                   "--count[0]</color>"));
}

// Each mode adds to the one before it in the table: None sends only the event for the whole game,
// Customize adds one labelled with the mode, and LevelModel adds two for the level, the second of
// them sent through the once-only call.
TEST_F(ReportTest, TheModeDecidesWhichKeyedLevelEventsGo) {
    struct Case {
        const char* mode;
        Calls start;
        Calls complete;
    };
    const Case cases[] = {
        {"None", {"onEvent(starttimes|G)"}, {"onEvent(overtimes|G)"}},
        {"Customize",
         {"onEvent(starttimes|G)", "onEvent(starttimes_G|Customize)"},
         {"onEvent(overtimes|G)", "onEvent(overtimes_G|Customize)"}},
        {"LevelModel",
         {"onEvent(starttimes|G)", "onEvent(starttimes_G|LevelModel)", "onEvent(levelstarttimes_G|5)",
          "onEventOnlyOnce(levelFirststarttimes_G|5|1)"},
         {"onEvent(overtimes|G)", "onEvent(overtimes_G|LevelModel)", "onEvent(levelovertimes_G|5)",
          "onEventOnlyOnce(levelFirstovertimes_G|5|1)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Mode(c.mode);
        device().ClearCallLog();
        report->StartLevel(5);
        EXPECT_EQ(Events(), c.start);
        device().ClearCallLog();
        report->OverLevel(5, true);
        EXPECT_EQ(Events(), c.complete);
        device().ClearCallLog();
        report->OverLevel(5, false);
        // With false the level events are left out, so at most the first two entries of the full
        // list remain: LevelModel shrinks from four to two. The min keeps the range inside the
        // list for None, which has a single entry.
        EXPECT_EQ(Events(), Calls(c.complete.begin(),
                                  c.complete.begin() + std::min<std::size_t>(2, c.complete.size())));
    }
}

TEST_F(ReportTest, TheStyleSettingGatesEachKindOfEvent) {
    Mode("LevelModel");
    // In the old style the record calls send no JSON, and the level report does not leave its
    // LvNoStart state either, so no level counts as running.
    sdk::ReportManager::useReportType = UseReportType::OldReport;
    auto start = report->GetNewReportJsonData<sdk::game_start>(true, false);
    start->mode_level = 2;
    report->NewReportGameStart(start.get(), 2);
    report->NewReportOpenUI("GameMainUI", "", "", "");
    EXPECT_TRUE(JsonOf("game_start").empty());
    EXPECT_TRUE(JsonOf("ui_open").empty());
    EXPECT_EQ(report->levelReport().state(), sdk::LevelReportState::LvNoStart);

    // In the new style the member calls ReportEvent and OnEvenToOnlyOnce send nothing, while
    // TrackVideo and the static OnEventOnlyOnce still go out. The game start now sends its record
    // alone, without the starttimes events of the keyed style.
    sdk::ReportManager::useReportType = UseReportType::NewReport;
    device().ClearCallLog();
    report->ReportEvent("k", "l", 0);
    report->OnEvenToOnlyOnce("k", "l");
    report->TrackVideo(3);
    sdk::ReportManager::OnEventOnlyOnce("IDFAreward", "Open_G");
    report->NewReportGameStart(start.get(), 2);
    EXPECT_EQ(Events(),
              (Calls{"trackVideoStatic(3)", "onEventOnlyOnce(IDFAreward|Open_G)",
                     R"(onNewEvent(game_start|{"mode_name":"LevelModel","mode_level":2,"game_name":"G"}))"}));
}

// The flag stops only the sending. The record is still completed with its game name and turned
// into JSON, because the log line shows the finished text.
TEST_F(ReportTest, WithTheSdkIgnoredEventsAreLoggedButNotSent) {
    framework::AppSetting::IsIgnoreSDK = true;
    report->ReportEvent("starttimes", "G", 2);
    report->NewReportOpenUI("GameMainUI", "", "", "");
    framework::AppSetting::IsIgnoreSDK = false;
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Logged("上报：ReportEvent:key[<color=orange><b>starttimes</b></color>]--label[G]--count[2]"));
    EXPECT_TRUE(
        Logged("上报：OnNewEvent:key[<color=orange><b>ui_open</b></color>]--JsonProperties["
               "{\"ui_name\":\"GameMainUI\",\"game_name\":\"G\"}]"));
    EXPECT_TRUE(NativeLines().empty()) << "analytics calls write no native-call line";
}

// A count other than zero becomes a third argument, as in buy|shop|4. A count of zero is left off,
// which is why the level start events elsewhere have just a key and a label.
TEST_F(ReportTest, KeyedEventsWithACountOrADuration) {
    report->ReportEvent("buy", "shop", 4);
    report->OnEvenToOnlyOnce("first", "x", 7);
    sdk::ReportManager::OnEventHomeApp();
    EXPECT_EQ(Events(), (Calls{"onEvent(buy|shop|4)", "onEventOnlyOnce(first|x|7)", "onEventHomeApp()"}));
    EXPECT_EQ(NativeLines(), (std::vector<std::string>{"调用安卓onEventHomeApp: "}));
}

// The mode names and the 1500 passed here do not appear in the JSON. The earlier window is written
// as ui_name_last only when it is not empty, so the first opening has no such member.
TEST_F(ReportTest, InterfaceEventsCarryOnlyTheWindowNames) {
    report->NewReportOpenUI("GameMainUI", "LevelModel", "", "");
    report->NewReportOpenUI("ShopUI", "", "GameMainUI", "LevelModel");
    report->NewReportCloseUI("ShopUI", 1500, "LevelModel");
    EXPECT_EQ(JsonOf("ui_open"), (std::vector<std::string>{
                                     R"({"ui_name":"GameMainUI","game_name":"G"})",
                                     R"({"ui_name":"ShopUI","ui_name_last":"GameMainUI","game_name":"G"})"}));
    EXPECT_EQ(JsonOf("ui_close"), (std::vector<std::string>{R"({"ui_name":"ShopUI","game_name":"G"})"}));
}

// The first flag clears the cached record and the second asks for a separate object that does not
// replace the cached one. A caller that needs two records of one type at the same time must
// therefore ask for a new one, or both pointers lead to the same object.
TEST_F(ReportTest, RecordsAreCachedPerTypeUnlessANewOneIsAskedFor) {
    auto first = report->GetNewReportJsonData<sdk::pay_show>(true, false);
    first->sku = "a";
    auto again = report->GetNewReportJsonData<sdk::pay_show>(false, false);
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->sku, "a");
    auto fresh = report->GetNewReportJsonData<sdk::pay_show>(true, true);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(report->GetNewReportJsonData<sdk::pay_show>(false, false), first)
        << "the cache keeps the old one";
    EXPECT_EQ(report->GetNewReportJsonData<sdk::pay_show>(true, false)->sku, "") << "clearing resets it";

    // The clearing call just above emptied the cached object that first also points to, so its sku
    // has to be set again before the list is sent.
    fresh->sku = "b";
    first->sku = "a";
    const sdk::ReportManager::Records shown = {first, fresh};
    report->NewReportPayShow(&shown);
    EXPECT_EQ(JsonOf("pay_show"),
              (std::vector<std::string>{R"({"sku":"a","game_name":"G"})", R"({"sku":"b","game_name":"G"})"}));
    // A null list is logged and sends nothing, so the two pay_show events above remain the only
    // ones.
    report->NewReportPayShow(nullptr);
    EXPECT_TRUE(Logged("上报：payShow数据为null"));
}

// Starts have a counter of their own, which gives 1 and then 2. Completing and skipping share the
// other one: the completion raises it to 1 and the skip to 2, which is the count the skip record
// carries.
TEST_F(ReportTest, GuideReportsCountPerGuideAndSaveTheCounters) {
    report->NewReportGuideStart(4, "Tutorial", 1);
    report->NewReportGuideStart(4, "Tutorial", 1);
    report->NewReportGuideComplete(4, "Tutorial", 1);
    report->NewReportGuideSkip(4, "Tutorial", 1);
    EXPECT_EQ(
        JsonOf("guide_start"),
        (std::vector<std::string>{
            R"({"guide_id":"4","guide_count":1,"mode_name":"Tutorial","mode_level":1,"game_name":"G"})",
            R"({"guide_id":"4","guide_count":2,"mode_name":"Tutorial","mode_level":1,"game_name":"G"})"}));
    EXPECT_EQ(JsonOf("guide_skip").at(0),
              R"({"guide_id":"4","guide_count":2,"mode_name":"Tutorial","mode_level":1,"game_name":"G"})");
    // Dropping the counters from memory and loading them again proves that the reports saved them,
    // since the test never asks for a save.
    sdk::CashDataUtility::Reset();
    sdk::CashDataUtility::LoadCashData();
    EXPECT_EQ(sdk::CashDataUtility::SDKCashData().CompleteguideCount.at(0).count, 2);
}

// No level is started here. Setting the static level by hand is enough, because the video records
// read it together with the current mode when they are sent.
TEST_F(ReportTest, VideoRecordsCarryTheLastLevelAndTheMode) {
    Mode("LevelModel");
    sdk::ReportManager::mode_Level = 6;
    report->NewReportVideoClick("revive");
    report->NewReportVideoNoAds("reward");
    EXPECT_EQ(JsonOf("video_click").at(0),
              R"({"video_name":"revive","mode_name":"LevelModel","mode_level":6,"game_name":"G"})");
    EXPECT_EQ(JsonOf("video_noAds").size(), 1u);
}

// For item_get the current mode replaces whatever the caller wrote, so Normal goes out as
// PVPModel. The login record is sent as it was filled, without a mode, and its zero is kept as a
// real value. A null record sends nothing.
TEST_F(ReportTest, RecordOperationsSendTheRecordAsPassedOrWithTheMode) {
    Mode("PVPModel");
    auto item = report->GetNewReportJsonData<sdk::item_get>(true, false);
    item->item_type1 = 3;
    item->mode_name = "Normal";
    report->NewReport_item_get(item.get());
    auto sync = report->GetNewReportJsonData<sdk::login_startsyndata>(true, false);
    sync->login_uid = "u1";
    sync->login_isfocusupdate = 0;
    report->NewReport_login_startsyndata(sync.get());
    report->NewReport_login_focusupload(nullptr);
    EXPECT_EQ(JsonOf("item_get").at(0), R"({"item_type1":3,"mode_name":"PVPModel","game_name":"G"})");
    EXPECT_EQ(JsonOf("login_startsyndata").at(0),
              R"({"login_uid":"u1","login_isfocusupdate":0,"game_name":"G"})");
    EXPECT_TRUE(JsonOf("login_focusupload").empty());
}

// A recognised flag sends a pair of events, one for the game and one labelled with the mode. Five
// flags give three pairs, so two of them report nothing.
TEST_F(ReportTest, AVideoRewardIsReportedByItsFlag) {
    Mode("LevelModel");
    for (const char* flag : {"0", "Flag2", "2", "7", "x"}) report->ReportVideo(flag);
    EXPECT_EQ(Events(), (Calls{"onEvent(videoreward|G)", "onEvent(videoreward_G|LevelModel)",
                               "onEvent(videoalive|G)", "onEvent(videoalive_G|LevelModel)",
                               "onEvent(videounlock|G)", "onEvent(videounlock_G|LevelModel)"}));
}

// The first call uses the firstOpentimes label and the second uses Opentimes. The rfind from
// position 0 compares only the beginning, since the text after the underscore is not fixed here.
TEST_F(ReportTest, TheFirstStartIsReportedOnceAndRemembered) {
    report->ReportGameStartTimes();
    report->ReportGameStartTimes();
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].rfind("onEvent(OpenTime|firstOpentimes_", 0), 0u);
    EXPECT_EQ(events[1].rfind("onEvent(OpenTime|Opentimes_", 0), 0u);
    // Preferences are dropped and read again, so the value 1 can only come from storage and not
    // from memory.
    framework::UserDataPrefs::Reset();
    framework::UserDataPrefs::OnInit();
    EXPECT_EQ(framework::GlobalData::IsFirstStart(), 1) << "saved at once";
}

// The record arrives with att unset. The manager logs that as an error, sets it on the caller's
// object and still sends the event, so a wrong record is corrected instead of lost. Unlike the
// other records it gets no game_name.
TEST_F(ReportTest, AnAttributionRecordIsWrittenWholeAndMarked) {
    struct att_install : sdk::AFReportBaseData {
        std::string channel = "vivo";
        std::string GetEventKey() const override { return "att_install"; }
        QUELLMOOR_FIELDS(att_install, att, channel)
    };
    att_install record;
    report->ReportAttEvent(record);
    EXPECT_TRUE(record.att);
    EXPECT_TRUE(Logged("AF归因上报[att_install],att属性设置错误"));
    EXPECT_EQ(JsonOf("att_install").at(0), R"({"att":true,"channel":"vivo"})");
}

// Losing the focus during a level sends one game_background. Clearing the dispatcher must not
// remove the listener for it, whereas the exit message does remove it, and a new InitSDK registers
// it once more.
TEST_F(ReportTest, ListenersOutliveAClearedDispatcherAndAreNotDoubled) {
    Mode("LevelModel");
    auto start = report->GetNewReportJsonData<sdk::game_start>(true, false);
    start->mode_level = 1;
    report->NewReportGameStart(start.get(), 1);
    framework::MsgDispatcher::ClearEvent();
    framework::MsgDispatcher::SendMessage("GF_GameFocus", framework::MsgDispatcher::Args(false));
    EXPECT_EQ(JsonOf("game_background").size(), 1u) << "a cleared dispatcher keeps the reporting listeners";

    framework::MsgDispatcher::SendMessage("MineGameExitLogic");
    EXPECT_FALSE(report->IsalreadyAddListener());
    sdk::VexoSDKManager::InitSDK();
    EXPECT_TRUE(report->IsalreadyAddListener());
    report->NewReportGameStart(start.get(), 1);
    // The background event of the first half is still in the call log. Without clearing it the
    // count would be 2 and look like a doubled listener.
    device().ClearCallLog();
    framework::MsgDispatcher::SendMessage("GF_GameFocus", framework::MsgDispatcher::Args(false));
    EXPECT_EQ(JsonOf("game_background").size(), 1u) << "registered again, once";
}

// Changing the mode also rewrites the name that the ads manager uses, as game name, comma and mode
// name.
TEST_F(ReportTest, AModeSwitchLabelsTheInterstitials) {
    report->StartGameModel(framework::MineGameModel::LevelModel);
    EXPECT_EQ(sdk::AdsManager::Instance()->GameName, "G,LevelModel");
}

}  // namespace
}  // namespace sdk_tests
