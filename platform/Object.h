#pragma once

#include <memory>
#include <string>

namespace platform {

class Object;

// Shared by every Ref to an object; cleared when the object is removed from the world.
struct ObjectHandle {
    Object* target = nullptr;
};

// Base of scene objects and components: a name, an instance id and the handle that Refs watch.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }

    // Marked by Destroy: finders skip it, Refs still answer until the end of the frame.
    bool IsDestroying() const { return destroying_; }
    const std::shared_ptr<ObjectHandle>& Handle() const { return handle_; }

protected:
    void MarkDestroying() { destroying_ = true; }
    void Invalidate() { handle_->target = nullptr; }

private:
    friend class World;
    friend class SceneObject;
    std::string name_;
    int instanceId_;
    bool destroying_ = false;
    bool removing_ = false;  // its removal is under way; a second one would free it twice
    std::shared_ptr<ObjectHandle> handle_;
};

// Destroys a scene object (with its children) or a component at the end of the frame, or after a delay.
void Destroy(Object* object, float delaySeconds = 0.0f);
// Destroys it now.
void DestroyImmediate(Object* object);

}  // namespace platform
