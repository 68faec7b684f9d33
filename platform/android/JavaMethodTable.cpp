/*
 * Keeps the Java methods in one sorted map whose key joins class, name and descriptor, so Find
 * succeeds only when all three agree.
 */
#include "platform/android/JavaMethodTable.h"

namespace platform::android {
namespace {

// ("a.B", "play", "(Z)V") gives "a.B.play(Z)V".
std::string Key(const std::string& className, const std::string& name, const std::string& descriptor) {
    return className + "." + name + descriptor;
}

}  // namespace

void JavaMethodTable::Insert(Method method) {
    std::string key = Key(method.className, method.name, method.descriptor);
    // Adding the same signature again replaces the earlier handler.
    methods_.insert_or_assign(std::move(key), std::move(method));
}

const JavaMethodTable::Method* JavaMethodTable::Find(const std::string& className, const std::string& name,
                                                     const std::string& descriptor) const {
    auto it = methods_.find(Key(className, name, descriptor));
    // The pointer leads into the map and stays valid when other methods are added.
    return it == methods_.end() ? nullptr : &it->second;
}

bool JavaMethodTable::HasClass(const std::string& className) const {
    auto it = methods_.lower_bound(className + ".");
    return it != methods_.end() && it->second.className == className;
}

}  // namespace platform::android
