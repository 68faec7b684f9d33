#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/Json.h"
#include "framework/MsgDispatcher.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "sdk/AFReportBaseData.h"
#include "sdk/CashData.h"
#include "sdk/LevelReport.h"
#include "sdk/ReportRecords.h"
#include "sdk/Timer.h"

// The record operations that only pass their record on: P as it is, W with the current mode's name.
#define QUELLMOOR_REPORT_PASSED_OPERATIONS(W, P) \
    W(game_unlock)                               \
    W(game_loadstart)                            \
    W(game_loadover)                             \
    W(game_loadfail)                             \
    W(game_draw)                                 \
    W(activity_start)                            \
    W(activity_success)                          \
    W(activity_fail)                             \
    W(activity_reset)                            \
    W(activity_giveup)                           \
    W(item_get)                                  \
    W(item_cost)                                 \
    W(item_use)                                  \
    W(tools_fail)                                \
    W(tools_use)                                 \
    W(element_use)                               \
    W(element_result)                            \
    P(game_ui_sort)                              \
    P(res_downloadstart)                         \
    P(res_downloadover)                          \
    P(res_downloadfail)                          \
    P(res_read_fail)                             \
    P(activity_warmup)                           \
    P(activity_unlock)                           \
    P(activity_enter)                            \
    P(activity_reward)                           \
    P(activity_complete)                         \
    P(develop_trail)                             \
    P(develop_unlock)                            \
    P(develop_levelup)                           \
    P(develop_use)                               \
    P(tools_unlock)                              \
    P(login_register)                            \
    P(login_bind)                                \
    P(login_request)                             \
    P(login_success)                             \
    P(login_fail)                                \
    P(login_enterfsm)                            \
    P(login_leavefsm)                            \
    P(login_sdk)                                 \
    P(login_startserver)                         \
    P(login_server)                              \
    P(login_startsyndata)                        \
    P(login_SynDatachangeuser)                   \
    P(login_focusupdate)                         \
    P(login_focusupload)                         \
    P(login_synData_needUpdateData)              \
    P(login_syndata_needuploaddata)              \
    P(login_syndata_actionsuccess)               \
    P(login_syndata_fsmsuccess)                  \
    P(login_nethttperror)                        \
    P(login_download_request)                    \
    P(login_download_success)                    \
    P(login_download_fail)                       \
    P(login_upload_request)                      \
    P(login_upload_success)                      \
    P(login_upload_fail)

namespace sdk {

// Which styles of analytics events are sent: the old keyed events, the new JSON records, or both.
enum class UseReportType : std::int32_t { OldReport = 0, NewReport = 1, ALL = 2 };

// The one analytics interface of the system, a component of the SDK's object. Old keyed events go out as a
// key and a label (sometimes a count or milliseconds), new events as a record named after its class and
// written as JSON. The manager owns the level report and the play-time timers of the game and its mode, and
// feeds them the framework's focus, pause and exit messages and the frames. Every event is logged before it
// is sent, so that it shows also while the ignore-SDK setting keeps it from the native side.
class ReportManager : public platform::Behaviour {
public:
    using Records = std::vector<std::shared_ptr<pay_show>>;

    // May be absent: the manager exists from the first SDK initialisation on.
    static ReportManager* Instance() { return instance_.get(); }

    static inline UseReportType useReportType = UseReportType::ALL;
    // The level id of the last level start sent in the new style; the video records carry it.
    static inline std::int32_t mode_Level = 0;
    static bool isUseOldReport() { return useReportType != UseReportType::NewReport; }
    static bool isUseNewReport() { return useReportType != UseReportType::OldReport; }

    ReportManager();
    ~ReportManager() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Registers the exit, focus and pause handlers unless they are registered. They outlive a clearing of the
    // dispatcher; after the exit message the next call registers them afresh.
    void InitReportManager();
    bool IsalreadyAddListener() const { return isalreadyAddListener_; }

