#pragma once

namespace game {

// Names of play modes of the game collection; this game reads none of them.
struct Play_Model {
    static constexpr const char* Cube_Find = "Cube_Find";
    static constexpr const char* JumpJump = "JumpJump";
    static constexpr const char* Sprint = "Sprint";
    static constexpr const char* Ball = "Ball";
    static constexpr const char* Cloth = "Cloth";
};

}  // namespace game
