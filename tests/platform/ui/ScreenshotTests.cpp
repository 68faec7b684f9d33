/*
 * Draws small canvases to pixels and checks the colours at chosen points. Most tests build boxes
 * with Box, call Shoot to capture a PNG and read it back, and compare pixels with ExpectColour;
 * one compares two SoftwareFrame drawings in memory instead. Scenes are laid out with y upwards,
 * while pictures are stored from the top row down, so ExpectColour does the flip. The capture path
 * is shared by the whole fixture and its file is removed after each test.
 */
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "platform/FrameRenderer.h"
#include "platform/render/Material.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MaskUtilities.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/SoftwareFrame.h"
#include "platform/ui/StencilMaterial.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRenderer.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using namespace platform;
using uitest::UiFixture;

// A PNG read back, with pixels addressed from the top-left corner.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    // Rows are packed with four bytes a pixel, so in a picture 100 wide, At(2, 1) starts at byte
    // (100 + 2) * 4 = 408. The point must lie inside the picture; the index is not checked.
    glm::ivec4 At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

// Draws only where the masks above it do not cover, as the system's inverted mask does.
class InvertedImage : public Image {
public:
    // The depth is the number of masks that apply to this image, and each depth has one stencil
    // bit: depth 1 gives bits 1, depth 2 gives 3. Comparing with NotEqual draws wherever those
    // bits are not all set, which is outside the masks, and Keep leaves the stencil as it was for
    // later graphics. With no mask above, or when the image is itself a mask, the base material is
    // used as it is.
    MaterialRef GetModifiedMaterial(const MaterialRef& baseMaterial) override {
        const int depth = MaskUtilities::GetStencilDepth(
            transform(), MaskUtilities::FindRootSortOverrideCanvas(transform()));
        if (depth <= 0 || isMaskingGraphic()) return baseMaterial;
        const int bits = (1 << depth) - 1;
        MaterialRef variant = StencilMaterial::Add(baseMaterial, bits, StencilOp::Keep,
                                                   CompareFunction::NotEqual, kColorWriteAll, bits, 0);
        // The new variant is taken before the old one is given up, then stored so that the next
        // call can release it.
        StencilMaterial::Remove(maskMaterial_);
        maskMaterial_ = variant;
        return variant;
    }
};

class ScreenshotTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The process id keeps test processes that run at the same time from writing the same
        // file.
        path =
            (std::filesystem::path(testing::TempDir()) / ("ui_shot_" + std::to_string(::getpid()) + ".png"))
                .string();
    }
    void TearDown() override {
        // The frame renderer test expects no file before its capture, so none may be left behind.
        // Removing a file that was never written just fails quietly.
        std::remove(path.c_str());
        UiFixture::TearDown();
    }
    Picture Shoot(int width, int height) {
        // A function that returns a value cannot use ASSERT_TRUE, so a failed capture is recorded
        // and the read still runs.
        EXPECT_TRUE(Screenshot::Capture(path, width, height));
        Picture p;
        int channels = 0;
        // Asking for 4 channels makes stb deliver RGBA whatever the file holds, which At relies
        // on.
        unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
        if (!data) return p;
        p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
        stbi_image_free(data);
        return p;
    }
    // An image in screen pixels: lower-left corner at (x, y) from the bottom, w x h.
    Image* Box(Transform* parent, float x, float y, float w, float h, Color colour) {
        RectTransform* rect = MakeRect("Box", parent, {0, 0}, {0, 0}, {w, h}, {x, y}, {0, 0});
        auto* image = rect->gameObject().AddComponent<Image>();
        image->SetColor(colour);
        return image;
    }
    // Takes y from the bottom, as Box does, and turns it into a row: in a picture 50 high, 5
    // becomes row 44. Alpha is not compared.
    static void ExpectColour(const Picture& p, int x, int yFromBottom, glm::ivec3 rgb, int tolerance = 2) {
        const glm::ivec4 c = p.At(x, p.height - 1 - yFromBottom);
        EXPECT_NEAR(c.r, rgb.r, tolerance) << "at " << x << ", " << yFromBottom;
        EXPECT_NEAR(c.g, rgb.g, tolerance) << "at " << x << ", " << yFromBottom;
        EXPECT_NEAR(c.b, rgb.b, tolerance) << "at " << x << ", " << yFromBottom;
    }

    std::string path;
    // The colour expected wherever a capture has no UI drawn.
    const glm::ivec3 background{49, 77, 121};
};

