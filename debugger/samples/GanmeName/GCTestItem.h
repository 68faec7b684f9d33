#pragma once

#include <functional>

#include "ui/BaseItem.h"

namespace GanmeName::UI::MainMenu {

// A sample list item: a click on its object calls onClick with the item. Disposing it only drops the
// callback; the object stays.
class GCTestItem : public ui::BaseItem {
public:
    std::function<void(GCTestItem&)> onClick;

    // Makes clicks on the bound object call onClick.
    void Awake() override;
    void Dispose() override;
};

}  // namespace GanmeName::UI::MainMenu
