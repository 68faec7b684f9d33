#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/GameFrameWorkLang.h"

namespace ui {

// The framework's own confirm dialog (a message with two buttons, or one) and its blocking loading overlay,
// usable without any game window. Both are built from the built-in templates "UI/ConfirmUI" and
// "UI/LoadingUI" at their first show, under the UI module's nodes "UIAlert" and "UITip", and are then only
// shown and hidden; they are rebuilt when the UI root (and they with it) is gone.
class ConfirmTips {
public:
    using Callback = std::function<void()>;
    using LangKey = GameFrameWorkLang::GameFrameWorkLangKey;

    static constexpr const char* kConfirmPath = "UI/ConfirmUI";
    static constexpr const char* kLoadingPath = "UI/LoadingUI";
    // The outlet names of the template's buttons, in their slot order: confirm, cancel, single.
    static constexpr std::array<const char*, 3> kButtonNames = {"btnTrue", "btnFalse", "btnReconnect"};
    static constexpr const char* kContentName = "content";

    // Two buttons labelled with the framework's "True" and "Fasle" texts.
    static void ShowConfirm(const std::string& content, Callback onTrue, Callback onFalse);
    // Two buttons labelled with the game's texts of the keys.
    static void ShowConfirm(const std::string& content, Callback onTrue, const std::string& trueKey,
                            const std::string& falseKey, Callback onFalse);
    // Two buttons labelled with the framework's texts of the keys.
    static void ShowConfirm(const std::string& content, Callback onTrue, LangKey trueKey, LangKey falseKey,
                            Callback onFalse);
    // One button labelled with the game's text of the key.
    static void ShowConfirm(const std::string& content, const std::string& btnKey, Callback onClick);
    // One button labelled with the framework's text of the key.
    static void ShowConfirm(const std::string& content, LangKey btnKey, Callback onClick);
    // Hides the dialog and forgets its two-button callbacks (not the single button's).
    static void CloseConfirm();

    static void ShowLoadingUI();
    static void CloseLoadingUI();

    // The built dialog and overlay (none before their first show); for tests and the debugger.
    static platform::SceneObject* confirmDialog();
    static platform::SceneObject* loadingUI();
    // Forgets the instance, as in a fresh process (tests).
    static void Reset();

private:
    enum Slot { kTrue = 0, kFalse = 1, kSingle = 2 };

    static ConfirmTips& Instance();
    void ShowTwo(const std::string& content, const std::string& trueLabel, const std::string& falseLabel,
                 Callback onTrue, Callback onFalse);
    void ShowOne(const std::string& content, const std::string& label, Callback onClick);
    // Builds the dialog when it does not exist; false when its template could not be had.
    bool EnsureConfirm();
    void BuildConfirm();
    void HideButtons();
    // Shows the button of the slot with its label; false (with an error) when the template lacks it.
    bool ShowButton(Slot slot, const std::string& label);
    void SetContent(const std::string& content);
    void OnButton(Slot slot);

    platform::Ref<platform::SceneObject> confirm_;
    platform::Ref<platform::Text> content_;
    Callback onTrue_;
    Callback onFalse_;
    Callback onClick_;
    // By slot, so that a button the template lacks leaves the others in their places.
    std::array<platform::Ref<platform::Button>, 3> buttons_;
    // Counts the shows, so that a button's callback that shows the dialog again keeps it on screen.
    unsigned shows_ = 0;
    platform::Ref<platform::SceneObject> loading_;

    static std::unique_ptr<ConfirmTips>& Singleton();
};

}  // namespace ui
