#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/AppSetting.h"
#include "framework/EngineFolders.h"
#include "framework/ExtensionMethods.h"
#include "framework/GameFrameEntry.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/UIScreen.h"
#include "resources/AssetbundleModule.h"
#include "resources/ResourcesModule.h"
#include "resources/VersionMondule.h"
#include "tests/resources/PackageFixture.h"
#include "ui/ConfirmTips.h"
#include "ui/UIExtension.h"
#include "ui/UIModule.h"

namespace {

using framework::GameFrameEntry;

const std::string kStreaming = std::string(QUELLMOOR_BINARY_DIR) + "/app/StreamingAssets";

// The streaming folder the build packed from content/: the boot scene's canvas, the UI root from its
// package and the built-in dialogs, as the game meets them.
class PackedUI : public resources_testing::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        ASSERT_TRUE(std::filesystem::exists(kStreaming + "/" + platform::Resources::kArchiveFileName))
            << "the build packs content/ there";
        platform::UIScreen::SetSize({720, 1280});
        framework::EngineFolders::Set({root + "/app/Data", root + "/persistent", kStreaming});
        framework::AppSetting::SetMineGameName("Quellmoor");
        resources::ResourcesModule::bundleServices.reset();
        ASSERT_TRUE(platform::Resources::Mount(kStreaming));
        Boot();
    }
    void TearDown() override {
        ui::ConfirmTips::Reset();
        ui::UIModule::OpenUIStack().clear();
        platform::Resources::Unmount();
        PackageTest::TearDown();
    }

    // The boot scene's order: each module once the one before has called back, then the scene and the UI.
    void Boot() {
        for (framework::GameFrameModule* module : std::vector<framework::GameFrameModule*>{
                 &GameFrameEntry::GetModule<resources::VersionMondule>(),
                 &GameFrameEntry::GetModule<resources::AssetbundleModule>(),
                 &GameFrameEntry::GetModule<resources::ResourcesModule>()}) {
            bool done = false;
            GameFrameEntry::Initialize(*module, [&] { done = true; });
            ASSERT_TRUE(RunUntil([&] { return done; }, 600));
        }
        GameFrameEntry::Start();
        bool loaded = false;
        GameFrameEntry::GetModule<resources::ResourcesModule>().LoadScene(
            "GameFrameworkLoad", [&](const std::shared_ptr<resources::ResourcesInfo>&) { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }, 600));
        bool ui = false;
        GameFrameEntry::Initialize(UI(), [&] { ui = true; });
        ASSERT_TRUE(RunUntil([&] { return ui; }, 600));
    }

    static ui::UIModule& UI() { return GameFrameEntry::GetModule<ui::UIModule>(); }

    std::shared_ptr<platform::Texture2D> Shot(const std::string& name) {
        const std::string path = std::string(QUELLMOOR_BINARY_DIR) + "/" + name;
        if (!platform::Screenshot::Capture(path, 720, 1280)) return nullptr;
        std::ifstream file(path, std::ios::binary);
        const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file), {}};
        std::string error;
        return platform::Texture2D::DecodePNG(name, png, error);
    }
};

TEST_F(PackedUI, TheBootSceneCarriesTheCanvasAndTheRootItsNodes) {
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "GameFrameworkLoad");
    ASSERT_TRUE(UI().canvas);
    ASSERT_TRUE(UI().UICamera);
    // The canvas stands before its camera, so that world points map into it through that camera.
    EXPECT_FALSE(UI().Canvas()->drawsAsOverlay());
    EXPECT_EQ(UI().Canvas()->camera(), UI().UICamera.get());
    EXPECT_TRUE(framework::AppSetting::IsPortrait);  // the canvas adapts to the portrait design
    for (const char* node : {"UIMain", "UIWindow", "UIPopup", "UITip", "UIAlert", "UIStory", "UIMessage"})
        EXPECT_EQ(UI()._GetUINode(node)->gameObject().name(), node);
    ASSERT_TRUE(UI().Loading());
    EXPECT_FALSE(framework::ExtensionMethods::IsVisible(*UI().Loading()));
    EXPECT_FALSE(Logged("No sprite named"));
}

TEST_F(PackedUI, TheRootsLoadingOverlayDimsTheScreenAroundItsSpinnerCard) {
    framework::ExtensionMethods::SetVisible(*UI().Loading(), true);
    auto* card = UI().Loading()->transform().Find("Card")->gameObject().GetComponent<platform::Image>();
    ASSERT_TRUE(card->sprite()) << "the skin's sprites come from the built-in atlas";
    RunFrames(1);
    const auto shot = Shot("loading-overlay.png");
    ASSERT_TRUE(shot);
    const auto at = [&](int x, int y) { return shot->GetPixel(x, 1279 - y); };
    // Dimmed background: darker than the camera's clear colour.
    EXPECT_LT(at(40, 40).b, 121);
    // The card in the middle is the dark skin colour, the spinner's dots white above it.
    const auto middle = at(360, 640 + 80);
    EXPECT_LT(middle.r, 80);
    EXPECT_GT(middle.b, middle.g);
}

