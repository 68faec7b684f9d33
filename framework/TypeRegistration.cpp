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

}  // namespace

namespace detail {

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

}  // namespace detail

std::string TypeFullName(std::type_index type) {
    if (const platform::TypeInfo* info = platform::TypeRegistry::Find(type)) return info->fullName;
    return detail::DemangledFullName(type);
}

std::string TypeShortName(std::type_index type) {
    if (const platform::TypeInfo* info = platform::TypeRegistry::Find(type)) return info->shortName;
    return platform::ShortTypeName(detail::DemangledFullName(type));
}

namespace detail {

const platform::TypeInfo& AddType(std::unique_ptr<platform::TypeInfo> info) {
    static std::mutex registering;
    std::lock_guard lock(registering);
    if (const platform::TypeInfo* known = platform::TypeRegistry::Find(info->type)) return *known;
    const platform::TypeInfo* raw = info.get();
    platform::TypeRegistry::Add(std::move(info));
    return *raw;
}

}  // namespace detail
}  // namespace framework