    // The native analytics calls, made only while the ignore-SDK setting is off; no style gates them.
    static void OnEvent(const std::string& event_id, const std::string& label);
    static void OnEvent(const std::string& event_id, const std::string& label, std::int32_t n);
    static void OnEventDuration(const std::string& event_id, std::int32_t ms);
    static void OnEventDuration(const std::string& event_id, const std::string& label, std::int32_t ms);
    static void OnEventOnlyOnce(const std::string& event_id, const std::string& label);
    static void OnEventOnlyOnce(const std::string& event_id, const std::string& label, std::int32_t n);
    static void TrackVideoStatic(std::int32_t type);
    static void OnEventHomeApp();

    // Keyed events; each is logged and sent only in the old style.
    void ReportEvent(const std::string& key, const std::string& label, std::int32_t count);
    void OnEvenToOnlyOnce(const std::string& event_id, const std::string& label);
    void OnEvenToOnlyOnce(const std::string& event_id, const std::string& label, std::int32_t n);
    // After a successful video while the ads manager's report switch is set; the flag is the native text.
    void ReportVideo(const std::string& videFlag);
    // Sent in both styles.
    void TrackVideo(std::int32_t type);
    void StartLevel(std::int32_t LevelId);
    void OverLevel(std::int32_t LevelId, bool IsSuccess);
    void ReportGameStartTimes();
    // The play time is reported by the timers; these add nothing.
    void ReportGamePlayTime(std::int32_t) {}
    void ReportGameTimes(std::int32_t) {}

    // The game's start and the switch of its mode, with their play-time timers.
    void StartMineGame();
    void StartGameModel(framework::MineGameModel mode);
    void StartGameModel(const std::string& mineGameModel);
    // A per-mode timer of the framework's time module; one mode at a time.
    void AddGmaeModeTimer(const std::string& mineGameModel);
    void StopGameModeTimer(const std::string& mineGameModel);

    // The record of type T, with the game's name set: the cached one, or with IsNew a new one that is not
    // cached (the first of a type is always cached). The cached record is shared by every caller of the
    // type: a caller fills it and sends it at once.
    template <class T>
    std::shared_ptr<T> GetNewReportJsonData(bool ClearProperties, bool IsNew);

    // Sends a record as a new event, in the new style only.
    void OnNewEvent(const NewReportJsonPropertiesBase& record);
    void OnNewEventOnlyOnce(const NewReportJsonPropertiesBase& record);
    template <class T>
    void NewReportCustomize(T* JsonData) {
        if (JsonData) OnNewEvent(*JsonData);
    }
    // An attribution event, in every style: the record written whole by the platform's JSON writer.
    template <class T>
    void ReportAttEvent(T& JsonData);

    // Level events: the keyed ones (old style), then the level report (new style, with a record).
    void NewReportGameStart(game_start* record, std::int32_t LevelId);
    void NewReportGameFail(game_fail* record, std::int32_t LevelId);
    void NewReportGameComplete(game_complete* record, std::int32_t LevelId);
    void NewReportGameQuit();
    void NewReportGameProgress(game_progress* record);
    void NewReportGamePause(game_pause* record);
    void NewReportGameContinue(game_continue* record);
    void NewReportGameFoul(game_foul* record);
    void NewReportGameRevive(game_revive* record);
    void NewReportGameSkip(game_skip* record);