// The blue box is made first but belongs to the canvas with the higher order, so it must still
// cover the red one at (50, 30). Within one canvas the later sibling wins, as green does at (65,
// 15). The blue box reaches up to 60 and is cut off by the picture's height of 50.
TEST_F(ScreenshotTest, DrawsImagesWhereTheirRectanglesAreInSortingOrder) {
    Canvas* below = MakeCanvas("Below", 0);
    Canvas* above = MakeCanvas("Above", 5);
    Box(above->rectTransform(), 40, 20, 40, 40, {0, 0, 1, 1});
    Box(below->rectTransform(), 10, 10, 60, 30, {1, 0, 0, 1});
    Box(below->rectTransform(), 60, 10, 10, 10, {0, 1, 0, 1});  // later sibling: above the red one
    const Picture p = Shoot(100, 50);
    ASSERT_EQ(p.width, 100);
    ASSERT_EQ(p.height, 50);
    ExpectColour(p, 5, 5, background);
    ExpectColour(p, 15, 15, {255, 0, 0});
    ExpectColour(p, 65, 15, {0, 255, 0});
    ExpectColour(p, 50, 30, {0, 0, 255});  // the blue canvas sorts above the red
    ExpectColour(p, 50, 45, {0, 0, 255});
    ExpectColour(p, 50, 5, background);
}

TEST_F(ScreenshotTest, MaterialShadersGreyBrightenAndFlashWhatTheyDraw) {
    Canvas* canvas = MakeCanvas();
    struct Case {
        const char* shader;
        const char* property;
        float value;
        glm::ivec3 expected;  // of a (200, 100, 40) box
    };
    // Grey is 0.299 * 200 + 0.587 * 100 + 0.114 * 40 = 123. Light multiplies, so 200 * 1.25 = 250.
    // Flash adds its share of white to each channel: 200 + 127.5 is capped at 255, and 100 + 127.5
    // rounds to 228.
    const Case cases[] = {{"UI/Default", nullptr, 0.0f, {200, 100, 40}},
                          {"UI/Gray", nullptr, 0.0f, {123, 123, 123}},
                          {"UI/MarkGray", nullptr, 0.0f, {123, 123, 123}},
                          {"UI/Light", Material::kBright, 1.25f, {250, 125, 50}},
                          {"UI/Flash", Material::kFlash, 0.5f, {255, 228, 168}}};
    float x = 0.0f;
    for (const Case& c : cases) {
        Image* box = Box(canvas->rectTransform(), x, 0, 10, 10, {200 / 255.0f, 100 / 255.0f, 40 / 255.0f, 1});
        auto material = std::make_shared<Material>(c.shader, c.shader);
        if (c.property) material->SetFloat(c.property, c.value);
        box->SetMaterial(material);
        x += 10.0f;
    }
    const Picture p = Shoot(50, 10);
    // Each box is 10 wide and sampled at its middle. A new case needs this count and the picture's
    // width of 50 raised with it.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].shader);
        ExpectColour(p, i * 10 + 5, 5, cases[i].expected);
    }
}

