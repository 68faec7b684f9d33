#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/World.h"

namespace testing_support {

// A fresh world and fresh process-wide state per test, stepped by a fixed frame, with the log lines captured.
class HeadlessWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void RunFrames(int count, double dt = 1.0 / 60.0);
    void RunSeconds(double seconds, double dt = 1.0 / 60.0);
    bool Logged(const std::string& fragment) const;

    std::vector<std::string> logLines;
    std::vector<platform::LogType> logTypes;

private:
    int subscription_ = 0;
};

}  // namespace testing_support
