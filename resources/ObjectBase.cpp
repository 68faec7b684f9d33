#include "resources/ObjectBase.h"

#include "framework/GameFrameworkException.h"
#include "framework/TypeRegistration.h"
#include "framework/Utility.h"

namespace resources {

QUELLMOOR_REGISTER_TYPE(ObjectBase, void);

ObjectBase::ObjectBase(std::string name, PoolTarget target, bool locked, int priority)
    : Locked(locked),
      Priority(priority),
      LastUseTime(platform::DateTime::Now()),
      name_(std::move(name)),
      target_(std::move(target)) {
    if (!target_)
        throw framework::GameFrameworkException(
            framework::Utility::Text::Format("Target '{0}' is invalid.", name_));
}

int ObjectBase::HashCode() const {
    if (hashCode_ == 0) hashCode_ = static_cast<int>(std::hash<const void*>{}(target_.address()));
    return hashCode_;
}

}  // namespace resources
