/*
 * Checks that an image component shows the sprite its key names for the current language, loaded
 * asynchronously from an asset package. Set-up writes the package, runs the asset module until it
 * is ready, then starts the language module and hands it an image table. The tests wait for a
 * sprite that should arrive, and step a fixed while where nothing should change.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/GameFrameEntry.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIScreen.h"
#include "resources/AssetbundleModule.h"
#include "tests/resources/PackageFixture.h"
#include "ui/LangModule.h"
#include "ui/MLangImage.h"

namespace {

using framework::GameFrameEntry;
using ui::ELangType;
using ui::LangModule;

// A shop atlas of two sprites of different sizes, the asset package module running, and the language module
// with an image table whose Japanese entry names no atlas.
class MLangImageTest : public resources_testing::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        // The path and the preferences are global, so loaded values are dropped once the path
        // points into this test's folder; a language stored by another test could otherwise decide
        // the first sprite.
        platform::Application::SetPersistentDataPath(root + "/persistent");
        platform::PlayerPrefs::Unload();
        platform::UIScreen::SetSize({720, 1280});
        platform::PackageWriter atlas("uiatlas/shop.spriteatlas.engine3d");
        // Coin takes 8 of the 12 pixels of width and Gem the other 4, both 4 high, so the size
        // tells the two apart.
        atlas.AddAtlas(
            "Shop", "Shop.png", resources_testing::PngOf(12, 4), "Shop.spriteatlas",
            R"({"sprites": [{"name": "Coin", "rect": [0, 0, 8, 4]}, {"name": "Gem", "rect": [8, 0, 4, 4]}]})");
        AddPackage(atlas);
        AddManifest({});
        auto& assets = GameFrameEntry::GetModule<resources::AssetbundleModule>();
        bool ready = false;
        GameFrameEntry::Initialize(assets, [&] { ready = true; });
        // The asset module reports back through its callback, so the game is stepped until then,
        // before a sprite is asked for.
        ASSERT_TRUE(RunUntil([&] { return ready; }, 600));
        auto& lang = GameFrameEntry::GetModule<LangModule>();
        GameFrameEntry::Initialize(lang, {});
        GameFrameEntry::Start();
        ui::ImageData row;
        row.id = "icon";
        row.zh_cn = {"Coin", "Shop"};
        row.en = {"Gem", "Shop"};
        row.ja = {"Gem", ""};
        ui::ImageData other;
        other.id = "other";
        other.zh_cn = {"Gem", "Shop"};
        lang.SetImageData({{"icon", row}, {"other", other}});
        // Lets SetLangType accept JA as well as EN and ZH_CN.
        LangModule::LangLibraryStatic = static_cast<ui::LocalELangLibrary>(-1);
    }
    void TearDown() override {
        PackageTest::TearDown();
        platform::PlayerPrefs::Unload();
        platform::Application::SetPersistentDataPath("");
    }

    // An active image of 1 × 1 carrying the component with that key.
    ui::MLangImage* Icon(const std::string& key, bool autoSetSize = true) {
        auto* object =
            platform::SceneObject::Create("Icon", nullptr, std::make_unique<platform::RectTransform>());
        object->SetActive(false);
        auto* image = object->AddComponent<platform::Image>();
        // 1 by 1 matches neither sprite, so a resize is visible.
        image->rectTransform()->SetSizeDelta({1, 1});
        auto* component = object->AddComponent<ui::MLangImage>();
        component->key = key;
        component->autoSetSize = autoSetSize;
        // Activation starts the load, so key and autoSetSize have to be set by now.
        object->SetActive(true);
        return component;
    }
    static std::string SpriteOf(ui::MLangImage& icon) {
        const auto& sprite = icon.Target()->sprite();
        return sprite ? sprite->name() : std::string();
    }
    bool Shows(ui::MLangImage& icon, const std::string& name) {
        return RunUntil([&] { return SpriteOf(icon) == name; }, 600);
    }
    static LangModule& Lang() { return GameFrameEntry::GetModule<LangModule>(); }
};

TEST_F(MLangImageTest, TheSpriteOfTheKeyArrivesAndSizesTheImage) {
    auto* sized = Icon("icon");
    auto* kept = Icon("icon", false);
    ASSERT_TRUE(Shows(*sized, "Coin"));
    ASSERT_TRUE(Shows(*kept, "Coin"));
    EXPECT_EQ(sized->Target()->rectTransform()->sizeDelta(), glm::vec2(8, 4));
    EXPECT_EQ(kept->Target()->rectTransform()->sizeDelta(), glm::vec2(1, 1));
}

TEST_F(MLangImageTest, ARefreshAfterAChangeOfLanguageShowsTheNewSpriteUnlessItNamesNoAtlas) {
    auto* icon = Icon("icon");
    ASSERT_TRUE(Shows(*icon, "Coin"));
    Lang().SetLangType(ELangType::EN);
    icon->Refresh();
    ASSERT_TRUE(Shows(*icon, "Gem"));
    Lang().SetLangType(ELangType::ZH_CN);
    Lang().SetLangType(ELangType::JA);
    icon->Refresh();
    // There is no event to wait for when nothing should load, so the game runs on for a while in
    // which a wrong sprite could arrive.
    StepGame(30);
    EXPECT_EQ(SpriteOf(*icon), "Gem");
}

TEST_F(MLangImageTest, AKeyWithoutARowKeepsTheSpriteAndANewKeyShowsItsOwn) {
    auto* icon = Icon("icon");
    ASSERT_TRUE(Shows(*icon, "Coin"));
    icon->SetKey("missing");
    icon->Refresh();
    StepGame(30);
    EXPECT_EQ(SpriteOf(*icon), "Coin");
    // SetKey starts the load by itself: no Refresh follows, and Gem can come just from the new
    // row.
    icon->SetKey("other");
    EXPECT_TRUE(Shows(*icon, "Gem"));
    EXPECT_EQ(icon->Key(), "other");
}

}  // namespace
