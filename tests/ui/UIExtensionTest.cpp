/*
 * Checks the UIExtension shortcuts for clicks, pointer events, sprites, textures, materials, fonts
 * and list items. The fixture writes small atlas, texture and material packages, brings up the
 * asset bundle module and starts the game before a test body runs. Sprites and textures arrive
 * some frames after they are asked for, so those tests issue their requests first, run until a
 * result shows, and then compare. Handlers are mostly tried by calling the listener's methods
 * directly, which needs neither a canvas nor an event system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/GameFrameEntry.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Outline.h"
#include "platform/ui/UIScreen.h"
#include "resources/AssetbundleModule.h"
#include "tests/resources/PackageFixture.h"
#include "ui/BaseItem.h"
#include "ui/DragEventListener.h"
#include "ui/UIExtension.h"
#include "ui/UIOutlet.h"

namespace {

using framework::GameFrameEntry;
using platform::Image;
using platform::SceneObject;
using resources_testing::PngOf;
using ui::UIExtension;

// Two sprites of 4x4 lie side by side in an 8x4 picture: Default starts at x = 0 and Gold at x =
// 4, so the rectangle tells which one was delivered.
constexpr const char* kIconTable =
    R"({"sprites": [{"name": "Default", "rect": [0, 0, 4, 4]}, {"name": "Gold", "rect": [4, 0, 4, 4]}]})";
// Coin fills the whole picture, and there is no Default entry in this atlas.
constexpr const char* kShopTable = R"({"sprites": [{"name": "Coin", "rect": [0, 0, 8, 4]}]})";

class Extensions : public resources_testing::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        platform::UIScreen::SetSize({720, 1280});
        AddAtlas("uiatlas/publickicon.spriteatlas.engine3d", "PublickIcon", kIconTable);
        AddAtlas("uiatlas/shop.spriteatlas.engine3d", "Shop", kShopTable);
        platform::PackageWriter banner("textures/banner.png.engine3d");
        banner.AddAsset("Banner", platform::AssetType::Texture2D, "Banner.png", PngOf(6, 3));
        AddPackage(banner);
        MountMaterials();
        AddManifest({});
        auto& module = GameFrameEntry::GetModule<resources::AssetbundleModule>();
        bool ready = false;
        GameFrameEntry::Initialize(module, [&] { ready = true; });
        // The module reports ready through its callback some time after Initialize returns, so
        // frames must run until then. Start follows only after that.
        ASSERT_TRUE(RunUntil([&] { return ready; }, 600));
        GameFrameEntry::Start();
    }
    void TearDown() override {
        // The mount is made through a static call and belongs to no test object, so it has to be
        // undone here.
        platform::Resources::Unmount();
        PackageTest::TearDown();
    }

    // The picture is 8x4 for every atlas, so a table's rectangles must fit into that size.
    void AddAtlas(const std::string& package, const std::string& name, const char* table) {
        platform::PackageWriter atlas(package);
        atlas.AddAtlas(name, name + ".png", PngOf(8, 4), name + ".spriteatlas", table);
        AddPackage(atlas);
    }
    // Builds the archive that Resources reads the four effect materials from. Their shader names
    // are what the light and grey tests look for.
    void MountMaterials() {
        platform::PackageWriter builtin("BuiltinResources");
        for (const auto& [name, shader] :
             std::vector<std::pair<std::string, std::string>>{{"UIGray", "UI/Gray"},
                                                              {"UIMarkGray", "UI/MarkGray"},
                                                              {"UILight", "UI/Light"},
                                                              {"UIFlash", "UI/Flash"}})
            builtin.AddAsset("Materials/" + name, platform::AssetType::Material, "Materials/" + name + ".mat",
                             R"({"name": ")" + name + R"(", "shader": ")" + shader + R"("})");
        std::string error;
        Put(root + "/builtin/" + platform::Resources::kArchiveFileName, builtin.Build(error).value_or(""));
        ASSERT_TRUE(platform::Resources::Mount(root + "/builtin"));
    }

    // Gives the object a RectTransform from the start, because the tests read sizes and corners
    // through the image's rectTransform().
    Image* MakeImage(const std::string& name = "Image", platform::Transform* parent = nullptr) {
        auto* object = SceneObject::Create(name, nullptr, std::make_unique<platform::RectTransform>());
        if (parent) object->transform().SetParent(parent, false);
        return object->AddComponent<Image>();
    }
};

TEST_F(Extensions, ObjectClicksReplaceEachOtherAndButtonClicksAddUp) {
    SceneObject* object = SceneObject::Create("Object");
    std::vector<std::string> got;
    UIExtension::AddClick(*object, [&] { got.push_back("first"); });
    // On a plain object the new handler takes the place of the first, so one click gives just
    // "n7". The 7 is bound here and handed to the handler when the click comes.
    UIExtension::AddClick(
        *object, std::function<void(int)>([&](int n) { got.push_back("n" + std::to_string(n)); }), 7);
    platform::PointerEventData data(nullptr);
    ui::EventListener::Get(*object).OnPointerClick(data);
    EXPECT_EQ(got, std::vector<std::string>{"n7"});

    auto* button = object->AddComponent<platform::Button>();
    // A button collects its handlers and runs them in the order they were added. Press() does not
    // reach the object's own click handler, so "n7" is not repeated.
    UIExtension::AddClick(*button, [&] { got.push_back("a"); });
    UIExtension::AddClick(*button, [&] { got.push_back("b"); });
    button->Press();
    EXPECT_EQ(got, (std::vector<std::string>{"n7", "a", "b"}));

    // This form receives the bound argument as std::any together with the event data. Comparing
    // addresses proves that the very data object of the click is passed on.
    UIExtension::AddClick(
        *object, ui::PointerDataArgDelegate([&](const std::any& arg, platform::PointerEventData& d) {
            got.push_back(std::any_cast<std::string>(arg) + (&d == &data ? " with data" : ""));
        }),
        std::string("pack"));
    ui::EventListener::Get(*object).OnPointerClick(data);
    EXPECT_EQ(got.back(), "pack with data");
}

TEST_F(Extensions, PointerAndDragHandlersGoToTheListeners) {
    Image* image = MakeImage();
    std::vector<std::string> got;
    UIExtension::AddEnter(*image, [&] { got.push_back("enter"); });
    UIExtension::AddExit(*image, [&] { got.push_back("exit"); });
    UIExtension::AddDown(image->gameObject(), [&] { got.push_back("down"); });
    UIExtension::AddUp(image->gameObject(), [&] { got.push_back("up"); });
    UIExtension::AddDragEnd(image->gameObject(), [&] { got.push_back("drag end"); });
    auto& listener = ui::EventListener::Get(*image);
    platform::PointerEventData data(nullptr);
    listener.OnPointerEnter(data);
    listener.OnPointerDown(data);
    listener.OnPointerUp(data);
    listener.OnPointerExit(data);
    // The drag end goes to a listener component of its own. GetComponent does not create one, so
    // this also shows that AddDragEnd did.
    image->gameObject().GetComponent<ui::DragEventListener>()->OnEndDrag(data);
    EXPECT_EQ(got, (std::vector<std::string>{"enter", "down", "up", "exit", "drag end"}));
}

TEST_F(Extensions, ControlsReportTheirChanges) {
    SceneObject* object =
        SceneObject::Create("Controls", nullptr, std::make_unique<platform::RectTransform>());
    auto* toggle = object->AddComponent<platform::Toggle>();
    auto* slider = object->AddComponent<platform::Slider>();
    std::vector<std::string> got;
    UIExtension::AddChange(*toggle, [&](bool on, platform::Toggle& which) {
        got.push_back(std::string(on ? "on" : "off") + (&which == toggle ? " this" : ""));
    });
    UIExtension::AddChange(*slider,
                           [&](float value) { got.push_back(std::to_string(static_cast<int>(value * 10))); });
    // Flipping whatever state the toggle starts in guarantees a change. The expected word is taken
    // from the state afterwards, so the test does not depend on the default.
    toggle->SetIsOn(!toggle->isOn());
    slider->SetValue(0.5f);
    EXPECT_EQ(got, (std::vector<std::string>{toggle->isOn() ? "on this" : "off this", "5"}));
}

TEST_F(Extensions, SpritesArriveFromTheirAtlasWithTheDefaultStandingInForPublicIcons) {
    Image* gold = MakeImage("Gold");
    Image* missingIcon = MakeImage("MissingIcon");
    Image* missingShop = MakeImage("MissingShop");
    Image* coin = MakeImage("Coin");
    // Has a sprite beforehand, so that the outcome shows the missing name clearing it and not
    // merely leaving an empty image alone.
    missingShop->SetSprite(std::make_shared<platform::UISprite>("Old", nullptr, platform::Rect{0, 0, 1, 1}));
    UIExtension::SetSprite(gold, "Gold", "PublickIcon");
    UIExtension::SetSprite(missingIcon, "Nope", "PublickIcon");
    UIExtension::SetSprite(missingShop, "Nope", "Shop");
    // The last argument makes the image take the sprite's own size, here 8x4.
    UIExtension::SetSprite(coin, "Coin", "Shop", true);
    EXPECT_FALSE(gold->sprite());  // not before the atlas has arrived
    // One sprite from each atlas is awaited. The requests for missing names went to the same two
    // atlases and are expected to be settled by then too.
    ASSERT_TRUE(RunUntil([&] { return gold->sprite() && coin->sprite(); }));
    EXPECT_EQ(gold->sprite()->name(), "Gold");
    EXPECT_EQ(missingIcon->sprite()->name(), "Default");
    EXPECT_FALSE(missingShop->sprite());
    EXPECT_EQ(coin->rectTransform()->sizeDelta(), glm::vec2(8, 4));
    // The sprite refers to the whole atlas picture, 8 wide, although Gold itself covers 4.
    EXPECT_EQ(gold->sprite()->texture()->width(), 8);
}

TEST_F(Extensions, WorldSpritesFallBackToThePublicBackgroundsDefault) {
    AddAtlas("uiatlas/publickbk.spriteatlas.engine3d", "PublickBK", kIconTable);
    auto* renderer = SceneObject::Create("Flag")->AddComponent<platform::SpriteRenderer>();
    auto* other = SceneObject::Create("Other")->AddComponent<platform::SpriteRenderer>();
    // Both ask for a name that their atlas lacks. World sprites fall back to Default for PublickBK
    // but not for PublickIcon, the reverse of what the table alone would suggest, as both atlases
    // hold the same one.
    UIExtension::SetSpriteImage(renderer, "Nope", "PublickBK");
    UIExtension::SetSpriteImage(other, "Nope", "PublickIcon");
    ASSERT_TRUE(RunUntil([&] { return renderer->sprite() != nullptr; }));
    // Gives the second request time to finish, so that its empty sprite is a result and not just a
    // late arrival.
    StepGame(5);
    EXPECT_EQ(renderer->sprite()->textureRect().x, 0.0f);  // "Default"
    EXPECT_FALSE(other->sprite());
}

TEST_F(Extensions, AnImageGoneOrAnAtlasMissingKeepsWhatItHas) {
    Image* gone = MakeImage("Gone");
    UIExtension::SetSprite(gone, "Gold", "PublickIcon");
    // The image is destroyed while its sprite is still on the way; the arrival must cope with a
    // target that no longer exists.
    platform::DestroyImmediate(&gone->gameObject());
    Image* kept = MakeImage("Kept");
    auto old = std::make_shared<platform::UISprite>("Old", nullptr, platform::Rect{0, 0, 1, 1});
    kept->SetSprite(old);
    UIExtension::SetSprite(kept, "Gold", "NoSuchAtlas");
    Image* later = MakeImage("Later");
    UIExtension::SetSprite(later, "Gold", "PublickIcon");
    // Two requests for one image are open at the same time, and the later one decides what it
    // shows in the end.
    UIExtension::SetSprite(later, "Default", "PublickIcon");
    ASSERT_TRUE(RunUntil([&] { return later->sprite() && later->sprite()->name() == "Default"; }));
    // Leaves the request for the unknown atlas time to end before the old sprite is compared. A
    // missing atlas keeps the sprite, unlike a missing name in an atlas that exists.
    StepGame(10);
    EXPECT_EQ(kept->sprite(), old);
}

TEST_F(Extensions, TexturesBecomeSpritesAndRawImageTextures) {
    Image* banner = MakeImage("Banner");
    UIExtension::SetTexturesSprite(banner, "Banner", true);
    Image* none = MakeImage("None");
    UIExtension::SetTexturesSprite(none, "Nowhere");
    auto* raw = SceneObject::Create("Raw", nullptr, std::make_unique<platform::RectTransform>())
                    ->AddComponent<platform::RawImage>();
    auto loaded = UIExtension::SetTexturesAwait(raw, "Banner");
    // All three outcomes are awaited together: a sprite, a finished handle and a logged failure.
    // If the wait runs out, the three values printed show which one did not come.
    ASSERT_TRUE(
        RunUntil([&] { return banner->sprite() && loaded.isDone() && Logged("图片加载失败[Nowhere]"); }, 300))
        << !!banner->sprite() << loaded.isDone() << Logged("图片加载失败[Nowhere]");
    // The size comes from the 6x3 picture, since the call asked for it with true.
    EXPECT_EQ(banner->rectTransform()->sizeDelta(), glm::vec2(6, 3));
    ASSERT_TRUE(raw->texture());
    EXPECT_EQ(raw->texture()->height(), 3);
    EXPECT_EQ(raw->texture(), banner->sprite()->texture().shared());  // the loaded texture itself
}

TEST_F(Extensions, LightIsOneSharedMaterialSoTheLastBrightnessWins) {
    Image* first = MakeImage("First");
    Image* second = MakeImage("Second");
    UIExtension::SetLight(first, true, 2.0f);
    // Without a brightness the default of 1.5 applies. It is written to the material that both
    // images share, so it also replaces the 2.0 asked for by the first.
    UIExtension::SetLight(second, true);
    ASSERT_TRUE(first->material());
    EXPECT_EQ(first->material(), second->material());
    EXPECT_EQ(first->material()->shader(), "UI/Light");
    EXPECT_FLOAT_EQ(first->material()->GetFloat("_Bright"), 1.5f);
    // Switching off gives the image the default material back and leaves the shared one as it is
    // for other users.
    UIExtension::SetLight(first, false);
    EXPECT_EQ(first->material(), platform::Graphic::defaultGraphicMaterial());
    UIExtension::Setflash(second, true);
    EXPECT_EQ(second->material()->shader(), "UI/Flash");
    UIExtension::CloseAllLight(second);
    EXPECT_EQ(second->material(), platform::Graphic::defaultGraphicMaterial());
}

TEST_F(Extensions, GreyTurnsOutlinesOffAndBackOnAndTheMarkedGreyLeavesThem) {
    Image* top = MakeImage("Top");
    Image* child = MakeImage("Child", &top->transform());
    auto* outline = child->gameObject().AddComponent<platform::Outline>();
    outline->SetEnabled(false);
    // Grey is applied to the whole tree below the object, so the child's material and outline
    // change although only the top was named.
    UIExtension::SetGray(top->gameObject(), true);
    EXPECT_EQ(child->material()->shader(), "UI/Gray");
    EXPECT_FALSE(outline->enabled());
    UIExtension::SetGray(top->gameObject(), false);
    EXPECT_TRUE(outline->enabled());  // on again, though it was off before
    EXPECT_EQ(child->material(), platform::Graphic::defaultGraphicMaterial());
    // The marked grey uses another shader and does not touch outlines, which is why the child's
    // outline stays on.
    UIExtension::SetGrayByUIMark(top->gameObject(), true);
    EXPECT_EQ(top->material()->shader(), "UI/MarkGray");
    EXPECT_TRUE(outline->enabled());

    auto* button = top->gameObject().AddComponent<platform::Button>();
    // The button form covers the children as well, like the one for objects.
    UIExtension::SetGray(*button, true);
    EXPECT_EQ(child->material()->shader(), "UI/Gray");
}

TEST_F(Extensions, SmallShortcuts) {
    Image* image = MakeImage();
    UIExtension::SetAlpha(*image, 0.25f);
    EXPECT_FLOAT_EQ(image->color().a, 0.25f);
    // Red is checked to show that the other colour channels are left alone.
    EXPECT_FLOAT_EQ(image->color().r, 1.0f);
    auto* button = image->gameObject().AddComponent<platform::Button>();
    UIExtension::AlphaUnClick(*button);
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold(), 0.3f);

    auto* text = SceneObject::Create("Text", nullptr, std::make_unique<platform::RectTransform>())
                     ->AddComponent<platform::Text>();
    UIExtension::SetDefultFont(*text);
    ASSERT_TRUE(text->font());
    auto own = std::make_shared<platform::UIFont>("Own", std::vector<std::uint8_t>{1, 2, 3});
    // A font that is already set must survive the second call; the default is a filler for texts
    // without one. The fonts are compared by pointer, so the bytes do not matter.
    text->SetFont(own);
    UIExtension::SetDefultFont(*text);
    EXPECT_EQ(text->font(), own);

    MakeImage("A", &image->transform());
    MakeImage("B", &image->transform());
    // The children come back in the order in which they were attached.
    const auto children = UIExtension::GetChildrenTransform(image->gameObject());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1]->gameObject().name(), "B");
}

TEST_F(Extensions, ListItemsAreDisposedInOrderAndTheListEmptied) {
    std::vector<std::shared_ptr<ui::BaseItem>> items;
    // These references turn false once their object is destroyed, so they can be tested after the
    // items have let go of it.
    std::vector<platform::Ref<SceneObject>> objects;
    for (int i = 0; i < 2; ++i) {
        auto* object = SceneObject::Create("Item");
        object->AddComponent<ui::UIOutlet>();
        auto item = std::make_shared<ui::BaseItem>();
        item->InstantiateNoNewItem(*object);
        items.push_back(item);
        objects.emplace_back(object);
    }
    UIExtension::Dispose(items);
    EXPECT_TRUE(items.empty());
    // The list is empty straight after the call, while the objects are checked a frame later, when
    // their destruction has taken effect.
    RunFrames(1);
    EXPECT_FALSE(objects[0]);
    EXPECT_FALSE(objects[1]);
}

TEST_F(Extensions, RectangleCornersOnTheScreen) {
    auto* cameraObject = SceneObject::Create("Camera");
    // An orthographic size of 640 is half the view height, so 1280 units fill the 1280 px of the
    // screen and one unit is one pixel. Centred at (360, 640), the view begins at the world
    // origin, where the rectangle's middle lies.
    cameraObject->transform().SetPosition({360, 640, -10});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(640);
    auto* rect = MakeImage()->rectTransform();
    rect->SetSizeDelta({100, 50});
    const auto corners = UIExtension::GetRect4ScreenPointPoint(*rect, *camera);
    // The order is top left, bottom left, top right, bottom right. With a size of 100x50 around
    // screen point (0, 0), the corners lie 50 and 25 px away from it, partly off the screen; they
    // are not clamped.
    const glm::vec2 expected[] = {{-50, 25}, {-50, -25}, {50, 25}, {50, -25}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << i;
    }
}

}  // namespace
