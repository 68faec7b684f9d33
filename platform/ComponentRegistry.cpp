/*
 * Checks, reads and writes component fields as JSON through three functions held per type.
 * AddComponentType builds them from the class's own field list; keys the class does not declare go
 * up to its nearest base with field functions, and a key left over at the top is reported as
 * unknown. The entry functions at the end start at the type itself or, if it has no field
 * functions, at that base. The built-in components register themselves during static
 * initialisation.
 */
#include "platform/ComponentRegistry.h"

#include "platform/Behaviour.h"
#include "platform/Transform.h"

namespace platform {
namespace {

using nlohmann::json;

// nlohmann's messages start with "[json.exception.type_error.302] "; the field name says more.
std::string WithoutPrefix(const std::string& what) {
    if (what.rfind("[json.exception.", 0) != 0) return what;
    const auto end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

// Runs one field's check or setter and turns a JSON error into a FieldError that names the field.
template <class F>
void ForField(const FieldAccessor& field, F&& call) {
    try {
        call();
    } catch (const json::exception& e) {
        throw FieldError(field.name, "field '" + field.name + "': " + WithoutPrefix(e.what()));
    }
}

void RequireObject(const json& fields) {
    if (!fields.is_object()) throw FieldError("", "the fields must be a JSON object");
}

// Needs a non-empty object, since it takes the first key; other unknown keys go unmentioned.
[[noreturn]] void ThrowUnknown(const json& rest) {
    const std::string key = rest.begin().key();
    throw FieldError(key, "unknown field '" + key + "'");
}

// All three must be set: a class lacking one is passed over as if it had none.
bool HasFieldFunctions(const TypeInfo& info) {
    return info.validateFields && info.readFields && info.writeFields;
}

// The nearest base with field functions; the instance pointer is converted along the way.
const TypeInfo* BaseWithFields(const TypeInfo& info, void** instance) {
    void* converted = instance ? *instance : nullptr;
    for (const TypeInfo* t = &info; t->base; t = t->base) {
        // Converts before the test below, because a skipped class still counts as a step: from D
        // over M without functions to B, the pointer goes D to M, then M to B. A base part may lie
        // at a different address than the whole object.
        if (converted) converted = t->toBase(converted);
        if (!HasFieldFunctions(*t->base)) continue;
        if (instance) *instance = converted;
        return t->base;
    }
    return nullptr;
}

// The keys the class does not declare itself: they belong to its bases.
json Inherited(const json& fields, const std::vector<FieldAccessor>& own) {
    json rest = fields;
    // A name that both class and base declare is taken by the class, and the base does not see it.
    for (const auto& field : own) rest.erase(field.name);
    return rest;
}

// The array's length picks the form: [0, 90, 0] is read as euler degrees, [0, 0, 0, 1] as a
// quaternion. Anything else throws a JSON error, which ForField then labels with the field.
glm::quat ReadRotation(const json& value) {
    const bool euler = value.is_array() && value.size() == 3;
    if (!euler && !(value.is_array() && value.size() == 4))
        throw json::type_error::create(
            302, "expected euler angles in degrees [x, y, z] or a quaternion [x, y, z, w]", &value);
    if (euler) return Transform::FromEuler(value.get<glm::vec3>());
    const auto q = value.get<glm::quat>();
    // The dot product is the squared length, so this refuses just the quaternion that stands for
    // no rotation at all.
    if (glm::dot(q, q) == 0.0f)
        throw json::type_error::create(302, "a rotation quaternion must not be zero", &value);
    return q;
}

std::vector<FieldAccessor> TransformFields() {
    // Built by hand because it accepts two forms when read; writing goes through the quaternion
    // whichever form was given.
    FieldAccessor rotation{
        "localRotation", [](const json& value) { (void)ReadRotation(value); },
        [](void* t, const json& value) { static_cast<Transform*>(t)->SetLocalRotation(ReadRotation(value)); },
        [](const void* t) { return json(static_cast<const Transform*>(t)->localRotation()); }};
    return {PropertyField<glm::vec3, Transform>(
                "localPosition", [](const Transform& t) { return t.localPosition(); },
                [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }),
            std::move(rotation),
            PropertyField<glm::vec3, Transform>(
                "localScale", [](const Transform& t) { return t.localScale(); },
                [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); })};
}

// The built-in components: a bare Component or Behaviour is never made by name.
[[maybe_unused]] const bool builtinsRegistered = [] {
    auto component = MakeComponentInfo<Component, void>("Platform.Component");
    // Without a create function the type still serves as a base for field lookup.
    component->create = nullptr;
    detail::AddComponentType(std::move(component), {});
    auto behaviour = MakeComponentInfo<Behaviour, Component>("Platform.Behaviour");
    behaviour->create = nullptr;
    detail::AddComponentType(std::move(behaviour),
                             {PropertyField<bool, Behaviour>(
                                 "enabled", [](const Behaviour& b) { return b.enabled(); },
                                 [](Behaviour& b, bool enabled) { b.SetEnabled(enabled); })});
    detail::AddComponentType(MakeComponentInfo<Transform, Component>("Platform.Transform"),
                             TransformFields());
    // The value itself is unused; initialising the constant is what runs the registrations.
    return true;
}();

}  // namespace

namespace detail {

void AddComponentType(std::unique_ptr<TypeInfo> info, std::vector<FieldAccessor> ownFields) {
    // Taken before info is moved away. The functions below keep this plain pointer, so they rely
    // on the registry keeping the TypeInfo alive.
    const TypeInfo* self = info.get();
    // Shared, so that the three functions use one list that lives as long as they do.
    auto own = std::make_shared<const std::vector<FieldAccessor>>(std::move(ownFields));
    // Bases first, so that a class's own setters see its bases' state already read.
    info->validateFields = [self, own](const json& fields) {
        RequireObject(fields);
        if (json rest = Inherited(fields, *own); !rest.empty()) {
            // Checking needs just the base's type, so no instance is passed.
            const TypeInfo* base = BaseWithFields(*self, nullptr);
            if (!base) ThrowUnknown(rest);
            base->validateFields(rest);
        }
        // A declared field that is absent from the JSON is no error; it is simply not checked, and
        // reading leaves its value alone.
        for (const auto& field : *own)
            if (auto it = fields.find(field.name); it != fields.end())
                ForField(field, [&] { field.check(*it); });
    };
    info->readFields = [self, own](void* instance, const json& fields) {
        RequireObject(fields);
        // The leftover keys climb the bases before this class sets anything, so among types built
        // here an unknown key throws with the component untouched. A bad value can still throw
        // after earlier fields were set; ValidateComponentFields finds it beforehand.
        if (json rest = Inherited(fields, *own); !rest.empty()) {
            // A separate pointer, since the class's own setters below need the unconverted
            // instance.
            void* converted = instance;
            const TypeInfo* base = BaseWithFields(*self, &converted);
            if (!base) ThrowUnknown(rest);
            base->readFields(converted, rest);
        }
        // Follows the declared order, not the order of the JSON keys.
        for (const auto& field : *own)
            if (auto it = fields.find(field.name); it != fields.end())
                ForField(field, [&] { field.read(instance, *it); });
    };
    info->writeFields = [self, own](const void* instance) {
        void* converted = const_cast<void*>(instance);
        const TypeInfo* base = BaseWithFields(*self, &converted);
        json fields = base ? base->writeFields(converted) : json::object();
        // Written over the base's result, so for a shared name the class's own value stands,
        // matching how it is read.
        for (const auto& field : *own) fields[field.name] = field.write(instance);
        return fields;
    };
    // Comes last because it gives up info, whose functions must be in place by then.
    TypeRegistry::Add(std::move(info));
}

}  // namespace detail

void ValidateComponentFields(const TypeInfo& info, const json& fields) {
    const TypeInfo* owner = HasFieldFunctions(info) ? &info : BaseWithFields(info, nullptr);
    if (owner) return owner->validateFields(fields);
    // No class in the chain has field functions, so nothing but an empty object is accepted.
    RequireObject(fields);
    if (!fields.empty()) ThrowUnknown(fields);
}

void ReadComponentFields(const TypeInfo& info, Component& component, const json& fields) {
    // Casting to void* yields the address of the whole object, where the conversions to its bases
    // start; info must therefore describe the component's actual class.
    void* instance = dynamic_cast<void*>(&component);
    const TypeInfo* owner = HasFieldFunctions(info) ? &info : BaseWithFields(info, &instance);
    if (owner) return owner->readFields(instance, fields);
    RequireObject(fields);
    if (!fields.empty()) ThrowUnknown(fields);
}

json WriteComponentFields(const TypeInfo& info, const Component& component) {
    void* instance = const_cast<void*>(dynamic_cast<const void*>(&component));
    const TypeInfo* owner = HasFieldFunctions(info) ? &info : BaseWithFields(info, &instance);
    // A type without any field functions in its chain is written as an empty object, which
    // ReadComponentFields accepts again.
    return owner ? owner->writeFields(instance) : json::object();
}

}  // namespace platform
