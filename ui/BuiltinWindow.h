#pragma once

#include <map>
#include <string>

#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace ui {

// What the framework's own windows (the confirm dialog, the loading overlay, the rating prompt) are made of:
// a copy of a built-in template and the outlet list of its root.
class BuiltinWindow {
public:
    using Outlets = std::map<std::string, platform::Ref<platform::SceneObject>>;

    // A copy of the built-in template, or none (with an error) when the built-in resources lack it.
    static platform::SceneObject* Instantiate(const char* path);
    // The outlet list of the object's outlet component as a map from name to object; empty without one.
    static Outlets OutletMap(const platform::SceneObject& object);
    // The outlet of that name, or none with an error naming it.
    static platform::SceneObject* Outlet(const Outlets& outlets, const std::string& name);
    // Makes the object fill its parent: anchors from (0, 0) to (1, 1), both offsets zero.
    static void Stretch(platform::SceneObject& object);
};

}  // namespace ui
