/*
 * Checks how AudioSource, AudioListener and the shared AudioMixer play sound, with time moved by
 * hand. Speaker makes a source for a clip, Tone a clip of one constant value, and RunFrames
 * advances the mixer in steps of 1/60 s. Mixed gives the output of the latest step, 800 stereo
 * frames at 48 kHz, or 1600 values. Since a tone is constant, its level in the mix can be worked
 * out exactly. Many tests look one frame before a sound should end and again at its end, which
 * catches an error of a single frame in either direction.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Instantiate.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioListener.h"
#include "tests/platform/AudioWorld.h"

namespace {

using platform::AudioListener;
using platform::AudioMixer;
using platform::AudioSource;
using platform::SceneObject;

constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public audiotest::AudioWorld {};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOnTheUnscaledClockWhateverTheTimeScale) {
    // A scale of 0 stops scaled time and 3 triples it; the clip must take the same 60 frames in
    // each case.
    for (const float scale : {1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        platform::Time::SetTimeScale(scale);
        AudioSource& source = Speaker(Tone(1.0));
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        RunFrames(59);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(source.time(), 59 * kFrame, 1e-5f);
        RunFrames(1);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_EQ(source.time(), 0.0f);
        EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
    }
}

TEST_F(AudioSourceTest, ALoopWrapsUntilLoopingIsSwitchedOff) {
    AudioSource& source = Speaker(Tone(0.5));
    source.SetLoop(true);
    source.Play();
    // 45 frames are 0.75 s: once through the 0.5 s clip and 0.25 s into the second round. With
    // looping off, the remaining 0.25 s take 15 frames.
    RunFrames(45);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.25f, 1e-5f);
    source.SetLoop(false);
    RunFrames(14);
    EXPECT_TRUE(source.isPlaying());
    RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseOrPlayGoesOnFromIt) {
    // Both ways of resuming must behave alike: after Pause, Play continues from the held position
    // instead of starting over.
    for (const bool resumeWithPlay : {false, true}) {
        SCOPED_TRACE(resumeWithPlay);
        AudioSource& source = Speaker(Tone(1.0));
        source.Play();
        RunFrames(30);
        source.Pause();
        EXPECT_FALSE(source.isPlaying());
        // Two seconds of waiting, longer than the clip itself, so a pause that let time run on
        // would have ended it.
        RunFrames(120);
        EXPECT_NEAR(source.time(), 0.5f, 1e-5f);
        if (resumeWithPlay)
            source.Play();
        else
            source.UnPause();
        EXPECT_TRUE(source.isPlaying());
        RunFrames(29);
        EXPECT_TRUE(source.isPlaying());
        RunFrames(1);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWhereThePlayStartsAndWhilePlayingSeeks) {
    AudioSource& source = Speaker(Tone(1.0));
    // Nothing plays yet, so the source has to remember the position until Play uses it.
    source.SetTime(0.25f);
    EXPECT_FLOAT_EQ(source.time(), 0.25f);
    source.Play();
    RunFrames(30);
    EXPECT_NEAR(source.time(), 0.75f, 1e-5f);
    // Seeks to the point already reached, 0.25 s + 30 frames = 0.75 s, so exactly 15 frames are
    // left.
    source.SetTime(0.75f);
    RunFrames(14);
    EXPECT_TRUE(source.isPlaying());
    RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
    source.SetTime(5.0f);  // past the end: the clip's end
    EXPECT_FLOAT_EQ(source.time(), 1.0f);
    // Stop also clears a position that was set by hand, so the next Play begins at the start.
    source.Stop();
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayAgainStartsOverAndStopEndsAtOnce) {
    AudioSource& source = Speaker(Tone(1.0));
    source.Play();
    RunFrames(30);
    // On a source that is already playing, Play rewinds. The next 59 frames would otherwise run
    // past the end, as 30 were played before.
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    RunFrames(59);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Checked without running another frame: Stop has to remove the voice from the mixer at once.
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsOnTheAudioClockAndCountsAsPlaying) {
    AudioSource& source = Speaker(Tone(1.0));
    // Half a second of waiting and one second of sound make 90 frames. During the first 30 the
    // source counts as playing while its time stays at 0.
    source.PlayDelayed(0.5f);
    RunFrames(30);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    RunFrames(30);
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
    RunFrames(30);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PitchIsPlaybackSpeed) {
    struct Case {
        float pitch;
        int framesToEnd;
    };
    // The one-second clip takes 60 / pitch frames: 60 / 2 = 30, 60 / 0.5 = 120 and 60 / 1.5 = 40.
    for (const Case c : {Case{2.0f, 30}, Case{0.5f, 120}, Case{1.5f, 40}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource& source = Speaker(Tone(1.0));
        source.SetPitch(c.pitch);
        source.Play();
        RunFrames(c.framesToEnd - 1);
        EXPECT_TRUE(source.isPlaying());
        RunFrames(1);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioSourceTest, AClipOfAnotherFrequencyIsResampledToTheMixer) {
    // 24 kHz alternating 0 and 1: the mixer's 48 kHz frames fall between, and halfway values appear.
    std::vector<float> samples;
    for (int i = 0; i < 2400; ++i) samples.push_back(i % 2 == 0 ? 0.0f : 1.0f);
    AudioSource& source = Speaker(platform::AudioClip::Create("alternate", 1, 24000, samples));
    source.Play();
    RunFrames(1);
    const std::vector<float>& mixed = Mixed();
    ASSERT_EQ(mixed.size(), 1600u);
    // Each mixer frame moves 24000 / 48000 = 0.5 clip frames. Mixer frame 1 lies halfway between 0
    // and 1 and becomes 0.5, and frame 2 hits the 1 exactly. The mono clip goes to both channels.
    const std::vector<float> expected = {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.5f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(mixed[2 * i], expected[i]);
        EXPECT_FLOAT_EQ(mixed[2 * i + 1], expected[i]);
    }
    // The 2400 samples last 0.1 s, or six steps. One has run, so four more leave the source
    // playing and the sixth ends it.
    RunFrames(4);
    EXPECT_TRUE(source.isPlaying());
    RunFrames(1);
    EXPECT_FALSE(source.isPlaying());  // 0.1 s of clip, at its own rate
}

TEST_F(AudioSourceTest, MixedSamplesAreClipTimesVolumeTimesListenerVolume) {
    struct Case {
        float volume;
        float listener;
        bool mute;
        float expected;
    };
    // The tone's level is 0.5, so the first case gives 0.5 * 0.5 * 0.5 = 0.125 and the third 0.5 *
    // 0.8 * 0.25 = 0.1. A volume of 2 counts as 1, which is why the last case expects 0.5.
    for (const Case c :
         {Case{0.5f, 0.5f, false, 0.125f}, Case{1.0f, 1.0f, false, 0.5f}, Case{0.8f, 0.25f, false, 0.1f},
          Case{1.0f, 1.0f, true, 0.0f}, Case{2.0f, 1.0f, false, 0.5f}}) {
        SCOPED_TRACE(c.expected);
        AudioSource& source = Speaker(Tone(1.0));
        source.SetVolume(c.volume);
        source.SetMute(c.mute);
        AudioListener::SetVolume(c.listener);
        source.Play();
        RunFrames(1);
        ASSERT_EQ(Mixed().size(), 1600u);
        for (float s : Mixed()) ASSERT_FLOAT_EQ(s, c.expected);
        // Without this the source would still sound in the next case and add to its mix.
        source.Stop();
    }
}

TEST_F(AudioSourceTest, ListenerPauseSilencesAndHoldsEngineSoundsWithoutStoppingThem) {
    AudioSource& source = Speaker(Tone(1.0));
    source.Play();
    RunFrames(30);
    AudioListener::SetPause(true);
    RunFrames(60);
    // Unlike the source's own Pause, a paused listener leaves isPlaying true. The position still
    // holds at 0.5 s, so 30 frames remain afterwards.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-5f);
    for (float s : Mixed()) ASSERT_EQ(s, 0.0f);
    AudioListener::SetPause(false);
    RunFrames(30);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopWithTheSource) {
    AudioSource& source = Speaker(Tone(0.5, 0.25f));
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(Tone(1.0, 0.25f), 0.5f);
    RunFrames(1);
    // The source's volume applies to both sounds: the clip adds 0.25 * 0.5 = 0.125 and the
    // one-shot 0.25 * 0.5 * 0.5 = 0.0625, together 0.1875.
    for (float s : Mixed()) ASSERT_FLOAT_EQ(s, 0.25f * 0.5f + 0.25f * 0.25f);
    RunFrames(30);  // the clip ended, the one-shot goes on
    EXPECT_TRUE(source.isPlaying());
    // time() follows the main clip, which has ended, while isPlaying also counts one-shots.
    EXPECT_EQ(source.time(), 0.0f);
    for (float s : Mixed()) ASSERT_FLOAT_EQ(s, 0.25f * 0.25f);
    source.PlayOneShot(Tone(1.0, 0.25f));
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOne) {
    AudioSource& source = Speaker(Tone(1.0));
    source.Play();
    RunFrames(10);
    source.SetClip(Tone(2.0));
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    // After 61 frames the old one-second clip would be over, so a source that still plays must be
    // using the new one.
    RunFrames(61);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEveryActivationAndDeactivationStops) {
    for (const bool playOnAwake : {true, false}) {
        SCOPED_TRACE(playOnAwake);
        SceneObject* object = SceneObject::Create("Bell");
        // Inactive before the component is added, so that nothing can start until the clip and the
        // playOnAwake flag are in place.
        object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        source->SetClip(Tone(1.0));
        source->SetPlayOnAwake(playOnAwake);
        object->SetActive(true);
        EXPECT_EQ(source->isPlaying(), playOnAwake);
        // Gets half way into the clip, so that a time of 0 after the next activation proves a
        // fresh start and not a resume.
        RunFrames(30);
        object->SetActive(false);
        EXPECT_FALSE(source->isPlaying());
        object->SetActive(true);
        EXPECT_EQ(source->isPlaying(), playOnAwake);
        EXPECT_EQ(source->time(), 0.0f);
        source->SetEnabled(false);
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlay) {
    AudioSource& source = Speaker(Tone(1.0));
    source.SetEnabled(false);
    source.Play();
    // Neither way of playing may start a voice. The refusal is a log message and not an exception.
    source.PlayOneShot(Tone(1.0));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
    EXPECT_TRUE(Logged("Can not play a disabled audio source ('Speaker')"));
}

TEST_F(AudioSourceTest, DestroyingTheSourceOrItsObjectStopsItsSound) {
    for (const bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject);
        AudioSource& source = Speaker(Tone(5.0));
        source.Play();
        source.PlayOneShot(Tone(5.0));
        // The plain reference must not be used once the source is destroyed; the Ref turns null
        // and can still be asked.
        platform::Ref<AudioSource> ref(&source);
        if (wholeObject)
            platform::Destroy(&source.gameObject());
        else
            platform::Destroy(&source);
        // The checks wait for one frame, by which time the destruction has to be complete and both
        // the clip and the one-shot silent.
        RunFrames(1);
        EXPECT_FALSE(ref);
        EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
    }
}

TEST_F(AudioSourceTest, SixtyFourSourcesPlayTogetherAndEachEndsAtItsLength) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 64; ++i) {
        // Source i lasts i + 1 frames, so one source ends in each frame.
        sources.push_back(&Speaker(Tone((i + 1) / 60.0, 0.01f), "Speaker" + std::to_string(i)));
        sources.back()->Play();
    }
    RunFrames(1);
    // 64 * 0.01 = 0.64: all of them must be audible at once, and the sum stays below full scale.
    for (float s : Mixed()) ASSERT_NEAR(s, 0.64f, 1e-5f);
    for (int frame = 1; frame < 64; ++frame) {
        // One frame ran before the loop, so `frame` frames are over here and the sources with i
        // below that number have ended. At frame 3, sources 0 to 2 are silent.
        for (int i = 0; i < 64; ++i) ASSERT_EQ(sources[i]->isPlaying(), i >= frame) << i << " at " << frame;
        RunFrames(1);
    }
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PastTheAudibleLimitTheLeastImportantVoicesGoOnSilently) {
    const std::size_t count = AudioMixer::kAudibleVoices + 2;
    std::vector<AudioSource*> sources;
    for (std::size_t i = 0; i < count; ++i) {
        sources.push_back(&Speaker(Tone(1.0, 0.001f)));
        // A higher number means less important: the first two sources, at 200, are the ones that
        // lose their voices although they started first.
        sources.back()->SetPriority(i < 2 ? 200 : 64);
        sources.back()->Play();
    }
    RunFrames(30);
    // Each audible voice adds 0.001, so the level of the mix tells how many voices are heard.
    for (float s : Mixed()) ASSERT_NEAR(s, 0.001f * AudioMixer::kAudibleVoices, 1e-5f);
    EXPECT_NEAR(sources[0]->time(), 0.5f, 1e-5f);  // silent, but on time
    // Two sources were over the limit. Stopping one audible source lets the first silent one in,
    // stopping a second lets in the other, and only the third stop lowers the level.
    sources[5]->Stop();
    RunFrames(1);  // a voice is free: the quieter ones have it
    for (float s : Mixed()) ASSERT_NEAR(s, 0.001f * AudioMixer::kAudibleVoices, 1e-5f);
    sources[6]->Stop();
    RunFrames(1);
    for (float s : Mixed()) ASSERT_NEAR(s, 0.001f * AudioMixer::kAudibleVoices, 1e-5f);
    sources[7]->Stop();
    RunFrames(1);
    for (float s : Mixed()) ASSERT_NEAR(s, 0.001f * (AudioMixer::kAudibleVoices - 1), 1e-5f);
}

TEST_F(AudioSourceTest, TemplatesSetTheSourcesFieldsAndCopiesKeepThem) {
    auto tree = platform::Template::Parse("templates/bell.json", R"({"name": "Bell", "components": [
        {"type": "Platform.AudioSource", "fields": {"volume": 0.25, "pitch": 1.5, "loop": true,
         "mute": true, "playOnAwake": false, "spatialBlend": 1, "dopplerLevel": 0, "priority": 10}},
        {"type": "Platform.AudioListener"}]})");
    ASSERT_TRUE(tree);
    SceneObject* bell = platform::Instantiate(*tree);
    ASSERT_TRUE(bell);
    // Copied from the live object and not from the template. A field that is parsed but forgotten
    // in copying passes for the bell and fails for its copy.
    SceneObject* copy = platform::Instantiate(*bell);
    for (SceneObject* object : {bell, copy}) {
        auto* source = object->GetComponent<AudioSource>();
        ASSERT_TRUE(source);
        EXPECT_FLOAT_EQ(source->volume(), 0.25f);
        EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
        EXPECT_TRUE(source->loop());
        EXPECT_TRUE(source->mute());
        EXPECT_FALSE(source->playOnAwake());
        EXPECT_FLOAT_EQ(source->spatialBlend(), 1.0f);
        EXPECT_FLOAT_EQ(source->dopplerLevel(), 0.0f);
        EXPECT_EQ(source->priority(), 10);
        EXPECT_TRUE(object->GetComponent<AudioListener>());
    }
}

TEST_F(AudioSourceTest, AFreshWorldHasAQuietMixerAndAFreshListener) {
    // Started directly on the mixer, with no AudioSource behind it. Destroying the scene's objects
    // would not stop this voice, so the reset has to clear the mixer as well.
    platform::AudioVoice voice;
    voice.clip = Tone(10.0);
    voice.followsListener = false;
    AudioMixer::Get().Start(std::move(voice));
    Speaker(Tone(10.0)).Play();
    AudioListener::SetVolume(0.3f);
    AudioListener::SetPause(true);
    platform::World::Reset();
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
    AudioSource& source = Speaker(Tone(0.5));
    source.Play();
    RunFrames(30);  // the new world advances the mixer
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
