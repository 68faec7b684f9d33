#pragma once

#include "platform/Behaviour.h"

namespace game {

// A scene marker of the game collection's scenes; it does nothing.
class GameManager : public platform::Behaviour {};

}  // namespace game
