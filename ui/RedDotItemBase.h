#pragma once

#include <vector>

#include "platform/Behaviour.h"

namespace ui {

// A component that displays a red dot for one or more kinds. It registers with the red dot module when it
// is created, shows its first state before its first frame and unregisters when it is destroyed.
class RedDotItemBase : public platform::Behaviour {
public:
    std::vector<int> redDotTypes;
    bool lastShow = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fills redDotTypes.
    virtual void SaveRedDotTyoes() = 0;
    virtual void RefreshRedDot(bool show) = 0;

    // Asks the module and shows the answer, changed or not.
    void CheckRedDot();
};

}  // namespace ui
