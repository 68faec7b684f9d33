#include "platform/ui/LayoutElement.h"

#include "platform/ui/UIFields.h"

namespace platform {

std::vector<FieldAccessor> LayoutElement::ObjectTreeFields() {
    using E = LayoutElement;
    return {QUELLMOOR_PROPERTY(E, bool, ignoreLayout, SetIgnoreLayout),
            QUELLMOOR_PROPERTY(E, float, minWidth, SetMinWidth),
            QUELLMOOR_PROPERTY(E, float, minHeight, SetMinHeight),
            QUELLMOOR_PROPERTY(E, float, preferredWidth, SetPreferredWidth),
            QUELLMOOR_PROPERTY(E, float, preferredHeight, SetPreferredHeight),
            QUELLMOOR_PROPERTY(E, float, flexibleWidth, SetFlexibleWidth),
            QUELLMOOR_PROPERTY(E, float, flexibleHeight, SetFlexibleHeight),
            QUELLMOOR_PROPERTY(E, int, layoutPriority, SetLayoutPriority)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.LayoutElement", platform::LayoutElement, platform::Behaviour)
