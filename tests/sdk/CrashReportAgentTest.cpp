/*
 * Checks the agent that listens to the log and, when an exception is logged or ends the process,
 * writes a report with the lines that came before it. The agent is one shared object, so the
 * fixture switches it off and on around a test. The tests log ordinary lines first, then an
 * exception, and read the report file from the data folder. Much of the checking is about secrets:
 * they must be masked in the earlier lines and in the exception's own text.
 */
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "framework/AppSetting.h"
#include "platform/Log.h"
#include "sdk/CrashReportAgent.h"
#include "tests/framework/DataFolderFixture.h"

namespace {

using sdk::CrashReportAgent;

class CrashReport : public framework_tests::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        // Another test may have left the shared agent on, and enabling it again would then do
        // nothing; switching it off first gives a new start.
        agent().Disable();
        agent().EnableExceptionHandler();
    }
    void TearDown() override {
        // Stops the agent before the data folder is torn down, so exceptions logged later write no
        // report.
        agent().Disable();
        DataFolderFixture::TearDown();
    }
    static CrashReportAgent& agent() { return CrashReportAgent::Instance(); }
    static std::string ReportPath() {
        return framework::AppSetting::PersistentDataPath() + "CrashReport.txt";
    }
};

TEST_F(CrashReport, AnUncaughtExceptionWritesTheReportWithTheLinesBeforeIt) {
    platform::Log::Info("登录返回 {\"token\":\"s3cr3t\",\"code\":0}");
    // Joining the thread makes sure its line is logged before the exception, and shows that lines
    // from other threads are collected too.
    std::thread([] { platform::Log::Warning("worker: deviceId=XYZ-42 ready"); }).join();
    EXPECT_FALSE(std::filesystem::exists(ReportPath())) << "only an exception writes a report";

    platform::Log::Exception("boom in Update password[hunter2]");
    ASSERT_EQ(agent().ReportPath(), ReportPath());
    const std::string report = Slurp(ReportPath());
    EXPECT_NE(report.find("exception: boom in Update password[***]"), std::string::npos) << report;
    EXPECT_NE(report.find("[Log] 登录返回 {\"token\":\"***\",\"code\":0}"), std::string::npos) << report;
    EXPECT_NE(report.find("[Warning] worker: deviceId=*** ready"), std::string::npos) << report;
    for (const char* secret : {"s3cr3t", "XYZ-42", "hunter2"})
        EXPECT_EQ(report.find(secret), std::string::npos);
}

// The forms a whole run of the game and of the data-server client logs: none of their secrets reaches the
// report.
TEST_F(CrashReport, TheReportCarriesNoneOfTheCommonSecretForms) {
    platform::Log::Info("upload userId=u-991&userName=Tom");
    platform::Log::Info("Authorization: Bearer eyJhbG.c2VjcmV0");
    platform::Log::Info(R"(login {"nickName":"TomTom","android_id":"a1b2c3"} device_id=d-77)");
    platform::Log::Info(R"(save {"key":"GameModel","Datas":"{\"gold\":4242}"})");
    platform::Log::Info("getImei imei 861234567890123");
    platform::Log::Exception("boom pwd=hunter2 MacAddress=aa:bb:cc");
    const std::string report = Slurp(ReportPath());
    for (const char* secret : {"u-991", "Tom", "eyJhbG", "c2VjcmV0", "a1b2c3", "d-77", "4242",
                               "861234567890123", "hunter2", "aa:bb:cc"})
        EXPECT_EQ(report.find(secret), std::string::npos) << secret << " in\n" << report;
}

TEST_F(CrashReport, KeepsOnlyTheLatestLinesAndANewerReportReplacesTheOlder) {
    for (int i = 0; i < 200; ++i) platform::Log::Info("line " + std::to_string(i));
    platform::Log::Exception("first");
    platform::Log::Exception("second");
    const std::string report = Slurp(ReportPath());
    EXPECT_NE(report.find("exception: second"), std::string::npos);
    EXPECT_EQ(report.find("exception: first"), std::string::npos);
    EXPECT_EQ(report.find("line 135\n"), std::string::npos);
    EXPECT_NE(report.find("line 199\n"), std::string::npos);
}

TEST_F(CrashReport, SwitchingOnTwiceSubscribesOnceAndSwitchedOffItWritesNothing) {
    agent().EnableExceptionHandler();
    platform::Log::Info("once");
    platform::Log::Exception("x");
    const std::string report = Slurp(ReportPath());
    // With two subscriptions the line would be stored twice, and the first and last match would
    // lie at different places.
    EXPECT_EQ(report.find("once"), report.rfind("once"));

    agent().Disable();
    // Takes away the report written for "x", so a file found below could only come from the
    // exception logged while the agent is off.
    std::filesystem::remove(ReportPath());
    platform::Log::Exception("y");
    EXPECT_FALSE(std::filesystem::exists(ReportPath()));
}

// The exception leaves the thread's function, which ends the process through std::terminate.
// EXPECT_DEATH runs this in a child process, so nothing the child holds in memory reaches the
// test; the report file is how the result gets back.
TEST_F(CrashReport, AnExceptionThatEndsTheProcessIsReportedBeforeItEnds) {
    EXPECT_DEATH(
        {
            platform::Log::Info("token=abc before the end");
            std::thread([] { throw std::runtime_error("lost in a worker"); }).join();
        },
        "");
    const std::string report = Slurp(ReportPath());
    EXPECT_NE(report.find("exception: uncaught exception: lost in a worker"), std::string::npos) << report;
    EXPECT_NE(report.find("token=*** before the end"), std::string::npos) << report;
}

}  // namespace
