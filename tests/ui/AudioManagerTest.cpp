/*
 * Feeds sound records to the shared AudioManager and checks what it keeps, which scene objects it
 * builds and what it sends to the simulated phone. InitAudioManager takes a table from the caller
 * or from the configuration package, and one preloadEffect call then hands the one-shot paths to
 * the native pool. Nodes live in the manager under their ids until DestroyNode, ClearNode or
 * Destroy removes them. The manager is a singleton shared by the tests, so the fixture's TearDown
 * resets it between them.
 */
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/ConfigRead.h"
#include "platform/SceneObject.h"
#include "platform/assets/AssetPackage.h"
#include "resources/ResourcesInfo.h"
#include "tests/ui/AudioFixture.h"
#include "ui/AudioManager.h"
#include "ui/AudioParallel.h"

namespace {

using testing::ElementsAre;
using ui::AudioActionType;
using ui::AudioCompositeType;
using ui::AudioManager;
using ui::VoiceType;

class AudioManagerTest : public ui_tests::AudioTest {};

// A record goes to the pool when its path holds the folders audio/once, in any letter case and at
// any depth. Record 3 has a Once folder, but under Music, and record 4 has none, so both get an
// empty id. Folders are lowercased while the file name keeps its case:
// "Sfx/AUDIO/ONCE/Big/Boom.wav" becomes "Android/Game/sfx/audio/once/big/Boom.wav".
TEST_F(AudioManagerTest, OneShotPathsInAnyCaseGoToTheNativePool) {
    AudioManager::Instance().InitAudioManager(
        {Record(1, AudioActionType::Once, "Audio/Once/Hit.wav"),
         Record(2, AudioActionType::Once, "Sfx/AUDIO/ONCE/Big/Boom.wav"),
         Record(3, AudioActionType::Once, "Audio/Music/Once/Bgm.wav"),
         Record(4, AudioActionType::Loop, "Audio/Bgm.wav")});
    EXPECT_EQ(AudioManager::Instance().GetAndroidAudioID(1), "Android/Game/audio/once/Hit.wav");
    EXPECT_EQ(AudioManager::Instance().GetAndroidAudioID(2), "Android/Game/sfx/audio/once/big/Boom.wav");
    EXPECT_EQ(AudioManager::Instance().GetAndroidAudioID(3), "");
    EXPECT_EQ(AudioManager::Instance().GetAndroidAudioID(4), "");
    const auto calls = platform::android::Device::Get().CallsTo("preloadEffect");
    ASSERT_EQ(calls.size(), 1u);
    // All paths travel in a single argument, with a comma after each one, the last included.
    EXPECT_THAT(calls[0].arguments,
                ElementsAre("Android/Game/audio/once/Hit.wav,Android/Game/sfx/audio/once/big/Boom.wav,"));
    EXPECT_TRUE(Logged("开始预加载音频"));
    EXPECT_TRUE(AudioManager::Instance().audioRoot());
    EXPECT_TRUE(AudioManager::Instance().audioListener());
}

TEST_F(AudioManagerTest, WithoutOneShotsThePoolStillGetsTheEmptyList) {
    AudioManager::Instance().InitAudioManager({Record(4, AudioActionType::Loop, "Audio/Bgm.wav")});
    const auto calls = platform::android::Device::Get().CallsTo("preloadEffect");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_THAT(calls[0].arguments, ElementsAre(""));
}

// The first table wins while it is loaded: record 2 is dropped whole and not merged in. ClearNode
// also forgets the table, which is what lets the third call load record 2.
TEST_F(AudioManagerTest, ASecondTableIsIgnoredUntilTheNodesAreCleared) {
    auto& manager = AudioManager::Instance();
    manager.InitAudioManager({Record(1, AudioActionType::Once, "a.wav")});
    manager.InitAudioManager({Record(2, AudioActionType::Once, "b.wav")});
    EXPECT_TRUE(manager.GetAudioData(1));
    EXPECT_FALSE(manager.GetAudioData(2));
    manager.ClearNode();
    EXPECT_FALSE(manager.GetAudioData(1));
    manager.InitAudioManager({Record(2, AudioActionType::Once, "b.wav")});
    EXPECT_TRUE(manager.GetAudioData(2));
}

TEST_F(AudioManagerTest, TheTableIsReadFromTheConfigurationPackageWithTheFirstRowOfAnIdKept) {
    AudioManager::Instance().InitAudioManager();
    EXPECT_TRUE(Logged("Audio:配置文件AB资源为null"));
    // The failed read must leave the manager uninitialised, or the second InitAudioManager below
    // would be ignored like any repeated table.
    EXPECT_FALSE(AudioManager::Instance().isInit());

    platform::PackageWriter writer("data/config.engine3d");
    // Both rows have id 7. The first is kept with its volume of 0.5, and the second is only logged
    // as a duplicate key.
    writer.AddAsset("AudioConfig", platform::AssetType::TextAsset, "AudioConfig.json",
                    R"([{"id": 7, "VoiceType": 1, "Ptype": 2, "Vol": 0.5, "ResPath": "first.wav"},
                        {"id": 7, "ResPath": "second.wav"}])");
    auto info = std::make_shared<resources::ResourcesInfo>();
    info->SetAssetPackage(platform::AssetPackage::LoadFromFile(AddPackage(writer)));
    framework::ConfigRead::configRes = info;
    AudioManager::Instance().InitAudioManager();
    const auto* record = AudioManager::Instance().GetAudioData(7);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ResPath, "first.wav");
    EXPECT_EQ(record->VoiceType, VoiceType::Music);
    EXPECT_FLOAT_EQ(record->Vol, 0.5f);
    EXPECT_TRUE(Logged("表[音效表]中有相同键(7)"));
}

