/*
 * Shows the rating window and acts on the player's answer. ShowEvaluateUI makes one controller on
 * first use; Show builds or reactivates its window and updates the day, count and answered flag in
 * GlobalData. The style selects one of three layouts, whose buttons lead to handlers that pass on
 * to AppUserManager for feedback or rating and finish in Close. A star choice below the threshold
 * is the exception: it keeps the window open and switches it to a second set of buttons.
 */
#include "sdk/EvaluateUI.h"

#include <charconv>

#include "framework/GameFrameEntry.h"
#include "framework/GlobalData.h"
#include "framework/UserDataPrefs.h"
#include "platform/ProcessState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "sdk/AppUserManager.h"
#include "sdk/ReportManager.h"
#include "ui/GameFrameWorkLang.h"
#include "ui/UIModule.h"

namespace sdk {
namespace {

using LangKey = ui::GameFrameWorkLang::GameFrameWorkLangKey;

// The window was laid out for a 1080-wide screen; under a UI designed for 720 it is shown at two thirds.
constexpr float kScaleUnder720 = 0.66f;

std::string LangText(const std::string& key) {
    return ui::GameFrameWorkLang::Get(key).value_or("");
}

void SetText(platform::SceneObject* object, const std::string& text) {
    if (!object) return;
    if (auto* label = object->GetComponentInChildren<platform::Text>(true)) label->SetText(text);
}

void SetActive(platform::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const platform::Ref<platform::Button>& button, bool active) {
    if (button) button->gameObject().SetActive(active);
}

// A star button is named after its star count; a name that is no number counts as no star.
std::int32_t StarsOf(const std::string& name) {
    std::int32_t stars = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), stars);
    // The whole name must be a number: "4" gives 4, while "4a", an empty name and an overflowing
    // number give 0. A minus sign is accepted, so "-1" gives -1.
    return error == std::errc() && end == name.data() + name.size() ? stars : 0;
}

float WindowScale(ui::UIModule& module) {
    platform::Canvas* canvas = module.Canvas();
    const auto* scaler = canvas ? canvas->gameObject().GetComponent<platform::CanvasScaler>() : nullptr;
    // At 0.66 a 1080-wide layout takes about 713 units and fits into 720. Without a canvas or
    // scaler the window keeps its full size.
    return scaler && scaler->referenceResolution().x == 720.0f ? kScaleUnder720 : 1.0f;
}

// Sets the flag that OnStar tests and saves at once, so the answer does not wait for a later save.
void SaveAnswered() {
    framework::GlobalData::SetIsShowEvaluate(1);
    framework::UserDataPrefs::OnSave();
}

}  // namespace

// Sole owner of the controller; instance() hands out a plain pointer that Reset makes invalid.
std::unique_ptr<EvaluateUI>& EvaluateUI::Singleton() {
    static std::unique_ptr<EvaluateUI> controller;
    return controller;
}

EvaluateUI* EvaluateUI::instance() {
    return Singleton().get();
}

QUELLMOOR_PROCESS_STATE(EvaluateUI, [] { EvaluateUI::Reset(); });

void EvaluateUI::Reset() {
    Singleton().reset();
}

EvaluateUI::EvaluateUI(const std::string& code) : style(EvaluateDefine::StyleOf(code)) {}

void EvaluateUI::ShowEvaluateUI(const std::string& style, Callback closeCallback) {
    auto& controller = Singleton();
    // The style counts only when the controller is made: a call with "1" after one with "2.5"
    // still shows the "2.5" window until Reset.
    if (!controller) controller = std::make_unique<EvaluateUI>(style);
    controller->Show(std::move(closeCallback));
}

void EvaluateUI::Show(Callback closeCallback) {
    // Close merely deactivates the window, so a later show reuses it with its listeners already
    // bound.
    if (root_)
        root_->SetActive(true);
    else
        Build();
    // Replaced on each show, so Close calls the callback of the latest one.
    closeCallback_ = std::move(closeCallback);
    // Comes before the day and count are read, so whatever it changes in them is part of the
    // values stored below.
    framework::GlobalData::CheckNewDay();
    framework::GlobalData::SetLastShowEvaluateUIDay(framework::GlobalData::Day());
    const std::int32_t count = framework::GlobalData::ShowEvaluateUICount() + 1;
    framework::GlobalData::SetShowEvaluateUICount(count);
    Report("open" + std::to_string(count));
    // Shows 1 and 2 leave the flag alone; the third sets it even without an answer.
    if (count > 2) framework::GlobalData::SetIsShowEvaluate(1);
    framework::UserDataPrefs::OnSave();
}

