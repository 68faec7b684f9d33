#pragma once

#include <map>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/GameFrameModule.h"
#include "framework/ModulePriority.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseEffect.h"
#include "ui/EffectData.h"

namespace ui {

// Shows effects by effect id from the table "EffectConfig": it makes the effect of the record's kind under
// the world, UI or line root (or a given parent), sorts it, and keeps every live effect under its UID until
// it ends by itself or is closed. An id without a record is logged and answered with no effect.
class EffectModule final : public framework::GameFrameModule {
public:
    using EffectTable = std::map<int, EffectData>;

    static constexpr const char* kWorldRootName = "__WorldEffectRoot";
    static constexpr const char* kUIRootName = "_UIEffectRoot";
    static constexpr const char* kLineRootName = "_LineEffectRoot";
    static constexpr const char* kTopLayer = "Top";
    static constexpr int kLineRootOrder = 100;

    int Priority() const override { return framework::ModulePriority::EffectModule; }
    void Init() override;
    void Start() override {}
    void Update(float, float) override {}
    // Disposes every live effect and destroys the roots; the table stays marked present.
    void Shutdown() override;

    void SetEffectData(EffectTable table);
    // Reads "EffectConfig" from the configuration package unless a table is present.
    void ReadEffectData();
    // None, with an error, for an id without a record.
    const EffectData* GetEffectDataById(int id) const;

    // The effect of the record's kind, loading; none for an id without a record (or a line without a parent
    // to start from). Position and rotation (Euler degrees) are local to the parent; target and duration
    // serve fly effects (where to, for how long) and line effects (the end point). Layer id -1 with an
    // order sorts on "Top"; order -1 takes the order from the nearest canvas once loaded.
    template <class T = BaseEffect>
    std::shared_ptr<T> CreateEffect(int id, const glm::vec3& position, const glm::vec3& rotation,
                                    const glm::vec3& target, float duration, platform::Transform* parent,
                                    int sortingLayerId, int sortingOrder) {
        return std::dynamic_pointer_cast<T>(
            Make(id, position, rotation, target, duration, parent, sortingLayerId, sortingOrder));
    }
    template <class T = BaseEffect>
    std::shared_ptr<T> CreateEffect(int id, platform::Transform* parent, int sortingOrder) {
        return CreateEffect<T>(id, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), 0.0f, parent, -1,
                               sortingOrder);
    }

    // Each answers the new effect's UID, or 0 when no effect was made.
    int Show(int id, const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& target,
             float duration, platform::Transform* parent, int sortingLayerId, int sortingOrder);
    int Show(int id, const glm::vec3& position, const glm::vec3& rotation, platform::Transform* parent,
             int sortingLayerId, int sortingOrder);
    int Show(int id, const glm::vec3& position, platform::Transform* parent, int sortingLayerId,
             int sortingOrder);
    int Show(int id, platform::Transform* parent);

    // The live effect of the UID, or none.
    std::shared_ptr<BaseEffect> Get(int uid) const;
    // The live effect's record duration; 0 when it is not live.
    double GetEffectDuration(int uid) const;
    void Close(int uid);
    void CloseAll();

    // The world position as a local point of the line root's rectangle seen by the UI camera; (0, 0) when
    // it cannot be mapped.
    glm::vec2 WorldToRectLocalPoint(const glm::vec3& worldPosition);

    platform::Transform& GetWorldEffectRoot();
    platform::Transform& GetUIEffectRoot();
    platform::RectTransform& GetLineEffectRoot();

    bool isLoadData() const { return m_IsLoadData; }
    std::size_t liveCount() const { return m_EffectDict.size(); }

private:
    std::shared_ptr<BaseEffect> Make(int id, const glm::vec3& position, const glm::vec3& rotation,
                                     const glm::vec3& target, float duration, platform::Transform* parent,
                                     int sortingLayerId, int sortingOrder);

    std::map<int, std::shared_ptr<BaseEffect>> m_EffectDict;
    EffectTable m_EffectDataDict;
    bool m_IsLoadData = false;
    platform::Ref<platform::Transform> m_WorldEffectRoot;
    platform::Ref<platform::Transform> m_UIEffectRoot;
    platform::Ref<platform::RectTransform> m_LineEffectRoot;
};

}  // namespace ui
