/*
 * Registers the listener component and forwards its static volume and pause to the one AudioMixer,
 * which holds the values; the component itself keeps no state, so several listeners share one
 * setting.
 */
#include "platform/audio/AudioListener.h"

#include "platform/ComponentRegistry.h"
#include "platform/audio/AudioMixer.h"

QUELLMOOR_COMPONENT("Platform.AudioListener", platform::AudioListener, platform::Behaviour)

namespace platform {

float AudioListener::volume() {
    return AudioMixer::Get().listenerVolume();
}

void AudioListener::SetVolume(float volume) {
    AudioMixer::Get().SetListenerVolume(volume);
}

bool AudioListener::pause() {
    return AudioMixer::Get().listenerPaused();
}

void AudioListener::SetPause(bool paused) {
    AudioMixer::Get().SetListenerPaused(paused);
}

}  // namespace platform
