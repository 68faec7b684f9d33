#pragma once

#include "ui/BaseItem.h"

namespace GameName::UI::MainMenu {

// The sample window's list item, with the item base's defaults. Its template's outlet: "Image".
class GCTestItem : public ui::BaseItem {};

}  // namespace GameName::UI::MainMenu
