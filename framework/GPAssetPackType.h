#pragma once

namespace framework {

// How the store delivers a game's asset pack: not at all (the game's packages ship with the application),
// with the installation, soon after it, or when asked.
enum class GPAssetPackType { Disable = 0, InstallTime = 1, FastFollow = 2, Ondemand = 3 };

}  // namespace framework
