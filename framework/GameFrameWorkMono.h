#pragma once

#include "framework/PauseState.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneManager.h"

namespace framework {

// The framework's host object, kept across scene loads, one per process. It turns the application's focus and
// pause callbacks into one pause state held by the highest-ranking source, announced as "GF_NewGamePause" and
// "GF_GameFocus", and loads the asset-pack info table on its first frame. It also raises the transition
// curtain that a game switch lowered, once the boot scene has handed over to the next scene: nothing else
// would, and a lowered curtain keeps the screen black and swallows every press.
class GameFrameWorkMono : public platform::Behaviour {
public:
    static constexpr const char* kObjectName = "GameFrameWorkMono";

    // The host, with its object, made on first use.
    static GameFrameWorkMono& Instance();
    // The host when there is one; never makes one.
    static GameFrameWorkMono* Existing() { return instance_.get(); }
    // Makes the host and lets the focus and pause callbacks change the pause state.
    static void Init();

    PauseState State = PauseState::Normal;
    PauseSource Source = PauseSource::AppFocus;
    bool IsInited = false;
    bool IsFocus = true;

    // A pause from a source that outranks the holder takes the pause over; a resume from a lower source than
    // the holder is ignored.
    void SetGamePause(bool isPause, PauseSource source);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    using SceneLoaded = platform::Delegate<void(platform::Scene&, platform::LoadSceneMode)>;

    SceneLoaded SceneLoadedHandler();
    void OnSceneLoaded(platform::Scene& scene, platform::LoadSceneMode mode);
    void RecordFocus(bool hasFocus);
    void SendPauseMessage() const;

    static inline platform::Ref<GameFrameWorkMono> instance_;
};

}  // namespace framework
