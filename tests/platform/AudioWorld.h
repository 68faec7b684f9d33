#pragma once

#include <memory>
#include <vector>

#include "platform/SceneObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/HeadlessWorld.h"

namespace audiotest {

// A fresh world, whose mixer is quiet at its silent 48 kHz, so that one frame of 1/60 s is exactly 800
// frames.
class AudioWorld : public testing_support::HeadlessWorld {
protected:
    // A constant sound, so that mixed samples show the gains that were applied.
    static std::shared_ptr<const platform::AudioClip> Tone(double seconds, float value = 0.5f,
                                                           int frequency = 48000) {
        const auto frames = static_cast<std::size_t>(seconds * frequency + 0.5);
        return platform::AudioClip::Create("tone", 1, frequency, std::vector<float>(frames, value));
    }

    static platform::AudioSource& Speaker(std::shared_ptr<const platform::AudioClip> clip,
                                          const std::string& name = "Speaker") {
        auto* source = platform::SceneObject::Create(name)->AddComponent<platform::AudioSource>();
        source->SetClip(std::move(clip));
        return *source;
    }

    static const std::vector<float>& Mixed() { return platform::AudioMixer::Get().lastBlock(); }
};

}  // namespace audiotest
