/*
 * Generates the data classes of the analytics events from macro lists. A list takes a macro F and
 * applies it to each pair of kind and name, so the same list expands into the members and into the
 * calls that visit them. Shared groups are nested into the lists of the events, and the lines at
 * the end tie each class name to a list. ReportManager keeps one record per kEventKey, fills its
 * members and sends it, and code that goes through the properties does so by VisitProperties, in
 * list order. The lists must therefore be defined before the record lines that expand them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/NewReportJsonPropertiesBase.h"

// The records of the new analytics events, one class per event; the class name is the event key. Each
// property list is declared once (F(kind, name) for each property, in JSON order) and gives the members and
// the visit that writes and clears them.

#define QUELLMOOR_REPORT_MEMBER_Text(name) std::string name;
// An optional, so that an unset number differs from 0. The level events depend on it: they fall
// back to the caller's level id when mode_level holds no value. A text has no such state beyond
// being empty.
#define QUELLMOOR_REPORT_MEMBER_Int(name) std::optional<std::int32_t> name;
// Pastes the kind onto the macro name: F(Int, mode_level) becomes an optional 32-bit mode_level
// and F(Text, sku) a string sku. A new kind needs a member macro of its own.
#define QUELLMOOR_REPORT_MEMBER(kind, name) QUELLMOOR_REPORT_MEMBER_##kind(name)
// Hands the visitor the member's name as text with the member itself, as in visit("sku", sku). The
// kind is dropped, so a visitor has to tell texts from numbers by the argument's type. Renaming a
// member changes the name that visitors receive.
#define QUELLMOOR_REPORT_VISIT(kind, name) visit(#name, name);

// PROPERTIES is passed as a bare macro name and called three times: once for the members and once
// in each visit. The non-const visit lets a visitor change the members, the const one only read
// them. kEventKey is the class name as text and the key of the manager's cache, whose static cast
// back to T is right because one key belongs to one class.
#define QUELLMOOR_REPORT_RECORD(Name, PROPERTIES)       \
    class Name final : public ReportRecord<Name> {      \
    public:                                             \
        static constexpr const char* kEventKey = #Name; \
        PROPERTIES(QUELLMOOR_REPORT_MEMBER)             \
        template <class V>                              \
        void VisitProperties(V&& visit) {               \
            PROPERTIES(QUELLMOOR_REPORT_VISIT)          \
        }                                               \
        template <class V>                              \
        void VisitProperties(V&& visit) const {         \
            PROPERTIES(QUELLMOOR_REPORT_VISIT)          \
        }                                               \
    };

// clang-format off
// Property groups shared by many events.
#define QUELLMOOR_REPORT_MODE_BLOCK(F) \
    F(Int, mode_difficulty) F(Int, mode_maxscore) F(Int, mode_startnum) F(Int, mode_currentnum) \
    F(Int, mode_maxnum) F(Text, mode_level_name) F(Int, mode_level_error) F(Text, mode_level_skin) \
    F(Text, mode_level_answer) F(Int, mode_level_progress) F(Int, mode_level_score)
// Kept apart from the steps, because some events take the names without the steps and others put
// properties between the two.
#define QUELLMOOR_REPORT_ACTIVITY_NAMES(F) \
    F(Text, activity_name) F(Text, activity_mode1) F(Text, activity_mode2) F(Text, activity_mode3) \
    F(Text, activity_param1) F(Text, activity_param2) F(Text, activity_param3)
// The old steps; activity_success puts its new ones straight after them.
#define QUELLMOOR_REPORT_ACTIVITY_STEPS(F) \
    F(Int, activity_step_old) F(Int, activity_step_old2) F(Int, activity_step_old3)
// For the level and game lists. The mode and the parameter follow the steps here, so a list that
// wants something in between spells out the parts instead.
#define QUELLMOOR_REPORT_ACTIVITY_BLOCK(F) \
    QUELLMOOR_REPORT_ACTIVITY_NAMES(F) QUELLMOOR_REPORT_ACTIVITY_STEPS(F) F(Text, activity_mode) \
    F(Text, activity_param)
// Embedded in the item and video lists. The types come before the name, unlike in the develop
// events' own list, so exchanging the two would reorder the JSON.
#define QUELLMOOR_REPORT_DEVELOP_BLOCK(F) \
    F(Text, develop_type) F(Text, develop_type2) F(Text, develop_type3) F(Text, develop_name) \
    F(Int, develop_lv)

// Property lists of the events.
#define QUELLMOOR_REPORT_SKU(F) F(Text, sku)
#define QUELLMOOR_REPORT_GAME_SORT(F) F(Text, game_sort)
#define QUELLMOOR_REPORT_RES(F) F(Text, gameres_name)
// The download list plus the time taken; the failure list below adds a cause after that.
#define QUELLMOOR_REPORT_RES_OVER(F) F(Text, gameres_name) F(Int, _duration)
// Shared by the failed download and the failed read.
#define QUELLMOOR_REPORT_RES_FAIL(F) F(Text, gameres_name) F(Int, _duration) F(Text, _case)
// StartMineGame puts the number of different games played so far here.
#define QUELLMOOR_REPORT_START_FIRST(F) F(Int, game_total)
// The game started before this one, taken from the stored global data.
#define QUELLMOOR_REPORT_START(F) F(Text, game_name_last)
// The length of one timer step in seconds, not the time since the start, so a receiver has to add
// the events up.
#define QUELLMOOR_REPORT_GAMING(F) F(Int, _duration)
// The same five numbers that open the mode block, without its level properties, because these
// events concern a mode and not a level.
#define QUELLMOOR_REPORT_MODE_COUNTS(F) \
    F(Int, mode_difficulty) F(Int, mode_maxscore) F(Int, mode_startnum) F(Int, mode_currentnum) \
    F(Int, mode_maxnum)
// StartGameModel fills just the mode name; the five numbers stay unset in the record it sends.
#define QUELLMOOR_REPORT_MODE_START(F) F(Text, mode_name) QUELLMOOR_REPORT_MODE_COUNTS(F)
// One step of mode time in seconds, filled by SendModelPlayTime, which leaves the five numbers
// unset too.
#define QUELLMOOR_REPORT_MODE_GAMING(F) F(Text, mode_name) F(Int, _duration) QUELLMOOR_REPORT_MODE_COUNTS(F)
// For the events at the beginning of a level, which have no duration yet: unlock, load start and
// game start. It comes to 25 properties: 2 of its own, 11 from the mode block and 12 from the
// activity block.
#define QUELLMOOR_REPORT_GAME(F) \
    F(Text, mode_name) F(Int, mode_level) QUELLMOOR_REPORT_MODE_BLOCK(F) QUELLMOOR_REPORT_ACTIVITY_BLOCK(F)
// The game list with a duration after the level, 26 properties in all. Most events within a level
// and at its end share it, so a property added here appears in every one of them.
#define QUELLMOOR_REPORT_LEVEL(F) \
    F(Text, mode_name) F(Int, mode_level) F(Int, _duration) QUELLMOOR_REPORT_MODE_BLOCK(F) \
    QUELLMOOR_REPORT_ACTIVITY_BLOCK(F)
// The level list with a cause after the duration. It is written out in full because the cause sits
// in front of the nested blocks.
#define QUELLMOOR_REPORT_LOAD_FAIL(F) \
    F(Text, mode_name) F(Int, mode_level) F(Int, _duration) F(Text, _case) QUELLMOOR_REPORT_MODE_BLOCK(F) \
    QUELLMOOR_REPORT_ACTIVITY_BLOCK(F)
// For events about an activity as a whole: no steps and no mode name, so these are passed on
// without the current mode being filled in.
#define QUELLMOOR_REPORT_ACTIVITY(F) \
    QUELLMOOR_REPORT_ACTIVITY_NAMES(F) F(Text, activity_mode) F(Text, activity_param) \
    F(Text, activity_father_name)
// Closes the lists of the activity events that carry steps.
#define QUELLMOOR_REPORT_ACTIVITY_TAIL(F) \
    F(Text, activity_mode) F(Text, activity_param) F(Text, activity_father_name)
// Used by start, fail, reset and give-up. It includes mode_name because the manager writes the
// current mode into these records before sending.
#define QUELLMOOR_REPORT_ACTIVITY_START(F) \
    QUELLMOOR_REPORT_ACTIVITY_NAMES(F) QUELLMOOR_REPORT_ACTIVITY_STEPS(F) F(Text, mode_name) F(Int, mode_level) \
    QUELLMOOR_REPORT_ACTIVITY_TAIL(F)
// The start list with three new steps after the three old ones, so that one event shows the
// progress from old to new: for example activity_step_old 3 with activity_step_new 4.
#define QUELLMOOR_REPORT_ACTIVITY_SUCCESS(F) \
    QUELLMOOR_REPORT_ACTIVITY_NAMES(F) QUELLMOOR_REPORT_ACTIVITY_STEPS(F) F(Int, activity_step_new) \
    F(Int, activity_step_new2) F(Int, activity_step_new3) F(Text, mode_name) F(Int, mode_level) \
    QUELLMOOR_REPORT_ACTIVITY_TAIL(F)
// Has an economy type where the start list has the mode and level. Without mode_name the record
// must stay among the operations that pass it on as it is.
#define QUELLMOOR_REPORT_ACTIVITY_REWARD(F) \
    QUELLMOOR_REPORT_ACTIVITY_NAMES(F) QUELLMOOR_REPORT_ACTIVITY_STEPS(F) F(Text, economy_type) \
    QUELLMOOR_REPORT_ACTIVITY_TAIL(F)
#define QUELLMOOR_REPORT_TASK(F) F(Text, task_type) F(Text, task_name)
// The id is a text although the guide methods take a number; NewReportGuide converts it. The count
// is the stored one, with the current event included.
#define QUELLMOOR_REPORT_GUIDE(F) F(Text, guide_id) F(Int, guide_count) F(Text, mode_name) F(Int, mode_level)
// Begins with the name and adds the economy type and the cost, which the develop block inside
// other events does not have.
#define QUELLMOOR_REPORT_DEVELOP(F) \
    F(Text, develop_name) F(Text, develop_type) F(Text, develop_type2) F(Text, develop_type3) \
    F(Int, develop_lv) F(Text, economy_type) F(Text, develop_cost)
#define QUELLMOOR_REPORT_SKIN(F) F(Text, skin_name)
// The item events share this head and the tail below and differ in what stands between them.
#define QUELLMOOR_REPORT_ITEM_HEAD(F) \
    F(Int, item_id) F(Text, item_game) F(Int, item_type1) F(Int, item_type2) F(Int, item_type3)
// Contains mode_name, which the three item events need because the manager fills it in for them.
#define QUELLMOOR_REPORT_ITEM_TAIL(F) \
    F(Text, mode_name) F(Int, mode_level) QUELLMOOR_REPORT_ACTIVITY_NAMES(F) QUELLMOOR_REPORT_ACTIVITY_STEPS(F) \
    QUELLMOOR_REPORT_DEVELOP_BLOCK(F) F(Text, activity_mode) F(Text, activity_param)
// Between head and tail: number, count and economy type.
#define QUELLMOOR_REPORT_ITEM_GET(F) \
    QUELLMOOR_REPORT_ITEM_HEAD(F) F(Int, item_number) F(Int, item_count) F(Text, economy_type) \
    QUELLMOOR_REPORT_ITEM_TAIL(F)
// As for getting an item, but without the economy type.
#define QUELLMOOR_REPORT_ITEM_COST(F) \
    QUELLMOOR_REPORT_ITEM_HEAD(F) F(Int, item_number) F(Int, item_count) QUELLMOOR_REPORT_ITEM_TAIL(F)
// The reverse of the cost list: an economy type, but neither number nor count.
#define QUELLMOOR_REPORT_ITEM_USE(F) QUELLMOOR_REPORT_ITEM_HEAD(F) F(Text, economy_type) QUELLMOOR_REPORT_ITEM_TAIL(F)
#define QUELLMOOR_REPORT_TOOLS(F) F(Text, tools_name)
// The failure has a cause in the place where the use list below has a cost; the rest is the same.
#define QUELLMOOR_REPORT_TOOLS_FAIL(F) \
    F(Text, tools_name) F(Int, tools_usetimes) F(Text, _case) F(Text, mode_name) F(Int, mode_level)
#define QUELLMOOR_REPORT_TOOLS_USE(F) \
    F(Text, tools_name) F(Int, tools_usetimes) F(Text, tools_cost) F(Text, mode_name) F(Int, mode_level)
// NewReportOpenUI sets the last interface only when there was one; otherwise it stays empty.
#define QUELLMOOR_REPORT_UI_OPEN(F) F(Text, ui_name) F(Text, ui_name_last)
#define QUELLMOOR_REPORT_UI_CLOSE(F) F(Text, ui_name)
// Use and result of an element have the same properties, so the class name alone tells the two
// events apart.
#define QUELLMOOR_REPORT_ELEMENT(F) \
    F(Text, ui_name) F(Text, element_type) F(Text, element_name) F(Text, mode_name) F(Int, mode_level)
// Common to the seven video events. The manager fills the video name, the mode and the level; the
// two parameters and the activity and develop groups are left cleared on that path.
#define QUELLMOOR_REPORT_VIDEO(F) \
    F(Text, video_name) F(Text, video_param1) F(Text, video_param2) F(Text, mode_name) \
    F(Int, mode_level) QUELLMOOR_REPORT_ACTIVITY_NAMES(F) QUELLMOOR_REPORT_ACTIVITY_STEPS(F) \
    QUELLMOOR_REPORT_DEVELOP_BLOCK(F) F(Text, activity_mode) F(Text, activity_param)
// The plain login list, also used by the upload and download events that need no more than the
// uid. The other login lists start with the same property.
#define QUELLMOOR_REPORT_LOGIN(F) F(Text, login_uid)
#define QUELLMOOR_REPORT_LOGIN_FSM(F) F(Text, login_uid) F(Text, login_fsmname)
// The result is a number, since the lists know no kind but Text and Int; the server list below
// holds its new-player and new-device properties as numbers too.
#define QUELLMOOR_REPORT_LOGIN_SDK(F) F(Text, login_uid) F(Int, login_result) F(Text, login_errormsg)
#define QUELLMOOR_REPORT_LOGIN_START_SERVER(F) F(Text, login_uid) F(Text, login_usreid)
#define QUELLMOOR_REPORT_LOGIN_SERVER(F) \
    F(Text, login_uid) F(Int, login_result) F(Text, login_errormsg) F(Int, login_isnewplayer) \
    F(Int, login_isnewdevice)
#define QUELLMOOR_REPORT_LOGIN_START_SYN(F) F(Text, login_uid) F(Int, login_isfocusupdate) F(Int, login_isnewplayer)
#define QUELLMOOR_REPORT_LOGIN_CHANGE_USER(F) F(Text, login_uid) F(Text, login_lastuid)
// Shared by the two synchronisation events that name the data to be updated or uploaded.
#define QUELLMOOR_REPORT_LOGIN_KEYS(F) F(Text, login_uid) F(Text, login_keys)
#define QUELLMOOR_REPORT_LOGIN_HTTP_ERROR(F) F(Text, login_uid) F(Int, login_errorcode)
// clang-format on

namespace sdk {

// The first argument is at once the class name and the event key, so a rename here changes the
// event that is sent. Records with the same list are still separate types: a game_fail cannot be
// passed where a game_complete is expected. A new event needs a line here, and also an entry in
// the header's operation list if the manager is merely to pass it on; under W it must have
// mode_name.
QUELLMOOR_REPORT_RECORD(pay_show, QUELLMOOR_REPORT_SKU)
QUELLMOOR_REPORT_RECORD(game_ui_sort, QUELLMOOR_REPORT_GAME_SORT)
QUELLMOOR_REPORT_RECORD(res_downloadstart, QUELLMOOR_REPORT_RES)
QUELLMOOR_REPORT_RECORD(res_downloadover, QUELLMOOR_REPORT_RES_OVER)
QUELLMOOR_REPORT_RECORD(res_downloadfail, QUELLMOOR_REPORT_RES_FAIL)
QUELLMOOR_REPORT_RECORD(res_read_fail, QUELLMOOR_REPORT_RES_FAIL)
QUELLMOOR_REPORT_RECORD(start_first, QUELLMOOR_REPORT_START_FIRST)
QUELLMOOR_REPORT_RECORD(start, QUELLMOOR_REPORT_START)
QUELLMOOR_REPORT_RECORD(gaming, QUELLMOOR_REPORT_GAMING)
QUELLMOOR_REPORT_RECORD(mode_start, QUELLMOOR_REPORT_MODE_START)
QUELLMOOR_REPORT_RECORD(mode_gaming, QUELLMOOR_REPORT_MODE_GAMING)
QUELLMOOR_REPORT_RECORD(game_unlock, QUELLMOOR_REPORT_GAME)
QUELLMOOR_REPORT_RECORD(game_loadstart, QUELLMOOR_REPORT_GAME)
QUELLMOOR_REPORT_RECORD(game_loadover, QUELLMOOR_REPORT_LEVEL)
QUELLMOOR_REPORT_RECORD(game_loadfail, QUELLMOOR_REPORT_LOAD_FAIL)
QUELLMOOR_REPORT_RECORD(game_start, QUELLMOOR_REPORT_GAME)
QUELLMOOR_REPORT_RECORD(level_gaming, QUELLMOOR_REPORT_LEVEL)
QUELLMOOR_REPORT_RECORD(game_foreground, QUELLMOOR_REPORT_LEVEL)
QUELLMOOR_REPORT_RECORD(game_background, QUELLMOOR_REPORT_LEVEL)
QUELLMOOR_REPORT_RECORD(game_pause, QUELLMOOR_REPORT_LEVEL)
QUELLMOOR_REPORT_RECORD(game_continue, QUELLMOOR_REPORT_LEVEL)
QUELLMOOR_REPORT_RECORD(game_quit, QUELLMOOR_REPORT_LEVEL)
QUELLMOOR_REPORT_RECORD(game_progress, QUELLMOOR_REPORT_LEVEL)
QUELLMOOR_REPORT_RECORD(game_foul, QUELLMOOR_REPORT_LEVEL)
QUELLMOOR_REPORT_RECORD(game_revive, QUELLMOOR_REPORT_LEVEL)
QUELLMOOR_REPORT_RECORD(game_skip, QUELLMOOR_REPORT_LEVEL)
QUELLMOOR_REPORT_RECORD(game_fail, QUELLMOOR_REPORT_LEVEL)
QUELLMOOR_REPORT_RECORD(game_complete, QUELLMOOR_REPORT_LEVEL)
QUELLMOOR_REPORT_RECORD(game_draw, QUELLMOOR_REPORT_LEVEL)
QUELLMOOR_REPORT_RECORD(activity_warmup, QUELLMOOR_REPORT_ACTIVITY)
QUELLMOOR_REPORT_RECORD(activity_unlock, QUELLMOOR_REPORT_ACTIVITY)
QUELLMOOR_REPORT_RECORD(activity_enter, QUELLMOOR_REPORT_ACTIVITY)
QUELLMOOR_REPORT_RECORD(activity_complete, QUELLMOOR_REPORT_ACTIVITY)
QUELLMOOR_REPORT_RECORD(activity_start, QUELLMOOR_REPORT_ACTIVITY_START)
QUELLMOOR_REPORT_RECORD(activity_fail, QUELLMOOR_REPORT_ACTIVITY_START)
QUELLMOOR_REPORT_RECORD(activity_reset, QUELLMOOR_REPORT_ACTIVITY_START)
QUELLMOOR_REPORT_RECORD(activity_giveup, QUELLMOOR_REPORT_ACTIVITY_START)
QUELLMOOR_REPORT_RECORD(activity_success, QUELLMOOR_REPORT_ACTIVITY_SUCCESS)
QUELLMOOR_REPORT_RECORD(activity_reward, QUELLMOOR_REPORT_ACTIVITY_REWARD)
QUELLMOOR_REPORT_RECORD(task_get, QUELLMOOR_REPORT_TASK)
QUELLMOOR_REPORT_RECORD(task_complete, QUELLMOOR_REPORT_TASK)
QUELLMOOR_REPORT_RECORD(task_refresh, QUELLMOOR_REPORT_TASK)
QUELLMOOR_REPORT_RECORD(guide_start, QUELLMOOR_REPORT_GUIDE)
QUELLMOOR_REPORT_RECORD(guide_skip, QUELLMOOR_REPORT_GUIDE)
QUELLMOOR_REPORT_RECORD(guide_complete, QUELLMOOR_REPORT_GUIDE)
QUELLMOOR_REPORT_RECORD(develop_trail, QUELLMOOR_REPORT_DEVELOP)
QUELLMOOR_REPORT_RECORD(develop_unlock, QUELLMOOR_REPORT_DEVELOP)
QUELLMOOR_REPORT_RECORD(develop_levelup, QUELLMOOR_REPORT_DEVELOP)
QUELLMOOR_REPORT_RECORD(develop_use, QUELLMOOR_REPORT_DEVELOP)
QUELLMOOR_REPORT_RECORD(skin_unlock, QUELLMOOR_REPORT_SKIN)
QUELLMOOR_REPORT_RECORD(skin_use, QUELLMOOR_REPORT_SKIN)
QUELLMOOR_REPORT_RECORD(item_get, QUELLMOOR_REPORT_ITEM_GET)
QUELLMOOR_REPORT_RECORD(item_cost, QUELLMOOR_REPORT_ITEM_COST)
QUELLMOOR_REPORT_RECORD(item_use, QUELLMOOR_REPORT_ITEM_USE)
QUELLMOOR_REPORT_RECORD(tools_unlock, QUELLMOOR_REPORT_TOOLS)
QUELLMOOR_REPORT_RECORD(tools_fail, QUELLMOOR_REPORT_TOOLS_FAIL)
QUELLMOOR_REPORT_RECORD(tools_use, QUELLMOOR_REPORT_TOOLS_USE)
QUELLMOOR_REPORT_RECORD(ui_open, QUELLMOOR_REPORT_UI_OPEN)
QUELLMOOR_REPORT_RECORD(ui_close, QUELLMOOR_REPORT_UI_CLOSE)
QUELLMOOR_REPORT_RECORD(element_use, QUELLMOOR_REPORT_ELEMENT)
QUELLMOOR_REPORT_RECORD(element_result, QUELLMOOR_REPORT_ELEMENT)
QUELLMOOR_REPORT_RECORD(video_unable, QUELLMOOR_REPORT_VIDEO)
QUELLMOOR_REPORT_RECORD(video_noAds, QUELLMOOR_REPORT_VIDEO)
QUELLMOOR_REPORT_RECORD(video_show, QUELLMOOR_REPORT_VIDEO)
QUELLMOOR_REPORT_RECORD(video_click, QUELLMOOR_REPORT_VIDEO)
QUELLMOOR_REPORT_RECORD(video_play, QUELLMOOR_REPORT_VIDEO)
QUELLMOOR_REPORT_RECORD(video_success, QUELLMOOR_REPORT_VIDEO)
QUELLMOOR_REPORT_RECORD(video_fail, QUELLMOOR_REPORT_VIDEO)
QUELLMOOR_REPORT_RECORD(login_register, QUELLMOOR_REPORT_LOGIN)
QUELLMOOR_REPORT_RECORD(login_bind, QUELLMOOR_REPORT_LOGIN)
QUELLMOOR_REPORT_RECORD(login_request, QUELLMOOR_REPORT_LOGIN)
QUELLMOOR_REPORT_RECORD(login_success, QUELLMOOR_REPORT_LOGIN)
QUELLMOOR_REPORT_RECORD(login_fail, QUELLMOOR_REPORT_LOGIN)
QUELLMOOR_REPORT_RECORD(login_enterfsm, QUELLMOOR_REPORT_LOGIN_FSM)
QUELLMOOR_REPORT_RECORD(login_leavefsm, QUELLMOOR_REPORT_LOGIN_FSM)
QUELLMOOR_REPORT_RECORD(login_sdk, QUELLMOOR_REPORT_LOGIN_SDK)
QUELLMOOR_REPORT_RECORD(login_startserver, QUELLMOOR_REPORT_LOGIN_START_SERVER)
QUELLMOOR_REPORT_RECORD(login_server, QUELLMOOR_REPORT_LOGIN_SERVER)
QUELLMOOR_REPORT_RECORD(login_startsyndata, QUELLMOOR_REPORT_LOGIN_START_SYN)
QUELLMOOR_REPORT_RECORD(login_SynDatachangeuser, QUELLMOOR_REPORT_LOGIN_CHANGE_USER)
QUELLMOOR_REPORT_RECORD(login_focusupdate, QUELLMOOR_REPORT_LOGIN)
QUELLMOOR_REPORT_RECORD(login_focusupload, QUELLMOOR_REPORT_LOGIN)
QUELLMOOR_REPORT_RECORD(login_synData_needUpdateData, QUELLMOOR_REPORT_LOGIN_KEYS)
QUELLMOOR_REPORT_RECORD(login_syndata_needuploaddata, QUELLMOOR_REPORT_LOGIN_KEYS)
QUELLMOOR_REPORT_RECORD(login_syndata_actionsuccess, QUELLMOOR_REPORT_LOGIN)
QUELLMOOR_REPORT_RECORD(login_syndata_fsmsuccess, QUELLMOOR_REPORT_LOGIN)
QUELLMOOR_REPORT_RECORD(login_nethttperror, QUELLMOOR_REPORT_LOGIN_HTTP_ERROR)
QUELLMOOR_REPORT_RECORD(login_download_request, QUELLMOOR_REPORT_LOGIN)
QUELLMOOR_REPORT_RECORD(login_download_success, QUELLMOOR_REPORT_LOGIN)
QUELLMOOR_REPORT_RECORD(login_download_fail, QUELLMOOR_REPORT_LOGIN)
QUELLMOOR_REPORT_RECORD(login_upload_request, QUELLMOOR_REPORT_LOGIN)
QUELLMOOR_REPORT_RECORD(login_upload_success, QUELLMOOR_REPORT_LOGIN)
QUELLMOOR_REPORT_RECORD(login_upload_fail, QUELLMOOR_REPORT_LOGIN)

}  // namespace sdk
