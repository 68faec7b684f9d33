#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/AsyncOperation.h"
#include "platform/Delegate.h"

namespace platform {

class Scene;

enum class LoadSceneMode { Single, Additive };

// Scenes by name, loaded from their JSON ({"roots": [ ...object trees... ]}), looked up first among the
// registered texts, then through the scene source.
//
// A load takes effect at the start of a frame, in its input step, never in the middle of other code:
// LoadScene reads and checks the scene at once and swaps it in at the start of the next frame;
// LoadSceneAsync reads and checks it at the start of the next frame (progress 0.9) and activates it at the
// start of the frame after, or of the first frame after allowSceneActivation is set again. Loads activate in
// the order they were asked for. Activation builds the new scene's objects, inactive; in single mode it then
// destroys every object not kept by DontDestroyOnLoad (their OnDestroy runs) and makes the new scene the
// active one (an additive load leaves the active scene as it is); then Awake and OnEnable run for all the new
// objects, before any Start. Then sceneLoaded is sent, then the operation completes. A missing or bad scene
// logs one error, leaves the loaded scenes untouched and completes the operation as failed.
class SceneManager {
public:
    using SceneSource = std::function<std::optional<std::string>(const std::string& name)>;

    static void RegisterScene(const std::string& name, std::string json);
    // Where scenes that are not registered come from (the asset packages, say).
    static void SetSceneSource(SceneSource source);

    // False (with the error logged) when the scene is missing or bad.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene& GetActiveScene();

    static Event<void(Scene&, LoadSceneMode)> sceneLoaded;

    // Forgets the scenes, the source, the pending loads and the sceneLoaded handlers (with a fresh world).
    static void Reset();
};

}  // namespace platform
