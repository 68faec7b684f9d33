// The engine log on the console: coloured only for a terminal, and never when NO_COLOR is set.
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/app/QuellmoorProcess.h"

namespace {

// A run without a display logs the warning "No display (...)", in yellow on a terminal.
const std::vector<std::string> kWarningRun{"--frames", "1"};
const std::vector<std::string> kNoDisplay{"DISPLAY", "WAYLAND_DISPLAY"};
constexpr const char* kYellowWarning = "\033[33mNo display (";

// The executable with its standard output and error on a terminal of its own; all it wrote there.
std::string RunOnTerminal(const std::vector<std::string>& args, bool noColour) {
    const char* exe = std::getenv("QUELLMOOR_EXE");
    if (!exe) throw std::runtime_error("QUELLMOOR_EXE is not set");
    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid < 0) throw std::runtime_error("forkpty failed");
    if (pid == 0) {
        for (const auto& name : kNoDisplay) ::unsetenv(name.c_str());
        if (noColour)
            ::setenv("NO_COLOR", "1", 1);
        else
            ::unsetenv("NO_COLOR");
        std::vector<char*> argv{const_cast<char*>(exe)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(exe, argv.data());
        ::_exit(127);
    }
    std::string output;
    char buffer[4096];
    // The terminal reports an error once the child has closed its side.
    for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    ::close(terminal);
    ::waitpid(pid, nullptr, 0);
    return output;
}

TEST(Console, ColoursWarningsOnATerminal) {
    const std::string output = RunOnTerminal(kWarningRun, false);
    EXPECT_NE(output.find(kYellowWarning), std::string::npos) << output;
}

TEST(Console, NoColourLeavesTheTerminalPlain) {
    const std::string output = RunOnTerminal(kWarningRun, true);
    EXPECT_NE(output.find("No display ("), std::string::npos) << output;
    EXPECT_EQ(output.find('\033'), std::string::npos) << output;
}

TEST(Console, RedirectedOutputIsPlain) {
    const auto result = app_tests::RunQuellmoor(kWarningRun, kNoDisplay);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("No display ("), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find('\033'), std::string::npos) << result.output;
}

}  // namespace