// The mask window covers x 20 to 60 and y 10 to 40, and its green child covers x 10 to 90 and y 5
// to 55. The points at (15, 20) and (30, 45) are inside the child but outside the window, so only
// clipping can leave them as background. The window's own white is hidden.
TEST_F(ScreenshotTest, MasksClipAndInvertedMasksDrawAroundThem) {
    Canvas* canvas = MakeCanvas();
    Image* window = Box(canvas->rectTransform(), 20, 10, 40, 30, {1, 1, 1, 1});
    window->gameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
    Box(window->rectTransform(), -10, -5, 80, 50, {0, 1, 0, 1});  // overflows the mask on every side
    const Picture p = Shoot(100, 50);
    ExpectColour(p, 30, 20, {0, 255, 0});
    ExpectColour(p, 15, 20, background);
    ExpectColour(p, 30, 45, background);

    // Offset by the window's own position, the hole spans the whole picture. It comes after the
    // green box, so green at (30, 20) shows that it was kept out of the mask.
    RectTransform* hole =
        MakeRect("Hole", window->rectTransform(), {0, 0}, {0, 0}, {100, 50}, {-20, -10}, {0, 0});
    hole->gameObject().AddComponent<InvertedImage>()->SetColor({1, 0, 1, 1});
    const Picture inverted = Shoot(100, 50);
    ExpectColour(inverted, 10, 5, {255, 0, 255});
    ExpectColour(inverted, 90, 45, {255, 0, 255});
    ExpectColour(inverted, 30, 20, {0, 255, 0});
    // The hole would otherwise paint over the background that the next picture checks.
    DestroyImmediate(&hole->gameObject());

    RectTransform* clipper =
        MakeRect("Clip", canvas->rectTransform(), {0, 0}, {0, 0}, {20, 50}, {80, 0}, {0, 0});
    clipper->gameObject().AddComponent<RectMask2D>();
    // The red box spans x 70 to 110 while the clip starts at 80, so (75, 5) is inside the box but
    // clipped away.
    Box(clipper, -10, 0, 40, 10, {1, 0, 0, 1});
    const Picture clipped = Shoot(100, 50);
    ExpectColour(clipped, 85, 5, {255, 0, 0});
    ExpectColour(clipped, 75, 5, background);
}

// White at half alpha gives the mean of white and the background, 152 for red. The second box is
// outside the panel, so the group's alpha must not reach it. A fade of zero length takes effect at
// once, without a frame being run.
TEST_F(ScreenshotTest, CanvasGroupsAndCrossFadesTintWhatTheyCover) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas->rectTransform(), {0, 0}, {1, 1}, {0, 0});
    panel->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Box(panel, 0, 0, 50, 50, {1, 1, 1, 1});
    Image* faded = Box(canvas->rectTransform(), 50, 0, 50, 50, {1, 1, 1, 1});
    faded->CrossFadeColor({1, 0, 0, 1}, 0.0f, true, true);
    const Picture p = Shoot(100, 50);
    ExpectColour(p, 25, 25, {(255 + 49) / 2, (255 + 77) / 2, (255 + 121) / 2}, 3);
    ExpectColour(p, 75, 25, {255, 0, 0});
}

TEST_F(ScreenshotTest, TextShowsItsGlyphsInsideItsRectangle) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rect =
        MakeRect("Label", canvas->rectTransform(), {0, 0}, {0, 0}, {100, 50}, {0, 0}, {0, 0});
    auto* text = rect->gameObject().AddComponent<Text>();
    text->SetFont(UIAssetNames::DefaultFont());
    text->SetFontSize(40);
    text->SetText("<b>W</b>");
    text->SetColor({1, 1, 0, 1});
    text->SetAlignment(TextAnchor::MiddleLeft);
    const Picture p = Shoot(100, 50);
    int yellow = 0, elsewhere = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const glm::ivec4 c = p.At(x, y);
            // The limits leave out the background and the glyph's blended edges, so mostly solid
            // pixels count. Left alignment must keep them all in the left half.
            const bool isYellow = c.r > 200 && c.g > 200 && c.b < 80;
            if (isYellow && x < 50) ++yellow;
            if (isYellow && x >= 50) ++elsewhere;
        }
    EXPECT_GT(yellow, 100);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(ScreenshotTest, TheFrameRendererDrawsTheUiInTheRenderPhase) {
    MakeCanvas();
    FrameRenderer::Attach(World::Get());
    RunFrames(1);  // no target: nothing is drawn and nothing fails
    // The frame number counts from the world's start, not from this request: frame 1 has already
    // run, frame 2 must leave no file and frame 3 writes it.
    const int hook = Screenshot::CaptureAtFrame(World::Get(), path, 3, 16, 16);
    RunFrames(1);
    EXPECT_FALSE(std::filesystem::exists(path));
    RunFrames(1);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(UIRenderer::lastFrame().canvases, 1);
    // The hook must not outlive the test that asked for it.
    World::Get().RemovePhaseHook(hook);
}

