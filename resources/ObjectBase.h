#pragma once

#include <string>

#include "platform/DateTime.h"
#include "resources/PoolTarget.h"

namespace resources {

// A pooled object: the thing it stands for (its target), a name, a lock that keeps the pool's release policy
// off it, a priority (lower is released first) and the moment it was last handed out or returned.
class ObjectBase {
public:
    // An absent target raises GameFrameworkException("Target '<name>' is invalid.").
    explicit ObjectBase(PoolTarget target) : ObjectBase("", std::move(target), false, 0) {}
    ObjectBase(std::string name, PoolTarget target)
        : ObjectBase(std::move(name), std::move(target), false, 0) {}
    ObjectBase(std::string name, PoolTarget target, bool locked)
        : ObjectBase(std::move(name), std::move(target), locked, 0) {}
    ObjectBase(std::string name, PoolTarget target, int priority)
        : ObjectBase(std::move(name), std::move(target), false, priority) {}
    ObjectBase(std::string name, PoolTarget target, bool locked, int priority);
    virtual ~ObjectBase() = default;
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;

    const std::string& Name() const { return name_; }
    const PoolTarget& Target() const { return target_; }
    bool Locked = false;
    int Priority = 0;
    platform::DateTime LastUseTime;

    // The target's hash, computed on first read.
    virtual int HashCode() const;
    virtual void SetHashCode(int hashCode) { hashCode_ = hashCode; }
    // Hooks for when the pool hands the object out and takes it back.
    virtual void OnSpawn() {}
    virtual void OnUnspawn() {}
    // Destroys the target.
    virtual void Release() = 0;

private:
    std::string name_;
    PoolTarget target_;
    mutable int hashCode_ = 0;
};

}  // namespace resources
