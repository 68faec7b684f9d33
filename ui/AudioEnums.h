#pragma once

#include <cstdint>

namespace ui {

// Which user volume scales a sound.
enum class VoiceType : std::int32_t { Music = 1, Sound = 2 };
// Plain, or positional.
enum class AudioMode : std::int32_t { A2D = 1, A3D = 2 };
// How one sound plays.
enum class AudioActionType : std::int32_t { Once = 1, Loop = 2, Fade = 3, LoopFade = 4 };
// How a node plays its sounds: side by side, one after another, or one at a time.
enum class AudioCompositeType : std::int32_t { Parallel = 1, Sequence = 2, Single = 3 };

}  // namespace ui
