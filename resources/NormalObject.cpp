#include "resources/NormalObject.h"

#include "framework/TypeRegistration.h"
#include "resources/PoolObjectHelper.h"

namespace resources {

QUELLMOOR_REGISTER_TYPE(NormalObject, ObjectBase);

NormalObject::NormalObject(std::string name, platform::SceneObject* target, platform::Transform* poolRoot)
    : ObjectBase(std::move(name), PoolTarget(platform::Ref<platform::SceneObject>(target))),
      poolRoot_(poolRoot) {}

platform::SceneObject* NormalObject::gameObject() const {
    const auto* ref = Target().As<platform::Ref<platform::SceneObject>>();
    return ref ? ref->get() : nullptr;
}

void NormalObject::OnSpawn() {
    auto* object = gameObject();
    if (!object) return;
    if (auto* parent = savedParent_.get()) object->transform().SetParent(parent, false);
    object->SetActive(true);
}

void NormalObject::OnUnspawn() {
    auto* object = gameObject();
    if (!object) return;
    savedParent_ = object->transform().parent();
    object->SetActive(false);
    object->transform().SetParent(poolRoot_.get(), false);
}

void NormalObject::Release() {
    PoolObjectHelper::ReleaseUIForm(gameObject());
}

}  // namespace resources
