/*
 * Makes the battle scene's references available as one component that is found by its object's
 * name. The field table ties each member to a name in the scene data, and registration makes the
 * type known under its own name.
 */
#include "game/GameContent.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"

namespace game {
namespace {

// Initialising this constant performs the registration before the program uses the type; the value
// itself is not read.
[[maybe_unused]] const bool registered = platform::RegisterComponent<GameContent, platform::Behaviour>(
    "game.GameContent", GameContent::ObjectTreeFields());

}  // namespace

// Gives null both when the object is absent and when it lacks the component, so callers need one
// test.
GameContent* GameContent::Find() {
    platform::SceneObject* object = platform::SceneObject::Find(kObjectName);
    return object ? object->GetComponent<GameContent>() : nullptr;
}

std::vector<platform::FieldAccessor> GameContent::ObjectTreeFields() {
    // The names here must match the scene data, so renaming a member needs care. `texture2D` is
    // plain text and therefore uses MemberField.
    return {QUELLMOOR_TREE_REF(GameContent, _Fortress, _Fortress),
            QUELLMOOR_TREE_REF(GameContent, _Self_heros, _Self_heros),
            QUELLMOOR_TREE_REF(GameContent, Self_Attacks, Self_Attacks),
            QUELLMOOR_TREE_REF(GameContent, _Enemy_Fortress, _Enemy_Fortress),
            QUELLMOOR_TREE_REF(GameContent, _Enemy_heros, _Enemy_heros),
            QUELLMOOR_TREE_REF(GameContent, enemy_Attacks, enemy_Attacks),
            QUELLMOOR_TREE_REF(GameContent, _MoveCamera, _MoveCamera),
            QUELLMOOR_TREE_REF(GameContent, Camere_Par, Camere_Par),
            QUELLMOOR_TREE_REF(GameContent, Self_Target, Self_Target),
            QUELLMOOR_TREE_REF(GameContent, Enemy_Target, Enemy_Target),
            QUELLMOOR_TREE_REF(GameContent, ALL_Star_Point, ALL_Star_Point),
            QUELLMOOR_TREE_REF(GameContent, sun, sun),
            platform::MemberField<GameContent>("texture2D", &GameContent::texture2D),
            QUELLMOOR_TREE_REF(GameContent, boom_bird, boom_bird),
            QUELLMOOR_TREE_REF(GameContent, normal_arrow, normal_arrow),
            QUELLMOOR_TREE_REF(GameContent, saviour_1, saviour_1),
            QUELLMOOR_TREE_REF(GameContent, saviour_2, saviour_2),
            QUELLMOOR_TREE_REF(GameContent, saviour_3, saviour_3)};
}

}  // namespace game
