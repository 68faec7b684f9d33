/*
 * Stateless helpers for the battle and its screens, apart from one shared holder, uiCameraTex,
 * that links the photo calls: binding gives a camera a render target, and the later output call
 * reads that target back. The position conversions go through screen points, with the battle
 * camera used for scene positions and the UI camera for everything else. A conversion that cannot
 * be done yields zero instead of an error, so callers cannot tell it from a real zero result.
 */
#include "game/GameHelper.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "framework/GameFrameEntry.h"
#include "game/GameControl.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "sdk/AdsManager.h"
#include "sdk/SDKExtension.h"
#include "sdk/SDKToolManager.h"
#include "ui/UIAudioManager.h"
#include "ui/UIModule.h"

namespace game {
namespace {

constexpr const char* kPhotoCameraName = "UICameraTex";
constexpr float kPhotoWidthShare = 0.8f;
constexpr float kPhotoHeightShare = 0.7f;
constexpr int kBoundPhotoDepth = 16;
// The on-screen bars sit a little up and to the right of the point they follow.
constexpr glm::vec2 kSceneBarOffset{10.0f, 10.0f};

ui::UIModule& UI() {
    return framework::GameFrameEntry::GetModule<ui::UIModule>();
}

const platform::Camera* UICamera() {
    return UI().UICamera.get();
}

}  // namespace

// The rectangle used is the parent of localParent, so the result suits localParent's own local
// position; WorldPosToLocalPos uses the transform it is given. The bar offset is added even after
// a failed conversion, which therefore comes out as (10, 10).
glm::vec2 GameHelper::ScenePosToLocalPos(const glm::vec3& scenePos, const platform::Transform* localParent) {
    const platform::Camera* battle = GameControl::I()._MoveCamera.get();
    const platform::Transform* parent = localParent ? localParent->parent() : nullptr;
    // Without the battle camera there is no screen point: the conversion fails as a missed one does.
    const glm::vec2 local =
        battle ? ScreenPosToLocalPos(parent, battle->WorldToScreenPoint(scenePos)) : glm::vec2(0.0f);
    return local + kSceneBarOffset;
}

// A null transform fails the cast just as one that is not a RectTransform does, so callers may
// pass null. Only x and y of screenPos count.
glm::vec2 GameHelper::ScreenPosToLocalPos(const platform::Transform* transform, const glm::vec3& screenPos) {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(transform);
    glm::vec2 local(0.0f);
    if (!rect || !platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     *rect, glm::vec2(screenPos), UICamera(), local))
        return glm::vec2(0.0f);
    return local;
}

glm::vec2 GameHelper::WorldPosToLocalPos(const glm::vec3& worldPos, const platform::Transform* localParent) {
    const glm::vec2 screen = platform::RectTransformUtility::WorldToScreenPoint(UICamera(), worldPos);
    return ScreenPosToLocalPos(localParent, glm::vec3(screen, 0.0f));
}

glm::vec3 GameHelper::ScreenPosToWorldPos(const glm::vec3& screenPos) {
    const platform::SceneObject* canvas = UI().canvas.get();
    const auto* rect = canvas ? dynamic_cast<const platform::RectTransform*>(&canvas->transform()) : nullptr;
    glm::vec3 world(0.0f);
    if (!rect || !platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                     *rect, glm::vec2(screenPos), UICamera(), world))
        return glm::vec3(0.0f);
    return world;
}

