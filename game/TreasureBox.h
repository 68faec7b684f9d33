#pragma once

#include "platform/Behaviour.h"

namespace game {

// The box on the enemy side: the first player's arrow that reaches it opens it for a prop and takes it out
// of the battle.
class TreasureBox : public platform::Behaviour {
public:
    bool Isdead = false;

    void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace game
