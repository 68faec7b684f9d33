/*
 * Walks a live object depth first and returns it as a JSON tree, with its transform, its other
 * components and then its children. Each type is looked up in the registry before its fields are
 * written, so one that could not be made by name stops the whole write.
 */
#include "platform/ObjectTreeWriter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/ComponentRegistry.h"
#include "platform/ObjectTreeError.h"
#include "platform/SceneObject.h"

namespace platform {
namespace {

using nlohmann::json;

std::string ReadableName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the buffer must go back through free. When it
    // fails, the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : type.name();
}

const TypeInfo& RegisteredType(const Component& component, const std::string& path) {
    const TypeInfo* info = TypeRegistry::Of(component);
    // A type registered without a create function is refused too, as the reader would reject it.
    if (!info || !info->create)
        throw ObjectTreeError(path, "component type '" + ReadableName(typeid(component)) +
                                        "' is not registered to be made by name");
    return *info;
}

json WriteObject(const SceneObject& object, const std::string& path) {
    const Transform& transform = object.transform();
    const TypeInfo& transformType = RegisteredType(transform, ChildPath(path, "transform"));
    json transformNode = {{"fields", WriteComponentFields(transformType, transform)}};
    // The reader takes a missing "type" as the plain Transform, so only other types are named.
    if (typeid(transform) != typeid(Transform)) transformNode["type"] = transformType.fullName;

    json components = json::array();
    for (const auto& component : object.components()) {
        // The transform has its own key, and the reader rejects one among the components.
        if (component.get() == &transform || component->IsDestroying()) continue;
        // The index counts entries written so far, so the path matches the output even when live
        // components were skipped.
        const TypeInfo& info =
            RegisteredType(*component, ChildPath(ChildPath(path, "components"), components.size()));
        components.push_back({{"type", info.fullName}, {"fields", WriteComponentFields(info, *component)}});
    }
    json children = json::array();
    for (const Transform* child : transform.children()) {
        if (child->gameObject().IsDestroying()) continue;
        children.push_back(
            WriteObject(child->gameObject(), ChildPath(ChildPath(path, "children"), children.size())));
    }
    return {{"name", object.name()},
            {"tag", object.tag()},
            {"layer", object.layer()},
            {"active", object.activeSelf()},
            {"transform", std::move(transformNode)},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

}  // namespace

json ObjectTreeWriter::Write(const SceneObject& object) {
    return WriteObject(object, "");
}

}  // namespace platform
