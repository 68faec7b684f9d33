#pragma once

#include <string>

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "resources/ObjectBase.h"

namespace resources {

// A pooled scene object: idle under the pool's root, switched off; handed out switched on under the parent
// it had when it was returned.
class NormalObject : public ObjectBase {
public:
    NormalObject(std::string name, platform::SceneObject* target, platform::Transform* poolRoot);

    platform::SceneObject* gameObject() const;

    void OnSpawn() override;
    void OnUnspawn() override;
    void Release() override;

private:
    platform::Ref<platform::Transform> savedParent_;
    platform::Ref<platform::Transform> poolRoot_;
};

}  // namespace resources
