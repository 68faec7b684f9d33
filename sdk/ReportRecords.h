#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/NewReportJsonPropertiesBase.h"

// The records of the new analytics events, one class per event; the class name is the event key. Each
// property list is declared once (F(kind, name) for each property, in JSON order) and gives the members and
// the visit that writes and clears them.

#define QM_REPORT_MEMBER_Text(name) std::string name;
#define QM_REPORT_MEMBER_Int(name) std::optional<std::int32_t> name;
#define QM_REPORT_MEMBER(kind, name) QM_REPORT_MEMBER_##kind(name)
#define QM_REPORT_VISIT(kind, name) visit(#name, name);

#define QM_REPORT_RECORD(Name, PROPERTIES)              \
    class Name final : public ReportRecord<Name> {      \
    public:                                             \
        static constexpr const char* kEventKey = #Name; \
        PROPERTIES(QM_REPORT_MEMBER)                    \
        template <class V>                              \
        void VisitProperties(V&& visit) {               \
            PROPERTIES(QM_REPORT_VISIT)                 \
        }                                               \
        template <class V>                              \
        void VisitProperties(V&& visit) const {         \
            PROPERTIES(QM_REPORT_VISIT)                 \
        }                                               \
    };

// clang-format off
// Property groups shared by many events.
#define QM_REPORT_MODE_BLOCK(F) \
    F(Int, mode_difficulty) F(Int, mode_maxscore) F(Int, mode_startnum) F(Int, mode_currentnum) \
    F(Int, mode_maxnum) F(Text, mode_level_name) F(Int, mode_level_error) F(Text, mode_level_skin) \
    F(Text, mode_level_answer) F(Int, mode_level_progress) F(Int, mode_level_score)
#define QM_REPORT_ACTIVITY_NAMES(F) \
    F(Text, activity_name) F(Text, activity_mode1) F(Text, activity_mode2) F(Text, activity_mode3) \
    F(Text, activity_param1) F(Text, activity_param2) F(Text, activity_param3)
#define QM_REPORT_ACTIVITY_STEPS(F) \
    F(Int, activity_step_old) F(Int, activity_step_old2) F(Int, activity_step_old3)
#define QM_REPORT_ACTIVITY_BLOCK(F) \
    QM_REPORT_ACTIVITY_NAMES(F) QM_REPORT_ACTIVITY_STEPS(F) F(Text, activity_mode) \
    F(Text, activity_param)
#define QM_REPORT_DEVELOP_BLOCK(F) \
    F(Text, develop_type) F(Text, develop_type2) F(Text, develop_type3) F(Text, develop_name) \
    F(Int, develop_lv)

// Property lists of the events.
#define QM_REPORT_SKU(F) F(Text, sku)
#define QM_REPORT_GAME_SORT(F) F(Text, game_sort)
#define QM_REPORT_RES(F) F(Text, gameres_name)
#define QM_REPORT_RES_OVER(F) F(Text, gameres_name) F(Int, _duration)
#define QM_REPORT_RES_FAIL(F) F(Text, gameres_name) F(Int, _duration) F(Text, _case)
#define QM_REPORT_START_FIRST(F) F(Int, game_total)
#define QM_REPORT_START(F) F(Text, game_name_last)
#define QM_REPORT_GAMING(F) F(Int, _duration)
#define QM_REPORT_MODE_COUNTS(F) \
    F(Int, mode_difficulty) F(Int, mode_maxscore) F(Int, mode_startnum) F(Int, mode_currentnum) \
    F(Int, mode_maxnum)
#define QM_REPORT_MODE_START(F) F(Text, mode_name) QM_REPORT_MODE_COUNTS(F)
#define QM_REPORT_MODE_GAMING(F) F(Text, mode_name) F(Int, _duration) QM_REPORT_MODE_COUNTS(F)
#define QM_REPORT_GAME(F) \
    F(Text, mode_name) F(Int, mode_level) QM_REPORT_MODE_BLOCK(F) QM_REPORT_ACTIVITY_BLOCK(F)
#define QM_REPORT_LEVEL(F) \
    F(Text, mode_name) F(Int, mode_level) F(Int, _duration) QM_REPORT_MODE_BLOCK(F) \
    QM_REPORT_ACTIVITY_BLOCK(F)
#define QM_REPORT_LOAD_FAIL(F) \
    F(Text, mode_name) F(Int, mode_level) F(Int, _duration) F(Text, _case) QM_REPORT_MODE_BLOCK(F) \
    QM_REPORT_ACTIVITY_BLOCK(F)