// Even-odd test: each edge crossed to the right of p flips the result. For the square (0,0),
// (4,0), (4,4), (0,4) and p (1,2), only the edge at x = 4 lies to the right, so one flip gives
// true. An empty list gives false.
bool GameHelper::IsPointInPolygon(const glm::vec2& p, const std::vector<glm::vec2>& vertexs) {
    bool inside = false;
    const std::size_t count = vertexs.size();
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2& a = vertexs[i];
        const glm::vec2& b = vertexs[(i + 1) % count];
        // Each edge owns its lower end but not its upper one, so a ray through a shared vertex is
        // not counted twice by edges that continue upward. Horizontal edges never span, which
        // keeps the division below from meeting zero.
        const bool spans = (a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y);
        if (spans && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

std::vector<glm::vec3> GameHelper::CalcBezierPath(const glm::vec3& start, const glm::vec3& end,
                                                  float angleRad, int passPoint) {
    const int inner = std::max(passPoint, 0);
    std::vector<glm::vec3> path(static_cast<std::size_t>(inner) + 2);
    path.front() = start;
    path.back() = end;
    const float direction = std::atan2(end.y - start.y, end.x - start.x);
    const float distance = glm::distance(start, end);
    const glm::vec3 control(start.x + distance * std::cos(direction + angleRad),
                            start.y + distance * std::sin(direction + angleRad), 0.0f);
    for (int j = 0; j < inner; ++j) {
        const float t = static_cast<float>(j + 1) / static_cast<float>(inner + 1);
        path[static_cast<std::size_t>(j) + 1] = CalculateCubicBezierPoint(t, start, control, end);
    }
    return path;
}

// Quadratic blend of three points: t = 0 gives p0, t = 1 gives p2, and p1 only pulls the curve
// towards itself.
glm::vec3 GameHelper::CalculateCubicBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1,
                                                const glm::vec3& p2) {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

void GameHelper::BindingPhotoTexture() {
    BindPhotoCamera(platform::SceneObject::Find(kPhotoCameraName), 0);
}

void GameHelper::BindingPhotoTexture(platform::SceneObject* obj) {
    BindPhotoCamera(obj, kBoundPhotoDepth);
}

// The holder is replaced even when obj is null or has no camera, so a failed binding also ends
// output from the earlier one. The casts drop any fraction of a pixel from the target's size.
void GameHelper::BindPhotoCamera(platform::SceneObject* obj, int depth) {
    uiCameraTex = obj;
    if (!obj) return;
    auto* camera = obj->GetComponent<platform::Camera>();
    if (!camera) return;
    camera->SetTargetTexture(std::make_shared<platform::RenderTexture>(
        static_cast<int>(DesignScreenSize.width * kPhotoWidthShare),
        static_cast<int>(DesignScreenSize.height * kPhotoHeightShare), depth));
}

// Needs an earlier binding that found a camera; otherwise the result is null. Each call builds a
// new texture, which the caller shares ownership of.
std::shared_ptr<platform::Texture2D> GameHelper::PhotoTextureOutput() {
    platform::SceneObject* holder = uiCameraTex.get();
    auto* camera = holder ? holder->GetComponent<platform::Camera>() : nullptr;
    if (!camera || !camera->targetTexture()) return nullptr;
    const std::shared_ptr<platform::RenderTexture>& target = camera->targetTexture();
    // ReadPixels is given no source, so the camera's target has to be the active one before the
    // copy.
    platform::RenderTexture::SetActive(target);
    auto photo = std::make_shared<platform::Texture2D>(target->width(), target->height(),
                                                       platform::TextureFormat::RGB24);
    photo->ReadPixels(
        platform::Rect{0.0f, 0.0f, static_cast<float>(target->width()), static_cast<float>(target->height())},
        0, 0);
    photo->Apply();
    return photo;
}

// Turns clockwise without end, one turn per duration. Earlier tweens on the transform are killed
// first, so repeated calls do not stack, and linear easing keeps the speed even where one loop
// meets the next.
void GameHelper::TransformRoration360(platform::Transform& trans, float duration) {
    platform::DOKill(trans);
    platform::DOLocalRotate(trans, glm::vec3(0.0f, 0.0f, -360.0f), duration,
                            platform::RotateMode::FastBeyond360)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Restart);
}

// Multiplies the inverse scales from parent up to the root, giving the factor that cancels them: a
// scale of 2 under a root of 4 yields 1/8. Null yields 1. No scale on the way may be zero, since
// it is a divisor.
glm::vec3 GameHelper::GetNodeTotalScale(const platform::Transform* parent) {
    if (!parent) return glm::vec3(1.0f);
    const glm::vec3 above = parent->parent() ? GetNodeTotalScale(parent->parent()) : glm::vec3(1.0f);
    return above / parent->localScale();
}

// Carries pos up through the ancestors of targetTrans, whose own scale and position are not
// applied. The scale and position of relativeTrans are still applied before the walk stops; if it
// is null or no ancestor, the walk runs through the root. Rotation is ignored, and targetScale
// affects only the ancestors' positions. With pos x 1, a parent of scale 2 at x 5 and targetScale
// 1, one step gives 7.
glm::vec3 GameHelper::GetRelativePosToTransform(const glm::vec3& pos, const platform::Transform* targetTrans,
                                                const platform::Transform* relativeTrans, float targetScale) {
    glm::vec3 point = pos;
    for (const platform::Transform* node = targetTrans; node && node->parent(); node = node->parent()) {
        const platform::Transform* parent = node->parent();
        point = point * parent->localScale() + parent->localPosition() * targetScale;
        if (parent == relativeTrans) break;
    }
    return point;
}

void GameHelper::SetNodeVisible(platform::Transform& trans, bool visible, bool containSelf,
                                bool containChildren) {
    if (containSelf) trans.gameObject().SetActive(visible);
    if (!containChildren) return;
    // Walks a copy of the child list, so changes to the hierarchy during SetActive cannot upset
    // the loop. Children are always called with both flags true, so the whole subtree is switched
    // even when the top node itself is left alone.
    for (platform::Transform* child : std::vector<platform::Transform*>(trans.children()))
        SetNodeVisible(*child, visible, true, true);
}

void GameHelper::StopAudioGroup(const std::vector<int>* audioIDs) {
    if (!audioIDs) return;
    for (int id : *audioIDs) ui::UIAudioManager::Instance().StopParallelAudioByGUID(id);
}

void GameHelper::Vibrate(std::int64_t milliseconds, std::int32_t shakeLevel) {
    sdk::SDKToolManager::VibrateStatic_Override(milliseconds, shakeLevel);
}

// Without an ads manager the answer is simply false.
bool GameHelper::IsVideoReady() {
    sdk::AdsManager* ads = sdk::AdsManager::Instance();
    return ads && ads->isVideoReady();
}

bool GameHelper::IsDesignMode() {
    return !framework::SDKExtension::IsOpen(sdk::SDKOpenFunction::DesignMode, false);
}

}  // namespace game
