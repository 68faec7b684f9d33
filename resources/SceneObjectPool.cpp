/*
 * Hands out scene objects by name, reusing recycled ones before copying a template. RecycleObj
 * files an object under its current name, so it must still bear the name GetObj gave it to be
 * found again.
 */
#include "resources/SceneObjectPool.h"

#include "platform/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TemplateAsset.h"

namespace resources {

SceneObjectPool& SceneObjectPool::GetInstance() {
    static SceneObjectPool pool;
    return pool;
}

platform::SceneObject* SceneObjectPool::GetObj(const std::string& name, const glm::vec3& position,
                                               const std::string& folder) {
    auto& idle = idle_[name];
    while (!idle.empty()) {
        platform::SceneObject* object = idle.front().get();
        idle.erase(idle.begin());
        // References to destroyed objects read as null and are dropped here. A reused object only
        // gets a new position; its rotation stays as it was.
        if (!object) continue;  // destroyed while it waited
        object->SetActive(true);
        object->transform().SetPosition(position);
        return object;
    }
    auto it = templates_.find(name);
    // Templates are cached by name alone, so the folder matters only until the first success. A
    // failed load is not cached and is tried again next time.
    if (it == templates_.end()) {
        const auto asset = platform::Resources::Load<platform::TemplateAsset>(folder + name);
        if (!asset) return nullptr;
        auto original = platform::Template::FromJson(asset->source(), asset->json());
        if (!original) return nullptr;
        it = templates_.emplace(name, std::move(*original)).first;
    }
    platform::SceneObject* copy =
        platform::Instantiate(it->second, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (copy) copy->SetName(name);
    return copy;
}

void SceneObjectPool::RecycleObj(platform::SceneObject* object) {
    if (!object) return;
    object->SetActive(false);
    idle_[object->name()].push_back(object);
}

}  // namespace resources
