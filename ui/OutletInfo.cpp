/*
 * Reads, writes and resolves one outlet row. FromJson validates the row and keeps its reference as
 * text in objectPath_ and objectComponent_; Resolve later turns that text into Object, once the
 * objects it names exist, and clears it. ToJson prefers the pending text and otherwise works the
 * reference out from Object, so a row can be written in either state.
 */
#include "ui/OutletInfo.h"

#include <nlohmann/json.hpp>

#include "platform/ObjectPath.h"
#include "platform/SceneObject.h"
#include "platform/TypeInfo.h"

namespace ui {

using nlohmann::json;

namespace {

// Uses the JSON library's own type error, so a caller catches a malformed row the same way as a
// failed get<T>().
[[noreturn]] void Fail(const std::string& problem, const json& at) {
    throw json::type_error::create(302, problem, &at);
}

void CheckObject(const json& object) {
    // A string is a bare path to a scene object and null names nothing, so neither has keys to
    // check.
    if (object.is_null() || object.is_string()) return;
    if (!object.is_object()) Fail("an outlet's Object is a path, {\"path\", \"component\"} or null", object);
    for (const auto& item : object.items())
        if (item.key() != "path" && item.key() != "component")
            Fail("unknown key '" + item.key() + "'", object);
    if (!object.contains("path") || !object["path"].is_string())
        Fail("a component reference names its path", object);
    if (!object.contains("component") || !object["component"].is_string())
        Fail("a component reference names its component type", object);
    // The component type must already be registered when the row is checked; an unknown name fails
    // here instead of silently resolving to nothing later.
    if (!platform::TypeRegistry::FindByName(object["component"].get<std::string>()))
        Fail("unknown component type '" + object["component"].get<std::string>() + "'", object);
}

// Returns the first component, in the object's own order, whose registered type passes
// IsSubclassOf for the wanted one. Components of an unregistered type and those being destroyed
// are passed over, and null means that none is left.
platform::Object* ComponentOfType(platform::SceneObject& object, const std::string& typeName) {
    const platform::TypeInfo* wanted = platform::TypeRegistry::FindByName(typeName);
    if (!wanted) return nullptr;
    for (const auto& component : object.components()) {
        const platform::TypeInfo* type = platform::TypeRegistry::Of(*component);
        if (type && type->IsSubclassOf(*wanted) && !component->IsDestroying()) return component.get();
    }
    return nullptr;
}

}  // namespace

void OutletInfo::Check(const json& row) {
    if (!row.is_object()) Fail("an outlet row is an object", row);
    for (const auto& item : row.items())
        if (item.key() != "Name" && item.key() != "ComponentType" && item.key() != "Object")
            Fail("unknown key '" + item.key() + "'", row);
    if (!row.contains("Name") || !row["Name"].is_string()) Fail("an outlet row has a Name", row);
    if (row.contains("ComponentType") && !row["ComponentType"].is_string())
        Fail("an outlet's ComponentType is a text", row);
    if (row.contains("Object")) CheckObject(row["Object"]);
}

OutletInfo OutletInfo::FromJson(const json& row) {
    // Everything below relies on this: the required keys exist and have the right types, so the
    // get calls do not throw a type error.
    Check(row);
    OutletInfo info;
    info.Name = row["Name"].get<std::string>();
    info.ComponentType = row.value("ComponentType", std::string());
    // An absent or null Object leaves both text fields empty, which Resolve takes as nothing to
    // do.
    if (auto it = row.find("Object"); it != row.end()) {
        if (it->is_string()) {
            info.objectPath_ = it->get<std::string>();
        } else if (it->is_object()) {
            info.objectPath_ = (*it)["path"].get<std::string>();
            info.objectComponent_ = (*it)["component"].get<std::string>();
        }
    }
    return info;
}

json OutletInfo::ToJson(const platform::Transform& owner) const {
    json row = {{"Name", Name}, {"ComponentType", ComponentType}, {"Object", nullptr}};
    // Pending text is written back in the form it was read: "Panel/btnTrue" alone stays a string,
    // and with the component "Platform.Text" it becomes an object with both keys.
    if (!objectPath_.empty()) {
        row["Object"] = objectComponent_.empty()
                            ? json(objectPath_)
                            : json{{"path", objectPath_}, {"component", objectComponent_}};
        return row;
    }
    // An empty reference fails both casts below, and a component of an unregistered type has no
    // name to write; in both cases Object stays the null set above.
    platform::Object* target = Object.get();
    if (auto* sceneObject = dynamic_cast<platform::SceneObject*>(target)) {
        row["Object"] = platform::ObjectPath::Between(owner, sceneObject->transform());
    } else if (auto* component = dynamic_cast<platform::Component*>(target)) {
        const platform::TypeInfo* type = platform::TypeRegistry::Of(*component);
        if (type)
            row["Object"] = {{"path", platform::ObjectPath::Between(owner, component->transform())},
                             {"component", type->fullName}};
    }
    return row;
}

void OutletInfo::Resolve(const platform::Transform& owner) {
    // An empty path means that nothing is pending: the row was resolved before, was built in code
    // or names no object. Object is then left alone.
    if (objectPath_.empty()) return;
    platform::Transform* at = platform::ObjectPath::Resolve(owner, objectPath_);
    if (!at) {
        Object.Reset();
    } else if (objectComponent_.empty()) {
        Object = &at->gameObject();
    } else {
        // Becomes null when the object exists but has no matching component.
        Object = ComponentOfType(at->gameObject(), objectComponent_);
    }
    // Clearing the text makes a second Resolve do nothing and lets ToJson derive the path from
    // where the target sits at that time.
    objectPath_.clear();
    objectComponent_.clear();
}

}  // namespace ui
