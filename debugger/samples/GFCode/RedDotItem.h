#pragma once

#include <vector>

#include "debugger/samples/GFCode/RedDotType.h"
#include "platform/ui/TreeRef.h"
#include "ui/RedDotItemBase.h"

namespace platform {
struct FieldAccessor;
}

namespace GFCode {

// The red-dot demo's item: shows its dot object while any of the kinds set in the scene is active.
class RedDotItem : public ui::RedDotItemBase {
public:
    std::vector<RedDotType> redDots;

    platform::SceneObject* redDotObj() const;
    void SetRedDotObj(platform::SceneObject* dot) { dot_.Set(dot ? &dot->transform() : nullptr); }

    // The kinds set in the scene, in their order; an empty list keeps the kinds the item has.
    void SaveRedDotTyoes() override;
    void RefreshRedDot(bool activeRedDot) override;

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    platform::TreeRef<platform::Transform> dot_;
};

}  // namespace GFCode
