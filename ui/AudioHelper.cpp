/*
 * Makes and destroys the scene objects that carry audio sources, and turns a failed clip load into
 * an empty reference, so that a sound can await its clip without catching anything. No state is
 * kept between calls.
 */
#include "ui/AudioHelper.h"

#include <exception>

#include "framework/CLog.h"
#include "framework/Utils.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "resources/LoadHelper.h"

namespace ui {

int AudioHelper::RandomId(int min, int max, const std::vector<int>* exclude) {
    return framework::Utils::RandomId(min, max, exclude);
}

platform::AudioSource* AudioHelper::CreateAudioSource(platform::SceneObject* parent,
                                                      const std::string& name) {
    if (!parent) return nullptr;
    auto* object = platform::SceneObject::Create(name, parent->scene());
    object->transform().SetParent(&parent->transform(), false);
    auto* source = object->AddComponent<platform::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

// The whole object goes, not just the component, since CreateAudioSource made that object for the
// source alone.
void AudioHelper::DestroyAudioSource(platform::AudioSource* source) {
    if (source) platform::Destroy(&source->gameObject());
}

// The path is taken by value because the coroutine can outlive the caller's string.
platform::Task<platform::AssetRef<platform::AudioClip>> AudioHelper::LoadAudioClip(std::string path) {
    try {
        co_return co_await resources::LoadHelper::LoadSound(path);
    } catch (const std::exception& e) {
        framework::CLog::Error("Audio:音频加载失败[" + path + "] " + e.what());
        co_return platform::AssetRef<platform::AudioClip>();
    }
}

}  // namespace ui