void EvaluateUI::Build() {
    platform::SceneObject* window = ui::BuiltinWindow::Instantiate(kWindowPath);
    // root_ stays empty here, so the next Show tries to build again.
    if (!window) return;
    auto& module = framework::GameFrameEntry::GetModule<ui::UIModule>();
    window->transform().SetParent(module._GetUINode("UIMessage"), false);
    window->transform().SetLocalScale(glm::vec3(WindowScale(module)));
    ui::BuiltinWindow::Stretch(*window);
    root_ = window;
    const auto outlets = ui::BuiltinWindow::OutletMap(*window);
    // All three layouts are hidden first; the set-up method chosen below turns its own back on.
    for (const char* group : {"Old", "New", "XunWenpingjia"})
        SetActive(ui::BuiltinWindow::Outlet(outlets, group), false);
    switch (style) {
        case EvaluateStyle::old:
            SetUpOld(outlets);
            break;
        case EvaluateStyle::new2Point51:
            SetUpAsk(outlets);
            break;
        // The remaining styles share the star layout and differ in StarThreshold and in the key
        // Report uses.
        default:
            SetUpNew(outlets);
            break;
    }
}

// Returns null when the outlet or its button is missing, so callers check before setting a label.
// The listener captures this controller, which must therefore outlive any click on the button.
platform::Button* EvaluateUI::Bind(const ui::BuiltinWindow::Outlets& outlets, const std::string& name,
                                   std::function<void(EvaluateUI&)> action) {
    platform::SceneObject* object = ui::BuiltinWindow::Outlet(outlets, name);
    auto* button = object ? object->GetComponent<platform::Button>() : nullptr;
    if (!button) return nullptr;
    button->onClick().Add([this, action = std::move(action)] { action(*this); });
    return button;
}

void EvaluateUI::SetUpOld(const ui::BuiltinWindow::Outlets& outlets) {
    SetActive(ui::BuiltinWindow::Outlet(outlets, "Old"), true);
    SetText(ui::BuiltinWindow::Outlet(outlets, "txtTitle"),
            ui::GameFrameWorkLang::Get(LangKey::Evaluate_Title));
    const struct {
        const char* name;
        LangKey text;
        void (EvaluateUI::*action)();
    } buttons[] = {{"btnUnLike", LangKey::Evaluate_unLike, &EvaluateUI::OldUnlike},
                   {"btnWait", LangKey::Evaluate_wait, &EvaluateUI::OldWait},
                   {"btnGoEvaluate", LangKey::Evaluate_GoEvaluate, &EvaluateUI::OldGoRate}};
    for (const auto& b : buttons) {
        // The member pointer is copied into the handler, because the table is gone when this
        // method returns, well before a click.
        platform::Button* button =
            Bind(outlets, b.name, [action = b.action](EvaluateUI& ui) { (ui.*action)(); });
        if (button) SetText(&button->gameObject(), ui::GameFrameWorkLang::Get(b.text));
    }
}

void EvaluateUI::SetUpAsk(const ui::BuiltinWindow::Outlets& outlets) {
    SetActive(ui::BuiltinWindow::Outlet(outlets, "XunWenpingjia"), true);
    SetText(ui::BuiltinWindow::Outlet(outlets, "XwTitle"), LangText("EvaluateUI.xunwenTitle"));
    // Closes without saving an answer, unlike the yes button, whose handler sets the flag.
    btnNo_ = Bind(outlets, "btnXwNo", [](EvaluateUI& ui) { ui.Close(); });
    if (btnNo_) SetText(&btnNo_->gameObject(), LangText("EvaluateUI.xunwenNo"));
    btnYes_ = Bind(outlets, "btnXwGoEvaluate", [](EvaluateUI& ui) { ui.AskYes(); });
    if (btnYes_) SetText(&btnYes_->gameObject(), LangText("EvaluateUI.xunwenYes"));
}

