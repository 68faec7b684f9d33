/*
 * Makes effects from the records of the table "EffectConfig" and tracks the running ones by uid.
 * Make loads the table on first need, looks up the record and picks the effect class by its type,
 * along with the root to hang it under. Show registers an effect and hands out its uid, with which
 * Get and Close find it; an effect that completes removes itself through its callback. The three
 * root objects are created on first use and destroyed in Shutdown.
 */
#include "ui/EffectModule.h"

#include <utility>
#include <vector>

#include "framework/CLog.h"
#include "framework/ConfigRead.h"
#include "framework/TypeRegistration.h"
#include "framework/Utility.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasCamera.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui/FlyEffect.h"
#include "ui/LineEffect.h"
#include "ui/UIEffect.h"
#include "ui/UIModuleLink.h"

namespace ui {

QUELLMOOR_REGISTER_TYPE(EffectModule, framework::GameFrameModule);

namespace {

using framework::CLog;
using framework::Utility::Text;

// The layer effects are sorted on when a caller asks for an order without a layer. The project's layers
// are the engine's settings; this one is made sure of where it is needed.
std::string TopLayer() {
    platform::SortingLayer::Add(EffectModule::kTopLayer);
    return EffectModule::kTopLayer;
}

// Destroys the whole object that owns the transform; a root that was never created is skipped.
void DestroyRoot(platform::Transform* root) {
    if (root) platform::Destroy(&root->gameObject());
}

}  // namespace

void EffectModule::Init() {
    m_EffectDataDict.clear();
    FinishInit();
}

void EffectModule::Shutdown() {
    // The map is emptied before the loop, so a completion callback run during Dispose erases from
    // the empty member and not from the map being iterated. The effects go before the roots that
    // may hold them.
    for (auto& [uid, effect] : std::exchange(m_EffectDict, {})) effect->Dispose();
    m_EffectDataDict.clear();
    DestroyRoot(m_WorldEffectRoot.get());
    DestroyRoot(m_UIEffectRoot.get());
    DestroyRoot(m_LineEffectRoot.get());
    m_WorldEffectRoot.Reset();
    m_UIEffectRoot.Reset();
    m_LineEffectRoot.Reset();
}

void EffectModule::SetEffectData(EffectTable table) {
    m_EffectDataDict = std::move(table);
    // Marks the data as loaded, so ReadEffectData leaves the given table in place and does not
    // read the configuration.
    m_IsLoadData = true;
}

void EffectModule::ReadEffectData() {
    if (m_IsLoadData) return;
    if (!framework::ConfigRead::configRes) {
        CLog::Error("Effect:配置文件AB资源为null");
        // The loaded flag stays unset, so the next effect request tries again once the
        // configuration resource is there.
        return;
    }
    CLog::Log("Effect:设置特效数据");
    const auto rows = framework::ConfigRead::ReadConfigList<EffectData>("EffectConfig");
    // A read that yields no list is treated like an empty table.
    for (const auto& row : rows.value_or(std::vector<EffectData>{})) {
        // The first row with an id wins; later duplicates are logged and skipped.
        if (m_EffectDataDict.contains(row.id)) {
            CLog::Error(Text::Format("表[EffectConfig]中有相同键({0})", row.id));
            continue;
        }
        m_EffectDataDict.emplace(row.id, row);
    }
    m_IsLoadData = true;
}

const EffectData* EffectModule::GetEffectDataById(int id) const {
    const auto found = m_EffectDataDict.find(id);
    if (found != m_EffectDataDict.end()) return &found->second;
    CLog::Error(Text::Format("未找到ID[{0}]为的特效", id));
    return nullptr;
}

std::shared_ptr<BaseEffect> EffectModule::Make(int id, const glm::vec3& position, const glm::vec3& rotation,
                                               const glm::vec3& target, float duration,
                                               platform::Transform* parent, int sortingLayerId,
                                               int sortingOrder) {
    // Loading here rather than in Init lets the module start before the configuration resource is
    // available.
    ReadEffectData();
    const EffectData* record = GetEffectDataById(id);
    if (!record) return nullptr;
    BaseEffect::Sorting sorting;
    // An order of -1 means no sorting was asked for: the layer id is then ignored as well and the
    // sorting keeps its defaults. With an order but layer id -1, the top layer is used.
    if (sortingOrder != -1) {
        sorting.layerName =
            sortingLayerId == -1 ? TopLayer() : platform::SortingLayer::IDToName(sortingLayerId);
        sorting.order = sortingOrder;
    }
    switch (static_cast<EffectType>(record->type)) {
        case EffectType::Line:
            // For a line, the parent only supplies the start point; the effect itself hangs under
            // the line root, so there is no default to fall back on.
            if (!parent) {
                CLog::Error(Text::Format("Effect:线特效[{0}]没有起点父节点", id));
                return nullptr;
            }
            return BaseEffect::Create<LineEffect>(sorting, *record, position, rotation, parent->position(),
                                                  target, &GetLineEffectRoot());
        case EffectType::Fly:
            // The flight time comes from the caller's argument, not from the record's duration.
            return BaseEffect::Create<FlyEffect>(sorting, *record, position, rotation, target, duration,
                                                 parent ? parent : &GetUIEffectRoot());
        case EffectType::Normal:
            return BaseEffect::Create<UIEffect>(sorting, *record, position, rotation,
                                                parent ? parent : &GetUIEffectRoot());
        // Scene effects and unknown type numbers both end here, as plain effects under the world
        // root by default.
        default:
            return BaseEffect::Create<BaseEffect>(sorting, *record, position, rotation,
                                                  parent ? parent : &GetWorldEffectRoot());
    }
}

int EffectModule::Show(int id, const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& target,
                       float duration, platform::Transform* parent, int sortingLayerId, int sortingOrder) {
    auto effect =
        CreateEffect(id, position, rotation, target, duration, parent, sortingLayerId, sortingOrder);
    // 0 is the result for "no effect", for instance when the id has no record.
    if (!effect) return 0;
    const int uid = effect->UID;
    m_EffectDict[uid] = effect;
    // The module owns the effect through the map, so a shared pointer in the effect's callback
    // would close an ownership cycle. The weak one also turns a completion after the module's end
    // into a no-op.
    const std::weak_ptr<framework::GameFrameModule> module = weak_from_this();
    effect->onComplete = [module](BaseEffect& done) {
        if (auto self = std::static_pointer_cast<EffectModule>(module.lock()))
            self->m_EffectDict.erase(done.UID);
    };
    return uid;
}

int EffectModule::Show(int id, const glm::vec3& position, const glm::vec3& rotation,
                       platform::Transform* parent, int sortingLayerId, int sortingOrder) {
    // The short forms fill in a zero target and duration, so fly and line effects, which use the
    // target, are better shown through the full form.
    return Show(id, position, rotation, glm::vec3(0.0f), 0.0f, parent, sortingLayerId, sortingOrder);
}

int EffectModule::Show(int id, const glm::vec3& position, platform::Transform* parent, int sortingLayerId,
                       int sortingOrder) {
    return Show(id, position, glm::vec3(0.0f), glm::vec3(0.0f), 0.0f, parent, sortingLayerId, sortingOrder);
}

int EffectModule::Show(int id, platform::Transform* parent) {
    // The two -1 values ask for no sorting.
    return Show(id, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), 0.0f, parent, -1, -1);
}

