#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "framework/BootFailure.h"
#include "platform/MainThread.h"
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

    // Frames until the condition holds, each frame waiting first for the work of the worker threads (file
    // reads) so that no game time passes while the machine is slow; false after ten seconds.
    bool RunUntil(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < limit) {
            if (condition()) return true;
            platform::MainThread::WaitForPosted(kWorkerWaitSeconds);
            RunFrames(1);
        }
        return condition();
    }

    int CountLogged(const std::string& fragment) const {
        int count = 0;
        for (const auto& line : logLines) count += line.find(fragment) != std::string::npos;
        return count;
    }

    static constexpr double kWorkerWaitSeconds = 0.05;

    std::vector<std::string> failures;
    platform::Delegate<void(const std::string&)> failureHandler{
        [this](const std::string& cause) { failures.push_back(cause); }};
};

}  // namespace framework_tests
