/*
 * Feeds the focus and pause callbacks into SetGamePause, which updates the state and its holder
 * before announcing them. Until Init has set IsInited, those callbacks are only logged. The
 * scene-loaded subscription that raises the curtain lasts from Awake to OnDestroy.
 */
#include "framework/GameFrameWorkMono.h"

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/GameFrameworkLoad.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/UiBridge.h"
#include "framework/Utility.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace framework {
namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Looks for the cached host, then for an object of the right name, and creates one last, so an
// object already in the scene is adopted. Only an object created here is marked to survive scene
// loads.
GameFrameWorkMono& GameFrameWorkMono::Instance() {
    if (instance_) return *instance_;
    platform::SceneObject* object = platform::SceneObject::Find(kObjectName);
    if (!object) {
        object = platform::SceneObject::Create(kObjectName);
        object->DontDestroyOnLoad();
    }
    GameFrameWorkMono* host = object->GetComponent<GameFrameWorkMono>();
    if (!host) host = object->AddComponent<GameFrameWorkMono>();
    instance_ = host;
    return *host;
}

void GameFrameWorkMono::Init() {
    platform::Log::Info("初始化GameFrameWorkMono");
    Instance().IsInited = true;
}

void GameFrameWorkMono::Awake() {
    platform::SceneManager::sceneLoaded += SceneLoadedHandler();
}

void GameFrameWorkMono::Start() {
    platform::StartRoutine(this, GameFrameEntry::LoadGameInfoConfig());
}

void GameFrameWorkMono::OnDestroy() {
    platform::SceneManager::sceneLoaded -= SceneLoadedHandler();
}

// Awake and OnDestroy both build the delegate here from the same object and method, so the removal
// names the handler that was added.
GameFrameWorkMono::SceneLoaded GameFrameWorkMono::SceneLoadedHandler() {
    return SceneLoaded::Bind(this, &GameFrameWorkMono::OnSceneLoaded);
}

void GameFrameWorkMono::OnSceneLoaded(platform::Scene& scene, platform::LoadSceneMode mode) {
    if (!UiBridge::Get().IsTransitionHidden()) return;
    // Additive loads and the boot scene itself leave the curtain down; the next scene loaded in
    // Single mode raises it.
    if (mode != platform::LoadSceneMode::Single || scene.name() == GameFrameworkLoad::kSceneName) return;
    UiBridge::Get().ShowTransition();
}

// Sources are ranked by comparing their enum values, so the order of PauseSource decides who wins.
void GameFrameWorkMono::SetGamePause(bool isPause, PauseSource source) {
    CLog::Log(
        Utility::Text::Format("GamePause：触发状态变更 IsPause[{0}]  StateSource[{1}]", isPause, source));
    if (isPause) {
        if (State == PauseState::Pause) {
            // A takeover changes only the holder. No message goes out because the game was paused
            // already.
            if (source > Source) {
                Source = source;
                CLog::Log(Utility::Text::Format("GamePause：暂停切换成更高优先级  来源[{0}]", source));
            }
            return;
        }
        State = PauseState::Pause;
        Source = source;
        CLog::Log(Utility::Text::Format("GamePause：游戏暂停  来源[{0}]", source));
        SendPauseMessage();
        return;
    }
    // With a holder of rank 2, a resume of rank 1 is ignored, while ranks 2 and 3 both end the
    // pause. A resume when nothing is paused also stops here.
    if (State != PauseState::Pause || source < Source) return;
    // Source is left alone, so the message below carries the holder that was released, even when a
    // higher source ended the pause.
    State = PauseState::Normal;
    if (source == Source)
        CLog::Log(Utility::Text::Format("GamePause：游戏继续  来源[{0}]", source));
    else
        CLog::Log(Utility::Text::Format("GamePause：被更高优先级来源解除暂停  来源[{0}]  当前状态来源[{1}]",
                                        source, Source));
    SendPauseMessage();
}

void GameFrameWorkMono::SendPauseMessage() const {
    MsgDispatcher::SendMessage(GlobalEventType::NewGamePause,
                               MsgDispatcher::Args(State == PauseState::Pause, Source));
}

void GameFrameWorkMono::OnApplicationFocus(bool hasFocus) {
    platform::Log::Info(std::string("ApplicationFocus=") + Flag(hasFocus));
    if (!IsInited) return;
    // Recorded first, so the focus message is sent before any pause message that the same change
    // causes.
    RecordFocus(hasFocus);
    SetGamePause(!hasFocus, PauseSource::AppFocus);
}

void GameFrameWorkMono::OnApplicationPause(bool paused) {
    platform::Log::Info(std::string("ApplicationPause=") + Flag(paused));
    if (!IsInited) return;
    SetGamePause(paused, PauseSource::AppPause);
}

void GameFrameWorkMono::RecordFocus(bool hasFocus) {
    // Repeated callbacks with the same value are dropped. IsFocus starts as true, so an initial
    // gain of focus sends nothing.
    if (hasFocus == IsFocus) return;
    IsFocus = hasFocus;
    CLog::Log(hasFocus ? "GamePause：前台" : "GamePause：后台");
    MsgDispatcher::SendMessage(GlobalEventType::GameFocus, MsgDispatcher::Args(hasFocus));
}

}  // namespace framework
