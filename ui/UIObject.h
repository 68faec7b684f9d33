#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "framework/CLog.h"
#include "framework/TypeRegistration.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace ui {

// Base of every piece of code-driven UI, bound to one scene object. Binding copies the outlet list of the
// object's outlet component into a name-to-object map and runs the set-up hooks in a fixed order. Objects
// are shown and hidden by scale, never switched off.
class UIObject : public std::enable_shared_from_this<UIObject> {
public:
    std::map<std::string, platform::Ref<platform::SceneObject>> objectList;
    platform::Ref<platform::SceneObject> sceneObject;
    platform::Ref<platform::Transform> transform;
    platform::Ref<platform::RectTransform> layoutRect;
    bool m_isVisible = true;
    bool isInstance = false;
    bool m_isDispose = false;

    virtual ~UIObject() = default;

    virtual void Awake() {}
    // Drops the object, its transforms and the outlet map; it does not destroy the object.
    virtual void Dispose();
    virtual void Normalize();
    virtual void InitializeSkin() {}
    virtual void VisibleBefore(bool /*visible*/) {}
    virtual void Initialize() {}
    virtual void VisibleImp(bool visible);
    virtual void InitializeComponent() {}

    // Binds the object: outlets, activation, then InitializeComponent, Initialize, the visibility set before
    // (visible by default), InitializeSkin and Awake. Raises std::logic_error when the object has no outlet
    // component or names an outlet twice.
    void initSceneObject(platform::SceneObject& object);

    // The outlet of that name; none, with an error, when the map has no such name.
    platform::SceneObject* Get(const std::string& name) const;
    template <class T>
    T* Get(const std::string& name) const {
        platform::SceneObject* object = Get(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // The component T of the descendant at the path ("a/b") under the parent (under this object's own
    // transform when the parent is missing); none, with an error, when nothing is at that path.
    template <class T>
    T* GetComponen(const std::string& path, const platform::Transform* parent) const {
        if (!parent) parent = transform.get();
        if (!parent) return nullptr;
        platform::Transform* found = parent->Find(path);
        if (!found) {
            framework::CLog::Error("父对象[" + parent->gameObject().name() + "],子路径[" + path +
                                   "]下未找到[" + framework::TypeShortName<T>() + "]类型的对象");
            return nullptr;
        }
        return found->gameObject().GetComponent<T>();
    }
    template <class T>
    T* GetComponen(const std::string& path, const platform::Component& parent) const {
        return GetComponen<T>(path, &parent.transform());
    }
    template <class T>
    T* GetComponen(const std::string& path, const platform::SceneObject& parent) const {
        return GetComponen<T>(path, &parent.transform());
    }

    void SetVisible(bool visible);
    bool IsVisible() const { return m_isVisible; }

    // The UI path of a class: the last part of its namespace, "/", its name ("MainMenu/GameMainUI").
    static std::string UIPathOf(std::type_index type);

    void HideAllObject();
    void ShowObject(std::initializer_list<platform::SceneObject*> objects);
};

}  // namespace ui
