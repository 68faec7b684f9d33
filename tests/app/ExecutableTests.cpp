/*
 * Runs the quellmoor executable as a child process and checks what shows from outside: its exit
 * code, its printed output and its log file. Most tests make one blocking RunQuellmoor call and
 * search the text it collected. Tests that send a signal hold a Quellmoor object instead: they
 * poll the log file until the program has started, signal it, then wait for its exit. The expected
 * codes are 2 for a bad command line, 1 for a start stopped by a file it was given, and 0 for a
 * run that ends normally, by signal too.
 */
#include <chrono>
#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/app/QuellmoorProcess.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ReadText;
using testing_support::WriteText;

using app_tests::Quellmoor;
using app_tests::RunQuellmoor;

TEST(Executable, HeadlessRunStopsAfterTheFramesAndLogsToTheFile) {
    testing_support::TempFolder folder;
    const std::string assets = app_tests::PackagedAssets();
    // The options are given in both spellings, "--name value" and "--name=value", so this run
    // covers the two forms together.
    const auto result = RunQuellmoor({"--headless", "--frames", "120", "--log", folder / "engine.log",
                                      "--data-dir", folder / "data", "--assets=" + assets});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    const std::string log = ReadText(folder / "engine.log");
    // No --dt is given, so the time shows the default step: 120 frames in 2.000 s is 1/60 s a
    // frame.
    EXPECT_NE(log.find("[Log] Stopped after 120 frames (2.000 s)."), std::string::npos) << log;
    EXPECT_NE(log.find("persistent data '" + (folder / "data") + "'; streaming assets '" + assets + "'"),
              std::string::npos)
        << log;
}

TEST(Executable, HelpExitsZero) {
    const auto result = RunQuellmoor({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const char* option : {"--headless", "--frames N", "--dt SECONDS", "--data-dir DIR", "--assets DIR",
                               "--log FILE", "--input FILE", "--screenshot FILE[@FRAME]"})
        EXPECT_NE(result.output.find(option), std::string::npos) << option;
}

// A command line and a fragment of the complaint it must cause. The fragment is searched for, not
// compared whole, so a row may give just the quoted value, as "not '-3'" does.
struct BadCommandLine {
    std::vector<std::string> args;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of BadCommandLine. Without it a failing case would be shown as raw bytes.
void PrintTo(const BadCommandLine& c, std::ostream* out) {
    for (const auto& a : c.args) *out << a << " ";
}

class BadCommandLines : public testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLines, ExitTwoWithTheProblem) {
    const auto result = RunQuellmoor(GetParam().args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
}

// The last two rows check options against each other. Frames count from 1, so frame 4 is past the
// end of a 3-frame run; a screenshot without "@" asks for frame 1, which a run of 0 frames never
// reaches. The option order differs between the two rows, and the complaint is expected either
// way.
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
                    BadCommandLine{{"stray"}, "unexpected argument 'stray'"},
                    BadCommandLine{{"--screenshot", "shot.png@0"},
                                   "--screenshot needs FILE or FILE@FRAME with a frame number from 1, not "
                                   "'shot.png@0'"},
                    BadCommandLine{{"--screenshot=shot.png@next"}, "not 'shot.png@next'"},
                    BadCommandLine{{"--screenshot"}, "--screenshot needs a value"},
                    BadCommandLine{{"--frames", "3", "--screenshot", "shot.png@4"},
                                   "--screenshot asks for frame 4, after the last of --frames 3"},
                    BadCommandLine{{"--screenshot=shot.png", "--frames=0"},
                                   "--screenshot asks for frame 1, after the last of --frames 0"}),
    testing_support::PrintedCaseName());

