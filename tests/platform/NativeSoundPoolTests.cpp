/*
 * Runs a NativeSoundPool against the audio mixer and checks both the mixed samples and the life of
 * its sounds. The fixture writes constant-valued wave files, so an expected sample is plain
 * arithmetic on gain, pan and volume. Tests build a pool with the fixture's resolver, play by
 * path, advance frames of 1/60 s and then read Mixed() or ask the pool by id. Each pool is local
 * to its test and so is destroyed before the folder its resolver looks in.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/File.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/NativeSoundPool.h"
#include "tests/platform/AudioTestFiles.h"
#include "tests/platform/AudioWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using audiotest::WaveEncoding;
using platform::AudioMixer;
using platform::NativeSoundPool;

// Pool paths name files of the folder without their extension, as the phone's pool names them.
class NativeSoundPoolTest : public audiotest::AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        WriteSound("Hit.wav", 0.5);
        WriteSound("Whoosh.wav", 1.0);
        const std::string text = "RIFF, but not really";
        platform::File::WriteAllAtomic(folder / "Broken.wav", text);
    }

    void WriteSound(const std::string& name, double seconds) {
        // The sample count is seconds times the rate, so Hit gets 24000 samples and lasts exactly
        // 30 frames, and Whoosh lasts 60. The frame counts in the tests depend on these lengths.
        const std::vector<float> samples(static_cast<std::size_t>(seconds * 48000), 0.5f);
        const auto bytes = audiotest::MakeWave(1, 48000, WaveEncoding::Float32, samples);
        platform::File::WriteAllAtomic(folder / name, std::string(bytes.begin(), bytes.end()));
    }

    NativeSoundPool::PathResolver Resolver() {
        return [this](const std::string& path) {
            // Only the part after the last slash counts. Without a slash rfind gives npos, and
            // npos + 1 wraps to 0, so "Hit" is taken whole. An empty result tells the pool that
            // there is no such file.
            const std::string file = folder / (path.substr(path.rfind('/') + 1) + ".wav");
            return platform::File::Exists(file) ? file : std::string();
        };
    }

    testing_support::TempFolder folder;
};

TEST_F(NativeSoundPoolTest, PlaysPreloadedSoundsWithIdsFromOneAtTheirGainTimesThePoolVolume) {
    NativeSoundPool pool(Resolver());
    EXPECT_TRUE(pool.Preload("Android/game/audio/once/Hit"));
    EXPECT_TRUE(pool.IsLoaded("Android/game/audio/once/Hit"));
    const int first = pool.Play("Android/game/audio/once/Hit", false, 1.0f, 0.0f, 0.5f);
    const int second =
        pool.Play("Android/game/audio/once/Whoosh", false, 1.0f, 0.0f, 1.0f);  // loaded on demand
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    RunFrames(1);
    // Both files hold 0.5 throughout: Hit at gain 0.5 adds 0.25 and Whoosh at gain 1 adds 0.5,
    // which makes 0.75. The pool volume below then halves the sum to 0.375, for sounds that are
    // already playing.
    for (float s : Mixed()) ASSERT_FLOAT_EQ(s, 0.5f * 0.5f + 0.5f * 1.0f);
    pool.SetVolume(0.5f);
    RunFrames(1);
    for (float s : Mixed()) ASSERT_FLOAT_EQ(s, (0.5f * 0.5f + 0.5f * 1.0f) * 0.5f);
}

TEST_F(NativeSoundPoolTest, SoundsEndByThemselvesOrWhenStoppedAndLoopsGoOn) {
    NativeSoundPool pool(Resolver());
    std::vector<int> finished;
    pool.SetFinishedHandler([&](int id) { finished.push_back(id); });
    const int once = pool.Play("Hit", false, 1.0f, 0.0f, 1.0f);
    const int loop = pool.Play("Hit", true, 1.0f, 0.0f, 1.0f);
    const int stopped = pool.Play("Whoosh", false, 1.0f, 0.0f, 1.0f);
    pool.Stop(stopped);
    EXPECT_FALSE(pool.IsPlaying(stopped));
    // One frame short of Hit's 30, so that the next single frame pins down the moment it ends and
    // reports.
    RunFrames(29);
    EXPECT_TRUE(pool.IsPlaying(once));
    RunFrames(1);
    EXPECT_FALSE(pool.IsPlaying(once));
    EXPECT_EQ(finished, std::vector<int>{once});
    RunFrames(60);
    EXPECT_TRUE(pool.IsPlaying(loop));
    pool.Stop(loop);
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
    EXPECT_EQ(finished, std::vector<int>{once});  // stopping is not finishing
}

TEST_F(NativeSoundPoolTest, PitchPanAndPauseShapeWhatIsHeard) {
    NativeSoundPool pool(Resolver());
    const int right = pool.Play("Hit", false, 2.0f, 1.0f, 1.0f);
    RunFrames(1);
    // A frame is 48000 / 60 = 800 stereo pairs, left sample first; the two checks below therefore
    // read the left and right of the first pair.
    ASSERT_EQ(Mixed().size(), 1600u);
    EXPECT_FLOAT_EQ(Mixed()[0], 0.0f);
    EXPECT_FLOAT_EQ(Mixed()[1], 0.5f);
    pool.Pause(right);
    EXPECT_FALSE(pool.IsPlaying(right));
    // Longer than the whole sound, so if time went on during a pause it would have ended before
    // Resume.
    RunFrames(60);
    pool.Resume(right);
    RunFrames(13);
    EXPECT_TRUE(pool.IsPlaying(right));
    RunFrames(1);  // twice as fast: a quarter of a second in all
    EXPECT_FALSE(pool.IsPlaying(right));
}

TEST_F(NativeSoundPoolTest, TheListenerDoesNotReachThePool) {
    NativeSoundPool pool(Resolver());
    const int id = pool.Play("Hit", false, 1.0f, 0.0f, 1.0f);
    // Silence and pause on the listener must change neither the level nor the pace: the sound
    // still mixes at 0.5 and still ends after 1 + 29 frames.
    platform::AudioListener::SetVolume(0.0f);
    platform::AudioListener::SetPause(true);
    RunFrames(1);
    for (float s : Mixed()) ASSERT_FLOAT_EQ(s, 0.5f);
    RunFrames(29);
    EXPECT_FALSE(pool.IsPlaying(id));
}

TEST_F(NativeSoundPoolTest, PathsThatCannotBeLoadedPlayNothing) {
    NativeSoundPool pool(Resolver());
    EXPECT_FALSE(pool.Preload("Android/game/audio/once/Missing"));
    EXPECT_EQ(pool.Play("Android/game/audio/once/Missing", false, 1.0f, 0.0f, 1.0f), 0);
    // Unlike Missing, this file exists and is resolved, but its content is no wave file, so the
    // failure comes from a later step and logs a different message.
    EXPECT_EQ(pool.Play("Broken", false, 1.0f, 0.0f, 1.0f), 0);
    EXPECT_FALSE(pool.IsLoaded("Broken"));
    EXPECT_TRUE(Logged("Native sound 'Android/game/audio/once/Missing' cannot be loaded"));
    EXPECT_TRUE(Logged("The sound 'Broken' cannot be loaded"));
    EXPECT_EQ(pool.Play("Hit", false, 1.0f, 0.0f, 1.0f), 1);  // a failed play takes no id
}

TEST_F(NativeSoundPoolTest, UnloadAndEndStopTheirSoundsAndForgetThePaths) {
    NativeSoundPool pool(Resolver());
    const int hit = pool.Play("Hit", true, 1.0f, 0.0f, 1.0f);
    const int whoosh = pool.Play("Whoosh", true, 1.0f, 0.0f, 1.0f);
    // Both sounds loop, so neither can end by itself and a sound that is no longer playing was
    // stopped by Unload or End.
    pool.Unload("Hit");
    EXPECT_FALSE(pool.IsPlaying(hit));
    EXPECT_TRUE(pool.IsPlaying(whoosh));
    EXPECT_FALSE(pool.IsLoaded("Hit"));
    pool.End();
    EXPECT_FALSE(pool.IsPlaying(whoosh));
    EXPECT_FALSE(pool.IsLoaded("Whoosh"));
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
}

TEST_F(NativeSoundPoolTest, ADestroyedPoolLeavesNoSoundBehind) {
    {
        NativeSoundPool pool(Resolver());
        pool.SetFinishedHandler([](int) { FAIL() << "no sound of a destroyed pool may report"; });
        pool.Play("Hit", false, 1.0f, 0.0f, 1.0f);
    }
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
    // Twice the length of Hit, so a voice that had outlived its pool would reach its end here and
    // call the failing handler.
    RunFrames(60);
}

}  // namespace
