/*
 * Turns a one-finger drag into a ring throw. Touch begin stores the start point, each move
 * recomputes the launch velocity Rot and redraws the predicted arc, and touch end clones a ring
 * and gives it that velocity. CalcPos and CalcTime share startPos, Rot and gravityVec, so line and
 * landing marker agree. Init has to run before the first drag, as it supplies startPos and the
 * line's material.
 */
#include "game/RingManager.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Input.h"
#include "platform/Instantiate.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/EventSystem.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<RingManager, platform::Behaviour>(
    "game.RingManager", RingManager::ObjectTreeFields());

constexpr glm::vec3 kTargetAtRestart{0.0f, -20.0f, 0.0f};
// The line's dashes crawl a little every tenth move of the finger.
constexpr int kMovesPerCrawl = 10;
constexpr float kCrawlStep = 0.002f;

bool OverUI(const platform::Touch& touch) {
    // Without an event system no touch counts as being over the UI.
    const platform::EventSystem* events = platform::EventSystem::current();
    return events && events->IsPointerOverGameObject(touch.fingerId);
}

}  // namespace

std::vector<platform::FieldAccessor> RingManager::ObjectTreeFields() {
    using platform::MemberField;
    return {QUELLMOOR_TREE_REF(RingManager, RingObj, ring_),
            QUELLMOOR_TREE_REF(RingManager, ringContent, content_),
            QUELLMOOR_TREE_REF(RingManager, line, line_),
            MemberField<RingManager>("Speed", &RingManager::Speed),
            MemberField<RingManager>("tipIntervalMax", &RingManager::tipIntervalMax)};
}

platform::SceneObject* RingManager::RingObj() const {
    platform::Transform* ring = ring_.get(*this);
    return ring ? &ring->gameObject() : nullptr;
}

platform::Transform* RingManager::ringContent() const {
    return content_.get(*this);
}

platform::LineRenderer* RingManager::line() const {
    return line_.get(*this);
}

void RingManager::ShowLine(bool shown) const {
    if (platform::LineRenderer* preview = line()) preview->SetEnabled(shown);
}

void RingManager::Awake() {
    if (platform::SceneObject* target = platform::SceneObject::FindWithTag("Tag5"))
        TargetObj = &target->transform();
    Instance = this;
    // The restart comes after the marker lookup because it moves the marker to its resting place.
    onGameRestart();
}

void RingManager::onGameRestart() {
    DeleteAllRingItem();
    ringLeftCount = kRingsPerGame;
    leadObj.Reset();
    if (TargetObj) TargetObj->SetPosition(kTargetAtRestart);
    Rot = glm::vec3(0.0f, 1.0f, 1.0f);
    lastRot = glm::vec3(0.0f);
    GameCount += 1;
    tipInterval = tipIntervalMax;
}

void RingManager::Init() {
    platform::LineRenderer* preview = line();
    if (!preview) return;
    startPos = preview->transform().position();
    lineMaterial = preview->material();
    finalSpeed = Speed * 0.5f;
}

void RingManager::Update() {
    // The hint countdown runs only while there is no lead object; a throw or a restart sets it
    // back to the full interval.
    if (!leadObj) tipInterval -= platform::Time::deltaTime();
    // A second finger suspends the handling altogether, so moves and releases made meanwhile are
    // not seen.
    if (platform::Input::touchCount() != 1) return;
    const platform::Touch touch = platform::Input::GetTouch(0);
    if (OverUI(touch)) return;
    switch (touch.phase) {
        case platform::TouchPhase::Began:
            onTouchBegin(touch.position.x, touch.position.y);
            break;
        case platform::TouchPhase::Ended:
            onTouchEnd();
            break;
        case platform::TouchPhase::Moved:
            onTouchMove(touch.position.x, touch.position.y);
            break;
        default:
            break;
    }
}

void RingManager::onTouchBegin(float x, float y) {
    _x = x;
    _y = y;
    // Decided once at touch begin: a drag begun without rings still aims, but its release throws
    // nothing.
    bulletReady = ringLeftCount > 0;
    if (bulletReady) ShowLine(true);
}

