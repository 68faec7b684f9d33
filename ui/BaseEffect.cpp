/*
 * Runs one effect from load to end as coroutines that meet on m_IsLoad, m_isDispose and
 * effectObject_. StartRoutine sets Load going without awaiting it, waits in Await for either flag,
 * and then runs Play, which shows the object and ends it after the record's duration. Order,
 * position and active state set before the object exists are only recorded; Load, SetComponent and
 * Play apply them later. The running coroutines own the effect through a shared_ptr, while a
 * pending world placement holds it only weakly.
 */
#include "ui/BaseEffect.h"

#include <exception>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "platform/Object.h"
#include "platform/ProcessState.h"
#include "platform/Routine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "resources/AssetbundleModule.h"

namespace ui {

BaseEffect::BaseEffect(EffectData config, const glm::vec3& position, const glm::vec3& rotation,
                       platform::Transform* parent)
    : Config(std::move(config)), m_parent(parent), m_pos(position), m_rot(rotation) {
    // The increment comes before the read, so the first UID is 1 and 0 is never handed out here.
    // The lock keeps two effects made at the same moment from sharing a number.
    std::lock_guard<std::mutex> guard(s_Lock);
    UID = ++s_UIDCounter;
}

int BaseEffect::lastUID() {
    std::lock_guard<std::mutex> guard(s_Lock);
    return s_UIDCounter;
}

QUELLMOOR_PROCESS_STATE(BaseEffect, [] { BaseEffect::ResetUIDCounter(); });

// The next effect gets UID 1 again, so UIDs are distinct only between two resets.
void BaseEffect::ResetUIDCounter() {
    std::lock_guard<std::mutex> guard(s_Lock);
    s_UIDCounter = 0;
}

std::string BaseEffect::getEffectFolder() const {
    switch (static_cast<EffectType>(Config.type)) {
        case EffectType::Normal:
            return "UI/";
        case EffectType::Fly:
            return "Fly/";
        case EffectType::Line:
            return "Line/";
        case EffectType::Scene:
            return "Scene/";
    }
    // A type outside the four kinds ends up here, and its template is then looked for directly
    // under "Effect/".
    return {};
}

// shared_from_this needs an owning shared_ptr, so this cannot run from the constructor; Create
// calls it once the pointer exists and any sorting is recorded.
void BaseEffect::Start() {
    StartRoutine(shared_from_this());
}

platform::Task<> BaseEffect::StartRoutine(std::shared_ptr<BaseEffect> self) {
    Load(self);
    co_await self->Await();
    co_await self->Play();
}

platform::Task<> BaseEffect::Load(std::shared_ptr<BaseEffect> self) {
    // m_IsLoad starts out true, so it has to be cleared before Await tests it; otherwise Play
    // would find no object and complete the effect at once.
    self->m_IsLoad = false;
    platform::Ref<platform::SceneObject> instance;
    try {
        auto& assets = framework::GameFrameEntry::GetModule<resources::AssetbundleModule>();
        instance = co_await assets.LoadPrefab("Effect/" + self->getEffectFolder() + self->Config.res, {});
    } catch (const std::exception& e) {
        framework::CLog::Error("Effect:特效加载失败[" + self->Config.res + "] " + e.what());
    }
    if (!instance) co_return;
    // An effect closed while its template loaded leaves nothing behind.
    if (self->m_isDispose) {
        platform::Destroy(instance.get());
        co_return;
    }
    self->effectObject_ = instance;
    if (self->m_parent) instance->transform().SetParent(self->m_parent.get(), false);
    // Both values are local, so they follow the parenting. A SetPosition made during loading has
    // already replaced m_pos, so the latest position is the one applied.
    instance->transform().SetLocalPosition(self->m_pos);
    instance->transform().SetLocalEulerAngles(self->m_rot);
    // Sorting is finished before m_IsLoad releases Await, so Play never shows an unsorted effect.
    self->SetComponent();
    self->m_IsLoad = true;
}

platform::Task<> BaseEffect::Await() {
    const std::weak_ptr<BaseEffect> weak = weak_from_this();
    // A named wait: this compiler mishandles a temporary wait holding a lambda inside co_await.
    platform::WaitUntil loadedOrDisposed{[weak] {
        const auto self = weak.lock();
        return !self || self->m_IsLoad || self->m_isDispose;
    }};
    co_await loadedOrDisposed;
}

void BaseEffect::SetComponent() {
    if (!effectObject_) return;
    // With no order requested, the effect goes one above the nearest canvas: a canvas at 107 gives
    // 108. With no canvas the order stays -1. An order requested before loading takes the other
    // branch and is applied as it was given.
    if (m_order == -1) {
        if (auto* canvas = effectObject_->GetComponentInParent<platform::Canvas>()) {
            m_sortingLayerName = canvas->sortingLayerName();
            m_order = canvas->sortingOrder() + 1;
        }
        SetOrder(m_sortingLayerName, m_order);
    } else if (m_orderPending) {
        SetOrder(m_sortingLayerName, m_order);
    }
}

void BaseEffect::SetOrder(const std::string& layerName, int order) {
    m_sortingLayerName = layerName;
    m_order = order;
    if (!effectObject_) {
        m_orderPending = true;
        return;
    }
    // Without a layer name (no canvas above, none asked for) the renderers, particles' included, keep their
    // own layers.
    for (auto* renderer : effectObject_->GetComponentsInChildren<platform::Renderer>()) {
        if (!layerName.empty()) renderer->SetSortingLayerName(layerName);
        renderer->SetSortingOrder(order);
    }
    // Canvases keep their order relative to each other, since the value is added: canvases at 0
    // and 2 given order 10 end at 10 and 12, while the renderers above all get 10.
    for (auto* canvas : effectObject_->GetComponentsInChildren<platform::Canvas>()) {
        if (!layerName.empty()) canvas->SetSortingLayerName(layerName);
        canvas->SetSortingOrder(canvas->sortingOrder() + order);
    }
    m_orderPending = false;
}

void BaseEffect::SetActive(bool active) {
    // Recorded even without an object, because Play applies it when the effect is shown.
    m_isActive = active;
    if (effectObject_) effectObject_->SetActive(active);
}

void BaseEffect::SetPosition(const glm::vec3& localPosition) {
    m_pos = localPosition;
    if (effectObject_) effectObject_->transform().SetLocalPosition(localPosition);
}

void BaseEffect::SetWorldPosition(const glm::vec3& worldPosition) {
    PlaceWhenLoaded(weak_from_this(), worldPosition);
}

// The position is taken by value because the coroutine outlives the caller's argument. Load sets
// the local position in the same step that stores the object, so this world position lands after
// it and wins.
platform::Task<> BaseEffect::PlaceWhenLoaded(std::weak_ptr<BaseEffect> weak, glm::vec3 worldPosition) {
    platform::WaitUntil placeable{[weak] {
        const auto effect = weak.lock();
        return !effect || effect->effectObject_ || effect->m_isDispose;
    }};
    co_await placeable;
    // The wait also ends for a released or disposed effect, so both are tested again here.
    const auto effect = weak.lock();
    if (effect && effect->effectObject_) effect->effectObject_->transform().SetPosition(worldPosition);
}

void BaseEffect::Dispose() {
    // The flag outlasts this call: a Load still under way sees it and destroys its copy, and Await
    // stops waiting. A second call finds no object and changes nothing.
    m_isDispose = true;
    if (effectObject_) platform::Destroy(effectObject_.get());
    effectObject_.Reset();
}

void BaseEffect::Complete() {
    Dispose();
    if (onComplete) onComplete(*this);
}

void BaseEffect::PointUpAlong(platform::Transform& transform, const glm::vec3& direction) {
    constexpr float kTiny = 1e-6f;
    if (glm::length(direction) < kTiny) return;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 to = glm::normalize(direction);
    const float cosine = glm::dot(up, to);
    // Near straight down both 1 + cosine and the cross product approach zero, leaving no usable
    // quaternion to normalize.
    if (cosine < -1.0f + kTiny) {
        // Straight down: half a turn about the x axis.
        transform.SetRotation(glm::quat(0.0f, 1.0f, 0.0f, 0.0f));
        return;
    }
    const glm::vec3 axis = glm::cross(up, to);
    // (1 + cosine, cross product) has the direction of the half-angle quaternion, so normalizing
    // is enough and no angle is computed. Direction (1, 0, 0) gives cosine 0 and axis (0, 0, -1),
    // a quarter turn clockwise about z.
    transform.SetRotation(glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z)));
}

platform::Task<> BaseEffect::Play() {
    const auto self = shared_from_this();
    // Reached when the effect was disposed while loading; onComplete is still called.
    if (!effectObject_) {
        Complete();
        co_return;
    }
    effectObject_->SetActive(m_isActive);
    // A duration of zero or less means no timed end: the effect stays until it is disposed.
    if (Config.duration <= 0.0) co_return;
    co_await platform::WaitForSeconds{static_cast<float>(Config.duration)};
    // An effect disposed during the wait has already ended, so onComplete is not called for it
    // here.
    if (!m_isDispose) Complete();
}

}  // namespace ui
