/*
 * Routes the game's analytics to the native SDK over two channels: keyed events with a label,
 * gated by isUseOldReport, and JSON records, gated by isUseNewReport. On both, the event is logged
 * before the ignore switch is tested, so the log shows it even when the native call is skipped. As
 * a component it also advances the game timer, the mode timer and the level report on each update,
 * and pauses or stops them on dispatcher messages. Those messages arrive only after
 * InitReportManager has registered the listeners, which Awake takes care of.
 */
#include "sdk/ReportManager.h"

#include <algorithm>
#include <any>

#include "framework/GameFrameEntry.h"
#include "framework/GlobalData.h"
#include "framework/TimeModule.h"
#include "framework/UserDataPrefs.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"
#include "sdk/AdsManager.h"
#include "sdk/CashDataUtility.h"
#include "sdk/NativeSdk.h"
#include "sdk/ReportAndroid.h"
#include "sdk/ReportDefine.h"
#include "sdk/VideFlag.h"

QUELLMOOR_COMPONENT("sdk.ReportManager", sdk::ReportManager, platform::Behaviour)

namespace sdk {
namespace {

constexpr platform::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr platform::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
constexpr const char* kExitLogic = "MineGameExitLogic";
constexpr const char* kGameFocus = "GF_GameFocus";
constexpr const char* kNewGamePause = "GF_NewGamePause";

std::string GameName() {
    return framework::AppSetting::MineGameName();
}

const std::string& ModeName() {
    return framework::AppSetting::mineGameModelName;
}

// A mode named "None" stands for a game without modes; the per-mode events are then left out.
bool IsNoMode() {
    return ModeName() == "None";
}

// Reads the message's flag. Missing arguments, an empty list or a first value that is not a bool
// all count as false.
bool FirstArgument(const framework::MsgArgs& args) {
    if (!args || args->empty()) return false;
    // The pointer form of any_cast returns null on a type mismatch, where the reference form would
    // throw.
    const bool* value = std::any_cast<bool>(&args->front());
    return value && *value;
}

std::string KeyedLine(const char* operation, const std::string& key, const std::string& label,
                      std::int32_t count) {
    return std::string("上报：") + operation + ":key[<color=orange><b>" + key + "</b></color>]--label[" +
           label + "]--count[" + std::to_string(count) + "]";
}

}  // namespace

QUELLMOOR_PROCESS_STATE(ReportManager, [] {
    ReportManager::useReportType = UseReportType::ALL;
    ReportManager::mode_Level = 0;
});

// The level report is built on a reference to this manager, so it must not outlive it.
ReportManager::ReportManager() : m_levelReport(std::make_unique<LevelReport>(*this)) {}

ReportManager::~ReportManager() = default;

void ReportManager::Awake() {
    instance_ = this;
    InitReportManager();
}

void ReportManager::OnDestroy() {
    RemoveListeners();
    // Lowered along with the removal, so that a later InitReportManager would register again.
    isalreadyAddListener_ = false;
    RemoveModeLoopTimers();
}

void ReportManager::RemoveModeLoopTimers() {
    // Returns before fetching the time module when there is nothing to remove.
    if (dicGameModelLoopTimer.empty()) return;
    auto& time = framework::GameFrameEntry::GetModule<framework::TimeModule>();
    for (const auto& [mode, id] : dicGameModelLoopTimer) time.RemoveLoopTimer(id);
    dicGameModelLoopTimer.clear();
}

void ReportManager::InitReportManager() {
    // Makes repeated calls harmless while the flag is up; an exit message or destruction lowers
    // it.
    if (isalreadyAddListener_) return;
    isalreadyAddListener_ = true;
    // Still registered from before the last exit message: registered once, not twice.
    RemoveListeners();
    using Handler = framework::MsgDispatcher::EventHandler;
    framework::MsgDispatcher::AddServiceListener(kExitLogic,
                                                 Handler::Bind(this, &ReportManager::OnExitLogic));
    framework::MsgDispatcher::AddServiceListener(kGameFocus,
                                                 Handler::Bind(this, &ReportManager::OnGameFocus));
    framework::MsgDispatcher::AddServiceListener(kNewGamePause,
                                                 Handler::Bind(this, &ReportManager::OnGamePause));
}

// Rebuilds the same name, object and method combinations that registration used, so a listener
// added there must be added here too.
void ReportManager::RemoveListeners() {
    using Handler = framework::MsgDispatcher::EventHandler;
    framework::MsgDispatcher::RemoveServiceListener(kExitLogic,
                                                    Handler::Bind(this, &ReportManager::OnExitLogic));
    framework::MsgDispatcher::RemoveServiceListener(kGameFocus,
                                                    Handler::Bind(this, &ReportManager::OnGameFocus));
    framework::MsgDispatcher::RemoveServiceListener(kNewGamePause,
                                                    Handler::Bind(this, &ReportManager::OnGamePause));
}

void ReportManager::Update() {
    // The two timers may not exist yet, hence the tests; the level report exists from construction
    // on.
    if (gameTimer_) gameTimer_->Update();
    if (modeTimer_) modeTimer_->Update();
    m_levelReport->Update();
}

void ReportManager::OnGameFocus(const framework::MsgArgs& args) {
    // A message without a bool is passed on as focus lost.
    m_levelReport->GameFocus(FirstArgument(args));
}

void ReportManager::OnGamePause(const framework::MsgArgs& args) {
    // A message without a bool means continue, not pause. The timers and the level report get the
    // same value, so their clocks halt and resume together.
    const bool pause = FirstArgument(args);
    for (Timer* timer : {gameTimer_.get(), modeTimer_.get()}) {
        if (!timer) continue;
        if (pause)
            timer->Pause();
        else
            timer->Continue();
    }
    m_levelReport->GamePause(pause);
}

void ReportManager::OnExitLogic(const framework::MsgArgs&) {
    if (gameTimer_) gameTimer_->Stop();
    if (modeTimer_) modeTimer_->Stop();
    m_levelReport->Stop();
    // Only the flag is lowered; the listeners stay registered until the next InitReportManager or
    // OnDestroy removes them.
    isalreadyAddListener_ = false;
    RemoveModeLoopTimers();
}

// Native calls.

void ReportManager::OnEvent(const std::string& event_id, const std::string& label) {
    // With the SDK switched off the event is dropped silently, as in the wrappers that follow.
    // These wrappers test only that switch; the choice between old and new reports belongs to the
    // methods further down.
    if (!NativeSdk::Ignored()) ReportAndroid::OnEvent(event_id, label);
}
void ReportManager::OnEvent(const std::string& event_id, const std::string& label, std::int32_t n) {
    if (!NativeSdk::Ignored()) ReportAndroid::OnEvent(event_id, label, n);
}
void ReportManager::OnEventDuration(const std::string& event_id, std::int32_t ms) {
    if (!NativeSdk::Ignored()) ReportAndroid::OnEventDuration(event_id, ms);
}
void ReportManager::OnEventDuration(const std::string& event_id, const std::string& label, std::int32_t ms) {
    if (!NativeSdk::Ignored()) ReportAndroid::OnEventDuration(event_id, label, ms);
}
void ReportManager::OnEventOnlyOnce(const std::string& event_id, const std::string& label) {
    if (!NativeSdk::Ignored()) ReportAndroid::OnEventOnlyOnce(event_id, label);
}
void ReportManager::OnEventOnlyOnce(const std::string& event_id, const std::string& label, std::int32_t n) {
    if (!NativeSdk::Ignored()) ReportAndroid::OnEventOnlyOnce(event_id, label, n);
}
void ReportManager::TrackVideoStatic(std::int32_t type) {
    if (!NativeSdk::Ignored()) ReportAndroid::TrackVideoStatic(type);
}
void ReportManager::OnEventHomeApp() {
    if (!NativeSdk::Ignored()) ReportAndroid::OnEventHomeApp();
}

// Keyed events.

void ReportManager::ReportEvent(const std::string& key, const std::string& label, std::int32_t count) {
    // Tested before logging, so a closed channel leaves neither a log line nor an event.
    if (!isUseOldReport()) return;
    framework::CLog::LogCodeByColor(kGreen, KeyedLine("ReportEvent", key, label, count));
    // Zero means "no count" and selects the Java form without one; a count of 3 is sent as the
    // third argument.
    if (count != 0)
        OnEvent(key, label, count);
    else
        OnEvent(key, label);
}

void ReportManager::OnEvenToOnlyOnce(const std::string& event_id, const std::string& label) {
    if (!isUseOldReport()) return;
    framework::CLog::LogCodeByColor(kGreen, KeyedLine("OnEvenToOnlyOnce", event_id, label, 1));
    // The fixed count of 1 is really sent, unlike the zero in ReportEvent. Nothing here remembers
    // earlier events: the once-only rule is left to the native side.
    OnEventOnlyOnce(event_id, label, 1);
}

void ReportManager::OnEvenToOnlyOnce(const std::string& event_id, const std::string& label, std::int32_t n) {
    if (!isUseOldReport()) return;
    framework::CLog::LogCodeByColor(kGreen, KeyedLine("OnEvenToOnlyOnce", event_id, label, n));
    OnEventOnlyOnce(event_id, label, n);
}

void ReportManager::ReportGameTimes(const std::string& key, std::int32_t ms, const std::string& label) {
    if (!isUseOldReport()) return;
    framework::CLog::LogCodeByColor(kGreen, "调用代理层ReportGameTimes:key[<color=orange><b>" + key +
                                                "</b></color>]--ms[" + std::to_string(ms) + "]--label[" +
                                                label + "]");
    // An empty label selects the Java form without a label instead of sending an empty text.
    if (label.empty())
        OnEventDuration(key, ms);
    else
        OnEventDuration(key, label, ms);
}

void ReportManager::ReportVideo(const std::string& videFlag) {
    if (!isUseOldReport()) return;
    const auto flag = ParseVideFlag(videFlag);
    // An unknown flag is warned about and sends nothing, so the key choice below starts from a
    // parsed value.
    if (!flag) {
        framework::CLog::Warning("上报：未知的视频类型[" + videFlag + "]");
        return;
    }
    // Any parsed flag other than the first two ends up as an unlock.
    const char* key = *flag == VideFlag::Flag1   ? ReportDefine::Videoreward
                      : *flag == VideFlag::Flag2 ? ReportDefine::Videoalive
                                                 : ReportDefine::VideoUnlock;
    const std::string game = GameName();
    ReportEvent(key, game, 0);
    // With game "Snake" and mode "Classic", Flag1 sends key "videoreward" with label "Snake", then
    // "videoreward_Snake" with label "Classic".
    if (!IsNoMode()) ReportEvent(std::string(key) + "_" + game, ModeName(), 0);
}

void ReportManager::TrackVideo(std::int32_t type) {
    // Does not depend on isUseOldReport and writes no line here; only the ignore switch can hold
    // it back.
    TrackVideoStatic(type);
}

// Sends up to four events, from general to specific. For game "Snake", mode "FastLevelModel" and
// level 7 they are "starttimes" labelled "Snake", "starttimes_Snake" labelled "FastLevelModel",
// then "levelstarttimes_Snake" and the once-only "levelFirststarttimes_Snake", both labelled "7".
void ReportManager::SendKeyedLevelStart(std::int32_t LevelId) {
    const std::string game = GameName();
    ReportEvent(ReportDefine::starttimes, game, 0);
    if (!IsNoMode()) ReportEvent(ReportDefine::starttimesGameModel + game, ModeName(), 0);
    // The suffix test is case-sensitive; modes with other names have no per-level events, and
    // their LevelId goes unused.
    if (!ModeName().ends_with("LevelModel")) return;
    ReportEvent(ReportDefine::levelstarttimes + game, std::to_string(LevelId), 0);
    OnEvenToOnlyOnce(ReportDefine::levelFirsstarttimes + game, std::to_string(LevelId));
}

void ReportManager::SendKeyedLevelOver(std::int32_t LevelId, bool IsSuccess) {
    const std::string game = GameName();
    ReportEvent(ReportDefine::overtimes, game, 0);
    if (!IsNoMode()) ReportEvent(ReportDefine::overtimesGameModel + game, ModeName(), 0);
    // A failed level still counts in the totals above, but only a success reaches the per-level
    // events.
    if (!IsSuccess || !ModeName().ends_with("LevelModel")) return;
    ReportEvent(ReportDefine::levelovertimes + game, std::to_string(LevelId), 0);
    OnEvenToOnlyOnce(ReportDefine::levelFirstovertimes + game, std::to_string(LevelId));
}

void ReportManager::StartLevel(std::int32_t LevelId) {
    SendKeyedLevelStart(LevelId);
}

void ReportManager::OverLevel(std::int32_t LevelId, bool IsSuccess) {
    SendKeyedLevelOver(LevelId, IsSuccess);
}

void ReportManager::ReportGameStartTimes() {
    // The cast drops the fraction: 12.9 seconds since startup gives the label "Opentimes_12" or
    // "firstOpentimes_12".
    const int seconds = static_cast<int>(platform::Time::realtimeSinceStartup());
    // Reads opposite to its name: zero marks the first start, and a nonzero value means an earlier
    // start was already recorded.
    if (framework::GlobalData::IsFirstStart() != 0) {
        ReportEvent("OpenTime", ReportDefine::StartGametimes + std::to_string(seconds), 0);
        return;
    }
    ReportEvent("OpenTime", ReportDefine::FirsStartGametimes + std::to_string(seconds), 0);
    // Set and saved right after the first report, so that later launches take the branch above.
    framework::GlobalData::SetIsFirstStart(1);
    framework::UserDataPrefs::OnSave();
}

// JSON events.

void ReportManager::OnNewEvent(const NewReportJsonPropertiesBase& record) {
    // Tested before the record is serialised, so a closed channel costs no JSON work.
    if (!isUseNewReport()) return;
    const std::string key = record.GetEventKey();
    const std::string json = record.ToJson();
    framework::CLog::LogCodeByColor(kCyan, "上报：OnNewEvent:key[<color=orange><b>" + key +
                                               "</b></color>]--JsonProperties[" + json + "]");
    // The JSON may be empty, for a record without values or after a writing failure; the event is
    // still sent with that empty text, not through the key-only form.
    if (!NativeSdk::Ignored()) ReportAndroid::OnNewEvent(key, json);
}

void ReportManager::OnNewEventOnlyOnce(const NewReportJsonPropertiesBase& record) {
    if (!isUseNewReport()) return;
    const std::string key = record.GetEventKey();
    const std::string json = record.ToJson();
    framework::CLog::LogCodeByColor(kCyan, "上报：OnNewEventOnlyOnce:key[<color=orange><b>" + key +
                                               "</b></color>]--JsonProperties[" + json + "]");
    // Differs from OnNewEvent only in the Java method called, and no list of sent keys is kept
    // here.
    if (!NativeSdk::Ignored()) ReportAndroid::OnNewEventOnlyOnce(key, json);
}

// Takes a finished JSON text instead of a record and skips the isUseNewReport test, so attribution
// goes out whichever report type is chosen. It shares the Java method of the ordinary JSON events.
void ReportManager::SendAttribution(const std::string& key, const std::string& json) {
    framework::CLog::LogCodeByColor(kCyan, "AF归因上报：key[" + key + "]--JsonProperties[" + json + "]");
    if (!NativeSdk::Ignored()) ReportAndroid::OnNewEvent(key, json);
}

}  // namespace sdk
