#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Rect.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace platform {
class Texture2D;
}

namespace game {

// The game's helpers: conversions between the battle camera, the UI camera and UI rectangles, a point in
// polygon test, a curved path, the photo render texture, node helpers and forwards to the SDK.
class GameHelper {
public:
    static inline platform::Rect DesignScreenSize{0.0f, 0.0f, 1080.0f, 1920.0f};
    static inline bool isSupportPay = false;
    static inline bool isNoAds = false;
    // The object whose camera draws the photo texture.
    static inline platform::Ref<platform::SceneObject> uiCameraTex;
    static inline std::map<std::string, std::vector<glm::vec3>> GetFilesPos;
    static inline std::map<std::string, std::vector<glm::vec3>> GetFilesRot;
    static inline std::map<std::string, std::vector<int>> GetFilesIndex;

    // The battle camera's view of the scene point as a local point of the parent of localParent, moved by
    // (10, 10).
    static glm::vec2 ScenePosToLocalPos(const glm::vec3& scenePos, const platform::Transform* localParent);
    // The local point inside the rectangle of transform under the screen point, through the UI camera; (0, 0)
    // when the conversion fails (no rectangle, or the ray misses its plane).
    static glm::vec2 ScreenPosToLocalPos(const platform::Transform* transform, const glm::vec3& screenPos);
    // The UI camera's view of the world point as a local point of localParent itself, not moved.
    static glm::vec2 WorldPosToLocalPos(const glm::vec3& worldPos, const platform::Transform* localParent);
    // The world point in the UI canvas's rectangle under the screen point; zero when it cannot be found.
    static glm::vec3 ScreenPosToWorldPos(const glm::vec3& screenPos);

    // Even-odd rule; an edge counts for heights from its lower end up to, not including, its upper end, so
    // horizontal edges never count. False for no vertices.
    static bool IsPointInPolygon(const glm::vec2& p, const std::vector<glm::vec2>& vertexs);
    // start, passPoint points of the curve through the control point at the distance of end, turned by
    // angleRad in the x-y plane from the direction to end, and end. A negative count adds no points.
    static std::vector<glm::vec3> CalcBezierPath(const glm::vec3& start, const glm::vec3& end, float angleRad,
                                                 int passPoint);
    // A point of the quadratic curve p0, p1, p2 at t.
    static glm::vec3 CalculateCubicBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1,
                                               const glm::vec3& p2);

    // The object "UICameraTex" (without depth buffer) or the given one (16-bit depth) becomes uiCameraTex,
    // and its camera draws into a new render texture of 0.8 x 0.7 of the design size.
    static void BindingPhotoTexture();
    static void BindingPhotoTexture(platform::SceneObject* obj);
    // What the photo camera sees, as an RGB texture of its render texture's size; none without the camera
    // object, its camera or its render texture.
    static std::shared_ptr<platform::Texture2D> PhotoTextureOutput();

    // Turns the node once about its local z every duration seconds, for ever, after stopping its tweens.
    static void TransformRoration360(platform::Transform& trans, float duration);
    // The reciprocal of the product of the local scales from the root down to the node.
    static glm::vec3 GetNodeTotalScale(const platform::Transform* parent);
    // pos, a point in targetTrans's parent, carried up the chain of parents into relativeTrans, each local
    // position scaled by targetScale. When the chain ends before relativeTrans, the point as far as it got.
    static glm::vec3 GetRelativePosToTransform(const glm::vec3& pos, const platform::Transform* targetTrans,
                                               const platform::Transform* relativeTrans, float targetScale);
    static void SetNodeVisible(platform::Transform& trans, bool visible, bool containSelf,
                               bool containChildren);

    // Nothing for no list.
    static void StopAudioGroup(const std::vector<int>* audioIDs);
    static void Vibrate(std::int64_t milliseconds, std::int32_t shakeLevel);
    static bool IsVideoReady();
    // True while the native review mode is on.
    static bool IsDesignMode();
    static bool IsSupportPay() { return isSupportPay; }
    static void SetIsSupportPay(bool value) { isSupportPay = value; }
    static bool IsNoAds() { return isNoAds; }
    static void SetIsNoAds(bool value) { isNoAds = value; }
    // This build is never the publisher's test package.
    static bool IsTestPackage() { return false; }

private:
    static void BindPhotoCamera(platform::SceneObject* obj, int depth);
};

}  // namespace game
