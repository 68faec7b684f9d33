/*
 * Checks the components that show a language text on a Text element: when they read it, how a
 * change of language or key reaches them, and what happens without a Text. Labels are built
 * inactive, given their key and then switched on, since the first activation reads the text.
 * UILangText and TMPLangText draw on the language table and GFUILangText on the built-in one, so
 * both tables are in place before a label is made.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/ui/LangFixture.h"
#include "ui/GFUILangText.h"
#include "ui/MLangImage.h"
#include "ui/TMPLangText.h"
#include "ui/UILangText.h"
#include "ui/UIModule.h"

namespace {

using ui::ELangType;
using ui::LangModule;

const char* kTexts = R"({"Datas": [
    {"id": "play", "zh_cn": "开始", "en": "Play"},
    {"id": "shop", "zh_cn": "商店", "en": "Shop\\nNow"}]})";

class LangTextTest : public ui_tests::LangTest {
protected:
    void SetUp() override {
        LangTest::SetUp();
        Tables({{"LanguageConfig", kTexts}});
        framework::ConfigRead::IsUserEngineJson = true;
        // This key is in the built-in table alone, so the text shown tells which table
        // GFUILangText reads.
        BuiltinTable(R"([{"id": "EvaluateUI.True", "zh_cn": "去评分", "en": "Rate now"}])");
        LangModule::LangLibraryStatic = static_cast<ui::LocalELangLibrary>(5);
        Module().SetLangType(ELangType::EN);
    }

    // An inactive text object carrying the component with that key.
    template <class T>
    T* Label(const std::string& key, bool withText = true) {
        auto* object =
            platform::SceneObject::Create("Label", nullptr, std::make_unique<platform::RectTransform>());
        // Inactive before AddComponent, so that the key is in place when the component first
        // becomes active and reads its text.
        object->SetActive(false);
        if (withText) object->AddComponent<platform::Text>();
        auto* component = object->AddComponent<T>();
        component->key = key;
        return component;
    }
    // Reads the Text element itself, not the component's Value, and needs that element to exist.
    static std::string Shown(const platform::Component& component) {
        return component.GetComponent<platform::Text>()->text();
    }
};

TEST_F(LangTextTest, EachKindShowsItsSourceWhenItFirstBecomesActive) {
    auto* game = Label<ui::UILangText>("shop");
    auto* rich = Label<ui::TMPLangText>("play");
    auto* framework = Label<ui::GFUILangText>("EvaluateUI.True");
    EXPECT_EQ(Shown(*game), "");
    for (ui::LangTextBase* c : std::initializer_list<ui::LangTextBase*>{game, rich, framework})
        c->gameObject().SetActive(true);
    EXPECT_EQ(Shown(*game), "Shop\nNow");
    EXPECT_EQ(Shown(*rich), "Play");
    EXPECT_EQ(Shown(*framework), "Rate now");
    EXPECT_EQ(game->Value(), "Shop\nNow");
}

TEST_F(LangTextTest, RefreshShowsTheNewLanguage) {
    auto* game = Label<ui::UILangText>("play");
    auto* framework = Label<ui::GFUILangText>("EvaluateUI.True");
    game->gameObject().SetActive(true);
    framework->gameObject().SetActive(true);
    // These labels stand outside the UI canvas, so SetLangType alone leaves them on English and
    // Refresh is called by hand.
    Module().SetLangType(ELangType::ZH_CN);
    game->Refresh();
    framework->Refresh();
    EXPECT_EQ(Shown(*game), "开始");
    EXPECT_EQ(Shown(*framework), "去评分");
}

TEST_F(LangTextTest, AChangeOfLanguageRefreshesEveryActiveComponentUnderTheUICanvas) {
    auto* canvas =
        platform::SceneObject::Create("Canvas", nullptr, std::make_unique<platform::RectTransform>());
    // SetLangType refreshes the components under this canvas, so UIModule has to know it before
    // the change.
    framework::GameFrameEntry::GetModule<ui::UIModule>().canvas = canvas;
    // Activated before it is moved, so each label already shows English and a missed refresh can
    // be seen.
    auto underCanvas = [&](platform::Component* c) {
        c->gameObject().SetActive(true);
        c->transform().SetParent(&canvas->transform(), false);
    };
    auto* game = Label<ui::UILangText>("play");
    auto* framework = Label<ui::GFUILangText>("EvaluateUI.True");
    auto* hidden = Label<ui::UILangText>("play");
    auto* elsewhere = Label<ui::UILangText>("play");
    auto* image = canvas->AddComponent<ui::MLangImage>();
    image->key = "banner";
    for (platform::Component* c : std::initializer_list<platform::Component*>{game, framework, hidden})
        underCanvas(c);
    elsewhere->gameObject().SetActive(true);
    hidden->gameObject().SetActive(false);

    Module().SetLangType(ELangType::ZH_CN);
    EXPECT_EQ(Shown(*game), "开始");
    EXPECT_EQ(Shown(*framework), "去评分");
    EXPECT_EQ(Shown(*hidden), "Play");
    EXPECT_EQ(Shown(*elsewhere), "Play");
    // The image re-read its entry: there is none, so it names no sprite.
    EXPECT_TRUE(Logged("str0: str1:"));
    // Made active again, the hidden one still shows the old language until it is refreshed.
    hidden->gameObject().SetActive(true);
    EXPECT_EQ(Shown(*hidden), "Play");
}

TEST_F(LangTextTest, WritingTheSameKeyReadsNothingAndAnotherKeyShowsItsText) {
    auto* label = Label<ui::UILangText>("play");
    label->gameObject().SetActive(true);
    // The typed text is a marker: had SetKey read the table for an unchanged key, Play would have
    // replaced it.
    label->SetValue("typed over");
    label->SetKey("play");
    EXPECT_EQ(Shown(*label), "typed over");
    label->SetKey("shop");
    EXPECT_EQ(Shown(*label), "Shop\nNow");
    EXPECT_EQ(label->Key(), "shop");
    label->SetKey("missing");
    EXPECT_EQ(Shown(*label), "missing");
}

// The component can be activated and refreshed with no Text; Value then answers empty instead of
// the table's Play.
TEST_F(LangTextTest, WithoutATextElementNothingIsShownAndTheValueIsEmpty) {
    auto* label = Label<ui::UILangText>("play", false);
    label->gameObject().SetActive(true);
    label->Refresh();
    EXPECT_EQ(label->Value(), "");
    // A text element added later is found on the next write.
    label->gameObject().AddComponent<platform::Text>();
    label->SetValue("late");
    EXPECT_EQ(label->Value(), "late");
}

}  // namespace
