/*
 * Binds repeated elements to scene objects: a template is copied first, an object in place is used
 * as it is, and both ways end in initSceneObject.
 */
#include "ui/BaseItem.h"

#include <stdexcept>

#include "platform/Instantiate.h"
#include "platform/Object.h"
#include "ui/IUIoutlet.h"

namespace ui {

QUELLMOOR_REGISTER_TYPE(BaseItem, UIObject);

std::string BaseItem::UIPath() const {
    return UIPathOf(typeid(*this));
}

void BaseItem::Dispose() {
    // Applies to objects bound in place too, not only to copies.
    if (sceneObject) platform::Destroy(sceneObject.get());
    UIObject::Dispose();
}

void BaseItem::Instantiate(const platform::SceneObject& itemTemplate, platform::Transform* parent) {
    platform::SceneObject* copy = platform::Instantiate(itemTemplate, parent, false);
    // Thrown before binding, so a failed copy is never bound.
    if (!copy) throw std::runtime_error("'" + itemTemplate.name() + "' could not be copied");
    initSceneObject(*copy);
}

void BaseItem::Instantiate(IUIoutlet& outlet, platform::Transform* parent) {
    Instantiate(outlet.MsceneObject(), parent);
}

void BaseItem::InstantiateNoNewItem(platform::SceneObject& object) {
    initSceneObject(object);
}

}  // namespace ui
