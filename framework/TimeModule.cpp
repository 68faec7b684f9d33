/*
 * Keeps the game's clock and runs its timers from Update. Count-downs, deadlines and periodic
 * handlers use wall-clock milliseconds since startTime_, corrected by the server offset; loop
 * timers take the elapsed times passed to Update, and engine timers advance through their own
 * AddTimer. All kinds draw their ids from NewId. Loop and engine timers are added and removed
 * through queues that the next Update works off, so their callbacks can change them while the maps
 * are walked. Shutdown raises generation_, which tells a dispatch still running to stop.
 */
#include "framework/TimeModule.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "framework/CLog.h"
#include "framework/GlobalEventType.h"
#include "framework/NextFreeId.h"
#include "framework/TypeRegistration.h"
#include "framework/Utility.h"
#include "platform/Time.h"

namespace framework {

QUELLMOOR_REGISTER_TYPE(TimeModule, GameFrameModule);

namespace {

constexpr double kMsPerSecond = 1000.0;
constexpr double kMsPerMinute = 60000.0;

// Truncated towards zero and held in the int range, so that long spans never overflow.
int SaturatedInt(double value) {
    // Converting NaN or a value outside the range to an integer is undefined, so both cases are
    // settled before the cast.
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

std::int64_t SaturatedInt64(double value) {
    if (std::isnan(value)) return 0;
    // Kept a little below 2^63, because the largest 64-bit integer has no exact double and would
    // round up out of range.
    constexpr double limit = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(std::trunc(value), -limit, limit));
}

// The time left until the deadline in whole units: whole milliseconds first, then divided with truncation.
int RemainingUnits(double deadline, double now, double unitMs) {
    // A deadline at 10500 seen at 8000 leaves 2500 ms, which is 2 whole seconds. A deadline
    // already passed gives zero or a negative count.
    const std::int64_t ms = SaturatedInt64(deadline - now);
    const std::int64_t units = ms / static_cast<std::int64_t>(unitMs);
    return static_cast<int>(std::clamp<std::int64_t>(units, INT_MIN, INT_MAX));
}

// A decimal number written the "en-US" way: optional white space and sign, "," thousands separators in the
// integer part, "." decimals, an optional exponent.
double ParseDecimal(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    std::string digits;
    if (first != std::string::npos) {
        std::string trimmed = text.substr(first, last - first + 1);
        // std::from_chars accepts no leading plus sign.
        if (!trimmed.empty() && trimmed[0] == '+') trimmed.erase(0, 1);
        // Commas are dropped only before the decimal point or exponent: "1,234.5" becomes
        // "1234.5", while "1.2,3" keeps its comma and fails below. Without a point or exponent
        // find_first_of gives npos, and the whole text counts as integer part.
        const auto point = trimmed.find_first_of(".eE");
        for (std::size_t i = 0; i < trimmed.size(); ++i)
            if (trimmed[i] != ',' || i >= point) digits += trimmed[i];
    }
    double value = 0.0;
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    auto [stop, error] = std::from_chars(begin, end, value);
    // The number must use up the whole text; an empty text or a value out of range throws as well.
    if (digits.empty() || error != std::errc() || stop != end) {
        throw std::invalid_argument("Input string was not in a correct format.");
    }
    return value;
}

// The first argument must hold exactly a bool; std::any_cast throws std::bad_any_cast for another
// type, an int included.
bool FirstBool(const MsgArgs& args) {
    return std::any_cast<bool>(args.value().at(0));
}

}  // namespace

void TimeModule::Init() {
    startTime_ = BaseDate();
    completeHandlers_.clear();
    deadlines_.clear();
    everySecondEntries_.clear();
    everyMillisecondEntries_.clear();
    everyMinuteEntries_.clear();
    loopTimers_.clear();
    engineTimers_.clear();
    engineSecondTimers_.clear();
    engineMinuteTimers_.clear();
    nextId_ = 0;
    lastSecondTick_ = 0.0;
    lastMinuteTick_ = 0.0;
    FinishInit();
}

// Shutdown builds the same two bindings again to take them out, so the lists in both methods must
// stay in step.
void TimeModule::Start() {
    MsgDispatcher::AddEventListener(GlobalEventType::NewGamePause,
                                    MsgDispatcher::EventHandler::Bind(this, &TimeModule::OnNewGamePause));
    MsgDispatcher::AddEventListener(GlobalEventType::GameFocus,
                                    MsgDispatcher::EventHandler::Bind(this, &TimeModule::OnGameFocus));
}

void TimeModule::Shutdown() {
    MsgDispatcher::RemoveEventListener(GlobalEventType::NewGamePause,
                                       MsgDispatcher::EventHandler::Bind(this, &TimeModule::OnNewGamePause));
    MsgDispatcher::RemoveEventListener(GlobalEventType::GameFocus,
                                       MsgDispatcher::EventHandler::Bind(this, &TimeModule::OnGameFocus));
    completeHandlers_.clear();
    everySecondEntries_.clear();
    everyMinuteEntries_.clear();
    everyMillisecondEntries_.clear();
    deadlines_.clear();
    loopTimerRemovals_.clear();
    loopTimers_.clear();
    engineTimers_.clear();
    engineSecondTimers_.clear();
    engineMinuteTimers_.clear();
    nextId_ = 0;
    lastSecondTick_ = 0.0;
    lastMinuteTick_ = 0.0;
    // Shutdown may be called from a timer's callback. The dispatch loops compare this number after
    // a callback and leave before they touch the cleared tables.
    ++generation_;
    IsInited = false;
}

// The whole frame works with one reading of the clock. Completions go first: a finished count-down
// is removed with its periodic handler, which therefore gets no further call in this frame.
void TimeModule::Update(float elapseSeconds, float realElapseSeconds) {
    cachedNow_ = platform::DateTime::Now();
    realtimeSeconds_ = platform::Time::realtimeSinceStartup();
    const double now = NowMs();
    const unsigned generation = generation_;

    if (!completeHandlers_.empty()) DispatchCompletions(now);
    if (generation != generation_) return;

    if (now - lastSecondTick_ >= kMsPerSecond) {
        DispatchEvery(everySecondEntries_, now, lastSecondTick_, kMsPerSecond);
        // Set to now rather than moved on by one second. After a stall of 2.5 seconds there is one
        // dispatch with a delta of 2.5, not several to catch up.
        lastSecondTick_ = now;
    }
    if (generation != generation_) return;

    // Runs at most once per frame, however many milliseconds have passed, and not at all while the
    // clock stands still or has gone back.
    if (now > lastMillisecondTick_) {
        DispatchEvery(everyMillisecondEntries_, now, lastMillisecondTick_, 1.0);
        lastMillisecondTick_ = now;
    }
    if (generation != generation_) return;

    // With no minute entries the tick is left alone; SetEveryMinute restarts it with the first
    // entry.
    if (now - lastMinuteTick_ >= kMsPerMinute && !everyMinuteEntries_.empty()) {
        DispatchEvery(everyMinuteEntries_, now, lastMinuteTick_, kMsPerMinute);
        lastMinuteTick_ = now;
    }
    if (generation != generation_) return;

    UpdateLoopTimers(elapseSeconds, realElapseSeconds);
    if (generation != generation_) return;
    UpdateEngineTimers();
}

// Clock.

double TimeModule::NowMs() const {
    return static_cast<double>(cachedNow_ - startTime_) + serverOffsetMs_;
}

double TimeModule::GetNowTime() {
    cachedNow_ = platform::DateTime::Now();
    return NowMs();
}

// Whole seconds of device time, without the server offset that GetNowTime adds.
std::int64_t TimeModule::GetNowTimeLong() {
    cachedNow_ = platform::DateTime::Now();
    return (cachedNow_ - startTime_) / 1000;
}

int TimeModule::GetNowTimeInt() {
    return static_cast<int>(std::clamp<std::int64_t>(GetNowTimeLong(), INT_MIN, INT_MAX));
}

// The coming midnight, not the past one, as seconds from startTime_ on the device's calendar.
// GetNextDayTwoTime gives the midnight one day later.
int TimeModule::GetToDayZeroTime() {
    const platform::DateTime midnight = platform::DateTime::Today().AddHours(24);
    return SaturatedInt(static_cast<double>(midnight - startTime_) / kMsPerSecond);
}

int TimeModule::GetNextDayTwoTime() {
    const platform::DateTime midnight = platform::DateTime::Today().AddHours(48);
    return SaturatedInt(static_cast<double>(midnight - startTime_) / kMsPerSecond);
}

// Moves the zero point of the clock. The server offset and deadlines already set are not
// recalculated, so this belongs before both.
void TimeModule::SetStartTime(int year, int month, int day) {
    startTime_ = platform::DateTime(year, month, day);
}

// Chooses the offset so that NowMs reads the server's time at this moment: with the server at 5000
// s and the device at 4990 s it is 10000 ms. Deadlines are readings of this corrected clock, so a
// new offset also changes how long running count-downs still take.
void TimeModule::SetServerTime(double seconds) {
    if (!serverTimeReceived_) {
        // The first correction may set the clock back behind the last tick, which would hold up
        // the second handlers until it caught up.
        lastSecondTick_ = 0.0;
        serverTimeReceived_ = true;
    }
    serverOffsetMs_ = seconds * kMsPerSecond - static_cast<double>(platform::DateTime::Now() - startTime_);
}

// Ids.

int TimeModule::NewId() {
    nextId_ = NextFreeId(nextId_, [this](int id) { return IdInUse(id); });
    return nextId_;
}

// Ids must be unique across the kinds of timer, because one id is erased from several tables at
// once. Timers still waiting in the queues count too, as the maps do not hold them yet.
bool TimeModule::IdInUse(int id) const {
    auto pending = [id](const auto& list) {
        return std::any_of(list.begin(), list.end(), [id](const auto& timer) { return timer->id == id; });
    };
    return completeHandlers_.contains(id) || everySecondEntries_.contains(id) ||
           everyMillisecondEntries_.contains(id) || everyMinuteEntries_.contains(id) ||
           loopTimers_.contains(id) || engineTimers_.contains(id) || engineSecondTimers_.contains(id) ||
           engineMinuteTimers_.contains(id) || pending(pendingLoopTimers_) || pending(pendingEngineTimers_) ||
           pending(pendingEngineSecondTimers_) || pending(pendingEngineMinuteTimers_);
}

// Count-downs, deadlines and periodic handlers.

int TimeModule::AddCountDown(double deadline, CompleteHandler complete, EveryHandle every,
                             EveryTable& everyTable) {
    if (!complete) return -1;
    const int id = NewId();
    completeHandlers_[id] = std::make_shared<const CompleteHandler>(std::move(complete));
    deadlines_[id] = deadline;
    if (every) AddEvery(everyTable, id, std::move(every), 1);
    return id;
}

int TimeModule::AddEvery(EveryTable& table, int id, EveryHandle handle, int maxTime) {
    table[id] = std::make_shared<EveryTimerEntry>(EveryTimerEntry{std::move(handle), maxTime, 0.0f});
    return id;
}

int TimeModule::SetCountDown(int seconds, CompleteHandler complete, EveryHandle every) {
    // In double precision, so that a long count-down cannot wrap into the past.
    const double deadline = GetNowTime() + seconds * kMsPerSecond;
    return AddCountDown(deadline, std::move(complete), std::move(every), everySecondEntries_);
}

// The periodic handler goes into the millisecond table, so it is called up to once a frame and
// gets the remaining time in milliseconds.
int TimeModule::SetCountDownByMillisecond(int milliseconds, CompleteHandler complete, EveryHandle every) {
    const double deadline = GetNowTime() + milliseconds;
    return AddCountDown(deadline, std::move(complete), std::move(every), everyMillisecondEntries_);
}

// Takes a point on the clock, not a span. One that has already passed completes in the next
// Update.
int TimeModule::SetDeadLine(int seconds, CompleteHandler complete, EveryHandle every) {
    return AddCountDown(seconds * kMsPerSecond, std::move(complete), std::move(every), everySecondEntries_);
}

// Only the deadline is in milliseconds; the periodic handler still runs from the second table and
// gets whole seconds.
int TimeModule::SetDeadLineMs(double milliseconds, CompleteHandler complete, EveryHandle every) {
    return AddCountDown(milliseconds, std::move(complete), std::move(every), everySecondEntries_);
}

int TimeModule::SetDeadLineStr(const std::string& seconds, CompleteHandler complete, EveryHandle every) {
    const double deadline = ParseDecimal(seconds) * kMsPerSecond;
    return AddCountDown(deadline, std::move(complete), std::move(every), everySecondEntries_);
}

int TimeModule::SetEverySecond(EveryHandle handle, int seconds) {
    if (!handle) return -1;
    return AddEvery(everySecondEntries_, NewId(), std::move(handle), seconds);
}

int TimeModule::SetEveryMinute(EveryHandle handle, int minutes) {
    if (!handle) return -1;
    // Restarts the minute for the first entry, which would otherwise be measured from an old tick
    // and could run at once.
    if (everyMinuteEntries_.empty()) lastMinuteTick_ = GetNowTime();
    return AddEvery(everyMinuteEntries_, NewId(), std::move(handle), minutes);
}

int TimeModule::SetEveryMilliSecond(EveryHandle handle, int milliseconds) {
    if (!handle) return -1;
    return AddEvery(everyMillisecondEntries_, NewId(), std::move(handle), milliseconds);
}

// Unknown ids are ignored. Loop and engine timers are not touched here; they have their own
// removal methods.
void TimeModule::RemoveTime(int id) {
    completeHandlers_.erase(id);
    deadlines_.erase(id);
    everySecondEntries_.erase(id);
    everyMinuteEntries_.erase(id);
    everyMillisecondEntries_.erase(id);
}

// The due list shares ownership of the handlers, so one may remove itself or others while it runs.
void TimeModule::DispatchCompletions(double now) {
    completedIds_.clear();
    // Deadlines never change once set, so the due handlers can be picked before any of them runs; one that
    // an earlier handler removed has lost its deadline and is skipped.
    dueHandlers_.clear();
    for (const auto& [id, handler] : completeHandlers_) {
        auto deadline = deadlines_.find(id);
        if (deadline != deadlines_.end() && now >= deadline->second) dueHandlers_.emplace_back(id, handler);
    }
    // Moved into a local, so the list being walked is out of reach of whatever the handlers do to
    // the member.
    const auto due = std::move(dueHandlers_);
    dueHandlers_.clear();
    const unsigned generation = generation_;
    for (const auto& [id, handler] : due) {
        if (!deadlines_.contains(id)) continue;
        (*handler)(id);
        if (generation != generation_) return;
        completedIds_.push_back(id);
    }
    // Entries are removed only after the due handlers have run, so until then a finished id stays
    // taken unless a handler removes it.
    for (int id : completedIds_) RemoveTime(id);
}

void TimeModule::DispatchEvery(EveryTable& table, double now, double last, double unitMs) {
    if (table.empty()) return;
    const float delta = static_cast<float>((now - last) / unitMs);
    // Handlers may add or remove entries, so a copy of the table is walked; an entry added now
    // waits for a later dispatch. The buffer is moved out and handed back at the end to reuse its
    // memory.
    auto snapshot = std::move(everySnapshot_);
    snapshot.assign(table.begin(), table.end());
    const unsigned generation = generation_;
    for (const auto& [id, entry] : snapshot) {
        auto deadline = deadlines_.find(id);
        // Entries without a deadline, such as those from SetEverySecond, get 0 as the remaining
        // time.
        const int remaining =
            deadline == deadlines_.end() ? 0 : RemainingUnits(deadline->second, now, unitMs);
        entry->Call(id, remaining, delta);
        if (generation != generation_) break;
    }
    snapshot.clear();
    everySnapshot_ = std::move(snapshot);
}

// Loop timers.

int TimeModule::AddLoopTimer(int stepSeconds, bool useGamePause, LoopTimer::Callback callback,
                             bool startRunning, bool useTimeScale) {
    const int id = NewId();
    auto timer =
        std::make_shared<LoopTimer>(id, stepSeconds, useGamePause, useTimeScale, std::move(callback));
    pendingLoopTimers_.push_back(timer);
    if (startRunning) timer->Pause(false);
    CLog::Log("当前循环计时器个数：" + std::to_string(loopTimers_.size()));
    return id;
}

int TimeModule::AddLoopTimer(int stepSeconds, LoopTimer::Callback callback, bool startRunning,
                             bool useTimeScale) {
    return AddLoopTimer(stepSeconds, false, std::move(callback), startRunning, useTimeScale);
}

LoopTimer* TimeModule::FindLoopTimer(int id) const {
    auto it = loopTimers_.find(id);
    return it == loopTimers_.end() ? nullptr : it->second.get();
}

// The removal is only queued, because the call may come from a callback while loopTimers_ is
// walked. The onRemoved callback runs at once, with the elapsed step cut to whole units; for an
// unknown id it is not called, and the warning follows in the next update.
void TimeModule::RemoveLoopTimer(int id, const LoopTimer::Callback& onRemoved) {
    loopTimerRemovals_.push_back(id);
    LoopTimer* timer = FindLoopTimer(id);
    if (timer && onRemoved) onRemoved(static_cast<int>(timer->StepElapsed));
}

void TimeModule::PauseLoopTimer(int id, const LoopTimer::Callback& onPaused) {
    LoopTimer* timer = FindLoopTimer(id);
    if (!timer) {
        CLog::Warning(Utility::Text::Format("PauseLoopTimer，未找到对应ID[{0}]的数据类", id));
        return;
    }
    timer->Pause(true);
    if (onPaused) onPaused(static_cast<int>(timer->StepElapsed));
}

void TimeModule::PlayLoopTimer(int id) {
    LoopTimer* timer = FindLoopTimer(id);
    if (!timer) {
        CLog::Warning(Utility::Text::Format("PlayLoopTimer错误，未找到对应ID[{0}]的数据类", id));
        return;
    }
    timer->Pause(false);
}

void TimeModule::ResetLoopTimer(int id, bool resetTotal) {
    LoopTimer* timer = FindLoopTimer(id);
    if (!timer) {
        CLog::Warning(Utility::Text::Format("ResetLoopTimer，未找到对应ID[{0}]的数据类", id));
        return;
    }
    timer->ResetTimer(resetTotal);
}

int TimeModule::GetLoopTimerValue(int id) {
    LoopTimer* timer = FindLoopTimer(id);
    if (!timer) {
        CLog::Warning(Utility::Text::Format("GetLoopTimerValue，未找到对应ID[{0}]的数据类", id));
        return 0;
    }
    return static_cast<int>(timer->TotalTime);
}

void TimeModule::UpdateLoopTimers(float elapse, float realElapse) {
    for (int id : loopTimerRemovals_) {
        auto it = loopTimers_.find(id);
        if (it == loopTimers_.end()) {
            CLog::Warning(Utility::Text::Format("RemoveLoopTimer，未找到对应ID[{0}]的数据类", id));
            continue;
        }
        it->second->Destroy();
        loopTimers_.erase(it);
    }
    loopTimerRemovals_.clear();
    for (auto& timer : pendingLoopTimers_) loopTimers_[timer->id] = std::move(timer);
    pendingLoopTimers_.clear();

    // Time is added to all timers before the first Check, so a callback sees the others already
    // advanced by this frame.
    for (auto& [id, timer] : loopTimers_) timer->AddTimes(elapse, realElapse);
    const unsigned generation = generation_;
    for (auto& [id, timer] : loopTimers_) {
        timer->Check();
        if (generation != generation_) return;
    }
}

// Frame-time timers.

int TimeModule::AddEngineTimer(float seconds, bool useTimeScale, TimerItem::Callback onComplete,
                               TimerItem::UpdateCallback onUpdate, TimerItem::Callback onEverySecond) {
    const int id = NewId();
    pendingEngineTimers_.push_back(std::make_shared<TimerItem>(id, seconds, useTimeScale, false,
                                                               std::move(onComplete), std::move(onUpdate)));
    if (onEverySecond) {
        pendingEngineSecondTimers_.push_back(
            std::make_shared<TimerItem>(id, 1.0f, useTimeScale, true, std::move(onEverySecond), nullptr));
    }
    return id;
}

int TimeModule::AddEngineEverySecondTimer(bool useTimeScale, TimerItem::Callback callback) {
    const int id = NewId();
    pendingEngineSecondTimers_.push_back(
        std::make_shared<TimerItem>(id, 1.0f, useTimeScale, true, std::move(callback), nullptr));
    return id;
}

int TimeModule::AddEngineEveryMinuteTimer(bool useTimeScale, TimerItem::Callback callback) {
    const int id = NewId();
    pendingEngineMinuteTimers_.push_back(
        std::make_shared<TimerItem>(id, 60.0f, useTimeScale, true, std::move(callback), nullptr));
    return id;
}

void TimeModule::RemoveEngineTimer(int id) {
    engineTimerRemovalRequests_.push_back(id);
}

// Works off removals first, then additions, and only then advances the timers, so the maps keep
// their shape while callbacks run.
void TimeModule::UpdateEngineTimers() {
    // The removal list may already hold timers that completed in the last frame; the search keeps
    // an id from entering twice.
    for (int id : engineTimerRemovalRequests_) {
        if (std::find(engineTimerRemovals_.begin(), engineTimerRemovals_.end(), id) ==
            engineTimerRemovals_.end()) {
            engineTimerRemovals_.push_back(id);
        }
    }
    engineTimerRemovalRequests_.clear();
    for (int id : engineTimerRemovals_) {
        engineTimers_.erase(id);
        engineSecondTimers_.erase(id);
        engineMinuteTimers_.erase(id);
    }
    engineTimerRemovals_.clear();
    for (auto& timer : pendingEngineTimers_) engineTimers_[timer->id] = std::move(timer);
    pendingEngineTimers_.clear();
    for (auto& timer : pendingEngineSecondTimers_) engineSecondTimers_[timer->id] = std::move(timer);
    pendingEngineSecondTimers_.clear();
    for (auto& timer : pendingEngineMinuteTimers_) engineMinuteTimers_[timer->id] = std::move(timer);
    pendingEngineMinuteTimers_.clear();

    const unsigned generation = generation_;
    // Second timers go before the main ones, so a per-second callback due in the same frame comes
    // ahead of the completion.
    for (auto& [id, timer] : engineSecondTimers_) {
        timer->AddTimer();
        if (generation != generation_) return;
    }
    for (auto& [id, timer] : engineTimers_) {
        timer->AddTimer();
        // Checked before isComplete is read, because after a Shutdown the map entry behind timer
        // is gone.
        if (generation != generation_) return;
        // Only noted here, since erasing would break the loop. The next update removes the id
        // before it advances the second timers, so no per-second call follows the completion.
        if (timer->isComplete) engineTimerRemovals_.push_back(id);
    }
    for (auto& [id, timer] : engineMinuteTimers_) {
        timer->AddTimer();
        if (generation != generation_) return;
    }
}

// Pause and focus.

void TimeModule::OnNewGamePause(const MsgArgs& args) {
    if (!FirstBool(args)) return;
    for (auto& [id, timer] : loopTimers_) timer->GamePause();
}

void TimeModule::OnGameFocus(const MsgArgs& args) {
    timersRunning_ = FirstBool(args);
}

}  // namespace framework
