/*
 * Checks the vertices and materials that Images produce for given sprites, types, fills, effects
 * and masks. The fixture holds one canvas and one sprite; a test adds an Image, sets properties,
 * then reads mesh(), which reflects the setters called before it. Sliced and filled shapes are
 * compared by total area, simple ones by vertex. Images are centred on their own origin, so an 80
 * by 40 one runs from (-40, -20) to (40, 20).
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MaskUtilities.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/StencilMaterial.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using namespace platform;
using uitest::UiFixture;

class GraphicMeshTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        // 200 x 100 pixels, cut into a 100 x 100 sprite at (50, 0) from the top-left corner.
        texture =
            std::make_shared<UITexture>("Sheet", 200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255));
        // Across the 200-pixel texture the sprite covers U 50 / 200 = 0.25 to 150 / 200 = 0.75.
        // The last argument holds the borders as left, bottom, right, top.
        sprite = std::make_shared<UISprite>("Square", texture, Rect{50, 0, 100, 100}, glm::vec2(0.5f), 100.0f,
                                            glm::vec4(10, 20, 30, 40));
    }
    Image* MakeImage(glm::vec2 size) {
        RectTransform* rect =
            MakeRect("Image", canvas->rectTransform(), glm::vec2(0.5f), glm::vec2(0.5f), size);
        return rect->gameObject().AddComponent<Image>();
    }
    // Adds half the cross product of two edges per triangle. The absolute value makes winding
    // irrelevant, z is ignored, and overlapping triangles count twice.
    static float Area(const VertexHelper& vh) {
        float area = 0;
        const auto& v = vh.vertices();
        const auto& i = vh.indices();
        // Written as t + 2 < size because the size is unsigned: size - 2 would wrap round on an
        // empty mesh.
        for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
            const glm::vec3 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }

    Canvas* canvas = nullptr;
    TextureRef texture;
    SpriteRef sprite;
};

TEST_F(GraphicMeshTest, SimpleImageIsOneQuadWithTheSpritesUVs) {
    Image* image = MakeImage({80, 40});
    image->SetSprite(sprite);
    image->SetColor({1, 0, 0, 1});
    const VertexHelper& mesh = image->mesh();
    ASSERT_EQ(mesh.currentVertCount(), 4);
    EXPECT_EQ(mesh.currentIndexCount(), 6);
    EXPECT_EQ(mesh.vertices()[0].position, glm::vec3(-40, -20, 0));
    EXPECT_EQ(mesh.vertices()[2].position, glm::vec3(40, 20, 0));
    EXPECT_EQ(mesh.vertices()[0].uv0, glm::vec2(0.25f, 0.0f));
    EXPECT_EQ(mesh.vertices()[2].uv0, glm::vec2(0.75f, 1.0f));
    EXPECT_EQ(mesh.vertices()[1].color, (Color32{255, 0, 0, 255}));
}

// The sprite is square, so the height of 40 limits it: it becomes 40 by 40, from -20 to 20 on both
// axes.
TEST_F(GraphicMeshTest, PreserveAspectCentresTheSpriteInTheRectangle) {
    Image* image = MakeImage({80, 40});
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    const VertexHelper& mesh = image->mesh();
    EXPECT_EQ(mesh.vertices()[0].position, glm::vec3(-20, -20, 0));
    EXPECT_EQ(mesh.vertices()[2].position, glm::vec3(20, 20, 0));
}

// Nine pieces with four vertices each; the corners take their size from the borders, not from the
// image. Without the centre, the area loses (300 - 10 - 30) * (200 - 20 - 40) = 36400 of 60000.
// The preferred size is the sum of opposite borders, 40 by 60.
TEST_F(GraphicMeshTest, SlicedImageKeepsItsBordersAndCanSkipTheCentre) {
    Image* image = MakeImage({300, 200});
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    EXPECT_EQ(image->mesh().currentVertCount(), 9 * 4);
    const glm::vec3 firstCornerTop = image->mesh().vertices()[2].position;
    EXPECT_EQ(firstCornerTop, glm::vec3(-150 + 10, -100 + 20, 0));
    EXPECT_FLOAT_EQ(Area(image->mesh()), 300 * 200);
    image->SetFillCenter(false);
    EXPECT_EQ(image->mesh().currentVertCount(), 8 * 4);
    EXPECT_FLOAT_EQ(Area(image->mesh()), 300 * 200 - (300 - 40) * (200 - 60));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 40);
    EXPECT_FLOAT_EQ(image->preferredHeight(), 60);
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // Read according to the method: 1 means the right edge for Horizontal and the top for
    // Vertical.
    int origin;
    float amount;
    float expectedShare;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageFill : public GraphicMeshTest, public testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, CoversTheFilledShareOfTheRectangle) {
    const FillCase& c = GetParam();
    Image* image = MakeImage({100, 100});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    EXPECT_NEAR(Area(image->mesh()), c.expectedShare * 100 * 100, 1.0f);
}

using F = Image::FillMethod;
// The radial amounts stop at angles whose area in a square is easy to work out. An eighth of
// Radial360 sweeps 45 degrees from the centre, a triangle of 50 * 50 / 2 = 1250, or 0.125 of
// 10000. At 0.0005 a drawn sliver would be about 4, above the tolerance of 1, so the case does
// tell it from an empty mesh.
INSTANTIATE_TEST_SUITE_P(Cases, ImageFill,
                         testing::Values(FillCase{"HorizontalQuarter", F::Horizontal, 0, 0.25f, 0.25f},
                                         FillCase{"VerticalFromTop", F::Vertical, 1, 0.6f, 0.6f},
                                         FillCase{"Radial360Eighth", F::Radial360, 0, 0.125f, 0.125f},
                                         FillCase{"Radial360ThreeQuarters", F::Radial360, 2, 0.75f, 0.75f},
                                         FillCase{"Radial180Half", F::Radial180, 0, 0.5f, 0.5f},
                                         FillCase{"Radial90Half", F::Radial90, 0, 0.5f, 0.5f},
                                         FillCase{"NothingBelowAThousandth", F::Radial360, 0, 0.0005f, 0.0f}),
                         [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// The fill crops the sprite instead of squeezing it. The right quarter starts at 50 - 25 = 25, and
// its U at 0.75 - 0.25 * 0.5 = 0.625.
TEST_F(GraphicMeshTest, HorizontalFillFromTheRightKeepsTheRightEdgeAndItsUVs) {
    Image* image = MakeImage({100, 100});
    image->SetSprite(sprite);
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillOrigin(1);
    image->SetFillAmount(0.25f);
    const auto& v = image->mesh().vertices();
    EXPECT_FLOAT_EQ(v[0].position.x, 25);
    EXPECT_FLOAT_EQ(v[0].uv0.x, 0.625f);
    EXPECT_FLOAT_EQ(v[2].uv0.x, 0.75f);
}

// At 50 pixels per unit the 100 by 50 sprite comes out doubled, 200 by 100.
TEST_F(GraphicMeshTest, SetNativeSizeTakesTheSpriteSizeInCanvasUnits) {
    Image* image = MakeImage({10, 10});
    image->SetSprite(
        std::make_shared<UISprite>("Half", texture, Rect{0, 0, 100, 50}, glm::vec2(0.5f), 50.0f));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), glm::vec2(200, 100));
}

TEST_F(GraphicMeshTest, OutlineDrawsFourOffsetCopiesBeforeTheOriginal) {
    Image* image = MakeImage({10, 10});
    image->SetColor({1, 1, 1, 0.5f});
    auto* outline = image->gameObject().AddComponent<Outline>();
    outline->SetEffectDistance({2, 3});
    const auto& v = image->mesh().vertices();
    // The effect works on separate triangles, six vertices a quad instead of four shared ones. The
    // original therefore starts at 4 * 6 = 24 and, being last, is drawn over the copies.
    ASSERT_EQ(v.size(), 5u * 6);
    EXPECT_EQ(v[0].position, glm::vec3(-5 + 2, -5 + 3, 0));
    EXPECT_EQ(v[6].position, glm::vec3(-5 + 2, -5 - 3, 0));
    EXPECT_EQ(v[18].position, glm::vec3(-5 - 2, -5 - 3, 0));
    EXPECT_EQ(v[24].position, glm::vec3(-5, -5, 0));
    // The copies take the effect colour with the graphic's alpha multiplied in: 128 * 128 / 255.
    EXPECT_EQ(v[0].color, (Color32{0, 0, 0, 64}));
    EXPECT_EQ(v[24].color.r, 255);
    outline->SetEnabled(false);
    EXPECT_EQ(image->mesh().vertices().size(), 4u);
}

TEST_F(GraphicMeshTest, MaskedGraphicsGetStencilVariantsOfTheirDepth) {
    Image* outer = MakeImage({100, 100});
    outer->gameObject().AddComponent<Mask>();
    RectTransform* middle = MakeRect("Middle", outer->rectTransform());
    middle->gameObject().AddComponent<Image>();
    middle->gameObject().AddComponent<Mask>();
    RectTransform* leaf = MakeRect("Leaf", middle);
    auto* image = leaf->gameObject().AddComponent<Image>();
    EXPECT_EQ(MaskUtilities::GetStencilDepth(*leaf, MaskUtilities::FindRootSortOverrideCanvas(*leaf)), 2);
    MaterialRef material = image->materialForRendering();
    // One bit per mask above the leaf: 1 | 2 = 3. Equal lets a pixel through where both masks have
    // written.
    EXPECT_EQ(StencilMaterial::ReferenceOf(*material), 3);
    EXPECT_EQ(StencilMaterial::CompareOf(*material), CompareFunction::Equal);
    // The mask graphic itself writes its bit under the outer mask.
    MaterialRef writer = middle->gameObject().GetComponent<Image>()->materialForRendering();
    // Middle has one mask above it, so its own bit is 2 and it writes 2 | 1 = 3, the value the
    // leaf compares with.
    EXPECT_EQ(StencilMaterial::ReferenceOf(*writer), 3);
    EXPECT_EQ(writer->GetFloat("_StencilOp"), static_cast<float>(StencilOp::Replace));
    // Opting out of masking drops the stencil variant and returns the shared default material.
    image->SetMaskable(false);
    EXPECT_EQ(image->materialForRendering(), Graphic::defaultGraphicMaterial());
}

}  // namespace
