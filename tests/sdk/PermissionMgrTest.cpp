/*
 * Checks when the game may ask for the notification and tracking permissions. A rule is first
 * defined from an online timing, a stored one or a default, and each later opening of the home
 * screen is then measured against its entry count and game time. A timing is written as
 * entries_seconds, so "3_120" means the third entry and 120 seconds. Settings and phone answers
 * have to be in place before DefineRequestPermission, because the rule takes its limits there.
 * Whether the notification was asked is kept in GlobalData and outlives the rules.
 */
#include <string>

#include "framework/GameFrameEntry.h"
#include "framework/GlobalData.h"
#include "sdk/PermissionMgr.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using framework::GlobalData;
using sdk::PermissionMgr;
using sdk::PermissionType;

class PermissionMgrTest : public sdk_tests::SdkTest {
protected:
    // Reads the stored count, so it stays true after ResetPermissions until the count itself is
    // set back.
    static bool NotificationAsked() { return GlobalData::NoticeCount() == 1; }
    // The tracking request is recognised by its log line, so clearing logLines would also make
    // this false again.
    bool TrackingAsked() const { return Logged("IDFA:申请IDFA权限"); }
    void ReviewMode() { Answer("getDesignModeStatic", 1); }
};

TEST_F(PermissionMgrTest, OnlineTimingDecidesWhenTheNotificationIsAsked) {
    OnlineParams({{"Notice_touchtime", "3_120"}});
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    EXPECT_EQ(GlobalData::NoticeTouchtime(), "3_120");
    // Both limits must be reached. Here the time is ample but it is the second entry; next, the
    // entry is right but half a second is missing; at exactly 3 and 120 the question is asked, so
    // the limits are inclusive.
    PermissionMgr::RequestPermissionOnHomeUI(2, 500.0f);
    PermissionMgr::RequestPermissionOnHomeUI(3, 119.5f);
    EXPECT_FALSE(NotificationAsked());
    PermissionMgr::RequestPermissionOnHomeUI(3, 120.0f);
    EXPECT_TRUE(NotificationAsked());
    // The line carries 119.5, the time of a refused attempt, so it is written on a visit that does
    // not lead to a question as well.
    EXPECT_TRUE(LoggedLine("IDFA:触发申请权限OpenHomeUITimes=[3] GameTimes=[119.5]"));
}

// One row: the online and stored timing before the definition, then the limits the rule must have
// and the stored timing left afterwards.
struct TimingCase {
    const char* label;
    nlohmann::ordered_json online;  // null: no such parameter
    std::string stored;
    int count;
    float seconds;
    std::string storedAfter;
};

