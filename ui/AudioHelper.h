#pragma once

#include <string>
#include <vector>

#include "platform/Task.h"
#include "platform/assets/AssetRef.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace platform {
class SceneObject;
}

namespace ui {

// The small operations the audio manager and the sounds share.
class AudioHelper {
public:
    // An int from [min, max) that is not excluded (none: nothing is).
    static int RandomId(int min, int max, const std::vector<int>* exclude);
    // A new object of that name under the parent, carrying an audio source that does not play by itself;
    // none without a parent.
    static platform::AudioSource* CreateAudioSource(platform::SceneObject* parent, const std::string& name);
    static void DestroyAudioSource(platform::AudioSource* source);
    // The clip of the sound path, none when it does not load.
    static platform::Task<platform::AssetRef<platform::AudioClip>> LoadAudioClip(std::string path);
};

}  // namespace ui
