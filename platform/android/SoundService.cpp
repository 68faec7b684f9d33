/*
 * Ties the sound methods of one Java class to the device's sound pool, so that a call by method
 * name ends in the pool method that does the work. The service object keeps nothing itself: every
 * handler holds a reference to the pool, so the pool must live as long as the handlers can be
 * called.
 */
#include "platform/android/SoundService.h"

#include <cstdint>
#include <string>

#include "platform/android/Device.h"
#include "platform/android/NativeClasses.h"

namespace platform::android {

SoundService::SoundService(Device& device) {
    const char* const g = kGameActHelper;
    NativeSoundPool& pool = device.soundPool();
    using Text = std::string;
    device.Define<void(Text)>(g, "preloadEffect", [&pool](const Text& paths) { pool.Preload(paths); });
    device.Define<void(Text)>(g, "unloadEffect", [&pool](const Text& path) { pool.Unload(path); });
    // The short form fills in pitch 1, pan 0 and gain 1, so playEffect(path, true) reaches the
    // pool exactly as the long form below does with (path, true, 1, 0, 1). The two share a name
    // and differ only in their signature.
    device.Define<std::int32_t(Text, bool)>(g, "playEffect", [&pool](const Text& path, bool loop) {
        return pool.Play(path, loop, 1.0f, 0.0f, 1.0f);
    });
    device.Define<std::int32_t(Text, bool, float, float, float)>(
        g, "playEffect", [&pool](const Text& path, bool loop, float pitch, float pan, float gain) {
            return pool.Play(path, loop, pitch, pan, gain);
        });
    device.Define<void(std::int32_t)>(g, "pauseEffect", [&pool](std::int32_t id) { pool.Pause(id); });
    device.Define<void(std::int32_t)>(g, "resumeEffect", [&pool](std::int32_t id) { pool.Resume(id); });
    device.Define<void(std::int32_t)>(g, "stopEffect", [&pool](std::int32_t id) { pool.Stop(id); });
    device.Define<void()>(g, "pauseAllEffects", [&pool] { pool.PauseAll(); });
    device.Define<void()>(g, "resumeAllEffects", [&pool] { pool.ResumeAll(); });
    device.Define<void()>(g, "stopAllEffects", [&pool] { pool.StopAll(); });
    device.Define<float()>(g, "getEffectsVolume", [&pool] { return pool.volume(); });
    device.Define<void(float)>(g, "setEffectsVolume", [&pool](float volume) { pool.SetVolume(volume); });
    device.Define<void(bool)>(g, "setAudioFocus", [&pool](bool focus) { pool.SetAudioFocus(focus); });
    device.Define<void()>(g, "end", [&pool] { pool.End(); });
}

}  // namespace platform::android
