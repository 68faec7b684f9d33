#pragma once

namespace framework {

// The keys of the user preferences file that the framework uses.
struct UserDataKey {
    static constexpr const char* MusicGameVolume = "MusicGameVolume";
    static constexpr const char* SoundGameVolume = "SoundGameVolume";
    static constexpr const char* Vibration = "GF_Vibration";
    static constexpr const char* MineGameMainGame = "GF_MineGameMainGame";
    static constexpr const char* FirstStart = "GF_FirstStart";
    static constexpr const char* Day = "Day";
    static constexpr const char* CommonGold = "GF_CommonGold";
    static constexpr const char* IsShowEvaluate = "GF_IsShowEvaluate";
    static constexpr const char* LastShowEvaluateUIDay = "GF_LastShowEvaluateUIDay";
    static constexpr const char* ShowEvaluateUICount = "GF_ShowEvaluateUICount";
    static constexpr const char* ClickUserProtocol = "GF_ClickUserProtocol";
    static constexpr const char* IDFA_Touchtime = "GF_IDFATouchtime";
    static constexpr const char* Notice_Touchtime = "GF_NoticeTouchtime";
    static constexpr const char* NoticeCount = "GF_NoticeCount";
    static constexpr const char* IDFAIsOpen = "GF_IDFAIsOpen";
    static constexpr const char* IDFAReceiveAward = "GF_ReceiveAward";
    static constexpr const char* LoginUserID = "GF_LoginUserID";
};

}  // namespace framework
