#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sdk/EvaluateDefine.h"
#include "ui/BuiltinWindow.h"

namespace sdk {

// The rating prompt: asks whether the player likes the game and sends those who do to the store's rating
// page and the others to the feedback page. One controller for the run, made at the first opening with the
// style it is asked for; closing only hides its window, which is built again if it was destroyed.
class EvaluateUI {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kWindowPath = "UI/EvaluateUI";

    // Opens the prompt; the close callback replaces the one given before. Counts the opening, reports it and,
    // at the third, marks the rating answered so that the policy asks no more.
    static void ShowEvaluateUI(const std::string& style, Callback closeCallback);

    explicit EvaluateUI(const std::string& style);

    EvaluateStyle style;

    // The controller (none before the first opening) and its window; for tests.
    static EvaluateUI* instance();
    platform::SceneObject* root() const { return root_.get(); }
    // Forgets the controller, as in a fresh process (tests).
    static void Reset();

private:
    void Show(Callback closeCallback);
    void Build();
    void SetUpOld(const ui::BuiltinWindow::Outlets& outlets);
    void SetUpAsk(const ui::BuiltinWindow::Outlets& outlets);
    void SetUpNew(const ui::BuiltinWindow::Outlets& outlets);

    // A button of the window with its action; a missing one is logged and skipped.
    platform::Button* Bind(const ui::BuiltinWindow::Outlets& outlets, const std::string& name,
                           std::function<void(EvaluateUI&)> action);

    void OldUnlike();
    void OldWait();
    void OldGoRate();
    void AskYes();
    void NewFeedback();
    void NewIgnore();
    void OnStar(const std::string& buttonName);
    void Close();

    // Sent under "pingjia" in the old style and under "xingpinjia" in the star styles; the others report
    // nothing.
    void Report(const std::string& label) const;
    std::int32_t StarThreshold() const;

    platform::Ref<platform::SceneObject> root_;
    Callback closeCallback_;
    platform::Ref<platform::SceneObject> noChoiceGroup_;
    std::vector<platform::Ref<platform::Button>> starButtons_;
    platform::Ref<platform::SceneObject> choiceGroup_;
    std::vector<platform::Ref<platform::Image>> choiceStars_;
    platform::Ref<platform::Button> btnYes_;
    platform::Ref<platform::Button> btnNo_;
    platform::Ref<platform::Button> btnIgnore_;

    static std::unique_ptr<EvaluateUI>& Singleton();
};

}  // namespace sdk