TEST_F(ScreenshotTest, DrawingThroughSdlGivesThePictureDrawnDirectly) {
    Canvas* canvas = MakeCanvas();
    Box(canvas->rectTransform(), 0, 0, 100, 60, {0.2f, 0.4f, 0.6f, 1});
    Image* half = Box(canvas->rectTransform(), 10, 10, 30, 30, {1, 0, 0, 0.5f});
    (void)half;
    std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    // A step of 8 bytes is two pixels, and clearing green turns white into magenta. Rows are 4
    // pixels long, so the stripes are columns, each 10 wide once stretched over the 40-wide image.
    for (std::size_t i = 0; i < pixels.size(); i += 8) pixels[i + 1] = 0;  // magenta and white stripes
    auto texture = std::make_shared<UITexture>("Stripes", 4, 4, pixels);
    Image* picture = Box(canvas->rectTransform(), 50, 10, 40, 40, {1, 1, 1, 1});
    picture->SetSprite(std::make_shared<UISprite>("Stripes", texture, Rect{0, 0, 4, 4}));
    Image* pie = Box(canvas->rectTransform(), 10, 40, 16, 16, {0, 1, 0, 1});
    pie->SetType(Image::Type::Filled);
    pie->SetFillAmount(0.5f);
    // Material effects on a texture and on a plain colour.
    auto flash = std::make_shared<Material>("UI/Flash", "UI/Flash");
    flash->SetFloat(Material::kFlash, 0.3f);
    picture->SetMaterial(flash);
    Box(canvas->rectTransform(), 70, 40, 25, 15, {0.9f, 0.3f, 0.1f, 1})
        ->SetMaterial(std::make_shared<Material>("UI/Gray", "UI/Gray"));
    // The frames are rendered here without Screenshot::Capture, so the screen size is set by hand
    // to match them.
    UIScreen::SetSize({100, 60});
    SoftwareFrame direct(100, 60);
    SoftwareFrame throughSdl(100, 60, SoftwareFrame::Drawing::ThroughSdl);
    for (SoftwareFrame* frame : {&direct, &throughSdl}) {
        frame->Clear({0, 0, 0, 255});
        frame->Render();
    }
    // Away from edges, where the two rasterizers may round differently, every pixel agrees.
    const glm::ivec2 samples[] = {{5, 5},   {20, 30}, {35, 45}, {55, 20}, {58, 45},
                                  {85, 30}, {13, 10}, {23, 10}, {95, 55}, {82, 12}};
    for (const glm::ivec2& at : samples) {
        const glm::ivec4 a(direct.Pixel(at.x, at.y)), b(throughSdl.Pixel(at.x, at.y));
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], 3) << "at " << at.x << ", " << at.y;
    }
    const glm::ivec4 grey(direct.Pixel(82, 12));
    // 0.299 * 0.9 + 0.587 * 0.3 + 0.114 * 0.1 is about 0.457, which is 116 of 255. This pins the
    // value itself, as two drawings could agree on a wrong one.
    EXPECT_NEAR(grey.r, 116, 2) << "the grey box";
    EXPECT_EQ(grey.g, grey.r);
    EXPECT_EQ(grey.b, grey.r);
}

// The frame follows the last @, so an earlier one stays in the path, and without any the frame is
// 1. Frame 0, a frame that is not a number and an empty path are refused.
TEST(ScreenshotRequest, ParsesAFileAndAnOptionalFrame) {
    std::string path;
    int frame = 0;
    ASSERT_TRUE(Screenshot::ParseRequest("shot.png", path, frame));
    EXPECT_EQ(path, "shot.png");
    EXPECT_EQ(frame, 1);
    ASSERT_TRUE(Screenshot::ParseRequest("out/a@b.png@120", path, frame));
    EXPECT_EQ(path, "out/a@b.png");
    EXPECT_EQ(frame, 120);
    EXPECT_FALSE(Screenshot::ParseRequest("shot.png@0", path, frame));
    EXPECT_FALSE(Screenshot::ParseRequest("shot.png@x", path, frame));
    EXPECT_FALSE(Screenshot::ParseRequest("@5", path, frame));
}

}  // namespace
