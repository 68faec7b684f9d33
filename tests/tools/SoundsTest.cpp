/*
 * Checks the sound tool from recipe text to files on disk. ParseRecipes turns JSON into a book of
 * recipes, Synthesize turns one recipe into samples, and EncodeWav packs these into bytes that the
 * platform's own AudioClip must be able to load. MakeSounds runs the whole path and writes a
 * package tree plus copies for the native pool, whose places NativePoolFile works out. Tests that
 * write files do so in temporary folders, while the last one reads the recipes and the audio table
 * of the source tree, so a change to that content can fail it.
 */
#include <cmath>
#include <filesystem>
#include <set>
#include <span>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "tests/support/TempFolder.h"
#include "tools/sounds/SoundError.h"
#include "tools/sounds/SoundRecipe.h"
#include "tools/sounds/SoundTool.h"
#include "tools/sounds/Synthesizer.h"
#include "tools/sounds/WavFile.h"

namespace {

namespace fs = std::filesystem;
using sounds::ParseRecipes;
using sounds::SoundError;
using testing::HasSubstr;
using testing_support::ReadText;

// Views the string's characters as unsigned bytes without copying them, so the string has to live
// until FromBytes returns. A failed load shows in the clip's loadState, which callers check.
std::shared_ptr<platform::AudioClip> Decode(const std::string& bytes) {
    return platform::AudioClip::FromBytes(
        "clip", std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Takes the absolute value, so a swing to -0.9 counts as 0.9. A clip without samples gives 0.
float Peak(const platform::AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.data()) peak = std::max(peak, std::abs(s));
    return peak;
}

// One refused input. The name becomes the suffix of the test's name, so it has to be unique and
// made of letters and digits; the message need only be a part of the error's text.
struct BadRecipe {
    const char* name;
    const char* text;
    const char* message;
};

class BadRecipes : public testing::TestWithParam<BadRecipe> {};

// FAIL records a failure and returns without throwing, so the catch below can't swallow it. An
// exception of another type isn't caught here and fails the test through GoogleTest.
TEST_P(BadRecipes, AreRefusedNamingTheFileAndTheSound) {
    try {
        ParseRecipes(GetParam().text, "sounds.json");
        FAIL() << "accepted";
    } catch (const SoundError& e) {
        EXPECT_THAT(e.what(), HasSubstr("sounds.json"));
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
    }
}

// Sounds are counted from 0 in the messages, so the second of two equal paths is reported as sound
// 1. The climbing path goes down into Audio and then up two levels, which ends one level above the
// root, and gets the same complaint as an absolute path.
INSTANTIATE_TEST_SUITE_P(
    Sounds, BadRecipes,
    testing::Values(
        BadRecipe{"NotJson", "{", "parse"}, BadRecipe{"NoList", "{\"sound\": []}", "expected"},
        BadRecipe{"UnknownKind", R"({"sounds": [{"path": "a.wav", "kind": "harp"}]})",
                  "unknown kind \"harp\""},
        BadRecipe{"UnknownMember", R"({"sounds": [{"path": "a.wav", "kind": "click", "pitch": 3}]})",
                  "sound 0: unknown member \"pitch\""},
        BadRecipe{"AbsolutePath", R"({"sounds": [{"path": "/tmp/a.wav", "kind": "click"}]})", "relative"},
        BadRecipe{"ClimbingPath", R"({"sounds": [{"path": "Audio/../../a.wav", "kind": "click"}]})",
                  "relative"},
        BadRecipe{"NotAWav", R"({"sounds": [{"path": "Audio/a.ogg", "kind": "click"}]})", ".wav"},
        BadRecipe{"Twice",
                  R"({"sounds": [{"path": "a.wav", "kind": "click"}, {"path": "a.wav", "kind": "hit"}]})",
                  "sound 1: \"a.wav\" is made twice"},
        BadRecipe{"ChimeWithoutNotes", R"({"sounds": [{"path": "a.wav", "kind": "chime"}]})", "notes"},
        BadRecipe{"TooLoud", R"({"sounds": [{"path": "a.wav", "kind": "click", "volume": 2}]})", "volume"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the one-shot kinds, the wail and the siren in one book, each with its own length and
// volume. Music is left to the next test because its length comes from bars and not from seconds.
TEST(Sounds, EveryKindDecodesAtItsLengthAndPeakLevel) {
    const auto book = ParseRecipes(R"({"sampleRate": 22050, "sounds": [
        {"path": "a.wav", "kind": "click", "seconds": 0.06, "frequency": 1800, "volume": 0.8},
        {"path": "b.wav", "kind": "whoosh", "seconds": 0.4, "frequency": 1200, "volume": 0.7},
        {"path": "c.wav", "kind": "hit", "seconds": 0.25, "frequency": 110, "volume": 0.9},
        {"path": "d.wav", "kind": "explosion", "seconds": 1.2, "frequency": 45, "volume": 0.95},
        {"path": "e.wav", "kind": "chime", "seconds": 0.8, "notes": [0, 4, 7], "volume": 0.5},
        {"path": "f.wav", "kind": "wail", "seconds": 0.7, "volume": 0.6},
        {"path": "g.wav", "kind": "siren", "seconds": 2, "volume": 0.6}]})",
                                   "sounds.json");
    for (const auto& recipe : book.sounds) {
        // Adds the recipe's path to a failure message, which would otherwise not tell which turn
        // of the loop failed.
        SCOPED_TRACE(recipe.path);
        const auto wav = sounds::EncodeWav(sounds::Synthesize(recipe, book.sampleRate), book.sampleRate);
        const auto clip = Decode(std::string(wav.begin(), wav.end()));
        // An assertion rather than an expectation: the checks below mean nothing for a clip that
        // didn't load.
        ASSERT_EQ(clip->loadState(), platform::AudioDataLoadState::Loaded) << clip->loadError();
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_EQ(clip->channels(), 1);
        // Allows an error of one sample. At 22050 samples a second, 0.06 s is 1323 samples, so
        // 1322 or 1324 would be the limit.
        EXPECT_NEAR(clip->length(), recipe.seconds, 1.0 / 22050);
        // Volume is the level of the loudest sample and not a factor on some unknown level: a
        // recipe with 0.8 must peak between 0.799 and 0.801.
        EXPECT_NEAR(Peak(*clip), recipe.volume, 0.001);
    }
}

TEST(Sounds, MusicLastsItsBarsAndLoopsWithoutACrack) {
    const auto book = ParseRecipes(
        R"({"sampleRate": 22050, "sounds": [{"path": "m.wav", "kind": "music", "bpm": 120, "bars": 2}]})",
        "s");
    const auto samples = sounds::Synthesize(book.sounds[0], book.sampleRate);
    EXPECT_EQ(samples.size(), 4u * 22050u);  // 2 bars of 4 beats at 2 beats a second
    // The first sample follows the last when the music loops. With both within 0.01 of zero, the
    // jump at the seam stays below 0.02 and isn't heard as a crack.
    EXPECT_LT(std::abs(samples.front()), 0.01f);
    EXPECT_LT(std::abs(samples.back()), 0.01f);
}

// Repeatable output is what lets MakeSounds find a file unchanged on a second run. An explosion is
// used as a kind whose samples depend on the seed.
TEST(Sounds, TheSameSeedMakesTheSameBytesAndAnotherSeedOthers) {
    auto recipe =
        ParseRecipes(R"({"sounds": [{"path": "a.wav", "kind": "explosion", "seed": 3}]})", "s").sounds[0];
    const auto first = sounds::Synthesize(recipe, 22050);
    EXPECT_EQ(sounds::Synthesize(recipe, 22050), first);
    // The recipe is a copy of the book's entry and nothing else in it changes, so a difference in
    // the samples can come from the seed alone.
    recipe.seed = 4;
    EXPECT_NE(sounds::Synthesize(recipe, 22050), first);
}

// A pool copy is made only if a folder "audio" is directly followed by "once", in whatever case
// and at whatever depth. The folders are put in lower case but the file name keeps its own, so
// Big/Boom.wav becomes big/Boom.wav.
TEST(Sounds, OneShotsAlsoGoWhereTheNativePoolLooksForThem) {
    EXPECT_EQ(sounds::NativePoolFile("Audio/Once/Hit.wav", "Android", "qm"),
              "streaming/Android/qm/audio/once/Hit.wav");
    EXPECT_EQ(sounds::NativePoolFile("Sfx/AUDIO/ONCE/Big/Boom.wav", "Android", "qm"),
              "streaming/Android/qm/sfx/audio/once/big/Boom.wav");
    // Here "Music" stands between the two folders, so the path doesn't match. An empty string
    // means that the sound has no pool copy.
    EXPECT_EQ(sounds::NativePoolFile("Audio/Music/Once/Bgm.wav", "Android", "qm"), "");
    EXPECT_EQ(sounds::NativePoolFile("Audio/Bgm.wav", "Android", "qm"), "");
}

TEST(Sounds, MakeSoundsWritesThePackageTreeAndThePoolCopiesOnlyWhenChanged) {
    testing_support::TempFolder content;
    content.Write("packages.json", R"({"game": "Quellmoor", "enciphered": false})");
    // The keyword names the pool's folder. The other game's line is skipped, the spaces around
    // "qm" are trimmed, and the first line of the game wins over the later one.
    content.Write("keywords.txt", "Other|zz\nQuellmoor| qm \nQuellmoor|later\n");
    const auto book = ParseRecipes(R"({"sounds": [
        {"path": "Audio/Once/Click.wav", "kind": "click", "seconds": 0.05},
        {"path": "Audio/Music/Bgm.wav", "kind": "music", "bars": 1}]})",
                                   "sounds.json");

    const auto first = sounds::MakeSounds(book, content.path());
    // The order is part of the check: sounds come in the book's order, each package file directly
    // before its pool copy. The music isn't under audio/once and so has no copy. With no platform
    // in the settings, the folder is Android.
    EXPECT_THAT(first.written, testing::ElementsAre("packages/Audio/Once/Click.wav",
                                                    "streaming/Android/qm/audio/once/Click.wav",
                                                    "packages/Audio/Music/Bgm.wav"));
    const std::string click = ReadText(content.File("packages/Audio/Once/Click.wav"));
    EXPECT_EQ(ReadText(content.File("streaming/Android/qm/audio/once/Click.wav")), click);
    EXPECT_EQ(Decode(click)->loadState(), platform::AudioDataLoadState::Loaded);

    // Runs on the same folder as the first call, whose files must still be there. The three
    // unchanged files are two package files and one pool copy.
    const auto second = sounds::MakeSounds(book, content.path());
    EXPECT_TRUE(second.written.empty());
    EXPECT_EQ(second.unchanged, 3);
}

