/*
 * Points a second camera at an off-screen texture and checks what lands there by reading pixels
 * back, either straight from the render texture or through ReadPixels into a Texture2D. The
 * fixture builds the scene; the tests then change the photo camera's target or clear flags and
 * compare bytes at the box's middle and near a corner. ReadPixels takes its source from the static
 * active texture, so a test has to call SetActive first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/assets/Texture2D.h"
#include "platform/render/RenderTexture.h"
#include "tests/platform/RenderFixture.h"

namespace {

using platform::Color;
using platform::PrimitiveType;
using platform::RenderTexture;
using platform::Texture2D;
using platform::TextureFormat;

const glm::u8vec4 kRed(255, 0, 0, 255);
const glm::u8vec4 kGreen(0, 255, 0, 255);
const glm::u8vec4 kBlack(0, 0, 0, 255);

// A screen camera that sees only the black background, and a photo camera drawing a red box on green into a
// 40 x 20 render texture.
class RenderTextureTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Placed 50 units above the box, so the screen stays black unless the photo camera leaks
        // onto it.
        MakeCamera({0, 50, -5});
        photo = MakeCamera({0, 0, -5});
        photo->SetBackgroundColor(Color::Green());
        MakeShape(PrimitiveType::Cube, {0, 0, 0}, {1, 1, 1}, Color::Red());
        target = std::make_shared<RenderTexture>(40, 20, 16);
        photo->SetTargetTexture(target);
    }
    void TearDown() override {
        // The active texture is static and would outlive the test;
        // ReadPixelsCopiesFromTheActiveTextureIntoPlace relies on starting without one.
        RenderTexture::SetActive(nullptr);
        RenderTest::TearDown();
    }

    // Rows are packed with four bytes a pixel: (20, 10) at width 40 starts at byte (10 * 40 + 20)
    // * 4 = 1680.
    static glm::u8vec4 At(const std::vector<std::uint8_t>& pixels, int width, int x, int y) {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    platform::Camera* photo = nullptr;
    std::shared_ptr<RenderTexture> target;
};

TEST_F(RenderTextureTest, ACameraWithATargetDrawsIntoItAndNotOnTheScreen) {
    Render();
    EXPECT_EQ(Pixel(32, 32), kBlack);

    const auto pixels = target->ReadBack();
    ASSERT_EQ(pixels.size(), 40u * 20u * 4u);
    EXPECT_EQ(At(pixels, 40, 20, 10), kRed);
    EXPECT_EQ(At(pixels, 40, 1, 1), kGreen);
    EXPECT_EQ(target->depth(), 16);
}

TEST_F(RenderTextureTest, TheTargetsSizeIsTheCamerasPixelRectangle) {
    EXPECT_EQ(photo->pixelRect(), (platform::Rect{0, 0, 40, 20}));
    // The origin lies straight ahead of the camera, so it maps to the middle of 40 x 20, not of
    // the screen.
    const glm::vec3 ahead = photo->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(ahead.x, 20.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 10.0f, 1e-3f);
    photo->SetTargetTexture(nullptr);
    EXPECT_EQ(photo->pixelRect().width, static_cast<float>(platform::Camera::screenSize().x));
}

TEST_F(RenderTextureTest, ATextureNoCameraDrawsIntoIsTransparentBlack) {
    auto other = std::make_shared<RenderTexture>(16, 16, 0);
    // Moving the camera to another texture also clears the old texture's link back to it.
    photo->SetTargetTexture(other);
    EXPECT_EQ(target->camera(), nullptr);
    EXPECT_EQ(other->camera(), photo);
    const auto pixels = target->ReadBack();
    ASSERT_EQ(pixels.size(), 40u * 20u * 4u);
    EXPECT_EQ(At(pixels, 40, 20, 10), glm::u8vec4(0));
    // Render() is not called in this test, yet the box must be there when ReadBack answers.
    EXPECT_EQ(At(other->ReadBack(), 16, 8, 8), kRed);
}

TEST_F(RenderTextureTest, ReadPixelsCopiesFromTheActiveTextureIntoPlace) {
    Texture2D copy(40, 20, TextureFormat::RGBA32);
    EXPECT_FALSE(copy.ReadPixels({0, 0, 40, 20}, 0, 0)) << "no active texture";
    EXPECT_EQ(copy.GetPixel(20, 10), glm::u8vec4(0));

    RenderTexture::SetActive(target);
    ASSERT_TRUE(copy.ReadPixels({0, 0, 40, 20}, 0, 0));
    EXPECT_EQ(copy.GetPixel(20, 10), kRed);
    EXPECT_EQ(copy.GetPixel(1, 1), kGreen);

    Texture2D part(10, 10, TextureFormat::RGBA32);
    // Pixel (5, 5) of the part is source pixel (15 + 5, 5 + 5) = (20, 10), inside the box.
    ASSERT_TRUE(part.ReadPixels({15, 5, 10, 10}, 0, 0));  // the box's middle, top-left at (15, 5)
    EXPECT_EQ(part.GetPixel(5, 5), kRed);
    // A rectangle that does not fit throws instead of being clipped: here 35 + 10 passes the
    // source width of 40, below 5 + 10 passes the destination width of 10.
    EXPECT_THROW(part.ReadPixels({35, 0, 10, 10}, 0, 0), std::out_of_range);
    EXPECT_THROW(part.ReadPixels({0, 0, 10, 10}, 5, 0), std::out_of_range);
}

TEST_F(RenderTextureTest, AnRgbTextureKeepsEveryPixelOpaque) {
    photo->SetClearFlags(platform::CameraClearFlags::Nothing);  // nothing drawn stays transparent
    RenderTexture::SetActive(target);
    Texture2D rgba(40, 20, TextureFormat::RGBA32);
    Texture2D rgb(40, 20, TextureFormat::RGB24);
    EXPECT_EQ(rgb.GetPixel(0, 0), kBlack);
    ASSERT_TRUE(rgba.ReadPixels({0, 0, 40, 20}, 0, 0));
    ASSERT_TRUE(rgb.ReadPixels({0, 0, 40, 20}, 0, 0));
    EXPECT_EQ(rgba.GetPixel(1, 1).a, 0);
    EXPECT_EQ(rgb.GetPixel(1, 1), kBlack);
    EXPECT_EQ(rgb.GetPixel(20, 10), kRed);
    // The alpha of 4 is dropped, because RGB24 reads back as 255.
    rgb.SetPixel(0, 0, glm::u8vec4(1, 2, 3, 4));
    EXPECT_EQ(rgb.GetPixel(0, 0), glm::u8vec4(1, 2, 3, 255));
    EXPECT_EQ(rgb.format(), TextureFormat::RGB24);
}

}  // namespace
