#include "platform/ui/LayoutElement.h"

#include "platform/ui/UIFields.h"

namespace platform {

std::vector<FieldAccessor> LayoutElement::ObjectTreeFields() {
    using E = LayoutElement;
    return {QM_PROPERTY(E, bool, ignoreLayout, SetIgnoreLayout),
            QM_PROPERTY(E, float, minWidth, SetMinWidth),
            QM_PROPERTY(E, float, minHeight, SetMinHeight),
            QM_PROPERTY(E, float, preferredWidth, SetPreferredWidth),
            QM_PROPERTY(E, float, preferredHeight, SetPreferredHeight),
            QM_PROPERTY(E, float, flexibleWidth, SetFlexibleWidth),
            QM_PROPERTY(E, float, flexibleHeight, SetFlexibleHeight),
            QM_PROPERTY(E, int, layoutPriority, SetLayoutPriority)};
}

}  // namespace platform

QM_UI_COMPONENT("Platform.LayoutElement", platform::LayoutElement, platform::Behaviour)
