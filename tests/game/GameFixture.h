#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/AppSetting.h"
#include "framework/ConfigRead.h"
#include "framework/DataManagerPool.h"
#include "framework/GamePath.h"
#include "framework/MsgDispatcher.h"
#include "framework/UserDataPrefs.h"
#include "game/ConfigMgr.h"
#include "platform/ProcessState.h"
#include "platform/android/Device.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/PackageWriter.h"
#include "resources/ResourcesInfo.h"
#include "tests/resources/PackageFixture.h"

namespace game_tests {

// The running game "Quellmoor" in a fresh data folder, on a phone with the default device file and no
// online table overrides, with a configuration manager as a new process has it.
class GameTest : public resources_testing::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        auto& phone = platform::android::Device::Get();
        phone.Reset();
        const std::string file = platform::android::Device::FindDefaultFile(QUELLMOOR_SOURCE_DIR);
        ASSERT_FALSE(file.empty());
        ASSERT_TRUE(phone.Load(file));
        OnlineParams({{game::ConfigMgr::kInsertAdParam, ""}, {game::ConfigMgr::kLevelParam, ""}});
        framework::AppSetting::SetMineGameName("Quellmoor");
        framework::GamePath::Instance().FindMineGamePath();
        framework::UserDataPrefs::OnInit();
    }
    void TearDown() override {
        framework::DataManagerPool::Instance().OnRelease();
        platform::ProcessState::ResetAll();
        platform::android::Device::Get().Reset();
        PackageTest::TearDown();
    }

    static game::ConfigMgr& Config() { return game::ConfigMgr::Instance(); }
    static platform::android::Device& Phone() { return platform::android::Device::Get(); }
    void OnlineParams(const nlohmann::ordered_json& params) {
        ASSERT_TRUE(Phone().Apply({{"onlineParams", params}}));
    }
    void Answer(const std::string& method, const nlohmann::ordered_json& value) {
        ASSERT_TRUE(Phone().SetAnswer(method, value));
    }

    // A configuration package of these tables (name to text) handed to the configuration manager.
    void UseConfigPackage(const std::map<std::string, std::string>& tables) {
        platform::PackageWriter writer("data/config.engine3d");
        for (const auto& [name, text] : tables)
            writer.AddAsset(name, platform::AssetType::TextAsset, name + ".json", text);
        auto info = std::make_shared<resources::ResourcesInfo>();
        info->SetAssetPackage(platform::AssetPackage::LoadFromFile(AddPackage(writer)));
        Config().SetConfigABRes(info);
    }
    // The table text of these rows in the package form.
    static std::string Table(const std::vector<nlohmann::json>& rows) {
        return nlohmann::json{{"Datas", rows}}.dump();
    }

    int CountLogged(const std::string& fragment) const {
        int count = 0;
        for (const auto& line : logLines) count += line.find(fragment) != std::string::npos;
        return count;
    }
};

}  // namespace game_tests
