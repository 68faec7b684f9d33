#pragma once

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/DataManagerPool.h"
#include "framework/EncryptedFileStore.h"
#include "framework/EngineFolders.h"
#include "framework/MsgDispatcher.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameModel.h"
#include "game/screens/IapEvent.h"
#include "game/screens/IapModel.h"
#include "game/screens/IapNewControl.h"
#include "sdk/CashDataUtility.h"
#include "sdk/IapManager.h"
#include "sdk/Util.h"
#include "sdk/VexoSDKManager.h"
#include "tests/game/GameFixture.h"

namespace game_tests {

// The game "Quellmoor" with its shipped product table, the SDK bridge up on the default phone, a shop table
// of three packs and no purchase procedure yet; the purchase messages sent are recorded.
class IapGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        game::IapNewControl::Reset();
        game::GameControl::Reset();
        sdk::CashDataUtility::Reset();
        sdk::Util::DeleteCommodityInfo();
        std::filesystem::create_directories(framework::EngineFolders::Current().streamingAssetsPath);
        std::filesystem::copy_file(
            std::string(QUELLMOOR_SOURCE_DIR) + "/content/streaming/ProductConfigs.xml",
            framework::EngineFolders::Current().streamingAssetsPath + "/ProductConfigs.xml",
            std::filesystem::copy_options::overwrite_existing);
        sdk::VexoSDKManager::InitSDK();
        AddPack(1, "quellmoor.goldpack", 1, 5000, 0, {});
        AddPack(2, "quellmoor.stonepack", 1, 0, 500, {});
        AddPack(3, "free_debris", 2, 0, 0, {{1, 3}});
        game::SaviourCfgConfig saviour;
        saviour.id = 1;
        saviour.Name = "Aldric";
        Config().dicSaviourCfg.emplace(1, saviour);
        Listen();
    }
    void TearDown() override {
        framework::DataManagerPool::Instance().OnRelease();
        game::IapNewControl::Reset();
        game::GameControl::Reset();
        sdk::CashDataUtility::Reset();
        GameTest::TearDown();
    }

    void AddPack(int id, const std::string& productID, int type, int coins, int stones,
                 const std::vector<std::vector<int>>& debris) {
        game::ShopMessageConfig row;
        row.id = id;
        row.productID = productID;
        row.Type = type;
        row.coinCount = coins;
        row.storCount = stones;
        for (const auto& pair : debris) row.debris.push_back({pair});
        row.BoxName = "GoldPack_" + std::to_string(coins);
        Config().dicShopMessage.emplace(id, row);
    }
    void Listen() {
        for (const char* name : {game::GameEvent::BUY_PRODUCT_SUCCESS, game::IapEvent::ADS_BUY_SUCESS})
            framework::MsgDispatcher::AddEventListener(name, [this, name](const framework::MsgArgs& args) {
                const auto* key =
                    args && args->size() == 1 ? std::any_cast<std::string>(&args->at(0)) : nullptr;
                messages.push_back(std::string(name) + ":" + (key ? *key : "?"));
            });
    }
    void Order(const nlohmann::ordered_json& settings) { ASSERT_TRUE(Phone().Apply({{"order", settings}})); }

    // The data managers as the game's start-up makes them, with the purchase table loaded.
    void Start() {
        framework::DataManagerPool::Instance().OnInit();
        ASSERT_TRUE(RunUntil([] { return game::IapNewControl::Instance().isInitialized; }, 600));
        Phone().ClearCallLog();
    }
    // Saves and lets the models go, as the game's exit does; the game control forgets the old model.
    static void Release() {
        framework::DataManagerPool::Instance().OnRelease();
        game::GameControl::Reset();
    }
    static game::GameModel& Game() {
        return *framework::DataManagerPool::Instance().GetModel<game::GameModel>();
    }
    static game::IapModel& Iap() {
        return *framework::DataManagerPool::Instance().GetModel<game::IapModel>();
    }
    // The game's save as it is on the disk now.
    static nlohmann::json SavedGame() {
        return nlohmann::json::parse(framework::EncryptedFileStore::ReadLocalDataFile("GameModel", true));
    }
    std::vector<std::string> messages;
};

}  // namespace game_tests
