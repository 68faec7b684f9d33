// The reporting manager's level, interface, guide, video and record events.

#include "framework/CLog.h"
#include "sdk/CashDataUtility.h"
#include "sdk/ReportManager.h"

namespace sdk {
namespace {

// A reference to the live setting that StartGameModel rewrites, so a record gets the mode that is
// current when it is sent, not the one in which the caller filled it.
const std::string& ModeName() {
    return framework::AppSetting::mineGameModelName;
}

// The level id of the keyed level events: with the new style on, the record's.
std::int32_t KeyedLevelId(const std::optional<std::int32_t>& recordLevel, bool hasRecord,
                          std::int32_t LevelId) {
    // With only the old style on, the record is not consulted and the caller's id stands.
    if (!ReportManager::isUseNewReport()) return LevelId;
    // A missing record and a record without a level both log an error and fall back to the
    // caller's id, so a keyed event still has a level.
    if (!hasRecord || !recordLevel) {
        framework::CLog::Error("上报关卡：记录没有关卡ID(mode_level)");
        return LevelId;
    }
    // The record's level wins over the argument: LevelId 7 with a record level of 12 gives 12,
    // while the same call with the record's level unset gives 7 and an error line.
    return *recordLevel;
}

}  // namespace

// The keyed event comes first and does not need a record; a null record ends the call after it,
// leaving mode_Level and the level report untouched.
void ReportManager::NewReportGameStart(game_start* record, std::int32_t LevelId) {
    SendKeyedLevelStart(KeyedLevelId(record ? record->mode_level : std::nullopt, record, LevelId));
    if (!record || !isUseNewReport()) return;
    // NewReportVideo reads this static later. A record without a level takes LevelId here, but the
    // record itself is not filled in and reaches the level report with its level still unset.
    mode_Level = record->mode_level.value_or(LevelId);
    m_levelReport->Start(*record);
}

// The level is resolved as for the start. mode_Level is left alone, so a video shown after the
// level's end still carries the level last started.
void ReportManager::NewReportGameComplete(game_complete* record, std::int32_t LevelId) {
    SendKeyedLevelOver(KeyedLevelId(record ? record->mode_level : std::nullopt, record, LevelId), true);
    if (record && isUseNewReport()) m_levelReport->Complete(*record);
}

void ReportManager::NewReportGameFail(game_fail* record, std::int32_t LevelId) {
    SendKeyedLevelOver(LevelId, false);
    if (record && isUseNewReport()) m_levelReport->Fail(*record);
}

// Has no record to test and makes no style check of its own; the level report gets the call in
// every style.
void ReportManager::NewReportGameQuit() {
    m_levelReport->Quit();
}

// From here to the skip event there is no keyed counterpart: a null record or the old style drops
// the call without a log line, and otherwise the level report takes over the sending.
void ReportManager::NewReportGameProgress(game_progress* record) {
    if (record && isUseNewReport()) m_levelReport->Progress(*record);
}
void ReportManager::NewReportGamePause(game_pause* record) {
    if (record && isUseNewReport()) m_levelReport->Pause(*record);
}
void ReportManager::NewReportGameContinue(game_continue* record) {
    if (record && isUseNewReport()) m_levelReport->Continue(*record);
}
void ReportManager::NewReportGameFoul(game_foul* record) {
    if (record && isUseNewReport()) m_levelReport->Foul(*record);
}
void ReportManager::NewReportGameRevive(game_revive* record) {
    if (record && isUseNewReport()) m_levelReport->Revive(*record);
}
void ReportManager::NewReportGameSkip(game_skip* record) {
    if (record && isUseNewReport()) m_levelReport->Skip(*record);
}

void ReportManager::NewReportOpenUI(const std::string& UIName, const std::string&,
                                    const std::string& LastUIName, const std::string&) {
    if (!isUseNewReport()) return;
    // The shared ui_open record is fetched with its properties cleared; otherwise the ui_name_last
    // of an earlier opening would go out again when this one has none.
    auto record = GetNewReportJsonData<ui_open>(true, false);
    record->ui_name = UIName;
    if (!LastUIName.empty()) record->ui_name_last = LastUIName;
    OnNewEvent(*record);
}

// The duration and the mode are accepted but not used: ui_close has ui_name as its one property.
void ReportManager::NewReportCloseUI(const std::string& UIName, std::int32_t, const std::string&) {
    if (!isUseNewReport()) return;
    auto record = GetNewReportJsonData<ui_close>(true, false);
    record->ui_name = UIName;
    OnNewEvent(*record);
}

// The common path of the guide events. The caller picks the record type and the stored list of
// counters, which comes by reference so that the increment lands in the cash data itself.
template <class T>
void ReportManager::NewReportGuide(std::int32_t guide_id, const std::string& guideModule,
                                   std::int32_t mode_level, std::vector<GuideCashData>& counters) {
    // Returns before the count is touched, so guides met while only the old style is on are not
    // counted.
    if (!isUseNewReport()) return;
    auto record = GetNewReportJsonData<T>(true, false);
    GuideCashData* counter = CashData::GetGuideCashData(guide_id, &counters);
    // Raised before the record is filled, so the reported count includes this event: a stored 2
    // goes out as 3.
    ++counter->count;
    // The id is a text property, so guide 5 is written as the string 5.
    record->guide_id = std::to_string(guide_id);
    record->guide_count = counter->count;
    record->mode_name = guideModule;
    record->mode_level = mode_level;
    OnNewEvent(*record);
    // Saved after each event, so that the next run goes on from this count.
    CashDataUtility::SaveCashData();
}

// Starts have a list of their own, so their count runs separately from that of the completions.
void ReportManager::NewReportGuideStart(std::int32_t guide_id, const std::string& guideModule,
                                        std::int32_t mode_level) {
    NewReportGuide<guide_start>(guide_id, guideModule, mode_level,
                                CashDataUtility::SDKCashData().StartguideCount);
}
void ReportManager::NewReportGuideComplete(std::int32_t guide_id, const std::string& guideModule,
                                           std::int32_t mode_level) {
    NewReportGuide<guide_complete>(guide_id, guideModule, mode_level,
                                   CashDataUtility::SDKCashData().CompleteguideCount);
}
void ReportManager::NewReportGuideSkip(std::int32_t guide_id, const std::string& guideModule,
                                       std::int32_t mode_level) {
    NewReportGuide<guide_skip>(guide_id, guideModule, mode_level,
                               CashDataUtility::SDKCashData().CompleteguideCount);
}

// The common path of the seven video events. T needs video_name, mode_level and mode_name; the
// other properties of the video list stay cleared.
template <class T>
void ReportManager::NewReportVideo(const std::string& video_name) {
    if (!isUseNewReport()) return;
    auto record = GetNewReportJsonData<T>(true, false);
    record->video_name = video_name;
    // The static level of the last new-style start, which is 0 until one has been sent.
    record->mode_level = mode_Level;
    record->mode_name = ModeName();
    OnNewEvent(*record);
}

// This and the six wrappers after it choose the event by the record type alone. The template's
// body is in this source file, so a further video event needs its wrapper here too.
void ReportManager::NewReportVideoUnable(const std::string& video_name) {
    NewReportVideo<video_unable>(video_name);
}
void ReportManager::NewReportVideoNoAds(const std::string& video_name) {
    NewReportVideo<video_noAds>(video_name);
}
void ReportManager::NewReportVideoShow(const std::string& video_name) {
    NewReportVideo<video_show>(video_name);
}
void ReportManager::NewReportVideoClick(const std::string& video_name) {
    NewReportVideo<video_click>(video_name);
}
void ReportManager::NewReportVideoSuccess(const std::string& video_name) {
    NewReportVideo<video_success>(video_name);
}
void ReportManager::NewReportVideoFail(const std::string& video_name) {
    NewReportVideo<video_fail>(video_name);
}
void ReportManager::NewReportVideoPlay(const std::string& video_name) {
    NewReportVideo<video_play>(video_name);
}

// Skin and task records go out as the caller filled them; their property lists have no mode to
// add.
void ReportManager::NewReportSkinUnlock(skin_unlock* record) {
    if (record && isUseNewReport()) OnNewEvent(*record);
}
void ReportManager::NewReportSkinUse(skin_use* record) {
    if (record && isUseNewReport()) OnNewEvent(*record);
}
void ReportManager::NewReportTaskGet(task_get* record) {
    if (record && isUseNewReport()) OnNewEvent(*record);
}
void ReportManager::NewReportTaskComplete(task_complete* record) {
    if (record && isUseNewReport()) OnNewEvent(*record);
}
void ReportManager::NewReportTaskRefresh(task_refresh* record) {
    if (record && isUseNewReport()) OnNewEvent(*record);
}

void ReportManager::NewReportPayShow(const Records* pay_show) {
    if (!isUseNewReport()) return;
    // A null array is warned about, an empty one sends nothing, and a null element is skipped
    // without stopping the rest.
    if (!pay_show) {
        framework::CLog::Warning("上报：payShow数据为null");
        return;
    }
    for (const auto& record : *pay_show)
        if (record) OnNewEvent(*record);
}

void ReportManager::NewReportGameLevelTime(level_gaming* record) {
    if (!record || !isUseNewReport()) return;
    // Overwrites whatever mode the caller had put in the record.
    record->mode_name = ModeName();
    OnNewEvent(*record);
}

// Makes no style check, since OnNewEvent applies it; the caller's record therefore gets the mode
// name in the old style as well.
template <class T>
void ReportManager::SendWithMode(T* record) {
    if (!record) return;
    record->mode_name = ModeName();
    OnNewEvent(*record);
}

// For the W entries of the header's list. The record class must have a mode_name property, or the
// expansion does not compile; tools_unlock, for one, has none and is a P entry.
#define QUELLMOOR_REPORT_WITH_MODE(name)                 \
    void ReportManager::NewReport_##name(name* record) { \
        SendWithMode(record);                            \
    }
#define QUELLMOOR_REPORT_AS_PASSED(name)                 \
    void ReportManager::NewReport_##name(name* record) { \
        if (record) OnNewEvent(*record);                 \
    }
// Defines what the header declares from the same list: W(item_get) becomes NewReport_item_get
// calling SendWithMode, and P(login_sdk) becomes NewReport_login_sdk sending the record unchanged.
// A new entry in the list needs no edit here.
QUELLMOOR_REPORT_PASSED_OPERATIONS(QUELLMOOR_REPORT_WITH_MODE, QUELLMOOR_REPORT_AS_PASSED)
#undef QUELLMOOR_REPORT_WITH_MODE
#undef QUELLMOOR_REPORT_AS_PASSED

}  // namespace sdk
