/*
 * Owns scene objects in a vector where each object stores its own index, so Release finds its slot
 * without a search, while the root transforms sit in a separate ordered list.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/SceneObject.h"

namespace platform {

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    std::vector<SceneObject*> result;
    for (Transform* t : roots_)
        if (!t->gameObject().IsDestroying()) result.push_back(&t->gameObject());
    return result;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    object->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    std::size_t index = object.sceneIndex_;
    std::unique_ptr<SceneObject> owned = std::move(objects_[index]);
    // The last object fills the gap, so objects_ keeps no order: releasing A from A, B, C leaves
    // C, B. When the object is itself last, its slot is already empty and there is nothing to
    // move.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->sceneIndex_ = index;
    }
    objects_.pop_back();
    std::erase(roots_, &object.transform());
    object.scene_ = nullptr;
    return owned;
}

void Scene::AdoptFrom(Scene& other, SceneObject& object) {
    // Read before Release, which erases the transform from the roots.
    const bool wasRoot = std::find(other.roots_.begin(), other.roots_.end(), &object.transform()) != other.roots_.end();
    Adopt(other.Release(object));
    if (wasRoot) roots_.push_back(&object.transform());
}

}  // namespace platform
