#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "ui/IUIoutlet.h"

namespace platform {
struct FieldAccessor;
}

namespace ui {

// The list of a template's objects that code needs, under short names; every window and item template
// carries one on its root object.
class UIOutlet : public platform::Behaviour, public IUIoutlet {
public:
    platform::SceneObject& MsceneObject() const override { return gameObject(); }
    const std::vector<OutletInfo>& OutletInfos() override;
    std::vector<OutletInfo>& MutableOutletInfos() { return outletInfos_; }

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    std::vector<OutletInfo> outletInfos_;
};

}  // namespace ui
