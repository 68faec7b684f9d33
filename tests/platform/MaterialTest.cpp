/*
 * Checks materials first as plain data and then by the pixels they produce. The data tests cover
 * properties that come from the shader's declarations or from setters, copying, and the JSON form.
 * The drawing tests put a quad before a camera, render, and read pixels back, comparing them with
 * values worked out from colour, texture and effect amount. They also separate three ways of
 * changing a look: through the shared material, through one renderer's own instance, and through a
 * property block laid over the material.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "tests/platform/RenderFixture.h"

namespace {

using platform::Color;
using platform::Material;
using platform::PrimitiveType;
using rendertest::PixelTexture;

TEST(Material, PropertiesAreSetOnItOrDeclaredByItsShader) {
    Material light("UI/Light");
    EXPECT_TRUE(light.HasProperty("_Bright"));
    EXPECT_FLOAT_EQ(light.GetFloat("_Bright"), 1.0f) << "the shader's default";
    EXPECT_TRUE(light.HasProperty("_Color"));
    EXPECT_EQ(light.color(), Color::White());
    // Asking for a property that is neither set nor declared gives clear or zero instead of
    // failing, so only HasProperty can tell it from a real zero.
    EXPECT_FALSE(light.HasProperty("_Glow"));
    EXPECT_EQ(light.GetColor("_Glow"), Color::Clear());
    EXPECT_FLOAT_EQ(light.GetFloat("_Glow"), 0.0f);
    // Setting a value is enough to make the property exist, even though the shader does not
    // declare it.
    light.SetFloat("_Glow", 3.0f);
    EXPECT_TRUE(light.HasProperty("_Glow"));
    EXPECT_FALSE(Material("UI/Gray").HasProperty("_Bright"));
    EXPECT_EQ(Material("UI/Flash").effect(), platform::ShaderEffect::Flash);
    EXPECT_TRUE(Material("Standard").lit());
    EXPECT_FALSE(Material("Unlit/Color").lit());
}

TEST(Material, ACopyIsAnIndependentInstance) {
    Material original("Materials/UILight", "UI/Light");
    original.SetFloat("_Bright", 2.0f);
    // Changes to the copy must not write through to the original, so the property values cannot be
    // shared between them. The name is carried over unchanged.
    Material copy = original;
    copy.SetFloat("_Bright", 1.5f);
    copy.SetColor(Color::Red());
    EXPECT_FLOAT_EQ(original.GetFloat("_Bright"), 2.0f);
    EXPECT_EQ(original.color(), Color::White());
    EXPECT_EQ(copy.name(), "Materials/UILight");
}

TEST(Material, ReadsAndWritesItsJsonForm) {
    const auto tree = nlohmann::json::parse(R"({"shader": "UI/Light", "name": "Glow", "color": [1, 0, 0, 0.5],
        "floats": {"_Bright": 1.5}, "colors": {"_Tint": [0, 1, 0]}, "mainTextureOffset": [0.25, 0]})");
    const Material m = Material::FromJson(tree);
    EXPECT_EQ(m.shader(), "UI/Light");
    EXPECT_EQ(m.name(), "Glow");
    EXPECT_EQ(m.color(), (Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(m.GetFloat("_Bright"), 1.5f);
    // The tint was given as three numbers, and the missing alpha counts as opaque.
    EXPECT_EQ(m.GetColor("_Tint"), Color::Green());
    EXPECT_EQ(m.mainTextureOffset(), glm::vec2(0.25f, 0.0f));
    // Compares the JSON of both sides, so whatever ToJson writes must be read back without loss.
    EXPECT_EQ(Material::FromJson(m.ToJson()).ToJson(), m.ToJson());
    // Rejected in turn are a tree without a shader, an unknown key, and a float given as text.
    for (const char* bad : {R"({"color": [1, 1, 1]})", R"({"shader": "UI/Gray", "glow": 1})",
                            R"({"shader": "UI/Gray", "floats": {"_Bright": "high"}})"})
        EXPECT_THROW(Material::FromJson(nlohmann::json::parse(bad)), nlohmann::json::exception) << bad;
}

class MaterialDrawTest : public rendertest::RenderTest {
protected:
    // The base sets up rendering first. The camera then sits at z = -1, on the side the quad
    // faces, with a view the one-unit quad fills.
    void SetUp() override {
        RenderTest::SetUp();
        MakeCamera({0, 0, -1}, 0.5f);
    }

    // A quad over the whole view with the material.
    platform::MeshRenderer* Quad(const std::shared_ptr<Material>& material, float x = 0.0f) {
        auto* quad = MakeShape(PrimitiveType::Quad, {x, 0, 0}, {1, 1, 1}, Color::White());
        // Replaces the material MakeShape gave the quad, so the white passed above does not affect
        // the picture.
        quad->SetSharedMaterial(material);
        return quad;
    }
};

struct EffectCase {
    const char* name;
    const char* shader;
    float amount;          // _Bright or _Flash
    Color colour;          // the material's colour
    glm::u8vec4 texel;     // the texture's one pixel; alpha 0: no texture
    glm::u8vec4 expected;  // over a black background
};

class MaterialEffectTest : public MaterialDrawTest, public testing::WithParamInterface<EffectCase> {};

TEST_P(MaterialEffectTest, ShaderEffectsChangeThePixels) {
    const EffectCase& c = GetParam();
    auto material = std::make_shared<Material>(c.shader);
    material->SetColor(c.colour);
    // Only these two effects take an amount; for the other shaders the row's number is ignored.
    if (std::string(c.shader) == "UI/Light") material->SetFloat(Material::kBright, c.amount);
    if (std::string(c.shader) == "UI/Flash") material->SetFloat(Material::kFlash, c.amount);
    // All four bytes must be zero to mean no texture, so a row can still test a nearly clear texel
    // such as {0, 0, 0, 1}.
    if (c.texel != glm::u8vec4(0))
        material->SetMainTexture(std::make_shared<PixelTexture>(1, 1, std::vector{c.texel}));
    Quad(material);
    Render();
    const glm::u8vec4 seen = Pixel(32, 32);
    // Compares red, green and blue only, with two steps of slack for rounding.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], c.expected[i], 2) << c.name << " channel " << i;
}

// Gray weighs the channels by brightness: full red gives 0.299 * 255 = 76 and full green 0.587 *
// 255 = 150. Light multiplies, so 0.4 * 1.5 * 255 = 153. Flash moves towards white by its amount,
// so red at 0.5 keeps 255 and lifts the other channels to 128. The nearly clear texel must stay
// black even at full flash. Without an effect, texture and colour multiply: 200 * 0.5 = 100.
INSTANTIATE_TEST_SUITE_P(
    Shaders, MaterialEffectTest,
    testing::Values(
        EffectCase{"GrayColour", "UI/Gray", 0, Color::Red(), glm::u8vec4(0), {76, 76, 76, 255}},
        EffectCase{
            "MarkGrayTexture", "UI/MarkGray", 0, Color::White(), {0, 255, 0, 255}, {150, 150, 150, 255}},
        EffectCase{
            "BrightAboveOne", "UI/Light", 1.5f, {0.4f, 0.4f, 0.4f, 1}, glm::u8vec4(0), {153, 153, 153, 255}},
        EffectCase{
            "BrightTwiceTexture", "UI/Light", 2.0f, Color::White(), {100, 50, 0, 255}, {200, 100, 0, 255}},
        EffectCase{"BrightBelowOne", "UI/Light", 0.5f, Color::White(), glm::u8vec4(0), {128, 128, 128, 255}},
        EffectCase{"FlashColour", "UI/Flash", 0.5f, Color::Red(), glm::u8vec4(0), {255, 128, 128, 255}},
        EffectCase{"FlashTexture", "UI/Flash", 1.0f, Color::White(), {0, 0, 100, 255}, {255, 255, 255, 255}},
        EffectCase{
            "FlashSparesTransparentTexels", "UI/Flash", 1.0f, Color::White(), {0, 0, 0, 1}, {0, 0, 0, 255}},
        EffectCase{
            "NoEffect", "Unlit/Texture", 0, {0.5f, 1, 1, 1}, {200, 100, 50, 255}, {100, 100, 50, 255}}),
    [](const testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

TEST_F(MaterialDrawTest, ASharedMaterialChangesEveryRendererAndAnInstanceOnlyItsOwn) {
    auto light = std::make_shared<Material>("UI/Light");
    light->SetColor({0.4f, 0.4f, 0.4f, 1});
    auto* left = Quad(light, -0.25f);
    auto* right = Quad(light, 0.25f);
    // Half as wide and a quarter off centre, the quads fill the two halves of the view; column 10
    // falls in the left one and column 54 in the right.
    left->transform().SetLocalScale({0.5f, 1, 1});
    right->transform().SetLocalScale({0.5f, 1, 1});
    // Set after both quads received the material, and still seen by both, because they hold the
    // same object: 0.4 * 2 * 255 = 204.
    light->SetFloat(Material::kBright, 2.0f);
    Render();
    EXPECT_NEAR(Pixel(10, 32).r, 204, 2);
    EXPECT_NEAR(Pixel(54, 32).r, 204, 2);

    // Asking for material() gives this renderer its own copy, so the change stays off the left
    // quad. The right one falls to 0.4 * 1 * 255 = 102.
    right->material()->SetFloat(Material::kBright, 1.0f);
    EXPECT_NE(right->sharedMaterial(), light) << "the instance replaced the shared material";
    Render();
    EXPECT_NEAR(Pixel(10, 32).r, 204, 2);
    EXPECT_NEAR(Pixel(54, 32).r, 102, 2);
    EXPECT_FLOAT_EQ(light->GetFloat(Material::kBright), 2.0f);
}

TEST_F(MaterialDrawTest, APropertyBlockOverridesTheMaterialForOneRenderer) {
    auto shared = std::make_shared<Material>("Unlit/Texture");
    shared->SetColor(Color::Red());
    auto* quad = Quad(shared);
    platform::MaterialPropertyBlock block;
    block.SetColor(Material::kColor, {0.74f, 0.89f, 1, 1});
    block.SetTexture(Material::kMainTexture,
                     std::make_shared<PixelTexture>(1, 1, std::vector{glm::u8vec4(255, 255, 0, 255)}));
    quad->SetPropertyBlock(block);
    Render();
    // The block's colour replaces the red instead of multiplying with it, or green would be 0. It
    // is then multiplied by the yellow texel: 0.74 * 255 = 189, 0.89 * 255 = 227, and blue 1 * 0 =
    // 0.
    EXPECT_EQ(Pixel(32, 32), glm::u8vec4(189, 227, 0, 255));
    EXPECT_EQ(shared->color(), Color::Red());
    // Setting an empty block removes the override, and the untouched red of the shared material
    // shows again.
    quad->SetPropertyBlock(platform::MaterialPropertyBlock());
    EXPECT_FALSE(quad->HasPropertyBlock());
    Render();
    EXPECT_EQ(Pixel(32, 32), glm::u8vec4(255, 0, 0, 255));
}

}  // namespace
