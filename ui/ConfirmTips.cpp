/*
 * Shows one shared dialog in a two-button or a one-button form, and a loading overlay, through
 * static calls on a lazily made instance. Each ShowConfirm overload resolves its labels and ends
 * in ShowTwo or ShowOne, which build the dialog if needed, switch its buttons, set the text and
 * store the callbacks. A click comes back through OnButton, which runs the callback of its slot
 * and then hides the dialog unless that callback has shown it again. The show counter carries this
 * last decision.
 */
#include "ui/ConfirmTips.h"

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "platform/Object.h"
#include "ui/BuiltinWindow.h"
#include "ui/LangModule.h"
#include "ui/UIModule.h"

namespace ui {
namespace {

// Indexed by Slot, so the order must match kButtonNames: confirm, cancel, single.
constexpr std::array<const char*, 3> kMissingButton = {
    "未完成订单界面的确认按钮未找到", "未完成订单界面的取消按钮未找到", "未完成订单界面的重连按钮未找到"};

platform::Transform* Node(const char* name) {
    return framework::GameFrameEntry::GetModule<UIModule>()._GetUINode(name);
}

std::string GameText(const std::string& key) {
    return framework::GameFrameEntry::GetModule<LangModule>().Get(key);
}

}  // namespace

// Held by pointer rather than as a plain static object, so that Reset can drop the instance and
// the next Instance call makes a new one.
std::unique_ptr<ConfirmTips>& ConfirmTips::Singleton() {
    static std::unique_ptr<ConfirmTips> instance;
    return instance;
}

ConfirmTips& ConfirmTips::Instance() {
    auto& instance = Singleton();
    if (!instance) instance = std::make_unique<ConfirmTips>();
    return *instance;
}

void ConfirmTips::Reset() {
    Singleton().reset();
}

// Reads the singleton directly, so that asking for the dialog does not create an instance.
platform::SceneObject* ConfirmTips::confirmDialog() {
    return Singleton() ? Singleton()->confirm_.get() : nullptr;
}

platform::SceneObject* ConfirmTips::loadingUI() {
    return Singleton() ? Singleton()->loading_.get() : nullptr;
}

void ConfirmTips::ShowConfirm(const std::string& content, Callback onTrue, Callback onFalse) {
    ShowConfirm(content, std::move(onTrue), LangKey::True, LangKey::Fasle, std::move(onFalse));
}

void ConfirmTips::ShowConfirm(const std::string& content, Callback onTrue, const std::string& trueKey,
                              const std::string& falseKey, Callback onFalse) {
    Instance().ShowTwo(content, GameText(trueKey), GameText(falseKey), std::move(onTrue), std::move(onFalse));
}

void ConfirmTips::ShowConfirm(const std::string& content, Callback onTrue, LangKey trueKey, LangKey falseKey,
                              Callback onFalse) {
    Instance().ShowTwo(content, GameFrameWorkLang::Get(trueKey), GameFrameWorkLang::Get(falseKey),
                       std::move(onTrue), std::move(onFalse));
}

void ConfirmTips::ShowConfirm(const std::string& content, const std::string& btnKey, Callback onClick) {
    Instance().ShowOne(content, GameText(btnKey), std::move(onClick));
}

void ConfirmTips::ShowConfirm(const std::string& content, LangKey btnKey, Callback onClick) {
    Instance().ShowOne(content, GameFrameWorkLang::Get(btnKey), std::move(onClick));
}

void ConfirmTips::CloseConfirm() {
    // Goes past Instance so that closing before any show creates nothing.
    ConfirmTips* tips = Singleton().get();
    if (!tips || !tips->confirm_) return;
    tips->onTrue_ = nullptr;
    tips->onFalse_ = nullptr;
    tips->confirm_->SetActive(false);
}

void ConfirmTips::ShowTwo(const std::string& content, const std::string& trueLabel,
                          const std::string& falseLabel, Callback onTrue, Callback onFalse) {
    // When the dialog cannot be built, the call ends here and neither callback is run or stored.
    if (!EnsureConfirm()) return;
    // Both forms share one dialog, so buttons left visible by an earlier one-button show have to
    // go first.
    HideButtons();
    ShowButton(kTrue, trueLabel);
    ShowButton(kFalse, falseLabel);
    // The callbacks of the previous show are dropped before the dialog appears with new content;
    // the new ones are stored as the last step.
    onTrue_ = nullptr;
    onFalse_ = nullptr;
    SetContent(content);
    confirm_->SetActive(true);
    // Must rise with each show, since OnButton compares it to notice a show made by the running
    // callback.
    ++shows_;
    onTrue_ = std::move(onTrue);
    onFalse_ = std::move(onFalse);
}

void ConfirmTips::ShowOne(const std::string& content, const std::string& label, Callback onClick) {
    if (!EnsureConfirm()) return;
    HideButtons();
    ShowButton(kSingle, label);
    // Only the single button's callback is replaced; the two-button callbacks stay stored, but
    // their buttons are hidden in this form.
    onClick_ = nullptr;
    SetContent(content);
    confirm_->SetActive(true);
    ++shows_;
    onClick_ = std::move(onClick);
}

bool ConfirmTips::EnsureConfirm() {
    // The reference turns empty when the dialog is destroyed along with the UI root, so the next
    // show builds it anew.
    if (!confirm_) BuildConfirm();
    return static_cast<bool>(confirm_);
}

void ConfirmTips::BuildConfirm() {
    platform::SceneObject* dialog = BuiltinWindow::Instantiate(kConfirmPath);
    if (!dialog) return;
    dialog->transform().SetParent(Node("UIAlert"), true);
    // Position and scale are set after the attach, so that they are relative to the node
    // "UIAlert".
    dialog->transform().SetLocalPosition(glm::vec3(0.0f));
    dialog->transform().SetLocalScale(glm::vec3(1.0f));
    confirm_ = dialog;
    const auto outlets = BuiltinWindow::OutletMap(*dialog);
    // Clears references to the buttons of an earlier, destroyed dialog.
    buttons_ = {};
    for (std::size_t slot = 0; slot < kButtonNames.size(); ++slot) {
        platform::SceneObject* object = BuiltinWindow::Outlet(outlets, kButtonNames[slot]);
        platform::Button* button = object ? object->GetComponent<platform::Button>() : nullptr;
        if (!button) {
            framework::CLog::Error(kMissingButton[slot]);
            // A missing button does not fail the build: its slot stays empty, and ShowButton
            // reports it again when a show needs it.
            continue;
        }
        buttons_[slot] = button;
        const auto which = static_cast<Slot>(slot);
        // The handler captures only the slot and looks up the instance at the click, so it holds
        // no pointer that Reset could leave dangling.
        button->onClick().Add([which] { Instance().OnButton(which); });
    }
    platform::SceneObject* content = BuiltinWindow::Outlet(outlets, kContentName);
    content_ = content ? content->GetComponent<platform::Text>() : nullptr;
    // Stays hidden until ShowTwo or ShowOne has set the labels and the text.
    dialog->SetActive(false);
}

void ConfirmTips::HideButtons() {
    for (const auto& button : buttons_)
        if (button) button->gameObject().SetActive(false);
}

bool ConfirmTips::ShowButton(Slot slot, const std::string& label) {
    const auto& button = buttons_[slot];
    if (!button) {
        // The template lacks the button this show needs: say which, instead of using another one.
        framework::CLog::Error(std::string(kMissingButton[slot]) + ": " + kConfirmPath + "缺少按钮[" +
                               kButtonNames[slot] + "]");
        return false;
    }
    button->gameObject().SetActive(true);
    if (auto* text = button->gameObject().GetComponentInChildren<platform::Text>(true)) text->SetText(label);
    return true;
}

void ConfirmTips::SetContent(const std::string& content) {
    if (content_) content_->SetText(content);
}

void ConfirmTips::OnButton(Slot slot) {
    const Callback& callback = slot == kTrue ? onTrue_ : slot == kFalse ? onFalse_ : onClick_;
    // Example: a click at count 3 whose callback calls ShowConfirm leaves the count at 4, so the
    // dialog stays up; with a callback that shows nothing it is still 3 and the dialog is hidden.
    const unsigned shown = shows_;
    // A copy: the callback may show the dialog again and replace the stored callbacks while it runs.
    if (const Callback run = callback) run();
    // A dialog shown again from inside the callback is the one the player has to answer now.
    if (shows_ == shown && confirm_) confirm_->SetActive(false);
}

void ConfirmTips::ShowLoadingUI() {
    ConfirmTips& tips = Instance();
    if (!tips.loading_) {
        platform::SceneObject* overlay = BuiltinWindow::Instantiate(kLoadingPath);
        // Nothing is stored on failure, so the next call tries the template again.
        if (!overlay) return;
        overlay->transform().SetParent(Node("UITip"), true);
        overlay->transform().SetLocalScale(glm::vec3(1.0f));
        BuiltinWindow::Stretch(*overlay);
        overlay->SetActive(false);
        // Stored once it is attached, stretched and hidden; later calls only activate it.
        tips.loading_ = overlay;
    }
    tips.loading_->SetActive(true);
}

void ConfirmTips::CloseLoadingUI() {
    ConfirmTips* tips = Singleton().get();
    if (tips && tips->loading_) tips->loading_->SetActive(false);
}

}  // namespace ui
