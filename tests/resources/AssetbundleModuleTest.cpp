/*
 * Checks how the asset module, the load helper and the atlas loader turn short paths such as
 * "Effects/Boom" into packages and assets. The fixture writes small packages, the module is
 * started through GameFrameEntry, and then the game is stepped until a task is done or a callback
 * has run. AssetPackageManager's reference counts serve as the witness for caching: a count that
 * stays at 1 means the result was reused, while a count of 2 means the package was asked for
 * again. The module has to be initialised before something is loaded, which is why the loading
 * tests begin with Start().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/GameFrameEntry.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Task.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/SpriteAtlasManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "resources/AssetPackageManager.h"
#include "resources/AssetbundleModule.h"
#include "resources/AtlasLoader.h"
#include "resources/LoadHelper.h"
#include "tests/resources/PackageFixture.h"

namespace {

using AssetPackages::AssetPackageManager;
using framework::GameFrameEntry;
using platform::AssetRef;
using resources::AssetbundleModule;
using resources::LoadHelper;
using resources_testing::PackageTest;
using resources_testing::PngOf;
using testing::HasSubstr;

// The two rectangles lie side by side, Coin over x 0 to 3 and Gem over x 4 to 7, and together they
// cover the 8 by 4 image that AddAtlas writes.
constexpr const char* kAtlasTable =
    R"({"sprites": [{"name": "Coin", "rect": [0, 0, 4, 4]}, {"name": "Gem", "rect": [4, 0, 4, 4]}]})";

class AssetModule : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        platform::PackageWriter boom("effects/boom.template.engine3d");
        boom.AddAsset("Boom", platform::AssetType::Template, "Boom.template", R"({"name": "Boom"})");
        AddPackage(boom);
        platform::PackageWriter click("sound/click.mp3.engine3d");
        // 800 samples at 8000 per second last 0.1 seconds, the length the load test expects of
        // this clip.
        click.AddAsset("Click", platform::AssetType::AudioClip, "Click.wav",
                       resources_testing::WavOf(8000, 800));
        AddPackage(click);
        platform::PackageWriter glow("materials/fx/glow.mat.engine3d");
        glow.AddAsset("Glow", platform::AssetType::Material, "Glow.mat", R"({"shader": "UI/Light"})");
        AddPackage(glow);
        AddAtlas("uiatlas/common/icons.spriteatlas.engine3d", "Icons");
        platform::PackageWriter level("scene/scenes/level1.engine.engine3d");
        level.AddScene("Level1", "Scenes/Level1.engine", "Level1.engine",
                       R"({"roots": [{"name": "Ground"}]})");
        AddPackage(level);
        AddManifest({});
    }

    // The atlas name also names the image and the atlas asset inside the package, while the
    // package path is free. Two packages can therefore hold atlases that are both called "Icons",
    // which the cache test needs.
    void AddAtlas(const std::string& package, const std::string& name) {
        platform::PackageWriter atlas(package);
        atlas.AddAtlas(name, name + ".png", PngOf(8, 4), name + ".spriteatlas", kAtlasTable);
        AddPackage(atlas);
    }

    // Steps the game until the module has called back. Because the function returns a reference it
    // uses EXPECT, so a start that does not finish is recorded as a failure and the test still
    // goes on with the module.
    AssetbundleModule& Start() {
        auto& module = GameFrameEntry::GetModule<AssetbundleModule>();
        GameFrameEntry::Initialize(module, [this] { ++initialised; });
        EXPECT_TRUE(RunUntil([&] { return initialised > 0; }, 600));
        return module;
    }

    // Steps the game until the task is done and then takes its result. A failed task throws from
    // Result(), and the tests that expect an exception rely on it passing through here.
    template <class T>
    T Await(platform::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.isDone(); }));
        return task.Result();
    }

    // Counts the callbacks. The first test adds 1 for one callback and 10 for the other, so the
    // sum tells which of them ran.
    int initialised = 0;
};

TEST_F(AssetModule, InitialisesOnceTheManifestIsInstalledAndAgainAtOnce) {
    auto& module = GameFrameEntry::GetModule<AssetbundleModule>();
    GameFrameEntry::Initialize(module, [this] { ++initialised; });
    // Stops at the step on which the manifest object appears. The callback has not run at that
    // moment; it follows within the next two steps.
    ASSERT_TRUE(
        RunUntil([] { return static_cast<bool>(AssetPackageManager::AssetPackageManifestObject()); }));
    EXPECT_EQ(initialised, 0);
    StepGame(2);
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(module.IsInited);
    EXPECT_TRUE(Logged("AssetbundleModule初始化完成"));
    EXPECT_EQ(AssetPackageManager::logMode(), AssetPackages::LogMode::JustErrors);
    // No step follows this call, so a module that is already initialised has to call back before
    // Initialize returns: 1 + 10 = 11.
    GameFrameEntry::Initialize(module, [this] { initialised += 10; });
    EXPECT_EQ(initialised, 11);
}

TEST_F(AssetModule, AManifestThatDoesNotLoadIsAFailure) {
    // Without this entry the manifest cannot be had. The failure shows as a log line and a
    // callback that stays away, not as an exception.
    services->entries.erase(kGame);
    auto& module = GameFrameEntry::GetModule<AssetbundleModule>();
    GameFrameEntry::Initialize(module, [this] { ++initialised; });
    StepGame(20);
    EXPECT_EQ(initialised, 0);
    EXPECT_FALSE(module.IsInited);
    EXPECT_TRUE(Logged("AssetbundleModule初始化失败"));
}

TEST_F(AssetModule, LoadsFindTheirPackageAndAssetByTheNameRules) {
    auto& module = Start();
    // The path is lower-cased and completed by the kind of load: "Effects/Boom" becomes
    // "effects/boom.template.engine3d", and its last part, "Boom", names the asset. LoadMaterial
    // also puts "materials/" in front and LoadSpriteAtlas "uiatlas/", whereas LoadAsset is given
    // the extension and the asset name by its caller.
    const auto boom = Await(module.LoadPrefab("Effects/Boom"));
    ASSERT_TRUE(boom);
    // The suffix shows that the caller gets an instance and not the template itself.
    EXPECT_EQ(boom->name(), "Boom(Clone)");
    const auto click = Await(module.LoadAsset<platform::AudioClip>("Sound/Click.mp3", "Click"));
    ASSERT_TRUE(click);
    EXPECT_FLOAT_EQ(click->length(), 0.1f);
    const auto glow = Await(module.LoadMaterial("Fx/Glow"));
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->shader(), "UI/Light");
    const auto icons = Await(module.LoadSpriteAtlas("Common/Icons"));
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->spriteCount(), 2);

    std::vector<float> progress;
    auto scene = module.LoadScene("Scenes/Level1", false, [&](float p) { progress.push_back(p); });
    ASSERT_TRUE(RunUntil([&] { return scene.isDone(); }));
    // Called for its effect: a load that failed would throw here instead of returning.
    scene.Result();
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "Level1");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(Logged("当前场景 Level1"));
}

// One call leaves the asset name out and the other gives "Boom", which is also what the path
// yields, so both mean the same template. The instances differ, but the package is referenced
// once.
TEST_F(AssetModule, ASecondInstanceComesFromTheCachedTemplate) {
    auto& module = Start();
    const auto first = Await(module.LoadPrefab("Effects/Boom"));
    const auto second = Await(module.LoadPrefab("Effects/Boom", "Boom"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(AssetPackageManager::ReferenceCount("effects/boom.template.engine3d"), 1);
}

// A missing asset gives a null reference and a log line with the completed package path. The
// failure is not remembered: the second call goes back to the package, which raises the count from
// 1 to 2.
TEST_F(AssetModule, AFailedLoadIsLoggedAndAskedAgainNextTime) {
    auto& module = Start();
    EXPECT_FALSE(Await(module.LoadAsset<platform::Material>("Materials/Fx/Glow.mat", "Nothing")));
    EXPECT_TRUE(Logged("加载资源失败:materials/fx/glow.mat.engine3d  AssName:Nothing"));
    EXPECT_FALSE(Await(module.LoadAsset<platform::Material>("Materials/Fx/Glow.mat", "Nothing")));
    EXPECT_EQ(AssetPackageManager::ReferenceCount("materials/fx/glow.mat.engine3d"), 2);

    // A template that does not load reaches the awaiting caller as a failure; the callback form stays quiet.
    EXPECT_THROW(Await(module.LoadPrefab("Effects/None")), std::runtime_error);
    bool called = false;
    module.SynLoadPrefab("Effects/None", [&](platform::SceneObject*) { called = true; });
    StepGame(5);
    EXPECT_FALSE(called);
}

// Both callbacks write to locals of this test by reference, so the wait must cover the two of them
// before the locals go out of scope.
TEST_F(AssetModule, TheCallbackFormsDeliverTheSameResults) {
    auto& module = Start();
    AssetRef<platform::Material> glow;
    std::string scene;
    module.SynLoadMaterial("Fx/Glow", [&](AssetRef<platform::Material> m) { glow = m; });
    module.SynLoadScene("Scenes/Level1", false, [&](const std::string& name) { scene = name; });
    ASSERT_TRUE(RunUntil([&] { return glow && !scene.empty(); }));
    EXPECT_EQ(scene, "Level1");
}

using Helper = AssetModule;

// ResetLoadId sets the last id given out. From 2147483645 the next is 2147483646; the largest int,
// 2147483647, is left out and counting goes on at 0.
TEST_F(Helper, LoadIdsRunUpToTheLargestButOneThenStartAtZero) {
    LoadHelper::ResetLoadId(2147483645);
    EXPECT_EQ(LoadHelper::NextLoadId(), 2147483646);
    EXPECT_EQ(LoadHelper::NextLoadId(), 0);
    EXPECT_EQ(LoadHelper::NextLoadId(), 1);
}

// Sprites are cached by their whole path: two files of one name in different folders stay two sprites.
TEST_F(Helper, SpritesOfTheSameFileNameInDifferentFoldersStayApart) {
    platform::PackageWriter icons("textures/icons/gold.png.engine3d");
    icons.AddAsset("Gold", platform::AssetType::Texture2D, "Gold.png", PngOf(2, 2));
    AddPackage(icons);
    platform::PackageWriter shop("textures/shop/gold.png.engine3d");
    shop.AddAsset("Gold", platform::AssetType::Texture2D, "Gold.png", PngOf(6, 3));
    AddPackage(shop);
    Start();
    const auto fromIcons = Await(LoadHelper::LoadSprite("Icons/Gold"));
    const auto fromShop = Await(LoadHelper::LoadSprite("Shop/Gold"));
    ASSERT_TRUE(fromIcons && fromShop);
    EXPECT_EQ(fromIcons->rect().width, 2);
    EXPECT_EQ(fromShop->rect().width, 6);
    // Sprites made from a texture have their pivot in the corner, not in the middle.
    EXPECT_EQ(fromIcons->pivot(), glm::vec2(0, 0));
    // The same reference comes back, so this answer is taken from the cache.
    EXPECT_EQ(Await(LoadHelper::LoadSprite("Icons/Gold")), fromIcons);
    // LoadSprite adds "textures/" and ".png" itself, while LoadSpriteForAll expects the whole path
    // with its extension.
    EXPECT_EQ(Await(LoadHelper::LoadSpriteForAll("Textures/Shop/Gold.png"))->rect().width, 6);
    // A path without an extension is refused by the call itself, before there is a task to await.
    // A file that does not exist is reported through the task, hence the Await on the next line.
    EXPECT_THROW(LoadHelper::LoadSpriteForAll("Textures/Shop/Gold"), std::invalid_argument);
    EXPECT_THROW(Await(LoadHelper::LoadSprite("Icons/Silver")), std::runtime_error);
}

TEST_F(Helper, SoundsAndAssetsAreNamedAfterTheirFile) {
    platform::PackageWriter items("data/config/items.json.engine3d");
    items.AddAsset("Items", platform::AssetType::TextAsset, "Items.json", "[1, 2]");
    AddPackage(items);
    platform::PackageWriter audio("audio/click.mp3.engine3d");
    audio.AddAsset("Click", platform::AssetType::AudioClip, "Click.wav", resources_testing::WavOf(8000, 400));
    AddPackage(audio);
    Start();
    EXPECT_TRUE(Await(LoadHelper::LoadSound("Audio/Click.mp3")));

    std::vector<std::string> order;
    int delivered = -1;
    LoadHelper::LoadAsset<platform::TextAsset>(
        "Data/Config/Items.json",
        [&](int id, AssetRef<platform::TextAsset> text) {
            order.push_back("callback");
            delivered = id;
            EXPECT_EQ(text->text(), "[1, 2]");
        },
        [&](int id) { order.push_back("id " + std::to_string(id)); });
    // Nothing has been stepped yet, so the id callback must have run inside LoadAsset. A caller
    // thus knows the id before the asset arrives under it.
    EXPECT_EQ(order, std::vector<std::string>{"id 1"});
    ASSERT_TRUE(RunUntil([&] { return delivered >= 0; }));
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(order.back(), "callback");
}

TEST_F(Helper, AtlasTexturesAreCutPerAtlasAndSprite) {
    AddAtlas("uiatlas/shop/icons.spriteatlas.engine3d", "Icons");
    Start();
    // Nothing is cached for a missing atlas: a later call asks again.
    EXPECT_FALSE(Await(LoadHelper::LoadTexture2DForAtlas("Missing/Atlas", "Coin")));
    EXPECT_FALSE(Await(LoadHelper::LoadTexture2DForAtlas("Missing/Atlas", "Coin")));
    EXPECT_EQ(AssetPackageManager::ReferenceCount("uiatlas/missing/atlas.spriteatlas.engine3d"), 2);

    // Both atlases are called "Icons" and both hold a "Gem". A cache keyed by those names alone
    // would hand out the first texture twice, so the atlas path has to be part of the key.
    const auto common = Await(LoadHelper::LoadTexture2DForAtlas("Common/Icons", "Gem"));
    const auto shop = Await(LoadHelper::LoadTexture2DForAtlas("Shop/Icons", "Gem"));
    ASSERT_TRUE(common && shop);
    EXPECT_NE(common, shop);
    // The texture is cut to Gem's 4 by 4 rectangle, so its column 0 is column 4 of the atlas
    // image.
    EXPECT_EQ(common->width(), 4);
    EXPECT_EQ(common->GetPixel(0, 0), glm::u8vec4(40, 0, 7, 255));
    EXPECT_EQ(Await(LoadHelper::LoadTexture2DForAtlas("Common/Icons", "Gem")), common);
    // A sprite the atlas does not hold gives null, as a missing atlas does, and no exception.
    EXPECT_FALSE(Await(LoadHelper::LoadTexture2DForAtlas("Common/Icons", "Ruby")));
}

class Atlases : public AssetModule {};

// Follows an atlas request through the engine's manager to the loader and back, then calls the
// loader directly, and at last switches it off.
TEST_F(Atlases, AnEnabledLoaderAnswersTheEnginesRequestsFromThePackages) {
    Start();
    auto* host = platform::SceneObject::Create("Atlases");
    auto* loader = host->AddComponent<resources::AtlasLoader>();
    AssetRef<platform::SpriteAtlas> delivered;
    platform::SpriteAtlasManager::RequestAtlas(
        "Common/Icons", [&](AssetRef<platform::SpriteAtlas> atlas) { delivered = atlas; });
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(delivered); }));
    // The tag is the atlas's own name, not the path it was requested by.
    EXPECT_EQ(delivered->tag(), "Icons");

    int answers = 0;
    // A repeated request gets the same atlas, and the reference count below stays at 1 because the
    // package is not loaded again.
    loader->OnAtlasRequested("Common/Icons", [&](AssetRef<platform::SpriteAtlas> atlas) {
        EXPECT_EQ(atlas, delivered);
        ++answers;
    });
    ASSERT_TRUE(RunUntil([&] { return answers == 1; }));
    EXPECT_EQ(AssetPackageManager::ReferenceCount("uiatlas/common/icons.spriteatlas.engine3d"), 1);

    bool missing = false;
    // The callback runs for an unknown atlas too and gets null, so a requester is not left
    // waiting.
    loader->OnAtlasRequested("Nowhere", [&](AssetRef<platform::SpriteAtlas> atlas) { missing = !atlas; });
    ASSERT_TRUE(RunUntil([&] { return missing; }));

    // A disabled loader no longer listens. The manager then answers the request with null before
    // RequestAtlas returns, which is why no step is needed before the check.
    loader->SetEnabled(false);
    bool answered = false;
    platform::SpriteAtlasManager::RequestAtlas(
        "Shop/Icons", [&](AssetRef<platform::SpriteAtlas> atlas) { answered = !atlas; });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(Logged("SpriteAtlasManager.atlasRequested wasn't listened to while Shop/Icons requested."));
}

}  // namespace
