/*
 * Runs the texture, sound, material, manifest and sprite table readers directly on bytes and JSON
 * text, without opening a package. Test images and WAV sounds come from the fixture's builders, so
 * the expected pixels and lengths follow from known numbers, and several damaged inputs are made
 * by patching or cutting that output. A refused texture, material, manifest or atlas gives an
 * empty result, while a refused sound still gives a clip, with a Failed state and an error text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/AssetPackageManifest.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "tests/platform/AssetFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using asset_testing::PixelColour;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(Texture2DTest, PngRoundTripKeepsEveryPixel) {
    std::string error;
    auto texture = platform::Texture2D::DecodePNG("t", Bytes(asset_testing::Png(5, 3)), error);
    ASSERT_TRUE(texture) << error;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(texture->GetPixel(x, y), PixelColour(x, y)) << x << "," << y;

    // Starts at 1x1 to show that LoadImage takes over the size of the image.
    platform::Texture2D copy(1, 1);
    ASSERT_TRUE(copy.LoadImage(texture->EncodeToPNG()));
    EXPECT_EQ(copy.pixels(), texture->pixels());
    // A failed load must leave the earlier image in place, hence the width of 5 checked next.
    EXPECT_FALSE(copy.LoadImage(Bytes("not a png")));
    EXPECT_EQ(copy.width(), 5);
}

TEST(Texture2DTest, PixelBlocksCopyBetweenTextures) {
    std::string error;
    auto source = platform::Texture2D::DecodePNG("t", Bytes(asset_testing::Png(6, 4)), error);
    platform::Texture2D cut(2, 3);
    // The block starts at (3, 1) in the source, so pixel (1, 2) of the cut is source pixel (3 + 1,
    // 1 + 2) = (4, 3).
    cut.SetPixels32(0, 0, 2, 3, source->GetPixels32(3, 1, 2, 3));
    cut.Apply();
    EXPECT_EQ(cut.GetPixel(0, 0), PixelColour(3, 1));
    EXPECT_EQ(cut.GetPixel(1, 2), PixelColour(4, 3));
    // One Apply call has been made on this texture so far.
    EXPECT_EQ(cut.version(), 1);
    // The block would cover columns 5 and 6, but a width of 6 ends at column 5.
    EXPECT_THROW(source->GetPixels32(5, 0, 2, 1), std::out_of_range);
    EXPECT_THROW(source->GetPixel(-1, 0), std::out_of_range);
    // One pixel is handed over for a 2x2 block that needs four.
    EXPECT_THROW(cut.SetPixels32(0, 0, 2, 2, source->GetPixels32(0, 0, 1, 1)), std::invalid_argument);
}

TEST(Texture2DTest, RefusesImagesBeyondTheSizeLimit) {
    // A PNG header claiming 100000 x 1 pixels, with no data behind it.
    std::string png = asset_testing::Png(1, 1);
    // In a PNG the width is a big-endian number at byte 16, after the 8-byte signature and the
    // length and type of the first chunk. The bytes 00 01 86 a0 make 100000.
    png[16] = 0;
    png[17] = 1;
    png[18] = static_cast<char>(0x86);
    png[19] = static_cast<char>(0xa0);
    std::string error;
    EXPECT_FALSE(platform::Texture2D::DecodePNG("huge", Bytes(png), error));
    EXPECT_THAT(error, testing::HasSubstr("huge"));
}

struct SoundCase {
    const char* what;
    std::string bytes;
    int frequency;
    int channels;
    float length;
};

// The chunk states a length of 3 but takes 4 bytes after its header. A reader that skips only the
// stated length lands on the padding byte and misses the "data" header.
std::string WavWithExtraChunk() {
    std::string wav = asset_testing::Wav(8000, 2, 8, 4000);
    // An odd-sized "LIST" chunk (padded to even) between "fmt " and "data".
    const std::string list = std::string("LIST") + '\x03' + std::string(3, '\0') + "abc" + '\0';
    // Byte 36 is where "data" begins: 12 bytes of RIFF header, 8 of chunk header and 16 of format
    // fields.
    wav.insert(12 + 8 + 16, list);
    return wav;
}

TEST(PackedSoundTest, LengthFrequencyAndChannelsComeFromTheHeader) {
    // Lengths are frames divided by frequency: 4000 / 8000 = 0.5 and 12000 / 48000 = 0.25. The
    // cases vary sample width and channel count so that mixing up bytes, samples and frames would
    // give a wrong length.
    const SoundCase cases[] = {
        {"16-bit mono", asset_testing::Wav(22050, 1, 16, 22050), 22050, 1, 1.0f},
        {"8-bit stereo after an odd chunk", WavWithExtraChunk(), 8000, 2, 0.5f},
        {"24-bit stereo", asset_testing::Wav(48000, 2, 24, 12000), 48000, 2, 0.25f},
        {"ogg vorbis", testing_support::ReadText(QUELLMOOR_SOURCE_DIR "/tests/platform/data/tone.ogg"), 22050,
         1, 5513.0f / 22050},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = platform::AudioClip::FromBytes("c", Bytes(c.bytes));
        // Stops at the first clip that fails to load, since the values below would mean nothing
        // for it.
        ASSERT_EQ(clip->loadState(), platform::AudioDataLoadState::Loaded) << clip->loadError();
        EXPECT_EQ(clip->frequency(), c.frequency);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_NEAR(clip->length(), c.length, 1e-4);
        // The decoded data holds one value per sample and channel, whatever the sample width in
        // the file was.
        EXPECT_EQ(clip->data().size(), clip->samples() * static_cast<std::uint64_t>(c.channels));
    }
}

// Each input has to end in the Failed state with a message; FromBytes returns a clip object even
// then, so the state is what tells success from failure.
TEST(PackedSoundTest, DamagedSoundsAreRefused) {
    std::string wav = asset_testing::Wav(22050, 1, 16, 100);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"mp3", "ID3\x03\0\0\0\0\0\0"},
        {"riff but not wave", "RIFF\0\0\0\0AVI LIST"},
        {"no data chunk", wav.substr(0, 12 + 8 + 16)},
        {"fmt cut short", wav.substr(0, 12 + 8 + 10)},
        {"zero channels",
         [&] {
             auto w = wav;
             // Byte 22 is the low byte of the channel count: 12 + 8 bytes of headers, then the
             // 2-byte format tag. The high byte is already 0 for mono.
             w[22] = 0;
             return w;
         }()},
        {"ogg garbage", "OggS garbage garbage garbage"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        auto clip = platform::AudioClip::FromBytes("c", Bytes(bytes));
        EXPECT_EQ(clip->loadState(), platform::AudioDataLoadState::Failed);
        EXPECT_FALSE(clip->loadError().empty());
    }
}

TEST(PackedSoundTest, ADataChunkLongerThanTheFileCountsWhatIsThere) {
    std::string wav = asset_testing::Wav(1000, 1, 8, 1000);
    // The header still promises 1000 bytes while 500 remain. At one byte per frame and 1000 Hz
    // these last 0.5 s.
    wav = wav.substr(0, wav.size() - 500);
    auto clip = platform::AudioClip::FromBytes("c", Bytes(wav));
    ASSERT_EQ(clip->loadState(), platform::AudioDataLoadState::Loaded) << clip->loadError();
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

// A shader name is required, a colour needs more than two numbers, and "floats" must be an object
// with numeric values. With only a shader given, the colour is white and an absent float reads as
// 0.
TEST(MaterialTest, RejectsWhatIsNotAMaterial) {
    for (const char* json :
         {"", "[]", R"({"color": [1, 1, 1, 1]})", R"({"shader": "s", "color": [1, 1]})",
          R"({"shader": "s", "floats": {"_A": "x"}})", R"({"shader": "s", "floats": []})"}) {
        // A new string for each case, so a message left by the one before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(platform::Material::Parse("m", json, error)) << json;
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    auto plain = platform::Material::Parse("m", R"({"shader": "UI/Default"})", error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->color(), platform::Color::White());
    EXPECT_FALSE(plain->HasProperty("_Bright"));
    EXPECT_TRUE(plain->HasProperty("_Color"));
    EXPECT_EQ(plain->GetFloat("_Bright"), 0.0f);
}

// The walk is depth first and lists a package when it is first met. From ui it goes to atlas, then
// texture, whose link back to ui is skipped, then font; the second mention of font adds nothing.
// Going level by level would put font before texture.
TEST(AssetPackageManifestTest, DependenciesAreWalkedThroughEachPackageOnce) {
    std::string error;
    auto manifest = platform::AssetPackageManifest::Parse("Game", R"({"packages": {
        "ui.engine3d": ["atlas.engine3d", "font.engine3d"],
        "atlas.engine3d": ["texture.engine3d", "font.engine3d"],
        "font.engine3d": [],
        "texture.engine3d": ["ui.engine3d"],
        "alone.engine3d": []}, "variants": ["ui.hd", "ui.sd"]})",
                                                          error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_THAT(manifest->GetAllDependencies("ui.engine3d"),
                ElementsAre("atlas.engine3d", "texture.engine3d", "font.engine3d"));
    // The starting package is not listed among its own dependencies, although the cycle leads back
    // to it.
    EXPECT_THAT(manifest->GetAllDependencies("texture.engine3d"),
                ElementsAre("ui.engine3d", "atlas.engine3d", "font.engine3d"));
    EXPECT_THAT(manifest->GetAllDependencies("alone.engine3d"), IsEmpty());
    // An unknown name gives an empty list, the same as a package without dependencies.
    EXPECT_THAT(manifest->GetAllDependencies("unknown.engine3d"), IsEmpty());
    // The names come back sorted, not in the order of the JSON, which starts with ui.
    EXPECT_THAT(
        manifest->GetAllAssetBundles(),
        ElementsAre("alone.engine3d", "atlas.engine3d", "font.engine3d", "texture.engine3d", "ui.engine3d"));
    EXPECT_THAT(manifest->GetAllAssetBundlesWithVariant(), ElementsAre("ui.hd", "ui.sd"));

    // Writing and parsing again must keep the order of dependencies, as the walk depends on it.
    auto again = platform::AssetPackageManifest::Parse("Game", manifest->ToJson(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->GetAllDependencies("ui.engine3d"), manifest->GetAllDependencies("ui.engine3d"));
}

TEST(AssetPackageManifestTest, RejectsWhatIsNotAManifest) {
    for (const char* json : {"", R"({"variants": []})", R"({"packages": {"a": "b"}})",
                             R"({"packages": {"a": [1]}})", R"({"packages": {}, "variants": "x"})"}) {
        std::string error;
        EXPECT_FALSE(platform::AssetPackageManifest::Parse("m", json, error)) << json;
    }
}

// The sheet is 8x8, so the rect [7, 7, 2, 1] runs to column 9. Borders have to fit their sprite:
// left and right of 2 + 3 = 5 exceed a width of 4. Sprites without a name, with an empty area or
// with a name already taken are refused too.
TEST(SpriteAtlasTest, RejectsBrokenSpriteTables) {
    std::string error;
    auto texture = platform::Texture2D::DecodePNG("t", Bytes(asset_testing::Png(8, 8)), error);
    for (const char* table :
         {"", R"({"sprites": {}})", R"({"sprites": [{"rect": [0, 0, 1, 1]}]})",
          R"({"sprites": [{"name": "a", "rect": [0, 0, 1]}]})",
          R"({"sprites": [{"name": "a", "rect": [7, 7, 2, 1]}]})",
          R"({"sprites": [{"name": "a", "rect": [0, 0, 0, 1]}]})",
          R"({"sprites": [{"name": "a", "rect": [0, 0, 1, 1], "pivot": [0]}]})",
          R"({"sprites": [{"name": "a", "rect": [0, 0, 4, 4], "border": [1, 1]}]})",
          R"({"sprites": [{"name": "a", "rect": [0, 0, 4, 4], "border": [2, 0, 3, 0]}]})",
          R"({"sprites": [{"name": "a", "rect": [0, 0, 4, 4], "border": [0, -1, 0, 0]}]})",
          R"({"sprites": [{"name": "a", "rect": [0, 0, 1, 1]}, {"name": "a", "rect": [1, 1, 1, 1]}]})"}) {
        EXPECT_FALSE(platform::SpriteAtlas::Build("Icons", texture, table, error)) << table;
        EXPECT_THAT(error, testing::HasSubstr("Icons"));
    }
}

}  // namespace
