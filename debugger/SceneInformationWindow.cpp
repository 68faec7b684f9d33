#include "debugger/SceneInformationWindow.h"

#include "debugger/InformationText.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace debugger {

using T = InformationText;

// Scenes are loaded by name, not from a build list, and have no file path, build index or unsaved changes.
std::vector<InformationRow> SceneInformationWindow::Rows() const {
    platform::World& world = platform::World::Get();
    int sceneCount = 0;
    for (const platform::Scene* scene : world.loadedScenes())
        if (scene != &world.persistentScene()) ++sceneCount;
    const platform::Scene& active = world.activeScene();
    return {
        {"Scene Count", T::Int(sceneCount)},
        {"Scene Count In Build Settings", ""},
        {"Active Scene Name", active.name()},
        {"Active Scene Path", ""},
        {"Active Scene Build Index", ""},
        {"Active Scene Is Dirty", T::Bool(false)},
        {"Active Scene Is Loaded", T::Bool(active.isLoaded())},
        {"Active Scene Is Valid", T::Bool(true)},
        {"Active Scene Root Count", T::Int(static_cast<long long>(active.roots().size()))},
    };
}

}  // namespace debugger
