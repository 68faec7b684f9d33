#pragma once

namespace platform {
class Camera;
class RectTransform;
class SceneObject;
}  // namespace platform

namespace ui {

// What the language, audio and effect code needs of the UI module, in one place: the UI canvas object, the
// UI root, the UI camera, and the refresh of every localised text and image on screen after a change of
// language. Each answers none (and the refresh does nothing) while the UI has not been built.
class UIModuleLink {
public:
    static platform::SceneObject* Canvas();
    static platform::RectTransform* UIRoot();
    static platform::Camera* UICamera();
    static void RefreshLang();
};

}  // namespace ui
