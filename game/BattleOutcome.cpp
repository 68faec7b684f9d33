/*
 * Stores the first outcome of a battle in the shared GameControl state, then closes the play
 * screen and opens the result screen with a one-letter result; a second outcome finds the state
 * already decided and is turned away.
 */
#include "game/BattleOutcome.h"

#include <any>
#include <string>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "ui/UIModule.h"

namespace game {
namespace {

const char* Name(game::GameState state) {
    return state == game::GameState::GameWin ? "胜利" : "失败";
}

}  // namespace

bool BattleOutcome::Decide(game::GameState outcome) {
    GameControl& control = GameControl::I();
    if (IsDecided()) {
        framework::CLog::Warning(std::string("本局已经") + Name(control.GameState) + "，忽略之后的" +
                                 Name(outcome));
        return false;
    }
    // Stored before the screens change, so a call to Decide made while they open already counts as
    // late.
    control.GameState = outcome;
    const std::string result = outcome == game::GameState::GameWin ? kVictory : kDefeat;
    const std::string screen = std::string(kResultScreen) + "(" + result + ")";
    platform::Log::Info("本局" + std::string(Name(outcome)) + "，打开结算界面" + screen + "，第" +
                        std::to_string(platform::Time::frameCount()) + "帧");
    auto* windows = framework::GameFrameEntry::HaveModule<ui::UIModule>();
    if (!windows) {
        framework::CLog::Error("没有界面模块，结算界面" + screen + "没有打开");
        // The answer reports the decision, not the screen, so a missing module still gives true.
        return true;
    }
    windows->CloseForName(kPlayScreen);
    if (!windows->Open(kScreenNamespace, kResultScreen, {std::any(result)}))
        framework::CLog::Error("结算界面" + screen + "还不存在，没有打开");
    return true;
}

}  // namespace game
