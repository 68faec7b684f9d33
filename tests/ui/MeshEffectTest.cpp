/*
 * Checks UI effects by what they leave behind: the vertices of text gradients, the stencil
 * settings of an inverted mask and the hits on a polygon-shaped image. A gradient added to a text
 * rewrites its mesh, which the tests then read by vertex index or by height. Colour arithmetic is
 * cut down to whole numbers, so some expected values sit just below the exact ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/PolygonCollider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/StencilMaterial.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAssetNames.h"
#include "tests/platform/ui/PointerFixture.h"
#include "ui/ReverseMark.h"
#include "ui/TextVerticalGradientThreeColor.h"
#include "ui/TextVerticalGradientTwoColor.h"
#include "ui/UIPolygonImage.h"

namespace {

using platform::Color;
using platform::Color32;
using platform::UIVertex;
using ui::TextVerticalGradientThreeColor;
using ui::TextVerticalGradientTwoColor;

class MeshEffects : public uitest::PointerFixture {
protected:
    platform::Text* MakeText(const std::string& content, Color colour = Color::White()) {
        // Made on first use, so several texts in one test share a canvas.
        if (!canvas) canvas = MakeInteractiveCanvas();
        auto* rect = MakeRect("Text", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100});
        auto* text = rect->gameObject().AddComponent<platform::Text>();
        text->SetFont(platform::UIAssetNames::DefaultFont());
        text->SetFontSize(40);
        text->SetColor(colour);
        text->SetText(content);
        return text;
    }
    platform::Canvas* canvas = nullptr;
};

// Each channel is a * b >> 8, which divides by 256 and not 255: 255 * 255 = 65025 gives 254, 128 *
// 255 = 32640 gives 127 and 128 * 10 = 1280 gives 5. White times white is therefore slightly
// darker than white.
TEST_F(MeshEffects, MultiplyingColoursShiftsTheProductDown) {
    EXPECT_EQ(TextVerticalGradientThreeColor::Multiply({255, 255, 255, 255}, {255, 255, 255, 255}),
              (Color32{254, 254, 254, 254}));
    EXPECT_EQ(TextVerticalGradientThreeColor::Multiply({128, 128, 128, 255}, {255, 0, 10, 255}),
              (Color32{127, 0, 5, 254}));
}

TEST_F(MeshEffects, EachCharacterBecomesFiveBandsFromTheTopDown) {
    platform::Text* text = MakeText("A");
    auto* gradient = text->gameObject().AddComponent<TextVerticalGradientThreeColor>();
    const auto& mesh = text->mesh();
    // Five bands of two triangles, each with three vertices of its own, make 5 * 2 * 3 = 30.
    // Counted from 0, band n starts at index 6n, so 14 lies in the centre band and 27 and 28 in
    // the last.
    ASSERT_EQ(mesh.currentVertCount(), 30);
    EXPECT_EQ(mesh.currentIndexCount(), 30);  // ten triangles
    const auto& v = mesh.vertices();
    const float top = v[0].position.y;
    const float bottom = v[27].position.y;
    EXPECT_EQ(v[0].color, Color32::From(gradient->colorTop));
    EXPECT_EQ(v[28].color, Color32::From(gradient->colorBottom));
    // The right inner vertex of the first band lies at 0.85 of the height and carries the top colour.
    EXPECT_NEAR(v[2].position.y, bottom + (top - bottom) * 0.85f, 1e-3f);
    EXPECT_EQ(v[2].position.x, v[1].position.x);
    EXPECT_EQ(v[2].normal, glm::vec3(0.0f));
    // The centre band's vertices at 0.3 are blue.
    EXPECT_EQ(v[14].color, Color32::From(Color::Blue()));
    EXPECT_NEAR(v[14].position.y, bottom + (top - bottom) * 0.3f, 1e-3f);
    for (std::size_t i = 0; i + 2 < mesh.indices().size(); i += 3)
        EXPECT_EQ(mesh.indices()[i + 1], mesh.indices()[i] + 1);

    EXPECT_EQ(MakeText("")->mesh().currentVertCount(), 0);
}

TEST_F(MeshEffects, TheTextColourMultipliesOnlyTheCorners) {
    platform::Text* text = MakeText("A", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f});
    auto* gradient = text->gameObject().AddComponent<TextVerticalGradientThreeColor>();
    gradient->colorTop = Color::White();
    gradient->MultiplyTextColor = true;
    // The settings changed after the component was added, so the mesh is marked for rebuilding
    // before it is read.
    text->SetVerticesDirty();
    const auto& v = text->mesh().vertices();
    // White 255 times the text's 128 gives 127, and alpha 255 times 255 gives 254. The inner
    // vertex is not multiplied and keeps its full 255.
    EXPECT_EQ(v[0].color, (Color32{127, 127, 127, 254}));
    EXPECT_EQ(v[2].color, (Color32{255, 255, 255, 255}));  // the inner vertex at 0.85
}

TEST_F(MeshEffects, TheTwoColourGradientRunsOverTheWholeText) {
    platform::Text* text = MakeText("Ab\nCd");
    text->gameObject().AddComponent<TextVerticalGradientTwoColor>();
    const auto& vertices = text->mesh().vertices();
    ASSERT_FALSE(vertices.empty());
    const auto [low, high] =
        std::minmax_element(vertices.begin(), vertices.end(),
                            [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
    EXPECT_EQ(low->color, (Color32{0, 0, 0, 255}));
    EXPECT_EQ(high->color, (Color32{255, 255, 255, 255}));
    // Halfway is 127.5, which is cut to 127.
    EXPECT_EQ(TextVerticalGradientTwoColor::Lerp({0, 0, 0, 255}, {255, 255, 255, 255}, 0.5f),
              (Color32{127, 127, 127, 255}));
}

TEST_F(MeshEffects, ACentreAtAnEndPaintsOneColourAndAFlatTextIsAllBottom) {
    // Both vertices have y = 5, so the text has no height to spread a gradient over, and the
    // bottom colour is used. With center at 1 the top colour is used even here. The starting
    // colour of 9 shows that the old value is replaced.
    platform::VertexHelper flat;
    flat.AddVert({0, 5, 0}, {9, 9, 9, 9}, {0, 0});
    flat.AddVert({10, 5, 0}, {9, 9, 9, 9}, {0, 0});
    auto* object = MakeRect("Flat", nullptr);
    auto* gradient = object->gameObject().AddComponent<TextVerticalGradientTwoColor>();
    gradient->ModifyMesh(flat);
    EXPECT_EQ(flat.vertices()[0].color, gradient->bottomColor);
    gradient->center = 1.0f;
    gradient->ModifyMesh(flat);
    EXPECT_EQ(flat.vertices()[1].color, gradient->topColor);
}

TEST_F(MeshEffects, AnInvertedMaskTestsForInequalityWithOneBitPerMask) {
    canvas = MakeInteractiveCanvas();
    auto* outer = MakeImage("Outer", &canvas->transform(), 0, 0, 400, 400);
    outer->gameObject().AddComponent<platform::Mask>();
    auto* inner = MakeImage("Inner", &outer->transform(), 0, 0, 200, 200);
    inner->gameObject().AddComponent<platform::Mask>();
    auto once = MakeRect("Once", &outer->transform())->gameObject().AddComponent<ui::ReverseMark>();
    auto twice = MakeRect("Twice", &inner->transform())->gameObject().AddComponent<ui::ReverseMark>();
    auto free = MakeRect("Free", &canvas->transform())->gameObject().AddComponent<ui::ReverseMark>();
    const auto onceMaterial = once->materialForRendering();
    // NotEqual lets the child draw where the masks above did not mark the stencil. The reference
    // has one bit per mask: one mask gives 1, two give binary 11, which is 3. With no mask above,
    // the component's own material is used as it is.
    EXPECT_EQ(platform::StencilMaterial::CompareOf(*onceMaterial), platform::CompareFunction::NotEqual);
    EXPECT_EQ(platform::StencilMaterial::ReferenceOf(*onceMaterial), 1);
    EXPECT_EQ(platform::StencilMaterial::ReferenceOf(*twice->materialForRendering()), 3);
    EXPECT_EQ(free->materialForRendering(), free->material());
}

TEST_F(MeshEffects, APolygonImageIsInvisibleAndHitOnlyInsideItsPolygon) {
    canvas = MakeInteractiveCanvas();
    auto* rect =
        MakeRect("Diamond", &canvas->transform(), {0, 0}, {0, 0}, {200, 200}, {300, 300}, {0.5f, 0.5f});
    auto* polygon = rect->gameObject().AddComponent<platform::PolygonCollider2D>();
    // The diamond holds the points with |x| + |y| up to 100 around the centre (300, 300). The
    // point (390, 390) is off by 90 + 90 = 180 and misses; (340, 340) is off by 40 + 40 = 80 and
    // hits.
    polygon->points = {{0, -100}, {100, 0}, {0, 100}, {-100, 0}};
    auto* image = rect->gameObject().AddComponent<ui::UIPolygonImage>();
    EXPECT_EQ(image->mesh().currentVertCount(), 0);
    EXPECT_EQ(image->Polygon(), polygon);
    EXPECT_EQ(HitAt({300, 300}), "Diamond");
    EXPECT_EQ(HitAt({390, 390}), "");  // inside the rectangle, outside the polygon
    EXPECT_EQ(HitAt({340, 340}), "Diamond");
}

}  // namespace
