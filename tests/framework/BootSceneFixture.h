#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/APPInfo.h"
#include "framework/CLog.h"
#include "framework/ConfigRead.h"
#include "framework/GameFrameEntry.h"
#include "framework/GameFrameworkLoad.h"
#include "framework/GlobalData.h"
#include "framework/MsgDispatcher.h"
#include "framework/UserDataPrefs.h"
#include "platform/Input.h"
#include "platform/ProcessState.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/android/Device.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlasManager.h"
#include "resources/AssetPackageManager.h"
#include "resources/ResourcesModule.h"
#include "resources/VersionMondule.h"
#include "sdk/PermissionMgr.h"
#include "tests/framework/BootFixture.h"
#include "ui/TransitionAnima.h"

namespace framework_tests {

// The boot scene in this process, on the streaming folder the build packed from content/, with the default
// phone, and every process-wide state the boot touches back to that of a new process after each test.
class BootSceneTest : public BootFixture {
protected:
    static inline const std::string kStreaming = std::string(QUELLMOOR_BINARY_DIR) + "/app/StreamingAssets";

    void SetUp() override {
        BootFixture::SetUp();
        ASSERT_TRUE(std::filesystem::exists(kStreaming + "/GADConfig")) << "the build packs content/ there";
        framework::EngineFolders::Set({root + "/app/Data", root + "/persistent", kStreaming});
        ResetBootState();
        platform::Input::Attach(platform::World::Get());
        device().Reset();
        const std::string file = platform::android::Device::FindDefaultFile(QUELLMOOR_SOURCE_DIR);
        ASSERT_FALSE(file.empty());
        ASSERT_TRUE(device().Load(file));
        framework::UserDataPrefs::OnInit();
        logLines.clear();
        logTypes.clear();
    }
    void TearDown() override {
        // A curtain a game switch left down would be raised by the next test's first scene.
        if (ui::TransitionAnima::type() == ui::TransitionAnimaType::Hide) ui::TransitionAnima::I().Show({});
        platform::World::Reset();
        ResetBootState();
        device().Reset();
        BootFixture::TearDown();
    }

    static void ResetBootState() {
        framework::GameFrameEntry::Shutdown();
        platform::ProcessState::ResetAll();
        AssetPackages::AssetPackageManager::Shutdown();
        platform::AssetPackage::UnloadAll(true);
        platform::SpriteAtlasManager::Reset();
        platform::Resources::UnloadUnusedAssets();
    }

    static platform::android::Device& device() { return platform::android::Device::Get(); }
    // The phone's launcher names no game: only the test starts one.
    static void SilenceLauncher() {
        ASSERT_TRUE(device().Apply(nlohmann::ordered_json::parse(R"({"launcher": {"gameName": ""}})")));
    }

    // The start-up hook, then the built-in boot scene, as the application starts.
    void Boot() {
        framework::APPInfo::InitializeApp();
        framework::GameFrameworkLoad::RegisterBootScene();
        ASSERT_TRUE(platform::SceneManager::LoadScene(framework::GameFrameworkLoad::kSceneName));
    }
    static std::string ActiveScene() { return platform::SceneManager::GetActiveScene().name(); }
    bool RunUntilScene(const std::string& name) {
        return RunUntil([&] { return ActiveScene() == name; });
    }

    // The boot's progress lines "<prefix>[<module>]...第<frame>帧", in order: module and frame.
    struct Step {
        std::string module;
        int frame;
        bool operator==(const Step&) const = default;
    };
    std::vector<Step> Steps(const std::string& prefix, const std::string& middle) const {
        std::vector<Step> steps;
        for (const auto& line : logLines) {
            if (line.rfind(prefix + "[", 0) != 0) continue;
            const auto close = line.find(']');
            const auto at = line.find(middle + "，第", close);
            if (at != close + 1) continue;
            const auto number = at + middle.size() + std::string("，第").size();
            steps.push_back(
                {line.substr(prefix.size() + 1, close - prefix.size() - 1), std::stoi(line.substr(number))});
        }
        return steps;
    }
    std::vector<Step> InitStarts() const { return Steps("开始初始化模块", ""); }
    std::vector<Step> InitDones() const { return Steps("模块", "初始化完成"); }

    std::vector<std::vector<std::string>> CallArguments(const std::string& method) const {
        std::vector<std::vector<std::string>> result;
        for (const auto& call : device().CallsTo(method)) result.push_back(call.arguments);
        return result;
    }
};

}  // namespace framework_tests
