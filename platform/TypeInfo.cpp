/*
 * Holds the process-wide table of registered types, filled through Add and looked up by type, full
 * name or short name. The registry owns every entry and removes none, so the raw pointers it hands
 * out stay valid as more types arrive. One mutex guards the table and its indexes.
 */
#include "platform/TypeInfo.h"

#include <map>
#include <mutex>
#include <unordered_map>

namespace platform {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::unordered_map<std::string, const TypeInfo*> byFullName;
    std::unordered_map<std::string, const TypeInfo*> byShortName;
};

Registry& TheRegistry() {
    // Built on first use, so a registration that runs during static initialisation of another
    // source file finds it ready.
    static Registry registry;
    return registry;
}

}  // namespace

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
    for (const TypeInfo* t = base; t; t = t->base)
        if (t == &other) return true;
    return false;
}

std::string ShortTypeName(const std::string& fullName) {
    // The part after the last '.' that is not inside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        // Depth keeps dots inside template arguments from counting: "Game.List<Game.Arrow>" gives
        // "List<Game.Arrow>".
        if (c == '.' && depth == 0) start = i + 1;
    }
    return fullName.substr(start);
}

void TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    const TypeInfo* raw = info.get();
    r.byType[raw->type] = raw;
    r.byFullName[raw->fullName] = raw;
    r.byShortName.emplace(raw->shortName, raw);  // the first class of a short name keeps it
    r.types.push_back(std::move(info));
    // Registration order across files is unknown, so bases are linked whenever a new class arrives.
    for (auto& t : r.types) {
        // Skips types already linked and those without a registered base; a base still unknown is
        // tried again at the next Add.
        if (t->base || t->baseType == typeid(void)) continue;
        if (auto it = r.byType.find(t->baseType); it != r.byType.end()) t->base = it->second;
    }
}

const TypeInfo* TypeRegistry::FindByName(const std::string& name) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Full names go first, so a short name that equals another type's full name cannot hide it.
    if (auto it = r.byFullName.find(name); it != r.byFullName.end()) return it->second;
    if (auto it = r.byShortName.find(name); it != r.byShortName.end()) return it->second;
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<const TypeInfo*> result;
    for (const auto& t : r.types) result.push_back(t.get());
    return result;
}

}  // namespace platform
