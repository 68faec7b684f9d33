#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace framework {

// The application-wide values that are no module's business: the player's persistent flags and counters
// (each one slot of a key in the user preferences), the collection's in-memory state, the release-version
// flag that gates every debug feature, and the new-day check. Writing a persistent value changes the
// preferences in memory; they reach their file when their owner saves them.
class GlobalData {
public:
    static std::string LoginUserID();
    static void SetLoginUserID(const std::string& id);
    // The integer slot of the key that holds the login user id.
    static std::int32_t IsSynLocalData();
    static void SetIsSynLocalData(std::int32_t value);
    static std::int32_t LastShowEvaluateUIDay();
    static void SetLastShowEvaluateUIDay(std::int32_t day);
    static float SoundGameVolume();
    static void SetSoundGameVolume(float volume);
    static float MusicGameVolume();
    static void SetMusicGameVolume(float volume);
    static std::int32_t IDFAReceiveAward();
    static void SetIDFAReceiveAward(std::int32_t value);
    static std::int32_t IsFirstStart();
    static void SetIsFirstStart(std::int32_t value);
    static std::int32_t Day();
    static void SetDay(std::int32_t day);
    static std::int32_t IDFAIsOpen();
    static void SetIDFAIsOpen(std::int32_t value);
    static std::int32_t IsShowEvaluate();
    static void SetIsShowEvaluate(std::int32_t value);
    static std::string NoticeTouchtime();
    static void SetNoticeTouchtime(const std::string& text);
    static std::int32_t ShowEvaluateUICount();
    static void SetShowEvaluateUICount(std::int32_t count);
    static std::int32_t NoticeCount();
    static void SetNoticeCount(std::int32_t count);
    static std::int32_t Vibration();
    static void SetVibration(std::int32_t value);
    static std::int32_t ClickUserProtocol();
    static void SetClickUserProtocol(std::int32_t value);
    static std::string IDFATouchtime();
    static void SetIDFATouchtime(const std::string& text);
    static std::string MineGameMainGame();
    static void SetMineGameMainGame(const std::string& name);
    static std::int32_t CommonGold();
    static void SetCommonGold(std::int32_t gold);

    // The chosen game: "-1" for none, "0" when returning to a collection whose home runs on this engine.
    static inline std::string MineAppName = "-1";
    // The other-engine game to show when the boot scene is entered again without a game.
    static inline std::int32_t EngineType = 0;
    static inline std::optional<std::string> GameName;
    // A video advert covers the game.
    static inline bool IsLookVideo = false;
    static inline bool UseGameCollectionNetVersion = false;
    // The language settings the game handed to the language module: the default language's number and
    // the bit set of the shipped languages (1 << language); both simplified Chinese until then.
    static inline std::int32_t appDefaultLangType = 0;
    static inline std::int32_t localELangLibrary = 1;

    // Debug switches: they read true only outside release builds.
    static bool JumpVideo();
    static void SetJumpVideo(bool jump);
    static bool HideVideo();
    static void SetHideVideo(bool hide);

    // A store-review build, or a native side that is not a debug build.
    static bool IsReleaseVersion();
    static std::int32_t InstallDay();
    static bool ActiveVideoBtn();
    // The framework host's pause state.
    static bool IsGamePause();
    // Pauses or resumes the game as its own request, with the time scale set to 0 or back to 1.
    static void PauseGame(bool isPause);

    // Logging on only outside release builds; then, on a new install day, stores it and sends
    // "GameEnterNewDay" with the new day and the previous one.
    static void CheckNewDay();

    // Back to the state of a fresh process (tests).
    static void Reset();

private:
    static inline bool jumpVideo_ = false;
    static inline bool hideVideo_ = false;
};

}  // namespace framework
