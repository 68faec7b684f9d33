#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneObject;
class Transform;

// A loaded scene: it owns its objects; the roots keep their order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    std::vector<SceneObject*> GetRootGameObjects() const;
    const std::vector<Transform*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    bool isLoaded() const { return loaded_; }
    // Takes ownership of an object of another scene, keeping it a root when it was one.
    void AdoptFrom(Scene& other, SceneObject& object);

private:
    friend class World;
    friend class SceneObject;
    friend class Transform;
    void Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);

    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
    bool loaded_ = true;
};

}  // namespace platform
