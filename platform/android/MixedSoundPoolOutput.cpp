#include "platform/android/MixedSoundPoolOutput.h"

#include <filesystem>

#include "platform/Application.h"
#include "platform/android/Device.h"

namespace platform::android {

MixedSoundPoolOutput::MixedSoundPoolOutput(PathResolver resolver) : mixer_(std::move(resolver)) {
    mixer_.SetFinishedHandler([this](int mixerId) {
        for (auto it = mixerIds_.begin(); it != mixerIds_.end(); ++it) {
            if (it->second != mixerId) continue;
            const int soundId = it->first;
            mixerIds_.erase(it);
            Device::Get().soundPool().Finished(soundId);
            return;
        }
    });
}

std::string MixedSoundPoolOutput::StreamingAssetsFile(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(Application::streamingAssetsPath()) / path;
    std::error_code ec;
    for (const char* extension : {"", ".wav", ".ogg"}) {
        const fs::path candidate = base.string() + extension;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

void MixedSoundPoolOutput::Play(int soundId, const std::string& path, bool loop, float pitch, float pan,
                                float gain) {
    const int mixerId = mixer_.Play(path, loop, pitch, pan, gain);
    if (mixerId != 0) mixerIds_[soundId] = mixerId;
}

int MixedSoundPoolOutput::MixerId(int soundId) const {
    auto it = mixerIds_.find(soundId);
    return it == mixerIds_.end() ? 0 : it->second;
}

void MixedSoundPoolOutput::Pause(int soundId) { mixer_.Pause(MixerId(soundId)); }
void MixedSoundPoolOutput::Resume(int soundId) { mixer_.Resume(MixerId(soundId)); }

void MixedSoundPoolOutput::Stop(int soundId) {
    mixer_.Stop(MixerId(soundId));
    mixerIds_.erase(soundId);
}

void MixedSoundPoolOutput::Release() {
    mixer_.End();
    mixerIds_.clear();
}

}  // namespace platform::android
