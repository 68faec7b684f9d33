#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/ConfigRead.h"
#include "framework/GameFrameEntry.h"
#include "platform/SceneObject.h"
#include "tests/ui/WindowFixture.h"
#include "ui/BaseEffect.h"
#include "ui/EffectModule.h"

namespace ui_tests {

// A rectangle of 10 × 10 with these components and children, as a template tree.
inline nlohmann::json EffectNode(const std::string& name, nlohmann::json components = nlohmann::json::array(),
                                 nlohmann::json children = nlohmann::json::array()) {
    return {{"name", name},
            {"transform", {{"type", "Platform.RectTransform"}, {"fields", {{"sizeDelta", {10, 10}}}}}},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

// The UI (canvas, UI root) running over the test's own effect templates, a fresh UID counter and the effect
// module initialised.
class EffectTest : public ui_testing::WindowTest {
protected:
    // The template of "Effect/" + folder + name: a rectangle named after it with these components and
    // children.
    void AddEffect(const std::string& folder, const std::string& name,
                   nlohmann::json components = nlohmann::json::array(),
                   nlohmann::json children = nlohmann::json::array()) {
        AddTemplate("Effect/" + folder + name,
                    EffectNode(name, std::move(components), std::move(children)).dump());
    }

    static ui::EffectData Record(int id, ui::EffectType type, const std::string& res, double duration = 0.0) {
        ui::EffectData data;
        data.id = id;
        data.type = static_cast<int>(type);
        data.res = res;
        data.duration = duration;
        return data;
    }

    // The module, initialised, with these records.
    static ui::EffectModule& Effects(ui::EffectModule::EffectTable table) {
        auto& module = Effects();
        module.SetEffectData(std::move(table));
        return module;
    }
    static ui::EffectModule& Effects() {
        auto& module = framework::GameFrameEntry::GetModule<ui::EffectModule>();
        if (!module.IsInited) framework::GameFrameEntry::Initialize(module, {});
        return module;
    }

    bool Loaded(const std::shared_ptr<ui::BaseEffect>& effect) {
        return effect && RunUntil([&] { return effect->effectObject() != nullptr; }, 600);
    }
    bool Loaded(int uid) { return Loaded(Effects().Get(uid)); }

    // Frames of game time until the effect of the UID is no longer live; -1 when it stays past the limit.
    int FramesUntilGone(int uid, int limit) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (!Effects().Get(uid)) return frame;
            StepGame(1);
        }
        return -1;
    }

    static platform::SceneObject* Find(const std::string& name) { return platform::SceneObject::Find(name); }
};

}  // namespace ui_tests
