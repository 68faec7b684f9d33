/*
 * Sets up the running game on entry and takes its hooks down on leaving. OnEnter first connects
 * the exit message and the play-time timer, then marks the game as entered, and last opens the
 * screens and the battle scene through StarGame. The exit message leads to ReadyExitGame, which
 * switches to ProcedureExitGame; the jump tool's text travels through JumpLevel as a message.
 */
#include "game/ProcedureStarGame.h"

#include "debugger/DebugCostomControl.h"
#include "debugger/GloabalDesc.h"
#include "debugger/ReportExtensionGameCustom.h"
#include "framework/AppSetting.h"
#include "framework/Fsm.h"
#include "framework/GameFrameEntry.h"
#include "framework/GlobalData.h"
#include "framework/TimeModule.h"
#include "framework/TypeRegistration.h"
#include "game/GameConstructor.h"
#include "game/GameEvent.h"
#include "game/GameLoadAndStar.h"
#include "game/GameScreens.h"
#include "game/MineGameMain.h"
#include "game/ProcedureExitGame.h"
#include "game/TouchControl.h"
#include "platform/Log.h"
#include "sdk/ReportManager.h"
#include "ui/UIModule.h"

QUELLMOOR_REGISTER_TYPE(Quellmoor::ProcedureStarGame, framework::ProcedureBase);

namespace Quellmoor {

void ProcedureStarGame::OnInit(ProcedureOwner* procedureOwner) {
    ProcedureBase::OnInit(procedureOwner);
    m_ProcedureOwner = procedureOwner;
}

void ProcedureStarGame::OnEnter(ProcedureOwner* procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    framework::MsgDispatcher::AddEventListener("ReadyExitGame", framework::MsgDispatcher::EventHandler::Bind(
                                                                    this, &ProcedureStarGame::ReadyExitGame));
    // The callback captures this procedure, so the timer's id is kept for OnLeave to remove it;
    // otherwise it would go on calling after the procedure has ended.
    GameTimer = framework::GameFrameEntry::GetModule<framework::TimeModule>().AddLoopTimer(
        kPlayTimeStepSeconds, true, [this](int seconds) { ReportGameTimes(seconds); }, true, false);
    if (auto* reports = sdk::ReportManager::Instance())
        reports->StartGameModel(framework::MineGameModel::None);
    game::MineGameMain::EnterGame = true;
    framework::GlobalData::CheckNewDay();
    StarGame();
}

void ProcedureStarGame::OnLeave(ProcedureOwner* procedureOwner, bool isShutdown) {
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
    // The module is looked up as a pointer and tested, so leaving still works when the time module
    // is no longer there, as may happen in a shutdown.
    if (auto* time = framework::GameFrameEntry::HaveModule<framework::TimeModule>())
        time->RemoveLoopTimer(GameTimer);
    framework::MsgDispatcher::RemoveEventListener(
        "ReadyExitGame",
        framework::MsgDispatcher::EventHandler::Bind(this, &ProcedureStarGame::ReadyExitGame));
}

void ProcedureStarGame::ReadyExitGame(const framework::MsgArgs&) {
    // Sent before the switch, so the exit logic is told while this procedure is still the current
    // one.
    framework::MsgDispatcher::SendMessage("MineGameExitLogic");
    ChangeState<ProcedureExitGame>(m_ProcedureOwner);
}

void ProcedureStarGame::JumpLevel(const std::string& Level) {
    framework::MsgDispatcher::SendMessage(game::GameEvent::TEST_STARTGAME,
                                          framework::MsgDispatcher::Args(Level));
}

void ProcedureStarGame::ReportGameTimes(int times) {
    if (auto* reports = sdk::ReportManager::Instance()) reports->ReportGamePlayTime(times);
}

void ProcedureStarGame::StarGame() {
    auto& windows = framework::GameFrameEntry::GetModule<ui::UIModule>();
    // The loading screen is requested before the main screen and the scene.
    windows.Open(game::GameScreens::kNamespace, game::GameScreens::kLoadingScreen);
    CheckLevelOneAndEnter();
    platform::Log::Info("显示主UI");
    windows.Open(game::GameScreens::kNamespace, game::GameScreens::kMainScreen);
    GotoTestScene();
}

void ProcedureStarGame::CheckLevelOneAndEnter() {
    AddCustomFunc();
}

void ProcedureStarGame::AddCustomFunc() {
    // One callback serves both tools, so a jump behaves the same from either.
    const auto jump = debugger::DebugCostomControl::Callback::Bind(this, &ProcedureStarGame::JumpLevel);
    debugger::ReportExtensionGameCustom::AddFunction(GloabalDesc::跳关, jump);
    debugger::DebugCostomControl::AddFunction(GloabalDesc::跳关, jump, "JumpLevel");
}

void ProcedureStarGame::GotoTestScene() {
    // The temporary exists for what its constructor does with the scene name; the object itself is
    // dropped at the end of the statement.
    game::GameConstructor<game::TouchControl>{game::GameLoadAndStar::seceneName};
}

}  // namespace Quellmoor
