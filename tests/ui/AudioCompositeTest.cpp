/*
 * Checks how the single, sequence and parallel nodes order their sounds, for the UI and for
 * objects in the scene. The tests ask the manager to play ids from one shared table, run game
 * time, and compare the start and end messages heard with an expected story. Guids are tied to
 * readable sound names first, since a message carries only the guid. A one-shot or loop ends at
 * once when stopped, while a fade takes one second to go out, and much of the expected order rests
 * on this difference.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/SceneObject.h"
#include "tests/ui/AudioFixture.h"
#include "ui/AudioManager.h"
#include "ui/AudioParallel.h"
#include "ui/AudioSequence.h"
#include "ui/AudioSingle.h"

namespace {

using testing::ElementsAre;
using ui::AudioActionType;
using ui::AudioCompositeType;
using ui::AudioManager;
using ui::SceneAudioManager;
using ui::UIAudioManager;
using ui::VoiceType;

// Sound ids: 1 and 2 one-shots of half a second, 3 a fade of four seconds, 4 a loop of half a second,
// 5 a music loop, 6 a fade whose clip does not exist.
class AudioCompositeTest : public ui_tests::AudioTest {
protected:
    // Gone.wav is in the table but is deliberately not added as a sound, so id 6 has a record and
    // no clip. The lengths matter to the tests: the fade's four seconds leave two at full volume
    // between its ramps.
    void SetUp() override {
        AudioTest::SetUp();
        AddSound("Audio/A.wav", 0.5);
        AddSound("Audio/B.wav", 0.5);
        AddSound("Audio/Fade.wav", 4.0);
        AddSound("Audio/Loop.wav", 0.5);
        AddSound("Audio/Music.wav", 3.0);
        StartModules();
        AudioManager::Instance().InitAudioManager(
            {Record(1, AudioActionType::Once, "Audio/A.wav"), Record(2, AudioActionType::Once, "Audio/B.wav"),
             Record(3, AudioActionType::Fade, "Audio/Fade.wav"),
             Record(4, AudioActionType::Loop, "Audio/Loop.wav"),
             Record(5, AudioActionType::Loop, "Audio/Music.wav", 1.0f, 0, VoiceType::Music),
             Record(6, AudioActionType::Fade, "Audio/Gone.wav")});
    }

    // The messages heard, as "start <sound>" and "end <sound>" by the sound of each guid.
    std::vector<std::string> Story() const {
        // Sounds have to be named before this is called. Each message other than kStart is told as
        // an end.
        std::vector<std::string> story;
        for (const auto& h : heard)
            story.push_back((h.message == kStart ? "start " : "end ") + SoundOf(h.guid));
        return story;
    }
    // An unnamed guid shows as, for example, "?7", so that a sound nobody expected stands out in
    // the story.
    std::string SoundOf(int guid) const {
        const auto it = sounds_.find(guid);
        return it == sounds_.end() ? "?" + std::to_string(guid) : it->second;
    }
    // Learns which guid plays which sound from the sources' clips as they start.
    void Name(int guid, const std::string& sound) { sounds_[guid] = sound; }
    // Gives the names to guids in the order of their first starts, for plays that answer no guid.
    // With starts of guids 7 and 8 and the names A and B, 7 becomes A and 8 becomes B. The names
    // come from the caller, so it is the number and order of the messages that a story proves.
    // Guids named before are skipped and use up no name.
    void NameFromStarts(const std::vector<std::string>& inOrder) {
        std::size_t next = 0;
        for (const auto& h : heard)
            if (h.message == kStart && !sounds_.contains(h.guid) && next < inOrder.size())
                sounds_[h.guid] = inOrder[next++];
    }
    // Counts all ends in the heard list, also those from before the call; clear the list first to
    // wait for new ones.
    bool RunUntilEnds(int count) {
        return RunUntil([&] { return CountHeard(kEnd) >= count; }, 3000);
    }
    // Valid only while the single node exists: after a single play and before
    // StopSingleNode(true). The reference doesn't keep the node alive.
    ui::AudioSingle& Single() {
        return static_cast<ui::AudioSingle&>(*UIAudioManager::Instance().singleNode());
    }

    std::map<int, std::string> sounds_;
};

TEST_F(AudioCompositeTest, ASingleNodeStopsAOneShotAtOnceForTheNextSound) {
    UIAudioManager::Instance().Play(AudioCompositeType::Single, {1});
    ASSERT_TRUE(RunUntil([&] { return CountHeard(kStart) == 1; }));
    // A single play answers no guids, as the sound may have to wait for the one before it.
    EXPECT_EQ(UIAudioManager::Instance().Play(AudioCompositeType::Single, {2}), std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return CountHeard(kStart) == 2; }));
    NameFromStarts({"A", "B"});
    EXPECT_THAT(Story(), ElementsAre("start A", "end A", "start B"));
}

TEST_F(AudioCompositeTest, ASingleNodeLetsAFadeFinishBeforeTheNextSound) {
    UIAudioManager::Instance().Play(AudioCompositeType::Single, {3});
    ASSERT_TRUE(RunUntil([&] { return CountHeard(kStart) == 1; }));
    // At 1.5 s the fade is at full volume, past its rise and well before its own fall at 3 s, so
    // the next request is what starts the fade-out.
    RunGame(1.5);
    UIAudioManager::Instance().Play(AudioCompositeType::Single, {1});
    const float asked = platform::Time::unscaledTime();
    ASSERT_TRUE(RunUntil([&] { return CountHeard(kStart) == 2; }));
    NameFromStarts({"Fade", "A"});
    EXPECT_THAT(Story(), ElementsAre("start Fade", "end Fade", "start A"));
    // The fade's end comes one second after the request, the length of its fade-out, and not at
    // the clip's end 2.5 s later.
    EXPECT_NEAR(heard[1].at - asked, 1.0f, 0.05f);
}

TEST_F(AudioCompositeTest, ASingleNodeWaitsForAFadeOnItsWayOutAndThenPlaysTheNewestRequest) {
    UIAudioManager::Instance().Play(AudioCompositeType::Single, {3});
    ASSERT_TRUE(RunUntil([&] { return CountHeard(kStart) == 1; }));
    // The fall began at 3.0 s, so the requests meet a fade that is already 0.3 s on its way out.
    RunGame(3.3);  // fading out towards its end by itself
    UIAudioManager::Instance().Play(AudioCompositeType::Single, {1});
    UIAudioManager::Instance().Play(AudioCompositeType::Single, {2});
    ASSERT_TRUE(RunUntil([&] { return CountHeard(kStart) == 2; }));
    // The node keeps one waiting request. Sound 2 replaces sound 1, which therefore never starts
    // and is missing from the story.
    NameFromStarts({"Fade", "B"});
    EXPECT_THAT(Story(), ElementsAre("start Fade", "end Fade", "start B"));
    // The fade still ends at 4.0 s. If a request started the fade-out anew, the end would come at
    // about 4.3 s.
    EXPECT_NEAR(heard[1].at - heard[0].at, 4.0f, 0.06f);
}

// A sound that can't start must not leave the node waiting for an end that never comes. The short
// runs let each failure happen before the next request, and the one start counted is that of sound
// 1.
TEST_F(AudioCompositeTest, ASingleNodeGoesOnAfterAnUnknownIdOrAClipThatDoesNotLoad) {
    UIAudioManager::Instance().Play(AudioCompositeType::Single, {99});
    RunGame(0.2);
    UIAudioManager::Instance().Play(AudioCompositeType::Single, {6});
    RunGame(0.2);
    UIAudioManager::Instance().Play(AudioCompositeType::Single, {1});
    ASSERT_TRUE(RunUntil([&] { return CountHeard(kStart) == 1; }));
    EXPECT_TRUE(Single().currentAction());
    EXPECT_TRUE(Single().currentAction()->GetAudioSource());
}

TEST_F(AudioCompositeTest, StoppingTheSingleNodeEndsItAndTheNextPlayMakesANewOne) {
    UIAudioManager::Instance().Play(AudioCompositeType::Single, {4});
    ASSERT_TRUE(RunUntil([&] { return CountHeard(kStart) == 1; }));
    // Kept before the stop, because the node is gone afterwards and a new one must not take over
    // its id.
    const int oldId = UIAudioManager::Instance().singleNode()->GetNodeId();
    // With false the sound is stopped but the node stays; with true the node goes as well. The two
    // stops together give one end message, so stopping a node whose sound has already ended adds
    // none.
    UIAudioManager::Instance().StopSingleNode(false);
    EXPECT_TRUE(UIAudioManager::Instance().singleNode());
    UIAudioManager::Instance().StopSingleNode(true);
    EXPECT_FALSE(UIAudioManager::Instance().singleNode());
    EXPECT_EQ(CountHeard(kEnd), 1);
    UIAudioManager::Instance().Play(AudioCompositeType::Single, {1});
    EXPECT_NE(UIAudioManager::Instance().singleNode()->GetNodeId(), oldId);
    ASSERT_TRUE(RunUntil([&] { return CountHeard(kStart) == 2; }));
}

// In a sequence a loop has to end by itself, or sound 2 would never get its turn.
TEST_F(AudioCompositeTest, ASequencePlaysItsSoundsOneAfterAnotherAndALoopOnce) {
    UIAudioManager::Instance().Play(AudioCompositeType::Sequence, {1, 4, 2});
    ASSERT_TRUE(RunUntilEnds(3));
    NameFromStarts({"A", "Loop", "B"});
    EXPECT_THAT(Story(), ElementsAre("start A", "end A", "start Loop", "end Loop", "start B", "end B"));
    // Starts have even places in the list and ends odd ones, so this compares the end at 1 with
    // the start at 2, and the end at 3 with the start at 4. The last end has no follower and is
    // left out.
    for (std::size_t i = 1; i + 1 < heard.size(); i += 2) EXPECT_NEAR(heard[i + 1].at, heard[i].at, 0.05f);
    // The loop's start is message 2 and its end message 3; they lie one pass of the half-second
    // clip apart.
    EXPECT_NEAR(heard[3].at - heard[2].at, 0.5f, 0.05f);
}

TEST_F(AudioCompositeTest, AfterStopAllANewSequenceNodePlays) {
    UIAudioManager::Instance().Play(AudioCompositeType::Sequence, {4, 1});
    ASSERT_TRUE(RunUntil([&] { return CountHeard(kStart) == 1; }));
    UIAudioManager::Instance().StopAll();
    EXPECT_FALSE(UIAudioManager::Instance().sequenceNode());
    // Drops the messages of the stopped sequence, so that the wait below counts new ends and the
    // names go to the new guids. Sound 1 of the old sequence must not turn up later, or the story
    // would have more entries.
    heard.clear();
    UIAudioManager::Instance().Play(AudioCompositeType::Sequence, {1, 2});
    ASSERT_TRUE(RunUntilEnds(2));
    NameFromStarts({"A", "B"});
    EXPECT_THAT(Story(), ElementsAre("start A", "end A", "start B", "end B"));
}

TEST_F(AudioCompositeTest, AParallelNodeAnswersGuidsAtOnceAndStopsByVoiceType) {
    const auto guids = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {4, 5});
    ASSERT_TRUE(guids);
    ASSERT_EQ(guids->size(), 2u);
    EXPECT_NE(guids->at(0), guids->at(1));
    ASSERT_TRUE(RunUntil([&] { return CountHeard(kStart) == 2; }));
    Name(guids->at(0), "Loop");
    Name(guids->at(1), "Music");
    // Stops only the sounds of one voice type; the music plays on. The story is checked with no
    // game time in between, so a loop's end message has to be sent during the stop itself.
    UIAudioManager::Instance().StopParallelNode(static_cast<int>(VoiceType::Sound));
    EXPECT_THAT(Story(), ElementsAre("start Loop", "start Music", "end Loop"));
    UIAudioManager::Instance().StopParallelNode(0);
    EXPECT_THAT(Story(), ElementsAre("start Loop", "start Music", "end Loop", "end Music"));
    // After a stop of all its sounds the parallel node still takes new ones. An empty list of ids
    // answers nullopt instead of an empty list of guids.
    const auto again = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {1});
    ASSERT_TRUE(RunUntilHeard(kStart, again->at(0)));
    EXPECT_EQ(UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {}), std::nullopt);
}

// Guids belong to plays and not to sound ids: sound 4 runs twice here, and stopping the first
// leaves the second in the map. A guid that isn't known is ignored and sends no end message.
TEST_F(AudioCompositeTest, TwoParallelPlaysShareOneNodeAndAGuidStopsOnlyItsSound) {
    const auto first = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {4});
    const auto node = UIAudioManager::Instance().parallelNode();
    const auto second = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {4});
    EXPECT_EQ(UIAudioManager::Instance().parallelNode(), node);
    ASSERT_TRUE(RunUntil([&] { return CountHeard(kStart) == 2; }));
    UIAudioManager::Instance().StopParallelAudioByGUID(first->at(0));
    UIAudioManager::Instance().StopParallelAudioByGUID(12345);
    EXPECT_EQ(CountHeard(kEnd), 1);
    EXPECT_GE(HeardAt(kEnd, first->at(0)), 0.0f);
    const auto& parallel = static_cast<const ui::AudioParallel&>(*node);
    EXPECT_TRUE(parallel.actions().contains(second->at(0)));
}

TEST_F(AudioCompositeTest, AFadeLeavesTheParallelMapAtOnceAndEndsAfterItsFade) {
    const auto guids = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {3});
    ASSERT_TRUE(RunUntilHeard(kStart, guids->at(0)));
    RunGame(1.0);
    UIAudioManager::Instance().StopParallelNode(0);
    const auto& parallel = static_cast<const ui::AudioParallel&>(*UIAudioManager::Instance().parallelNode());
    // The map drops a stopped fade although it can still be heard for a second. An empty map
    // therefore doesn't mean silence; the end message does.
    EXPECT_TRUE(parallel.actions().empty());
    EXPECT_EQ(HeardAt(kEnd, guids->at(0)), -1.0f);
    ASSERT_TRUE(RunUntilHeard(kEnd, guids->at(0)));
}

TEST_F(AudioCompositeTest, PausingTheFacadeReachesEveryNode) {
    const auto guids = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {4});
    UIAudioManager::Instance().Play(AudioCompositeType::Single, {5});
    ASSERT_TRUE(RunUntil([&] { return CountHeard(kStart) == 2; }));
    UIAudioManager::Instance().PauseAll(true);
    const auto& parallel = static_cast<const ui::AudioParallel&>(*UIAudioManager::Instance().parallelNode());
    // A paused action stays in the map, so at() still finds it. It just isn't playing.
    EXPECT_FALSE(parallel.actions().at(guids->at(0))->IsPlaying());
    EXPECT_FALSE(Single().currentAction()->IsPlaying());
    UIAudioManager::Instance().PauseAll(false);
    EXPECT_TRUE(Single().currentAction()->IsPlaying());
}

TEST_F(AudioCompositeTest, SceneSoundsSitOnTheirObjectAndTheListenerStaysWhereItIs) {
    auto* unit = platform::SceneObject::Create("Archer");
    AudioManager::Instance().MoveAudioListen(ui::AudioMode::A2D);
    // Remembered before the scene plays, so the check below shows that playing on an object
    // doesn't move the listener there.
    platform::Transform* listenerParent = AudioManager::Instance().audioListener()->transform().parent();
    SceneAudioManager::Instance().Play(AudioCompositeType::Parallel, unit, {4});
    // A single play on a scene object starts nothing. The extra 0.2 s below give it time to show
    // up as a second start if it did.
    SceneAudioManager::Instance().Play(AudioCompositeType::Single, unit, {1});
    ASSERT_TRUE(RunUntil([&] { return CountHeard(kStart) == 1; }));
    RunGame(0.2);
    EXPECT_EQ(CountHeard(kStart), 1);
    EXPECT_EQ(AudioManager::Instance().audioListener()->transform().parent(), listenerParent);
    ASSERT_EQ(unit->transform().children().size(), 1u);
    // rfind with position 0 tests for a prefix. The rest of the name is the guid, which isn't
    // compared here.
    EXPECT_EQ(unit->transform().children()[0]->gameObject().name().rfind("loop_", 0), 0u);
    // The id is taken before Destroy, since parallelNode() answers a node afterwards too. The old
    // id has to be gone from the manager's nodes, and the loop that was playing has to send its
    // end.
    const int nodeId = SceneAudioManager::Instance().parallelNode()->GetNodeId();
    SceneAudioManager::Instance().Destroy();
    EXPECT_FALSE(AudioManager::Instance().nodes().contains(nodeId));
    EXPECT_TRUE(SceneAudioManager::Instance().parallelNode());
    EXPECT_EQ(CountHeard(kEnd), 1);
}

}  // namespace