void RingManager::onTouchMove(float x, float y) {
    _x2 = x;
    _y2 = y;
    calcX = (x - _x) * kDragScale;
    calcY = (y - _y) * kDragScale;
    tempRot = glm::vec3(calcX, calcY, Speed) + originOffset;
    // The limits bound the throw whatever the drag's length: a y of 80 becomes 50, and one of -35
    // becomes -20.
    Rot = glm::vec3(std::clamp(tempRot.x, -50.0f, 50.0f), std::clamp(tempRot.y, -20.0f, 50.0f),
                    std::clamp(tempRot.z, -50.0f, 50.0f));
    offsetCount += 1.0f;
    if (std::fmod(offsetCount, static_cast<float>(kMovesPerCrawl)) == 0.0f && lineMaterial) {
        lineMaterial->SetMainTextureOffset(glm::vec2(offsetX, 0.0f));
        offsetX -= kCrawlStep;
    }
    DrawLine();
}

glm::vec3 RingManager::CalcPos(float t) const {
    return startPos + Rot * t + 0.5f * gravityVec * t * t;
}

// A throw that starts below height 0 and never climbs to it has no landing time; it then lands at the top of
// its arc, the nearest it comes.
float RingManager::CalcTime() const {
    // This is the discriminant of startPos.y + Rot.y * t + gravityVec.y * t * t / 2 = 0, so
    // gravityVec.y must not be zero. With height 5, Rot.y 0 and gravity -10 it is 100; t1 is then
    // -1 and t2 is 1, and the ring lands after 1 s.
    const float a = Rot.y * Rot.y - 2.0f * startPos.y * gravityVec.y;
    if (a < 0.0f) return -Rot.y / gravityVec.y;
    const float t1 = (std::sqrt(a) - Rot.y) / gravityVec.y;
    const float t2 = (-Rot.y - std::sqrt(a)) / gravityVec.y;
    if (t1 > 0.0f) return t1;
    return t2 > 0.0f ? t2 : t1;
}

void RingManager::DrawLine() {
    std::vector<glm::vec3> samples;
    for (int i = 0; i < kMaxLineSamples; ++i) {
        const glm::vec3 at = CalcPos(static_cast<float>(i) * kSampleStep);
        // Sampling stops at the ground, and the exact landing point closes the line instead of a
        // sample below it.
        if (at.y <= 0.0f) break;
        samples.push_back(at);
    }
    const glm::vec3 landing = CalcPos(CalcTime());
    if (TargetObj) TargetObj->SetPosition(landing);
    platform::LineRenderer* preview = line();
    if (!preview) return;
    const int count = preview->positionCount();
    for (int i = 0; i < count; ++i) {
        // The renderer's point count is fixed, so spare points collapse onto the landing and the
        // last one is always there. With 10 points and 4 samples, points 0 to 3 follow the arc and
        // 4 to 9 sit on the landing.
        const bool sampled = i < static_cast<int>(samples.size()) && i < count - 1;
        preview->SetPosition(i, sampled ? samples[static_cast<std::size_t>(i)] : landing);
    }
}

void RingManager::onTouchEnd() {
    if (!bulletReady || ringLeftCount <= 0) return;
    lastRot = glm::vec3(Rot.x, Rot.y, 0.0f);
    leadObj.Reset();
    tipInterval = tipIntervalMax;
    ringLeftCount -= 1;
    if (platform::SceneObject* original = RingObj()) {
        platform::SceneObject* ring = platform::Instantiate(*original, ringContent());
        // The clone is switched on explicitly, so the original may stay inactive in the scene as a
        // template.
        ring->SetActive(true);
        ring->SetName("ringObj" + std::to_string(nameIndex++));
        ringObjList.emplace_back(ring);
        ring->transform().SetLocalScale(glm::vec3(kRingScale));
        ring->transform().SetPosition(startPos);
        // The ring gets the same velocity the preview used, so Rot must not be reset before this
        // line. The two paths match only as far as the physics gravity equals gravityVec.
        if (auto* body = ring->GetComponent<platform::Rigidbody>()) body->SetVelocity(Rot);
    }
    // Back to the undragged aim; the redraw then moves the landing marker there even though the
    // line is hidden.
    Rot = glm::vec3(0.0f, 0.0f, Speed) + originOffset;
    ShowLine(false);
    DrawLine();
}

void RingManager::CostOneRing() {
    ringLeftCount -= 1;
}

void RingManager::DeleteAllRingItem() {
    // A ring may already have been destroyed elsewhere, so each reference is tested before the
    // list is emptied.
    for (const auto& ring : ringObjList)
        if (ring) platform::Destroy(ring.get());
    ringObjList.clear();
}

}  // namespace game
