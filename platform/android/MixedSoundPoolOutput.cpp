#include "platform/android/MixedSoundPoolOutput.h"

#include <algorithm>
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

namespace {

namespace fs = std::filesystem;

// Only a relative path that stays inside the folder: no root, no "..", no NUL.
bool IsInsidePath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    const fs::path relative(path);
    if (relative.has_root_path()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

// Also through links: the file's real place must lie inside the folder's.
bool LiesInside(const fs::path& file, const fs::path& folder) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(file, ec);
    if (ec) return false;
    const fs::path root = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    return std::mismatch(root.begin(), root.end(), real.begin(), real.end()).first == root.end();
}

}  // namespace

std::string MixedSoundPoolOutput::StreamingAssetsFile(const std::string& path) {
    if (!IsInsidePath(path)) return {};
    const fs::path folder(Application::streamingAssetsPath());
    const fs::path base = folder / path;
    std::error_code ec;
    for (const char* extension : {"", ".wav", ".ogg"}) {
        const fs::path candidate = base.string() + extension;
        if (fs::is_regular_file(candidate, ec) && LiesInside(candidate, folder)) return candidate.string();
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

void MixedSoundPoolOutput::Pause(int soundId) {
    mixer_.Pause(MixerId(soundId));
}
void MixedSoundPoolOutput::Resume(int soundId) {
    mixer_.Resume(MixerId(soundId));
}

void MixedSoundPoolOutput::Stop(int soundId) {
    mixer_.Stop(MixerId(soundId));
    mixerIds_.erase(soundId);
}

void MixedSoundPoolOutput::Release() {
    mixer_.End();
    mixerIds_.clear();
}

}  // namespace platform::android
