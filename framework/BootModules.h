#pragma once

#include <string>

namespace framework {

// The boot's use of the asset layer above the framework (through ResourcesBridge): the modules every game
// starts with, and the load of the game's first scene from its package.
class BootModules {
public:
    // The version, asset package and resources modules, created in that order (not initialised).
    static void Create();
    // Loads the scene from its scene package through the resources module; a scene that does not become the
    // active one is a boot failure.
    static void LoadScene(const std::string& name);
};

}  // namespace framework
