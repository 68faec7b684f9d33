// The feed adverts of AdsManager: native views drawn over a rectangle of a screen, laid out from the
// rectangle's parts, redrawn after a change of screen size and taken away when the native SDK says so.
#include <charconv>
#include <memory>

#include "framework/CLog.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/AdsAndroid.h"
#include "sdk/AdsManager.h"
#include "sdk/NativeSdk.h"
#include "sdk/Util.h"
#include "ui/OutletObjects.h"
#include "ui/UIExtension.h"
#include "ui/UIModuleLink.h"

namespace sdk {
namespace {

constexpr const char* kPictureRect = "PictureRect";
constexpr const char* kFooterRect = "FooterRect";
constexpr const char* kSnowflakeImg = "SnowflakeImg";
constexpr const char* kPictureMask = "PictureMask";
constexpr const char* kAfterAd = "afterAd";
// The native SDK's answer that the feed advert is over and the screen shows its own picture again.
constexpr std::int32_t kFeedFinished = 3;
constexpr double kResizeWait = 0.2;

void Show(platform::SceneObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

void EnableImage(platform::SceneObject* object, bool enabled) {
    if (!object) return;
    if (auto* image = object->GetComponent<platform::Image>()) image->SetEnabled(enabled);
}

// The picture's own text, under the advert while it is drawn.
void SetPictureTextAlpha(platform::SceneObject* picture, float alpha) {
    if (!picture) return;
    if (auto* text = picture->GetComponentInChildren<platform::Text>(true))
        ui::UIExtension::SetAlpha(*text, alpha);
}

platform::SceneObject* Child(const platform::Transform& parent, const char* name) {
    platform::Transform* child = parent.Find(name);
    return child ? &child->gameObject() : nullptr;
}

// A mask stretched over the whole picture.
platform::SceneObject* CreatePictureMask(platform::SceneObject& picture) {
    auto* mask = platform::SceneObject::Create(kPictureMask, picture.scene(),
                                               std::make_unique<platform::RectTransform>());
    mask->transform().SetParent(&picture.transform(), false);
    mask->AddComponent<platform::Image>();
    auto& rect = static_cast<platform::RectTransform&>(mask->transform());
    rect.SetLocalScale(glm::vec3(1.0f));
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return mask;
}

platform::RectTransform* RectOf(platform::SceneObject* object) {
    return object ? dynamic_cast<platform::RectTransform*>(&object->transform()) : nullptr;
}

}  // namespace

void AdsManager::SetInformationFlowUIColor(std::int32_t titleColorR, std::int32_t titleColorG,
                                           std::int32_t titleColorB, std::int32_t actionBackgroundColorR,
                                           std::int32_t actionBackgroundColorG,
                                           std::int32_t actionBackgroundColorB, std::int32_t actionColorR,
                                           std::int32_t actionColorG, std::int32_t actionColorB) {
    TitleColor = {titleColorR, titleColorG, titleColorB};
    ActionBackgroundColor = {actionBackgroundColorR, actionBackgroundColorG, actionBackgroundColorB};
    ActionColor = {actionColorR, actionColorG, actionColorB};
}

AdsManager::FeedParts AdsManager::FindOutletParts(platform::RectTransform& root) {
    const ui::OutletObjects outlets(&root.gameObject());
    return {outlets.GetSceneObject(kPictureRect), outlets.GetSceneObject(kFooterRect),
            outlets.GetSceneObject(kSnowflakeImg), outlets.GetSceneObject(kPictureMask),
            outlets.GetSceneObject(kAfterAd)};
}

AdsManager::FeedParts AdsManager::FindChildParts(platform::RectTransform& root, bool createMask) {
    FeedParts parts{Child(root, kPictureRect), Child(root, kFooterRect), Child(root, kSnowflakeImg)};
    if (!parts.picture) return parts;
    parts.mask = Child(parts.picture->transform(), kPictureMask);
    if (!parts.mask && createMask) parts.mask = CreatePictureMask(*parts.picture);
    return parts;
}

// The native status of the feed advert; 0 (nothing to draw) while adverts are removed.
std::int32_t AdsManager::FeedStatus(bool logRemoved) {
    std::int32_t status =
        NativeSdk::Ignored() ? 0 : AdsAndroid::GetAdsStatusStatic(InformationFlowscene, InformationFlowID);
    if (GetRemoveAdsState_Override() == 1) {
        if (logRemoved) framework::CLog::Log("Ads:去除广告，信息流状态设置成0");
        status = 0;
    }
    framework::CLog::Log("Ads:信息流状态=====" + std::to_string(status));
    return status;
}

std::vector<std::int32_t> AdsManager::CalculationPlatformRect(const platform::RectTransform& rect,
                                                              const platform::Camera& camera) {
    const auto corners = ui::UIExtension::GetRect4ScreenPointPoint(rect, camera);
    const glm::vec2& topLeft = corners[0];
    const glm::vec2& bottomLeft = corners[1];
    const glm::vec2& topRight = corners[2];
    return {static_cast<std::int32_t>(topLeft.x),
            static_cast<std::int32_t>(static_cast<float>(platform::Screen::height()) - topLeft.y),
            static_cast<std::int32_t>(topRight.x - topLeft.x),
            static_cast<std::int32_t>(topLeft.y - bottomLeft.y)};
}

// Draws the native view over the rectangle, the picture and footer rectangles taken relative to the root's.
std::int32_t AdsManager::ShowFeedView(platform::RectTransform& root, const FeedParts& parts) {
    const platform::Camera* camera = ui::UIModuleLink::UICamera();
    if (!camera) {
        framework::CLog::Error("Ads:没有UI相机，无法计算信息流区域");
        return -1;
    }
    const auto rootRect = CalculationPlatformRect(root, *camera);
    const auto relative = [&](platform::SceneObject* part) {
        const platform::RectTransform* rect = RectOf(part);
        if (!rect) return std::vector<std::int32_t>{0, 0, 0, 0};
        auto platformRect = CalculationPlatformRect(*rect, *camera);
        platformRect[0] -= rootRect[0];
        platformRect[1] -= rootRect[1];
        return platformRect;
    };
    const auto color = [](const std::array<std::int32_t, 3>& rgb) {
        return std::vector<std::int32_t>(rgb.begin(), rgb.end());
    };
    const std::int32_t id =
        NativeSdk::Ignored()
            ? 0
            : AdsAndroid::ShowAdsStatic(InformationFlowscene, InformationFlowID, rootRect,
                                        relative(parts.picture), relative(parts.footer), color(TitleColor),
                                        color(ActionBackgroundColor), color(ActionColor));
    currInformationFlowId = id;
    return id;
}

std::int32_t AdsManager::ShowInformationFlowNew(platform::RectTransform& InformationFlowRoot) {
    isUseNewInfoFlow = true;
    LstInformationFlowRoot = &InformationFlowRoot;
    const FeedParts parts = FindOutletParts(InformationFlowRoot);
    Show(parts.afterAd, false);
    Show(parts.snowflake, false);
    switch (FeedStatus(true)) {
        case 0:
            Show(parts.picture, true);
            Show(parts.mask, false);
            Show(parts.footer, false);
            return -1;
        case 1:
            Show(parts.picture, false);
            Show(parts.mask, true);
            Show(parts.footer, false);
            break;
        case 2:
            Show(parts.picture, false);
            Show(parts.mask, true);
            Show(parts.footer, true);
            break;
        case 3:
            Show(parts.picture, true);
            Show(parts.mask, false);
            Show(parts.footer, true);
            Show(parts.afterAd, true);
            break;
        default:
            break;
    }
    return ShowFeedView(InformationFlowRoot, parts);
}

std::int32_t AdsManager::ShowInformationFlow(platform::RectTransform& InformationFlowRoot) {
    isUseNewInfoFlow = false;
    LstInformationFlowRoot = &InformationFlowRoot;
    const FeedParts parts = FindChildParts(InformationFlowRoot, true);
    SetPictureTextAlpha(parts.picture, 0.0f);
    Show(parts.snowflake, false);
    switch (FeedStatus(false)) {
        case 0:
            EnableImage(parts.picture, true);
            Show(parts.mask, false);
            EnableImage(parts.footer, false);
            return -1;
        case 1:
            EnableImage(parts.picture, false);
            Show(parts.mask, true);
            EnableImage(parts.footer, false);
            break;
        case 2:
            EnableImage(parts.picture, false);
            Show(parts.mask, true);
            EnableImage(parts.footer, true);
            break;
        case 3:
            EnableImage(parts.picture, true);
            Show(parts.mask, false);
            EnableImage(parts.footer, true);
            SetPictureTextAlpha(parts.picture, 1.0f);
            break;
        default:
            break;
    }
    return ShowFeedView(InformationFlowRoot, parts);
}

void AdsManager::RemoveInformationFlow(std::int32_t id) {
    if (id < 0) return;
    framework::CLog::Log("Ads:InformationFlow====移除信息流[" + std::to_string(currInformationFlowId) + "]");
    if (!NativeSdk::Ignored()) AdsAndroid::RemoveAdsWidgetStatic(currInformationFlowId);
    currInformationFlowId = -1;
}

// The native SDK tells how the feed advert went; 3 means it is over and the screen's own picture returns.
void AdsManager::requestGameOverBigAdsCallback(const std::string& data) {
    framework::CLog::Log("Ads:requestGameOverBigAdsCallback" + data);
    if (currInformationFlowId < 0) {
        framework::CLog::Log("Ads:请求移除信息流失败，信息流ID为小于0");
        return;
    }
    const std::string text = Util::Value(Util::DataParse(data), "result");
    std::int32_t result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size()) result = 0;  // not a number
    platform::RectTransform* root = LstInformationFlowRoot.get();
    const FeedParts parts = !root              ? FeedParts{}
                            : isUseNewInfoFlow ? FindOutletParts(*root)
                                               : FindChildParts(*root, false);
    if (result != kFeedFinished) {
        Show(parts.snowflake, false);
        return;
    }
    if (isUseNewInfoFlow) {
        Show(parts.picture, true);
        Show(parts.mask, false);
        Show(parts.footer, false);
        Show(parts.afterAd, false);
    } else {
        EnableImage(parts.picture, true);
        Show(parts.mask, false);
        EnableImage(parts.footer, false);
        SetPictureTextAlpha(parts.picture, 0.0f);
    }
    if (!NativeSdk::Ignored()) AdsAndroid::RemoveAdsWidgetStatic(currInformationFlowId);
}

void AdsManager::NotifyScreenSizeChanged() {
    if (currInformationFlowId < 0 || !LstInformationFlowRoot) {
        framework::CLog::Log("Ads:InformationFlow====信息流还没有显示，不用处理分辨率变化导致信息流错位问题");
        return;
    }
    platform::StartRoutine(this, RedrawFeedAfterResize());
}

// Whichever layout showed it, the advert is drawn again in the older one; a rectangle gone meanwhile only
// loses its advert.
platform::Routine AdsManager::RedrawFeedAfterResize() {
    co_await platform::WaitForSecondsRealtime{kResizeWait};
    framework::CLog::Log("Ads:InformationFlow====屏幕分辨率发生变化,关闭信息流。重新打开一次 Screen.height[" +
                         std::to_string(platform::Screen::height()) + "] Screen.width[" +
                         std::to_string(platform::Screen::width()) + "]");
    RemoveInformationFlow(currInformationFlowId);
    if (platform::RectTransform* root = LstInformationFlowRoot.get()) ShowInformationFlow(*root);
}

}  // namespace sdk