TEST_F(PermissionMgrTest, MalformedOrMissingTimingsFallBack) {
    // A valid online timing is used and stored, fractions included. A malformed one falls back to
    // the stored timing, and if that is empty or malformed too, to 1 entry and 0 seconds, with the
    // bad stored text cleared. Without an online parameter the stored "5_50" is neither used nor
    // changed, so the limits are again 1 and 0.
    const std::vector<TimingCase> cases = {
        {"stored timing after a malformed one", "3_x", "2_30", 2, 30.0f, "2_30"},
        {"first chance without a stored one", "3_x", "", 1, 0.0f, ""},
        {"a stored timing that is malformed too", "4", "9_y", 1, 0.0f, ""},
        {"no parameter at all", nullptr, "5_50", 1, 0.0f, "5_50"},
        {"seconds with a fraction", "2_7.5", "", 2, 7.5f, "2_7.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this reset the next definition would count as a repeat and keep the previous
        // row's rule. The notice count goes back to 0 as well, because a notification already
        // asked for would leave isNeedRequestPermission false.
        PermissionMgr::ResetPermissions();
        GlobalData::SetNoticeCount(0);
        GlobalData::SetNoticeTouchtime(c.stored);
        OnlineParams({{"Notice_touchtime", c.online}});
        PermissionMgr::DefineRequestPermission(PermissionType::Push);
        auto* rule = PermissionMgr::Find(PermissionType::Push);
        ASSERT_NE(rule, nullptr);
        EXPECT_TRUE(rule->isNeedRequestPermission);
        EXPECT_EQ(rule->needOpenUICount, c.count);
        EXPECT_FLOAT_EQ(rule->needGameTimes, c.seconds);
        EXPECT_EQ(GlobalData::NoticeTouchtime(), c.storedAfter);
    }
    // The log is not cleared between rows, so both messages can be checked after the loop. "3_x"
    // fails while its number is read, "4" because it lacks the two-part form.
    EXPECT_TRUE(Logged("解析参数失败，解析[3_x]时发生了异常"));
    EXPECT_TRUE(Logged("解析[4]参数失败，参数格式错误="));
}

TEST_F(PermissionMgrTest, TheNotificationIsAskedOnlyOnce) {
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    PermissionMgr::RequestPermissionOnHomeUI(1, 0.0f);
    EXPECT_TRUE(NotificationAsked());
    // Resetting removes the rule but not the memory of having asked, so the newly defined rule
    // starts with nothing to request.
    PermissionMgr::ResetPermissions();
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    EXPECT_FALSE(PermissionMgr::Find(PermissionType::Push)->isNeedRequestPermission);
    PermissionMgr::ActivelyRequestPermission(PermissionType::Push);  // asked before: the settings page
    EXPECT_EQ(CallCount("jumpToAppSetting"), 1u);
}

TEST_F(PermissionMgrTest, InReviewModeTheTrackingRuleAsksAndTheNotificationStaysSilent) {
    ReviewMode();
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
    // Both rules get the same visit, well past either limit, so it is the review mode that holds
    // the notification back. An active request for it is refused with a log line too.
    PermissionMgr::RequestPermissionOnHomeUI(5, 600.0f);
    EXPECT_TRUE(TrackingAsked());
    EXPECT_TRUE(LoggedLine("调用代理层showAllowedUserATTrackStatic:"));
    EXPECT_TRUE(LoggedLine("IDFA:当前IDFA的状态-1"));
    EXPECT_FALSE(NotificationAsked());
    PermissionMgr::ActivelyRequestPermission(PermissionType::Push);
    EXPECT_TRUE(LoggedLine("审核开，不进行推送权限申请！！！！"));
    EXPECT_FALSE(NotificationAsked());
}

TEST_F(PermissionMgrTest, TheTrackingRuleWaitsForItsEntriesAndTime) {
    // Review mode gives the tracking rule its limits without an IDFA_touchtime parameter.
    ReviewMode();
    PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
    PermissionMgr::RequestPermissionOnHomeUI(1, 10.0f);  // the tracking rule waits for 2 entries and 60 s
    EXPECT_FALSE(TrackingAsked());
    EXPECT_TRUE(LoggedLine("IDFA:needOpenUICount=2 OpenUICount=1 needGameTimes=60 GameTimes=10 "));
}

TEST_F(PermissionMgrTest, OutsideReviewModeTrackingNeedsAValidTimingAndAnUndecidedState) {
    PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
    // The rule exists even without a valid timing, so Find returns it, but it is marked as having
    // nothing to request.
    EXPECT_FALSE(PermissionMgr::Find(PermissionType::IDFA)->isNeedRequestPermission);
    PermissionMgr::ResetPermissions();
    OnlineParams({{"IDFA_touchtime", "1_0"}});
    PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
    EXPECT_EQ(GlobalData::IDFATouchtime(), "1_0");
    // Entry 4 and 100 seconds far exceed the "1_0" limits, so only the platform's state can hold
    // the question back.
    PermissionMgr::RequestPermissionOnHomeUI(4, 100.0f);
    EXPECT_FALSE(TrackingAsked());  // the platform reports tracking as decided (0)
    EXPECT_FALSE(PermissionMgr::IDFAPermission());
    EXPECT_FALSE(PermissionMgr::UserNotificationPermission());
}

TEST_F(PermissionMgrTest, RepeatedAndMissingDefinitionsOnlyLog) {
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    auto* first = PermissionMgr::Find(PermissionType::Push);
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    // The same pointer shows that the repeat kept the existing rule and did not replace it.
    EXPECT_EQ(PermissionMgr::Find(PermissionType::Push), first);
    EXPECT_TRUE(LoggedLine("权限申请错误---重复的权限申请=[Push]"));
    PermissionMgr::ActivelyRequestPermission(PermissionType::IDFA);
    EXPECT_TRUE(LoggedLine("没有定义[IDFA]权限"));
    // The cast yields a value for which no rule is created, so looking it up gives null and a
    // caller of Find has to expect that.
    PermissionMgr::DefineRequestPermission(static_cast<PermissionType>(7));
    EXPECT_EQ(PermissionMgr::Find(static_cast<PermissionType>(7)), nullptr);
}

TEST_F(PermissionMgrTest, AFinishedGameForgetsItsRules) {
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    framework::GameFrameEntry::Shutdown();
    EXPECT_FALSE(PermissionMgr::HasDefinedPermission());
    logLines.clear();
    PermissionMgr::RequestPermissionOnHomeUI(9, 999.0f);
    // With no rules left, a visit writes a single line and stops, although 9 entries and 999
    // seconds would exceed the default limits.
    EXPECT_EQ(logLines.size(), 1u);
    EXPECT_FALSE(NotificationAsked());
}

}  // namespace
