#pragma once

#include <map>
#include <string>

#include "framework/CLog.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace ui {

// The outlet map of an object for plain code that is no UI object; an object without an outlet component
// only gives a warning.
class OutletObjects {
public:
    explicit OutletObjects(platform::SceneObject* object);

    // None, with a warning, for a name the map lacks.
    platform::SceneObject* GetSceneObject(const std::string& name) const;
    template <class T>
    T* GetComponen(const std::string& name) const {
        platform::SceneObject* object = GetSceneObject(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    void Dispose();

    const std::string& name() const { return name_; }
    const std::map<std::string, platform::Ref<platform::SceneObject>>& objects() const { return objects_; }

private:
    std::string name_;
    std::map<std::string, platform::Ref<platform::SceneObject>> objects_;
};

}  // namespace ui