// The build synthesizes into a folder of its own, placed by the content's settings, and copies it into the
// staged content: the content folder itself is left as it is.
TEST(Sounds, MakeSoundsIntoAnotherFolderPlacesThemByTheContentsSettings) {
    testing_support::TempFolder content;
    testing_support::TempFolder out;
    content.Write("packages.json", R"({"game": "Quellmoor", "platform": "iOS"})");
    content.Write("keywords.txt", "Quellmoor|qm\n");
    const auto book = ParseRecipes(
        R"({"sounds": [{"path": "Audio/Once/Click.wav", "kind": "click", "seconds": 0.05}]})", "sounds.json");

    // The settings are read from the first folder and the files go to the second. The platform in
    // packages.json replaces Android in the pool's path.
    const auto report = sounds::MakeSounds(book, content.path(), out.path());
    EXPECT_THAT(report.written, testing::ElementsAre("packages/Audio/Once/Click.wav",
                                                     "streaming/iOS/qm/audio/once/Click.wav"));
    EXPECT_TRUE(std::filesystem::is_regular_file(out.File("streaming/iOS/qm/audio/once/Click.wav")));
    EXPECT_FALSE(std::filesystem::exists(content.File("packages")));
    EXPECT_FALSE(std::filesystem::exists(content.File("streaming")));
}

// Checks one direction only: each row of the table needs a recipe, but a recipe without a row
// passes. QUELLMOOR_SOURCE_DIR has to be a string literal, since it is joined to the path by
// placing the two side by side.
TEST(Sounds, EverySoundOfTheContentsAudioTableIsMade) {
    const auto book = sounds::ReadRecipes(QUELLMOOR_SOURCE_DIR "/content/sounds.json");
    std::set<std::string> made;
    for (const auto& recipe : book.sounds) made.insert(recipe.path);
    const auto table = nlohmann::json::parse(
        ReadText(QUELLMOOR_SOURCE_DIR "/content/packages/Data/Config/AudioConfig.json"));
    // Without this, an empty table would pass, as the loop below would check nothing.
    ASSERT_FALSE(table.at("Datas").empty());
    for (const auto& row : table.at("Datas"))
        EXPECT_TRUE(made.contains(row.at("ResPath").get<std::string>())) << row;
}

}  // namespace
