/*
 * Passes clicks on the bound scene object to onClick through a weak pointer, so the registered
 * handler does not itself keep the item alive.
 */
#include "debugger/samples/GanmeName/GCTestItem.h"

#include <memory>

#include "ui/UIExtension.h"

namespace GanmeName::UI::MainMenu {

void GCTestItem::Awake() {
    if (!sceneObject) return;
    std::weak_ptr<UIObject> weak = weak_from_this();
    ui::UIExtension::AddClick(*sceneObject, [weak] {
        auto self = std::static_pointer_cast<GCTestItem>(weak.lock());
        if (self && self->onClick) self->onClick(*self);
    });
}

void GCTestItem::Dispose() {
    onClick = nullptr;
}

}  // namespace GanmeName::UI::MainMenu
