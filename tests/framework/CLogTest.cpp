/*
 * Checks the exact text CLog hands to the log: how values are joined, which filter suffix or
 * colour tag is added, and what the show switch holds back. HeadlessWorld captures the lines and
 * their types in logLines and logTypes, which the tests compare by index.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/CLog.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using framework::CLog;

class CLogTest : public testing_support::HeadlessWorld {
protected:
    void TearDown() override {
        // The switch is static, so a test that silences it would otherwise mute the tests after
        // it.
        CLog::SetIsShowLog(true);
        HeadlessWorld::TearDown();
    }
};

TEST_F(CLogTest, JoinsValuesWithNullForAbsentOnesAndTheGameFilter) {
    CLog::Log("a", nullptr, 3);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], std::string("a, null, 3") + "\nCPAPI:{\"cmd\":\"Filter\" \"name\":\"MyGame\"}");
    CLog::LogCode(std::optional<int>(), true, 1.5f);
    EXPECT_EQ(logLines[1], std::string("null, True, 1.5") + "\nCPAPI:{\"cmd\":\"Filter\" \"name\":\"Code\"}");
}

TEST_F(CLogTest, WrapsTaggedLinesInTheirColours) {
    CLog::Sys("x");
    CLog::NetLog("y");
    CLog::LogProcedure("z");
    CLog::LogByColor({1.0f, 0.5f, 0.0f, 0.2f}, "c");
    EXPECT_EQ(logLines[0], "<color=#FF8000>[SYS:]x</color>");
    EXPECT_EQ(logLines[1], "<color=#D95BA5>[NetWork:]y</color>");
    EXPECT_EQ(logLines[2], "<color=#F1EB0C>[Procedure:]z</color>");
    // The alpha of 0.2 leaves no trace in the tag, which has six digits for red, green and blue.
    EXPECT_EQ(logLines[3].rfind("<color=#FF8000>c</color>\nCPAPI:", 0), 0u);
}

TEST_F(CLogTest, ClampsColourChannels) {
    // 2.0 is cut to 1 (FF) and -1.0 to 0 (00); 0.5 gives 127.5, rounded up to 128 (80).
    EXPECT_EQ(CLog::HexColour({2.0f, -1.0f, 0.5f, 1.0f}), "FF0080");
}

TEST_F(CLogTest, SilencedSwitchDropsAllButErrors) {
    CLog::SetIsShowLog(false);
    CLog::Log("1");
    CLog::LogCode("2");
    CLog::Warning("3");
    CLog::Sys("4");
    CLog::NetLog("5");
    CLog::LogProcedure("6");
    CLog::LogByColor(platform::Color::Red(), "7");
    CLog::LogCodeByColor(platform::Color::Red(), "8");
    EXPECT_TRUE(logLines.empty());
    CLog::Error("bad", 1);
    ASSERT_EQ(logLines.size(), 1u);
    // Errors carry no filter suffix, so the whole line can be compared.
    EXPECT_EQ(logLines[0], "bad, 1");
    EXPECT_EQ(logTypes[0], platform::LogType::Error);
}

TEST(CLogJoin, PrefixAndEmptyArray) {
    EXPECT_EQ(CLog::ObjectsToString({}), "");
    EXPECT_EQ(CLog::ObjectsToString({}, std::string("p:")), "p:");
}

}  // namespace
