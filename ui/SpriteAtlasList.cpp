/*
 * Registers the SpriteAtlasList component under the name "ui.SpriteAtlasList", with
 * platform::Behaviour as its base.
 */
#include "ui/SpriteAtlasList.h"

#include "platform/ComponentRegistry.h"

QUELLMOOR_COMPONENT("ui.SpriteAtlasList", ui::SpriteAtlasList, platform::Behaviour)
