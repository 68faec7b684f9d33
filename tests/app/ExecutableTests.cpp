#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TempFolder.h"

namespace {

using testing_support::ReadText;
using testing_support::WriteText;

// The quellmoor executable in a child process, its standard output and error read together.
class Quellmoor {
public:
    Quellmoor(const std::vector<std::string>& args, const std::vector<std::string>& unsetEnv = {}) {
        const char* exe = std::getenv("QUELLMOOR_EXE");
        if (!exe) throw std::runtime_error("QUELLMOOR_EXE is not set");
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::dup2(fds[1], STDERR_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            for (const auto& name : unsetEnv) ::unsetenv(name.c_str());
            std::vector<char*> argv{const_cast<char*>(exe)};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(exe, argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~Quellmoor() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(out_);
    }

    void Signal(int signal) { ::kill(pid_, signal); }
    // The exit status, after reading all output; -1 when the output does not end within a minute.
    int Wait() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (ReadSome()) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
        }
        if (::waitpid(pid_, &status_, 0) != pid_) return -1;
        exited_ = true;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

    std::string output;

private:
    // False at the end of the output.
    bool ReadSome() {
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0) return true;
        char buffer[4096];
        const ssize_t got = ::read(out_, buffer, sizeof buffer);
        if (got <= 0) return false;
        output.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = 0;
    bool exited_ = false;
};

struct Result {
    int exitCode;
    std::string output;
};

Result RunQuellmoor(const std::vector<std::string>& args, const std::vector<std::string>& unsetEnv = {}) {
    Quellmoor q(args, unsetEnv);
    const int code = q.Wait();
    return {code, q.output};
}

TEST(Executable, HeadlessRunStopsAfterTheFramesAndLogsToTheFile) {
    testing_support::TempFolder folder;
    const std::string assets = std::string(QUELLMOOR_BINARY_DIR) + "/app/StreamingAssets";
    const auto result = RunQuellmoor({"--headless", "--frames", "120", "--log", folder / "engine.log",
                                      "--data-dir", folder / "data", "--assets=" + assets});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    const std::string log = ReadText(folder / "engine.log");
    EXPECT_NE(log.find("[Log] Stopped after 120 frames (2 s)."), std::string::npos) << log;
    EXPECT_NE(log.find("persistent data '" + (folder / "data") + "'; streaming assets '" + assets + "'"),
              std::string::npos)
        << log;
}

TEST(Executable, HelpExitsZero) {
    const auto result = RunQuellmoor({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const char* option : {"--headless", "--frames N", "--dt SECONDS", "--data-dir DIR", "--assets DIR",
                               "--log FILE", "--input FILE"})
        EXPECT_NE(result.output.find(option), std::string::npos) << option;
}

struct BadCommandLine {
    std::vector<std::string> args;
    const char* message;
};

void PrintTo(const BadCommandLine& c, std::ostream* out) {
    for (const auto& a : c.args) *out << a << " ";
}

class BadCommandLines : public testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLines, ExitTwoWithTheProblem) {
    const auto result = RunQuellmoor(GetParam().args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Executable, BadCommandLines,
    testing::Values(BadCommandLine{{"--bogus"}, "quellmoor: unknown option '--bogus'"},
                    BadCommandLine{{"--headless", "--frames"}, "--frames needs a value"},
                    BadCommandLine{{"--frames", "ten"},
                                   "--frames needs a whole number of frames, 0 or more, not 'ten'"},
                    BadCommandLine{{"--frames=-3"}, "not '-3'"},
                    BadCommandLine{{"--dt", "0"}, "--dt needs a number of seconds more than 0, not '0'"},
                    BadCommandLine{{"--dt", "0,5"}, "not '0,5'"},
                    BadCommandLine{{"--headless=yes"}, "--headless takes no value"},
                    BadCommandLine{{"stray"}, "unexpected argument 'stray'"}));

TEST(Executable, InputScriptQuitsBeforeTheFrameCount) {
    testing_support::TempFolder folder;
    WriteText(folder / "input.txt", "# tap, then leave\nat 0.5 tap 360 640\nat 1 quit\n");
    const auto result =
        RunQuellmoor({"--headless", "--dt", "0.25", "--frames", "1000", "--input", folder / "input.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Stopped after 4 frames (1 s)."), std::string::npos) << result.output;
}

TEST(Executable, BadInputScriptStopsTheStart) {
    testing_support::TempFolder folder;
    WriteText(folder / "input.txt", "at 0.5 tap 360 640\nat 1 leave\n");
    const auto result = RunQuellmoor({"--headless", "--input", folder / "input.txt"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("quellmoor: " + (folder / "input.txt") + ":2: unknown action 'leave'"),
              std::string::npos)
        << result.output;
}

TEST(Executable, DeviceFileAppliesOverTheDefaultsAndABadOneStopsTheStart) {
    testing_support::TempFolder folder;
    WriteText(folder / "phone.json", "{\"launcher\": {\"gameName\": \"Quellmoor\"}}");
    const auto good = RunQuellmoor({"--headless", "--frames", "2", "--device", folder / "phone.json"});
    EXPECT_EQ(good.exitCode, 0) << good.output;
    EXPECT_NE(good.output.find("default.json"), std::string::npos) << good.output;

    WriteText(folder / "bad.json", "{\"launcher\": ");
    const auto bad = RunQuellmoor({"--headless", "--frames", "2", "--device", folder / "bad.json"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.output.find(folder / "bad.json"), std::string::npos) << bad.output;
}

TEST(Executable, UnwritableLogFileStopsTheStart) {
    testing_support::TempFolder folder;
    const auto result = RunQuellmoor({"--headless", "--log", folder / "missing/engine.log"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("cannot open the log file"), std::string::npos) << result.output;
}

TEST(Executable, WithoutADisplayRunsHeadless) {
    const auto result = RunQuellmoor({"--frames", "5"}, {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("No display"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("headless"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Stopped after 5 frames"), std::string::npos) << result.output;
}

// The log file is flushed line by line; the console output may sit in a pipe's buffer.
bool LogShows(const std::string& path, const std::string& fragment) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ReadText(path).find(fragment) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        ::usleep(10000);
    }
    return true;
}

TEST(Executable, TerminationEndsTheRunThroughQuit) {
    testing_support::TempFolder folder;
    Quellmoor q({"--headless", "--log", folder / "engine.log"});
    ASSERT_TRUE(LogShows(folder / "engine.log", "Quellmoor ")) << q.output;
    q.Signal(SIGTERM);
    EXPECT_EQ(q.Wait(), 0) << q.output;
    EXPECT_TRUE(LogShows(folder / "engine.log", "Stopped after"));
}

}  // namespace
