/*
 * Writes package files to a temporary folder, opens them and loads their assets both directly and
 * through requests that finish over later frames. The AssetLoad tests compare an intact sample
 * package with the values its builder put in; the DamagedAssets tests show that bad contents
 * surface when an asset is loaded, not when the package is opened. Async tests have to step frames
 * through RunUntilDone before they read a result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/AssetPackage.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "tests/platform/AssetFixture.h"

namespace {

using asset_testing::AssetTest;
using asset_testing::PixelColour;
using platform::AssetPackage;
using platform::AssetType;
using testing::HasSubstr;

class AssetLoad : public AssetTest {
protected:
    // The base set-up comes first. A failed ASSERT here makes GoogleTest skip the test body, so
    // the tests use the package without checking it for null.
    void SetUp() override {
        AssetTest::SetUp();
        package = AssetPackage::LoadFromFile(
            WritePackage("sample.engine3d", asset_testing::Build(asset_testing::SamplePackage())));
        ASSERT_TRUE(package);
    }

    // Destroyed with the fixture object, after TearDown has already called UnloadAll.
    std::shared_ptr<AssetPackage> package;
};

TEST_F(AssetLoad, TextAssetKeepsTextAndBytes) {
    auto notes = package->LoadAsset<platform::TextAsset>("Notes");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->name(), "Notes");
    EXPECT_EQ(notes->text(), "hello\nworld");
    // Five letters, a line break and five letters; the break is at index 5 and is kept as the
    // single byte it was.
    ASSERT_EQ(notes->bytes().size(), 11u);
    EXPECT_EQ(notes->bytes()[5], '\n');
}

TEST_F(AssetLoad, TemplateKeepsItsTreeAndSource) {
    auto hero = package->LoadAsset<platform::TemplateAsset>("Hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->json()["name"], "Hero");
    // The source joins package name and asset name with a colon, so a template can be traced to
    // its origin.
    EXPECT_EQ(hero->source(), "sample.engine3d:Hero");
    EXPECT_THAT(hero->text(), HasSubstr("children"));
}

TEST_F(AssetLoad, TextureIsDecodedFromPng) {
    auto gold = package->LoadAsset<platform::Texture2D>("Gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->width(), 3);
    EXPECT_EQ(gold->height(), 2);
    // Four bytes per pixel: 3 * 2 * 4 = 24.
    EXPECT_EQ(gold->pixels().size(), 3u * 2 * 4);
    EXPECT_EQ(gold->GetPixel(2, 1), PixelColour(2, 1));
    EXPECT_EQ(gold->GetPixel(0, 0), PixelColour(0, 0));
}

TEST_F(AssetLoad, AtlasSpritesKeepTheirRectsPivotsAndTexture) {
    auto icons = package->LoadAsset<platform::SpriteAtlas>("Icons");
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->tag(), "Icons");
    EXPECT_EQ(icons->spriteCount(), 2);
    EXPECT_EQ(icons->GetSprites().size(), 2u);

    auto coin = icons->GetSprite("Coin");
    auto gem = icons->GetSprite("Gem");
    ASSERT_TRUE(coin && gem);
    EXPECT_EQ(coin->rect(), (platform::Rect{0, 0, 4, 4}));
    EXPECT_EQ(coin->pivot(), glm::vec2(0.5f, 0.0f));
    // Coin gives no pixelsPerUnit, so this is the default. Below, Gem shows the default border of
    // zero and the default pivot in the middle.
    EXPECT_EQ(coin->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(coin->border(), glm::vec4(1, 1, 1, 2));
    EXPECT_EQ(gem->border(), glm::vec4(0.0f));
    EXPECT_EQ(gem->rect(), (platform::Rect{4, 1, 4, 3}));
    EXPECT_EQ(gem->pivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(gem->pixelsPerUnit(), 50.0f);
    // Sprites share the atlas texture instead of holding a cut-out, so Gem's first pixel is read
    // at (4, 1), its place in the whole sheet.
    EXPECT_EQ(gem->texture(), icons->texture());
    EXPECT_EQ(gem->texture()->GetPixel(4, 1), PixelColour(4, 1));
    // Sprite names are case-sensitive, unlike the asset names of a package.
    EXPECT_FALSE(icons->GetSprite("coin"));
}

TEST_F(AssetLoad, WavIsDecodedWithItsOwnFormat) {
    auto click = package->LoadAsset<platform::AudioClip>("Click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->loadState(), platform::AudioDataLoadState::Loaded);
    EXPECT_EQ(click->frequency(), 22050);
    EXPECT_EQ(click->channels(), 1);
    // 11025 frames at 22050 Hz last half a second.
    EXPECT_FLOAT_EQ(click->length(), 0.5f);
}

TEST_F(AssetLoad, MaterialReadsShaderColourAndFloatsAndCopiesApart) {
    auto glow = package->LoadAsset<platform::Material>("Glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->shader(), "UI/Light");
    EXPECT_EQ(glow->color(), (platform::Color{1, 0.5f, 0, 1}));
    EXPECT_TRUE(glow->HasProperty("_Bright"));
    EXPECT_FLOAT_EQ(glow->GetFloat("_Bright"), 1.5f);

    // A clone has its own float values: setting 3.0 on it must leave the loaded material, which
    // other users may share, at 1.5.
    auto copy = glow->Clone();
    copy->SetFloat("_Bright", 3.0f);
    EXPECT_FLOAT_EQ(glow->GetFloat("_Bright"), 1.5f);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Bright"), 3.0f);
    EXPECT_EQ(copy->shader(), "UI/Light");
}

TEST_F(AssetLoad, SceneJsonByNameOrPath) {
    EXPECT_EQ(package->GetSceneJson("Level1"), R"({"objects": []})");
    EXPECT_EQ(package->GetSceneJson("scenes/level1.engine"), R"({"objects": []})");
    // The static search takes no package and finds the scene in the one opened by the fixture.
    // Scene names and paths ignore case.
    EXPECT_EQ(AssetPackage::FindSceneJson("LEVEL1"), R"({"objects": []})");
    EXPECT_FALSE(package->GetSceneJson("Level2"));
}

TEST_F(AssetLoad, NamesIgnoreCaseAndKindsMustMatch) {
    EXPECT_TRUE(package->LoadAsset("gold"));
    EXPECT_TRUE(package->LoadAsset("GOLD", AssetType::Texture2D));
    // Asking for the wrong kind gives null even though the name exists, both with an AssetType and
    // with a template argument.
    EXPECT_FALSE(package->LoadAsset("Gold", AssetType::TextAsset));
    EXPECT_FALSE(package->LoadAsset<platform::Material>("Gold"));
    EXPECT_FALSE(package->LoadAsset("Missing"));
    EXPECT_TRUE(package->Contains("notes"));
    // Scenes are not counted among the assets, so they are reached only through the scene calls.
    EXPECT_FALSE(package->Contains("Level1"));
}

// Spelling and way of loading make no difference: as long as the first reference is held, "Gold",
// "gold" and an async request give the same object.
TEST_F(AssetLoad, OneObjectPerAssetWhileLoaded) {
    auto first = package->LoadAsset<platform::Texture2D>("Gold");
    auto second = package->LoadAsset<platform::Texture2D>("gold");
    EXPECT_EQ(first.get(), second.get());

    auto request = package->LoadAssetAsync<platform::Texture2D>("Gold");
    RunUntilDone(*request);
    EXPECT_EQ(request->asset().get(), first.get());
}

TEST_F(AssetLoad, AsyncLoadReportsProgressAndCompletesOnALaterFrame) {
    auto request = package->LoadAssetAsync<platform::SpriteAtlas>("Icons");
    // Declared outside the callback, which captures it by reference and runs while RunUntilDone
    // steps the frames.
    platform::AssetRef<platform::SpriteAtlas> delivered;
    request->OnCompleted(
        [&](platform::AssetRequest& done) { delivered = done.GetAsset<platform::SpriteAtlas>(); });

    // No frame has run yet, so the request must still be open; at least one frame is needed to
    // finish it.
    EXPECT_FALSE(request->isDone());
    EXPECT_LT(request->progress(), 1.0f);
    EXPECT_GE(RunUntilDone(*request), 1);

    EXPECT_EQ(request->progress(), 1.0f);
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered->spriteCount(), 2);
    // A direct load afterwards gives the object the request delivered, not a second copy.
    EXPECT_EQ(package->LoadAsset("Icons").get(), delivered.get());
}

// A missing name and a wrong kind are not reported at once: the request starts out unfinished like
// any other, then completes without an asset and with an error naming what was asked for.
TEST_F(AssetLoad, AsyncLoadOfAMissingOrMismatchedAssetCompletesEmpty) {
    for (auto [name, type] : {std::pair{"Missing", AssetType::Object}, {"Gold", AssetType::AudioClip}}) {
        auto request = package->LoadAssetAsync(name, type);
        EXPECT_FALSE(request->isDone());
        RunUntilDone(*request);
        EXPECT_FALSE(request->asset());
        EXPECT_THAT(request->error(), HasSubstr(name));
    }
}

// A package whose assets are damaged opens (only its index is read) and fails each load, logged.
class DamagedAssets : public AssetTest {};

TEST_F(DamagedAssets, FailLoadsWithALoggedErrorNamingPackageAndAsset) {
    // The writer accepts these contents as they are. Each is wrong in its own way: no image data,
    // an array in place of a template object, a WAV without usable chunks, a material without a
    // shader, and a sprite 5 wide on a 4 pixel sheet.
    platform::PackageWriter writer("damaged.engine3d");
    writer.AddAsset("Gold", AssetType::Texture2D, "Gold.png", "not a png");
    writer.AddAsset("Hero", AssetType::Template, "Hero.template", "[1, 2]");
    writer.AddAsset("Click", AssetType::AudioClip, "Click.wav", "RIFF....WAVEjunk");
    writer.AddAsset("Glow", AssetType::Material, "Glow.mat", R"({"color": [1, 1]})");
    writer.AddAtlas("Icons", "Icons.png", asset_testing::Png(4, 4), "Icons.spriteatlas",
                    R"({"sprites": [{"name": "Big", "rect": [0, 0, 5, 4]}]})");
    auto package = AssetPackage::LoadFromFile(WritePackage("damaged.engine3d", asset_testing::Build(writer)));
    ASSERT_TRUE(package);

    for (const auto& name : package->GetAllAssetNames()) {
        SCOPED_TRACE(name);
        // Emptied for each asset, so that the count below proves one log line per failed load.
        logLines.clear();
        EXPECT_FALSE(package->LoadAsset(name));
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_THAT(logLines[0], HasSubstr("'" + name + "'"));
        EXPECT_THAT(logLines[0], HasSubstr("damaged.engine3d"));

        // The same failure through a request: it completes with no asset and carries the package
        // name in its error.
        auto request = package->LoadAssetAsync(name);
        RunUntilDone(*request);
        EXPECT_FALSE(request->asset());
        EXPECT_THAT(request->error(), HasSubstr("damaged.engine3d"));
    }
}

TEST_F(DamagedAssets, ACorruptedEntryFailsItsChecksum) {
    auto archive = asset_testing::Build(asset_testing::SamplePackage());
    // The WAV's silence is stored compressed; flip a byte inside the entry's data.
    const auto at = archive.find("Click.wav") + 9 + 4;
    // The position is 4 bytes past the first occurrence of the 9-letter file name. XOR with a
    // non-zero value always changes the byte.
    archive[at] = static_cast<char>(archive[at] ^ 0x55);
    auto package = AssetPackage::LoadFromFile(WritePackage("flipped.engine3d", archive));
    ASSERT_TRUE(package);
    EXPECT_FALSE(package->LoadAsset("Click"));
    EXPECT_TRUE(Logged("Click"));
    // The damage stays with one entry; the others can still be loaded.
    EXPECT_TRUE(package->LoadAsset("Notes"));
}

}  // namespace
