#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
}

namespace game {

class Bird;

// One enemy archer on the enemy fortress. The level set-up pairs it with its arrow and gives it its hit
// points.
class Parabol : public platform::Behaviour {
public:
    // Scene references, as paths from the archer's object.
    platform::TreeRef<platform::Transform> start_Point;
    platform::TreeRef<platform::Transform> Show_Attack;
    platform::TreeRef<platform::Transform> _Bow;
    platform::TreeRef<platform::Transform> _Mesh;
    platform::TreeRef<platform::Transform> Waist;
    platform::TreeRef<platform::Transform> Arm;
    platform::TreeRef<platform::Transform> _MeshBody;

    platform::Ref<Bird> bird;
    platform::Ref<platform::Transform> Attack_Trans;
    int hp = 100;
    bool isDead = true;

    int HP() const { return hp; }
    void SetHP(int value) { hp = value; }

    static std::vector<platform::FieldAccessor> ObjectTreeFields();
};

}  // namespace game
