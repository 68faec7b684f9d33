/*
 * Reads and writes the player's stored values straight through UserDataPrefs; the class keeps no
 * copy of them, so a getter asks the preferences at each call. State that lasts only for the
 * process sits in static members, which Reset puts back. IsReleaseVersion is the one gate for the
 * debug switches and for logging. CheckNewDay joins the two sides: it compares the install day
 * from the SDK bridge with the stored Day, and on a difference stores the new one and tells the
 * rest of the program through MsgDispatcher.
 */
#include "framework/GlobalData.h"

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/SdkBridge.h"
#include "framework/UserDataKey.h"
#include "framework/UserDataPrefs.h"
#include "platform/ProcessState.h"

namespace framework {
std::string GlobalData::LoginUserID() {
    return UserDataPrefs::GetString(UserDataKey::LoginUserID);
}
void GlobalData::SetLoginUserID(const std::string& id) {
    UserDataPrefs::SetString(UserDataKey::LoginUserID, id);
}
std::int32_t GlobalData::IsSynLocalData() {
    return UserDataPrefs::GetInt(UserDataKey::LoginUserID);
}
void GlobalData::SetIsSynLocalData(std::int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::LoginUserID, value);
}
std::int32_t GlobalData::LastShowEvaluateUIDay() {
    // The fallback is -1 rather than 0, so a day that was never stored can be told apart from a
    // stored day 0.
    return UserDataPrefs::GetInt(UserDataKey::LastShowEvaluateUIDay, -1);
}
void GlobalData::SetLastShowEvaluateUIDay(std::int32_t day) {
    UserDataPrefs::SetInt(UserDataKey::LastShowEvaluateUIDay, day);
}
float GlobalData::SoundGameVolume() {
    // A volume that was never stored reads as 1.0, while a stored 0 stays 0, so a muted player
    // stays muted.
    return UserDataPrefs::GetFloat(UserDataKey::SoundGameVolume, 1.0f);
}
void GlobalData::SetSoundGameVolume(float volume) {
    // Only stores the number; no GlobalVolumeChange message is sent from here.
    UserDataPrefs::SetFloat(UserDataKey::SoundGameVolume, volume);
}
float GlobalData::MusicGameVolume() {
    return UserDataPrefs::GetFloat(UserDataKey::MusicGameVolume, 1.0f);
}
void GlobalData::SetMusicGameVolume(float volume) {
    UserDataPrefs::SetFloat(UserDataKey::MusicGameVolume, volume);
}
std::int32_t GlobalData::IDFAReceiveAward() {
    return UserDataPrefs::GetInt(UserDataKey::IDFAReceiveAward);
}
void GlobalData::SetIDFAReceiveAward(std::int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::IDFAReceiveAward, value);
}
std::int32_t GlobalData::IsFirstStart() {
    return UserDataPrefs::GetInt(UserDataKey::FirstStart);
}
void GlobalData::SetIsFirstStart(std::int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::FirstStart, value);
}
std::int32_t GlobalData::Day() {
    return UserDataPrefs::GetInt(UserDataKey::Day);
}
void GlobalData::SetDay(std::int32_t day) {
    UserDataPrefs::SetInt(UserDataKey::Day, day);
}
std::int32_t GlobalData::IDFAIsOpen() {
    return UserDataPrefs::GetInt(UserDataKey::IDFAIsOpen);
}
void GlobalData::SetIDFAIsOpen(std::int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::IDFAIsOpen, value);
}
std::int32_t GlobalData::IsShowEvaluate() {
    return UserDataPrefs::GetInt(UserDataKey::IsShowEvaluate);
}
void GlobalData::SetIsShowEvaluate(std::int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::IsShowEvaluate, value);
}
std::string GlobalData::NoticeTouchtime() {
    return UserDataPrefs::GetString(UserDataKey::Notice_Touchtime);
}
void GlobalData::SetNoticeTouchtime(const std::string& text) {
    UserDataPrefs::SetString(UserDataKey::Notice_Touchtime, text);
}
std::int32_t GlobalData::ShowEvaluateUICount() {
    return UserDataPrefs::GetInt(UserDataKey::ShowEvaluateUICount);
}
void GlobalData::SetShowEvaluateUICount(std::int32_t count) {
    UserDataPrefs::SetInt(UserDataKey::ShowEvaluateUICount, count);
}
std::int32_t GlobalData::NoticeCount() {
    return UserDataPrefs::GetInt(UserDataKey::NoticeCount);
}
void GlobalData::SetNoticeCount(std::int32_t count) {
    UserDataPrefs::SetInt(UserDataKey::NoticeCount, count);
}
std::int32_t GlobalData::Vibration() {
    return UserDataPrefs::GetInt(UserDataKey::Vibration);
}
void GlobalData::SetVibration(std::int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::Vibration, value);
}
std::int32_t GlobalData::ClickUserProtocol() {
    return UserDataPrefs::GetInt(UserDataKey::ClickUserProtocol);
}
void GlobalData::SetClickUserProtocol(std::int32_t value) {
    UserDataPrefs::SetInt(UserDataKey::ClickUserProtocol, value);
}
std::string GlobalData::IDFATouchtime() {
    return UserDataPrefs::GetString(UserDataKey::IDFA_Touchtime);
}
void GlobalData::SetIDFATouchtime(const std::string& text) {
    UserDataPrefs::SetString(UserDataKey::IDFA_Touchtime, text);
}
std::string GlobalData::MineGameMainGame() {
    return UserDataPrefs::GetString(UserDataKey::MineGameMainGame);
}
void GlobalData::SetMineGameMainGame(const std::string& name) {
    UserDataPrefs::SetString(UserDataKey::MineGameMainGame, name);
}
std::int32_t GlobalData::CommonGold() {
    return UserDataPrefs::GetInt(UserDataKey::CommonGold);
}
void GlobalData::SetCommonGold(std::int32_t gold) {
    UserDataPrefs::SetInt(UserDataKey::CommonGold, gold);
}

