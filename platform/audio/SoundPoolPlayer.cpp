/*
 * Keeps two tables, decoded clips by path and running sounds by the caller's id, where each sound
 * remembers the voice the mixer gave it. Play fills both. A sound leaves the second table through
 * a stop or through the callback that runs at the clip's end, and only that callback reports the
 * id to the finished handler. Pausing, resuming and volume changes look the voice up in the mixer
 * each time and skip it when it is gone.
 */
#include "platform/audio/SoundPoolPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/File.h"
#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"

namespace platform {
namespace {

// std::clamp would hand a NaN straight back, so it is replaced by the fallback first.
float Clamped(float value, float low, float high, float fallback) {
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

}  // namespace

SoundPoolPlayer::SoundPoolPlayer(PathResolver resolver) : resolver_(std::move(resolver)) {}

// The callbacks given to the mixer hold a bare pointer to this player, so its voices must not
// outlive it.
SoundPoolPlayer::~SoundPoolPlayer() {
    StopVoices();
}

bool SoundPoolPlayer::Preload(const std::string& path) {
    if (IsLoaded(path)) return true;
    const std::string file = resolver_ ? resolver_(path) : std::string();
    std::string error = "no file";
    std::optional<std::string> bytes = file.empty() ? std::nullopt : File::ReadAll(file, &error);
    if (!bytes) {
        Log::Warning("Native sound '" + path + "' cannot be loaded: " + error + ".");
        return false;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    auto clip = AudioClip::FromBytes(path, std::span<const std::uint8_t>(data, bytes->size()));
    if (clip->loadState() != AudioDataLoadState::Loaded) return false;
    clips_[path] = std::move(clip);
    return true;
}

void SoundPoolPlayer::Unload(const std::string& path) {
    // Ids are gathered first because Stop erases from the map, which would invalidate a loop
    // running over it.
    std::vector<int> playing;
    for (const auto& [id, sound] : sounds_)
        if (sound.path == path) playing.push_back(id);
    for (int id : playing) Stop(id);
    clips_.erase(path);
}

bool SoundPoolPlayer::Play(int id, const std::string& path, bool loop, float pitch, float pan, float gain) {
    // Comes before loading, so the old sound ends even when the new path cannot be loaded.
    Stop(id);
    if (!Preload(path)) return false;
    AudioVoice voice;
    voice.clip = clips_.at(path);
    voice.loop = loop;
    voice.pitch = Clamped(pitch, 0.5f, 2.0f, 1.0f);
    voice.pan = Clamped(pan, -1.0f, 1.0f, 0.0f);
    const float clampedGain = Clamped(gain, 0.0f, 1.0f, 0.0f);
    voice.volume = clampedGain * volume_;
    voice.followsListener = false;
    voice.onFinished = [this, id] {
        // The entry goes before the handler runs, so a new sound the handler starts under the same
        // id is not erased.
        sounds_.erase(id);
        if (finished_) finished_(id);
    };
    // The gain is stored without the pool's volume so that SetVolume can recompute from it: gain
    // 0.8 at volume 0.5 plays at 0.4, and at volume 1 it plays at 0.8.
    sounds_[id] = Sound{path, AudioMixer::Get().Start(std::move(voice)), clampedGain};
    return true;
}

void SoundPoolPlayer::Pause(int soundId) {
    auto it = sounds_.find(soundId);
    if (it == sounds_.end()) return;
    if (AudioVoice* v = AudioMixer::Get().Find(it->second.voice)) v->paused = true;
}

void SoundPoolPlayer::Resume(int soundId) {
    auto it = sounds_.find(soundId);
    if (it == sounds_.end()) return;
    if (AudioVoice* v = AudioMixer::Get().Find(it->second.voice)) v->paused = false;
}

void SoundPoolPlayer::Stop(int soundId) {
    auto it = sounds_.find(soundId);
    if (it == sounds_.end()) return;
    AudioMixer::Get().Stop(it->second.voice);
    sounds_.erase(it);
}

bool SoundPoolPlayer::IsPlaying(int soundId) const {
    auto it = sounds_.find(soundId);
    if (it == sounds_.end()) return false;
    const AudioVoice* v = AudioMixer::Get().Find(it->second.voice);
    return v && !v->paused;
}

void SoundPoolPlayer::SetVolume(float volume) {
    volume_ = Clamped(volume, 0.0f, 1.0f, 0.0f);
    AudioMixer& mixer = AudioMixer::Get();
    for (const auto& [id, sound] : sounds_)
        if (AudioVoice* v = mixer.Find(sound.voice)) v->volume = sound.gain * volume_;
}

void SoundPoolPlayer::StopVoices() {
    AudioMixer& mixer = AudioMixer::Get();
    for (const auto& [id, sound] : sounds_) mixer.Stop(sound.voice);
    sounds_.clear();
}

// The resolver, handler and volume stay, so a later Play simply loads its path again.
void SoundPoolPlayer::End() {
    StopVoices();
    clips_.clear();
}

}  // namespace platform
