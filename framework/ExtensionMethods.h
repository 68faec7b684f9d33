#pragma once

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace framework {

// Shortcuts on scene objects. UI objects are shown and hidden by scale, never by switching them off.
class ExtensionMethods {
public:
    // World position zero, no local rotation, local scale 1.
    static void ResetTransformation(platform::Transform& transform);
    // Activates the object when it is inactive, then gives it scale 1 (visible) or 0 (hidden).
    static void SetVisible(platform::SceneObject& object, bool visible);
    static bool IsVisible(const platform::SceneObject& object);
};

}  // namespace framework
