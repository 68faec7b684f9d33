#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
}

namespace game {

// The battle scene's references, kept on the object "GameContent" as paths from it; the battle's touch
// control copies them into the game control when the scene has loaded.
class GameContent : public platform::Behaviour {
public:
    static constexpr const char* kObjectName = "GameContent";

    platform::TreeRef<platform::Transform> _Fortress;
    platform::TreeRef<platform::Transform> _Self_heros;
    platform::TreeRef<platform::Transform> Self_Attacks;
    platform::TreeRef<platform::Transform> _Enemy_Fortress;
    platform::TreeRef<platform::Transform> _Enemy_heros;
    platform::TreeRef<platform::Transform> enemy_Attacks;
    platform::TreeRef<platform::Camera> _MoveCamera;
    platform::TreeRef<platform::Transform> Camere_Par;
    platform::TreeRef<platform::Transform> Self_Target;
    platform::TreeRef<platform::Transform> Enemy_Target;
    platform::TreeRef<platform::Transform> ALL_Star_Point;
    platform::TreeRef<platform::Transform> sun;
    // The texture asset of dead bodies, by name.
    std::string texture2D;
    platform::TreeRef<platform::MeshFilter> boom_bird;
    platform::TreeRef<platform::MeshFilter> normal_arrow;
    platform::TreeRef<platform::Transform> saviour_1;
    platform::TreeRef<platform::Transform> saviour_2;
    platform::TreeRef<platform::Transform> saviour_3;

    // The component on the scene object "GameContent", or null.
    static GameContent* Find();

    static std::vector<platform::FieldAccessor> ObjectTreeFields();
};

}  // namespace game
