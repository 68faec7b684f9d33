#pragma once

#include "platform/Behaviour.h"

namespace platform {

// The ears of the scene. Sounds are mixed in two dimensions, so where it stands does not change what is
// heard; its static volume and pause apply to every engine sound (not to the native sound pool's).
class AudioListener : public Behaviour {
public:
    // 0 to 1, multiplying every engine sound.
    static float volume();
    static void SetVolume(float volume);
    // While paused, engine sounds neither play nor move on; they go on where they were.
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace platform
