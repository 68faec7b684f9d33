#pragma once

#include <cstdint>
#include <string>

#include "sdk/ReportRecords.h"
#include "sdk/Timer.h"

namespace sdk {

class ReportManager;

// Values of 100 and above mean that a level is under way.
enum class LevelReportState : std::int32_t {
    LvNoStart = 0,
    LvCanRevive = 1,
    LvQuit = 2,
    TempNone = 100,
    LvRunning = 101,
    LvPause = 102,
};

const char* LevelReportStateName(LevelReportState state);

// Follows one level from its start to its end and sends its events: the start, the pauses and what follows
// them, failure, revival and completion, and the playing time in 30-second steps, which count only while the
// level runs. A report out of the level's order changes nothing and is itself reported as a violation.
class LevelReport {
public:
    explicit LevelReport(ReportManager& owner);

    void Start(game_start& record);
    void Pause(game_pause& record);
    void Continue(game_continue& record);
    void Fail(game_fail& record);
    void Complete(game_complete& record);
    void Progress(game_progress& record);
    void Foul(game_foul& record);
    void Revive(game_revive& record);
    void Skip(game_skip& record);
    void Quit();
    // The game's exit: reports what is left of the playing time, without an event of its own.
    void Stop();
    // Pauses a running level without an event.
    void Draw();
    // The framework's focus and pause messages.
    void GameFocus(bool IsFocus);
    void GamePause(bool IsPause);
    // Every frame.
    void Update();

    LevelReportState state() const { return m_LvReportState; }
    std::int32_t levelId() const { return m_LvId; }

private:
    bool CheckRunning();
    void ReportViolation(const std::string& message);
    void PauseTimer();
    void InternalPause();
    void InternalContinue();
    void ReportGameLvTimes(int step, int total);
    template <class T>
    void FillAndSend(T& record);
    bool IsUnderWay() const;

    ReportManager& owner_;
    LevelReportState m_LvReportState = LevelReportState::LvNoStart;
    std::int32_t m_LvId = 0;
    Timer m_LvTimer;
};

}  // namespace sdk
