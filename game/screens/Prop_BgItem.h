#pragma once

#include <array>
#include <functional>
#include <optional>

#include "game/ShopMessageConfig.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/UIVideoBtn.h"
#include "ui/BaseItem.h"

namespace Quellmoor::UI::MainMenu {

// A row of three shop packs: each slot is bought in the store or, for a free pack, taken for a watched video,
// at most kFreeVideosADay a day.
class Prop_BgItem : public ui::BaseItem {
public:
    static constexpr const char* kAtlas = "SaviourUI";
    static constexpr int kSlots = 3;
    static constexpr int kBoughtPack = 1;
    static constexpr int kFreePack = 2;
    static constexpr int kFreeVideosADay = 3;

    // The outlets of one slot, named with the slot's number at the end.
    struct Slot {
        platform::Ref<platform::RectTransform> Prop_Item;
        platform::Ref<platform::Button> Buy_Prop_Btn;
        platform::Ref<platform::Image> Saviour_head_icon;
        platform::Ref<platform::Text> Prop_name;
        platform::Ref<platform::Text> Prop_price;
        platform::Ref<platform::Text> Prop_num;
        platform::Ref<sdk::UIVideoBtn> ADS_Btn;
        platform::Ref<platform::SceneObject> Mask;
    };

    // Run when the row is clicked.
    std::function<void(Prop_BgItem&)> onClick;
    // The pack of each slot; none leaves the slot as the template shows it.
    std::optional<game::ShopMessageConfig> Data1;
    std::optional<game::ShopMessageConfig> Data2;
    std::optional<game::ShopMessageConfig> Data3;
    std::array<Slot, kSlots> slots;

    // A none argument keeps the slot's earlier pack; then the three slots are filled in order.
    void SetData(const game::ShopMessageConfig* data1, const game::ShopMessageConfig* data2,
                 const game::ShopMessageConfig* data3);

    // The slot's actions (slot 0 to 2).
    void OnBuy(int slot);
    void OnFreeVideo(int slot, bool watched);

    void InitializeComponent() override;
    void Awake() override;
    void Dispose() override;

private:
    std::optional<game::ShopMessageConfig>& DataOf(int slot);
    void FillSlot(int slot);
    // The language text of the key before the first "_", "*" and the amount after it; the raw name (logged)
    // when there is no "_".
    static std::string BoughtName(const std::string& boxName);
    static int Shop_ADS_Count();
};

}  // namespace Quellmoor::UI::MainMenu
