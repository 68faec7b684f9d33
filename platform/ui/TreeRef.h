#pragma once

#include <string>

#include "platform/ObjectPath.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace platform {

// A component's reference to another object's component in its tree. Read from an object tree it is a
// path, resolved at first use (the tree is whole by then); written back, it is the path to the target.
template <class T>
class TreeRef {
public:
    T* get(const Component& owner) const {
        if (!pending_.empty()) {
            Transform* target = ObjectPath::Resolve(owner.transform(), pending_);
            target_ = target ? Ref<T>(target->gameObject().template GetComponent<T>()) : Ref<T>();
            pending_.clear();
        }
        return target_.get();
    }
    void Set(T* target) {
        target_ = target;
        pending_.clear();
    }
    void SetPath(std::string path) {
        target_.Reset();
        pending_ = std::move(path);
    }
    std::string Path(const Component& owner) const {
        if (!pending_.empty()) return pending_;
        T* target = target_.get();
        return target ? ObjectPath::Between(owner.transform(), target->transform()) : std::string();
    }

private:
    mutable Ref<T> target_;
    mutable std::string pending_;
};

}  // namespace platform

// A field of a TreeRef member kept as its path: the class has `TreeRef<T> member_`.
#define QUELLMOOR_TREE_REF(Class, field, member)                 \
    ::platform::PropertyField<std::string, Class>(               \
        #field, [](const Class& c) { return c.member.Path(c); }, \
        [](Class& c, const std::string& path) { c.member.SetPath(path); })
