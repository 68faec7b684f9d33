/*
 * Turns key presses into time-scale changes and timer removals, and logs a line from each
 * lifecycle hook and timer callback. Updata uses neither elapsed time, so a time scale of 0 does
 * not by itself keep the next P press from resuming the game.
 */
#include "debugger/TesrC.h"

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/TimeModule.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace GameName {
namespace {

void RemoveTimer(int id) {
    framework::GameFrameEntry::GetModule<framework::TimeModule>().RemoveEngineTimer(id);
}

}  // namespace

void TesrC::OnInit() {
    framework::CLog::Log("TesrC->OnInit");
    platform::Log::Info("开始计时器");
}

void TesrC::Updata(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    using platform::Input;
    using platform::KeyCode;
    // Any running speed counts as running: P stops it, and the next P resumes at normal speed.
    if (Input::GetKeyDown(KeyCode::P))
        platform::Time::SetTimeScale(platform::Time::timeScale() == 0.0f ? 1.0f : 0.0f);
    // The id is read at the moment of the press and stays in its field after the removal, so a
    // second press passes the same id again.
    if (Input::GetKeyDown(KeyCode::Q)) RemoveTimer(Timer1);
    if (Input::GetKeyDown(KeyCode::W)) RemoveTimer(Timer2);
    if (Input::GetKeyDown(KeyCode::E)) RemoveTimer(Timer3);
}

void TesrC::OnDispose() {
    framework::CLog::Log("TesrC->OnDispose");
}

void TesrC::EverM() {
    platform::Log::Info("单独EverM");
}

void TesrC::EverySce() {
    platform::Log::Info("每秒回调");
}

void TesrC::EverSce() {
    platform::Log::Info("单独每秒");
}

void TesrC::Complete() {
    platform::Log::Info("倒计时结束");
}

}  // namespace GameName
