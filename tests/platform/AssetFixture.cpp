/*
 * Builds test images, sounds and packages in memory and gives asset tests their clean-up and frame
 * stepping. Png and Wav produce file bytes from simple formulas, SamplePackage puts them into a
 * writer, and Build turns the writer into archive bytes that a test can write to its temporary
 * folder. The contents are fixed, so tests can compare loaded values with the numbers written
 * here.
 */
#include "tests/platform/AssetFixture.h"

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/assets/AssetPackage.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlasManager.h"
#include "platform/assets/Texture2D.h"

namespace asset_testing {
namespace {

// Writes the low byte first, as WAV files need on any host: 22050 (0x5622) becomes 22 56.
void Put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

void Put32(std::string& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

// Red follows x and green follows y. The values fit a byte up to x = 12 and y = 8; beyond that
// they wrap around.
glm::u8vec4 PixelColour(int x, int y) {
    return {static_cast<std::uint8_t>(10 + x * 20), static_cast<std::uint8_t>(5 + y * 30),
            static_cast<std::uint8_t>(x * y), 255};
}

std::string Png(int width, int height) {
    platform::Texture2D texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture.SetPixel(x, y, PixelColour(x, y));
    auto png = texture.EncodeToPNG();
    return {png.begin(), png.end()};
}

std::string Wav(int frequency, int channels, int bitsPerSample, int frames) {
    const std::uint32_t dataSize = static_cast<std::uint32_t>(frames * channels * bitsPerSample / 8);
    std::string out = "RIFF";
    // The RIFF size counts what follows it: "WAVE", the fmt chunk header and its 16 bytes, the
    // data chunk header and the samples. For 22050 data bytes that is 36 + 22050 = 22086.
    Put32(out, 4 + 8 + 16 + 8 + dataSize);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(frequency));
    // Bytes per second, then bytes per frame: 16-bit mono at 22050 Hz gives 44100 and 2.
    Put32(out, static_cast<std::uint32_t>(frequency * channels * bitsPerSample / 8));
    Put16(out, static_cast<std::uint16_t>(channels * bitsPerSample / 8));
    Put16(out, static_cast<std::uint16_t>(bitsPerSample));
    out += "data";
    Put32(out, dataSize);
    out.append(dataSize, '\0');
    return out;
}

platform::PackageWriter SamplePackage(const std::string& name) {
    using platform::AssetType;
    platform::PackageWriter writer(name);
    writer.AddAsset("Notes", AssetType::TextAsset, "Notes.txt", "hello\nworld");
    writer.AddAsset("Hero", AssetType::Template, "Hero.template", R"({"name": "Hero", "children": []})");
    writer.AddAsset("Gold", AssetType::Texture2D, "Gold.png", Png(3, 2));
    // Both sprites fit the 8x4 image; Gem ends exactly at its edge, 4 + 4 = 8 and 1 + 3 = 4. Gem
    // leaves out pivot and border so that loading it shows the defaults.
    writer.AddAtlas(
        "Icons", "Icons.png", Png(8, 4), "Icons.spriteatlas",
        R"({"sprites": [{"name": "Coin", "rect": [0, 0, 4, 4], "pivot": [0.5, 0], "border": [1, 1, 1, 2]},
                                    {"name": "Gem", "rect": [4, 1, 4, 3], "pixelsPerUnit": 50}]})");
    writer.AddAsset("Click", AssetType::AudioClip, "Click.wav", Wav(22050, 1, 16, 11025));
    writer.AddAsset("Glow", AssetType::Material, "Glow.mat",
                    R"({"shader": "UI/Light", "color": [1, 0.5, 0, 1], "floats": {"_Bright": 1.5}})");
    writer.AddScene("Level1", "Scenes/Level1.engine", "Level1.engine", R"({"objects": []})");
    return writer;
}

std::string Build(const platform::PackageWriter& writer) {
    std::string error;
    auto bytes = writer.Build(error);
    // A fatal ASSERT cannot be used in a function that returns a value, so a refusal is recorded
    // and the caller goes on with empty bytes.
    EXPECT_TRUE(bytes) << error;
    return bytes.value_or("");
}

// Packages, mounted resources and atlas registrations are let go before the sweep for unused
// assets, and the base world is torn down last.
void AssetTest::TearDown() {
    platform::AssetPackage::UnloadAll(true);
    platform::Resources::Unmount();
    platform::SpriteAtlasManager::Reset();
    platform::Resources::UnloadUnusedAssets();
    HeadlessWorld::TearDown();
}

// A request that is already done gives 0. The limit is tested between frames, so a frame under way
// is never cut short.
int AssetTest::RunUntilDone(const platform::AsyncRequest& request) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int frames = 0;
    while (!request.isDone() && std::chrono::steady_clock::now() < limit) {
        RunFrames(1);
        ++frames;
        // Gives other threads a chance to run between frames.
        if (!request.isDone()) std::this_thread::yield();
    }
    EXPECT_TRUE(request.isDone()) << "the request did not finish in time";
    return frames;
}

}  // namespace asset_testing
