#include "platform/SceneObject.h"

#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"
#include "platform/World.h"

namespace platform {

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform) {
    SetName(std::move(name));
    if (!transform) transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform_->owner_ = this;
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(const std::string& name, Scene* scene, std::unique_ptr<Transform> transform) {
    Scene& target = scene ? *scene : World::Get().activeScene();
    std::unique_ptr<SceneObject> object(new SceneObject(name, std::move(transform)));
    SceneObject* raw = object.get();
    target.Adopt(std::move(object));
    target.roots_.push_back(raw->transform_);
    World::Get().Awaken(*raw->transform_);
    return raw;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    if (!activeInHierarchy_ || IsDestroying()) return raw;
    World::Get().Awaken(*raw);
    auto* behaviour = dynamic_cast<Behaviour*>(raw);
    if (behaviour && behaviour->enabled() && !raw->IsDestroying()) World::Get().Enable(*behaviour);
    return raw;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    RefreshActive(parent == nullptr || parent->gameObject().activeInHierarchy());
}

void SceneObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    World& world = World::Get();
    // Components may be added by the hooks; index so that the vector can grow.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->IsDestroying()) continue;
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        if (now) {
            world.Awaken(*c);
            if (behaviour && behaviour->enabled() && activeInHierarchy_) world.Enable(*behaviour);
        } else if (behaviour) {
            world.Disable(*behaviour);
            RoutineScheduler::Get().StopHost(behaviour);
        }
    }
    auto children = transform_->children();
    for (Transform* child : children) child->gameObject().RefreshActive(activeInHierarchy_);
}

void SceneObject::DontDestroyOnLoad() {
    if (transform_->parent()) transform_->SetParent(nullptr, true);
    Scene& persistent = World::Get().persistentScene();
    std::vector<Transform*> stack{transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (Transform* child : t->children()) stack.push_back(child);
        SceneObject& o = t->gameObject();
        if (o.scene_ != &persistent) persistent.AdoptFrom(*o.scene_, o);
    }
}

SceneObject* SceneObject::Find(const std::string& nameOrPath) {
    const auto slash = nameOrPath.find('/');
    const std::string first = slash == std::string::npos ? nameOrPath : nameOrPath.substr(0, slash);
    for (Scene* scene : World::Get().loadedScenes()) {
        for (Transform* root : scene->roots()) {
            SceneObject& o = root->gameObject();
            if (o.IsDestroying()) continue;
            if (slash == std::string::npos) {
                if (o.name() == nameOrPath && o.activeInHierarchy()) return &o;
                continue;
            }
            if (o.name() != first) continue;
            Transform* found = root->Find(nameOrPath.substr(slash + 1));
            if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
        }
    }
    if (slash != std::string::npos) return nullptr;
    for (SceneObject* o : AllObjects())
        if (o->name() == nameOrPath && o->activeInHierarchy()) return o;
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(const std::string& tag) {
    for (SceneObject* o : AllObjects())
        if (o->activeInHierarchy() && o->CompareTag(tag)) return o;
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<SceneObject*> result;
    for (SceneObject* o : AllObjects())
        if (o->activeInHierarchy() && o->CompareTag(tag)) result.push_back(o);
    return result;
}

std::vector<SceneObject*> SceneObject::AllObjects() {
    // Depth-first from the roots, so the order is the hierarchy's.
    std::vector<SceneObject*> result;
    for (Scene* scene : World::Get().loadedScenes()) {
        std::vector<Transform*> stack(scene->roots().rbegin(), scene->roots().rend());
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            if (t->gameObject().IsDestroying()) continue;
            result.push_back(&t->gameObject());
            for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
        }
    }
    return result;
}

}  // namespace platform
