/*
 * Keeps the books on loaded paths and current sounds and passes changes on to the output. The
 * books are kept even without an output. Play enters an id in sounds_, and Stop, Finished, End and
 * Reset remove it; pausing, resuming or stopping an id that is not there does nothing.
 */
#include "platform/android/NativeSoundPool.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::android {

void NativeSoundPool::SetOutput(std::unique_ptr<SoundPoolOutput> output) {
    output_ = std::move(output);
}

void NativeSoundPool::Reset() {
    if (output_) output_->Release();
    loaded_.clear();
    sounds_.clear();
    nextId_ = 1;
    volume_ = 1.0f;
    audioFocus_ = true;
}

void NativeSoundPool::Load(const std::string& path) {
    if (!loaded_.insert(path).second) return;
    if (output_) output_->Preload(path);
}

void NativeSoundPool::Preload(const std::string& paths) {
    std::size_t start = 0;
    // "a.wav,b.wav," loads the pieces at 0 and 6; at 12, the text's size, the piece is empty and
    // the loop ends. A last piece without a comma is loaded too.
    while (start <= paths.size()) {
        const std::size_t comma = std::min(paths.find(',', start), paths.size());
        if (comma > start) Load(paths.substr(start, comma - start));
        start = comma + 1;
    }
}

void NativeSoundPool::Unload(const std::string& path) {
    // The ids are gathered first because Stop erases from sounds_, which would invalidate the
    // iterator of the loop above it.
    std::vector<int> playing;
    for (const auto& [id, sound] : sounds_)
        if (sound.path == path) playing.push_back(id);
    for (int id : playing) Stop(id);
    if (loaded_.erase(path) > 0 && output_) output_->Unload(path);
}

int NativeSoundPool::Play(const std::string& path, bool loop, float pitch, float pan, float gain) {
    if (path.empty()) return 0;
    Load(path);
    const int id = nextId_++;
    sounds_[id] = Sound{path, loop, pitch, pan, gain, false};
    if (output_) output_->Play(id, path, loop, pitch, pan, gain);
    return id;
}

void NativeSoundPool::Pause(int soundId) {
    auto it = sounds_.find(soundId);
    if (it == sounds_.end() || it->second.paused) return;
    it->second.paused = true;
    if (output_) output_->Pause(soundId);
}

void NativeSoundPool::Resume(int soundId) {
    auto it = sounds_.find(soundId);
    if (it == sounds_.end() || !it->second.paused) return;
    it->second.paused = false;
    if (output_) output_->Resume(soundId);
}

void NativeSoundPool::Stop(int soundId) {
    if (sounds_.erase(soundId) == 0) return;
    if (output_) output_->Stop(soundId);
}

void NativeSoundPool::PauseAll() {
    // Pause only sets a flag and erases nothing, so the iteration stays valid.
    for (const auto& [id, sound] : sounds_) Pause(id);
}

void NativeSoundPool::ResumeAll() {
    for (const auto& [id, sound] : sounds_) Resume(id);
}

void NativeSoundPool::StopAll() {
    while (!sounds_.empty()) Stop(sounds_.begin()->first);
}

void NativeSoundPool::SetVolume(float volume) {
    // std::clamp would let a NaN through, so it becomes 0 here; 1.7 becomes 1.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (output_) output_->SetVolume(volume_);
}

// Unlike Reset, this keeps the id counter, so earlier ids are not given out again.
void NativeSoundPool::End() {
    sounds_.clear();
    loaded_.clear();
    if (output_) output_->Release();
}

}  // namespace platform::android
