#pragma once

#include "ui/BaseUI.h"

namespace GameName::UI::MainMenu {

// A sample window of the game collection with the window base's defaults. Its template's outlets:
// "Image" (an image), "Text" (a text) and "GCTestItem" (the item's template).
class GameCollectionTestUI : public ui::BaseUI {};

}  // namespace GameName::UI::MainMenu