std::shared_ptr<BaseEffect> EffectModule::Get(int uid) const {
    const auto found = m_EffectDict.find(uid);
    return found == m_EffectDict.end() ? nullptr : found->second;
}

double EffectModule::GetEffectDuration(int uid) const {
    const auto effect = Get(uid);
    // The configured duration, not the time left. 0 stands for an unknown uid, but can also come
    // from a record that is shown until closed.
    return effect ? effect->Config.duration : 0.0;
}

void EffectModule::Close(int uid) {
    const auto found = m_EffectDict.find(uid);
    if (found == m_EffectDict.end()) return;
    // This copy keeps the effect alive after the erase, which may drop the map's last reference to
    // it.
    const auto effect = found->second;
    // Erased before Stop, so that a completion callback run from within it finds no entry and the
    // iterator is not used after an erase.
    m_EffectDict.erase(found);
    effect->Stop();
}

void EffectModule::CloseAll() {
    for (auto& [uid, effect] : m_EffectDict) effect->Stop();
    m_EffectDict.clear();
}

// Goes by way of the screen: the world point is projected to a screen point, which is then
// converted into the line root's rectangle. The result is thus in the space that line effects live
// in, and zero when the conversion fails.
glm::vec2 EffectModule::WorldToRectLocalPoint(const glm::vec3& worldPosition) {
    // The UI camera as the canvas sees it; without one the canvas is an overlay and screen points are its
    // own.
    const auto* camera = dynamic_cast<const platform::CanvasCamera*>(UIModuleLink::UICamera());
    const glm::vec2 screen = platform::RectTransformUtility::WorldToScreenPoint(camera, worldPosition);
    glm::vec2 local(0.0f);
    if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(GetLineEffectRoot(), screen,
                                                                            camera, local))
        return glm::vec2(0.0f);
    return local;
}

platform::Transform& EffectModule::GetWorldEffectRoot() {
    if (!m_WorldEffectRoot) {
        auto* root = platform::SceneObject::Create(kWorldRootName);
        // Keeps the root, and the effects under it, across scene loads.
        root->DontDestroyOnLoad();
        m_WorldEffectRoot = &root->transform();
    }
    return *m_WorldEffectRoot;
}

platform::Transform& EffectModule::GetUIEffectRoot() {
    if (!m_UIEffectRoot) {
        auto* root = platform::SceneObject::Create(kUIRootName);
        // Without a canvas the root is still created and kept, just without a parent.
        if (auto* canvas = UIModuleLink::Canvas()) root->transform().SetParent(&canvas->transform(), false);
        m_UIEffectRoot = &root->transform();
    }
    return *m_UIEffectRoot;
}

platform::RectTransform& EffectModule::GetLineEffectRoot() {
    if (!m_LineEffectRoot) {
        // Created with a RectTransform in place of the plain transform; the static_cast below and
        // the conversion in WorldToRectLocalPoint depend on it.
        auto* root = platform::SceneObject::Create(kLineRootName, nullptr,
                                                   std::make_unique<platform::RectTransform>());
        if (auto* uiRoot = UIModuleLink::UIRoot()) root->transform().SetParent(uiRoot, false);
        auto* canvas = root->AddComponent<platform::Canvas>();
        // Lets this nested canvas use its own layer and order instead of those of the canvas above
        // it.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kLineRootOrder);
        // TopLayer registers the layer before returning its name, so the name is known when it is
        // set here.
        canvas->SetSortingLayerName(TopLayer());
        m_LineEffectRoot = static_cast<platform::RectTransform*>(&root->transform());
    }
    return *m_LineEffectRoot;
}

}  // namespace ui
