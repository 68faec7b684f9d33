#include "framework/TypeRegistration.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace framework {
namespace {

std::mutex& NamesMutex() {
    static std::mutex mutex;
    return mutex;
}

// "a::b<c::d>" becomes "a.b<c.d>".
std::string DottedName(const std::string& qualified) {
    std::string result;
    result.reserve(qualified.size());
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        if (qualified.compare(i, 2, "::") == 0) {
            result += '.';
            ++i;
            continue;
        }
        result += qualified[i];
    }
    return result;
}

std::string DemangledFullName(std::type_index type) {
    static std::unordered_map<std::type_index, std::string> cache;
    std::lock_guard lock(NamesMutex());
    if (auto it = cache.find(type); it != cache.end()) return it->second;
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = DottedName(status == 0 && demangled ? demangled.get() : type.name());
    cache.emplace(type, name);
    return name;
}

// The part after the last "." that is not inside template arguments.
std::string ShortOf(const std::string& fullName) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (c == '.' && depth == 0) start = i + 1;
    }
    return fullName.substr(start);
}

}  // namespace

std::string TypeFullName(std::type_index type) {
    if (const platform::TypeInfo* info = platform::TypeRegistry::Find(type)) return info->fullName;
    return DemangledFullName(type);
}

std::string TypeShortName(std::type_index type) {
    if (const platform::TypeInfo* info = platform::TypeRegistry::Find(type)) return info->shortName;
    return ShortOf(DemangledFullName(type));
}

namespace detail {

const platform::TypeInfo& AddType(std::type_index type, std::type_index base, std::function<void*()> create,
                                  void* (*toBase)(void*)) {
    static std::mutex registering;
    std::lock_guard lock(registering);
    if (const platform::TypeInfo* known = platform::TypeRegistry::Find(type)) return *known;
    auto info = std::make_unique<platform::TypeInfo>();
    info->fullName = DemangledFullName(type);
    info->shortName = ShortOf(info->fullName);
    info->type = type;
    info->baseType = base;
    info->create = std::move(create);
    info->toBase = toBase;
    const platform::TypeInfo* raw = info.get();
    platform::TypeRegistry::Add(std::move(info));
    return *raw;
}

}  // namespace detail
}  // namespace framework
