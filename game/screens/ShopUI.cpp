/*
 * Fills the shop screen's two tabs from the game's data and tears them down again.
 * InitializeComponent has to run before Initialize, which binds the buttons it looked up and
 * builds both tabs; a tab button later rebuilds its own list before showing it. Each build first
 * disposes of what the previous one made. Packs pass through configList, which AddRow empties
 * whenever it turns them into a row.
 */
#include "game/screens/ShopUI.h"

#include <string>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/MsgDispatcher.h"
#include "framework/TypeRegistration.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/screens/GameMainUI.h"
#include "ui/UIExtension.h"
#include "ui/UIModule.h"

QUELLMOOR_REGISTER_TYPE(Quellmoor::UI::MainMenu::ShopUI, ui::BaseUI);

namespace Quellmoor::UI::MainMenu {
namespace {

using game::GameControl;

// Switches the component's whole object on or off; a null component is skipped, so ShowTab can
// pass references that found nothing.
void Show(const platform::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

ui::UIModule& Module() {
    return framework::GameFrameEntry::GetModule<ui::UIModule>();
}

}  // namespace

ShopUI::ShopUI() {
    UINode = ui::EUINode::UIWindow;
    OpenAnim = ui::EUIAnim::None;
    CloseAnim = ui::EUIAnim::None;
}

void ShopUI::InitializeComponent() {
    Close_Btn = Get<platform::Button>("Close_Btn");
    Saviour_Btn = Get<platform::RectTransform>("Saviour_Btn");
    Saviour_Btn_Red = Get<platform::RectTransform>("Saviour_Btn_Red");
    Prop_Btn = Get<platform::Image>("Prop_Btn");
    Prop_Btn_Red = Get<platform::RectTransform>("Prop_Btn_Red");
    Scroll_Prop = Get<platform::Image>("Scroll_Prop");
    Prop_Content = Get<platform::ContentSizeFitter>("Prop_Content");
    Scroll_Saviour = Get<platform::RectTransform>("Scroll_Saviour");
    Saviour_Content = Get<platform::ContentSizeFitter>("Saviour_Content");
    Saviour_Item_Template = Get("Saviour_Item");
    Prop_Item = Get<platform::RectTransform>("Prop_Item");
    Prop_BgItem_Template = Get<platform::RectTransform>("Prop_BgItem");
}

void ShopUI::Initialize() {
    // A handler holding a shared pointer would keep the screen alive for as long as its button
    // kept the handler, so only a weak one is captured.
    std::weak_ptr<UIObject> weak = weak_from_this();
    const auto bind = [weak](void (ShopUI::*action)()) {
        // The lock holds the screen for the length of the call, so OnClose can finish after
        // closing it; a click that comes once the screen is gone does nothing.
        return ui::UIExtension::Action([weak, action] {
            if (const auto self = std::static_pointer_cast<ShopUI>(weak.lock())) ((*self).*action)();
        });
    };
    if (Close_Btn) ui::UIExtension::AddClick(*Close_Btn, bind(&ShopUI::OnClose));
    if (Saviour_Btn) ui::UIExtension::AddClick(Saviour_Btn->gameObject(), bind(&ShopUI::OnSaviourTab));
    if (Prop_Btn) ui::UIExtension::AddClick(Prop_Btn->gameObject(), bind(&ShopUI::OnPropTab));
    // Both tabs are filled, but neither panel is shown or hidden here; that waits for the first
    // click on a tab button.
    BuildSaviourTab();
    BuildPropTab();
}

void ShopUI::Dispose() {
    DisposeCards();
    DisposeRows();
    BaseUI::Dispose();
}

void ShopUI::OnSaviourTab() {
    BuildSaviourTab();
    ShowTab(true);
}

void ShopUI::OnPropTab() {
    BuildPropTab();
    ShowTab(false);
}

void ShopUI::ShowTab(bool saviours) {
    Show(Scroll_Saviour.get(), saviours);
    Show(Scroll_Prop.get(), !saviours);
}

void ShopUI::OnClose() {
    auto& control = GameControl::I();
    // The counts are zeroed before the message goes out, so a listener that reads them during the
    // refresh finds zeros.
    control.Look_ARMY_ADS_Count = 0;
    control.Look_GEAR_ADS_Count = 0;
    control.Look_CASTLE_ADS_Count = 0;
    framework::MsgDispatcher::SendMessage(game::GameEvent::HERO_SHOP_REFRESH);
    Module().Close<ShopUI>();
    Module().Show<GameMainUI>();
}

// Disposes of the cards newest first, then empties the list, so a second call finds nothing to do.
void ShopUI::DisposeCards() {
    for (auto it = saviourlist.rbegin(); it != saviourlist.rend(); ++it) (*it)->Dispose();
    saviourlist.clear();
}

void ShopUI::DisposeRows() {
    for (auto it = propBglist.rbegin(); it != propBglist.rend(); ++it) (*it)->Dispose();
    propBglist.clear();
}

void ShopUI::BuildSaviourTab() {
    // Runs before the check below, so a missing template leaves an empty tab and not stale cards.
    DisposeCards();
    if (!Saviour_Item_Template || !Saviour_Content) {
        framework::CLog::Error("商店缺少救世主卡片模板或容器");
        return;
    }
    for (const game::SaviourCfgConfig& saviour : GameControl::I().ALL_SaviourList()) {
        auto card = std::make_shared<Saviour_Item>();
        card->Instantiate(*Saviour_Item_Template, &Saviour_Content->transform());
        // Listed before it is filled, so that DisposeCards still reaches the card if SetData
        // throws.
        saviourlist.push_back(card);
        card->SetData(saviour);
    }
}

void ShopUI::BuildPropTab() {
    configList.clear();
    DisposeRows();
    dicShopMessage = game::ConfigMgr::Instance().dicShopMessage;
    if (!Prop_BgItem_Template || !Prop_Content) {
        framework::CLog::Error("商店缺少礼包行模板或容器");
        return;
    }
    // Looking ids up in rising order fixes the order of the packs. The end is inclusive so that
    // numbering from 1 works: with ids 1 to 5 the loop tries 0 to 5 and skips 0. An id above the
    // table's size is not visited.
    for (int id = 0; id <= static_cast<int>(dicShopMessage.size()); ++id) {
        const auto row = dicShopMessage.find(id);
        if (row == dicShopMessage.end()) continue;
        shopMessage = row->second;
        configList.push_back(row->second);
        if (configList.size() == Prop_BgItem::kSlots) AddRow();
    }
    // The last, partly filled row: seven packs at three to a row give rows of 3, 3 and 1.
    if (!configList.empty()) AddRow();
}

void ShopUI::AddRow() {
    auto row = std::make_shared<Prop_BgItem>();
    row->Instantiate(Prop_BgItem_Template->gameObject(), &Prop_Content->transform());
    propBglist.push_back(row);
    // Gives null for a slot without a pack: with one pack collected, pack(0) points to it and
    // pack(1) and pack(2) are null. The pointers lead into configList, so it is cleared only after
    // SetData returns.
    const auto pack = [this](std::size_t i) { return i < configList.size() ? &configList[i] : nullptr; };
    row->SetData(pack(0), pack(1), pack(2));
    configList.clear();
}

}  // namespace Quellmoor::UI::MainMenu
