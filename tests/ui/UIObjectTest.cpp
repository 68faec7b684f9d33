/*
 * Exercises the binding of a scene object tree to code through its outlet list: the name map, the
 * set-up hooks, hiding by scale, and the logs or exceptions for bad input. Trees come from a JSON
 * template that is parsed and instantiated afresh by Panel(), so a test can change or destroy its
 * copy freely. Later tests use the same trees for plain outlet readers, items copied from a
 * template, and list refreshing through callbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Instantiate.h"
#include "platform/Template.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/BaseItem.h"
#include "ui/ModelOutlet.h"
#include "ui/OutletObjects.h"
#include "ui/UIObject.h"
#include "ui/UIOutlet.h"
#include "ui/UIUtils.h"

namespace quellmoor_test::shop {
// Adds nothing of its own, but its place matters: UIPath() joins the innermost namespace and the
// class name, which gives "shop/Card" in the item test.
class Card : public ui::BaseItem {};
}  // namespace quellmoor_test::shop

namespace {

using platform::SceneObject;
using platform::Template;
using quellmoor_test::shop::Card;

// A panel with two buttons and a label; the outlet names the buttons, the label's text component and a
// row for nothing.
constexpr const char* kPanel = R"({"name": "Panel",
  "transform": {"type": "Platform.RectTransform"},
  "components": [{"type": "ui.UIOutlet", "fields": {"OutletInfos": [
      {"Name": "ok", "ComponentType": "Button", "Object": "Buttons/Ok"},
      {"Name": "cancel", "ComponentType": "Button", "Object": "Buttons/Cancel"},
      {"Name": "label", "ComponentType": "Text", "Object": {"path": "Label", "component": "Platform.Text"}},
      {"Name": "nothing", "Object": null}]}}],
  "children": [
    {"name": "Buttons", "transform": {"type": "Platform.RectTransform"},
     "children": [{"name": "Ok", "transform": {"type": "Platform.RectTransform"}},
                  {"name": "Cancel", "transform": {"type": "Platform.RectTransform"}}]},
    {"name": "Label", "transform": {"type": "Platform.RectTransform"},
     "components": [{"type": "Platform.Text", "fields": {"text": "Hello"}}]}]})";

// Records the order of its set-up hooks.
class Recorded : public ui::UIObject {
public:
    std::vector<std::string> hooks;
    void InitializeComponent() override { hooks.push_back("InitializeComponent"); }
    void Initialize() override { hooks.push_back("Initialize"); }
    // Notes the argument as well, so the hook order test also proves that binding shows the object
    // rather than hides it.
    void VisibleBefore(bool visible) override {
        hooks.push_back(visible ? "VisibleBefore:true" : "VisibleBefore:false");
    }
    void InitializeSkin() override { hooks.push_back("InitializeSkin"); }
    void Awake() override { hooks.push_back("Awake"); }
};

class Outlets : public uitest::UiFixture {
protected:
    // Builds a new tree per call. The root is named "Panel(Clone)", not "Panel", which is why the
    // log texts below carry the suffix.
    SceneObject* Panel() {
        const auto tree = Template::Parse("Panel", kPanel);
        EXPECT_TRUE(tree);
        return platform::Instantiate(*tree);
    }
};

TEST_F(Outlets, BindingFillsTheMapAndRunsTheHooksInOrder) {
    SceneObject* panel = Panel();
    // Starts inactive and at three times the size so that the checks can tell binding's own work
    // from the defaults: it must activate the object and set its scale to 1.
    panel->SetActive(false);
    panel->transform().SetLocalScale(glm::vec3(3.0f));
    auto object = std::make_shared<Recorded>();
    object->initSceneObject(*panel);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(object->isInstance);
    EXPECT_EQ(panel->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(object->hooks, (std::vector<std::string>{"InitializeComponent", "Initialize",
                                                       "VisibleBefore:true", "InitializeSkin", "Awake"}));
    EXPECT_EQ(object->Get("ok")->name(), "Ok");
    EXPECT_EQ(object->Get<platform::Text>("label"), nullptr);  // the row holds a component, not an object
    // Counts the row whose object is null too, so ok, cancel, label and nothing make four, and
    // such a row logs no error.
    EXPECT_EQ(object->objectList.size(), 4u);
    EXPECT_EQ(std::count(logTypes.begin(), logTypes.end(), platform::LogType::Error), 0);
}

TEST_F(Outlets, MissingNamesAndPathsAreLoggedAndAnsweredWithNone) {
    auto object = std::make_shared<ui::UIObject>();
    object->initSceneObject(*Panel());
    EXPECT_EQ(object->Get("missing"), nullptr);
    EXPECT_TRUE(Logged("未找到SceneObject对象,请在UIOutlet中设置:missing"));
    // With a null parent the path is looked up from the bound object itself. The next call starts
    // from "Ok" instead, and its log line names that parent, the path and the wanted type.
    EXPECT_EQ(object->GetComponen<platform::Text>("Label", nullptr)->text(), "Hello");
    EXPECT_EQ(object->GetComponen<platform::Text>("Buttons/Nope", *object->Get("ok")), nullptr);
    EXPECT_TRUE(Logged("父对象[Ok],子路径[Buttons/Nope]下未找到[Text]类型的对象"));
}

TEST_F(Outlets, ObjectsAreHiddenByScaleAndStayActive) {
    SceneObject* panel = Panel();
    auto object = std::make_shared<ui::UIObject>();
    // There is no scene object to scale yet, so the wish has to be remembered. Binding then
    // applies scale 0 where it would otherwise set 1, while the object still becomes active.
    object->SetVisible(false);  // before binding
    object->initSceneObject(*panel);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->transform().localScale(), glm::vec3(0.0f));
    EXPECT_FALSE(object->IsVisible());

    object->HideAllObject();
    SceneObject* ok = object->Get("ok");
    EXPECT_TRUE(ok->activeSelf());
    EXPECT_EQ(ok->transform().localScale(), glm::vec3(0.0f));
    // Restores just the objects it is given: "Ok" returns to scale 1 while "Cancel" stays at the 0
    // that HideAllObject() left.
    object->ShowObject({ok});
    EXPECT_EQ(ok->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(object->Get("cancel")->transform().localScale(), glm::vec3(0.0f));
}

TEST_F(Outlets, ATemplateWithoutAnOutletOrWithADuplicateNameCannotBeBound) {
    auto object = std::make_shared<ui::UIObject>();
    EXPECT_THROW(object->initSceneObject(*SceneObject::Create("Bare")), std::logic_error);
    SceneObject* twice = SceneObject::Create("Twice");
    auto* outlet = twice->AddComponent<ui::UIOutlet>();
    // Both rows hold the same object, so a repeated name is refused even when the two rows agree.
    outlet->MutableOutletInfos() = {{"a", "", twice}, {"a", "", twice}};
    EXPECT_THROW(std::make_shared<ui::UIObject>()->initSceneObject(*twice), std::logic_error);
}

TEST_F(Outlets, CopiesOfABoundObjectPointIntoTheirOwnTree) {
    SceneObject* panel = Panel();
    // Copies a live instance rather than the parsed template. Outlet references must be remapped
    // to the copy's children, or binding the copy would drive the first panel's buttons.
    SceneObject* copy = platform::Instantiate(*panel);
    auto object = std::make_shared<ui::UIObject>();
    object->initSceneObject(*copy);
    EXPECT_TRUE(object->Get("ok")->transform().IsChildOf(copy->transform()));
}

TEST_F(Outlets, PlainCodeReadsOutletsWithWarnings) {
    ui::OutletObjects outlets(Panel());
    EXPECT_EQ(outlets.name(), "Panel(Clone)");
    EXPECT_EQ(outlets.GetSceneObject("cancel")->name(), "Cancel");
    EXPECT_EQ(outlets.GetComponen<platform::Text>("nope"), nullptr);
    EXPECT_TRUE(Logged("在[Panel(Clone)]未找到SceneObject对象,请在UIOutlet中设置:nope"));
    // A missing outlet component is a logged warning here, with an empty map as the result,
    // whereas UIObject throws for the same tree.
    ui::OutletObjects bare(SceneObject::Create("Bare"));
    EXPECT_TRUE(Logged("[Bare]对象未挂载Outlet组件"));
    EXPECT_TRUE(bare.objects().empty());
    // Drops the name along with the map, so a disposed reader answers with empty values.
    outlets.Dispose();
    EXPECT_TRUE(outlets.objects().empty());
    EXPECT_EQ(outlets.name(), "");
}

TEST_F(Outlets, AModelOutletBuildsItsMapOnce) {
    const auto tree = Template::Parse("Model", R"({"name": "Model",
      "components": [{"type": "ui.ModelOutlet", "fields": {"OutletInfos": [{"NodeName": "head", "transform": "Head"}]}}],
      "children": [{"name": "Head"}, {"name": "Tail"}]})");
    ASSERT_TRUE(tree);
    SceneObject* model = platform::Instantiate(*tree);
    auto* outlet = model->GetComponent<ui::ModelOutlet>();
    EXPECT_EQ(outlet->GetNode("head")->gameObject().name(), "Head");
    // Comes after the first GetNode() call, which has already built the map. The new row is in the
    // list but not in the map, so "tail" is answered with null.
    outlet->OutletInfos.push_back({"tail", model->transform().Find("Tail"), ""});
    EXPECT_EQ(outlet->GetNode("tail"), nullptr);
    EXPECT_EQ(outlet->GetComponent<platform::Transform>("nope"), nullptr);
}

TEST_F(Outlets, ItemsAreCopiedUnderTheirParentAtTheTemplatesLocalPlacement) {
    SceneObject* itemTemplate = Panel();
    // Position, zero scale and inactivity are all set on the template, so the checks can show
    // which of them the copy takes over: the local position is kept, while scale and activity are
    // reset to 1 and active.
    itemTemplate->transform().SetPosition({500, 700, 0});
    itemTemplate->transform().SetLocalScale(glm::vec3(0.0f));  // kept hidden in its window
    itemTemplate->SetActive(false);
    auto* list = MakeRect("List", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {-100, 40});
    Card card;
    card.Instantiate(*itemTemplate, list);
    ASSERT_TRUE(card.sceneObject);
    EXPECT_TRUE(card.sceneObject->activeSelf());
    EXPECT_EQ(card.sceneObject->transform().parent(), list);
    EXPECT_EQ(card.sceneObject->transform().localPosition(), itemTemplate->transform().localPosition());
    EXPECT_EQ(card.sceneObject->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(card.UIPath(), "shop/Card");

    Card inPlace;
    // Binds the given object itself instead of a copy, so the item owns it from here on and
    // disposing the item destroys it.
    inPlace.InstantiateNoNewItem(*itemTemplate);
    EXPECT_EQ(inPlace.sceneObject.get(), itemTemplate);
    EXPECT_EQ(itemTemplate->transform().parent(), nullptr);  // left where it was
    // Tests false once its object is destroyed, which a raw pointer could not tell. The frame run
    // after Dispose() lets the destruction take effect before the check.
    const platform::Ref<SceneObject> placed(itemTemplate);
    inPlace.Dispose();
    RunFrames(1);
    EXPECT_FALSE(placed);
    EXPECT_TRUE(inPlace.m_isDispose);
    EXPECT_FALSE(inPlace.sceneObject);
}

TEST_F(Outlets, RefreshingAListReusesHidesAndCreatesItems) {
    std::vector<std::shared_ptr<Card>> cards;
    for (int i = 0; i < 3; ++i) {
        cards.push_back(std::make_shared<Card>());
        cards.back()->Instantiate(*Panel(), nullptr);
    }
    std::vector<std::string> got;
    const std::function<void(Card&, const int&)> refresh = [&](Card&, const int& n) {
        got.push_back("refresh " + std::to_string(n));
    };
    // Notes the value and adds no card, so the list still has three cards when it is refreshed a
    // second time.
    const std::function<void(const int&)> create = [&](const int& n) {
        got.push_back("create " + std::to_string(n));
    };
    // Three cards meet two values: the first two are refreshed with 7 and 8, and the third is left
    // over and made inactive.
    ui::UIUtils::RefreshList<Card, int>(cards, {7, 8}, refresh, create);
    EXPECT_EQ(got, (std::vector<std::string>{"refresh 7", "refresh 8"}));
    EXPECT_TRUE(cards[1]->sceneObject->activeSelf());
    EXPECT_FALSE(cards[2]->sceneObject->activeSelf());
    got.clear();
    // Five values now meet three cards. Cards one to three are refreshed, which reactivates the
    // third, and the values 4 and 5 go to the create callback.
    ui::UIUtils::RefreshList<Card, int>(cards, {1, 2, 3, 4, 5}, refresh, create);
    EXPECT_EQ(got, (std::vector<std::string>{"refresh 1", "refresh 2", "refresh 3", "create 4", "create 5"}));
    EXPECT_TRUE(cards[2]->sceneObject->activeSelf());
}

}  // namespace
