#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// What the system needs of reflection: a class known by its short and full name, made by name, walked up to
// its bases, and (for components and records) its fields read from JSON.
struct TypeInfo {
    std::string shortName;
    std::string fullName;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);
    const TypeInfo* base = nullptr;      // resolved once the base class is registered too
    std::function<void*()> create;       // new instance of the most derived type; empty for abstract types
    void* (*toBase)(void*) = nullptr;    // converts a pointer of this type to its direct base
    // Reads the fields named in the JSON object into an instance; throws std::runtime_error naming the field.
    std::function<void(void* instance, const nlohmann::json& fields)> readFields;
    // Checks the JSON object as readFields would, without an instance; throws the same errors.
    std::function<void(const nlohmann::json& fields)> validateFields;
    // The declared fields of an instance as a JSON object that readFields accepts.
    std::function<nlohmann::json(const void* instance)> writeFields;

    bool IsSubclassOf(const TypeInfo& other) const;
    template <class Base>
    bool Is() const;
};

class TypeRegistry {
public:
    static void Add(std::unique_ptr<TypeInfo> info);
    static const TypeInfo* FindByName(const std::string& shortOrFullName);
    static const TypeInfo* Find(std::type_index type);
    static std::vector<const TypeInfo*> All();
    // Every registered concrete type deriving from Base (excluding Base itself), in registration order.
    template <class Base>
    static std::vector<const TypeInfo*> DerivedFrom();

    template <class T>
    static const TypeInfo* Of() {
        return Find(typeid(T));
    }
    template <class T>
    static const TypeInfo* Of(const T& instance) {
        return Find(typeid(instance));
    }

    // Creates the named type as Base; null when unknown, abstract or not derived from Base.
    template <class Base>
    static std::unique_ptr<Base> Create(const TypeInfo& info) {
        if (!info.create || !info.Is<Base>()) return nullptr;
        void* instance = info.create();
        for (const TypeInfo* t = &info; t->type != typeid(Base); t = t->base) instance = t->toBase(instance);
        return std::unique_ptr<Base>(static_cast<Base*>(instance));
    }
    template <class Base>
    static std::unique_ptr<Base> Create(const std::string& name) {
        const TypeInfo* info = FindByName(name);
        return info ? Create<Base>(*info) : nullptr;
    }
};

template <class Base>
bool TypeInfo::Is() const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t->type == typeid(Base)) return true;
    return false;
}

template <class Base>
std::vector<const TypeInfo*> TypeRegistry::DerivedFrom() {
    std::vector<const TypeInfo*> result;
    for (const TypeInfo* info : All())
        if (info->create && info->type != typeid(Base) && info->Is<Base>()) result.push_back(info);
    return result;
}

// Short name of a full name: the part after the last '.' outside template arguments.
std::string ShortTypeName(const std::string& fullName);

}  // namespace platform
