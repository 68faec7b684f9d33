/*
 * Gives UI objects shorthand calls for event handlers, sprites and textures, and special
 * materials. The handler helpers wrap a plain action to fit the event's signature. The image
 * setters start a coroutine and return without waiting for it, so each task holds a Ref to its
 * target and tests it again once the load is done. The gray, light and flash helpers swap in a
 * shared material that is looked up by name on first use, and a null material takes it off again.
 */
#include "ui/UIExtension.h"

#include <exception>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UIAssetNames.h"
#include "resources/AssetbundleModule.h"
#include "resources/LoadHelper.h"
#include "ui/DragEventListener.h"
#include "ui/UIAssetBridge.h"
#include "ui/UIAtlas.h"

namespace ui {

using platform::MaterialRef;
using platform::PointerEventData;

namespace {

// Sought when a sprite is missing, but for one atlas in each path: PublickIcon for images and
// PublickBg for sprite renderers.
constexpr const char* kFallbackSprite = "Default";

// A built-in asset, looked up again while it is missing and kept once found.
template <class T>
std::shared_ptr<T> Cached(std::shared_ptr<T>& slot, const char* name) {
    // The resolvers must be installed before Find can use them. A failed lookup leaves the slot
    // empty, so the next call tries again; a found asset is held by the slot from then on.
    if (!slot) {
        UIAssetBridge::Install();
        slot = platform::UIAssetNames::Find<T>(name);
    }
    return slot;
}

void SetMaterialOf(platform::MaskableGraphic* graphic, const MaterialRef& material) {
    // A null graphic is accepted, which lets the button overloads pass on the result of
    // GetComponent untested.
    if (graphic) graphic->SetMaterial(material);
}

std::vector<platform::MaskableGraphic*> GraphicsUnder(platform::SceneObject& object) {
    return object.GetComponentsInChildren<platform::MaskableGraphic>();
}

}  // namespace

void UIExtension::AddClick(platform::SceneObject& object, Action action) {
    // The wrapper owns the action and drops the event data. It calls the action without testing
    // it, so an empty function must not be passed.
    SetHandler(EventListener::Get(object).onClick,
               [action = std::move(action)](PointerEventData&) { action(); });
}

void UIExtension::AddClick(platform::SceneObject& object, PointerDataArgDelegate action, std::any arg) {
    // The argument is stored in the handler, so every click passes the same stored value together
    // with that click's event data.
    SetHandler(EventListener::Get(object).onClick, [action = std::move(action), arg = std::move(arg)](
                                                       PointerEventData& data) { action(arg, data); });
}

void UIExtension::AddClick(platform::Button& button, Action action) {
    // Goes through the button's own click event, not through an EventListener as the object
    // overloads do.
    button.onClick().Add(std::move(action));
}

void UIExtension::AddEnter(platform::SceneObject& object, Action action) {
    SetHandler(EventListener::Get(object).onEnter,
               [action = std::move(action)](PointerEventData&) { action(); });
}

void UIExtension::AddExit(platform::SceneObject& object, Action action) {
    SetHandler(EventListener::Get(object).onExit,
               [action = std::move(action)](PointerEventData&) { action(); });
}

void UIExtension::AddDown(platform::SceneObject& object, Action action) {
    SetHandler(EventListener::Get(object).onDown,
               [action = std::move(action)](PointerEventData&) { action(); });
}

void UIExtension::AddUp(platform::SceneObject& object, Action action) {
    SetHandler(EventListener::Get(object).onUp,
               [action = std::move(action)](PointerEventData&) { action(); });
}

void UIExtension::AddDragEnd(platform::SceneObject& object, Action action) {
    // Drag events come from a DragEventListener, separate from the EventListener behind the other
    // object handlers.
    SetHandler(DragEventListener::Get(object, {}).onEndDrag,
               [action = std::move(action)](PointerEventData&) { action(); });
}

void UIExtension::AddChange(platform::Dropdown& dropdown, std::function<void(int)> action) {
    dropdown.onValueChanged().Add(std::move(action));
}

void UIExtension::AddChange(platform::Toggle& toggle, std::function<void(bool, platform::Toggle&)> action) {
    // The handler is stored in the toggle it reports on, so it holds a Ref and skips the action if
    // that has become empty.
    platform::Ref<platform::Toggle> self(&toggle);
    toggle.onValueChanged().Add([self, action = std::move(action)](bool on) {
        if (self) action(on, *self);
    });
}

void UIExtension::AddChange(platform::ScrollRect& scroll, std::function<void(glm::vec2)> action) {
    scroll.onValueChanged().Add(std::move(action));
}

void UIExtension::AddChange(platform::Slider& slider, std::function<void(float)> action) {
    slider.onValueChanged().Add(std::move(action));
}

void UIExtension::AddChange(platform::InputField& input, std::function<void(const std::string&)> action) {
    input.onValueChanged().Add(std::move(action));
}

void UIExtension::SetSprite(platform::Image* img, const std::string& spriteName, const std::string& uiAtlas,
                            bool autoSetSize) {
    // The task is not awaited, so the caller must not count on the new sprite being set when this
    // returns.
    if (img) SetSpriteTask(img, spriteName, uiAtlas, autoSetSize);
}

// The names are taken by value because the coroutine can outlive the caller's strings; references
// could dangle after the await.
platform::Task<> UIExtension::SetSpriteTask(platform::Ref<platform::Image> img, std::string spriteName,
                                            std::string uiAtlas, bool autoSetSize) {
    const auto atlas =
        co_await framework::GameFrameEntry::GetModule<resources::AssetbundleModule>().LoadSpriteAtlas(
            uiAtlas);
    // The image may have been destroyed during the load, so it is tested here, not only before the
    // start. A missing atlas leaves the old sprite in place.
    if (!img || !atlas) co_return;
    auto sprite = atlas->GetSprite(spriteName);
    // The comparison is by content, so any string equal to "PublickIcon" gets the fallback. In
    // other atlases a missing name passes the empty result on to SetSprite.
    if (!sprite && uiAtlas == UIAtlas::PublickIcon) sprite = atlas->GetSprite(kFallbackSprite);
    img->SetSprite(UIAssetBridge::Sprite(sprite));
    // Has to follow SetSprite, since the native size is taken from the sprite being shown.
    if (autoSetSize) img->SetNativeSize();
}

// The last parameter is ignored; it has no effect on the result.
void UIExtension::SetSpriteImage(platform::SpriteRenderer* img, const std::string& spriteName,
                                 const std::string& uiAtlas, bool /*flag*/) {
    if (img) SetSpriteImageTask(img, spriteName, uiAtlas);
}

platform::Task<> UIExtension::SetSpriteImageTask(platform::Ref<platform::SpriteRenderer> img,
                                                 std::string spriteName, std::string uiAtlas) {
    const auto atlas =
        co_await framework::GameFrameEntry::GetModule<resources::AssetbundleModule>().LoadSpriteAtlas(
            uiAtlas);
    if (!img || !atlas) co_return;
    auto sprite = atlas->GetSprite(spriteName);
    // PublickBg holds the text "PublickBK", and that is the atlas name a caller must pass to get
    // the fallback here.
    if (!sprite && uiAtlas == UIAtlas::PublickBg) sprite = atlas->GetSprite(kFallbackSprite);
    // The renderer takes the asset's own shared pointer, so this path does not go through
    // UIAssetBridge as the image path does.
    img->SetSprite(sprite ? sprite.shared() : nullptr);
}

void UIExtension::SetTexturesSprite(platform::Image* img, const std::string& assetBundleName,
                                    bool autoSetSize) {
    if (img) SetTexturesSpriteTask(img, assetBundleName, false, autoSetSize);
}

void UIExtension::SetTexturesSpriteForAll(platform::Image* img, const std::string& assetBundleName,
                                          bool autoSetSize) {
    if (img) SetTexturesSpriteTask(img, assetBundleName, true, autoSetSize);
}

platform::Task<> UIExtension::SetTexturesSpriteTask(platform::Ref<platform::Image> img, std::string name,
                                                    bool forAll, bool autoSetSize) {
    platform::AssetRef<platform::Sprite> sprite;
    // An exception from either loader is turned into an empty sprite, so throwing and finding
    // nothing share one error report and neither escapes the task.
    try {
        // Two awaits, not one over a conditional: the compiler would start both loads.
        if (forAll) {
            sprite = co_await resources::LoadHelper::LoadSpriteForAll(name);
        } else {
            sprite = co_await resources::LoadHelper::LoadSprite(name);
        }
    } catch (const std::exception&) {
        sprite = nullptr;  // reported below, as a sprite that did not load
    }
    // A failure is logged even when the image has gone in the meantime, because the image is
    // tested afterwards. The image keeps its old sprite.
    if (!sprite) {
        framework::CLog::Error("图片加载失败[" + name + "]");
        co_return;
    }
    if (!img) co_return;
    img->SetSprite(UIAssetBridge::Sprite(sprite));
    if (autoSetSize) img->SetNativeSize();
}

void UIExtension::SetTextures(platform::RawImage* img, const std::string& imgName) {
    if (img) SetTexturesAwait(img, imgName);
}

platform::Task<> UIExtension::SetTexturesAwait(platform::RawImage* raw, std::string imgName) {
    if (!raw) co_return;
    // The Ref is made before the first await. After it raw may dangle, so only img is used from
    // there on.
    platform::Ref<platform::RawImage> img(raw);
    const auto texture = co_await resources::LoadHelper::LoadTexture(imgName);
    if (img) img->SetTexture(UIAssetBridge::Texture(texture));
}

void UIExtension::SetGray(platform::Image* img, bool gray) {
    SetMaterialOf(img, gray ? grayMaterial() : nullptr);
}

void UIExtension::SetGray(platform::SceneObject& object, bool gray) {
    // Fetched once for the whole tree. If the material cannot be found it is null, and the
    // graphics then get no special material.
    const MaterialRef material = gray ? grayMaterial() : nullptr;
    for (platform::MaskableGraphic* graphic : GraphicsUnder(object)) {
        // Shadow effects go off with gray and on without it. Their earlier state is not kept, so
        // clearing gray enables every Shadow found on these graphics.
        for (platform::Shadow* effect : graphic->gameObject().GetComponents<platform::Shadow>())
            effect->SetEnabled(!gray);
        graphic->SetMaterial(material);
    }
}

void UIExtension::SetGray(platform::Button& button, bool gray) {
    // Passes an image pointer and so picks the image overload: materials change but Shadow effects
    // stay as they are, unlike in the object overload. An image reached twice simply gets the same
    // material again.
    SetGray(button.GetComponent<platform::Image>(), gray);
    ForImagesOf(button, [gray](platform::Image* image) { SetGray(image, gray); });
}

void UIExtension::SetGrayByUIMark(platform::Image* img, bool gray) {
    SetMaterialOf(img, gray ? markGrayMaterial() : nullptr);
}

// Uses the mark-gray material and leaves Shadow effects alone, which sets it apart from SetGray on
// an object.
void UIExtension::SetGrayByUIMark(platform::SceneObject& object, bool gray) {
    const MaterialRef material = gray ? markGrayMaterial() : nullptr;
    for (platform::MaskableGraphic* graphic : GraphicsUnder(object)) graphic->SetMaterial(material);
}

void UIExtension::SetLight(platform::Image* img, bool light, float brightness) {
    if (!img) return;
    if (!light) {
        img->SetMaterial(nullptr);
        return;
    }
    const MaterialRef material = lightMaterial();
    // Light on with the material missing clears the image's material, and the brightness step is
    // then skipped.
    img->SetMaterial(material);
    // Brightness is written to the one cached material, not to a copy for this image, so a later
    // call with another value overwrites it.
    if (material) material->SetFloat("_Bright", brightness);
}

void UIExtension::SetLight(platform::Button& button, bool light) {
    SetLight(button.GetComponent<platform::Image>(), light);
    // Calls the image overload without a brightness, so each image uses that parameter's default.
    ForImagesOf(button, [light](platform::Image* image) { SetLight(image, light); });
}

void UIExtension::Setflash(platform::Image* img, bool flash) {
    SetMaterialOf(img, flash ? flashMaterial() : nullptr);
}

void UIExtension::Setflash(platform::Button& button, bool flash) {
    Setflash(button.GetComponent<platform::Image>(), flash);
    ForImagesOf(button, [flash](platform::Image* image) { Setflash(image, flash); });
}

// Removes whichever material is set, so it ends gray and flash as well as light.
void UIExtension::CloseAllLight(platform::Image* img) {
    SetMaterialOf(img, nullptr);
}

void UIExtension::AlphaUnClick(platform::Button& button) {
    // A button without an image of its own is left unchanged; images on its children are not
    // considered.
    if (auto* image = button.GetComponent<platform::Image>())
        image->SetAlphaHitTestMinimumThreshold(kAlphaHitThreshold);
}

void UIExtension::SetAlpha(platform::MaskableGraphic& graphic, float alpha) {
    // Works on a copy of the colour, so red, green and blue are written back as they were. The
    // alpha is not clamped here.
    platform::Color colour = graphic.color();
    colour.a = alpha;
    graphic.SetColor(colour);
}

void UIExtension::SetDefultFont(platform::Text& text) {
    // A text that already has a font keeps it.
    if (!text.font()) text.SetFont(defaultFont());
}

void UIExtension::Dispose(std::vector<std::shared_ptr<BaseItem>>& items) {
    // Every pointer must be non-null, and Dispose must not add to or remove from this same list,
    // since that would break the loop's iterators.
    for (const auto& item : items) item->Dispose();
    // Empties the caller's own list. An item also held elsewhere stays alive, but already
    // disposed.
    items.clear();
}

std::vector<platform::Transform*> UIExtension::GetChildrenTransform(const platform::SceneObject& object) {
    return object.transform().children();
}

// Returns the corners as upper left, lower left, upper right, lower right. They are measured from
// the rectangle's local origin, which therefore has to be its centre. A size of 200 by 100 gives
// (-100, 50), (-100, -50), (100, 50) and (100, -50) before conversion.
std::array<glm::vec2, 4> UIExtension::GetRect4ScreenPointPoint(const platform::RectTransform& rect,
                                                               const platform::Camera& camera) {
    const glm::vec2 half = glm::vec2(rect.rect().width, rect.rect().height) * 0.5f;
    const auto screen = [&](float x, float y) {
        // Goes from local to world to screen space; the conversion to vec2 drops the depth.
        return glm::vec2(camera.WorldToScreenPoint(rect.TransformPoint({x, y, 0.0f})));
    };
    return {screen(-half.x, half.y), screen(-half.x, -half.y), screen(half.x, half.y),
            screen(half.x, -half.y)};
}

void UIExtension::ForImagesOf(platform::Button& button, const std::function<void(platform::Image*)>& apply) {
    for (platform::Image* image : button.gameObject().GetComponentsInChildren<platform::Image>())
        apply(image);
}

MaterialRef UIExtension::grayMaterial() {
    // Each accessor has its own static slot, so one material is shared by all callers and outlives
    // any single screen.
    static MaterialRef material;
    return Cached(material, kGrayMaterial);
}

MaterialRef UIExtension::markGrayMaterial() {
    static MaterialRef material;
    return Cached(material, kMarkGrayMaterial);
}

MaterialRef UIExtension::lightMaterial() {
    static MaterialRef material;
    return Cached(material, kLightMaterial);
}

MaterialRef UIExtension::flashMaterial() {
    static MaterialRef material;
    return Cached(material, kFlashMaterial);
}

platform::FontRef UIExtension::defaultFont() {
    // Stays empty until the font can be found, so SetDefultFont may pass an empty font and can be
    // called again later.
    static platform::FontRef font;
    return Cached(font, kDefaultFont);
}

}  // namespace ui
