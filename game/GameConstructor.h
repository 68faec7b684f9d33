#pragma once

#include <string>

namespace platform {
class Behaviour;
class SceneObject;
}  // namespace platform

namespace game {

// Shows the loading screen and loads a battle scene; once it has loaded, the battle's driving component is
// put on a new object named after the scene and the camera rig swings into place.
class GameConstructorBase {
public:
    static constexpr const char* kLoadingTexture = "loading.png";
    static constexpr float kRigSeconds = 0.6f;
    static constexpr float kRigPitch = -8.0f;
    static constexpr float kRigZ = 32.0f;

    using AddDriver = platform::Behaviour* (*)(platform::SceneObject& object);

    // The loads finish after the constructing call has returned, so they keep nothing of the constructor.
    static void Construct(const std::string& name, AddDriver addDriver);

private:
    static void LoadSecene(const std::string& name, AddDriver addDriver);
    static void OnSceneLoaded(const std::string& name, AddDriver addDriver);
};

template <class T>
class GameConstructor : public GameConstructorBase {
public:
    explicit GameConstructor(const std::string& name) { Construct(name, &Add); }

private:
    static platform::Behaviour* Add(platform::SceneObject& object);
};

}  // namespace game

#include "platform/SceneObject.h"

template <class T>
platform::Behaviour* game::GameConstructor<T>::Add(platform::SceneObject& object) {
    return object.AddComponent<T>();
}
