#pragma once

#include <vector>

#include "ui/OutletInfo.h"

namespace platform {
class SceneObject;
}

namespace ui {

// What binding reads from a template's outlet component.
class IUIoutlet {
public:
    virtual ~IUIoutlet() = default;
    virtual platform::SceneObject& MsceneObject() const = 0;
    virtual const std::vector<OutletInfo>& OutletInfos() = 0;
};

}  // namespace ui
