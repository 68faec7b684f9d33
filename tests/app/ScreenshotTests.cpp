/*
 * Runs the quellmoor executable headless with a screenshot requested, then checks its exit status,
 * its logged lines and the PNG left in a temporary folder. RunQuellmoor hands back the exit status
 * and the whole output together, so the checks look at a finished run. The cases differ in what
 * ends the run: the shot itself, or a frame count that outlasts it, once with a path that cannot
 * be written.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/Texture2D.h"
#include "tests/app/QuellmoorProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using app_tests::RunQuellmoor;

// The decoder's error text is dropped here; callers see only a null pointer when the file does not
// decode.
std::shared_ptr<platform::Texture2D> ReadPng(const std::string& path) {
    const std::string bytes = testing_support::ReadText(path);
    std::string error;
    return platform::Texture2D::DecodePNG(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
}

TEST(ExecutableScreenshot, HeadlessRunWritesTheFrameAndEndsAfterIt) {
    testing_support::TempFolder folder;
    // No --frames is given, so the shot at frame 12 is what has to end the run.
    const auto result =
        RunQuellmoor({"--headless", "--data-dir", folder / "data", "--assets", app_tests::PackagedAssets(),
                      "--screenshot", (folder / "boot.png") + "@12"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Screenshot written to '" + (folder / "boot.png") + "' (720x1280)."),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("Stopped after 12 frames"), std::string::npos) << result.output;
    const auto shot = ReadPng(folder / "boot.png");
    // Stops the case on a null texture, which the size checks below would dereference.
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 720);
    EXPECT_EQ(shot->height(), 1280);
}

TEST(ExecutableScreenshot, AFrameCountLongerThanTheShotKeepsRunning) {
    testing_support::TempFolder folder;
    const auto result = RunQuellmoor(
        {"--headless", "--frames", "6", "--data-dir", folder / "data", "--screenshot", folder / "first.png"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Stopped after 6 frames"), std::string::npos) << result.output;
    EXPECT_TRUE(ReadPng(folder / "first.png"));
}

// The error names its cause, and sits between the lines logged before and after it.
TEST(ExecutableScreenshot, AnUnwritablePathIsLoggedWithItsCauseAndTheRunGoesOn) {
    testing_support::TempFolder folder;
    // The folder "missing" is never created, so the file cannot be opened. The shot is due at
    // frame 2 of 3, which leaves a frame to run after the failure.
    const auto result = RunQuellmoor({"--headless", "--frames", "3", "--data-dir", folder / "data",
                                      "--screenshot", folder / "missing/shot.png@2"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    const auto started = result.output.find("Quellmoor 1.0: headless");
    const auto failed = result.output.find("Screenshot '" + (folder / "missing/shot.png") +
                                           "' could not be written: No such file or directory.");
    const auto stopped = result.output.find("Stopped after 3 frames");
    // A line that is not found gives npos, the largest value, and would pass as the later one in
    // the order checks below; these assertions rule that out first.
    ASSERT_NE(started, std::string::npos) << result.output;
    ASSERT_NE(failed, std::string::npos) << result.output;
    ASSERT_NE(stopped, std::string::npos) << result.output;
    EXPECT_LT(started, failed) << result.output;
    EXPECT_LT(failed, stopped) << result.output;
}

}  // namespace
