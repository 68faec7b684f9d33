#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/Texture2D.h"
#include "tests/app/QuellmoorProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using app_tests::RunQuellmoor;

std::shared_ptr<platform::Texture2D> ReadPng(const std::string& path) {
    const std::string bytes = testing_support::ReadText(path);
    std::string error;
    return platform::Texture2D::DecodePNG(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
}

// The frame of a headless run on a phone that says whether it is a debug build.
std::shared_ptr<platform::Texture2D> Shot(const testing_support::TempFolder& folder, bool debugBuild) {
    const std::string name = debugBuild ? "debug" : "release";
    testing_support::WriteText(folder / (name + ".json"), std::string(R"({"answers": {"isDebugVersion": )") +
                                                              (debugBuild ? "true" : "false") + "}}");
    const auto result = RunQuellmoor({"--headless", "--data-dir", folder / (name + "-data"), "--assets",
                                      app_tests::PackagedAssets(), "--device", folder / (name + ".json"),
                                      "--screenshot", (folder / (name + ".png")) + "@60"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    return ReadPng(folder / (name + ".png"));
}

// Pixels (rows from the top) that differ between two frames of the same size, inside or outside the
// rectangle.
struct Differences {
    int inside = 0;
    int outside = 0;
};

Differences Compare(const platform::Texture2D& a, const platform::Texture2D& b, int x0, int y0, int x1,
                    int y1) {
    Differences found;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.GetPixel(x, y) == b.GetPixel(x, y)) continue;
            const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
            ++(in ? found.inside : found.outside);
        }
    return found;
}

TEST(ExecutableDebugger, ADebugBuildShowsTheFrameRateIconAtTheTopLeftAndAReleaseBuildDoesNot) {
    testing_support::TempFolder folder;
    const auto debug = Shot(folder, true);
    const auto release = Shot(folder, false);
    ASSERT_TRUE(debug);
    ASSERT_TRUE(release);
    ASSERT_EQ(debug->width(), release->width());
    ASSERT_EQ(debug->height(), release->height());
    // The icon window: 100 x 100 units at (10, 10), one unit a pixel on the 720-pixel-wide screen.
    const Differences found = Compare(*debug, *release, 10, 10, 110, 110);
    EXPECT_GT(found.inside, 100 * 100 / 2);
    EXPECT_EQ(found.outside, 0);
}

}  // namespace
