/*
 * Runs a state machine for one level at a time and sends the events that fit its state. A report
 * such as Pause checks the state, moves the timer and the state, then fills in the record and
 * hands it to the ReportManager. The timer calls back with steps of playing time, which go out
 * under the level id that Start stored.
 */
#include "sdk/LevelReport.h"

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "sdk/ReportManager.h"

namespace sdk {

const char* LevelReportStateName(LevelReportState state) {
    switch (state) {
        case LevelReportState::LvNoStart:
            return "LvNoStart";
        case LevelReportState::LvCanRevive:
            return "LvCanRevive";
        case LevelReportState::LvQuit:
            return "LvQuit";
        case LevelReportState::TempNone:
            return "TempNone";
        case LevelReportState::LvRunning:
            return "LvRunning";
        case LevelReportState::LvPause:
            return "LvPause";
    }
    // Reached only by a number cast to the enum that has no name above.
    return "";
}

// The timer's callback holds this object's address, so the object must not be copied or moved once
// built, and the owner must outlive it.
LevelReport::LevelReport(ReportManager& owner)
    : owner_(owner), m_LvTimer([this](int step, int total) { ReportGameLvTimes(step, total); }) {}

// Relies on the order of the enum's numbers: LvPause (102) passes, LvQuit (2) and LvCanRevive (1)
// do not, so focus and pause messages are ignored after a quit or a failure.
bool LevelReport::IsUnderWay() const {
    return static_cast<std::int32_t>(m_LvReportState) >=
           static_cast<std::int32_t>(LevelReportState::TempNone);
}

bool LevelReport::CheckRunning() {
    if (m_LvReportState == LevelReportState::LvRunning) return true;
    ReportViolation(std::string("上报不合规：关卡未开始") + LevelReportStateName(m_LvReportState));
    return false;
}

void LevelReport::ReportViolation(const std::string& message) {
    auto record = owner_.GetNewReportJsonData<login_nethttperror>(true, false);
    record->login_uid = message;
    owner_.NewReport_login_nethttperror(record.get());
}

// The partial step is reported as the level's playing time.
void LevelReport::PauseTimer() {
    m_LvTimer.Pause();
}

// The current mode's name and, in every record but the start's, the level's playing time.
template <class T>
void LevelReport::FillAndSend(T& record) {
    record.mode_name = framework::AppSetting::mineGameModelName;
    // Decided at compile time for each record type: one without a _duration member still compiles
    // and goes out without a time.
    if constexpr (requires { record._duration; }) record._duration = m_LvTimer.TotalTime();
    owner_.OnNewEvent(record);
}

void LevelReport::Start(game_start& record) {
    framework::CLog::Log("上报关卡开始");
    // A level that is still running is closed off first, while m_LvId still holds its id, so that
    // its last partial step is not booked on the new level.
    if (m_LvReportState == LevelReportState::LvRunning) PauseTimer();
    m_LvTimer.Start();
    m_LvReportState = LevelReportState::LvRunning;
    // A missing level id is only logged. The level starts all the same under id 0, which the
    // internally built records then carry too.
    if (!record.mode_level) framework::CLog::Error("上报关卡开始：记录没有关卡ID(mode_level)");
    m_LvId = record.mode_level.value_or(0);
    FillAndSend(record);
}

void LevelReport::Pause(game_pause& record) {
    framework::CLog::Log("上报关卡暂停");
    if (!CheckRunning()) return;
    m_LvReportState = LevelReportState::LvPause;
    PauseTimer();
    FillAndSend(record);
}

void LevelReport::Continue(game_continue& record) {
    framework::CLog::Log("上报关卡继续");
    // LvQuit is accepted besides LvPause, so a level left through Quit can be taken up again with
    // the same timer.
    if (m_LvReportState != LevelReportState::LvPause && m_LvReportState != LevelReportState::LvQuit) {
        ReportViolation(std::string("上报不合规：继续上报 状态不对[") +
                        LevelReportStateName(m_LvReportState) + "]");
        return;
    }
    m_LvReportState = LevelReportState::LvRunning;
    m_LvTimer.Continue();
    FillAndSend(record);
}

void LevelReport::Fail(game_fail& record) {
    framework::CLog::Log("上报关卡失败");
    if (!CheckRunning()) return;
    PauseTimer();
    // Only this state lets Revive through. The timer was paused rather than stopped, because a
    // revival continues it.
    m_LvReportState = LevelReportState::LvCanRevive;
    FillAndSend(record);
}

void LevelReport::Revive(game_revive& record) {
    framework::CLog::Log("上报关卡复活");
    if (m_LvReportState != LevelReportState::LvCanRevive) {
        ReportViolation("上报不合规：复活必须在失败上报后面");
        return;
    }
    m_LvReportState = LevelReportState::LvRunning;
    m_LvTimer.Continue();
    FillAndSend(record);
}

void LevelReport::Complete(game_complete& record) {
    framework::CLog::Log("上报关卡完成");
    if (!CheckRunning()) return;
    PauseTimer();
    // From here a second Complete or a late Progress fails CheckRunning and is reported as a
    // violation.
    m_LvReportState = LevelReportState::LvNoStart;
    FillAndSend(record);
}

void LevelReport::Progress(game_progress& record) {
    framework::CLog::Log("上报关卡进度");
    if (CheckRunning()) FillAndSend(record);
}

void LevelReport::Foul(game_foul& record) {
    framework::CLog::Log("上报关卡Foul");
    if (CheckRunning()) FillAndSend(record);
}

// Unlike Progress or Foul, a skip outside LvRunning is not a violation: it is sent with a duration
// of 0 and without the mode name, and the state stays as it was.
void LevelReport::Skip(game_skip& record) {
    if (m_LvReportState != LevelReportState::LvRunning) {
        record._duration = 0;
        owner_.OnNewEvent(record);
        return;
    }
    PauseTimer();
    m_LvReportState = LevelReportState::LvNoStart;
    FillAndSend(record);
}

void LevelReport::Quit() {
    if (m_LvReportState != LevelReportState::LvRunning && m_LvReportState != LevelReportState::LvPause)
        return;
    framework::CLog::Log("上报关卡离开");
    // A running level first goes through a full pause, event included, so that the timer halts; a
    // level already paused sends no second pause event.
    if (m_LvReportState != LevelReportState::LvPause) InternalPause();
    m_LvReportState = LevelReportState::LvQuit;
}

void LevelReport::Stop() {
    if (m_LvTimer.IsStart()) m_LvTimer.Stop();
    m_LvReportState = LevelReportState::LvNoStart;
}

// Leaves the level in LvPause, so a later Continue is accepted although no pause event went out.
// The partial step of playing time is still reported.
void LevelReport::Draw() {
    if (m_LvReportState != LevelReportState::LvRunning) return;
    m_LvReportState = LevelReportState::LvPause;
    PauseTimer();
}

// Takes the same path as a pause reported by the game, so the running check applies here too. The
// record is built here and therefore needs the stored level id.
void LevelReport::InternalPause() {
    auto record = owner_.GetNewReportJsonData<game_pause>(false, false);
    record->mode_level = m_LvId;
    Pause(*record);
}

void LevelReport::InternalContinue() {
    auto record = owner_.GetNewReportJsonData<game_continue>(false, false);
    record->mode_level = m_LvId;
    Continue(*record);
}

void LevelReport::GamePause(bool IsPause) {
    if (!IsUnderWay()) return;
    if (IsPause)
        InternalPause();
    else
        InternalContinue();
}

// Foreground and background are only reported: the state and the timer stay untouched, and a
// paused level sends these events as well.
void LevelReport::GameFocus(bool IsFocus) {
    if (!IsUnderWay()) return;
    if (IsFocus) {
        framework::CLog::Log(std::string("m_LvReportState=") + LevelReportStateName(m_LvReportState));
        framework::CLog::Log("上报关卡前台");
        auto record = owner_.GetNewReportJsonData<game_foreground>(false, false);
        record->mode_level = m_LvId;
        FillAndSend(*record);
    } else {
        framework::CLog::Log("上报关卡后台");
        auto record = owner_.GetNewReportJsonData<game_background>(false, false);
        record->mode_level = m_LvId;
        FillAndSend(*record);
    }
}

void LevelReport::Update() {
    if (m_LvReportState == LevelReportState::LvRunning) m_LvTimer.Update();
}

void LevelReport::ReportGameLvTimes(int step, int) {
    auto record = owner_.GetNewReportJsonData<level_gaming>(false, false);
    record->mode_level = m_LvId;
    record->mode_name = framework::AppSetting::mineGameModelName;
    // Carries the step alone, not the total, which is why this record does not go through
    // FillAndSend: that would overwrite it with the whole playing time.
    record->_duration = step;
    owner_.OnNewEvent(*record);
}

}  // namespace sdk
