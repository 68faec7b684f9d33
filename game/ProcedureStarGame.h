#pragma once

#include <string>

#include "framework/MsgDispatcher.h"
#include "framework/ProcedureBase.h"

namespace Quellmoor {

// The whole time the player is in the game: it opens the loading and main screens, loads the battle scene,
// reports play time every 30 s and offers the level jump to the testers' tools.
class ProcedureStarGame : public framework::ProcedureBase {
public:
    static constexpr int kPlayTimeStepSeconds = 30;

    int GameTimer = 0;

    // The testers' level jump: the text they typed goes to the game's host.
    void JumpLevel(const std::string& Level);
    void ReportGameTimes(int times);

protected:
    void OnInit(ProcedureOwner* procedureOwner) override;
    void OnEnter(ProcedureOwner* procedureOwner) override;
    void OnLeave(ProcedureOwner* procedureOwner, bool isShutdown) override;

private:
    void ReadyExitGame(const framework::MsgArgs& args);
    void StarGame();
    void CheckLevelOneAndEnter();
    void AddCustomFunc();
    void GotoTestScene();

    ProcedureOwner* m_ProcedureOwner = nullptr;
};

}  // namespace Quellmoor
