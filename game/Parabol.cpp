#include "game/Parabol.h"

#include "platform/ComponentRegistry.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered =
    platform::RegisterComponent<Parabol, platform::Behaviour>("game.Parabol", Parabol::ObjectTreeFields());

}  // namespace

std::vector<platform::FieldAccessor> Parabol::ObjectTreeFields() {
    return {QM_TREE_REF(Parabol, start_Point, start_Point),
            QM_TREE_REF(Parabol, Show_Attack, Show_Attack),
            QM_TREE_REF(Parabol, _Bow, _Bow),
            QM_TREE_REF(Parabol, _Mesh, _Mesh),
            QM_TREE_REF(Parabol, Waist, Waist),
            QM_TREE_REF(Parabol, Arm, Arm),
            QM_TREE_REF(Parabol, _MeshBody, _MeshBody),
            platform::MemberField<Parabol>("hp", &Parabol::hp)};
}

}  // namespace game
