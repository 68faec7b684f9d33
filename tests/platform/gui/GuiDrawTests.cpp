/*
 * Checks the pixels the GUI produces. A test hands Draw its content, runs a few frames so that
 * there is something to show, then renders the result into a software frame, a screenshot file or
 * an SDL renderer and samples single points. The target starts out in one known background colour,
 * so a sample that still has it was not drawn on, and one that differs was.
 */
#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/Texture2D.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiRenderer.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/SoftwareFrame.h"
#include "tests/platform/gui/GuiFixture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace gui = platform::gui;
using guitest::GuiFixture;

const platform::Color32 kBackground{49, 77, 121, 255};

// Compares exactly and leaves alpha out, so even a faint tint counts as drawn.
bool IsBackground(glm::u8vec4 p) {
    return p.r == kBackground.r && p.g == kBackground.g && p.b == kBackground.b;
}

// The decoder's message is dropped here; callers check the returned pointer before using it.
std::shared_ptr<platform::Texture2D> ReadPng(const std::string& path) {
    const std::string bytes = testing_support::ReadText(path);
    std::string error;
    return platform::Texture2D::DecodePNG(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
}

class GuiDrawing : public GuiFixture {
protected:
    // The debugger's kind of window: a title, a row of tabs, a box of rows and a scroll view.
    void DrawWindow(platform::Rect rect) {
        // The rectangle is captured by value and the window's answer is ignored, so the window is
        // given the same place in each frame.
        Draw([rect] {
            gui::Window(
                0, rect,
                [](int) {
                    gui::DragWindow({0.0f, 0.0f, 1e30f, 30.0f});
                    gui::Toolbar(0, {"<b>游戏日志</b>", "<b>Information</b>", "<b>关闭</b>"},
                                 {.height = 40.0f});
                    gui::Label("<b>Time Information</b>");
                    gui::BeginVertical({}, gui::GroupStyle::Box);
                    gui::BeginHorizontal();
                    gui::Label("Time Scale", {.width = 120.0f});
                    gui::Label("<color=#ffeb04ff>1 [Normal]</color>");
                    gui::EndHorizontal();
                    gui::Toggle(true, "Lock Scroll");
                    gui::EndVertical();
                    // The position is the same constant in each frame, so the list stays at its
                    // top. Its 20 rows are more than the test windows can hold, which lets a test
                    // see whether they spill out.
                    gui::BeginScrollView({0.0f, 0.0f});
                    for (int i = 0; i < 20; ++i) gui::Button("Row " + std::to_string(i));
                    gui::EndScrollView();
                },
                "<b>游戏日志系统</b>");
        });
    }

    // The frame drawn into a software frame, as a screenshot draws it.
    std::vector<glm::u8vec4> Shot(int width, int height, std::vector<glm::ivec2> points) {
        platform::SoftwareFrame frame(width, height);
        // An EXPECT, because ASSERT macros return without a value and cannot be used in a function
        // that returns one.
        EXPECT_TRUE(frame.valid()) << frame.error();
        // Clearing comes before Render; otherwise it would wipe the GUI and every sample would
        // read as background.
        frame.Clear(kBackground);
        frame.Render();
        std::vector<glm::u8vec4> pixels;
        for (glm::ivec2 p : points) pixels.push_back(frame.Pixel(p.x, p.y));
        return pixels;
    }
};

TEST_F(GuiDrawing, AScreenshotShowsTheWindowAndNothingAroundIt) {
    DrawWindow({100.0f, 100.0f, 400.0f, 500.0f});
    RunFrames(3);
    // The window covers x 100 to 500 and y 100 to 600. The first two points lie in its body and
    // title, the next two well outside, and the last 50 pixels below its bottom edge, where rows
    // that were not clipped would show.
    const auto pixels = Shot(720, 1280, {{300, 400}, {105, 110}, {50, 50}, {600, 700}, {300, 650}});
    EXPECT_FALSE(IsBackground(pixels[0])) << "window body";
    EXPECT_FALSE(IsBackground(pixels[1])) << "title bar";
    EXPECT_TRUE(IsBackground(pixels[2]));
    EXPECT_TRUE(IsBackground(pixels[3]));
    EXPECT_TRUE(IsBackground(pixels[4])) << "below the window";
}

// The columns of a band across a 400-unit button where its white text shows.
std::pair<int, int> TextColumns(const std::vector<glm::u8vec4>& band) {
    int first = -1;
    int last = -1;
    for (std::size_t i = 0; i < band.size(); ++i) {
        const glm::u8vec4 p = band[i];
        if (p.r < 200 || p.g < 200 || p.b < 200) continue;
        // The band is stored row by row, 400 pixels each, so the remainder is the column: index
        // 805 is column 5 of the third row. With no bright pixel both results stay -1.
        const int x = static_cast<int>(i % 400);
        if (first < 0 || x < first) first = x;
        last = std::max(last, x);
    }
    return {first, last};
}

TEST_F(GuiDrawing, AButtonCentresItsTextOrStartsItAtItsLeftEdge) {
    std::vector<glm::ivec2> band;
    // Sixteen rows from the middle of the 40-unit-high button, enough to cross the text without
    // touching the button's upper and lower edges.
    for (int y = 12; y < 28; ++y)
        for (int x = 0; x < 400; ++x) band.push_back({x, y});
    for (const bool alignLeft : {false, true}) {
        Draw([alignLeft] {
            gui::BeginArea({0.0f, 0.0f, 400.0f, 100.0f});
            gui::Button("IIIIII", {.height = 40.0f, .alignLeft = alignLeft});
            gui::EndArea();
        });
        RunFrames(2);
        const auto [first, last] = TextColumns(Shot(720, 1280, band));
        ASSERT_GE(first, 0) << "no text drawn";
        if (alignLeft) {
            EXPECT_LT(first, 20);
        } else {
            // Centred text lies around x 200, so both its ends must fall between 150 and 250;
            // checking one end alone would let shifted text pass.
            EXPECT_GT(first, 150);
            EXPECT_LT(last, 250);
        }
    }
}

TEST_F(GuiDrawing, AScreenshotFileCarriesTheGui) {
    DrawWindow({100.0f, 100.0f, 400.0f, 500.0f});
    RunFrames(3);
    testing_support::TempFolder folder;
    // Goes through the file and back, so writing and decoding the PNG are covered along with the
    // drawing.
    ASSERT_TRUE(platform::Screenshot::Capture(folder / "gui.png"));
    const auto shot = ReadPng(folder / "gui.png");
    ASSERT_TRUE(shot);
    EXPECT_FALSE(IsBackground(shot->GetPixel(300, 400)));
    EXPECT_TRUE(IsBackground(shot->GetPixel(50, 50)));
}

TEST_F(GuiDrawing, TheWindowsRendererDrawsTheSamePixelsAsTheSoftwareFrame) {
    DrawWindow({10.0f, 10.0f, 200.0f, 200.0f});
    RunFrames(3);
    const std::vector<glm::ivec2> points{{100, 15}, {100, 100}, {30, 60}, {150, 190}, {220, 220}};
    const auto direct = Shot(256, 256, points);
    // RGBA32 names the byte order in memory, red first on any machine, which is why the bytes
    // below can be read as p[0] to p[2].
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(renderer);
    gui::GuiRenderer::Render(renderer, 256, 256);
    SDL_RenderPresent(renderer);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Rows are stepped by pitch, the surface's row length in bytes, which may be larger than
        // 256 * 4.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + points[i].y * surface->pitch;
        const std::uint8_t* p = row + points[i].x * 4;
        // The two paths may round blending differently, so a small difference per channel is
        // allowed.
        EXPECT_NEAR(p[0], direct[i].r, 8) << i;
        EXPECT_NEAR(p[1], direct[i].g, 8) << i;
        EXPECT_NEAR(p[2], direct[i].b, 8) << i;
    }
    // A null renderer with an empty size has to be tolerated; the check is that the call returns.
    platform::gui::GuiRenderer::Render(nullptr, 0, 0);
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST_F(GuiDrawing, TheScaleEnlargesTheDrawing) {
    gui::SetScale(2.0f);
    DrawWindow({10.0f, 10.0f, 100.0f, 100.0f});
    RunFrames(3);
    // Units 10 to 110 become pixels 20 to 220. The point at 150 is covered because of the scale,
    // as the unscaled window would end at 110, and 230 lies just outside.
    const auto pixels = Shot(720, 1280, {{150, 150}, {230, 230}});
    EXPECT_FALSE(IsBackground(pixels[0]));
    EXPECT_TRUE(IsBackground(pixels[1]));
}

TEST_F(GuiDrawing, TheColourTintsTheControlsMadeAfterIt) {
    Draw([] {
        gui::Window(
            0, {0.0f, 0.0f, 200.0f, 200.0f},
            [](int) {
                gui::Button("Plain", {.height = 40.0f});
                // The colour is state that lasts until it is set again, so it reaches the second
                // button but not the one already made. Setting white afterwards ends the tint.
                gui::SetColor({255, 0, 0, 255});
                gui::Button("Red", {.height = 40.0f});
                gui::SetColor({255, 255, 255, 255});
            },
            "W");
    });
    RunFrames(2);
    // Left of the texts: the first button at y 32..72, the second at 76..116.
    const auto pixels = Shot(256, 256, {{12, 40}, {12, 84}});
    // The untinted button is clearly blue, which makes the strong red of the second one proof of
    // the tint.
    EXPECT_GT(pixels[0].b, pixels[0].r * 2);
    // The button's colour is half see-through: the dark window shows through a little.
    EXPECT_GT(pixels[1].r, pixels[1].g * 2);
    EXPECT_GT(pixels[1].r, pixels[1].b * 2);
}

TEST_F(GuiDrawing, AFrameWithoutGuiCallsDrawsNothing) {
    DrawWindow({0.0f, 0.0f, 720.0f, 1280.0f});
    RunFrames(2);
    // The first window covered the whole screen, so anything kept from its frames would show at
    // both points. One frame with empty content must be enough to remove it.
    Draw({});
    RunFrames(1);
    const auto pixels = Shot(720, 1280, {{300, 400}, {10, 10}});
    EXPECT_TRUE(IsBackground(pixels[0]));
    EXPECT_TRUE(IsBackground(pixels[1]));
}

}  // namespace
