/*
 * Boots the shop's surroundings for a test and takes them down again. SetUp points the folders at
 * the packed content, clears state left in singletons, loads the phone, runs the boot sequence and
 * fills small tables with round numbers. A test then changes tables through the helpers and calls
 * Open, which makes the models from those tables and shows the shop. Table changes that the models
 * must take in have to come before Open, and a test with several cases calls NextCase between
 * them.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/AppSetting.h"
#include "framework/ConfigRead.h"
#include "framework/DataManagerPool.h"
#include "framework/EngineFolders.h"
#include "framework/GameFrameEntry.h"
#include "framework/GamePath.h"
#include "framework/MsgDispatcher.h"
#include "framework/UserDataPrefs.h"
#include "game/ConfigMgr.h"
#include "game/GameControl.h"
#include "game/GameModel.h"
#include "game/screens/IapNewControl.h"
#include "game/screens/ShopUI.h"
#include "platform/android/Device.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/PackageWriter.h"
#include "platform/assets/Resources.h"
#include "platform/ui/UIScreen.h"
#include "resources/AssetbundleModule.h"
#include "resources/ResourcesInfo.h"
#include "resources/ResourcesModule.h"
#include "resources/VersionMondule.h"
#include "sdk/CashDataUtility.h"
#include "sdk/SDKExtension.h"
#include "sdk/Util.h"
#include "sdk/VexoSDKManager.h"
#include "sdk/VideoBtnManager.h"
#include "tests/resources/PackageFixture.h"
#include "ui/ConfirmTips.h"
#include "ui/LangModule.h"
#include "ui/UIModule.h"

namespace game_tests {

// The shop over the packed content the build made (layouts, atlas, product table), on the default phone,
// with the game's models made from the tables the test sets and English texts of the keys it uses.
class ShopTest : public resources_testing::PackageTest {
protected:
    static inline const std::string kStreaming = std::string(QUELLMOOR_BINARY_DIR) + "/app/StreamingAssets";

    using Shop = Quellmoor::UI::MainMenu::ShopUI;

    void SetUp() override {
        PackageTest::SetUp();
        ASSERT_TRUE(std::filesystem::exists(kStreaming + "/" + platform::Resources::kArchiveFileName))
            << "the build packs content/ there";
        platform::UIScreen::SetSize({720, 1280});
        framework::EngineFolders::Set({root + "/app/Data", root + "/persistent", kStreaming});
        framework::AppSetting::SetMineGameName("Quellmoor");
        framework::GamePath::Instance().FindMineGamePath();
        framework::UserDataPrefs::OnInit();
        // These singletons outlive a single test, so they are cleared here as well as in TearDown;
        // a test starts clean whatever ran before it.
        game::ConfigMgr::Reset();
        game::GameControl::Reset();
        game::IapNewControl::Reset();
        sdk::CashDataUtility::Reset();
        sdk::Util::DeleteCommodityInfo();
        auto& phone = platform::android::Device::Get();
        phone.Reset();
        ASSERT_TRUE(phone.Load(platform::android::Device::FindDefaultFile(QUELLMOOR_SOURCE_DIR)));
        resources::ResourcesModule::bundleServices.reset();
        ASSERT_TRUE(platform::Resources::Mount(kStreaming));
        // A failed ASSERT inside Boot only returns from Boot. The wrapper makes SetUp stop too,
        // instead of going on with modules that are not ready.
        ASSERT_NO_FATAL_FAILURE(Boot());
        sdk::VexoSDKManager::InitSDK();
        ASSERT_NO_FATAL_FAILURE(UseVideoTable());
        Texts({{"Summon_1", "Deals XXX damage@to all"},
               {"Promote", "Promote"},
               {"Levelup", "Level up"},
               {"get", "Get"},
               {"Free", "Free"},
               {"GoldPack", "Gold pack"}});
        // Star 1 needs 10 fragments for the next star and star 2 needs 20; star 3 needs 0, which
        // marks the last one.
        StarRows({{1, 10, 0, 0}, {2, 20, 50, 20}, {3, 0, 100, 40}});
        // Level 4, for example, costs 120 stones and gives 200 HP and 80 attack. Level 5 costs 0
        // and is the last.
        for (int level = 1; level <= 5; ++level)
            LevelRow(level, level == 5 ? 0 : 30 * level, 50 * level, 20 * level);
    }
    void TearDown() override {
        // UseVideoTable left its package in this static, and the video rows may have been read
        // from it; both go before the next test.
        framework::ConfigRead::configRes.reset();
        sdk::VideoBtnManager::InvalidateVideoBtnData();
        framework::DataManagerPool::Instance().OnRelease();
        game::GameControl::Reset();
        game::IapNewControl::Reset();
        game::ConfigMgr::Reset();
        sdk::CashDataUtility::Reset();
        ui::ConfirmTips::Reset();
        ui::UIModule::OpenUIStack().clear();
        framework::MsgDispatcher::ClearEvent();
        platform::Resources::Unmount();
        platform::android::Device::Get().Reset();
        // The base class set up first, so it is taken down last, after the shop's own state is
        // gone.
        PackageTest::TearDown();
    }

    // The boot scene's order: each module once the one before has called back, then the scene and the UI.
    void Boot() {
        using framework::GameFrameEntry;
        for (framework::GameFrameModule* module : std::vector<framework::GameFrameModule*>{
                 &GameFrameEntry::GetModule<resources::VersionMondule>(),
                 &GameFrameEntry::GetModule<resources::AssetbundleModule>(),
                 &GameFrameEntry::GetModule<resources::ResourcesModule>()}) {
            // The callback writes to a variable of this round, so the wait below has to end before
            // the next module begins.
            bool done = false;
            GameFrameEntry::Initialize(*module, [&] { done = true; });
            ASSERT_TRUE(RunUntil([&] { return done; }, 600));
        }
        GameFrameEntry::Start();
        bool loaded = false;
        GameFrameEntry::GetModule<resources::ResourcesModule>().LoadScene(
            "GameFrameworkLoad", [&](const std::shared_ptr<resources::ResourcesInfo>&) { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }, 600));
        bool ui = false;
        GameFrameEntry::Initialize(UI(), [&] { ui = true; });
        ASSERT_TRUE(RunUntil([&] { return ui; }, 600));
    }

    // The shipped video-button table, so that the shop's video buttons have their rows.
    void UseVideoTable() {
        std::ifstream file(std::string(QUELLMOOR_SOURCE_DIR) +
                           "/content/packages/Data/Config/VideoBtnConfig.json");
        // Only the Datas array goes into the package, without the object around it in the source
        // file.
        const std::string table =
            nlohmann::json::parse(std::string{std::istreambuf_iterator<char>(file), {}})["Datas"].dump();
        platform::PackageWriter writer("data/config.engine3d");
        writer.AddAsset("VideoBtnConfig", platform::AssetType::TextAsset, "VideoBtnConfig.json", table);
        auto info = std::make_shared<resources::ResourcesInfo>();
        info->SetAssetPackage(platform::AssetPackage::LoadFromFile(AddPackage(writer)));
        framework::ConfigRead::configRes = info;
        // Rows read before the swap would otherwise still be in use.
        sdk::VideoBtnManager::InvalidateVideoBtnData();
        framework::SDKExtension::IsOpen(sdk::SDKOpenFunction::AdsVideo, true);
    }

    static ui::UIModule& UI() { return framework::GameFrameEntry::GetModule<ui::UIModule>(); }
    static game::ConfigMgr& Config() { return game::ConfigMgr::Instance(); }
    static game::GameControl& Control() { return game::GameControl::I(); }
    // Usable only once the models exist, that is after Open or the pool's OnInit, because the
    // result is dereferenced without a check.
    static game::GameModel& Model() {
        return *framework::DataManagerPool::Instance().GetModel<game::GameModel>();
    }

    // Only the English field is filled, so the language has to be set to EN for these texts to
    // show.
    static void Texts(const std::map<std::string, std::string>& texts) {
        ui::LangModule::LangTable table;
        for (const auto& [key, en] : texts) {
            ui::LangData row;
            row.id = key;
            row.en = en;
            table.emplace(key, row);
        }
        auto& lang = framework::GameFrameEntry::GetModule<ui::LangModule>();
        lang.SetLangData(table);
        lang.SetLangType(ui::ELangType::EN);
    }
    // Rows of star level, fragments needed, HP, ATTACK.
    static void StarRows(const std::vector<std::vector<int>>& rows) {
        // A call replaces the whole star table: StarRows({{1, 3, 0, 0}}) leaves star 1 alone.
        // LevelRow, by contrast, overwrites one level and keeps the others.
        Config().dicSaviourStarCfg.clear();
        for (const auto& r : rows) {
            game::SaviourStarCfgConfig row;
            row.id = r[0];
            row.Star_level = r[0];
            row.Saviour_fragment = r[1];
            row.HP = r[2];
            row.ATTACK = r[3];
            Config().dicSaviourStarCfg[r[0]] = row;
        }
    }
    static void LevelRow(int level, int stones, int hp, int attack) {
        game::SaviourLevelCfgConfig row;
        row.id = level;
        // In the level table this field holds the price in stones, although it has the same name
        // as the fragment count in the star table.
        row.Saviour_fragment = stones;
        row.HP = hp;
        row.ATTACK = attack;
        Config().dicSaviourLevelCfg[level] = row;
    }
    // Starts at level 1 and star 1 with no fragments set; a test changes the returned row before
    // passing it to Open. The owned argument is 1 for a saviour the player has and 0 for one still
    // to be got.
    static game::SaviourCfgConfig Saviour(int id, int owned, int unlock) {
        game::SaviourCfgConfig row;
        row.id = id;
        row.SaviourID = id;
        // The card looks its portrait up by this name, so it must be a sprite of the packed atlas.
        row.Name = id == 1 ? "Aldric" : id == 2 ? "Brenna" : "Corvin";
        row.Normal_level = 1;
        row.Star_level = 1;
        row.Is_Own = owned;
        row.UnLock_Level = unlock;
        row.skill = id;
        return row;
    }
    // Type 1 is a pack bought with money and type 2 one given for a video. The fixed values are
    // the ones the tests expect: 0.99 shows as $0.99 and a pack grants 100 gold. Fragments are
    // left out, for the test to add.
    static game::ShopMessageConfig Pack(int id, int type, const std::string& productID,
                                        const std::string& boxName) {
        game::ShopMessageConfig row;
        row.id = id;
        row.Type = type;
        row.productID = productID;
        row.BoxName = boxName;
        row.Money = "0.99";
        row.coinCount = 100;
        row.IconName = "shop_icon_gold";
        return row;
    }
    // The table is keyed by id, so of two packs with the same id the later one stays.
    static void Packs(const std::vector<game::ShopMessageConfig>& packs) {
        Config().dicShopMessage.clear();
        for (const auto& pack : packs) Config().dicShopMessage[pack.id] = pack;
    }

    // The models made from the tables as the game's start-up makes them, then the shop, loaded.
    std::shared_ptr<Shop> Open(const std::vector<game::SaviourCfgConfig>& saviours) {
        Config().dicSaviourCfg.clear();
        for (const auto& saviour : saviours) Config().dicSaviourCfg[saviour.id] = saviour;
        // The models are made from the tables at this point, so the saviours have to be in place
        // first.
        framework::DataManagerPool::Instance().OnInit();
        return OpenAgain();
    }
    // The shop closed and the models gone without a save, so that the next case starts as a new player.
    void NextCase() {
        UI().CloseAllNow();
        // Releasing the models must not write the finished case's progress. Saving is switched on
        // again right after, because later cases check what is saved.
        framework::DataManagerPool::SetSaveDisabled(true);
        framework::DataManagerPool::Instance().OnRelease();
        framework::DataManagerPool::SetSaveDisabled(false);
        game::GameControl::Reset();
        game::IapNewControl::Reset();
        // A purchase or a video reward may have written this file during the case, so switching
        // off the save on release is not enough.
        std::filesystem::remove(framework::GamePath::Instance().MineGameDataPath() + "GameModel.txt");
        RunFrames(2);
    }
    // Shows the shop over models that already exist, and gives back null if its scene object does
    // not appear in time.
    std::shared_ptr<Shop> OpenAgain() {
        auto shop = UI().Show<Shop>();
        if (!RunUntil([&] { return static_cast<bool>(shop->sceneObject); }, 600)) return nullptr;
        RunFrames(2);
        return shop;
    }
};

}  // namespace game_tests
