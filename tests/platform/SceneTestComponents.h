#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

// Components that the object tree, Instantiate and scene tests build by name.
namespace scenetest {

// What the hooks did, in order ("Awake Keep", "Start Keep", ...); cleared by each fixture.
std::vector<std::string>& Journal();

// Counts the objects in its root's tree when it wakes, so a test sees whether the tree was whole by then.
class Recorder : public platform::Behaviour {
public:
    std::string label;
    int treeSizeAtAwake = 0;
    QUELLMOOR_FIELDS(Recorder, label)

    void Awake() override;
    void Start() override { Journal().push_back("Start " + label); }
    void OnDestroy() override { Journal().push_back("OnDestroy " + label); }
};

class Mover : public platform::Behaviour {
public:
    float speed = 1.0f;
    int lives = 3;
    std::string title;
    glm::vec3 direction{0.0f};
    bool flying = false;
    QUELLMOOR_FIELDS(Mover, speed, lives, title, direction, flying)
};

// Declares a field of its own; JSON may also set Mover's fields and Behaviour's "enabled".
class FastMover : public Mover {
public:
    float boost = 2.0f;
    QUELLMOOR_FIELDS(FastMover, boost)
};

// Declares no fields: it has Mover's.
class PlainMover : public Mover {};

class Marker : public platform::Component {};

// Counts its constructions, so a test sees that a bad tree made nothing.
class Counted : public platform::Component {
public:
    Counted() { ++constructed; }
    static inline int constructed = 0;
};

class Exploding : public platform::Component {
public:
    Exploding() { throw std::runtime_error("the fuse was lit"); }
};

class AbstractPart : public platform::Behaviour {
public:
    virtual void Use() = 0;
};

// A transform of its own kind, standing in for a rect transform.
class Panel : public platform::Transform {
public:
    glm::vec2 anchorMin{0.0f};
    glm::vec2 anchorMax{1.0f};
    QUELLMOOR_FIELDS(Panel, anchorMin, anchorMax)
};

// Never registered: live objects that carry it cannot be copied.
class Unregistered : public platform::Component {};

}  // namespace scenetest
