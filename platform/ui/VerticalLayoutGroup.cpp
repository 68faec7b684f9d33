/*
 * Declares the vertical layout group as a component with its base class.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/ui/UIFields.h"

QUELLMOOR_COMPONENT("Platform.VerticalLayoutGroup", platform::VerticalLayoutGroup,
                    platform::HorizontalOrVerticalLayoutGroup)
