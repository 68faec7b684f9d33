/*
 * Checks a scrolling notice from its hidden creation by the user manager to its showing, its
 * single run across the screen and its closing. The fixture supplies scripted phone answers,
 * mounted resources and a canvas with a message layer, and Start then brings up the bridge.
 * Whether the notice was shown or closed is kept in static flags that outlive a scene, so they are
 * reset before each test. Refused showings are covered too, because an attempt that is turned down
 * still uses up the one chance.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/AppSetting.h"
#include "framework/GameFrameEntry.h"
#include "game/screens/AntiAddiction.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/AppUserManager.h"
#include "tests/sdk/SdkFixture.h"
#include "ui/LangModule.h"
#include "ui/UIModule.h"

namespace {

using game::AntiAddiction;

// The resources are read from the build directory, so they must have been packed there before the
// tests run.
const std::string kStreaming = std::string(QUELLMOOR_BINARY_DIR) + "/app/StreamingAssets";

// The SDK bridge started on a fresh phone with the game's built-in resources, so that the application-user
// manager makes the packed notice; a UI canvas of 720 x 1280 with the message layer.
class AntiAddictionTest : public sdk_tests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Without this reset, a test that follows a showing would find the notice already used up.
        AntiAddiction::IsShowAntiAddiction = false;
        AntiAddiction::IsCloseAntiAddiction = false;
        // A fatal check, because the notice is made from a packed resource and the tests could not
        // go on without it.
        ASSERT_TRUE(platform::Resources::Mount(kStreaming)) << "the build packs content/ there";
        auto* root =
            platform::SceneObject::Create("UIRoot", nullptr, std::make_unique<platform::RectTransform>());
        root->AddComponent<platform::Canvas>();
        auto* rect = dynamic_cast<platform::RectTransform*>(&root->transform());
        rect->SetSizeDelta({720.0f, 1280.0f});
        auto* message =
            platform::SceneObject::Create("UIMessage", nullptr, std::make_unique<platform::RectTransform>());
        // The false keeps the local values instead of preserving the world pose.
        message->transform().SetParent(rect, false);
        UI().UIRoot = rect;
        // The game's event system lays the canvases out every frame.
        platform::SceneObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
    }
    void TearDown() override {
        // The modules go first, while the resources and the base fixture they may still use exist;
        // the base is torn down last.
        framework::GameFrameEntry::Shutdown();
        platform::Resources::Unmount();
        SdkTest::TearDown();
    }

    static ui::UIModule& UI() { return framework::GameFrameEntry::GetModule<ui::UIModule>(); }
    // Starts the bridge with the phone's answers, and lets the notice have its first frame.
    AntiAddiction* Start(int ageLevel = 0, int systemLanguage = 1) {
        // The answers must be in place before the bridge starts, since the text is chosen while
        // the notice is being made.
        Answer("getUnderAgeLimitLevelStatic", ageLevel);
        Answer("getSystemLanguage", systemLanguage);
        sdk::VexoSDKManager::InitSDK();
        RunFrames(1);
        sdk::AppUserManager* user = sdk::AppUserManager::Instance();
        // Gives null when the manager made no notice, which is why callers check the result before
        // using it.
        if (!user || !user->AntiAddictionPrefab) return nullptr;
        return user->AntiAddictionPrefab->GetComponent<AntiAddiction>();
    }
    static platform::RectTransform* Strip(AntiAddiction* notice) {
        return dynamic_cast<platform::RectTransform*>(&notice->transform());
    }
    static platform::Text* Label(AntiAddiction* notice) {
        return notice->AntiAddictionTxt()->gameObject().GetComponent<platform::Text>();
    }
};

TEST_F(AntiAddictionTest, ComesHiddenWithTheManagerAndItsTextFollowsTheAgeLevel) {
    AntiAddiction* notice = Start(0);
    ASSERT_NE(notice, nullptr);
    // Until it is shown, the notice hangs under the manager's own object; showing moves it to the
    // message layer.
    EXPECT_EQ(&notice->transform().parent()->gameObject(), &sdk::AppUserManager::Instance()->gameObject());
    EXPECT_FALSE(notice->gameObject().activeSelf());
    EXPECT_EQ(notice->txtContent, AntiAddiction::tipsBy8);
    EXPECT_FALSE(notice->AntiAddictionTxtTweener().IsPlaying()) << "paused until shown";
}

TEST_F(AntiAddictionTest, PlayersWithAnAgeLevelGetTheShortText) {
    AntiAddiction* notice = Start(2);
    ASSERT_NE(notice, nullptr);
    // Level 2 selects the short text, while level 0 selects the longer one.
    EXPECT_EQ(notice->txtContent, AntiAddiction::tips1);
}

TEST_F(AntiAddictionTest, ShownOnAChinesePhoneItRunsLeftAcrossTheTopOnceAndCloses) {
    AntiAddiction* notice = Start(0);
    ASSERT_NE(notice, nullptr);
    // The arguments are top placement, vertical offset, text colour and text; the empty text keeps
    // the one chosen by age level.
    sdk::AppUserManager::Instance()->ShowAntiAddiction(true, -20.0f, "#FF0000", "");
    EXPECT_EQ(notice->transform().parent()->gameObject().name(), "UIMessage");
    EXPECT_EQ(Strip(notice)->anchoredPosition(), glm::vec2(0.0f, -20.0f));
    EXPECT_FLOAT_EQ(Strip(notice)->sizeDelta().x, 720.0f);
    EXPECT_TRUE(notice->gameObject().activeSelf());
    EXPECT_EQ(Label(notice)->text(), AntiAddiction::tipsBy8);
    EXPECT_EQ(Label(notice)->color(), platform::Color::Red());

    platform::RectTransform* text = notice->AntiAddictionTxt();
    // Read before any frame runs, so it is the true start of the movement.
    const float start = text->anchoredPosition().x;
    // The width is read after layout has run, because the end point used below depends on it.
    RunFrames(2);
    const float width = text->rect().width;
    EXPECT_GT(width, 720.0f) << "the text is laid out at its full length";
    RunFrames(5 * 60);
    // The text travels from start to -width - 720, fully past the left edge. After 5 of 20 s it
    // has done a quarter of that way at constant speed; the tolerance takes in the two layout
    // frames.
    const float quarter = start + 0.25f * (-width - 720.0f - start);
    EXPECT_NEAR(text->anchoredPosition().x, quarter, 20.0f) << "a quarter of the way in 5 of its 20 s";

    // A second call with other values is turned down with a log line, and the strip keeps its -20
    // instead of moving to 0.
    sdk::AppUserManager::Instance()->ShowAntiAddiction(true, 0.0f, "", "other");
    EXPECT_TRUE(Logged("已经显示过防沉迷提示了"));
    EXPECT_EQ(Strip(notice)->anchoredPosition(), glm::vec2(0.0f, -20.0f))
        << "placing after a show does nothing";

    sdk::AppUserManager::Instance()->CloseAntiAddiction();
    EXPECT_FALSE(notice->gameObject().activeSelf());
    // Closing ends the animation as well as hiding the object, so it no longer acts on the text.
    EXPECT_FALSE(notice->AntiAddictionTxtTweener().IsActive());
    EXPECT_TRUE(AntiAddiction::IsCloseAntiAddiction);
}

TEST_F(AntiAddictionTest, AtTheBottomItSitsAboveTheLowerEdgeAndAWideNotchedScreenWidensIt) {
    AntiAddiction* notice = Start(0);
    ASSERT_NE(notice, nullptr);
    // The notch settings are static and must be set before placement, which reads them.
    framework::AppSetting::IsBangs = true;
    framework::AppSetting::IsPortrait = false;
    framework::AppSetting::BangsPixel = 40.0f;
    notice->InitAntiAddiction(UI()._GetUINode("UIMessage"), {0.0f, 0.0f, 1920.0f, 1080.0f}, false, 10.0f);
    EXPECT_EQ(Strip(notice)->anchoredPosition(), glm::vec2(0.0f, -1040.0f));
    // The notch width is added on both sides: 1920 + 2 * 40 = 2000.
    EXPECT_FLOAT_EQ(Strip(notice)->sizeDelta().x, 2000.0f);
}

// One reason to refuse: the phone answers that cause it and the log line it should leave. An empty
// line means that no message is checked.
struct Refusal {
    const char* name;
    int systemLanguage;
    int appInfoPage;
    const char* line;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.name;
}

class AntiAddictionRefusal : public AntiAddictionTest, public testing::WithParamInterface<Refusal> {};

TEST_P(AntiAddictionRefusal, NeverShowsInTheProcess) {
    const Refusal& r = GetParam();
    AntiAddiction* notice = Start(0, r.systemLanguage);
    ASSERT_NE(notice, nullptr);
    // Set after Start, so the page version takes effect when the notice is asked to show, not when
    // it is made.
    Answer("getAppInfoPageVersion", r.appInfoPage);
    notice->ShowAntiAddiction("", "");
    if (*r.line) {
        EXPECT_TRUE(Logged(r.line));
    }
    EXPECT_FALSE(notice->gameObject().activeSelf());
    // Both answers now allow a showing, so the second call can fail only because the first,
    // refused one was already counted.
    Answer("getSystemLanguage", 1);
    Answer("getAppInfoPageVersion", 0);
    notice->ShowAntiAddiction("", "");
    EXPECT_TRUE(Logged("已经显示过防沉迷提示了"));
    EXPECT_FALSE(notice->gameObject().activeSelf());
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(AntiAddiction, AntiAddictionRefusal,
                         testing::Values(Refusal{"NotAChinesePhone", 0, 0, ""},
                                         Refusal{"PublicInformationPage", 1, 2,
                                                 "显示防沉迷失败----启用公共信息页"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AntiAddictionTest, ThePublicInformationPageStopsTheManagerBeforeTheNotice) {
    AntiAddiction* notice = Start(0);
    ASSERT_NE(notice, nullptr);
    Answer("getAppInfoPageVersion", 2);
    sdk::AppUserManager::Instance()->ShowAntiAddiction(true, 0.0f, "", "");
    // An attempt that reaches the notice uses up its one chance even when refused, so a flag still
    // false means that the manager stopped earlier.
    EXPECT_FALSE(AntiAddiction::IsShowAntiAddiction) << "the notice was never asked";
}

}  // namespace
