#pragma once

#include <functional>

#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/BaseItem.h"

namespace Quellmoor::UI::MainMenu {

// A single pack item that binds its layout and forwards a click on itself; the shop shows its packs in rows
// of three instead and creates none.
class Prop_Item : public ui::BaseItem {
public:
    std::function<void(Prop_Item&)> onClick;

    void InitializeComponent() override;
    void Awake() override;
    void Dispose() override;

    platform::Ref<platform::Button> Buy_Prop_Btn;
    platform::Ref<platform::Image> Saviour_head_icon;
    platform::Ref<platform::Text> Prop_name;
    platform::Ref<platform::Text> Prop_price;
    platform::Ref<platform::Text> Prop_num;
};

}  // namespace Quellmoor::UI::MainMenu
