/*
 * Keeps the list of enabled cameras and carries points between world, viewport and screen. Going
 * out, a point passes through the camera's space and the projection to device coordinates, then to
 * viewport fractions and pixels; coming back, DeviceToCamera undoes the projection by arithmetic
 * instead of inverting the matrix. Both ways the third component stays the distance along the
 * forward axis, so a result can be fed back in. The end of the file describes the camera's
 * settings as JSON fields and registers the component.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/ComponentRegistry.h"
#include "platform/JsonColor.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/render/RenderTexture.h"

namespace platform {
namespace {

// Enabled cameras. Never destroyed: cameras leave it while the world is torn down at exit.
std::vector<Camera*>& Enabled() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

glm::ivec2 ScreenSize() {
    return {Screen::width(), Screen::height()};
}

}  // namespace

Camera* Camera::main() {
    // The list is in the order of enabling, so of two cameras with the tag the one enabled earlier
    // wins.
    for (Camera* c : Enabled())
        if (c->CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    // The caller gets a copy, so enabling or disabling cameras while walking it does not disturb
    // the walk.
    return Enabled();
}
int Camera::allCamerasCount() {
    return static_cast<int>(Enabled().size());
}

void Camera::SetScreenSize(int width, int height) {
    // At least one pixel each way, so a size of 0 x 0 becomes 1 x 1 and the full rectangle keeps a
    // height to divide by.
    Screen::SetSize(std::max(width, 1), std::max(height, 1));
}
glm::ivec2 Camera::screenSize() {
    return ScreenSize();
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    // The old texture's link back is cleared only while it still names this camera; another camera
    // may have taken the texture since. This has to come before the move, which drops the old
    // pointer. Setting the same texture again clears the link and then restores it.
    if (targetTexture_ && targetTexture_->camera_ == this) targetTexture_->camera_.Reset();
    targetTexture_ = std::move(texture);
    if (targetTexture_) targetTexture_->camera_ = this;
}

Rect Camera::pixelRect() const {
    const glm::vec2 screen = targetTexture_ ? glm::vec2(targetTexture_->width(), targetTexture_->height())
                                            : glm::vec2(ScreenSize());
    // The edges are clamped, not the size, so a rectangle that hangs over the side loses the part
    // outside: x -0.25 with width 1 runs from 0 to 0.75 and is 0.75 wide. One wholly outside ends
    // up with no area.
    const float x0 = std::clamp(rect_.x, 0.0f, 1.0f);
    const float y0 = std::clamp(rect_.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect_.x + rect_.width, 0.0f, 1.0f);
    const float y1 = std::clamp(rect_.y + rect_.height, 0.0f, 1.0f);
    return {x0 * screen.x, y0 * screen.y, (x1 - x0) * screen.x, (y1 - y0) * screen.y};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A rectangle without height counts as square, which avoids a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::cameraToWorldMatrix() const {
    // The object's scale is left out on purpose of the view: only position and rotation count, so
    // a scaled parent does not stretch what is seen.
    return glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
}

glm::mat4 Camera::worldToCameraMatrix() const {
    return glm::inverse(cameraToWorldMatrix());
}

// The matrix is indexed as column, then row. Both branches map the near plane to -1 and the far
// plane to 1 after the divide by w, so the two distances must differ. In perspective, z = near
// gives clip z = -near with w = near, and z = far gives far over far.
glm::mat4 Camera::projectionMatrix() const {
    glm::mat4 p(0.0f);
    const float depthRange = far_ - near_;
    if (orthographic_) {
        p[0][0] = 1.0f / (orthographicSize_ * aspect());
        p[1][1] = 1.0f / orthographicSize_;
        p[2][2] = 2.0f / depthRange;
        p[3][2] = -(far_ + near_) / depthRange;
        p[3][3] = 1.0f;
        return p;
    }
    const float f = 1.0f / std::tan(glm::radians(fieldOfView_) * 0.5f);
    p[0][0] = f / aspect();
    p[1][1] = f;
    p[2][2] = (far_ + near_) / depthRange;
    p[3][2] = -2.0f * far_ * near_ / depthRange;
    // Copies the view z into w. It is positive in front of the camera because this space looks
    // along +z, unlike the usual OpenGL one.
    p[2][3] = 1.0f;
    return p;
}

glm::vec3 Camera::WorldToDevice(const glm::vec3& world, float* depth) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    *depth = view.z;
    const float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    return glm::vec3(clip) / w;
}

glm::vec3 Camera::DeviceToCamera(const glm::vec2& device, float depth) const {
    if (orthographic_) return {device.x * orthographicSize_ * aspect(), device.y * orthographicSize_, depth};
    // Half the view's height grows with distance: at 60 degrees and depth 10 it is tan(30°) * 10,
    // about 5.77. At depth 0 every point falls on the camera's position.
    const float halfHeight = std::tan(glm::radians(fieldOfView_) * 0.5f) * depth;
    return {device.x * halfHeight * aspect(), device.y * halfHeight, depth};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    float depth = 0.0f;
    const glm::vec3 device = WorldToDevice(world, &depth);
    // Device -1, 0 and 1 become viewport 0, 0.5 and 1; ViewportToWorldPoint applies the reverse.
    return {(device.x + 1.0f) * 0.5f, (device.y + 1.0f) * 0.5f, depth};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::vec2 device(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    return glm::vec3(cameraToWorldMatrix() * glm::vec4(DeviceToCamera(device, viewport.z), 1.0f));
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const Rect r = pixelRect();
    // An empty rectangle yields 0 on that axis rather than infinity or NaN.
    return {r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f,
            r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    // The given z is ignored, as the near distance takes its place.
    const glm::vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    if (orthographic_) return {origin, transform().forward()};
    // The direction comes from the camera's position to the point on the near plane, so the near
    // distance must not be zero in perspective: the two would coincide and leave nothing to
    // normalise.
    return {origin, glm::normalize(origin - transform().position())};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::ScreenPointToRay(const glm::vec2& screen, glm::vec3& origin, glm::vec3& direction) const {
    const Ray ray = ScreenPointToRay(glm::vec3(screen, 0.0f));
    origin = ray.origin;
    direction = ray.direction;
}

namespace {

// The one table of names for both directions: the getter writes them and ClearFlagsFrom compares
// against them, so a renamed entry changes what can be read as well.
const char* ClearFlagsName(CameraClearFlags flags) {
    switch (flags) {
        case CameraClearFlags::Skybox:
            return "Skybox";
        case CameraClearFlags::SolidColor:
            return "SolidColor";
        case CameraClearFlags::Depth:
            return "Depth";
        case CameraClearFlags::Nothing:
            return "Nothing";
    }
    return "Skybox";
}

CameraClearFlags ClearFlagsFrom(const nlohmann::json& value) {
    for (auto flags : {CameraClearFlags::Skybox, CameraClearFlags::SolidColor, CameraClearFlags::Depth,
                       CameraClearFlags::Nothing})
        if (value.is_string() && value.get<std::string>() == ClearFlagsName(flags)) return flags;
    // The same exception family the JSON library throws when get meets a wrong type, so a bad name
    // and a bad number fail alike.
    throw nlohmann::json::type_error::create(
        302, "expected \"Skybox\", \"SolidColor\", \"Depth\" or \"Nothing\"", &value);
}

Rect RectFrom(const nlohmann::json& value) {
    // Four numbers in the order x, y, width, height, matching the array the "rect" getter writes.
    const auto v = value.get<glm::vec4>();
    return {v.x, v.y, v.z, v.w};
}

std::vector<FieldAccessor> CameraFields() {
    using nlohmann::json;
    // Builds the three functions of a float field: a check, a setter and a getter. The check
    // converts the value and drops the result, so a wrong type throws without a camera being
    // involved. The member pointers are captured by value because the functions outlive this call.
    auto number = [](const char* name, float (Camera::*get)() const, void (Camera::*set)(float)) {
        return FieldAccessor{
            name, [](const json& v) { (void)v.get<float>(); },
            [set](void* c, const json& v) { (static_cast<Camera*>(c)->*set)(v.get<float>()); },
            [get](const void* c) { return json((static_cast<const Camera*>(c)->*get)()); }};
    };
    return {
        number("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView),
        PropertyField<bool, Camera>(
            "orthographic", [](const Camera& c) { return c.orthographic(); },
            [](Camera& c, bool v) { c.SetOrthographic(v); }),
        number("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize),
        number("nearClipPlane", &Camera::nearClipPlane, &Camera::SetNearClipPlane),
        number("farClipPlane", &Camera::farClipPlane, &Camera::SetFarClipPlane),
        number("depth", &Camera::depth, &Camera::SetDepth),
        FieldAccessor{
            "clearFlags", [](const json& v) { (void)ClearFlagsFrom(v); },
            [](void* c, const json& v) { static_cast<Camera*>(c)->SetClearFlags(ClearFlagsFrom(v)); },
            [](const void* c) { return json(ClearFlagsName(static_cast<const Camera*>(c)->clearFlags())); }},
        PropertyField<Color, Camera>(
            "backgroundColor", [](const Camera& c) { return c.backgroundColor(); },
            [](Camera& c, const Color& v) { c.SetBackgroundColor(v); }),
        PropertyField<int, Camera>(
            "cullingMask", [](const Camera& c) { return c.cullingMask(); },
            [](Camera& c, int v) { c.SetCullingMask(v); }),
        FieldAccessor{"rect", [](const json& v) { (void)RectFrom(v); },
                      [](void* c, const json& v) { static_cast<Camera*>(c)->SetRect(RectFrom(v)); },
                      [](const void* c) {
                          const Rect& r = static_cast<const Camera*>(c)->rect();
                          return json::array({r.x, r.y, r.width, r.height});
                      }},
    };
}

// Registration happens as a side effect of initialising this constant; the attribute stops
// warnings about a value that is not read.
[[maybe_unused]] const bool registered =
    RegisterComponent<Camera, Behaviour>("Platform.Camera", CameraFields());

}  // namespace
}  // namespace platform