bool GlobalData::JumpVideo() {
    // The gate is applied on reading, not on setting: after SetJumpVideo(true) a release build
    // still reads false, although the flag itself is kept.
    return !IsReleaseVersion() && jumpVideo_;
}
void GlobalData::SetJumpVideo(bool jump) {
    jumpVideo_ = jump;
}
bool GlobalData::HideVideo() {
    return !IsReleaseVersion() && hideVideo_;
}
void GlobalData::SetHideVideo(bool hide) {
    hideVideo_ = hide;
}

bool GlobalData::IsReleaseVersion() {
    // Either condition is enough. With IsVersionPackage true the result is true and the bridge is
    // not asked; with it false, a bridge that reports a debug build gives false, which opens the
    // debug switches and the log.
    return AppSetting::IsVersionPackage || !SdkBridge::Get().IsDebugVer();
}

std::int32_t GlobalData::InstallDay() {
    return SdkBridge::Get().GetDaysByFirstLaunch();
}

bool GlobalData::ActiveVideoBtn() {
    return SdkBridge::Get().IsVideoFunctionOpen();
}

bool GlobalData::IsGamePause() {
    return GameFrameEntry::IsPauseGame();
}

void GlobalData::PauseGame(bool isPause) {
    GameFrameEntry::PauseGame(isPause, true);
}

void GlobalData::CheckNewDay() {
    // Stands before the early return, so the log switch is set at each call and not just on a new
    // day.
    CLog::SetIsShowLog(!IsReleaseVersion());
    const std::int32_t installDay = InstallDay();
    const std::int32_t previous = Day();
    // Any difference counts, not only a later day: a stored 5 against an install day of 3 also
    // stores 3 and sends the message.
    if (previous == installDay) return;
    // Stored before the message goes out, so a handler that reads Day() gets the new value, and a
    // nested check on the same install day returns early. The old day must be read before this
    // line overwrites it.
    SetDay(installDay);
    MsgDispatcher::SendMessage(GlobalEventType::GameEnterNewDay, MsgDispatcher::Args(installDay, previous));
}

QUELLMOOR_PROCESS_STATE(GlobalData, [] { GlobalData::Reset(); });

// These values repeat the initializers in the header, so a new static member or a changed default
// needs the same edit here. Stored preferences are left alone.
void GlobalData::Reset() {
    MineAppName = "-1";
    EngineType = 0;
    GameName.reset();
    IsLookVideo = false;
    UseGameCollectionNetVersion = false;
    appDefaultLangType = 0;
    // 1 is 1 << 0, the bit of language 0, which is the default set just above; the two belong
    // together.
    localELangLibrary = 1;
    jumpVideo_ = false;
    hideVideo_ = false;
}

}  // namespace framework
