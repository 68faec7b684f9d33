/*
 * Checks that the static link answers null and creates nothing before the UI module exists, and
 * hands out the module's own objects once StartUI() has run. The second test hangs noting elements
 * under a canvas node, triggers a language refresh and reads the order back from a list that the
 * elements share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/render/Camera.h"
#include "tests/ui/WindowFixture.h"
#include "ui/IUILang.h"
#include "ui/UIModuleLink.h"

namespace {

// Sits at namespace scope and so outlives a single test; SetUp() empties it so that one test's
// names don't leak into the next.
std::vector<std::string> refreshed;

// A localised element that notes its refreshes by its object's name.
class NotedLang : public platform::Behaviour, public ui::IUILang {
public:
    std::string Key() const override { return {}; }
    void SetKey(const std::string&) override {}
    std::string Value() const override { return {}; }
    void SetValue(const std::string&) override {}
    void Refresh() override { refreshed.push_back(gameObject().name()); }
};

class UIModuleLinkTest : public ui_testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        refreshed.clear();
    }

    platform::SceneObject* Lang(const std::string& name, platform::Transform* parent) {
        auto* object = platform::SceneObject::Create(name);
        object->transform().SetParent(parent, false);
        object->AddComponent<NotedLang>();
        return object;
    }
};

TEST_F(UIModuleLinkTest, AnswersNoneUntilTheUIModuleExists) {
    EXPECT_FALSE(framework::GameFrameEntry::HaveModule<ui::UIModule>());
    EXPECT_EQ(ui::UIModuleLink::Canvas(), nullptr);
    EXPECT_EQ(ui::UIModuleLink::UIRoot(), nullptr);
    EXPECT_EQ(ui::UIModuleLink::UICamera(), nullptr);
    // Has no module to work on here; the check after it shows that the call does not bring one
    // into being.
    ui::UIModuleLink::RefreshLang();
    EXPECT_FALSE(framework::GameFrameEntry::HaveModule<ui::UIModule>()) << "asking does not create it";

    ASSERT_TRUE(StartUI());
    EXPECT_EQ(ui::UIModuleLink::Canvas(), canvasObject);
    EXPECT_EQ(ui::UIModuleLink::UIRoot(), UI().UIRoot.get());
    ASSERT_TRUE(ui::UIModuleLink::UICamera());
    EXPECT_EQ(ui::UIModuleLink::UICamera()->gameObject().name(), "UICamera");
}

TEST_F(UIModuleLinkTest, ALanguageChangeRefreshesTheActiveElementsUnderTheCanvasLastFoundFirst) {
    ASSERT_TRUE(StartUI());
    platform::Transform* node = UI()._GetUINode("UIWindow");
    Lang("First", node);
    platform::SceneObject* second = Lang("Second", node);
    Lang("Nested", &second->transform());
    // Inactive, so the refresh skips it; "Elsewhere" is active but has no parent, so it lies
    // outside the canvas. The other three come back in reverse order of creation.
    Lang("Hidden", node)->SetActive(false);
    Lang("Elsewhere", nullptr);
    ui::UIModuleLink::RefreshLang();
    EXPECT_EQ(refreshed, (std::vector<std::string>{"Nested", "Second", "First"}));
}

}  // namespace
