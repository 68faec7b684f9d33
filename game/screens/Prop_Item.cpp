/*
 * Looks up the outlets of a single pack item and passes a click on its scene object to onClick.
 * Awake attaches the click through a weak handle, so the handler neither keeps the item alive nor
 * runs after its end.
 */
#include "game/screens/Prop_Item.h"

#include <memory>

#include "framework/CLog.h"
#include "ui/UIExtension.h"

namespace Quellmoor::UI::MainMenu {

void Prop_Item::InitializeComponent() {
    Buy_Prop_Btn = Get<platform::Button>("Buy_Prop_Btn");
    Saviour_head_icon = Get<platform::Image>("Saviour_head_icon");
    Prop_name = Get<platform::Text>("Prop_name");
    Prop_price = Get<platform::Text>("Prop_price");
    Prop_num = Get<platform::Text>("Prop_num");
}

void Prop_Item::Awake() {
    if (!sceneObject) return;
    std::weak_ptr<UIObject> weak = weak_from_this();
    ui::UIExtension::AddClick(*sceneObject, ui::UIExtension::Action([weak] {
        const auto self = std::static_pointer_cast<Prop_Item>(weak.lock());
        if (!self) return;
        // The callback is looked up at click time, so it may be set or replaced after Awake.
        if (!self->onClick) {
            framework::CLog::Warning("礼包没有设置点击回调");
            return;
        }
        self->onClick(*self);
    }));
}

void Prop_Item::Dispose() {
    onClick = nullptr;
    BaseItem::Dispose();
}

}  // namespace Quellmoor::UI::MainMenu
