#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Task.h"
#include "platform/assets/SpriteAtlasManager.h"

namespace resources {

// Answers the engine's requests for sprite atlases that are not bound yet, from the game's packages
// ("UIAtlas/" + tag + ".spriteatlas"), while it is enabled. The engine's callback receives the atlas, or
// none when it does not load.
class AtlasLoader : public platform::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void OnAtlasRequested(const std::string& tag, platform::SpriteAtlasManager::Deliver callback);

private:
    static platform::Task<> Answer(std::string tag, platform::SpriteAtlasManager::Deliver callback);
};

}  // namespace resources
