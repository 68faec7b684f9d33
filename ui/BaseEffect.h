#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include <glm/vec3.hpp>

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Task.h"
#include "platform/Transform.h"
#include "ui/EffectData.h"

namespace ui {

// One shown effect: it loads its template ("Effect/" + the kind's folder + the record's name), hangs it
// under its parent, sorts its renderers and canvases, shows it and ends it after the record's duration of
// game time, reporting that through onComplete. Make it with Create: its loading starts at once.
class BaseEffect : public std::enable_shared_from_this<BaseEffect> {
public:
    using CompleteHandler = std::function<void(BaseEffect& effect)>;

    // A sorting asked for at creation; order -1 takes the order from the surroundings once loaded.
    struct Sorting {
        std::string layerName;
        int order = -1;
    };

    // Constructs the effect, applies the sorting (remembered until the object exists) and starts loading.
    template <class T, class... A>
    static std::shared_ptr<T> Create(const Sorting& sorting, A&&... args) {
        auto effect = std::shared_ptr<T>(new T(std::forward<A>(args)...));
        if (sorting.order != -1) effect->SetOrder(sorting.layerName, sorting.order);
        effect->Start();
        return effect;
    }
    virtual ~BaseEffect() = default;
    BaseEffect(const BaseEffect&) = delete;
    BaseEffect& operator=(const BaseEffect&) = delete;

    int UID = 0;
    EffectData Config;
    CompleteHandler onComplete;

    // Sorts every active renderer (layer and order) and canvas (layer, order added to its own) of the
    // object; remembered and applied once the object exists when it does not yet.
    void SetOrder(const std::string& layerName, int order);
    void SetActive(bool active);
    void SetPosition(const glm::vec3& localPosition);
    // Waits until the object exists.
    void SetWorldPosition(const glm::vec3& worldPosition);
    void Stop() { Dispose(); }
    virtual void Dispose();

    platform::SceneObject* effectObject() const { return effectObject_.get(); }
    bool isLoaded() const { return m_IsLoad; }
    bool isDisposed() const { return m_isDispose; }
    int order() const { return m_order; }
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    // "UI/", "Fly/", "Line/", "Scene/" by the record's type, else empty.
    std::string getEffectFolder() const;

    // The last UID handed out (tests: a fresh process starts from 0).
    static int lastUID();
    static void ResetUIDCounter();

protected:
    BaseEffect(EffectData config, const glm::vec3& position, const glm::vec3& rotation,
               platform::Transform* parent);

    virtual void SetComponent();
    // Shows the effect and ends it by the kind's rule.
    virtual platform::Task<> Play();
    // Ends the effect: disposed, then onComplete.
    void Complete();
    // Turns the object so that its up axis points along the world direction; nothing for a zero direction.
    static void PointUpAlong(platform::Transform& transform, const glm::vec3& direction);

    platform::Ref<platform::Transform> m_parent;
    glm::vec3 m_pos{0.0f};
    glm::vec3 m_rot{0.0f};
    platform::Ref<platform::SceneObject> effectObject_;
    bool m_isActive = true;
    bool m_IsLoad = true;
    bool m_isDispose = false;
    int m_order = -1;
    std::string m_sortingLayerName;
    bool m_orderPending = false;

private:
    void Start();
    static platform::Task<> StartRoutine(std::shared_ptr<BaseEffect> self);
    static platform::Task<> Load(std::shared_ptr<BaseEffect> self);
    static platform::Task<> PlaceWhenLoaded(std::weak_ptr<BaseEffect> weak, glm::vec3 worldPosition);
    // Completes once loading is done or the effect was disposed, tested once a frame.
    platform::Task<> Await();

    static inline std::mutex s_Lock;
    static inline int s_UIDCounter = 0;
};

}  // namespace ui
