/*
 * Builds a confirm dialog and a loading overlay from templates written as JSON, mounts them as
 * built-in resources and drives ConfirmTips through its static calls. Start must run first in each
 * test, because it writes the archive, mounts it and only then starts the UI. The tests then show
 * a dialog, press its buttons and compare the calls vector, which the callbacks fill. One dialog
 * object serves both the two-button and the one-button form, so much of what is checked is what
 * one show leaves behind for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Object.h"
#include "platform/assets/PackageWriter.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/WindowFixture.h"
#include "ui/ConfirmTips.h"

namespace {

using nlohmann::json;
using ui::ConfirmTips;
using Key = ui::GameFrameWorkLang::GameFrameWorkLangKey;

// An object node in the template format. Components and children default to json::array() so that
// an empty list is written as [] and not as null.
json Node(const std::string& name, json components = json::array(), json children = json::array()) {
    return {{"name", name},
            {"transform", {{"type", "Platform.RectTransform"}}},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

json Label() {
    return Node("Label", json::array({{{"type", "Platform.Text"}}}));
}

// The child label carries the Text component that LabelOf later finds by searching below the
// button.
json ButtonNode(const std::string& name) {
    return Node(name, json::array({{{"type", "Platform.Image"}}, {{"type", "Platform.Button"}}}),
                json::array({Label()}));
}

// A confirm template with the buttons given, every outlet row present as the editor would list them.
std::string ConfirmTemplate(const std::vector<std::string>& buttons) {
    json outlets = json::array();
    json children = json::array();
    for (const std::string& name : buttons) {
        // Each button gets an outlet row and a node together, and the row's path must match the
        // node's place under Panel. A name left out of the list therefore lacks both, which is how
        // a template without a cancel button is made.
        outlets.push_back({{"Name", name}, {"Object", "Panel/" + name}});
        children.push_back(ButtonNode(name));
    }
    outlets.push_back({{"Name", "content"}, {"Object", "Panel/content"}});
    children.push_back(Node("content", json::array({{{"type", "Platform.Text"}}})));
    json outlet = {{"type", "ui.UIOutlet"}, {"fields", {{"OutletInfos", outlets}}}};
    return Node("ConfirmUI", json::array({outlet}), json::array({Node("Panel", json::array(), children)}))
        .dump();
}

class ConfirmTipsTest : public ui_testing::WindowTest {
protected:
    // ConfirmTips keeps its dialog and overlay in static state that outlasts a test. Reset drops
    // them first, while the resources and the UI they came from are still there.
    void TearDown() override {
        ConfirmTips::Reset();
        platform::Resources::Unmount();
        WindowTest::TearDown();
    }

    // Built-in resources with this confirm template and a loading overlay, then the UI.
    void Start(const std::vector<std::string>& buttons = {"btnTrue", "btnFalse", "btnReconnect"}) {
        platform::PackageWriter writer("builtin");
        writer.AddAsset("UI/ConfirmUI", platform::AssetType::Template, "UI/ConfirmUI.template",
                        ConfirmTemplate(buttons));
        writer.AddAsset("UI/LoadingUI", platform::AssetType::Template, "UI/LoadingUI.template",
                        Node("LoadingUI", json::array({{{"type", "Platform.Image"}}})).dump());
        std::string error;
        const auto bytes = writer.Build(error);
        ASSERT_TRUE(bytes) << error;
        // Mount is given the folder, not the file, so the archive has to lie in it under
        // kArchiveFileName before the next line runs.
        testing_support::WriteText(builtin / platform::Resources::kArchiveFileName, *bytes);
        ASSERT_TRUE(platform::Resources::Mount(builtin.path().string()));
        ASSERT_TRUE(StartUI());
    }

    // Looks the part up afresh in the current dialog, so it also works after a rebuild. The result
    // of Find is dereferenced at once: the dialog must exist and the template must have a part of
    // that name.
    static platform::SceneObject* Part(const std::string& name) {
        return &ConfirmTips::confirmDialog()->transform().Find("Panel/" + name)->gameObject();
    }
    static platform::Button* ButtonOf(const std::string& name) {
        return Part(name)->GetComponent<platform::Button>();
    }
    static std::string LabelOf(const std::string& name) {
        return Part(name)->GetComponentInChildren<platform::Text>(true)->text();
    }
    static std::string Content() { return Part("content")->GetComponent<platform::Text>()->text(); }
    static bool Shown() { return ConfirmTips::confirmDialog()->activeSelf(); }
    // One flag per entry of kButtonNames, in that order: true button, false button, reconnect
    // button. A two-button show gives {true, true, false} and a one-button show {false, false,
    // true}. It needs a template with all three, since Part does.
    static std::vector<bool> ButtonsShown() {
        std::vector<bool> shown;
        for (const char* name : ConfirmTips::kButtonNames) shown.push_back(Part(name)->activeSelf());
        return shown;
    }

    testing_support::TempFolder builtin;
    // Names pushed by the callbacks in the order they ran. Comparing the whole vector shows which
    // callback ran, that it ran once and that no other did.
    std::vector<std::string> calls;
};

// The second show reuses the dialog left open by the first, so it has to hide the two old buttons
// as well as reveal its own and replace the text.
TEST_F(ConfirmTipsTest, TwoButtonsThenOneShowOnlyWhatEachShowNeeds) {
    Start();
    ConfirmTips::ShowConfirm(
        "继续购买?", [] {}, [] {});
    ASSERT_TRUE(ConfirmTips::confirmDialog());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(&ConfirmTips::confirmDialog()->transform().parent()->gameObject(),
              &UI()._GetUINode("UIAlert")->gameObject());
    EXPECT_EQ(ButtonsShown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(LabelOf("btnTrue"), ui::GameFrameWorkLang::Get(Key::True));
    EXPECT_EQ(LabelOf("btnFalse"), ui::GameFrameWorkLang::Get(Key::Fasle));
    EXPECT_EQ(Content(), "继续购买?");

    ConfirmTips::ShowConfirm("重新连接", Key::Login_Reconnect, [] {});
    EXPECT_EQ(ButtonsShown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(LabelOf("btnReconnect"), ui::GameFrameWorkLang::Get(Key::Login_Reconnect));
    EXPECT_EQ(Content(), "重新连接");
}

// Keys given as strings are looked up in the game's table, while the enum keys of the other tests
// come from GameFrameWorkLang. The first string labels the true button and the second the false
// button.
TEST_F(ConfirmTipsTest, GameKeysLabelTheButtonsWithTheGamesTexts) {
    Start();
    // A key the game's table lacks shows the key itself.
    ConfirmTips::ShowConfirm(
        "?", [] {}, "Shop_Buy", "Shop_Later", [] {});
    EXPECT_EQ(LabelOf("btnTrue"), "Shop_Buy");
    EXPECT_EQ(LabelOf("btnFalse"), "Shop_Later");
    ConfirmTips::ShowConfirm("?", "Shop_Retry", [] {});
    EXPECT_EQ(LabelOf("btnReconnect"), "Shop_Retry");
}

TEST_F(ConfirmTipsTest, EachButtonRunsItsCallbackOnceAndHidesTheDialog) {
    Start();
    struct Case {
        const char* button;
        const char* expected;
    };
    for (const Case c :
         {Case{"btnTrue", "true"}, Case{"btnFalse", "false"}, Case{"btnReconnect", "single"}}) {
        // Cleared for each case, so the single expected entry can only come from this press. Both
        // two-button callbacks are registered each time, and the one not pressed must stay silent.
        calls.clear();
        if (std::string(c.button) == "btnReconnect")
            ConfirmTips::ShowConfirm("x", Key::Login_Reconnect, [this] { calls.push_back("single"); });
        else
            ConfirmTips::ShowConfirm(
                "x", [this] { calls.push_back("true"); }, [this] { calls.push_back("false"); });
        ButtonOf(c.button)->Press();
        EXPECT_EQ(calls, std::vector<std::string>{c.expected}) << c.button;
        EXPECT_FALSE(Shown()) << c.button;
    }
}

// Showing again over an open dialog replaces its callbacks. If the old ones were added to instead,
// one press would record both "first" and "second"; if they were called on replacement, "first"
// would appear before the press.
TEST_F(ConfirmTipsTest, ANewShowDropsThePreviousCallbacksUncalled) {
    Start();
    ConfirmTips::ShowConfirm("first", [this] { calls.push_back("first"); }, {});
    ConfirmTips::ShowConfirm("second", [this] { calls.push_back("second"); }, {});
    ButtonOf("btnTrue")->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(ConfirmTipsTest, CloseConfirmHidesAndForgetsOnlyTheTwoButtonCallbacks) {
    Start();
    ConfirmTips::CloseConfirm();  // before any show: nothing to close
    ConfirmTips::ShowConfirm("x", [this] { calls.push_back("true"); }, {});
    ConfirmTips::CloseConfirm();
    EXPECT_FALSE(Shown());
    // The dialog is reactivated by hand because ShowConfirm would install new callbacks and hide
    // whether CloseConfirm had dropped the old ones. The press that follows finds nothing to call.
    ConfirmTips::confirmDialog()->SetActive(true);
    ButtonOf("btnTrue")->Press();
    EXPECT_TRUE(calls.empty());
    ConfirmTips::ShowConfirm("y", Key::Login_Reconnect, [this] { calls.push_back("single"); });
    ConfirmTips::CloseConfirm();
    ConfirmTips::confirmDialog()->SetActive(true);
    ButtonOf("btnReconnect")->Press();
    // The one-button callback outlives CloseConfirm: after the same reactivation by hand, the
    // press still reaches it.
    EXPECT_EQ(calls, std::vector<std::string>{"single"});
}

// The callback opens a new confirm while the press of the old one is still being handled. Hiding
// the dialog and clearing the old callbacks must therefore come before the callback runs; done
// afterwards, they would close the new question or lose its callback.
TEST_F(ConfirmTipsTest, AConfirmShownFromACallbackStaysOnScreen) {
    Start();
    ConfirmTips::ShowConfirm("支付超时",
                             [this] {
                                 ConfirmTips::ShowConfirm("再试一次?", Key::Iap_ContinueBuy,
                                                          [this] { calls.push_back("again"); });
                             },
                             {});
    ButtonOf("btnTrue")->Press();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Content(), "再试一次?");
    EXPECT_EQ(ButtonsShown(), (std::vector<bool>{false, false, true}));
    ButtonOf("btnReconnect")->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"again"});
    EXPECT_FALSE(Shown());
}

// Buttons keep the places their names give them. If the list closed up over the missing btnFalse,
// btnReconnect would move into second place and be shown as the cancel button.
TEST_F(ConfirmTipsTest, AButtonTheTemplateLacksIsNamedAndTheOthersKeepTheirPlaces) {
    Start({"btnTrue", "btnReconnect"});
    ConfirmTips::ShowConfirm("x", [this] { calls.push_back("true"); }, {});
    EXPECT_TRUE(Logged("未找到SceneObject对象,请在UIOutlet中设置:btnFalse"));
    EXPECT_TRUE(Logged("未完成订单界面的取消按钮未找到"));
    EXPECT_TRUE(Logged("缺少按钮[btnFalse]"));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Part("btnTrue")->activeSelf());
    EXPECT_FALSE(Part("btnReconnect")->activeSelf())
        << "the single button does not stand in for the cancel one";
    ButtonOf("btnTrue")->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"true"});

    // The one-button form still finds btnReconnect in its own place, so its callback runs although
    // the template has a gap before it.
    ConfirmTips::ShowConfirm("y", Key::Login_Reconnect, [this] { calls.push_back("single"); });
    EXPECT_TRUE(Part("btnReconnect")->activeSelf());
    ButtonOf("btnReconnect")->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"true", "single"}));
}

TEST_F(ConfirmTipsTest, ADestroyedDialogIsBuiltAgainAtTheNextShow) {
    Start();
    ConfirmTips::ShowConfirm(
        "x", [] {}, [] {});
    platform::SceneObject* first = ConfirmTips::confirmDialog();
    // Destroys the object without telling ConfirmTips, as the loss of its parent could. The
    // accessor must then answer null and not the dead pointer, and the next show has to build a
    // new dialog and wire its buttons again.
    platform::DestroyImmediate(first);
    EXPECT_FALSE(ConfirmTips::confirmDialog());
    ConfirmTips::ShowConfirm("y", [this] { calls.push_back("true"); }, {});
    ASSERT_TRUE(ConfirmTips::confirmDialog());
    EXPECT_EQ(Content(), "y");
    ButtonOf("btnTrue")->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"true"});
}

TEST_F(ConfirmTipsTest, TheLoadingOverlayIsBuiltOnceStretchedOverTheTipNode) {
    Start();
    ConfirmTips::CloseLoadingUI();  // before any show: nothing to close
    EXPECT_FALSE(ConfirmTips::loadingUI());
    ConfirmTips::ShowLoadingUI();
    platform::SceneObject* overlay = ConfirmTips::loadingUI();
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(overlay->transform().parent(), UI()._GetUINode("UITip"));
    // The cast gives null unless the overlay's transform is a RectTransform, which the template
    // asks for by type.
    auto* rect = dynamic_cast<platform::RectTransform*>(&overlay->transform());
    ASSERT_TRUE(rect);
    // Anchors at 0 and 1 with zero offsets make the overlay's rectangle equal to its parent's,
    // whatever size the parent has.
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0.0f));
    EXPECT_EQ(rect->anchorMax(), glm::vec2(1.0f));
    EXPECT_EQ(rect->offsetMin(), glm::vec2(0.0f));
    EXPECT_EQ(rect->offsetMax(), glm::vec2(0.0f));
    ConfirmTips::CloseLoadingUI();
    EXPECT_FALSE(overlay->activeSelf());
    ConfirmTips::ShowLoadingUI();
    // The same pointer shows that closing only deactivates the overlay and that the next show
    // reuses it.
    EXPECT_EQ(ConfirmTips::loadingUI(), overlay);
    EXPECT_TRUE(overlay->activeSelf());
}

}  // namespace
