#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioVoice.h"

namespace platform {

class AudioOutput;

// The engine's one mixer. It runs on the main thread at the start of every frame: it mixes the frame's
// unscaled time of every playing voice into one stereo block and moves the voices on by that time. The block
// goes to the sound card when one is open; without one (headless, no device) the mixer is the silent device
// and keeps the same time, so positions, ends and "is playing" never depend on whether sound is heard. The
// audio clock is unscaled: it runs on at time scale 0.
class AudioMixer {
public:
    static constexpr int kChannels = 2;
    static constexpr int kSilentFrequency = 48000;
    // The most voices heard at once; further voices keep their time silently, the least important first.
    static constexpr std::size_t kAudibleVoices = 128;

    static AudioMixer& Get();

    // Starts a voice; the world's frames advance the mixer.
    VoiceId Start(AudioVoice voice);
    // The voice while it plays (or waits, or is paused); null once it ended or was stopped. The pointer is
    // good until the next Start, Stop or Advance.
    AudioVoice* Find(VoiceId id);
    const AudioVoice* Find(VoiceId id) const;
    void Stop(VoiceId id);
    std::size_t voiceCount() const { return voices_.size(); }

    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);
    bool listenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

    // Mixes the next `seconds` of sound and moves every voice on by them; then runs the finished voices'
    // callbacks.
    void Advance(double seconds);
    // What the last Advance mixed: interleaved stereo frames at frequency(), before clamping.
    const std::vector<float>& lastBlock() const { return block_; }
    int frequency() const { return frequency_; }

    // Opens the sound card (window runs); false, with the reason in `error`, when there is none.
    bool OpenDevice(std::string& error);
    void CloseDevice();
    bool deviceOpen() const { return output_ != nullptr; }
    const AudioOutput* output() const { return output_.get(); }

    // Stops every voice and restores the listener: when a world goes (World::Reset).
    void Reset();

private:
    struct Entry {
        VoiceId id;
        AudioVoice voice;
        bool audible = true;
        bool finished = false;
    };

    AudioMixer() = default;
    void ChooseAudible();
    void Render(Entry& entry, std::size_t frames);

    std::vector<Entry> voices_;
    VoiceId nextId_ = 1;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    int frequency_ = kSilentFrequency;
    double pendingFrames_ = 0.0;
    std::vector<float> block_;
    std::unique_ptr<AudioOutput> output_;
};

}  // namespace platform
