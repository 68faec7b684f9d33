/*
 * Activates the effect's object, turns it towards the target and hands it to a tween whose
 * completion ends the effect. If there is no object, it completes at once.
 */
#include "ui/FlyEffect.h"

#include "platform/tween/TransformTweens.h"

namespace ui {

FlyEffect::FlyEffect(EffectData config, const glm::vec3& position, const glm::vec3& rotation,
                     const glm::vec3& target, float flyTime, platform::Transform* parent)
    : BaseEffect(std::move(config), position, rotation, parent), m_targetPos(target), m_flyTime(flyTime) {}

platform::Task<> FlyEffect::Play() {
    if (!effectObject_) {
        Complete();
        co_return;
    }
    effectObject_->SetActive(m_isActive);
    platform::Transform& transform = effectObject_->transform();
    // The heading is taken from the world position where the flight starts, so it is worked out
    // before the tween moves the object.
    PointUpAlong(transform, m_targetPos - transform.position());
    // The tween dies with the object, so an effect closed in flight reports nothing.
    auto self = std::static_pointer_cast<FlyEffect>(shared_from_this());
    platform::DOMove(transform, m_targetPos, m_flyTime).OnComplete([self] { self->Complete(); });
}

}  // namespace ui
