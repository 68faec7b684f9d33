#pragma once

#include "framework/TypeRegistration.h"
#include "platform/SceneObject.h"

namespace framework {

class Helper {
public:
    // A new object named after T's class, carrying a new T.
    template <class T>
    static T* CreateHelper() {
        return platform::SceneObject::Create(TypeShortName<T>())->template AddComponent<T>();
    }
};

}  // namespace framework
