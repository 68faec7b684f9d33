#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/Texture2D.h"
#include "platform/ui/Screenshot.h"
#include "tests/ui/WindowFixture.h"

namespace quellmoor_test::pictures {
// A window whose template is a red panel in the middle and a green square in the lower-left corner.
class PictureUI : public ui::BaseUI {};
}  // namespace quellmoor_test::pictures

namespace {

using nlohmann::json;

json Box(const std::string& name, json anchor, json size, json position, json colour) {
    return {{"name", name},
            {"transform",
             {{"type", "Platform.RectTransform"},
              {"fields",
               {{"anchorMin", anchor},
                {"anchorMax", anchor},
                {"pivot", anchor},
                {"sizeDelta", size},
                {"anchoredPosition", position}}}}},
            {"components", json::array({{{"type", "Platform.Image"}, {"fields", {{"color", colour}}}}})}};
}

class WindowScreenshot : public ui_testing::WindowTest {};

TEST_F(WindowScreenshot, TheWindowsPixelsAreWhereItsTemplatePutsThem) {
    const json picture = {
        {"name", "PictureUI"},
        {"transform", {{"type", "Platform.RectTransform"}}},
        {"components", json::array({{{"type", "ui.UIOutlet"}}})},
        {"children", json::array({Box("Panel", {0.5, 0.5}, {300, 200}, {0, 0}, {1, 0, 0, 1}),
                                  Box("Corner", {0, 0}, {100, 100}, {20, 20}, {0, 1, 0, 1})})}};
    AddTemplate("UI/pictures/PictureUI", picture.dump());
    ASSERT_TRUE(StartUI());
    auto window = UI().Show<quellmoor_test::pictures::PictureUI>();
    ASSERT_TRUE(Loaded(window));
    RunFrames(1);

    const std::string path = root + "/picture.png";
    ASSERT_TRUE(platform::Screenshot::Capture(path, 720, 1280));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file), {}};
    std::string error;
    const auto shot = platform::Texture2D::DecodePNG("shot", png, error);
    ASSERT_TRUE(shot) << error;
    // Pixel rows run from the top; the UI's y runs from the bottom.
    const auto at = [&](int x, int y) { return shot->GetPixel(x, 1279 - y); };
    EXPECT_EQ(at(360, 640), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(at(360 - 145, 640 + 95), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(at(70, 70), glm::u8vec4(0, 255, 0, 255));
    // Outside both: the UI camera's clear colour (the default background, to a rounding step).
    for (const glm::u8vec4 background : {at(10, 10), at(360 + 160, 640)}) {
        EXPECT_NEAR(background.r, 49, 1);
        EXPECT_NEAR(background.g, 77, 1);
        EXPECT_NEAR(background.b, 121, 1);
    }
}

}  // namespace
