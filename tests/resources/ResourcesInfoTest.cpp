/*
 * Writes small packages, wraps them in a ResourcesInfo and checks what the info hands out: scene
 * copies, sprites, textures cut from an atlas, typed arguments and the effects of Unload. InfoOf
 * opens the package and marks the info ready, which lets these tests run without the resources
 * module. Sprites and textures are kept by the info once made, so repeated requests are compared
 * by identity.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "platform/SceneObject.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/SpriteAtlas.h"
#include "resources/ResourcesInfo.h"
#include "tests/resources/PackageFixture.h"

namespace {

using resources::ResourcesInfo;
using resources_testing::PackageTest;
using resources_testing::PngOf;

class Info : public PackageTest {
protected:
    // An info over a package whose first asset is the main one.
    std::shared_ptr<ResourcesInfo> InfoOf(const platform::PackageWriter& writer) {
        auto info = std::make_shared<ResourcesInfo>();
        // Opened directly from the path that AddPackage answers, with no loader in between.
        info->SetAssetPackage(platform::AssetPackage::LoadFromFile(AddPackage(writer)));
        info->SetIsReady(true);
        return info;
    }
};

TEST_F(Info, InstantiatedCopiesAreNamedLikeTheTemplate) {
    platform::PackageWriter writer("hero.template.engine3d");
    writer.AddAsset("Hero", platform::AssetType::Template, "Hero.template",
                    R"({"name": "Knight", "children": [{"name": "Bow"}]})");
    const auto info = InfoOf(writer);
    platform::SceneObject* inactive = info->Instantiate(false);
    ASSERT_TRUE(inactive);
    // The name comes from the template's own text, "Knight", and not from the asset name "Hero";
    // no suffix is added for a copy.
    EXPECT_EQ(inactive->name(), "Knight");
    EXPECT_FALSE(inactive->activeSelf());
    EXPECT_EQ(inactive->transform().childCount(), 1);

    // glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
    platform::SceneObject* placed = info->Instantiate({1, 2, 3}, glm::quat(1, 0, 0, 0), true);
    ASSERT_TRUE(placed);
    EXPECT_NE(placed, inactive);
    EXPECT_TRUE(placed->activeSelf());
    EXPECT_EQ(placed->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(placed->name(), "Knight");
}

TEST_F(Info, AnInfoThatIsNotReadyOrHoldsNoTemplateMakesNoCopy) {
    const auto texts = InfoOf(resources_testing::TextPackage("t.engine3d", {"A"}));
    // The main asset is a text, so these requests answer null and do not throw.
    EXPECT_FALSE(texts->Instantiate());
    EXPECT_FALSE(texts->LoadSprite(0.5f, 0.5f));
    EXPECT_FALSE(texts->LoadTextureForAtlas("Coin"));
    texts->SetIsReady(false);
    // Given the same package but not marked ready: holding a package alone is not enough for
    // mainObject.
    ResourcesInfo fresh;
    fresh.SetAssetPackage(texts->MyAssetPackage());
    EXPECT_FALSE(fresh.mainObject());
}

TEST_F(Info, ASpriteOverTheMainTextureIsMadeOnce) {
    platform::PackageWriter writer("gold.png.engine3d");
    writer.AddAsset("Gold", platform::AssetType::Texture2D, "Gold.png", PngOf(4, 2));
    const auto info = InfoOf(writer);
    const auto sprite = info->LoadSprite(0.5f, 0.0f);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "Gold");
    EXPECT_EQ(sprite->rect(), (platform::Rect{0, 0, 4, 2}));
    EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f, 0.0f));
    // The pivot counts only in the first call: this one asks for (1, 1) and gets the kept sprite,
    // whose pivot is (0.5, 0).
    EXPECT_EQ(info->LoadSprite(1.0f, 1.0f), sprite);
}

// Each sprite of the atlas gets its own texture, with the pixels of its own rectangle.
TEST_F(Info, TexturesCutFromTheMainAtlasFollowTheSpriteAsked) {
    platform::PackageWriter writer("icons.spriteatlas.engine3d");
    writer.AddAtlas(
        "Icons", "Icons.png", PngOf(8, 4), "Icons.spriteatlas",
        R"({"sprites": [{"name": "Coin", "rect": [0, 0, 4, 4]}, {"name": "Gem", "rect": [4, 1, 3, 2]}]})");
    const auto info = InfoOf(writer);
    const auto coin = info->LoadTextureForAtlas("Coin");
    const auto gem = info->LoadTextureForAtlas("Gem");
    ASSERT_TRUE(coin && gem);
    EXPECT_NE(coin, gem);
    EXPECT_EQ(gem->width(), 3);
    EXPECT_EQ(gem->height(), 2);
    // The test image holds 10 times x in red and 10 times y in green. Gem starts at (4, 1), so its
    // pixel (0, 0) is atlas pixel (4, 1) with 40 and 10, and its pixel (2, 1) is atlas pixel (6,
    // 2) with 60 and 20.
    EXPECT_EQ(gem->GetPixel(0, 0), glm::u8vec4(40, 10, 7, 255));
    EXPECT_EQ(gem->GetPixel(2, 1), glm::u8vec4(60, 20, 7, 255));
    EXPECT_EQ(coin->GetPixel(3, 3), glm::u8vec4(30, 30, 7, 255));
    EXPECT_EQ(info->LoadTextureForAtlas("Coin"), coin);
    EXPECT_FALSE(info->LoadTextureForAtlas("Missing"));
}

TEST_F(Info, ArgumentsAreFoundByTypeOrByPlace) {
    ResourcesInfo info;
    EXPECT_FALSE(info.GetArg<int>());
    EXPECT_FALSE(info.GetArg<int>(0));
    // Without a place, the first argument of the type is found, so int gives 7 and not 8. With a
    // place, an empty value (0) or one past the end (4) gives nothing, but a value of another type
    // (1) throws.
    info.args = {std::any(), std::string("s"), 7, 8};
    EXPECT_EQ(info.GetArg<int>(), 7);
    EXPECT_EQ(info.GetArg<std::string>(), "s");
    EXPECT_FALSE(info.GetArg<double>());
    EXPECT_EQ(info.GetArg<int>(3), 8);
    EXPECT_FALSE(info.GetArg<int>(0));
    EXPECT_FALSE(info.GetArg<int>(4));
    EXPECT_THROW(info.GetArg<int>(1), std::bad_any_cast);
}

TEST_F(Info, UnloadLetsGoAndTellsItsCreatorOnlyWhenAsked) {
    const auto info = InfoOf(resources_testing::TextPackage("t.engine3d", {"A"}));
    info->args = {1};
    int told = 0;
    info->onUnloaded = [&told](ResourcesInfo&) { ++told; };
    ASSERT_TRUE(info->mainObject());
    // Lets go of the package and the arguments without calling onUnloaded.
    info->Unload(false);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(info->isUnloaded);
    EXPECT_FALSE(info->MyAssetPackage());
    EXPECT_TRUE(info->args.empty());
    // The quiet unload before does not use up the notice: the first Unload(true) still tells, the
    // second does not, so the count ends at 1.
    info->Unload(true);
    info->Unload(true);
    EXPECT_EQ(told, 1);
}

}  // namespace
