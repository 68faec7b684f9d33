#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/SceneObject.h"
#include "platform/Task.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/BaseItem.h"
#include "ui/EventListener.h"
#include "ui/PointerDataArgDelegate.h"

namespace ui {

// What every screen uses to wire handlers to UI objects and change their look. Handlers set on an object's
// listener replace the one set before; handlers added to a control's event join the earlier ones. Nothing
// here plays a sound, scales a button or blocks repeated clicks.
class UIExtension {
public:
    using Action = std::function<void()>;

    static constexpr const char* kGrayMaterial = "Materials/UIGray";
    static constexpr const char* kMarkGrayMaterial = "Materials/UIMarkGray";
    static constexpr const char* kLightMaterial = "Materials/UILight";
    static constexpr const char* kFlashMaterial = "Materials/UIFlash";
    static constexpr const char* kDefaultFont = "Font/SIMHEI";
    static constexpr float kDefaultBrightness = 1.5f;
    static constexpr float kAlphaHitThreshold = 0.3f;

    // Clicks on an object (or on a component's object) through its listener.
    static void AddClick(platform::SceneObject& object, Action action);
    template <class A>
    static void AddClick(platform::SceneObject& object, std::function<void(A)> action, A arg) {
        AddClick(object, Action([action = std::move(action), arg = std::move(arg)] { action(arg); }));
    }
    template <class A, class B>
    static void AddClick(platform::SceneObject& object, std::function<void(A, B)> action, A a, B b) {
        AddClick(object,
                 Action([action = std::move(action), a = std::move(a), b = std::move(b)] { action(a, b); }));
    }
    static void AddClick(platform::SceneObject& object, PointerDataArgDelegate action, std::any arg);
    // The same on a component's object; a button with a plain action takes its own click event instead.
    template <class C, class... P>
    requires(std::is_base_of_v<platform::Component, C> &&
             !(std::is_base_of_v<platform::Button, C> &&
               sizeof...(P) == 1)) static void AddClick(const C& component, P&&... parameters) {
        AddClick(component.gameObject(), std::forward<P>(parameters)...);
    }
    // A button's own click event.
    static void AddClick(platform::Button& button, Action action);

    static void AddEnter(platform::SceneObject& object, Action action);
    static void AddEnter(const platform::Component& component, Action action) {
        AddEnter(component.gameObject(), std::move(action));
    }
    static void AddExit(platform::SceneObject& object, Action action);
    static void AddExit(const platform::Component& component, Action action) {
        AddExit(component.gameObject(), std::move(action));
    }
    static void AddDown(platform::SceneObject& object, Action action);
    static void AddUp(platform::SceneObject& object, Action action);
    static void AddDragEnd(platform::SceneObject& object, Action action);

    static void AddChange(platform::Dropdown& dropdown, std::function<void(int)> action);
    static void AddChange(platform::Toggle& toggle, std::function<void(bool, platform::Toggle&)> action);
    static void AddChange(platform::ScrollRect& scroll, std::function<void(glm::vec2)> action);
    static void AddChange(platform::Slider& slider, std::function<void(float)> action);
    static void AddChange(platform::InputField& input, std::function<void(const std::string&)> action);

    // Sprites and textures load without blocking; the image gets them when they arrive, if it still exists.
    // A sprite the atlas lacks is none, except in "PublickIcon" (for sprite renderers "PublickBK"), whose
    // "Default" sprite stands in.
    static void SetSprite(platform::Image* img, const std::string& spriteName, const std::string& uiAtlas,
                          bool autoSetSize = false);
    static void SetSpriteImage(platform::SpriteRenderer* img, const std::string& spriteName,
                               const std::string& uiAtlas, bool flag = false);
    static void SetTexturesSprite(platform::Image* img, const std::string& assetBundleName,
                                  bool autoSetSize = false);
    static void SetTexturesSpriteForAll(platform::Image* img, const std::string& assetBundleName,
                                        bool autoSetSize = false);
    static void SetTextures(platform::RawImage* img, const std::string& imgName);
    static platform::Task<> SetTexturesAwait(platform::RawImage* img, std::string imgName);

    // Materials, shared by every element that uses them.
    static void SetGray(platform::Image* img, bool gray);
    static void SetGray(platform::SceneObject& object, bool gray);
    static void SetGray(platform::Button& button, bool gray);
    static void SetGrayByUIMark(platform::Image* img, bool gray);
    static void SetGrayByUIMark(platform::SceneObject& object, bool gray);
    static void SetGrayButton(platform::Button& /*button*/, bool /*gray*/) {}
    static void SetLight(platform::Image* img, bool light, float brightness = kDefaultBrightness);
    static void SetLight(platform::Button& button, bool light);
    static void Setflash(platform::Image* img, bool flash);
    static void Setflash(platform::Button& button, bool flash);
    static void CloseAllLight(platform::Image* img);
    static void AlphaUnClick(platform::Button& button);
    static void SetAlpha(platform::MaskableGraphic& graphic, float alpha);
    static void SetDefultFont(platform::Text& text);

    static void Dispose(std::vector<std::shared_ptr<BaseItem>>& items);
    static std::vector<platform::Transform*> GetChildrenTransform(const platform::SceneObject& object);
    // Top-left, bottom-left, top-right, bottom-right, around the rectangle's local origin.
    static std::array<glm::vec2, 4> GetRect4ScreenPointPoint(const platform::RectTransform& rect,
                                                             const platform::Camera& camera);

    static platform::MaterialRef grayMaterial();
    static platform::MaterialRef markGrayMaterial();
    static platform::MaterialRef lightMaterial();
    static platform::MaterialRef flashMaterial();
    static platform::FontRef defaultFont();

private:
    static platform::Task<> SetSpriteTask(platform::Ref<platform::Image> img, std::string spriteName,
                                          std::string uiAtlas, bool autoSetSize);
    static platform::Task<> SetSpriteImageTask(platform::Ref<platform::SpriteRenderer> img,
                                               std::string spriteName, std::string uiAtlas);
    static platform::Task<> SetTexturesSpriteTask(platform::Ref<platform::Image> img, std::string name,
                                                  bool forAll, bool autoSetSize);
    static void ForImagesOf(platform::Button& button, const std::function<void(platform::Image*)>& apply);
};

}  // namespace ui