TEST_F(PackedUI, TheConfirmDialogOverTheLoadingOverlay) {
    ASSERT_TRUE(platform::SortingLayer::Load(std::string(QUELLMOOR_SOURCE_DIR) +
                                             "/content/settings/SortingLayers.json"));
    ui::ConfirmTips::ShowLoadingUI();
    ui::ConfirmTips::ShowConfirm(
        "您有一笔未完成的订单，是否继续购买？", [] {}, [] {});
    RunFrames(1);
    const auto shot = Shot("confirm-over-loading.png");
    ASSERT_TRUE(shot);
    const auto at = [&](int x, int y) { return shot->GetPixel(x, 1279 - y); };
    // Both dims over the camera's clear colour.
    EXPECT_LT(at(20, 20).b, 60);
    EXPECT_LT(at(700, 1260).b, 60);
    // A cream panel in the middle, with nothing in the single button's place between the two buttons.
    for (const auto& point : {glm::ivec2(120, 820), glm::ivec2(600, 470), glm::ivec2(360, 520)}) {
        const auto panel = at(point.x, point.y);
        EXPECT_GT(panel.r, 220) << point.x << "," << point.y;
        EXPECT_GT(panel.g, 200) << point.x << "," << point.y;
        EXPECT_GT(panel.r, panel.b) << point.x << "," << point.y;
    }
    // The confirm button on the right is green, the cancel button on the left red.
    const auto confirm = at(500 + 80, 520);
    EXPECT_GT(confirm.g, confirm.r + 40);
    const auto cancel = at(220 - 80, 520);
    EXPECT_GT(cancel.r, cancel.g + 60);
    // The message is dark type on the panel: count its pixels over the content rectangle.
    int ink = 0;
    for (int y = 600; y < 800; ++y)
        for (int x = 100; x < 620; ++x) ink += at(x, y).r < 140 ? 1 : 0;
    EXPECT_GT(ink, 2000);
    // The button labels are light type on the buttons.
    int label = 0;
    for (int y = 500; y < 540; ++y)
        for (int x = 440; x < 560; ++x) label += at(x, y).r > 240 && at(x, y).b > 240 ? 1 : 0;
    EXPECT_GT(label, 150);

    // The one-button form: a blue button in the middle, long Latin text wrapped inside the panel.
    ui::ConfirmTips::ShowConfirm(
        "The connection to the server was lost. Please check your network and try again.",
        ui::GameFrameWorkLang::GameFrameWorkLangKey::Login_Reconnect, [] {});
    RunFrames(1);
    const auto single = Shot("confirm-reconnect.png");
    ASSERT_TRUE(single);
    const auto button = single->GetPixel(360 + 100, 1279 - 520);
    EXPECT_GT(button.b, button.r + 40);
    const auto left = single->GetPixel(220 - 80, 1279 - 520);
    EXPECT_GT(left.r, 220) << "no cancel button";
}

TEST_F(PackedUI, ThePackedAtlasesGiveTheirSpritesAndTheirDefaults) {
    struct Case {
        const char* atlas;
        const char* sprite;
        const char* shown;
    };
    const Case cases[] = {{"PublickIcon", "Gold", "Gold"},
                          {"PublickIcon", "NoSuchIcon", "Default"},
                          {"PublickBK", "Default", "Default"},
                          {"ItemIcon", "Arrow", "Arrow"},
                          {"ItemIcon", "Default", "Default"}};
    std::vector<platform::Image*> images;
    for (const Case& c : cases) {
        auto* object =
            platform::SceneObject::Create(c.sprite, nullptr, std::make_unique<platform::RectTransform>());
        object->transform().SetParent(UI()._GetUINode("UIMain"), false);
        images.push_back(object->AddComponent<platform::Image>());
        ui::UIExtension::SetSprite(images.back(), c.sprite, c.atlas, true);
    }
    ASSERT_TRUE(RunUntil(
        [&] { return std::all_of(images.begin(), images.end(), [](auto* i) { return i->sprite(); }); }, 600));
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i]->sprite()->name(), cases[i].shown) << cases[i].atlas << "/" << cases[i].sprite;
        EXPECT_GT(images[i]->rectTransform()->sizeDelta().x, 8.0f) << "a sprite of a real size";
    }
}

}  // namespace
