#pragma once

#include <string>
#include <vector>

#include "tools/scenegen/BattleDescription.h"
#include "tools/scenegen/LayerNames.h"
#include "tools/scenegen/TreeJson.h"

namespace scenegen {

// The battle's content made from its description: the scene and the enemy fortress templates.
class BattleContent {
public:
    static constexpr const char* kSceneName = "Quellmoor_Scene";
    static constexpr const char* kDeadBodyTexture = "DeadBody.png";

    BattleContent(const BattleDescription& description, const LayerNames& layers)
        : d_(description), layers_(layers) {}

    // The scene file: {"roots": [GameContent]}.
    Json Scene() const;
    // An enemy fortress template; its child "enemy_heros" holds the archers, a boss fortress also the boss.
    Json EnemyFortress(const EnemyFortressDescription& fortress) const;

private:
    Json GameContentRoot() const;
    Json CameraRig() const;
    Json Field() const;
    Json Sky() const;
    Json PlayerFortress() const;
    Json PlayerArchers() const;
    Json Arrows(const std::string& name, const std::string& prefix, int count, bool self) const;
    Json Marker(const std::string& name, const glm::vec3& position) const;
    Json Balloon(const BalloonDescription& balloon, const Json& looseBricks) const;
    Json TreasureBox() const;
    Json Blast(const std::string& name, const glm::vec4& colour, float size) const;
    std::vector<Json> SaviourShotHolders() const;
    Json Shot(const std::string& name, const glm::vec3& at, bool ball) const;
    Json Explosion(const std::string& name, float size) const;

    const BattleDescription& d_;
    const LayerNames& layers_;
};

}  // namespace scenegen
