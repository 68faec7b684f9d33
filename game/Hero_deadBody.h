#pragma once

#include "platform/Behaviour.h"

namespace game {

// The dead body of an archer: switched on when the archer dies, it falls apart as a ragdoll.
class Hero_deadBody : public platform::Behaviour {
public:
    // The body named like this object only lets things pass through; every other body tagged "self" in the
    // tree becomes free to fall.
    void Show_HeroDead_Body();
};

}  // namespace game