void EvaluateUI::SetUpNew(const ui::BuiltinWindow::Outlets& outlets) {
    SetActive(ui::BuiltinWindow::Outlet(outlets, "New"), true);
    SetText(ui::BuiltinWindow::Outlet(outlets, "New_title"), LangText("EvaluateUI.Title"));
    SetText(ui::BuiltinWindow::Outlet(outlets, "New_Des"), LangText("EvaluateUI.Des"));
    btnNo_ = Bind(outlets, "NewBtnFasle", [](EvaluateUI& ui) { ui.Close(); });
    if (btnNo_) SetText(&btnNo_->gameObject(), LangText("EvaluateUI.False"));
    btnYes_ = Bind(outlets, "NewBtnTrue", [](EvaluateUI& ui) { ui.NewFeedback(); });
    if (btnYes_) SetText(&btnYes_->gameObject(), LangText("EvaluateUI.True"));
    btnIgnore_ = Bind(outlets, "NewBtnNext", [](EvaluateUI& ui) { ui.NewIgnore(); });
    if (btnIgnore_) SetText(&btnIgnore_->gameObject(), LangText("EvaluateUI.Ignore"));
    // Hidden until OnStar receives a choice below the threshold; until then the ignore button is
    // the one on offer.
    SetActive(btnYes_, false);
    SetActive(btnNo_, false);
    noChoiceGroup_ = ui::BuiltinWindow::Outlet(outlets, "NoChoise");
    if (noChoiceGroup_)
        for (platform::Button* button : noChoiceGroup_->GetComponentsInChildren<platform::Button>(true)) {
            starButtons_.emplace_back(button);
            // The button's name is copied at set-up and is what OnStar later reads as the star
            // count.
            button->onClick().Add([this, name = button->gameObject().name()] { OnStar(name); });
        }
    choiceGroup_ = ui::BuiltinWindow::Outlet(outlets, "Choise");
    if (!choiceGroup_) return;
    // The order of this list matters: OnStar treats the image at index 0 as the first star.
    for (platform::Image* image : choiceGroup_->GetComponentsInChildren<platform::Image>(true))
        choiceStars_.emplace_back(image);
    choiceGroup_->SetActive(false);
}

void EvaluateUI::OldUnlike() {
    Report("feedback");
    AppUserManager::ShowFeedback();
    SaveAnswered();
    Close();
}

// Saves no answer, so waiting leaves the flag as it was.
void EvaluateUI::OldWait() {
    Report("close");
    Close();
}

void EvaluateUI::OldGoRate() {
    Report("like");
    AppUserManager::ShowEvaluate();
    SaveAnswered();
    Close();
}

// Sends no report, since Report has no key for the one style that uses this layout.
void EvaluateUI::AskYes() {
    SaveAnswered();
    AppUserManager::ShowEvaluate();
    Close();
}

// Needs no SaveAnswered: its button appears only after OnStar has already saved the answer.
void EvaluateUI::NewFeedback() {
    AppUserManager::ShowFeedback();
    Close();
}

void EvaluateUI::NewIgnore() {
    Report("close");
    Close();
}

void EvaluateUI::OnStar(const std::string& buttonName) {
    // Once an answer is recorded, a further tap neither reports nor opens anything.
    if (framework::GlobalData::IsShowEvaluate() == 1) return;
    const std::int32_t stars = StarsOf(buttonName);
    SaveAnswered();
    Report("click" + std::to_string(stars));
    // With new2Point5 the threshold is 5, so 5 stars go on to the rating and 4 continue below;
    // with new2Point4, 4 stars already go on.
    if (stars >= StarThreshold()) {
        AppUserManager::ShowEvaluate();
        Close();
        return;
    }
    // The first `stars` images keep their state; a negative count hides them all.
    for (std::size_t i = choiceStars_.size(); i > 0 && static_cast<std::int64_t>(i) > stars; --i)
        if (choiceStars_[i - 1]) choiceStars_[i - 1]->gameObject().SetActive(false);
    // With five images and 3 stars, the loop has hidden the fifth and fourth, so the group appears
    // with three.
    SetActive(choiceGroup_.get(), true);
    SetActive(btnYes_, true);
    SetActive(btnNo_, true);
    SetActive(btnIgnore_, false);
}

void EvaluateUI::Close() {
    if (root_) root_->SetActive(false);
    // A copy is called, because the callback may show the window again and replace closeCallback_
    // while it is still running. An empty callback is skipped.
    if (const Callback callback = closeCallback_) callback();
}

// Sends labels such as "open1" or "click3" under a key chosen by style; styles without a key,
// new2Point51 among them, send nothing, and neither does a missing ReportManager.
void EvaluateUI::Report(const std::string& label) const {
    const char* key = nullptr;
    switch (style) {
        case EvaluateStyle::old:
            key = "pingjia";
            break;
        case EvaluateStyle::new2Point4:
        case EvaluateStyle::new2Point5:
        case EvaluateStyle::new2Point1:
            key = "xingpinjia";
            break;
        default:
            return;
    }
    if (ReportManager* report = ReportManager::Instance()) report->ReportEvent(key, label, 0);
}

// The lowest star count that leads to the rating. For new2Point1 it is 1, so only a name read as 0
// or less stays in the window.
std::int32_t EvaluateUI::StarThreshold() const {
    if (style == EvaluateStyle::new2Point5) return 5;
    if (style == EvaluateStyle::new2Point1) return 1;
    return 4;
}

}  // namespace sdk
