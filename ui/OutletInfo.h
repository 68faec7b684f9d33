#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Object.h"
#include "platform/Ref.h"

namespace platform {
class Transform;
}

namespace ui {

// One row of an outlet list: a short name for an object of the template. Only a scene object is taken into
// an outlet map; a row may name a component too (its kind picked when the template was made).
struct OutletInfo {
    OutletInfo() = default;
    OutletInfo(std::string name, std::string componentType, platform::Ref<platform::Object> object)
        : Name(std::move(name)), ComponentType(std::move(componentType)), Object(std::move(object)) {}

    std::string Name;
    std::string ComponentType;
    platform::Ref<platform::Object> Object;

    // In an object tree a row is {"Name": ..., "ComponentType": ..., "Object": REF}, REF being the path from
    // the outlet's object to a scene object ("Panel/btnTrue", "." for itself), {"path": ..., "component":
    // "Platform.Text"} for a component of that object, or null. Paths are resolved once the tree is whole.
    static void Check(const nlohmann::json& row);
    nlohmann::json ToJson(const platform::Transform& owner) const;
    static OutletInfo FromJson(const nlohmann::json& row);
    // Finds the object the row's path names, once.
    void Resolve(const platform::Transform& owner);

private:
    std::string objectPath_;
    std::string objectComponent_;
};

}  // namespace ui
