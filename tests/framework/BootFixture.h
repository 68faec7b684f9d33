#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/BootFailure.h"
#include "tests/framework/DataFolderFixture.h"

namespace framework_tests {

// A fresh data folder tree, with the boot failures reported during the test collected.
class BootFixture : public DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        framework::BootFailure::reported += failureHandler;
    }
    void TearDown() override {
        framework::BootFailure::reported -= failureHandler;
        DataFolderFixture::TearDown();
    }

    // Frames until the condition holds, with the worker threads (file reads) given time between frames so
    // that little game time passes; false after ten seconds.
    bool RunUntil(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < limit) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            RunFrames(1);
        }
        return condition();
    }

    int CountLogged(const std::string& fragment) const {
        int count = 0;
        for (const auto& line : logLines) count += line.find(fragment) != std::string::npos;
        return count;
    }

    std::vector<std::string> failures;
    platform::Delegate<void(const std::string&)> failureHandler{
        [this](const std::string& cause) { failures.push_back(cause); }};
};

}  // namespace framework_tests