TEST(Executable, OneFrameIsOneFrameAndSecondsAreFixedPoint) {
    const auto result = RunQuellmoor({"--headless", "--frames", "1"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // One default step of 1/60 s is 0.01667 s, printed to three places as 0.017; the noun is
    // singular for a count of 1.
    EXPECT_NE(result.output.find("Stopped after 1 frame (0.017 s)."), std::string::npos) << result.output;
}

TEST(Executable, InputScriptQuitsBeforeTheFrameCount) {
    testing_support::TempFolder folder;
    WriteText(folder / "input.txt", "# tap, then leave\nat 0.5 tap 360 640\nat 1 quit\n");
    // Steps of 0.25 s add up exactly in binary, so the quit at 1 s falls after 4 frames. The 1000
    // frames are just a limit, far enough away that an ignored quit would show in the count.
    const auto result =
        RunQuellmoor({"--headless", "--dt", "0.25", "--frames", "1000", "--input", folder / "input.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Stopped after 4 frames (1.000 s)."), std::string::npos) << result.output;
}

TEST(Executable, BadInputScriptStopsTheStart) {
    testing_support::TempFolder folder;
    // The first line is valid and the second is not, so the ":2:" in the message proves that lines
    // count from 1 and that the script is checked beyond its start.
    WriteText(folder / "input.txt", "at 0.5 tap 360 640\nat 1 leave\n");
    const auto result = RunQuellmoor({"--headless", "--input", folder / "input.txt"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("quellmoor: " + (folder / "input.txt") + ":2: unknown action 'leave'"),
              std::string::npos)
        << result.output;
}

TEST(Executable, DeviceFileAppliesOverTheDefaultsAndABadOneStopsTheStart) {
    testing_support::TempFolder folder;
    // The file sets a single key; default.json must still turn up in the output, as the other
    // answers come from there.
    WriteText(folder / "phone.json", "{\"launcher\": {\"gameName\": \"Quellmoor\"}}");
    const auto good = RunQuellmoor({"--headless", "--frames", "2", "--device", folder / "phone.json"});
    EXPECT_EQ(good.exitCode, 0) << good.output;
    EXPECT_NE(good.output.find("default.json"), std::string::npos) << good.output;

    // The JSON breaks off after a key, so it can't be parsed, and the message has to name the file
    // at fault.
    WriteText(folder / "bad.json", "{\"launcher\": ");
    const auto bad = RunQuellmoor({"--headless", "--frames", "2", "--device", folder / "bad.json"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.output.find(folder / "bad.json"), std::string::npos) << bad.output;
}

TEST(Executable, UnwritableLogFileStopsTheStart) {
    testing_support::TempFolder folder;
    // Nothing creates the folder "missing", so the log can't be opened there.
    const auto result = RunQuellmoor({"--headless", "--log", folder / "missing/engine.log"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("cannot open the log file"), std::string::npos) << result.output;
}

// SDL would fall back to its offscreen driver, a window nobody sees.
TEST(Executable, ADisplayThatDoesNotAnswerRunsHeadless) {
    // WAYLAND_DISPLAY is removed so that the X display is the one left to try. The test relies on
    // no server answering at :93.
    const auto result = RunQuellmoor({"--frames", "5"}, {"WAYLAND_DISPLAY"}, {{"DISPLAY", ":93"}});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("No display ("), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("headless"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("in a window"), std::string::npos) << result.output;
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
    // The condition is tested before the deadline, so text that is already there returns true at
    // once. Each round reads the whole file again.
    while (ReadText(path).find(fragment) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        ::usleep(10000);
    }
    return true;
}

std::int64_t FramesStopped(const std::string& log) {
    const std::string prefix = "Stopped after ";
    const auto at = log.find(prefix);
    // stoll stops at the first character that is no digit: "Stopped after 42 frames" gives 42. A
    // log without the line gives -1, which fails the caller's lower bound of 1.
    return at == std::string::npos ? -1 : std::stoll(log.substr(at + prefix.size()));
}

std::size_t Count(const std::string& text, const std::string& fragment) {
    std::size_t count = 0;
    // The search resumes one character after each match, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

// Only the game or a signal ends such a run: it keeps to real time, and says once how to stop it.
TEST(Executable, HeadlessRunWithoutAnEndIsPacedAtRealTime) {
    testing_support::TempFolder folder;
    // Taken before the process starts, so the measured time includes the start-up and can't be
    // shorter than the time the frames had.
    const auto start = std::chrono::steady_clock::now();
    Quellmoor q(
        {"--headless", "--dt", "0.05", "--log", folder / "engine.log", "--data-dir", folder / "data"});
    // The signal must wait for this notice; sent earlier, it could end the process before the run
    // has begun.
    ASSERT_TRUE(LogShows(folder / "engine.log", "press Ctrl+C to stop")) << q.output;
    ::usleep(1000000);
    q.Signal(SIGINT);
    EXPECT_EQ(q.Wait(), 0) << q.output;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string log = ReadText(folder / "engine.log");
    const std::int64_t frames = FramesStopped(log);
    EXPECT_GE(frames, 1) << log;
    // A run measured at 1.5 s may have made 1.5 / 0.05 = 30 frames, plus 2 for rounding and the
    // edges of the run. An unpaced run would go far beyond that, while a slow machine only makes
    // fewer frames.
    EXPECT_LE(frames, static_cast<std::int64_t>(seconds / 0.05) + 2) << log;
    // The output is complete here because Wait has read the pipe to its end.
    EXPECT_EQ(Count(q.output, "press Ctrl+C to stop"), 1u) << q.output;
}

// Runs that end by themselves step as fast as the machine allows, without the notice of a paced run.
TEST(Executable, FramesScriptsAndScreenshotsAreNotPaced) {
    testing_support::TempFolder folder;
    WriteText(folder / "input.txt", "at 0.5 quit\n");
    // Three ways to give a run an end: a frame count, a scripted quit and a screenshot, which
    // needs no --frames to finish.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--frames", "30"},
          std::vector<std::string>{"--headless", "--input", folder / "input.txt"},
          std::vector<std::string>{"--headless", "--screenshot", folder / "shot.png@30"}}) {
        const auto result = RunQuellmoor(args);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.output.find("press Ctrl+C"), std::string::npos) << result.output;
    }
}

TEST(Executable, TerminationEndsTheRunThroughQuit) {
    testing_support::TempFolder folder;
    Quellmoor q({"--headless", "--log", folder / "engine.log"});
    ASSERT_TRUE(LogShows(folder / "engine.log", "Quellmoor ")) << q.output;
    q.Signal(SIGTERM);
    // Wait gives -1 for a process killed by a signal, so 0 means that SIGTERM was handled and the
    // program left by itself.
    EXPECT_EQ(q.Wait(), 0) << q.output;
    // The process is gone and its log no longer grows, so this returns at once, or after the full
    // minute if the line is absent.
    EXPECT_TRUE(LogShows(folder / "engine.log", "Stopped after"));
}

}  // namespace
