/*
 * Maps each UI layer node to the name of its enumerator.
 */
#include "ui/EUINode.h"

namespace ui {

std::string EUINodeName(EUINode node) {
    switch (node) {
        case EUINode::UIMain:
            return "UIMain";
        case EUINode::UIWindow:
            return "UIWindow";
        case EUINode::UIPopup:
            return "UIPopup";
        case EUINode::UITip:
            return "UITip";
        case EUINode::UIAlert:
            return "UIAlert";
        case EUINode::UIStory:
            return "UIStory";
        case EUINode::UIMessage:
            return "UIMessage";
    }
    // Reached only by a value cast from outside the enumeration; the switch has no default, so
    // compilers can warn about an unhandled node.
    return std::to_string(static_cast<int>(node));
}

}  // namespace ui
