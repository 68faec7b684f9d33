/*
 * Registers the empty behaviour by name with the component registry.
 */
#include "game/GameManager.h"

#include "platform/ComponentRegistry.h"

QUELLMOOR_COMPONENT("game.GameManager", game::GameManager, platform::Behaviour)
