#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace scenegen {

// One stage of the player's fortress: a block from the ground up to its top, with rows of archer places
// on the top (front row first; later rows stand further back).
struct StageDescription {
    std::string name;
    std::vector<int> rows;
    float height = 0.0f;
    float z = 0.0f;
    int places() const;
};

struct SaviourDescription {
    std::string name;
    glm::vec3 position{0.0f};
    bool cannon = false;
    bool extraArrows = false;  // the skill releases extra homing arrows
    bool magicAttack = false;  // the skill drops a magic attack
};

// A tier of an enemy fortress: columns x rows of blocks, with its archers on top. Tiers stack upwards.
struct TierDescription {
    int columns = 0;
    int rows = 0;
    int archers = 0;
};

struct EnemyFortressDescription {
    std::string name;
    std::vector<TierDescription> tiers;
    int bossTier = -1;  // the tier the boss stands on; -1 for a fortress without a boss
    int archers() const;
};

struct BalloonDescription {
    std::string tag;
    glm::vec3 offset{0.0f};
    std::string color;
    bool explodes = false;
};

// What the battle scene and the enemy fortress templates are made from.
struct BattleDescription {
    std::string layersFile;  // relative to the content folder
    std::map<std::string, glm::vec4> colors;
    float floorTop = 0.0f;
    float fieldX[2] = {0.0f, 0.0f};
    float fieldZ[2] = {0.0f, 0.0f};
    glm::vec3 lightEuler{0.0f};  // the sun's rotation: it shines along its forward axis
    glm::vec3 rigPosition{0.0f};
    glm::vec3 rigEuler{0.0f};
    float cameraDistance = 0.0f;
    float cameraPitch = 0.0f;
    float fieldOfView = 60.0f;
    float archerHeight = 0.0f;
    float archerSpacing = 0.0f;
    float rowDepth = 0.0f;
    float modelScale = 1.0f;
    glm::vec3 fortressPosition{0.0f};
    std::vector<StageDescription> stages;
    std::vector<SaviourDescription> saviours;
    glm::vec3 enemyPosition{0.0f};
    float block = 0.0f;
    std::vector<BalloonDescription> balloons;
    glm::vec3 boxOffset{0.0f};
    std::vector<EnemyFortressDescription> enemyFortresses;
    std::vector<EnemyFortressDescription> bossFortresses;

    // A named colour; an unknown name is an error.
    glm::vec4 Color(const std::string& name) const;
    int Places() const;
    // The most archers any enemy fortress has: the enemy arrows the scene needs.
    int MostEnemyArchers() const;
};

// Reads a description; errors name the file and what is wrong.
BattleDescription ParseDescription(const std::string& text, const std::string& source);
BattleDescription ReadDescription(const std::string& file);

}  // namespace scenegen
