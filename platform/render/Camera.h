#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Rect.h"
#include "platform/render/Ray.h"
#include "platform/ui/CanvasCamera.h"

namespace platform {

class RenderTexture;

// What a camera does to its part of the screen before it draws.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view of the world from the camera's object, looking along its forward axis (z), x to the right and y up.
// Screen points are in pixels with the origin at the bottom left; their z is the distance in front of the
// camera along its forward axis. Viewport points run from 0 to 1 over the camera's rectangle.
class Camera : public Behaviour, public CanvasCamera {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera whose object is tagged "MainCamera"; null when there is none.
    static Camera* main();
    // Enabled cameras in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    // The size of the screen the cameras draw on, in pixels (720 x 1280 until told otherwise).
    static void SetScreenSize(int width, int height);
    static glm::ivec2 screenSize();

    float fieldOfView() const override { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    bool orthographic() const override { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float orthographicSize() const override { return orthographicSize_; }  // half the view's height, in units
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }
    // Cameras draw from the lowest depth to the highest.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const Color& backgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& colour) { background_ = colour; }
    // Bit n set: objects on layer n are drawn.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ & (1 << layer)) != 0; }
    // The part of the screen drawn on, as fractions of it.
    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& viewport) { rect_ = viewport; }

    // A camera with a target texture draws into it instead of the screen, and its pixel rectangle is a part
    // of the texture.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);

    Rect pixelRect() const override;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to the camera's space (x right, y up, z forward), and that space to clip space (x, y and z from
    // -w to w inside the view).
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const override;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the point: away from the camera's position (perspective) or along its
    // forward axis (orthographic).
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    // Canvases in camera mode are placed, drawn and hit through the camera.
    Transform& cameraTransform() const override { return transform(); }
    void ScreenPointToRay(const glm::vec2& screen, glm::vec3& origin, glm::vec3& direction) const override;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::mat4 cameraToWorldMatrix() const;
    // Camera space at the given depth for a point in normalised device coordinates.
    glm::vec3 DeviceToCamera(const glm::vec2& device, float depth) const;
    glm::vec3 WorldToDevice(const glm::vec3& world, float* depth) const;

    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_{0.19f, 0.3f, 0.47f, 1.0f};
    int cullingMask_ = -1;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace platform
