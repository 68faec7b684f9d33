/*
 * Ties a code-side UI object to a scene object and its named parts. initSceneObject fills the
 * references and the outlet map before it runs the hooks, so those hooks can already use Get;
 * Dispose empties them again. Binding and SetVisible share the same pair of visibility hooks.
 */
#include "ui/UIObject.h"

#include <stdexcept>

#include "framework/ExtensionMethods.h"
#include "ui/IUIoutlet.h"

namespace ui {

QUELLMOOR_REGISTER_TYPE(UIObject, void);

namespace {

IUIoutlet* OutletOf(const platform::SceneObject& object) {
    // The first outlet in component order wins; one being destroyed is passed over.
    for (const auto& component : object.components())
        if (auto* outlet = dynamic_cast<IUIoutlet*>(component.get()); outlet && !component->IsDestroying())
            return outlet;
    return nullptr;
}

}  // namespace

void UIObject::initSceneObject(platform::SceneObject& object) {
    sceneObject = &object;
    transform = &object.transform();
    Normalize();
    layoutRect = dynamic_cast<platform::RectTransform*>(&object.transform());
    IUIoutlet* outlet = OutletOf(object);
    if (!outlet) throw std::logic_error("'" + object.name() + "' has no outlet component to bind");
    for (const OutletInfo& info : outlet->OutletInfos()) {
        // An outlet that holds no scene object is still stored, as an empty reference, so Get
        // returns null for it without logging.
        platform::Ref<platform::SceneObject> target = dynamic_cast<platform::SceneObject*>(info.Object.get());
        // emplace refuses an existing key. Names left from an earlier binding would clash too, so
        // Dispose must come before binding again.
        if (!objectList.emplace(info.Name, target).second)
            throw std::logic_error("'" + object.name() + "' names the outlet '" + info.Name + "' twice");
    }
    object.SetActive(true);
    isInstance = true;
    InitializeComponent();
    Initialize();
    // Applies a visibility chosen before binding, when VisibleImp had no object to act on.
    VisibleBefore(m_isVisible);
    VisibleImp(m_isVisible);
    InitializeSkin();
    Awake();
}

void UIObject::Dispose() {
    sceneObject.Reset();
    transform.Reset();
    layoutRect.Reset();
    objectList.clear();
    m_isDispose = true;
}

void UIObject::Normalize() {
    if (transform) transform->SetLocalScale(glm::vec3(1.0f));
}

void UIObject::VisibleImp(bool visible) {
    if (sceneObject) framework::ExtensionMethods::SetVisible(*sceneObject, visible);
}

platform::SceneObject* UIObject::Get(const std::string& name) const {
    auto it = objectList.find(name);
    if (it == objectList.end()) {
        framework::CLog::Error("未找到SceneObject对象,请在UIOutlet中设置:" + name);
        return nullptr;
    }
    return it->second.get();
}

void UIObject::SetVisible(bool visible) {
    VisibleBefore(visible);
    VisibleImp(visible);
    // Stored last, so the hooks can still read the previous state.
    m_isVisible = visible;
}

std::string UIObject::UIPathOf(std::type_index type) {
    const std::string fullName = framework::TypeFullName(type);
    // "Game.MainMenu.GameMainUI" has the namespace "Game.MainMenu", whose last part gives
    // "MainMenu/GameMainUI"; without a namespace the result is "/GameMainUI".
    const auto classDot = fullName.rfind('.');
    const std::string nameSpace =
        classDot == std::string::npos ? std::string() : fullName.substr(0, classDot);
    const auto lastDot = nameSpace.rfind('.');
    return (lastDot == std::string::npos ? nameSpace : nameSpace.substr(lastDot + 1)) + "/" +
           framework::TypeShortName(type);
}

void UIObject::HideAllObject() {
    for (const auto& [name, object] : objectList)
        if (object) framework::ExtensionMethods::SetVisible(*object, false);
}

void UIObject::ShowObject(std::initializer_list<platform::SceneObject*> objects) {
    for (platform::SceneObject* object : objects)
        if (object) framework::ExtensionMethods::SetVisible(*object, true);
}

}  // namespace ui
