#pragma once

#include <string>

namespace ui {

// The layer nodes of the UI root, named exactly as their values; only UIWindow windows get their own
// drawing order.
enum class EUINode {
    UIMain = 0,
    UIWindow = 1,
    UIPopup = 2,
    UITip = 3,
    UIAlert = 4,
    UIStory = 5,
    UIMessage = 6
};

// The node's name ("UIWindow"); the number for a value outside the enumeration.
std::string EUINodeName(EUINode node);

}  // namespace ui
