/*
 * Checks how AudioClip turns bytes and raw samples into sound. The audiotest helpers build WAV and
 * Ogg Vorbis files in memory, FromBytes decodes them, and the result is compared with the samples
 * that went in: value by value for WAV, by energy for the lossy Vorbis. The two ways of making a
 * clip fail differently: FromBytes returns a clip in the Failed state with an error text, while
 * Create throws on arguments it cannot use.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "tests/platform/AudioTestFiles.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using audiotest::WaveEncoding;
using platform::AudioClip;
using platform::AudioDataLoadState;

// A few values each encoding must carry, left and right differing so a channel swap shows.
const std::vector<float> kStereo = {0.0f, 0.5f, -0.5f, 0.25f, 1.0f, -1.0f, 0.125f, -0.75f};

class AudioClipTest : public testing_support::HeadlessWorld {};

TEST_F(AudioClipTest, WaveFilesOfEveryEncodingDecodeToTheirSamples) {
    struct Case {
        WaveEncoding encoding;
        // Allowed error, fitted to the encoding's step: 8 bits have steps of about 1/128, so 1/64
        // leaves room for rounding and for scaling by 127 or 128. Float32 stores the value itself
        // and must match exactly.
        float tolerance;
    };
    for (const Case c : {Case{WaveEncoding::Pcm8, 1.0f / 64}, Case{WaveEncoding::Pcm16, 1e-4f},
                         Case{WaveEncoding::Pcm24, 1e-6f}, Case{WaveEncoding::Float32, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.encoding));
        const auto bytes = audiotest::MakeWave(2, 22050, c.encoding, kStereo);
        const auto clip = AudioClip::FromBytes("Hit", bytes);
        ASSERT_EQ(clip->loadState(), AudioDataLoadState::Loaded) << clip->loadError();
        EXPECT_EQ(clip->name(), "Hit");
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->frequency(), 22050);
        // samples() counts frames, not single values: eight interleaved values in two channels are
        // four frames, and the length is 4 / 22050 s.
        ASSERT_EQ(clip->samples(), 4u);
        EXPECT_FLOAT_EQ(clip->length(), 4.0f / 22050);
        for (std::uint64_t f = 0; f < 4; ++f) {
            EXPECT_NEAR(clip->Sample(f, 0), kStereo[2 * f], c.tolerance);
            EXPECT_NEAR(clip->Sample(f, 1), kStereo[2 * f + 1], c.tolerance);
        }
    }
}

TEST_F(AudioClipTest, ALongMonoWaveKnowsItsLength) {
    const auto bytes =
        audiotest::MakeWave(1, 44100, WaveEncoding::Pcm16, audiotest::Sine(44100, 1.5, 440.0, 0.5f));
    const auto clip = AudioClip::FromBytes("Music", bytes);
    ASSERT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
    EXPECT_EQ(clip->channels(), 1);
    // 1.5 s at 44100 Hz are 66150 frames.
    EXPECT_EQ(clip->samples(), 66150u);
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
}

TEST_F(AudioClipTest, OggVorbisDecodesToTheEncodedSound) {
    const auto sine = audiotest::Sine(22050, 0.5, 441.0, 0.5f);
    const auto clip = AudioClip::FromBytes("Loop", audiotest::MakeVorbis(1, 22050, sine));
    ASSERT_EQ(clip->loadState(), AudioDataLoadState::Loaded) << clip->loadError();
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    // Vorbis codes in blocks, yet the count must match exactly: 0.5 s at 22050 Hz are 11025
    // frames, without padding at the end.
    ASSERT_EQ(clip->samples(), sine.size());
    // Lossy, but close: the error's energy is a small part of the sine's.
    double error = 0.0;
    // Comparing sums of squares tolerates small errors spread over the sound. A limit of 0.01
    // means an error of about a tenth of the sine's strength, while a shift in time or a wrong
    // volume would exceed it.
    double signal = 0.0;
    for (std::size_t i = 0; i < sine.size(); ++i) {
        error += std::pow(clip->Sample(i, 0) - sine[i], 2);
        signal += std::pow(sine[i], 2);
    }
    EXPECT_LT(error / signal, 0.01);
}

TEST_F(AudioClipTest, StereoOggKeepsItsChannelsApart) {
    const auto left = audiotest::Sine(44100, 0.25, 300.0, 0.6f);
    std::vector<float> stereo;
    // Sound on the left and silence on the right, so swapped or blended channels show up as energy
    // on the wrong side.
    for (float s : left) {
        stereo.push_back(s);
        stereo.push_back(0.0f);
    }
    const auto clip = AudioClip::FromBytes("Wind", audiotest::MakeVorbis(2, 44100, stereo));
    ASSERT_EQ(clip->loadState(), AudioDataLoadState::Loaded) << clip->loadError();
    ASSERT_EQ(clip->channels(), 2);
    double leftEnergy = 0.0;
    double rightEnergy = 0.0;
    for (std::uint64_t f = 0; f < clip->samples(); ++f) {
        leftEnergy += std::pow(clip->Sample(f, 0), 2);
        rightEnergy += std::pow(clip->Sample(f, 1), 2);
    }
    // A factor of 100 in energy is a factor of 10 in amplitude, which leaves room for a little
    // leakage from the lossy coding.
    EXPECT_GT(leftEnergy, 100.0 * rightEnergy);
}

TEST_F(AudioClipTest, BytesThatAreNoSoundMakeAFailedSilentClip) {
    auto wave = audiotest::MakeWave(1, 8000, WaveEncoding::Pcm16, {0.1f, 0.2f});
    // Twenty bytes end right after the size of the "fmt " chunk, so the tags look right but the
    // format fields are gone.
    const std::vector<std::uint8_t> truncatedWave(wave.begin(), wave.begin() + 20);
    auto vorbis = audiotest::MakeVorbis(1, 8000, audiotest::Sine(8000, 0.1, 200.0, 0.5f));
    // Sixty bytes keep the start of the Ogg stream but lose the codebooks, without which no audio
    // can be decoded.
    std::vector<std::uint8_t> damagedVorbis(vorbis.begin(), vorbis.begin() + 60);
    const std::string text = "not a sound at all";
    const std::vector<std::vector<std::uint8_t>> cases = {
        {}, {text.begin(), text.end()}, truncatedWave, damagedVorbis};
    for (const auto& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        const auto clip = AudioClip::FromBytes("Broken", bytes);
        EXPECT_EQ(clip->loadState(), AudioDataLoadState::Failed);
        EXPECT_FALSE(clip->loadError().empty());
        EXPECT_EQ(clip->samples(), 0u);
        EXPECT_EQ(clip->length(), 0.0f);
    }
    EXPECT_TRUE(Logged("The sound 'Broken' cannot be loaded: neither a WAV nor an Ogg Vorbis file."));
}

TEST_F(AudioClipTest, ClipsFromSamplesDropAnIncompleteFrameAndRefuseNoChannels) {
    // Five values in two channels make two whole frames, and 0.5 is dropped. Sample(1, 1) is then
    // value 1 * 2 + 1 = 3, which is 0.4.
    const auto clip = AudioClip::Create("Beep", 2, 8000, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    EXPECT_EQ(clip->samples(), 2u);
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
    EXPECT_FLOAT_EQ(clip->Sample(1, 1), 0.4f);
    // With no channels there is no frame count, and with a frequency of zero no length, so both
    // are refused even for an empty list.
    EXPECT_THROW(AudioClip::Create("None", 0, 8000, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("Still", 1, 0, {}), std::invalid_argument);
}

}  // namespace