#define QM_REPORT_ACTIVITY(F) \
    QM_REPORT_ACTIVITY_NAMES(F) F(Text, activity_mode) F(Text, activity_param) \
    F(Text, activity_father_name)
#define QM_REPORT_ACTIVITY_TAIL(F) \
    F(Text, activity_mode) F(Text, activity_param) F(Text, activity_father_name)
#define QM_REPORT_ACTIVITY_START(F) \
    QM_REPORT_ACTIVITY_NAMES(F) QM_REPORT_ACTIVITY_STEPS(F) F(Text, mode_name) F(Int, mode_level) \
    QM_REPORT_ACTIVITY_TAIL(F)
#define QM_REPORT_ACTIVITY_SUCCESS(F) \
    QM_REPORT_ACTIVITY_NAMES(F) QM_REPORT_ACTIVITY_STEPS(F) F(Int, activity_step_new) \
    F(Int, activity_step_new2) F(Int, activity_step_new3) F(Text, mode_name) F(Int, mode_level) \
    QM_REPORT_ACTIVITY_TAIL(F)
#define QM_REPORT_ACTIVITY_REWARD(F) \
    QM_REPORT_ACTIVITY_NAMES(F) QM_REPORT_ACTIVITY_STEPS(F) F(Text, economy_type) \
    QM_REPORT_ACTIVITY_TAIL(F)
#define QM_REPORT_TASK(F) F(Text, task_type) F(Text, task_name)
#define QM_REPORT_GUIDE(F) F(Text, guide_id) F(Int, guide_count) F(Text, mode_name) F(Int, mode_level)
#define QM_REPORT_DEVELOP(F) \
    F(Text, develop_name) F(Text, develop_type) F(Text, develop_type2) F(Text, develop_type3) \
    F(Int, develop_lv) F(Text, economy_type) F(Text, develop_cost)
#define QM_REPORT_SKIN(F) F(Text, skin_name)
#define QM_REPORT_ITEM_HEAD(F) \
    F(Int, item_id) F(Text, item_game) F(Int, item_type1) F(Int, item_type2) F(Int, item_type3)
#define QM_REPORT_ITEM_TAIL(F) \
    F(Text, mode_name) F(Int, mode_level) QM_REPORT_ACTIVITY_NAMES(F) QM_REPORT_ACTIVITY_STEPS(F) \
    QM_REPORT_DEVELOP_BLOCK(F) F(Text, activity_mode) F(Text, activity_param)
#define QM_REPORT_ITEM_GET(F) \
    QM_REPORT_ITEM_HEAD(F) F(Int, item_number) F(Int, item_count) F(Text, economy_type) \
    QM_REPORT_ITEM_TAIL(F)
#define QM_REPORT_ITEM_COST(F) \
    QM_REPORT_ITEM_HEAD(F) F(Int, item_number) F(Int, item_count) QM_REPORT_ITEM_TAIL(F)
#define QM_REPORT_ITEM_USE(F) QM_REPORT_ITEM_HEAD(F) F(Text, economy_type) QM_REPORT_ITEM_TAIL(F)
#define QM_REPORT_TOOLS(F) F(Text, tools_name)
#define QM_REPORT_TOOLS_FAIL(F) \
    F(Text, tools_name) F(Int, tools_usetimes) F(Text, _case) F(Text, mode_name) F(Int, mode_level)
#define QM_REPORT_TOOLS_USE(F) \
    F(Text, tools_name) F(Int, tools_usetimes) F(Text, tools_cost) F(Text, mode_name) F(Int, mode_level)
#define QM_REPORT_UI_OPEN(F) F(Text, ui_name) F(Text, ui_name_last)
#define QM_REPORT_UI_CLOSE(F) F(Text, ui_name)
#define QM_REPORT_ELEMENT(F) \
    F(Text, ui_name) F(Text, element_type) F(Text, element_name) F(Text, mode_name) F(Int, mode_level)
#define QM_REPORT_VIDEO(F) \
    F(Text, video_name) F(Text, video_param1) F(Text, video_param2) F(Text, mode_name) \
    F(Int, mode_level) QM_REPORT_ACTIVITY_NAMES(F) QM_REPORT_ACTIVITY_STEPS(F) \
    QM_REPORT_DEVELOP_BLOCK(F) F(Text, activity_mode) F(Text, activity_param)
