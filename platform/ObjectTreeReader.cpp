/*
 * Turns JSON text into live scene objects in four steps: parse, validate, build, activate.
 * Validation walks the whole tree and throws at the first bad place, so the build step looks up
 * types and reads values without checking them again and must only be given a tree that has
 * passed. Building recurses from parent to child under an inactive root, and a throw on the way
 * destroys each object already made as it unwinds. The root's own active flag is left for the last
 * step, which needs the same tree.
 */
#include "platform/ObjectTreeReader.h"

#include <initializer_list>

#include "platform/ComponentRegistry.h"
#include "platform/ObjectTreeError.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace platform {
namespace {

using nlohmann::json;

// The message in ValidateObject spells out the range as 0 to 31, so the two must change together.
constexpr int kLayerCount = 32;

// nlohmann's message without its "[json.exception.parse_error.101] " prefix.
std::string WithoutId(const std::string& what) {
    // The detail starts two characters after the first "] ", and a text without that mark is
    // returned whole.
    const auto detail = what.find("] ");
    return detail == std::string::npos ? what : what.substr(detail + 2);
}

// Points into the node, so the result holds only while the node lives unchanged. Null means the
// key is absent; a key with a JSON null gives a real pointer, so "name": null fails the string
// check instead of counting as left out.
const json* Member(const json& node, const char* key) {
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

void Expect(bool ok, const std::string& path, const std::string& what) {
    if (!ok) throw ObjectTreeError(path, "expected " + what);
}

// A misspelt key is an error here, since the build step looks up only the names it knows and would
// drop it silently. The error's path ends in the offending key itself.
void CheckKeys(const json& node, const std::string& path, std::initializer_list<const char*> allowed) {
    for (const auto& [key, value] : node.items()) {
        bool known = false;
        for (const char* name : allowed) known = known || key == name;
        if (!known) throw ObjectTreeError(ChildPath(path, key), "unknown key '" + key + "'");
    }
}

// A type named in the tree, made by name as a component (a transform, too, is one).
const TypeInfo& FindType(const json& typeName, const std::string& path) {
    // The checks run from kind to name to use, each relying on the one before. Passing them is
    // what lets the build step dereference FindByName and create the component without a test for
    // null.
    Expect(typeName.is_string(), path, "a type name");
    const auto name = typeName.get<std::string>();
    const TypeInfo* info = TypeRegistry::FindByName(name);
    if (!info) throw ObjectTreeError(path, "unknown component type '" + name + "'");
    if (!info->Is<Component>()) throw ObjectTreeError(path, "'" + name + "' is not a component");
    if (!info->create) throw ObjectTreeError(path, "'" + name + "' cannot be made by name");
    return *info;
}

void ValidateFields(const TypeInfo& info, const json& node, const std::string& path) {
    const json* fields = Member(node, "fields");
    if (!fields) return;
    const std::string fieldsPath = ChildPath(path, "fields");
    Expect(fields->is_object(), fieldsPath, "an object of fields");
    try {
        ValidateComponentFields(info, *fields);
    } catch (const FieldError& e) {
        // An error with no field name concerns the "fields" value as a whole, so the path stops
        // there; otherwise it goes one step further, to the field.
        throw ObjectTreeError(e.field().empty() ? fieldsPath : ChildPath(fieldsPath, e.field()),
                              info.fullName + ": " + e.what());
    }
}

// A missing transform or a missing "type" means the plain Transform. A given type is dereferenced
// unchecked, so it must already have passed FindType.
const TypeInfo& TransformType(const json* transform) {
    const json* type = transform ? Member(*transform, "type") : nullptr;
    return type ? *TypeRegistry::FindByName(type->get<std::string>()) : *TypeRegistry::Of<Transform>();
}

void ValidateTransform(const json& node, const std::string& path) {
    Expect(node.is_object(), path, "an object");
    CheckKeys(node, path, {"type", "fields"});
    if (const json* type = Member(node, "type")) {
        const std::string typePath = ChildPath(path, "type");
        if (!FindType(*type, typePath).Is<Transform>())
            throw ObjectTreeError(typePath, "'" + type->get<std::string>() + "' is not a transform");
    }
    // This has to follow the type check, because TransformType looks the name up again without
    // testing it.
    ValidateFields(TransformType(&node), node, path);
}

void ValidateComponent(const json& node, const std::string& path) {
    Expect(node.is_object(), path, "an object");
    CheckKeys(node, path, {"type", "fields"});
    const json* type = Member(node, "type");
    if (!type) throw ObjectTreeError(path, "a component needs a \"type\"");
    const std::string typePath = ChildPath(path, "type");
    const TypeInfo& info = FindType(*type, typePath);
    // The transform is handed over when the object is created, apart from the component list, so
    // one listed here is refused.
    if (info.Is<Transform>())
        throw ObjectTreeError(typePath,
                              "'" + info.fullName + "' is a transform: set it as the object's \"transform\"");
    ValidateFields(info, node, path);
}

void ValidateObject(const json& node, const std::string& path) {
    Expect(node.is_object(), path, "an object");
    CheckKeys(node, path, {"name", "tag", "layer", "active", "transform", "components", "children"});
    if (const json* v = Member(node, "name")) Expect(v->is_string(), ChildPath(path, "name"), "a string");
    if (const json* v = Member(node, "tag")) Expect(v->is_string(), ChildPath(path, "tag"), "a string");
    if (const json* v = Member(node, "active"))
        Expect(v->is_boolean(), ChildPath(path, "active"), "true or false");
    if (const json* v = Member(node, "layer")) {
        // A number such as 8.0 is a float to nlohmann and is refused. The range is tested as long
        // long because Fill reads an int: 4294967297 fails here, where narrowing first could make
        // it 1.
        const bool ok =
            v->is_number_integer() && v->get<long long>() >= 0 && v->get<long long>() < kLayerCount;
        Expect(ok, ChildPath(path, "layer"), "a layer number from 0 to 31");
    }
    if (const json* v = Member(node, "transform")) ValidateTransform(*v, ChildPath(path, "transform"));
    if (const json* v = Member(node, "components")) {
        const std::string listPath = ChildPath(path, "components");
        Expect(v->is_array(), listPath, "an array of components");
        for (std::size_t i = 0; i < v->size(); ++i) ValidateComponent((*v)[i], ChildPath(listPath, i));
    }
    if (const json* v = Member(node, "children")) {
        const std::string listPath = ChildPath(path, "children");
        Expect(v->is_array(), listPath, "an array of objects");
        // Children go through the same function at every depth, so a fault in the deepest one is
        // found before any object exists.
        for (std::size_t i = 0; i < v->size(); ++i) ValidateObject((*v)[i], ChildPath(listPath, i));
    }
}

// User code (constructors, setters) that throws while a tree is built: the error names the place.
template <class F>
auto Guarded(const std::string& path, const std::string& typeName, F&& step) {
    // Returns what the step returns. Exceptions not derived from std::exception pass through
    // without a path, but BuildObject still cleans up after them.
    try {
        return step();
    } catch (const ObjectTreeError&) {
        // It already names its own place, so wrapping it again would blur the message.
        throw;
    } catch (const std::exception& e) {
        throw ObjectTreeError(path, typeName + ": " + e.what());
    }
}

// Without "fields" the component keeps the values it was constructed with.
void ReadFieldsOf(const TypeInfo& info, Component& component, const json& node, const std::string& path) {
    if (const json* fields = Member(node, "fields"))
        Guarded(ChildPath(path, "fields"), info.fullName,
                [&] { ReadComponentFields(info, component, *fields); });
}

// Declared ahead because Fill and BuildObject call each other, once for each level of the tree.
SceneObject* BuildObject(const json& node, Scene& scene, Transform* parent, const std::string& path);

// Applies everything but the name and the active flag, which BuildObject handles. The object's own
// components are complete before its first child is made.
void Fill(SceneObject& object, const json& node, Scene& scene, const std::string& path) {
    if (const json* v = Member(node, "tag")) object.SetTag(v->get<std::string>());
    if (const json* v = Member(node, "layer")) object.SetLayer(v->get<int>());
    if (const json* transform = Member(node, "transform"))
        ReadFieldsOf(TransformType(transform), object.transform(), *transform, ChildPath(path, "transform"));
    if (const json* components = Member(node, "components")) {
        for (std::size_t i = 0; i < components->size(); ++i) {
            const json& entry = (*components)[i];
            const std::string entryPath = ChildPath(ChildPath(path, "components"), i);
            const TypeInfo& info = *TypeRegistry::FindByName(entry["type"].get<std::string>());
            // The object is inactive, so no Awake runs here.
            Component* added = Guarded(entryPath, info.fullName, [&] {
                return object.AddComponent(TypeRegistry::Create<Component>(info));
            });
            // Fields are read after the component is attached, so its setters run with the
            // component already on the object.
            ReadFieldsOf(info, *added, entry, entryPath);
        }
    }
    if (const json* children = Member(node, "children")) {
        for (std::size_t i = 0; i < children->size(); ++i)
            BuildObject((*children)[i], scene, &object.transform(),
                        ChildPath(ChildPath(path, "children"), i));
    }
}

SceneObject* BuildObject(const json& node, Scene& scene, Transform* parent, const std::string& path) {
    const json* transform = Member(node, "transform");
    const TypeInfo& transformType = TransformType(transform);
    std::unique_ptr<Transform> custom;
    // Types are compared by address. For the plain Transform nothing is made here and custom stays
    // empty.
    if (&transformType != TypeRegistry::Of<Transform>())
        custom = Guarded(ChildPath(path, "transform"), transformType.fullName,
                         [&] { return TypeRegistry::Create<Transform>(transformType); });
    SceneObject* object = SceneObject::Create(node.value("name", "GameObject"), &scene, std::move(custom));
    // Either branch must run before Fill: components added to an active object could wake while
    // the rest of the tree is still missing.
    if (parent) {
        object->transform().SetParent(parent, false);  // inside the inactive root: inactive in the hierarchy
    } else {
        object->SetActive(false);
    }
    try {
        Fill(*object, node, scene, path);
    } catch (...) {
        // Each level destroys its own object and rethrows, so a failure in a grandchild removes
        // the grandchild, then the child, then the root.
        DestroyImmediate(object);  // never active, so none of its components woke
        throw;
    }
    // A child's flag can be set now because the root above it is still inactive. For the root it
    // would start Awake, so that is left to Activate.
    if (parent) object->SetActive(node.value("active", true));
    return object;
}

}  // namespace

json ObjectTreeReader::Parse(const std::string& text) {
    // parse_error derives from json::exception, so its handler must come first or the offset would
    // be lost. A count of 5 is reported as byte 4; 0 stays 0, as subtracting from an unsigned zero
    // would wrap.
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        // nlohmann counts bytes from 1; the offset counts from 0.
        throw ObjectTreeError("byte " + std::to_string(e.byte > 0 ? e.byte - 1 : 0),
                              "JSON syntax error: " + WithoutId(e.what()));
    } catch (const json::exception& e) {
        // A number too large for a double ("1e400"): nlohmann names no place for it.
        throw ObjectTreeError("", "JSON error: " + WithoutId(e.what()));
    }
}

void ObjectTreeReader::Validate(const json& tree, const std::string& path) {
    ValidateObject(tree, path);
}

SceneObject* ObjectTreeReader::Build(const json& tree, Scene& scene, const std::string& path) {
    // The null parent marks this object as the root.
    return BuildObject(tree, scene, nullptr, path);
}

void ObjectTreeReader::Activate(SceneObject& root, const json& tree) {
    // Only the top-level flag is read; the children received theirs during Build.
    root.SetActive(tree.value("active", true));
}

}  // namespace platform
