/*
 * Plays generated wave files through a SoundPoolPlayer and checks the mixed samples, the voice
 * count and the finish reports. The fixture writes the sounds to a temporary folder, and a
 * resolver turns pool paths into files there. Each test steps the audio world by frames, so a
 * sound's length can be counted in frames. Ids are chosen by the caller and tie together playing,
 * pausing, stopping and reporting.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/File.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/SoundPoolPlayer.h"
#include "tests/platform/AudioTestFiles.h"
#include "tests/platform/AudioWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using audiotest::WaveEncoding;
using platform::AudioMixer;
using platform::SoundPoolPlayer;

// Pool paths name files of the folder without their extension, as the phone's pool names them.
class SoundPoolPlayerTest : public audiotest::AudioWorld {
protected:
    // Hit lasts 30 frames and Whoosh 60. Broken.wav exists, so it passes the resolver and fails
    // only when it is read as a sound.
    void SetUp() override {
        AudioWorld::SetUp();
        WriteSound("Hit.wav", 0.5);
        WriteSound("Whoosh.wav", 1.0);
        const std::string text = "RIFF, but not really";
        platform::File::WriteAllAtomic(folder / "Broken.wav", text);
    }

    // The samples are all 0.5, so the expected mix is plain arithmetic: the level times the gains,
    // the same at every position. Half a second gives 24000 mono samples.
    void WriteSound(const std::string& name, double seconds) {
        const std::vector<float> samples(static_cast<std::size_t>(seconds * 48000), 0.5f);
        const auto bytes = audiotest::MakeWave(1, 48000, WaveEncoding::Float32, samples);
        platform::File::WriteAllAtomic(folder / name, std::string(bytes.begin(), bytes.end()));
    }

    // Keeps what follows the last slash and adds the extension. Without a slash rfind gives npos,
    // and npos + 1 wraps to 0, so a bare name is used whole. An unknown sound gives an empty
    // string. The function holds the fixture's pointer and must not outlive it.
    SoundPoolPlayer::PathResolver Resolver() {
        return [this](const std::string& path) {
            const std::string file = folder / (path.substr(path.rfind('/') + 1) + ".wav");
            return platform::File::Exists(file) ? file : std::string();
        };
    }

    testing_support::TempFolder folder;
};

TEST_F(SoundPoolPlayerTest, PlaysPreloadedSoundsAtTheirGainTimesThePoolVolume) {
    SoundPoolPlayer pool(Resolver());
    EXPECT_TRUE(pool.Preload("Android/game/audio/once/Hit"));
    EXPECT_TRUE(pool.IsLoaded("Android/game/audio/once/Hit"));
    EXPECT_TRUE(pool.Play(1, "Android/game/audio/once/Hit", false, 1.0f, 0.0f, 0.5f));
    EXPECT_TRUE(pool.Play(2, "Android/game/audio/once/Whoosh", false, 1.0f, 0.0f, 1.0f));  // loaded on demand
    EXPECT_TRUE(pool.IsPlaying(1));
    EXPECT_TRUE(pool.IsPlaying(2));
    RunFrames(1);
    // Both sounds add up: 0.25 from Hit at half gain and 0.5 from Whoosh make 0.75.
    for (float s : Mixed()) ASSERT_FLOAT_EQ(s, 0.5f * 0.5f + 0.5f * 1.0f);
    pool.SetVolume(0.5f);
    RunFrames(1);
    // The pool volume reaches sounds that are already playing: 0.75 becomes 0.375.
    for (float s : Mixed()) ASSERT_FLOAT_EQ(s, (0.5f * 0.5f + 0.5f * 1.0f) * 0.5f);
}

// Three sounds under three ids show the three ways to go on or end: played out, looped and
// stopped. Only the first may reach the finished handler.
TEST_F(SoundPoolPlayerTest, SoundsEndByThemselvesOrWhenStoppedAndLoopsGoOn) {
    SoundPoolPlayer pool(Resolver());
    std::vector<int> finished;
    pool.SetFinishedHandler([&](int id) { finished.push_back(id); });
    const int once = 1, loop = 2, stopped = 3;
    pool.Play(once, "Hit", false, 1.0f, 0.0f, 1.0f);
    pool.Play(loop, "Hit", true, 1.0f, 0.0f, 1.0f);
    pool.Play(stopped, "Whoosh", false, 1.0f, 0.0f, 1.0f);
    pool.Stop(stopped);
    EXPECT_FALSE(pool.IsPlaying(stopped));
    // A frame mixes 800 samples per channel, so after 29 frames Hit has its last 800 of 24000
    // left, and the next frame ends it.
    RunFrames(29);
    EXPECT_TRUE(pool.IsPlaying(once));
    RunFrames(1);
    EXPECT_FALSE(pool.IsPlaying(once));
    EXPECT_EQ(finished, std::vector<int>{once});
    // Another second is twice the length of Hit, so the loop must have gone round.
    RunFrames(60);
    EXPECT_TRUE(pool.IsPlaying(loop));
    pool.Stop(loop);
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
    EXPECT_EQ(finished, std::vector<int>{once});  // stopping is not finishing
}

TEST_F(SoundPoolPlayerTest, PitchPanAndPauseShapeWhatIsHeard) {
    SoundPoolPlayer pool(Resolver());
    const int right = 7;
    pool.Play(right, "Hit", false, 2.0f, 1.0f, 1.0f);
    RunFrames(1);
    // The mix interleaves left and right: 1600 values are 800 pairs, with even indices on the
    // left. Panned fully right, the sound leaves index 0 silent and index 1 at its full 0.5.
    ASSERT_EQ(Mixed().size(), 1600u);
    EXPECT_FLOAT_EQ(Mixed()[0], 0.0f);
    EXPECT_FLOAT_EQ(Mixed()[1], 0.5f);
    pool.Pause(right);
    EXPECT_FALSE(pool.IsPlaying(right));
    // The pause outlasts the sound; if its position moved on meanwhile, it would be over before
    // the resume.
    RunFrames(60);
    pool.Resume(right);
    // At double pitch a frame uses 1600 samples, so 24000 last 15 frames: one before the pause, 13
    // here and the last below.
    RunFrames(13);
    EXPECT_TRUE(pool.IsPlaying(right));
    RunFrames(1);  // twice as fast: a quarter of a second in all
    EXPECT_FALSE(pool.IsPlaying(right));
}

TEST_F(SoundPoolPlayerTest, TheListenerDoesNotReachThePool) {
    SoundPoolPlayer pool(Resolver());
    const int id = 1;
    pool.Play(id, "Hit", false, 1.0f, 0.0f, 1.0f);
    // Listener volume 0 and listener pause are both set, yet the pool's sound keeps its level and
    // still ends after its 30 frames.
    platform::AudioListener::SetVolume(0.0f);
    platform::AudioListener::SetPause(true);
    RunFrames(1);
    for (float s : Mixed()) ASSERT_FLOAT_EQ(s, 0.5f);
    RunFrames(29);
    EXPECT_FALSE(pool.IsPlaying(id));
}

// The two failures happen at different stages and log different messages: Missing has no file to
// resolve to, while Broken has one that is no valid sound.
TEST_F(SoundPoolPlayerTest, PathsThatCannotBeLoadedPlayNothing) {
    SoundPoolPlayer pool(Resolver());
    EXPECT_FALSE(pool.Preload("Android/game/audio/once/Missing"));
    EXPECT_FALSE(pool.Play(1, "Android/game/audio/once/Missing", false, 1.0f, 0.0f, 1.0f));
    EXPECT_FALSE(pool.Play(2, "Broken", false, 1.0f, 0.0f, 1.0f));
    EXPECT_FALSE(pool.IsLoaded("Broken"));
    EXPECT_FALSE(pool.IsPlaying(1));
    EXPECT_TRUE(Logged("Native sound 'Android/game/audio/once/Missing' cannot be loaded"));
    EXPECT_TRUE(Logged("The sound 'Broken' cannot be loaded"));
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
}

// The pool's id names one sound: playing again under it replaces the sound that had it.
TEST_F(SoundPoolPlayerTest, ASecondPlayUnderAnIdReplacesTheFirst) {
    SoundPoolPlayer pool(Resolver());
    std::vector<int> finished;
    pool.SetFinishedHandler([&](int id) { finished.push_back(id); });
    pool.Play(4, "Hit", true, 1.0f, 0.0f, 1.0f);
    pool.Play(4, "Whoosh", false, 1.0f, 0.0f, 1.0f);
    // The loop is gone as soon as the second sound starts, so one voice remains. Whoosh ends
    // within the 90 frames, and the single report is its own, not one for the replaced loop.
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 1u);
    RunFrames(90);
    EXPECT_FALSE(pool.IsPlaying(4)) << "the one-shot ended and the loop is gone";
    EXPECT_EQ(finished, std::vector<int>{4});
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
}

// Both sounds loop, so neither can end by itself and only the calls under test can stop them.
// Unload touches the sounds of one path; End stops the rest.
TEST_F(SoundPoolPlayerTest, UnloadAndEndStopTheirSoundsAndForgetThePaths) {
    SoundPoolPlayer pool(Resolver());
    const int hit = 1, whoosh = 2;
    pool.Play(hit, "Hit", true, 1.0f, 0.0f, 1.0f);
    pool.Play(whoosh, "Whoosh", true, 1.0f, 0.0f, 1.0f);
    pool.Unload("Hit");
    EXPECT_FALSE(pool.IsPlaying(hit));
    EXPECT_TRUE(pool.IsPlaying(whoosh));
    EXPECT_FALSE(pool.IsLoaded("Hit"));
    pool.End();
    EXPECT_FALSE(pool.IsPlaying(whoosh));
    EXPECT_FALSE(pool.IsLoaded("Whoosh"));
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
}

TEST_F(SoundPoolPlayerTest, ADestroyedPoolLeavesNoSoundBehind) {
    {
        SoundPoolPlayer pool(Resolver());
        pool.SetFinishedHandler([](int) { FAIL() << "no sound of a destroyed pool may report"; });
        pool.Play(1, "Hit", false, 1.0f, 0.0f, 1.0f);
    }
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
    // Runs well past the 30 frames Hit would have lasted, so a late report would reach the failing
    // handler.
    RunFrames(60);
}

}  // namespace
