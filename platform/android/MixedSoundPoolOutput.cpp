/*
 * Plays the device pool's sounds through a SoundPoolPlayer and finds the files for their paths.
 * Commands go from the pool to player_, and the finished handler carries the id of an ended sound
 * back so that the pool drops it. StreamingAssetsFile checks a path first as text, then against
 * the real folders on disk.
 */
#include "platform/android/MixedSoundPoolOutput.h"

#include <algorithm>
#include <filesystem>

#include "platform/Application.h"
#include "platform/android/Device.h"

namespace platform::android {

MixedSoundPoolOutput::MixedSoundPoolOutput(PathResolver resolver) : player_(std::move(resolver)) {
    player_.SetFinishedHandler([](int soundId) { Device::Get().soundPool().Finished(soundId); });
}

namespace {

namespace fs = std::filesystem;

// Only a relative path that stays inside the folder: no root, no "..", no NUL.
bool IsInsidePath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    const fs::path relative(path);
    // Joining a rooted path to the folder would discard the folder.
    if (relative.has_root_path()) return false;
    // Whole components are compared, so "a..b" passes and "a/../b" does not.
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
    // Inside means that every component of root matches: for /data/assets, /data/assets/a.wav
    // does, while /data/assets2/a.wav differs at the last one.
    return std::mismatch(root.begin(), root.end(), real.begin(), real.end()).first == root.end();
}

}  // namespace

std::string MixedSoundPoolOutput::StreamingAssetsFile(const std::string& path) {
    if (!IsInsidePath(path)) return {};
    const fs::path folder(Application::streamingAssetsPath());
    const fs::path base = folder / path;
    std::error_code ec;
    // The first hit wins: "click" is tried as click, click.wav and click.ogg.
    for (const char* extension : {"", ".wav", ".ogg"}) {
        const fs::path candidate = base.string() + extension;
        if (fs::is_regular_file(candidate, ec) && LiesInside(candidate, folder)) return candidate.string();
    }
    return {};
}

void MixedSoundPoolOutput::Play(int soundId, const std::string& path, bool loop, float pitch, float pan,
                                float gain) {
    player_.Play(soundId, path, loop, pitch, pan, gain);
}

void MixedSoundPoolOutput::Release() {
    player_.End();
}

}  // namespace platform::android
