#pragma once

#include "ui/BaseEffect.h"

namespace ui {

// An effect of a Normal record: the base behaviour, hung under the UI's effect root unless given a parent.
class UIEffect final : public BaseEffect {
private:
    friend class BaseEffect;
    using BaseEffect::BaseEffect;
};

}  // namespace ui
