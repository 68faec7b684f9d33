/*
 * Takes a window described in JSON through Template::Parse and Instantiate and checks that the
 * result is a working tree of controls. The same window is then used to copy a live object and to
 * write a tree back out, where references between objects have to survive. The last test feeds the
 * parser bad values and expects a refusal with a helpful log line. Sprites come from a resolver
 * that the fixture installs, so no atlas is needed.
 */
#include <gtest/gtest.h>

#include "platform/Instantiate.h"
#include "platform/ObjectTreeWriter.h"
#include "platform/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/PointerFixture.h"

namespace {

using namespace platform;
using uitest::PointerFixture;

// The tests rely on this geometry and order. The button covers x 10 to 110 and y 10 to 50 from the
// window's lower left corner, and it is child 0 while List is child 1. References are paths from
// the object that holds them: "." is the button's own object and "Content" is a child of List.
constexpr const char* kWindow = R"({
  "name": "Window",
  "transform": {"type": "Platform.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
  "components": [
    {"type": "Platform.Canvas", "fields": {"overrideSorting": true, "sortingOrder": 10, "sortingLayerName": "UIWindow"}},
    {"type": "Platform.GraphicRaycaster"}
  ],
  "children": [
    {"name": "Button",
     "transform": {"type": "Platform.RectTransform",
                   "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 40], "anchoredPosition": [10, 10]}},
     "components": [
       {"type": "Platform.Image", "fields": {"color": [1, 0, 0, 1], "sprite": "Atlas/Red", "type": "Sliced"}},
       {"type": "Platform.Button", "fields": {"targetGraphic": ".", "pressedColor": [0, 0, 1]}}
     ],
     "children": [
       {"name": "Label",
        "transform": {"type": "Platform.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        "components": [{"type": "Platform.Text", "fields": {"text": "OK", "font": "Font/SIMHEI", "fontSize": 20, "alignment": "MiddleCenter"}}]}
     ]},
    {"name": "List",
     "transform": {"type": "Platform.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100], "anchoredPosition": [200, 0]}},
     "components": [{"type": "Platform.Image"}, {"type": "Platform.ScrollRect", "fields": {"content": "Content", "horizontal": false, "movementType": "Clamped"}}],
     "children": [
       {"name": "Content", "transform": {"type": "Platform.RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 300]}}}
     ]}
  ]
})";

class UiTreeTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        // 4 by 4 pixels at four bytes each make the 64 bytes.
        auto texture = std::make_shared<UITexture>("Atlas", 4, 4, std::vector<std::uint8_t>(64, 255));
        red = std::make_shared<UISprite>("Red", texture, Rect{0, 0, 4, 4});
        // The resolver is static and captures this fixture, so TearDown has to remove it before
        // the fixture is gone. Names other than Atlas/Red resolve to null.
        UIAssetNames::SetSpriteResolver(
            [this](const std::string& name) { return name == "Atlas/Red" ? red : nullptr; });
        root = MakeInteractiveCanvas("GFUICanvas");
    }
    void TearDown() override {
        UIAssetNames::SetSpriteResolver(nullptr);
        PointerFixture::TearDown();
    }
    // Returns null when the template does not parse, with the last log line in the failure
    // message, so callers assert the result before using it.
    SceneObject* Open() {
        auto tree = Template::Parse("window", kWindow);
        EXPECT_TRUE(tree) << (logLines.empty() ? "" : logLines.back());
        return tree ? Instantiate(*tree, &root->transform()) : nullptr;
    }
    SpriteRef red;
    Canvas* root = nullptr;
};

TEST_F(UiTreeTest, AWindowTemplateBuildsWorkingControls) {
    SceneObject* window = Open();
    ASSERT_TRUE(window);
    Canvas* canvas = window->GetComponent<Canvas>();
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 10);
    EXPECT_EQ(canvas->sortingLayerName(), "UIWindow");
    auto* image = window->transform().Find("Button")->gameObject().GetComponent<Image>();
    EXPECT_EQ(image->sprite(), red);
    EXPECT_EQ(image->type(), Image::Type::Sliced);
    auto* label = window->transform().Find("Button/Label")->gameObject().GetComponent<Text>();
    EXPECT_EQ(label->font(), UIAssetNames::DefaultFont());
    EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
    auto* button = window->transform().Find("Button")->gameObject().GetComponent<Button>();
    EXPECT_EQ(button->targetGraphic(), image);
    // The template gives three colour components, and the missing alpha becomes 1.
    EXPECT_EQ(button->colors().pressedColor, (Color{0, 0, 1, 1}));
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    // The point (50, 30) lies inside the button's rectangle, so a press and a release there make
    // exactly one click.
    MouseDown({50, 30});
    MouseUp();
    EXPECT_EQ(clicks, 1);
    auto* list = window->transform().Find("List")->gameObject().GetComponent<ScrollRect>();
    EXPECT_EQ(list->content(), window->transform().Find("List/Content"));
    EXPECT_EQ(list->movementType(), ScrollRect::MovementType::Clamped);
}

TEST_F(UiTreeTest, ACopyOfALiveObjectKeepsItsReferencesAndTheSpritesCodeSet) {
    SceneObject* window = Open();
    ASSERT_TRUE(window);
    SceneObject& source = window->transform().Find("Button")->gameObject();
    // This sprite shares the texture of the red one but is not known to the resolver, so a copy
    // made by looking up names would lose it.
    auto chosen = std::make_shared<UISprite>("Chosen", red->texture().shared(), Rect{0, 0, 2, 2});
    source.GetComponent<Image>()->SetSprite(chosen);
    SceneObject* copy = Instantiate(source, &window->transform());
    ASSERT_TRUE(copy);
    auto* image = copy->GetComponent<Image>();
    EXPECT_EQ(image->sprite(), chosen);
    // The copied button must point at the image on its own object, not at the source's image.
    EXPECT_EQ(copy->GetComponent<Button>()->targetGraphic(), image);
    EXPECT_EQ(copy->transform().Find("Label")->gameObject().GetComponent<Text>()->text(), "OK");
    const auto tree = ObjectTreeWriter::Write(*window);
    // A result of 0 from rfind with position 0 means that the string starts with "live:". The
    // sprite set from code is written in this form, not under the template's old name.
    EXPECT_EQ(tree["children"][0]["components"][0]["fields"]["sprite"].get<std::string>().rfind("live:", 0),
              0u);
    // Component 1 of List is the ScrollRect, and its reference is written relative to List, as in
    // the template.
    EXPECT_EQ(tree["children"][1]["components"][1]["fields"]["content"], "Content");
}

TEST_F(UiTreeTest, BadValuesAreRefusedWithTheirPlace) {
    // An unknown enum name fails the whole parse, and the log lists the accepted names.
    EXPECT_FALSE(Template::Parse(
        "misspelt", R"({"components": [{"type": "Platform.Image", "fields": {"type": "Slised"}}]})"));
    EXPECT_TRUE(Logged("expected one of Simple, Sliced, Tiled, Filled"));
    // Enum fields take names only, so a number is refused even where it could serve as an index.
    EXPECT_FALSE(
        Template::Parse("number", R"({"components": [{"type": "Platform.Image", "fields": {"type": 1}}]})"));
    auto worse = Template::Parse(
        "worse", R"({"components": [{"type": "Platform.Text", "fields": {"fontSize": "big"}}]})");
    EXPECT_FALSE(worse);
    EXPECT_TRUE(Logged("fontSize"));
    // Platform.Graphic cannot be used as a component by itself, and this is refused at parsing,
    // before anything is instantiated.
    auto abstract = Template::Parse("abstract", R"({"components": [{"type": "Platform.Graphic"}]})");
    EXPECT_FALSE(abstract);
}

}  // namespace
