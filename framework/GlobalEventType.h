/*
 * Gives senders and receivers of framework messages one shared spelling for each name, so a
 * mistyped constant fails to compile where a mistyped string would simply never match. The
 * constants are plain character pointers, so == between them compares addresses; compare them as
 * text.
 */
#pragma once

namespace framework {

// Names of the framework's own messages. Names that nothing sends are reserved.
struct GlobalEventType {
    static constexpr const char* VideoButtonStatus = "VideoButtonStatus";
    static constexpr const char* ApplicationWillResignActive = "GF_ApplicationWillResignActive";
    static constexpr const char* ShowAdsVideo = "GF_ShowAdsVideo";
    static constexpr const char* AdsPlayCallBack = "GF_AdsPlayCallBack";
    static constexpr const char* ShowInterst = "GF_ShowInterst";
    static constexpr const char* GlobalVolumeChange = "GlobalVolumeChange";
    static constexpr const char* GamePause = "GamePause";
    // A different message from GamePause: the texts are "GF_NewGamePause" and "GamePause", so a
    // receiver of one does not match the other. Some texts carry the GF_ prefix and others do not,
    // so use the constant and do not build the text from its name.
    static constexpr const char* NewGamePause = "GF_NewGamePause";
    static constexpr const char* GameFocus = "GF_GameFocus";
    static constexpr const char* PreLoadStart = "PreLoadStart";
    static constexpr const char* AudioPlayStart = "AudioPlayStart";
    static constexpr const char* AudioPlayEnd = "AudioPlayEnd";
    static constexpr const char* SceneLoadOver = "SceneLoadOver";
    static constexpr const char* EnterGame = "EnterGame";
    static constexpr const char* ReadyExitGame = "ReadyExitGame";
    static constexpr const char* MineGameExitLogic = "MineGameExitLogic";
    static constexpr const char* ExitGame = "ExitGame";
    static constexpr const char* BackGameCollection = "BackGameCollection";
    static constexpr const char* AndroidBackKey = "AndroidBackKey";
    static constexpr const char* OpenUI = "OpenUI";
    static constexpr const char* CloseUI = "CloseUI";
    // GlobalData::CheckNewDay sends this with the new day first and the previous day second: going
    // from day 3 to day 4 passes 4, 3.
    static constexpr const char* GameEnterNewDay = "GameEnterNewDay";
    static constexpr const char* CutoverLoginSuccess = "GF_CutoverLoginSuccess";
    static constexpr const char* HttpWebRequestError = "GF_HttpWebRequestError";
    static constexpr const char* HttpServerErrorCode = "GF_HttpServerErrorCode";
    static constexpr const char* ReceiveServerTime = "GF_ReceiveServerTime";
    static constexpr const char* ReceiveLogin = "GF_ReceiveLogin";
    static constexpr const char* ReceiveLoginOut = "GF_ReceiveLoginOut";
    static constexpr const char* ReceiveGameDataVer = "GF_ReceiveGameDataVer";
    static constexpr const char* LoginSynDataOver = "GF_LoginSynDataOver";
    static constexpr const char* ServerBindOver = "GF_ServerBindOver";
};

}  // namespace framework
