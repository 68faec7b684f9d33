#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ProcessState.h"

namespace {

std::vector<std::string> ran;

// Registered at start-up like any holder: runs in every pass, in registration order.
QUELLMOOR_PROCESS_STATE(FirstTestHolder, [] { ran.push_back("first"); });
QUELLMOOR_PROCESS_STATE(SecondTestHolder, [] { ran.push_back("second"); });

// The passes of the two holders above, without those other tests register.
std::vector<std::string> RanOfThisTest() {
    std::vector<std::string> mine;
    for (const auto& name : ran)
        if (name == "first" || name == "second") mine.push_back(name);
    return mine;
}

TEST(ProcessState, EveryRegisteredResetRunsOncePerPassInRegistrationOrder) {
    ran.clear();
    platform::ProcessState::ResetAll();
    EXPECT_THAT(RanOfThisTest(), testing::ElementsAre("first", "second"));
    const auto names = platform::ProcessState::Names();
    const auto first = std::find(names.begin(), names.end(), "FirstTestHolder");
    ASSERT_NE(first, names.end());
    EXPECT_EQ(*(first + 1), "SecondTestHolder");
}

TEST(ProcessState, AResetRegisteredDuringAPassRunsFromTheNextPass) {
    static bool registered = false;
    ran.clear();
    if (!registered) {
        registered = true;
        platform::ProcessState::Register("LateTestHolder", [] {
            ran.push_back("late");
            static bool once = false;
            if (!once) {
                once = true;
                platform::ProcessState::Register("LaterTestHolder", [] { ran.push_back("later"); });
            }
        });
    }
    platform::ProcessState::ResetAll();
    EXPECT_THAT(RanOfThisTest(), testing::ElementsAre("first", "second"));
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "late"), 1);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "later"), 0) << "registered during the pass";
    ran.clear();
    platform::ProcessState::ResetAll();
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "later"), 1);
}

}  // namespace
