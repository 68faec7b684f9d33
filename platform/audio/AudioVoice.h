#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace platform {

using VoiceId = std::uint64_t;

// One sound the mixer plays: its clip, where playback is and how it is heard.
struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  // clip frames from the start
    double delay = 0.0;     // seconds of the audio clock before it starts
    float volume = 1.0f;
    float pitch = 1.0f;  // playback speed; 2 is an octave up and twice as fast
    float pan = 0.0f;    // -1 left, 0 centre, 1 right
    bool loop = false;
    bool mute = false;
    bool paused = false;
    // Engine sounds follow the listener's volume and pause; the native sound pool's do not.
    bool followsListener = true;
    // 0 is the most important. Past the audible limit the least important voices go on silently.
    int priority = 128;
    // Runs after the mix in which the voice reached its clip's end (never when it is stopped).
    std::function<void()> onFinished;
};

}  // namespace platform
