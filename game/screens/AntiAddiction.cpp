/*
 * Scrolls a text line endlessly across a strip. InitAntiAddiction places the strip,
 * ShowAntiAddiction fills in the text and starts Scroll, and CloseAntiAddiction hides it and kills
 * the tween. Start prepares a paused tween and hides the object, so nothing moves before the show.
 * The two static flags hold the shown and closed states for all instances, and nothing here sets
 * them back.
 */
#include "game/screens/AntiAddiction.h"

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "platform/ComponentRegistry.h"
#include "platform/ObjectPath.h"
#include "platform/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "sdk/AppUserManager.h"
#include "sdk/SDKToolManager.h"
#include "ui/LangModule.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<AntiAddiction, platform::Behaviour>(
    "game.AntiAddiction", AntiAddiction::ObjectTreeFields());

// Where the text runs to before the notice first shows; replaced by the real end at the show.
constexpr glm::vec2 kFirstEnd{100.0f, 100.0f};
// The public information page of the native SDK takes the notice's place.
constexpr std::int32_t kPublicInfoPage = 2;

// White unless the caller names a colour; a name that reads as no colour keeps white.
platform::Color TextColour(const std::string& html) {
    const auto colour = html.empty() ? std::nullopt : platform::RichText::ParseColor(html);
    return colour ? colour->ToColor() : platform::Color::White();
}

}  // namespace

std::vector<platform::FieldAccessor> AntiAddiction::ObjectTreeFields() {
    return {platform::PropertyField<std::string, AntiAddiction>(
        "AntiAddictionTxt",
        [](const AntiAddiction& a) {
            // A path that was set wins; with just a reference at hand, the path is worked out from
            // the tree.
            if (!a.textPath_.empty() || !a.text_) return a.textPath_;
            return platform::ObjectPath::Between(a.transform(), *a.text_);
        },
        [](AntiAddiction& a, const std::string& path) {
            // Drops the cached text, so that the next access resolves the new path instead of
            // returning the old object.
            a.text_.Reset();
            a.textPath_ = path;
        })};
}

platform::RectTransform* AntiAddiction::AntiAddictionTxt() const {
    // Resolved on first use and cached. A path that leads nowhere, or to something other than a
    // RectTransform, leaves the cache empty, and the next call tries again.
    if (!textPath_.empty() && !text_) {
        platform::Transform* found = platform::ObjectPath::Resolve(transform(), textPath_);
        text_ = dynamic_cast<platform::RectTransform*>(found);
    }
    return text_.get();
}

void AntiAddiction::Start() {
    txtContent = sdk::AppUserManager::GetUnderAgeLimitLevelStatic() != 0 ? tips1 : tipsBy8;
    // Read before StartMove, which puts the text back to start_ at the beginning of every run.
    if (platform::RectTransform* text = AntiAddictionTxt()) start_ = text->anchoredPosition();
    StartMove(kFirstEnd);
    tweener_.Pause();
    gameObject().SetActive(false);
}

void AntiAddiction::OnDestroy() {
    // The tween loops without end, so it has to be stopped by hand.
    tweener_.Kill();
}

void AntiAddiction::StartMove(const glm::vec2& end) {
    // Two live tweens would both write the position of the same text.
    tweener_.Kill();
    platform::RectTransform* text = AntiAddictionTxt();
    if (!text) return;
    text->SetAnchoredPosition(start_);
    // The callbacks hold a Ref instead of the raw pointer, so they can tell when the text is gone.
    platform::Ref<platform::RectTransform> target(text);
    tweener_ = platform::Tween::To<glm::vec2>(
                   [target] { return target ? target->anchoredPosition() : glm::vec2(0.0f); },
                   [target](const glm::vec2& at) {
                       if (target) target->SetAnchoredPosition(at);
                   },
                   end, kScrollSeconds)
                   .SetEase(platform::Ease::Linear)
                   .SetAutoKill(false)
                   .SetLoops(-1, platform::LoopType::Restart)
                   .SetTarget(text);
}

void AntiAddiction::InitAntiAddiction(platform::Transform* parent, const platform::Rect& rect, bool isTop,
                                      float OffsetY) {
    // Once the notice has had its show, the strip is not moved to another parent or resized.
    if (IsShowAntiAddiction) return;
    UIrect = rect;
    transform().SetParent(parent, false);
    transform().SetLocalScale(glm::vec3(1.0f));
    auto* strip = dynamic_cast<platform::RectTransform*>(&transform());
    if (!strip) return;
    float width = UIrect.width;
    // In landscape the notch margin is added on both sides: a width of 1280 with BangsPixel 40
    // gives 1360.
    if (framework::AppSetting::IsBangs && !framework::AppSetting::IsPortrait)
        width += 2.0f * framework::AppSetting::BangsPixel;
    strip->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, width);
    // At the bottom, a height of 720 and an OffsetY of 10 give y = -(720 - 50 + 10) = -680.
    strip->SetAnchoredPosition(isTop ? glm::vec2(0.0f, OffsetY)
                                     : glm::vec2(0.0f, -(UIrect.height - 50.0f + OffsetY)));
}

void AntiAddiction::ShowAntiAddiction(const std::string& ContentCorlor, const std::string& content) {
    if (IsShowAntiAddiction) {
        framework::CLog::Log("已经显示过防沉迷提示了");
        return;
    }
    // Set before the checks below, so a show that they refuse still counts as the one show.
    IsShowAntiAddiction = true;
    IsCanActive = ui::LangModule::CheckIsChinaPhone();
    if (sdk::SDKToolManager::GetAppInfoPageVersion() == kPublicInfoPage) {
        framework::CLog::Log("显示防沉迷失败----启用公共信息页");
        IsCanActive = false;
    }
    if (!IsCanActive) return;
    // Empty content keeps the text that Start chose.
    if (!content.empty()) txtContent = content;
    if (platform::RectTransform* text = AntiAddictionTxt())
        if (auto* label = text->gameObject().GetComponent<platform::Text>()) {
            label->SetText(txtContent);
            label->SetColor(TextColour(ContentCorlor));
        }
    // Start switched the object off; it must be active again before the text can be laid out and
    // measured.
    gameObject().SetActive(true);
    platform::StartRoutine(this, Scroll());
}

// The text's width is known once it has been laid out, a frame after it was set.
platform::Routine AntiAddiction::Scroll() {
    co_await platform::NextFrame{};
    platform::RectTransform* text = AntiAddictionTxt();
    if (!text) co_return;
    // The end lies past the left edge: a text 900 wide on a strip of 1280 runs to x = -2180. A run
    // takes the same time at any width, so longer texts move faster.
    StartMove(glm::vec2(-text->rect().width - UIrect.width, 0.0f));
}

void AntiAddiction::CloseAntiAddiction() {
    // Needs a show first, and a second close does nothing.
    if (!IsShowAntiAddiction || IsCloseAntiAddiction) return;
    gameObject().SetActive(false);
    tweener_.Kill();
    IsCloseAntiAddiction = true;
}

}  // namespace game