    void NewReportOpenUI(const std::string& UIName, const std::string& UImode, const std::string& LastUIName,
                         const std::string& LastUIMode);
    void NewReportCloseUI(const std::string& UIName, std::int32_t _duration, const std::string& UImode);
    void NewReportGuideStart(std::int32_t guide_id, const std::string& guideModule, std::int32_t mode_level);
    void NewReportGuideComplete(std::int32_t guide_id, const std::string& guideModule,
                                std::int32_t mode_level);
    void NewReportGuideSkip(std::int32_t guide_id, const std::string& guideModule, std::int32_t mode_level);
    void NewReportVideoUnable(const std::string& video_name);
    void NewReportVideoNoAds(const std::string& video_name);
    void NewReportVideoShow(const std::string& video_name);
    void NewReportVideoClick(const std::string& video_name);
    void NewReportVideoSuccess(const std::string& video_name);
    void NewReportVideoFail(const std::string& video_name);
    void NewReportVideoPlay(const std::string& video_name);
    void NewReportSkinUnlock(skin_unlock* record);
    void NewReportSkinUse(skin_use* record);
    void NewReportTaskGet(task_get* record);
    void NewReportTaskComplete(task_complete* record);
    void NewReportTaskRefresh(task_refresh* record);
    // Each record is its own event, in order; a missing array only warns.
    void NewReportPayShow(const Records* pay_show);
    void NewReportGameLevelTime(level_gaming* record);

#define QUELLMOOR_REPORT_DECLARE(name) void NewReport_##name(name* record);
    QUELLMOOR_REPORT_PASSED_OPERATIONS(QUELLMOOR_REPORT_DECLARE, QUELLMOOR_REPORT_DECLARE)
#undef QUELLMOOR_REPORT_DECLARE

    // The level report sends these events itself.
    void NewReport_game_foreground(game_foreground*) {}
    void NewReport_game_background(game_background*) {}

    LevelReport& levelReport() {
        return *m_levelReport;
    }
    Timer* gameTimer() {
        return gameTimer_.get();
    }
    Timer* modeTimer() {
        return modeTimer_.get();
    }

private:
    void SendKeyedLevelStart(std::int32_t LevelId);
    void SendKeyedLevelOver(std::int32_t LevelId, bool IsSuccess);
    void ReportGameTimes(const std::string& key, std::int32_t ms, const std::string& label);
    template <class T>
    void NewReportGuide(std::int32_t guide_id, const std::string& guideModule, std::int32_t mode_level,
                        std::vector<GuideCashData>& counters);
    template <class T>
    void NewReportVideo(const std::string& video_name);
    template <class T>
    void SendWithMode(T* record);
    void NewReportGamePlayTime(int step, int total);
    void NewReportGameModelPlayTime(int step, int total);
    void SendModelPlayTime(int seconds);

    void OnGameFocus(const framework::MsgArgs& args);
    void OnGamePause(const framework::MsgArgs& args);
    void OnExitLogic(const framework::MsgArgs& args);
    void RemoveListeners();
    void RemoveModeLoopTimers();
    static void SendAttribution(const std::string& key, const std::string& json);

    std::map<std::string, std::shared_ptr<NewReportJsonPropertiesBase>, std::less<>> dicJsonData;
    std::unique_ptr<LevelReport> m_levelReport;
    std::unique_ptr<Timer> gameTimer_;
    std::unique_ptr<Timer> modeTimer_;
    std::map<std::string, int> dicGameModelLoopTimer;
    bool isalreadyAddListener_ = false;

    static inline platform::Ref<ReportManager> instance_;
};

template <class T>
std::shared_ptr<T> ReportManager::GetNewReportJsonData(bool ClearProperties, bool IsNew) {
    std::shared_ptr<T> record;
    auto it = dicJsonData.find(std::string_view(T::kEventKey));
    if (it == dicJsonData.end()) {
        record = std::make_shared<T>();
        dicJsonData.emplace(T::kEventKey, record);
    } else if (IsNew) {
        record = std::make_shared<T>();
    } else {
        record = std::static_pointer_cast<T>(it->second);
    }
    record->game_name = framework::AppSetting::MineGameName();
    if (ClearProperties) record->ClearProperties();
    return record;
}

template <class T>
void ReportManager::ReportAttEvent(T& JsonData) {
    const std::string key = JsonData.GetEventKey();
    if (!JsonData.att) {
        JsonData.att = true;
        framework::CLog::Warning("AF归因上报[" + key + "],att属性设置错误");
    }
    SendAttribution(key, framework::Json::ToJson(JsonData));
}

}  // namespace sdk
