#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace platform_tests {

// One journal per test: every recorder appends "<label>.<Hook>" in call order.
using Journal = std::vector<std::string>;

// A behaviour that writes each hook into a journal and can run an action inside any hook.
class Recorder : public platform::Behaviour {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

    // Runs once, the next time the named hook is called, after it is journaled.
    void OnNext(std::string hook, std::function<void()> action) {
        hook_ = std::move(hook);
        action_ = std::move(action);
    }

private:
    void Note(const std::string& hook) {
        journal_.push_back(label_ + "." + hook);
        if (hook != hook_ || !action_) return;
        auto action = std::move(action_);
        action_ = nullptr;
        action();
    }

    Journal& journal_;
    std::string label_;
    std::string hook_;
    std::function<void()> action_;
};

// The entries of the journal that contain the fragment, in order.
inline std::vector<std::string> Only(const Journal& journal, const std::string& fragment) {
    std::vector<std::string> result;
    for (const auto& entry : journal)
        if (entry.find(fragment) != std::string::npos) result.push_back(entry);
    return result;
}

// The journal without the entries that contain the fragment.
inline std::vector<std::string> Except(const Journal& journal, const std::string& fragment) {
    std::vector<std::string> result;
    for (const auto& entry : journal)
        if (entry.find(fragment) == std::string::npos) result.push_back(entry);
    return result;
}

}  // namespace platform_tests
