/*
 * Runs the debugger's sample classes inside the real framework: a data manager made by the pool, a
 * scene item with a click callback and a window. The pool, the game name and the scene are shared
 * state, so the fixture prepares user data on the way in and releases the pool on the way out.
 * What the manager did is read from the log, while the item and the window are checked through
 * their own fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "debugger/samples/GanmeName/GCTestItem.h"
#include "debugger/samples/GanmeName/GameCollectionTestUI.h"
#include "debugger/samples/GanmeName/TestDataManager.h"
#include "framework/AppSetting.h"
#include "framework/DataManagerPool.h"
#include "framework/GamePath.h"
#include "framework/UserDataPrefs.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventData.h"
#include "tests/framework/DataFolderFixture.h"
#include "ui/EventListener.h"
#include "ui/UIOutlet.h"

namespace {

using framework::DataManagerPool;
using GanmeName::TestDataManager;

class SamplesTest : public framework_tests::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        framework::UserDataPrefs::OnInit();
    }
    void TearDown() override {
        DataManagerPool::Instance().OnRelease();
        DataFolderFixture::TearDown();
    }
    // Releasing first lets the managers of an earlier start finish under the old game name. The
    // new name has to be set before the path lookup and OnInit, because the pool's choice of
    // managers depends on it.
    static void StartPool(const std::string& game) {
        DataManagerPool::Instance().OnRelease();
        framework::AppSetting::SetMineGameName(game);
        framework::GamePath::Instance().FindMineGamePath();
        DataManagerPool::Instance().OnInit();
    }
    // Looks for the sample by its dynamic type, since the pool hands out its managers through a
    // base pointer.
    static bool Made() {
        for (const auto* model : DataManagerPool::Instance().Models())
            if (dynamic_cast<const TestDataManager*>(model)) return true;
        return false;
    }
};

TEST_F(SamplesTest, TheSampleDataManagerIsMadeOnlyForItsOwnGame) {
    StartPool("Quellmoor");
    EXPECT_FALSE(Made());
    EXPECT_FALSE(Logged("TestDataManager->OnInit"));

    StartPool(TestDataManager::kGameName);
    ASSERT_TRUE(Made());
    EXPECT_TRUE(Logged("TestDataManager->OnInit"));
    EXPECT_TRUE(Logged("str:"));
    DataManagerPool::Instance().SaveData();
    EXPECT_TRUE(Logged("TestDataManager->OnSave"));

    // The first start has already logged its own lines, so clearing them leaves only the release
    // and the second start to satisfy the checks below.
    logLines.clear();
    StartPool(TestDataManager::kGameName);  // the release saves, the next start reads it back
    EXPECT_TRUE(Logged("TestDataManager->OnRelease"));
    EXPECT_TRUE(Logged("str:TestDataManager"));
}

TEST_F(SamplesTest, TheItemsClickCallsItsCallbackUntilItIsDisposedAndItsObjectStays) {
    auto* object = platform::SceneObject::Create("Item");
    object->AddComponent<ui::UIOutlet>();
    auto item = std::make_shared<GanmeName::UI::MainMenu::GCTestItem>();
    std::vector<GanmeName::UI::MainMenu::GCTestItem*> clicked;
    // Keeping the address of the item passed in proves that the callback receives the clicked item
    // itself.
    item->onClick = [&](GanmeName::UI::MainMenu::GCTestItem& which) { clicked.push_back(&which); };
    item->InstantiateNoNewItem(*object);
    platform::PointerEventData data(nullptr);
    ui::EventListener::Get(*object).OnPointerClick(data);
    EXPECT_EQ(clicked, std::vector<GanmeName::UI::MainMenu::GCTestItem*>{item.get()});

    item->Dispose();
    ui::EventListener::Get(*object).OnPointerClick(data);
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_NE(platform::SceneObject::Find("Item"), nullptr);
    EXPECT_TRUE(item->sceneObject);

    item.reset();  // a click after the item is gone reaches nobody
    ui::EventListener::Get(*object).OnPointerClick(data);
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(SamplesTest, TheSampleWindowOpensOnTheWindowLayerWithoutAnimationAndKeepsItsStateOnDispose) {
    GanmeName::UI::MainMenu::GameCollectionTestUI window;
    EXPECT_EQ(window.UINode, ui::EUINode::UIWindow);
    EXPECT_EQ(window.OpenAnim, ui::EUIAnim::None);
    EXPECT_EQ(window.CloseAnim, ui::EUIAnim::None);
    EXPECT_EQ(window.UIPath(), "MainMenu/GameCollectionTestUI");
    // Filled beforehand so that Dispose has something it could wrongly clear.
    window._args = ui::BaseUI::Args{1};
    window.Dispose();
    EXPECT_TRUE(window._args.has_value());
}

}  // namespace
