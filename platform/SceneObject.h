/*
 * Declares the scene object and defines the templates that look up components on it, below it,
 * above it and across the loaded scenes. Each lookup ends in GetComponent or GetComponents, which
 * go through components_ in order and pass over those marked for destruction. The searches below
 * an object recurse through the transforms, while the scene-wide ones filter the list from
 * AllObjects. The lookup templates of Component are defined here too and forward to the owning
 * object.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ComponentCast.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace platform {

class Scene;

// An object in a scene: name, tag, layer, active flag, a transform and components. Scenes own objects.
class SceneObject : public Object {
public:
    // Makes an object in the given scene (the active scene when none), at the root. A custom transform
    // (a rect transform, say) replaces the plain one.
    static SceneObject* Create(const std::string& name = "GameObject", Scene* scene = nullptr,
                               std::unique_ptr<Transform> transform = nullptr);
    ~SceneObject() override;

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // OnEnable (and Awake, the first time) of the components runs before this returns.
    void SetActive(bool active);

    // The typed pointer is kept before Attach takes ownership, so the caller gets a T* without a
    // cast. On an active object Awake and OnEnable have run by the time it returns, so values set
    // through the returned pointer come too late for them.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // For a component whose concrete type is known only at run time; the caller gives up
    // ownership.
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    // The first match in the order of attachment wins, and null means there is none. The object's
    // active state plays no part.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroying()) result.push_back(t);
        return result;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Keeps the object (a root object) across single-mode scene loads.
    void DontDestroyOnLoad();

    // Finders over every loaded scene; objects marked for destruction are not found.
    static SceneObject* Find(const std::string& nameOrPath);
    static SceneObject* FindWithTag(const std::string& tag);
    static std::vector<SceneObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // A snapshot that includes inactive objects. The pointers do not own anything, and each call
    // walks all the loaded scenes again.
    static std::vector<SceneObject*> AllObjects();

private:
    friend class World;
    friend class Scene;
    friend class Transform;
    SceneObject(std::string name, std::unique_ptr<Transform> transform);
    Component* Attach(std::unique_ptr<Component> component);
    // Takes the parent's effective state, or true for a root, and brings this object and its
    // subtree in line with it.
    void RefreshActive(bool parentActive);

    // Not owning: it points at the first element of components_.
    Transform* transform_ = nullptr;
    // DontDestroyOnLoad dereferences this, so it must be set once the object is in the hierarchy.
    Scene* scene_ = nullptr;
    // The order matters, as it decides which component GetComponent finds first and in what order
    // the hooks run.
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // The object's own wish, kept while a parent is inactive so that it applies again when the
    // parent comes back.
    bool activeSelf_ = true;
    // The effective state: activeSelf_ combined with the parent's effective state. RefreshActive
    // compares against the old value to decide whether hooks are due, so writing it elsewhere
    // would make it skip them.
    bool activeInHierarchy_ = true;
    std::size_t sceneIndex_ = 0;
};

// Depth-first, the object itself before its children, and the first match ends the search. Unless
// includeInactive is set, an inactive object cuts off its whole branch.
template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    if (!includeInactive && !activeInHierarchy_) return result;
    // The object's own matches go in before those of its children, so the result follows the
    // hierarchy from the top down.
    auto own = GetComponents<T>();
    result.insert(result.end(), own.begin(), own.end());
    for (Transform* child : transform_->children()) {
        auto found = child->gameObject().GetComponentsInChildren<T>(includeInactive);
        result.insert(result.end(), found.begin(), found.end());
    }
    return result;
}

// The search starts at the object itself and climbs to the root. Unlike the search downwards it
// does not look at the active state.
template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (auto* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

// Returns the first match in hierarchy order. The full object list is built even when the first
// object matches, so it is costly to call every frame.
template <class T>
T* SceneObject::FindObjectOfType(bool includeInactive) {
    for (SceneObject* o : AllObjects()) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

// An object with several matching components contributes all of them, side by side.
template <class T>
std::vector<T*> SceneObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> result;
    for (SceneObject* o : AllObjects()) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        auto found = o->GetComponents<T>();
        result.insert(result.end(), found.begin(), found.end());
    }
    return result;
}

// These bodies need the complete SceneObject, so code that calls them must include this header.
// They go through owner_, which Attach sets, so they cannot be used in a component's constructor.
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace platform
