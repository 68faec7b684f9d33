/*
 * Tests the sound pool on its own, with an output that writes down each request, and then through
 * the Java methods of the device. The pool keeps a set of loaded paths and the live sounds by id,
 * and passes requests on to its output. The tests compare those requests in order, which also
 * shows which calls must stay silent.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/NativeSoundPool.h"
#include "tests/platform/DeviceFixture.h"

namespace android_tests {
namespace {

using platform::android::NativeSoundPool;

// What the audio layer would hear, as one line per request.
class RecordingOutput : public platform::android::SoundPoolOutput {
public:
    // The pool owns this output but not the vector, so the tests declare the vector before the
    // pool and it is destroyed after it.
    explicit RecordingOutput(std::vector<std::string>& lines) : lines_(lines) {}
    void Preload(const std::string& path) override { lines_.push_back("preload " + path); }
    void Unload(const std::string& path) override { lines_.push_back("unload " + path); }
    // Only the last number, the gain, is written, as a whole percentage: 0.5 becomes 50. The cast
    // cuts off decimals.
    void Play(int id, const std::string& path, bool loop, float, float, float gain) override {
        lines_.push_back("play " + std::to_string(id) + " " + path + (loop ? " loop" : "") + " " +
                         std::to_string(static_cast<int>(gain * 100)));
    }
    void Pause(int id) override { lines_.push_back("pause " + std::to_string(id)); }
    void Resume(int id) override { lines_.push_back("resume " + std::to_string(id)); }
    void Stop(int id) override { lines_.push_back("stop " + std::to_string(id)); }
    void SetVolume(float volume) override {
        lines_.push_back("volume " + std::to_string(static_cast<int>(volume * 100)));
    }
    void Release() override { lines_.push_back("release"); }

private:
    std::vector<std::string>& lines_;
};

TEST(NativeSoundPool, PreloadsEveryPathOfTheList) {
    NativeSoundPool pool;
    // Splitting at the commas gives five pieces; the two empty ones are dropped and the repeated
    // Hit counts once, which leaves two paths.
    pool.Preload("Android/k/audio/once/Hit,Android/k/audio/once/Boom,,Android/k/audio/once/Hit,");
    EXPECT_EQ(pool.loadedPaths(),
              (std::set<std::string>{"Android/k/audio/once/Hit", "Android/k/audio/once/Boom"}));
    pool.Preload("");
    EXPECT_EQ(pool.loadedPaths().size(), 2u);
}

TEST(NativeSoundPool, PlaysWithNewIdsAndTellsTheOutput) {
    std::vector<std::string> heard;
    NativeSoundPool pool;
    pool.SetOutput(std::make_unique<RecordingOutput>(heard));
    pool.Preload("a,");
    EXPECT_EQ(pool.Play("a", false, 1.0f, 0.0f, 0.5f), 1);
    EXPECT_EQ(pool.Play("b", true, 1.0f, 0.0f, 1.0f), 2);  // not preloaded: loaded on the way
    EXPECT_EQ(pool.Play("", false, 1.0f, 0.0f, 1.0f), 0);
    // Only a change of state reaches the output: the second pause of 2 is silent, ResumeAll skips
    // sound 1 because it was not paused, and stopping 1 again or the unknown 42 does nothing.
    pool.Pause(2);
    pool.Pause(2);
    pool.ResumeAll();
    pool.Stop(1);
    pool.Stop(1);
    pool.Stop(42);
    EXPECT_EQ(heard, (std::vector<std::string>{"preload a", "play 1 a 50", "preload b", "play 2 b loop 100",
                                               "pause 2", "resume 2", "stop 1"}));
    // Stop removed sound 1, so only the looping sound 2 is left until Finished removes it.
    EXPECT_EQ(pool.sounds().size(), 1u);
    pool.Finished(2);
    EXPECT_TRUE(pool.sounds().empty());
}

TEST(NativeSoundPool, VolumeIsClampedToAFraction) {
    NativeSoundPool pool;
    const std::vector<std::pair<float, float>> cases = {
        {0.3f, 0.3f}, {1.5f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}};
    for (auto [given, kept] : cases) {
        pool.SetVolume(given);
        EXPECT_FLOAT_EQ(pool.volume(), kept) << given;
    }
}

TEST(NativeSoundPool, UnloadStopsItsSoundsAndEndReleasesAll) {
    std::vector<std::string> heard;
    NativeSoundPool pool;
    pool.SetOutput(std::make_unique<RecordingOutput>(heard));
    pool.Preload("a,b,");
    pool.Play("a", true, 1.0f, 0.0f, 1.0f);
    pool.Play("b", true, 1.0f, 0.0f, 1.0f);
    // Drops the lines of the loading and playing above, so the next comparison holds only what
    // Unload causes.
    heard.clear();
    pool.Unload("a");
    // The sound has to stop before its data is unloaded. Sound 2 plays another path and is left
    // alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"stop 1", "unload a"}));
    EXPECT_EQ(pool.loadedPaths(), std::set<std::string>{"b"});
    pool.End();
    EXPECT_TRUE(pool.sounds().empty());
    EXPECT_TRUE(pool.loadedPaths().empty());
    // Only the last request is fixed here; what End sends before it is left open.
    EXPECT_EQ(heard.back(), "release");
    EXPECT_EQ(pool.Play("b", false, 1.0f, 0.0f, 1.0f), 3);  // ids go on after an end
}

// Adds nothing to DeviceTest but a suite name of its own.
class SoundPoolBridgeTest : public DeviceTest {};

TEST_F(SoundPoolBridgeTest, JavaMethodsReachTheDevicePool) {
    GameActHelper().CallStatic("preloadEffect", "Android/k/audio/once/Hit,");
    const int id = GameActHelper().CallStatic<std::int32_t>("playEffect", "Android/k/audio/once/Hit", false,
                                                            1.0f, 0.0f, 0.8f);
    GameActHelper().CallStatic("setEffectsVolume", 0.25f);
    EXPECT_FLOAT_EQ(GameActHelper().CallStatic<float>("getEffectsVolume"), 0.25f);
    // The id returned to Java is the key of the sound in the device's pool, so stopEffect can find
    // it again.
    EXPECT_EQ(device().soundPool().sounds().count(id), 1u);
    GameActHelper().CallStatic("stopEffect", id);
    EXPECT_TRUE(device().soundPool().sounds().empty());
    GameActHelper().CallStatic("end");
    EXPECT_TRUE(device().soundPool().loadedPaths().empty());
}

}  // namespace
}  // namespace android_tests
