/*
 * Runs the mixer against SDL audio output, once with a driver that writes to a file and once with
 * one that cannot open. Environment variables pick the driver, so they have to be set before
 * OpenDevice. The mixer is shared by the whole process, which is why the fixture closes the device
 * after each test.
 */
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/File.h"
#include "platform/audio/AudioOutput.h"
#include "tests/platform/AudioWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::AudioMixer;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        // Copied at once, because the text getenv points to may change with the setenv that
        // follows.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Held as a bare pointer, so the name must outlive this object; the tests pass literals.
    const char* name_;
    // Empty when the variable was not set, which the destructor must tell apart from a variable
    // set to an empty text.
    std::optional<std::string> old_;
};

class AudioDeviceTest : public audiotest::AudioWorld {
protected:
    void TearDown() override {
        // Also covers a test that a failed ASSERT ended before its own CloseDevice. After a test
        // that did close, this is a second call.
        AudioMixer::Get().CloseDevice();
        AudioWorld::TearDown();
    }
};

// SDL's disk driver stands in for a sound card: whatever the device is fed lands in a file, so the test hears
// what a player would.
TEST_F(AudioDeviceTest, AnOpenDeviceIsFedWhatTheMixerMixes) {
    testing_support::TempFolder folder;
    const std::string file = folder / "device.raw";
    ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    ScopedEnvironment output("SDL_DISKAUDIOFILE", file);
    ScopedEnvironment pace("SDL_DISKAUDIODELAY", "1");  // milliseconds a buffer: faster than real time

    std::string error;
    ASSERT_TRUE(AudioMixer::Get().OpenDevice(error)) << error;
    EXPECT_EQ(AudioMixer::Get().output()->driver(), "disk");
    EXPECT_TRUE(Logged("Audio: disk device at 48000 Hz."));
    Speaker(Tone(0.1, 0.5f)).Play();
    // Twelve frames are 0.2 s, twice the tone, so the file holds the whole tone with silence after
    // it.
    RunFrames(12);
    // Closing early could lose queued sound. The wait is limited to 400 * 5 ms, about 2 s, so a
    // stuck device fails the test instead of hanging it.
    for (int i = 0; i < 400 && AudioMixer::Get().output()->queuedFrames() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    AudioMixer::Get().CloseDevice();

    const auto bytes = platform::File::ReadAll(file);
    ASSERT_TRUE(bytes);
    std::vector<float> samples(bytes->size() / sizeof(float));
    std::memcpy(samples.data(), bytes->data(), samples.size() * sizeof(float));
    std::size_t sounding = 0;
    for (float s : samples) {
        // At full volume and the mixer's own rate the tone must arrive unchanged, so a value
        // between the two would betray unwanted scaling or resampling.
        ASSERT_TRUE(s == 0.0f || s == 0.5f) << s;
        sounding += s == 0.5f;
    }
    EXPECT_EQ(sounding, 4800u * 2);  // 0.1 s, both channels
}

TEST_F(AudioDeviceTest, WithoutASoundCardTheMixerStaysTheSilentDevice) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    std::string error;
    EXPECT_FALSE(AudioMixer::Get().OpenDevice(error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(AudioMixer::Get().deviceOpen());
    platform::AudioSource& source = Speaker(Tone(0.5));
    source.Play();
    // Playback goes on by frames without a device: 0.5 s are 30 frames, so the source still plays
    // after 29.
    RunFrames(29);
    EXPECT_TRUE(source.isPlaying());
    RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
