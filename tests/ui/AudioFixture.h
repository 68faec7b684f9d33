#pragma once

#include <any>
#include <cctype>
#include <string>
#include <vector>

#include "framework/GameFrameEntry.h"
#include "framework/GlobalData.h"
#include "framework/MsgDispatcher.h"
#include "framework/TimeModule.h"
#include "framework/UserDataPrefs.h"
#include "platform/DateTime.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"
#include "platform/android/Device.h"
#include "resources/AssetbundleModule.h"
#include "tests/resources/PackageFixture.h"
#include "ui/AudioCompositeBase.h"
#include "ui/AudioManager.h"
#include "ui/SceneAudioManager.h"
#include "ui/UIAudioManager.h"

namespace ui_tests {

// Sound packages of the test's own, the asset package module and the time module running, a fresh phone
// and fresh audio singletons; the game clock follows the world's unscaled time. The messages "AudioPlayStart"
// and "AudioPlayEnd" are recorded with the unscaled time they came at.
class AudioTest : public resources_testing::PackageTest {
protected:
    struct Heard {
        std::string message;
        int guid;
        float at;
    };

    void SetUp() override {
        PackageTest::SetUp();
        auto& phone = platform::android::Device::Get();
        phone.Reset();
        ASSERT_TRUE(phone.Load(platform::android::Device::FindDefaultFile(QUELLMOOR_SOURCE_DIR)));
        framework::UserDataPrefs::OnInit();
        const platform::DateTime start(2024, 1, 1);
        platform::DateTime::SetNowSource(
            [start] { return start.AddSeconds(platform::Time::unscaledTimeAsDouble()); });
        for (const char* message :
             {ui::AudioCompositeBase::kPlayStartMessage, ui::AudioCompositeBase::kPlayEndMessage})
            framework::MsgDispatcher::AddEventListener(message, [this,
                                                                 message](const framework::MsgArgs& args) {
                heard.push_back({message, std::any_cast<int>(args->at(0)), platform::Time::unscaledTime()});
            });
    }
    void TearDown() override {
        platform::ProcessState::ResetAll();  // the audio singletons go before the packages they play
        platform::android::Device::Get().Reset();
        PackageTest::TearDown();
    }

    // A silent mono clip of that length in its own package, named as the sound loader asks for the path.
    void AddSound(const std::string& path, double seconds, int frequency = 8000) {
        std::string package = path + ".engine3d";
        for (auto& c : package) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string asset = path.substr(path.rfind('/') + 1);
        asset = asset.substr(0, asset.rfind('.'));
        platform::PackageWriter writer(package);
        writer.AddAsset(asset, platform::AssetType::AudioClip, asset + ".wav",
                        resources_testing::WavOf(frequency, static_cast<int>(seconds * frequency)));
        AddPackage(writer);
    }

    // The package manager, the asset package module and the time module, ready.
    void StartModules() {
        AddManifest({});
        auto& assets = framework::GameFrameEntry::GetModule<resources::AssetbundleModule>();
        bool ready = false;
        framework::GameFrameEntry::Initialize(assets, [&] { ready = true; });
        ASSERT_TRUE(RunUntil([&] { return ready; }, 600));
        auto& time = framework::GameFrameEntry::GetModule<framework::TimeModule>();
        framework::GameFrameEntry::Initialize(time, {});
        framework::GameFrameEntry::Start();
    }

    static ui::AudioData Record(int id, ui::AudioActionType kind, const std::string& path, float vol = 1.0f,
                                int endTime = 0, ui::VoiceType type = ui::VoiceType::Sound) {
        ui::AudioData data;
        data.id = id;
        data.VoiceType = type;
        data.Atype = static_cast<int>(ui::AudioMode::A2D);
        data.Ptype = static_cast<int>(kind);
        data.EndTime = endTime;
        data.Vol = vol;
        data.ResPath = path;
        return data;
    }

    // Steps the game until the message for the guid came, with a real-time limit.
    bool RunUntilHeard(const std::string& message, int guid, int maxFrames = 2000) {
        return RunUntil([&] { return HeardAt(message, guid) >= 0.0f; }, maxFrames);
    }
    float HeardAt(const std::string& message, int guid) const {
        for (const auto& h : heard)
            if (h.message == message && h.guid == guid) return h.at;
        return -1.0f;
    }
    int CountHeard(const std::string& message) const {
        int count = 0;
        for (const auto& h : heard) count += h.message == message;
        return count;
    }
    // Steps the game for that many seconds of game time.
    void RunGame(double seconds) { StepGame(static_cast<int>(seconds * 60.0 + 0.5)); }

    static constexpr const char* kStart = ui::AudioCompositeBase::kPlayStartMessage;
    static constexpr const char* kEnd = ui::AudioCompositeBase::kPlayEndMessage;

    std::vector<Heard> heard;
};

}  // namespace ui_tests
