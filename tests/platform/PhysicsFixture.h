#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/HeadlessWorld.h"

namespace platform_tests {

// Writes "<label> hit <other object> (<its tag>)" and "<label> entered <other collider's object>" into a
// journal, and may run an action inside the next callback.
class ContactRecorder : public platform::Behaviour {
public:
    ContactRecorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    void OnCollisionEnter(const platform::Collision& collision) override {
        journal_.push_back(label_ + " hit " + collision.gameObject()->name() + " (" +
                           collision.gameObject()->tag() + ")");
        RunAction(&collision, nullptr);
    }
    void OnTriggerEnter(platform::Collider& other) override {
        journal_.push_back(label_ + " entered " + other.gameObject().name());
        RunAction(nullptr, &other);
    }

    std::function<void(const platform::Collision*, platform::Collider*)> onNext;

private:
    void RunAction(const platform::Collision* collision, platform::Collider* other) {
        if (!onNext) return;
        auto action = std::move(onNext);
        onNext = nullptr;
        action(collision, other);
    }

    std::vector<std::string>& journal_;
    std::string label_;
};

// A headless world stepped by frames of one fixed step each, with helpers for floors and falling things.
class PhysicsFixture : public testing_support::HeadlessWorld {
protected:
    static constexpr double kStep = 0.02;

    void Steps(int count) { RunFrames(count, kStep); }

    // A static box whose top face is at height 0.
    platform::SceneObject* Floor(const std::string& name = "Floor") {
        auto* floor = platform::SceneObject::Create(name);
        floor->SetTag("floor");
        floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<platform::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
        return floor;
    }

    platform::SceneObject* Ball(const std::string& name, const glm::vec3& position, float radius = 0.5f) {
        auto* ball = platform::SceneObject::Create(name);
        ball->transform().SetPosition(position);
        ball->AddComponent<platform::SphereCollider>()->SetRadius(radius);
        ball->AddComponent<platform::Rigidbody>();
        return ball;
    }

    ContactRecorder* Record(platform::SceneObject* object, const std::string& label) {
        return object->AddComponent<ContactRecorder>(journal, label);
    }

    static platform::Rigidbody* BodyOf(platform::SceneObject* object) {
        return object->GetComponent<platform::Rigidbody>();
    }

    std::vector<std::string> journal;
};

}  // namespace platform_tests
