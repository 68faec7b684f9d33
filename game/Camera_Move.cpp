#include "game/Camera_Move.h"

#include "platform/ComponentRegistry.h"

QUELLMOOR_COMPONENT("game.Camera_Move", game::Camera_Move, platform::Behaviour)
