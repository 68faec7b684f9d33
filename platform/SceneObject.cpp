/*
 * Builds scene objects, attaches components and carries changes of the active state down the
 * hierarchy. Create hands a new object to a scene, and Attach hands a component to its object and
 * wakes it when the object is active. SetActive stores the object's own flag and leaves the
 * effective one to RefreshActive, which treats the components first and then recurses into the
 * children. Hooks run in the middle of this work and can change the same objects, so the loops
 * look at the state again before going on. The finders search the list that AllObjects builds.
 */
#include "platform/SceneObject.h"

#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"
#include "platform/World.h"

namespace platform {

// The transform is itself a component: components_ owns it as its first element, and transform_
// only points at it.
SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform) {
    SetName(std::move(name));
    if (!transform) transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform_->owner_ = this;
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(const std::string& name, Scene* scene,
                                 std::unique_ptr<Transform> transform) {
    Scene& target = scene ? *scene : World::Get().activeScene();
    // The constructor is private, which rules out make_unique here. The raw pointer is taken
    // before the move because the scene holds the object afterwards.
    std::unique_ptr<SceneObject> object(new SceneObject(name, std::move(transform)));
    SceneObject* raw = object.get();
    target.Adopt(std::move(object));
    target.roots_.push_back(raw->transform_);
    World::Get().Awaken(*raw->transform_);
    return raw;
}

// The owner is set before Awaken, so Awake can already reach its sibling components through it. On
// an inactive object the component is only stored; RefreshActive wakes it when the object becomes
// active.
Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    if (IsDestroying()) {
        raw->MarkDestroying();  // it goes with its object and never wakes
        return raw;
    }
    if (!activeInHierarchy_) return raw;
    // The handle outlives the component, so a null target tells after Awaken that the component is
    // gone without touching raw.
    const auto handle = raw->Handle();
    World::Get().Awaken(*raw);
    // Awake may have deactivated or destroyed the object, or destroyed the component.
    if (!handle->target || !activeInHierarchy_ || raw->IsDestroying()) return raw;
    auto* behaviour = dynamic_cast<Behaviour*>(raw);
    if (behaviour && behaviour->enabled()) World::Get().Enable(*behaviour);
    return raw;
}

// Under an inactive parent only activeSelf_ changes: SetActive(true) there gives false && true,
// still false, so RefreshActive returns at once and no hook runs.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    RefreshActive(parent == nullptr || parent->gameObject().activeInHierarchy());
}

void SceneObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged effective state ends the walk here, since the children depend on this object
    // only through that state.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    World& world = World::Get();
    // Hooks may add, destroy or re-parent anything, so walk handles taken beforehand. When a hook flips the
    // state again, that nested call has done the whole job.
    std::vector<std::shared_ptr<ObjectHandle>> handles;
    handles.reserve(components_.size());
    for (const auto& c : components_) handles.push_back(c->Handle());
    for (const auto& handle : handles) {
        if (activeInHierarchy_ != now) return;
        auto* c = static_cast<Component*>(handle->target);
        if (!c || c->IsDestroying()) continue;
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        if (now) {
            world.Awaken(*c);
            // Awaken may have destroyed the component, so the handle is tested before behaviour is
            // dereferenced.
            if (behaviour && handle->target && behaviour->enabled() && activeInHierarchy_)
                world.Enable(*behaviour);
        } else if (behaviour) {
            world.Disable(*behaviour);
            RoutineScheduler::Get().StopHost(behaviour);
        }
    }
    handles.clear();
    // The children are collected only now, so one that a component's hook has just added is
    // included. One that a hook moves elsewhere during the loop is skipped by the parent test
    // below.
    for (Transform* child : transform_->children()) handles.push_back(child->gameObject().Handle());
    for (const auto& handle : handles) {
        if (activeInHierarchy_ != now) return;
        auto* child = static_cast<SceneObject*>(handle->target);
        if (child && child->transform_->parent() == transform_) child->RefreshActive(now);
    }
}

// A child object is detached first, because only its own subtree moves and its old parent stays
// behind. The walk then moves each descendant as well; those already in the persistent scene are
// left alone, so a second call moves nothing.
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

// For "/a/b" the candidates are roots named "a", and "b" is looked up below each. A candidate
// without a matching, active result does not end the search; the next one is tried.
SceneObject* SceneObject::Find(const std::string& nameOrPath) {
    // "a/b" names b under a at any depth; a leading '/' anchors the path at a root.
    const bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
    const std::string path = rooted ? nameOrPath.substr(1) : nameOrPath;
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (SceneObject* o : AllObjects()) {
        if (o->name() != first || (rooted && o->transform_->parent())) continue;
        SceneObject* found = o;
        if (slash != std::string::npos) {
            Transform* t = o->transform_->Find(path.substr(slash + 1));
            found = t ? &t->gameObject() : nullptr;
        }
        if (found && found->activeInHierarchy()) return found;
    }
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
        // The stack pops from the back, so roots and children are pushed in reverse. With roots A,
        // B and children C, D under A, the result is A, C, D, B.
        std::vector<Transform*> stack(scene->roots().rbegin(), scene->roots().rend());
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            // Skipping before the children are pushed leaves out the whole subtree of an object
            // being destroyed.
            if (t->gameObject().IsDestroying()) continue;
            result.push_back(&t->gameObject());
            for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
        }
    }
    return result;
}

}  // namespace platform
