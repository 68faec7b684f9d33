#pragma once

#include "game/GameStateBase.h"

namespace game {

class GameModel;

// Loads the battle scene and puts the battle's touch control into it; the play event moves on.
class GameLoadAndStar : public GameStateBase {
public:
    // The battle scene, also loaded by the start procedure, the result screen and the restart dialog.
    static constexpr const char* seceneName = "Quellmoor_Scene";

    GameModel* _model = nullptr;

protected:
    void OnInit(ProcedureOwner* procedureOwner) override;
    void OnEnter(ProcedureOwner* procedureOwner) override;
    void OnDestroy(ProcedureOwner* procedureOwner) override;

private:
    void AddGameCtrl();
};

}  // namespace game
