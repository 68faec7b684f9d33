#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/assets/AsyncRequest.h"
#include "platform/assets/PackageWriter.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace asset_testing {

// The colour of pixel (x, y) in the test images: every pixel differs, so a wrong offset shows.
glm::u8vec4 PixelColour(int x, int y);
std::string Png(int width, int height);
std::string Wav(int frequency, int channels, int bitsPerSample, int frames);

// A package with an asset of every kind and a scene:
//   "Notes" text, "Hero" template, "Gold" 3x2 texture, "Icons" 8x4 atlas with sprites "Coin" and "Gem",
//   "Click" half a second of 22050 Hz mono sound, "Glow" material, scene "Level1" ("Scenes/Level1.engine").
platform::PackageWriter SamplePackage(const std::string& name = "sample.engine3d");
// The archive's bytes; fails the test when the writer refuses.
std::string Build(const platform::PackageWriter& writer);

// A headless world with a temporary folder for package files; every package and loaded asset is let go
// after each test.
class AssetTest : public testing_support::HeadlessWorld {
protected:
    void TearDown() override;

    std::string WritePackage(const std::string& file, const std::string& bytes) {
        return folder.Write(file, bytes);
    }
    // Steps frames until the request is done, with a real-time limit of half a minute; answers the frames.
    int RunUntilDone(const platform::AsyncRequest& request);

    testing_support::TempFolder folder;
};

}  // namespace asset_testing
