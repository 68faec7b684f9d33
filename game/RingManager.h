/*
 * Declares the state and entry points of a throwing control: touch handlers, a per-frame update,
 * the position and time calculations for a curve, and the scene references involved. The ring
 * template is held through its Transform, so its setter takes a scene object and converts it,
 * while the parent and the line are stored as given. The working state is public and has in-class
 * defaults, so a fresh instance starts with no rings left and bulletReady false.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
}

namespace game {

// A drag-to-throw control: a dragged finger aims a parabola previewed by a line, and lifting it throws a
// ring along it, fifty rings a game. Self-contained; it runs only where a scene carries it.
class RingManager : public platform::Behaviour {
public:
    static constexpr int kRingsPerGame = 50;
    static constexpr int kMaxLineSamples = 30;
    static constexpr float kSampleStep = 0.15f;
    static constexpr float kDragScale = 0.05f;
    static constexpr float kRingScale = 1.2f;

    // Being inline, this static is defined in the header itself, and all files that include it
    // share the one reference.
    static inline platform::Ref<RingManager> Instance;

    float Speed = 0.0f;
    platform::Ref<platform::Transform> TargetObj;
    glm::vec3 startPos{0.0f};
    std::shared_ptr<platform::Material> lineMaterial;
    float finalSpeed = 0.0f;
    // Points down the y axis; as a member and not a constant, it can differ between instances.
    glm::vec3 gravityVec{0.0f, -20.0f, 0.0f};
    glm::vec3 Rot{0.0f, 0.0f, 1.0f};
    glm::vec3 tempRot{0.0f};
    glm::vec3 lastRot{0.0f};
    glm::vec3 originOffset{0.0f, -10.0f, 0.0f};
    int ringLeftCount = 0;
    std::vector<platform::Ref<platform::SceneObject>> ringObjList;
    int nameIndex = 0;
    int GameCount = 0;
    float tipIntervalMax = 10.0f;
    float tipInterval = 10.0f;
    platform::Ref<platform::SceneObject> leadObj;
    int changeMin = 1;
    bool bulletReady = false;
    float _x = 0.0f, _y = 0.0f, _x2 = 0.0f, _y2 = 0.0f;
    float calcX = 0.0f, calcY = 0.0f;
    float offsetX = 0.0f, offsetCount = 0.0f;

    // The scene's ring template, the parent of thrown rings and the preview line.
    platform::SceneObject* RingObj() const;
    platform::Transform* ringContent() const;
    platform::LineRenderer* line() const;
    // A null ring is passed on as null instead of being dereferenced.
    void SetRingObj(platform::SceneObject* ring) { ring_.Set(ring ? &ring->transform() : nullptr); }
    void SetRingContent(platform::Transform* content) { content_.Set(content); }
    void SetLine(platform::LineRenderer* line) { line_.Set(line); }

    void Awake() override;
    void Update() override;

    void onGameRestart();
    void Init();
    void onTouchBegin(float x, float y);
    void onTouchMove(float x, float y);
    void onTouchEnd();
    glm::vec3 CalcPos(float t) const;
    float CalcTime() const;
    void DrawLine();
    void CostOneRing();
    void DeleteAllRingItem();

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    void ShowLine(bool shown) const;

    platform::TreeRef<platform::Transform> ring_;
    platform::TreeRef<platform::Transform> content_;
    platform::TreeRef<platform::LineRenderer> line_;
};

}  // namespace game
