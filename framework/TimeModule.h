#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/EveryTimerEntry.h"
#include "framework/GameFrameModule.h"
#include "framework/LoopTimer.h"
#include "framework/ModulePriority.h"
#include "framework/MsgDispatcher.h"
#include "framework/TimerItem.h"
#include "platform/DateTime.h"

namespace framework {

// The game's clock and every timer, all numbered by one id counter:
// - count-downs, deadlines and periodic handlers follow the clock (milliseconds since a base date, shifted by
//   the server's time once known), so time in the background counts;
// - loop timers and frame-time timers follow the frame time and stand still while the application has no
//   focus.
class TimeModule final : public GameFrameModule {
public:
    using CompleteHandler = std::function<void(int id)>;
    using EveryHandle = EveryTimerEntry::EveryHandle;

    // Frames longer than this do not advance unscaled frame-time timers (the first frame back from the
    // background, say).
    static constexpr float kLongFrameSeconds = 1.0f;

    int Priority() const override { return ModulePriority::TimeModule; }
    void Init() override;
    // Listens to pause and focus changes.
    void Start() override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    // Clock.
    // Milliseconds from the start time to now, with the server offset.
    double GetNowTime();
    // Whole seconds from the start time to now, without the offset.
    std::int64_t GetNowTimeLong();
    // The same, saturated to the int range.
    int GetNowTimeInt();
    // Milliseconds since start-up, as read at the last update.
    double RealtimeSinceStartup() const { return realtimeSeconds_ * 1000.0; }
    // Seconds from the start time to the coming local midnight, and to the one after.
    static int GetToDayZeroTime();
    static int GetNextDayTwoTime();
    static void SetStartTime(int year, int month, int day);
    // After this the clock answers the server's time plus the time passed since.
    void SetServerTime(double seconds);

    // Count-downs and deadlines: the id, or -1 (nothing registered) without a completion handler. The
    // optional handler runs every second (every millisecond for the millisecond count-down) with the time
    // left.
    int SetCountDown(int seconds, CompleteHandler complete, EveryHandle every = {});
    int SetCountDownByMillisecond(int milliseconds, CompleteHandler complete, EveryHandle every = {});
    // Absolute times on the clock's scale.
    int SetDeadLine(int seconds, CompleteHandler complete, EveryHandle every = {});
    int SetDeadLineMs(double milliseconds, CompleteHandler complete, EveryHandle every = {});
    // Raises std::invalid_argument when the text is not a decimal number.
    int SetDeadLineStr(const std::string& seconds, CompleteHandler complete, EveryHandle every = {});

    // Periodic handlers: the id, or -1 without a handler.
    int SetEverySecond(EveryHandle handle, int seconds);
    int SetEveryMinute(EveryHandle handle, int minutes);
    int SetEveryMilliSecond(EveryHandle handle, int milliseconds);
    // Removes a count-down, deadline or periodic handler at once.
    void RemoveTime(int id);

    // Loop timers; a new one joins at the next update.
    int AddLoopTimer(int stepSeconds, bool useGamePause, LoopTimer::Callback callback, bool startRunning,
                     bool useTimeScale);
    int AddLoopTimer(int stepSeconds, LoopTimer::Callback callback, bool startRunning, bool useTimeScale);
    // Reports the partial step at once; the timer goes at the next update.
    void RemoveLoopTimer(int id, const LoopTimer::Callback& onRemoved = {});
    void PauseLoopTimer(int id, const LoopTimer::Callback& onPaused = {});
    void PlayLoopTimer(int id);
    void ResetLoopTimer(int id, bool resetTotal);
    // Whole seconds since the timer was made or fully reset.
    int GetLoopTimerValue(int id);

    // Frame-time timers; new ones join at the next update. With onEverySecond a looping one-second companion
    // of the same id runs beside the timer and goes with it.
    int AddEngineTimer(float seconds, bool useTimeScale, TimerItem::Callback onComplete,
                       TimerItem::UpdateCallback onUpdate = {}, TimerItem::Callback onEverySecond = {});
    int AddEngineEverySecondTimer(bool useTimeScale, TimerItem::Callback callback);
    int AddEngineEveryMinuteTimer(bool useTimeScale, TimerItem::Callback callback);
    // The id leaves every frame-time table at the next update.
    void RemoveEngineTimer(int id);

    // The last focus state announced; loop and frame-time timers stand still while it is false.
    static bool TimersRunning() { return timersRunning_; }
    // 1970-01-01 08:00:00 local: the base of every timestamp.
    static platform::DateTime BaseDate() { return platform::DateTime(1970, 1, 1, 8, 0, 0); }

private:
    using EveryTable = std::map<int, std::shared_ptr<EveryTimerEntry>>;
    using TimerTable = std::map<int, std::shared_ptr<TimerItem>>;

    int NewId();
    bool IdInUse(int id) const;
    double NowMs() const;
    int AddCountDown(double deadline, CompleteHandler complete, EveryHandle every, EveryTable& everyTable);
    static int AddEvery(EveryTable& table, int id, EveryHandle handle, int maxTime);
    void DispatchCompletions(double now);
    void DispatchEvery(EveryTable& table, double now, double last, double unit);
    void UpdateLoopTimers(float elapse, float realElapse);
    void UpdateEngineTimers();
    void OnNewGamePause(const MsgArgs& args);
    void OnGameFocus(const MsgArgs& args);
    LoopTimer* FindLoopTimer(int id) const;

    static inline platform::DateTime cachedNow_;
    static inline platform::DateTime startTime_ = BaseDate();
    static inline bool serverTimeReceived_ = false;
    static inline double serverOffsetMs_ = 0.0;
    static inline bool timersRunning_ = true;

    double lastSecondTick_ = 0.0;
    double lastMillisecondTick_ = 0.0;
    double lastMinuteTick_ = 0.0;
    int nextId_ = 0;
    double realtimeSeconds_ = 0.0;
    // Bumped by Shutdown, so that a walk over the timers stops when a callback shuts the module down.
    unsigned generation_ = 0;

    std::map<int, std::shared_ptr<const CompleteHandler>> completeHandlers_;
    std::map<int, double> deadlines_;
    EveryTable everySecondEntries_;
    EveryTable everyMillisecondEntries_;
    EveryTable everyMinuteEntries_;

    std::map<int, std::shared_ptr<LoopTimer>> loopTimers_;
    std::vector<std::shared_ptr<LoopTimer>> pendingLoopTimers_;
    std::vector<int> loopTimerRemovals_;

    std::vector<int> completedIds_;
    std::vector<std::pair<int, std::shared_ptr<const CompleteHandler>>> dueHandlers_;
    std::vector<std::pair<int, std::shared_ptr<EveryTimerEntry>>> everySnapshot_;

    TimerTable engineTimers_;
    TimerTable engineSecondTimers_;
    TimerTable engineMinuteTimers_;
    std::vector<std::shared_ptr<TimerItem>> pendingEngineTimers_;
    std::vector<std::shared_ptr<TimerItem>> pendingEngineSecondTimers_;
    std::vector<std::shared_ptr<TimerItem>> pendingEngineMinuteTimers_;
    std::vector<int> engineTimerRemovals_;
    std::vector<int> engineTimerRemovalRequests_;
};

}  // namespace framework
