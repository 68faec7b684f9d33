/*
 * Registers the horizontal layout group as a component based on HorizontalOrVerticalLayoutGroup.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/ui/UIFields.h"

QUELLMOOR_COMPONENT("Platform.HorizontalLayoutGroup", platform::HorizontalLayoutGroup,
                    platform::HorizontalOrVerticalLayoutGroup)
