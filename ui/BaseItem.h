#pragma once

#include <string>

#include "ui/UIObject.h"

namespace ui {

class IUIoutlet;

// Base of repeated elements inside windows: a copy of a template placed under a parent and bound, or an
// object of the window's tree bound where it is.
class BaseItem : public UIObject {
public:
    // The same rule as a window's; nothing loads items by it.
    virtual std::string UIPath() const;
    virtual void Refresh() {}

    // Destroys the item's object, then lets it go.
    void Dispose() override;

    // A copy of the template under the parent at the template's local placement, bound.
    void Instantiate(const platform::SceneObject& itemTemplate, platform::Transform* parent);
    void Instantiate(IUIoutlet& outlet, platform::Transform* parent);
    // Binds an object that is already in place.
    void InstantiateNoNewItem(platform::SceneObject& object);
};

}  // namespace ui