#define QM_REPORT_LOGIN(F) F(Text, login_uid)
#define QM_REPORT_LOGIN_FSM(F) F(Text, login_uid) F(Text, login_fsmname)
#define QM_REPORT_LOGIN_SDK(F) F(Text, login_uid) F(Int, login_result) F(Text, login_errormsg)
#define QM_REPORT_LOGIN_START_SERVER(F) F(Text, login_uid) F(Text, login_usreid)
#define QM_REPORT_LOGIN_SERVER(F) \
    F(Text, login_uid) F(Int, login_result) F(Text, login_errormsg) F(Int, login_isnewplayer) \
    F(Int, login_isnewdevice)
#define QM_REPORT_LOGIN_START_SYN(F) F(Text, login_uid) F(Int, login_isfocusupdate) F(Int, login_isnewplayer)
#define QM_REPORT_LOGIN_CHANGE_USER(F) F(Text, login_uid) F(Text, login_lastuid)
#define QM_REPORT_LOGIN_KEYS(F) F(Text, login_uid) F(Text, login_keys)
#define QM_REPORT_LOGIN_HTTP_ERROR(F) F(Text, login_uid) F(Int, login_errorcode)
// clang-format on

namespace sdk {

QM_REPORT_RECORD(pay_show, QM_REPORT_SKU)
QM_REPORT_RECORD(game_ui_sort, QM_REPORT_GAME_SORT)
QM_REPORT_RECORD(res_downloadstart, QM_REPORT_RES)
QM_REPORT_RECORD(res_downloadover, QM_REPORT_RES_OVER)
QM_REPORT_RECORD(res_downloadfail, QM_REPORT_RES_FAIL)
QM_REPORT_RECORD(res_read_fail, QM_REPORT_RES_FAIL)
QM_REPORT_RECORD(start_first, QM_REPORT_START_FIRST)
QM_REPORT_RECORD(start, QM_REPORT_START)
QM_REPORT_RECORD(gaming, QM_REPORT_GAMING)
QM_REPORT_RECORD(mode_start, QM_REPORT_MODE_START)
QM_REPORT_RECORD(mode_gaming, QM_REPORT_MODE_GAMING)
QM_REPORT_RECORD(game_unlock, QM_REPORT_GAME)
QM_REPORT_RECORD(game_loadstart, QM_REPORT_GAME)
QM_REPORT_RECORD(game_loadover, QM_REPORT_LEVEL)
QM_REPORT_RECORD(game_loadfail, QM_REPORT_LOAD_FAIL)
QM_REPORT_RECORD(game_start, QM_REPORT_GAME)
QM_REPORT_RECORD(level_gaming, QM_REPORT_LEVEL)
QM_REPORT_RECORD(game_foreground, QM_REPORT_LEVEL)
QM_REPORT_RECORD(game_background, QM_REPORT_LEVEL)
QM_REPORT_RECORD(game_pause, QM_REPORT_LEVEL)
QM_REPORT_RECORD(game_continue, QM_REPORT_LEVEL)
QM_REPORT_RECORD(game_quit, QM_REPORT_LEVEL)
QM_REPORT_RECORD(game_progress, QM_REPORT_LEVEL)
QM_REPORT_RECORD(game_foul, QM_REPORT_LEVEL)
QM_REPORT_RECORD(game_revive, QM_REPORT_LEVEL)
QM_REPORT_RECORD(game_skip, QM_REPORT_LEVEL)
QM_REPORT_RECORD(game_fail, QM_REPORT_LEVEL)
QM_REPORT_RECORD(game_complete, QM_REPORT_LEVEL)
QM_REPORT_RECORD(game_draw, QM_REPORT_LEVEL)
QM_REPORT_RECORD(activity_warmup, QM_REPORT_ACTIVITY)
QM_REPORT_RECORD(activity_unlock, QM_REPORT_ACTIVITY)
QM_REPORT_RECORD(activity_enter, QM_REPORT_ACTIVITY)
QM_REPORT_RECORD(activity_complete, QM_REPORT_ACTIVITY)
QM_REPORT_RECORD(activity_start, QM_REPORT_ACTIVITY_START)
QM_REPORT_RECORD(activity_fail, QM_REPORT_ACTIVITY_START)
QM_REPORT_RECORD(activity_reset, QM_REPORT_ACTIVITY_START)
QM_REPORT_RECORD(activity_giveup, QM_REPORT_ACTIVITY_START)
QM_REPORT_RECORD(activity_success, QM_REPORT_ACTIVITY_SUCCESS)
QM_REPORT_RECORD(activity_reward, QM_REPORT_ACTIVITY_REWARD)
QM_REPORT_RECORD(task_get, QM_REPORT_TASK)
QM_REPORT_RECORD(task_complete, QM_REPORT_TASK)
QM_REPORT_RECORD(task_refresh, QM_REPORT_TASK)
QM_REPORT_RECORD(guide_start, QM_REPORT_GUIDE)
QM_REPORT_RECORD(guide_skip, QM_REPORT_GUIDE)
QM_REPORT_RECORD(guide_complete, QM_REPORT_GUIDE)
QM_REPORT_RECORD(develop_trail, QM_REPORT_DEVELOP)
QM_REPORT_RECORD(develop_unlock, QM_REPORT_DEVELOP)
QM_REPORT_RECORD(develop_levelup, QM_REPORT_DEVELOP)
QM_REPORT_RECORD(develop_use, QM_REPORT_DEVELOP)
QM_REPORT_RECORD(skin_unlock, QM_REPORT_SKIN)
QM_REPORT_RECORD(skin_use, QM_REPORT_SKIN)
QM_REPORT_RECORD(item_get, QM_REPORT_ITEM_GET)
QM_REPORT_RECORD(item_cost, QM_REPORT_ITEM_COST)
QM_REPORT_RECORD(item_use, QM_REPORT_ITEM_USE)
QM_REPORT_RECORD(tools_unlock, QM_REPORT_TOOLS)
QM_REPORT_RECORD(tools_fail, QM_REPORT_TOOLS_FAIL)
QM_REPORT_RECORD(tools_use, QM_REPORT_TOOLS_USE)
QM_REPORT_RECORD(ui_open, QM_REPORT_UI_OPEN)
QM_REPORT_RECORD(ui_close, QM_REPORT_UI_CLOSE)
QM_REPORT_RECORD(element_use, QM_REPORT_ELEMENT)
QM_REPORT_RECORD(element_result, QM_REPORT_ELEMENT)
QM_REPORT_RECORD(video_unable, QM_REPORT_VIDEO)
QM_REPORT_RECORD(video_noAds, QM_REPORT_VIDEO)
QM_REPORT_RECORD(video_show, QM_REPORT_VIDEO)
QM_REPORT_RECORD(video_click, QM_REPORT_VIDEO)
QM_REPORT_RECORD(video_play, QM_REPORT_VIDEO)
QM_REPORT_RECORD(video_success, QM_REPORT_VIDEO)
QM_REPORT_RECORD(video_fail, QM_REPORT_VIDEO)
QM_REPORT_RECORD(login_register, QM_REPORT_LOGIN)
QM_REPORT_RECORD(login_bind, QM_REPORT_LOGIN)
QM_REPORT_RECORD(login_request, QM_REPORT_LOGIN)
QM_REPORT_RECORD(login_success, QM_REPORT_LOGIN)
QM_REPORT_RECORD(login_fail, QM_REPORT_LOGIN)
QM_REPORT_RECORD(login_enterfsm, QM_REPORT_LOGIN_FSM)
QM_REPORT_RECORD(login_leavefsm, QM_REPORT_LOGIN_FSM)
QM_REPORT_RECORD(login_sdk, QM_REPORT_LOGIN_SDK)
QM_REPORT_RECORD(login_startserver, QM_REPORT_LOGIN_START_SERVER)
QM_REPORT_RECORD(login_server, QM_REPORT_LOGIN_SERVER)
QM_REPORT_RECORD(login_startsyndata, QM_REPORT_LOGIN_START_SYN)
QM_REPORT_RECORD(login_SynDatachangeuser, QM_REPORT_LOGIN_CHANGE_USER)
QM_REPORT_RECORD(login_focusupdate, QM_REPORT_LOGIN)
QM_REPORT_RECORD(login_focusupload, QM_REPORT_LOGIN)
QM_REPORT_RECORD(login_synData_needUpdateData, QM_REPORT_LOGIN_KEYS)
QM_REPORT_RECORD(login_syndata_needuploaddata, QM_REPORT_LOGIN_KEYS)
QM_REPORT_RECORD(login_syndata_actionsuccess, QM_REPORT_LOGIN)
QM_REPORT_RECORD(login_syndata_fsmsuccess, QM_REPORT_LOGIN)
QM_REPORT_RECORD(login_nethttperror, QM_REPORT_LOGIN_HTTP_ERROR)
QM_REPORT_RECORD(login_download_request, QM_REPORT_LOGIN)
QM_REPORT_RECORD(login_download_success, QM_REPORT_LOGIN)
QM_REPORT_RECORD(login_download_fail, QM_REPORT_LOGIN)
QM_REPORT_RECORD(login_upload_request, QM_REPORT_LOGIN)
QM_REPORT_RECORD(login_upload_success, QM_REPORT_LOGIN)
QM_REPORT_RECORD(login_upload_fail, QM_REPORT_LOGIN)

}  // namespace sdk
