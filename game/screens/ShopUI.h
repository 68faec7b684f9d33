#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/ConfigMgr.h"
#include "game/ShopMessageConfig.h"
#include "game/screens/Prop_BgItem.h"
#include "game/screens/Saviour_Item.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseUI.h"

namespace Quellmoor::UI::MainMenu {

// The shop between battles: the saviour tab with a card per saviour of the save, and the pack tab with the
// shop table's packs three to a row. Closing it returns to the main screen.
class ShopUI : public ui::BaseUI {
public:
    ShopUI();

    // The shop table as of the last build of the pack tab.
    game::ConfigMgr::Table<game::ShopMessageConfig> dicShopMessage;
    // The row found by the last lookup.
    std::optional<game::ShopMessageConfig> shopMessage;
    std::vector<std::shared_ptr<Saviour_Item>> saviourlist;
    std::vector<std::shared_ptr<Prop_BgItem>> propBglist;
    // The packs collected for the row being built, at most three.
    std::vector<game::ShopMessageConfig> configList;

    void InitializeComponent() override;
    void Initialize() override;
    void Dispose() override;

    // The tab buttons: each rebuilds its tab and shows it.
    void OnSaviourTab();
    void OnPropTab();
    void OnClose();

    void BuildSaviourTab();
    void BuildPropTab();

    platform::Ref<platform::Button> Close_Btn;
    platform::Ref<platform::RectTransform> Saviour_Btn;
    platform::Ref<platform::RectTransform> Saviour_Btn_Red;
    platform::Ref<platform::Image> Prop_Btn;
    platform::Ref<platform::RectTransform> Prop_Btn_Red;
    platform::Ref<platform::Image> Scroll_Prop;
    platform::Ref<platform::ContentSizeFitter> Prop_Content;
    platform::Ref<platform::RectTransform> Scroll_Saviour;
    platform::Ref<platform::ContentSizeFitter> Saviour_Content;
    platform::Ref<platform::SceneObject> Saviour_Item_Template;
    platform::Ref<platform::RectTransform> Prop_Item;
    platform::Ref<platform::RectTransform> Prop_BgItem_Template;

private:
    void DisposeCards();
    void DisposeRows();
    // A row of the packs collected so far; the slots without a pack keep the template's look.
    void AddRow();
    void ShowTab(bool saviours);
};

}  // namespace Quellmoor::UI::MainMenu
