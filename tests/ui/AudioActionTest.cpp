/*
 * Plays single sounds through the UI audio manager and follows each from its request to its end. A
 * test fills the sound table with InitAudioManager, asks for a sound by id and gets a guid, then
 * runs game time until the start or end message of that guid is heard. Between messages it looks
 * up the action in the parallel node's map to read its source's volume, name and position. Clips
 * arrive some time after the request, so a source is looked at only after its start was heard.
 * Expected volumes and times follow from the clip lengths set up here.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/SceneObject.h"
#include "tests/ui/AudioFixture.h"
#include "ui/AudioFadeAction.h"
#include "ui/AudioManager.h"
#include "ui/AudioOnceAction.h"
#include "ui/AudioParallel.h"

namespace {

using ui::AudioActionType;
using ui::AudioCompositeType;
using ui::AudioManager;
using ui::UIAudioManager;
using ui::VoiceType;

// Sounds played one at a time on the shared parallel node; sounds are found by their guid.
class AudioActionTest : public ui_tests::AudioTest {
protected:
    // The table isn't filled here: each test passes its own records to InitAudioManager before it
    // plays. Hit.wav lies under Audio/Once, the folder whose one-shots go to the native pool.
    void SetUp() override {
        AudioTest::SetUp();
        AddSound("Audio/Five.wav", 5.0);
        AddSound("Audio/Four.wav", 4.0);
        AddSound("Audio/Short.wav", 0.5);
        AddSound("Audio/Once/Hit.wav", 0.5);
        StartModules();
    }

    // Relies on a parallel play with at least one id answering its guids at once, even for an id
    // without a record. The guid says nothing about whether the sound will start.
    int PlayOne(int id) {
        const auto guids = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {id});
        return guids->at(0);
    }
    // Null once the action has left the node's map, which happens on its end or stop. The node has
    // to exist, so call this only after a play.
    std::shared_ptr<ui::AudioActionBase> Action(int guid) const {
        const auto& node = static_cast<const ui::AudioParallel&>(*UIAudioManager::Instance().parallelNode());
        const auto it = node.actions().find(guid);
        return it == node.actions().end() ? nullptr : it->second;
    }
    platform::AudioSource* Source(int guid) const {
        const auto action = Action(guid);
        return action ? action->GetAudioSource() : nullptr;
    }
};

// The table's volume and the user's volume are multiplied; expected is what the audio source
// should then have.
struct VolumeCase {
    const char* name;
    float tableVolume;
    float userVolume;
    float expected;
};

class TableTimesUserVolume : public AudioActionTest, public testing::WithParamInterface<VolumeCase> {};

TEST_P(TableTimesUserVolume, IsTheVolumeASoundPlaysAt) {
    // Set before the sound is asked for, so this tests the volume a sound starts with. Changes
    // during play have their own test below.
    framework::GlobalData::SetSoundGameVolume(GetParam().userVolume);
    AudioManager::Instance().InitAudioManager(
        {Record(1, AudioActionType::Loop, "Audio/Five.wav", GetParam().tableVolume)});
    const int guid = PlayOne(1);
    ASSERT_TRUE(RunUntilHeard(kStart, guid));
    ASSERT_TRUE(Source(guid));
    EXPECT_FLOAT_EQ(Source(guid)->volume(), GetParam().expected);
    EXPECT_TRUE(Source(guid)->loop());
    EXPECT_EQ(Source(guid)->gameObject().name(), "loop_" + std::to_string(guid));
}

// A table volume of 0 counts as 1, so 0 with a user volume of 0.8 gives 0.8. A user volume of 0 is
// taken as it is and mutes: 0.7 * 0 = 0. The first case is the plain product, 0.5 * 0.8 = 0.4.
INSTANTIATE_TEST_SUITE_P(Audio, TableTimesUserVolume,
                         testing::Values(VolumeCase{"Half", 0.5f, 0.8f, 0.4f},
                                         VolumeCase{"ZeroMeansFull", 0.0f, 0.8f, 0.8f},
                                         VolumeCase{"Muted", 0.7f, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioActionTest, AVolumeChangeReachesPlayingSoundsOfItsTypeOnly) {
    AudioManager::Instance().InitAudioManager(
        {Record(1, AudioActionType::Loop, "Audio/Five.wav", 0.5f),
         Record(2, AudioActionType::Loop, "Audio/Four.wav", 1.0f, 0, VoiceType::Music)});
    const int sound = PlayOne(1);
    const int music = PlayOne(2);
    ASSERT_TRUE(RunUntilHeard(kStart, sound));
    ASSERT_TRUE(RunUntilHeard(kStart, music));
    // The new user volume is again multiplied by the table's: music goes to 1.0 * 0.25 while the
    // sound stays at 0.5. The later call takes the sound to 0.5 * 0.5 = 0.25.
    AudioManager::Instance().SetMusicGameVolume(VoiceType::Music, 0.25f);
    EXPECT_FLOAT_EQ(Source(sound)->volume(), 0.5f);
    EXPECT_FLOAT_EQ(Source(music)->volume(), 0.25f);
    AudioManager::Instance().SetMusicGameVolume(VoiceType::Sound, 0.5f);
    EXPECT_FLOAT_EQ(Source(sound)->volume(), 0.25f);
}

// The record's last argument is an end time in seconds. It cuts the five-second clip at 3 s,
// measured from the start message and not from the request, so loading time doesn't count.
TEST_F(AudioActionTest, AOneShotEndsAtItsEndTime) {
    AudioManager::Instance().InitAudioManager({Record(1, AudioActionType::Once, "Audio/Five.wav", 1.0f, 3)});
    const int guid = PlayOne(1);
    ASSERT_TRUE(RunUntilHeard(kStart, guid));
    const float started = HeardAt(kStart, guid);
    ASSERT_TRUE(RunUntilHeard(kEnd, guid, 600));
    EXPECT_NEAR(HeardAt(kEnd, guid) - started, 3.0f, 0.05f);
}

TEST_F(AudioActionTest, AOneShotWithoutAnEndTimeEndsWithItsClipButNotWhilePaused) {
    AudioManager::Instance().InitAudioManager({Record(1, AudioActionType::Once, "Audio/Short.wav")});
    const int guid = PlayOne(1);
    ASSERT_TRUE(RunUntilHeard(kStart, guid));
    const float started = HeardAt(kStart, guid);
    RunGame(0.2);
    UIAudioManager::Instance().PauseParallerNode(true);
    RunGame(1.0);
    // HeardAt answers -1 for a message that wasn't heard. By now 1.2 s have gone by, more than the
    // clip's half second, so an end that ignored the pause would show.
    EXPECT_EQ(HeardAt(kEnd, guid), -1.0f);
    UIAudioManager::Instance().PauseParallerNode(false);
    ASSERT_TRUE(RunUntilHeard(kEnd, guid, 600));
    // 0.2 s played, 1.0 s paused and the remaining 0.3 s played make 1.5 s.
    EXPECT_NEAR(HeardAt(kEnd, guid) - started, 1.5f, 0.05f);
    EXPECT_FALSE(Action(guid));
}

// The native pool preloads the one-shot sounds in the table's order, not by id; a later row of an id
// replaces the earlier one in its place.
TEST_F(AudioActionTest, OneShotsArePreloadedInTableOrder) {
    AudioManager::Instance().InitAudioManager({Record(9, AudioActionType::Once, "Audio/Once/C.wav"),
                                               Record(2, AudioActionType::Once, "Audio/Loop/Skip.wav"),
                                               Record(5, AudioActionType::Once, "Audio/Once/A.wav"),
                                               Record(1, AudioActionType::Once, "Audio/Once/B.wav"),
                                               Record(9, AudioActionType::Once, "Audio/Once/D.wav")});
    // Id 9 keeps its first place but takes the path of its last row, so D comes before A and B. Id
    // 2 is a one-shot too, but its file isn't under audio/once and is left out. The folders are in
    // lower case, and each path is followed by a comma, the last one included.
    EXPECT_EQ(AudioManager::Instance().preloadPaths(),
              "Android/Game/audio/once/D.wav,Android/Game/audio/once/A.wav,Android/Game/audio/once/B.wav,");
    EXPECT_EQ(AudioManager::Instance().GetAndroidAudioID(9), "Android/Game/audio/once/D.wav");
}

TEST_F(AudioActionTest, APreloadedOneShotIsHeardFromTheNativePoolAndStopsThere) {
    AudioManager::Instance().InitAudioManager({Record(1, AudioActionType::Once, "Audio/Once/Hit.wav", 0.5f)});
    framework::GlobalData::SetSoundGameVolume(0.8f);
    const int guid = PlayOne(1);
    ASSERT_TRUE(RunUntilHeard(kStart, guid));
    // The source runs silently beside the native sound; at its usual volume the sound would be
    // heard twice. The real volume, 0.5 * 0.8 = 0.4, goes to playEffect as text.
    EXPECT_FLOAT_EQ(Source(guid)->volume(), 0.0f);
    const auto plays = platform::android::Device::Get().CallsTo("playEffect");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].arguments.at(0), "Android/Game/audio/once/Hit.wav");
    EXPECT_EQ(plays[0].arguments.at(4), "0.4");
    // Read while the action is still in the map, because the stop below has to pass this same id
    // to stopEffect. The cast holds only for a record of type Once.
    const int soundId = std::static_pointer_cast<ui::AudioOnceAction>(Action(guid))->nativeSoundId();
    EXPECT_NE(soundId, 0);
    UIAudioManager::Instance().StopParallelAudioByGUID(guid);
    const auto stops = platform::android::Device::Get().CallsTo("stopEffect");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].arguments.at(0), std::to_string(soundId));
    EXPECT_GE(HeardAt(kEnd, guid), 0.0f);
}

TEST_F(AudioActionTest, AFadeRisesOverOneSecondAndFallsOverTheLastSecond) {
    AudioManager::Instance().InitAudioManager({Record(1, AudioActionType::Fade, "Audio/Four.wav", 0.8f)});
    const int guid = PlayOne(1);
    ASSERT_TRUE(RunUntilHeard(kStart, guid));
    // A plain pointer that doesn't keep the source alive, so it is used only up to the sound's
    // end.
    platform::AudioSource* source = Source(guid);
    EXPECT_EQ(source->gameObject().name(), "fade_" + std::to_string(guid));
    RunGame(0.5);
    // Half of the one-second rise is done, so the volume is half of the table's 0.8. The tolerance
    // of 0.03 covers about 0.04 s of the ramp, as the start is noticed only to the nearest frame.
    EXPECT_NEAR(source->volume(), 0.4f, 0.03f);
    RunGame(0.6);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    RunGame(1.5);  // 2.6 s in
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    RunGame(0.9);  // 3.5 s in: half-way down
    // The fall begins at 3 s in a clip of four, so at 3.5 s half of 0.8 is left.
    EXPECT_NEAR(source->volume(), 0.4f, 0.04f);
    ASSERT_TRUE(RunUntilHeard(kEnd, guid, 600));
    EXPECT_NEAR(HeardAt(kEnd, guid) - HeardAt(kStart, guid), 4.0f, 0.06f);
}

// The first stop begins a fade-out of one second and the sound would end after it. The second stop
// disposes of the action at once, and then no end message is sent, so a listener can't count on
// one for each start.
TEST_F(AudioActionTest, StoppingAFadeTwiceCutsItsFadeOutShortWithoutAnEnd) {
    AudioManager::Instance().InitAudioManager({Record(1, AudioActionType::Fade, "Audio/Five.wav")});
    const int guid = PlayOne(1);
    ASSERT_TRUE(RunUntilHeard(kStart, guid));
    RunGame(1.2);
    // Holding the shared pointer keeps the action alive, so it can still be asked after it is
    // disposed of.
    const auto action = std::static_pointer_cast<ui::AudioFadeAction>(Action(guid));
    action->Stop();
    EXPECT_TRUE(action->isFading());
    RunGame(0.5);
    EXPECT_NEAR(action->GetAudioSource()->volume(), 0.5f, 0.04f);
    action->Stop();
    EXPECT_TRUE(action->IsDisposed());
    RunGame(1.0);
    EXPECT_EQ(HeardAt(kEnd, guid), -1.0f);
}

// The four-second clip has a one-second fade at both ends of each pass. At 3.5 s it is half-way
// down, at 4.5 s half-way up in the second pass, and at 5.5 s full again. The wrap sends no end
// message.
TEST_F(AudioActionTest, ALoopWithFadesDipsAtEveryWrap) {
    AudioManager::Instance().InitAudioManager({Record(1, AudioActionType::LoopFade, "Audio/Four.wav")});
    const int guid = PlayOne(1);
    ASSERT_TRUE(RunUntilHeard(kStart, guid));
    platform::AudioSource* source = Source(guid);
    EXPECT_EQ(source->gameObject().name(), "loopFade_" + std::to_string(guid));
    RunGame(2.0);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    RunGame(1.5);  // 3.5 s: fading out before the wrap
    EXPECT_NEAR(source->volume(), 0.5f, 0.05f);
    RunGame(1.0);  // 4.5 s: fading back in after it
    EXPECT_NEAR(source->volume(), 0.5f, 0.05f);
    EXPECT_LT(source->time(), 1.0f);
    RunGame(1.0);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(HeardAt(kEnd, guid), -1.0f);
}

TEST_F(AudioActionTest, ASoundStoppedWhileItsClipLoadsNeverStarts) {
    AudioManager::Instance().InitAudioManager({Record(1, AudioActionType::Once, "Audio/Five.wav"),
                                               Record(2, AudioActionType::Fade, "Audio/Four.wav"),
                                               Record(3, AudioActionType::Loop, "Audio/Short.wav")});
    const int once = PlayOne(1);
    const int fade = PlayOne(2);
    // No game time runs between the plays and this stop, so both clips are still on their way.
    // Type 0 stops sounds of every voice type.
    UIAudioManager::Instance().StopParallelNode(0);
    EXPECT_TRUE(Logged("StopParallelNode==StopParallelNode[0]"));
    // A later sound's start shows that the earlier clips have arrived too.
    const int later = PlayOne(3);
    ASSERT_TRUE(RunUntilHeard(kStart, later));
    RunGame(0.5);
    EXPECT_EQ(HeardAt(kStart, once), -1.0f);
    EXPECT_EQ(HeardAt(kStart, fade), -1.0f);
    // The one child is the object of the later loop; the two stopped sounds left none under the
    // root.
    EXPECT_EQ(UIAudioManager::Instance().parallelNode()->audioRoot()->transform().children().size(), 1u);
}

// A missing clip and an unknown id end alike: a guid is given out, no message is sent, and the
// action is gone from the map afterwards.
TEST_F(AudioActionTest, ASoundWithoutARecordOrClipNeverStarts) {
    AudioManager::Instance().InitAudioManager({Record(1, AudioActionType::Once, "Audio/Missing.wav")});
    const int missingClip = PlayOne(1);
    const int missingRecord = PlayOne(99);
    RunGame(1.0);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(Action(missingClip));
    EXPECT_FALSE(Action(missingRecord));
}

}  // namespace