// CreateNode works without InitAudioManager: it logs the missing root, builds root and listener,
// and then hangs the new node under that root.
TEST_F(AudioManagerTest, ANodeBeforeAnyTableMakesTheRootAndListenerFirst) {
    auto node = AudioManager::Instance().CreateNode(AudioCompositeType::Parallel, nullptr);
    ASSERT_TRUE(node);
    EXPECT_TRUE(Logged("m_AudioRoot是空 播放音频"));
    ASSERT_TRUE(AudioManager::Instance().audioRoot());
    EXPECT_EQ(AudioManager::Instance().audioRoot()->name(), "AudioRoot");
    EXPECT_EQ(AudioManager::Instance().audioListener()->gameObject().name(), "AudioListener");
    EXPECT_EQ(node->audioRoot()->name(), "parallel_" + std::to_string(node->GetNodeId()));
    EXPECT_EQ(node->audioRoot()->transform().parent(), &AudioManager::Instance().audioRoot()->transform());
    // 9 is cast to a value that names no composite kind, and the answer is a null node.
    EXPECT_FALSE(AudioManager::Instance().CreateNode(static_cast<AudioCompositeType>(9), nullptr));
}

TEST_F(AudioManagerTest, LiveNodesNeverShareAnIdBetweenOneAnd9999) {
    std::set<int> ids;
    for (int i = 0; i < 300; ++i) {
        const auto node = AudioManager::Instance().CreateNode(AudioCompositeType::Single, nullptr);
        EXPECT_GE(node->GetNodeId(), 1);
        EXPECT_LE(node->GetNodeId(), 9999);
        ids.insert(node->GetNodeId());
    }
    // The set drops repeated ids, so a size of 300 proves that the 300 nodes still held by the
    // manager got different ones.
    EXPECT_EQ(ids.size(), 300u);
    const int id = *ids.begin();
    AudioManager::Instance().DestroyNode(id);
    EXPECT_FALSE(AudioManager::Instance().nodes().contains(id));
}

TEST_F(AudioManagerTest, SetGameVolumeStoresBothAndAnnouncesMusicFirst) {
    std::vector<std::pair<VoiceType, float>> changes;
    framework::MsgDispatcher::AddEventListener(
        AudioManager::kVolumeChangeMessage, [&](const framework::MsgArgs& args) {
            // any_cast throws unless the stored type matches exactly, so listeners depend on the
            // message carrying a VoiceType first and a float second.
            changes.emplace_back(std::any_cast<VoiceType>(args->at(0)), std::any_cast<float>(args->at(1)));
        });
    AudioManager::Instance().SetGameVolume(0.0f);
    EXPECT_FLOAT_EQ(framework::GlobalData::SoundGameVolume(), 0.0f);
    EXPECT_FLOAT_EQ(framework::GlobalData::MusicGameVolume(), 0.0f);
    EXPECT_THAT(changes, ElementsAre(std::pair{VoiceType::Music, 0.0f}, std::pair{VoiceType::Sound, 0.0f}));
}

TEST_F(AudioManagerTest, DestroyEndsThePoolAndRemovesRootListenerAndTheUIFacade) {
    AudioManager::Instance().InitAudioManager({Record(1, AudioActionType::Once, "Audio/Once/Hit.wav")});
    const auto* facade = &ui::UIAudioManager::Instance();
    // Playing through the facade first gives it a parallel node, so the checks after Destroy have
    // something that must have gone.
    ui::UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {1});
    AudioManager::Instance().Destroy();
    EXPECT_EQ(platform::android::Device::Get().CallsTo("end").size(), 1u);
    EXPECT_FALSE(AudioManager::Instance().audioRoot());
    EXPECT_FALSE(AudioManager::Instance().audioListener());
    EXPECT_TRUE(AudioManager::Instance().nodes().empty());
    EXPECT_FALSE(ui::UIAudioManager::Instance().parallelNode());
    (void)facade;
}

}  // namespace
