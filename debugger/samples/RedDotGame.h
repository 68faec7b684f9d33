#pragma once

namespace debugger {

// The game the red-dot demo's triggers belong to: a test scene runs under this name. The real game never
// makes them, so its own red-dot kinds keep their triggers.
inline constexpr const char* kRedDotGame = "GameName";

}  // namespace debugger
