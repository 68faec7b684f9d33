/*
 * Runs the feed advert from the status the phone reports to its native view and back, against a
 * simulated phone that logs its calls. The fixture builds a small tree of rectangles in front of a
 * UI camera. A test first sets the status, then shows the advert through ShowInformationFlowNew
 * (outlet layout) or ShowInformationFlow (older layout), and reads the objects' switches, the log
 * and the native calls. The manager's currInformationFlowId ties showing, redrawing and removing
 * together. Injected callbacks and delayed work need frames to run before their effects are
 * checked.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/GameFrameEntry.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/AdsManager.h"
#include "sdk/CashDataUtility.h"
#include "tests/sdk/ReportFixture.h"
#include "ui/UIModule.h"
#include "ui/UIOutlet.h"

namespace sdk_tests {
namespace {

using platform::RectTransform;
using platform::SceneObject;

// A 720 x 1280 screen seen by the UI camera pixel for pixel, and a feed advert's rectangle of about 400 x 300
// centred on it: the picture fills its upper 200 pixels, the footer the lower 100. The half pixels keep every
// corner clear of a whole number, where the truncation to whole pixels would hang on rounding.
class AdsFeedTest : public ReportTest {
protected:
    // The old screen size is read before it is changed, because TearDown puts it back. The call
    // log is emptied last, so that a test counts only the native calls it causes itself.
    void SetUp() override {
        ReportTest::SetUp();
        ads = sdk::AdsManager::Instance();
        ASSERT_NE(ads, nullptr);
        screenWidth = platform::Screen::width();
        screenHeight = platform::Screen::height();
        platform::Screen::SetSize(720, 1280);
        auto* cameraObject = SceneObject::Create("UICamera");
        cameraObject->transform().SetPosition({360, 640, -10});
        auto* camera = cameraObject->AddComponent<platform::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the visible height: 640 shows 1280 units on 1280 pixels,
        // one unit per pixel. With the camera at (360, 640), world (0, 0) lies at the lower left
        // corner of the screen.
        camera->SetOrthographicSize(640);
        framework::GameFrameEntry::GetModule<ui::UIModule>().UICamera = camera;

        // Left edge 360 - 200.25 = 159.75, upper edge 640 + 150.25 = 790.25 from the bottom of the
        // screen.
        root = Rect("InfoFlow", nullptr, {360, 640}, {400.5f, 300.5f});
        // Upper edge 640 + 50 + 100.25 = 790.25, level with the root's, so the picture starts at 0
        // inside the advert.
        picture = &Rect("PictureRect", root, {0, 50}, {400.5f, 200.5f})->gameObject();
        picture->AddComponent<platform::Image>();
        // The label hangs under the picture, so it counts among the picture's children; the older
        // layout shows or hides it through its alpha.
        text = SceneObject::Create("Label", nullptr, std::make_unique<RectTransform>())
                   ->AddComponent<platform::Text>();
        text->transform().SetParent(&picture->transform(), false);
        // Upper edge 640 - 100 + 50.25 = 590.25, which is 200 below the root's upper edge.
        footer = &Rect("FooterRect", root, {0, -100}, {400.5f, 100.5f})->gameObject();
        footer->AddComponent<platform::Image>();
        snowflake = &Rect("SnowflakeImg", root, {0, 0}, {50, 50})->gameObject();
        device().ClearCallLog();
    }
    // The UI module still holds the pointer to this test's camera, so it is shut down here. The
    // screen size is global state and would otherwise carry over into later tests.
    void TearDown() override {
        framework::GameFrameEntry::ShutdownModule<ui::UIModule>();
        platform::Screen::SetSize(screenWidth, screenHeight);
        ReportTest::TearDown();
    }

    static RectTransform* Rect(const std::string& name, RectTransform* parent, glm::vec2 position,
                               glm::vec2 size) {
        auto* object = SceneObject::Create(name, nullptr, std::make_unique<RectTransform>());
        auto& rect = static_cast<RectTransform&>(object->transform());
        // The parent is set before size and position, without keeping the world position, so both
        // values below are relative to it. With a null parent the position is in world units.
        if (parent) rect.SetParent(parent, false);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return &rect;
    }
    // The outlet-based template: a mask under the picture and an after-advert object, all named outlets.
    void AddOutlets() {
        mask = &Rect("PictureMask", &static_cast<RectTransform&>(picture->transform()), {0, 0}, {400, 200})
                    ->gameObject();
        afterAd = &Rect("afterAd", root, {0, 0}, {10, 10})->gameObject();
        // The outlet on the root is what sets this template apart from the plain tree of SetUp.
        // Its entries take their names from the objects, so renaming a part also changes the name
        // it is looked up by.
        auto* outlet = root->gameObject().AddComponent<ui::UIOutlet>();
        for (SceneObject* part : {picture, footer, snowflake, mask, afterAd})
            outlet->MutableOutletInfos().emplace_back(part->name(), "GameObject", part);
    }
    // Sets what the phone answers when the manager asks for the advert status; it has to come
    // before the show call it is meant for.
    void Status(int status) { Answer("getAdsStatusStatic", status); }
    static bool ImageOn(SceneObject* object) { return object->GetComponent<platform::Image>()->enabled(); }
    // Looks the mask up by name at each call, since the older layout creates it while showing. The
    // mask field is filled by AddOutlets alone and stays null without it.
    SceneObject* MaskOfPicture() const {
        platform::Transform* found = picture->transform().Find("PictureMask");
        return found ? &found->gameObject() : nullptr;
    }

    sdk::AdsManager* ads = nullptr;
    RectTransform* root = nullptr;
    SceneObject* picture = nullptr;
    SceneObject* footer = nullptr;
    SceneObject* snowflake = nullptr;
    SceneObject* mask = nullptr;
    SceneObject* afterAd = nullptr;
    platform::Text* text = nullptr;
    int screenWidth = 0;
    int screenHeight = 0;
};

// Follows the geometry of SetUp to the native call. The root starts at x 159.75 and at 1280 -
// 790.25 = 489.75 from the top, truncated to 159 and 489. Picture and footer are given relative to
// the root, at 0 and 200 from its upper edge, and sizes such as 400.5 become 400. The nine colour
// numbers travel as three groups of three.
TEST_F(AdsFeedTest, TheNativeViewGetsTheRectanglesInScreenPixelsFromTheTopAndTheColours) {
    AddOutlets();
    Status(1);
    ads->SetInformationFlowUIColor(1, 2, 3, 4, 5, 6, 7, 8, 9);
    const std::int32_t id = ads->ShowInformationFlowNew(*root);
    const auto calls = device().CallsTo("showAdsStatic");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments,
              (std::vector<std::string>{"2", "99", "[159,489,400,300]", "[0,0,400,200]", "[0,200,400,100]",
                                        "[1,2,3]", "[4,5,6]", "[7,8,9]"}));
    // The number returned by the phone becomes both the method's result and the stored index,
    // which a later removal sends back.
    EXPECT_EQ(id, ads->currInformationFlowId);
    EXPECT_EQ(calls[0].result, std::to_string(id));
    // The log line prints the arrays by type, not by content, so their numbers can be checked in
    // the recorded arguments alone.
    EXPECT_TRUE(
        LoggedLine("调用安卓showAdsStatic:: scene[2]id[99]rootRect[int[]]pictureRect[int[]]"
                   "footerRect[int[]]titleColor[int[]]actionBackgroundColor[int[]]"
                   "actionColor[int[]] 返回值为：[" +
                   std::to_string(id) + "]"));
    EXPECT_TRUE(Logged("Ads:信息流状态=====1"));
}

// Walks one tree through the four statuses. Status 0 shows the bare picture without a native view;
// the other three ask for one.
TEST_F(AdsFeedTest, TheOutletLayoutShowsThePartsOfEachStatus) {
    AddOutlets();
    struct Case {
        int status;
        bool picture, mask, footer, afterAd, drawn;
    };
    const Case cases[] = {
        {0, true, false, false, false, false},
        {1, false, true, false, false, true},
        {2, false, true, true, false, true},
        {3, true, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Every part starts the opposite of what the status asks.
        picture->SetActive(!c.picture);
        mask->SetActive(!c.mask);
        footer->SetActive(!c.footer);
        afterAd->SetActive(!c.afterAd);
        snowflake->SetActive(true);
        // A marker value: a status that draws replaces it with the phone's number, while status 0
        // must leave the 7 in place.
        ads->currInformationFlowId = 7;
        device().ClearCallLog();
        Status(c.status);
        const std::int32_t id = ads->ShowInformationFlowNew(*root);
        EXPECT_TRUE(ads->isUseNewInfoFlow);
        EXPECT_EQ(picture->activeSelf(), c.picture);
        // The mask is a child of the picture, which is off in statuses 1 and 2. activeSelf reads
        // the mask's own switch and is therefore true even below an inactive parent.
        EXPECT_EQ(mask->activeSelf(), c.mask);
        EXPECT_EQ(footer->activeSelf(), c.footer);
        EXPECT_EQ(afterAd->activeSelf(), c.afterAd);
        EXPECT_FALSE(snowflake->activeSelf());
        EXPECT_EQ(CallCount("showAdsStatic"), c.drawn ? 1u : 0u);
        if (!c.drawn) {
            EXPECT_EQ(id, -1);
            EXPECT_EQ(ads->currInformationFlowId, 7) << "a status 0 leaves the advert index alone";
        }
    }
}

// Without an outlet the parts stay active and their Image components are switched instead, with
// the text hidden by alpha 0. The tree is not reset between cases, so the later ones also show
// that the mask made in the first is used again.
TEST_F(AdsFeedTest, TheOlderLayoutSwitchesImagesAndMakesAMaskWhenThePictureHasNone) {
    struct Case {
        int status;
        bool pictureImage, mask, footerImage;
        float textAlpha;
    };
    const Case cases[] = {
        {0, true, false, false, 0.0f},
        {1, false, true, false, 0.0f},
        {2, false, true, true, 0.0f},
        {3, true, false, true, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Status(c.status);
        ads->ShowInformationFlow(*root);
        EXPECT_FALSE(ads->isUseNewInfoFlow);
        // Holds from the first case on: status 0 already creates the mask and leaves it inactive.
        ASSERT_NE(MaskOfPicture(), nullptr);
        EXPECT_EQ(ImageOn(picture), c.pictureImage);
        EXPECT_EQ(MaskOfPicture()->activeSelf(), c.mask);
        EXPECT_EQ(ImageOn(footer), c.footerImage);
        EXPECT_EQ(text->color().a, c.textAlpha);
        EXPECT_FALSE(snowflake->activeSelf());
    }
    // The two children are the label from SetUp and the mask; a new mask per call would give five
    // after four calls.
    EXPECT_EQ(picture->transform().childCount(), 2) << "one mask, made once";
    auto& made = static_cast<RectTransform&>(MaskOfPicture()->transform());
    EXPECT_NE(MaskOfPicture()->GetComponent<platform::Image>(), nullptr);
    // Anchors from (0, 0) to (1, 1) stretch the mask over its parent, which is why its size equals
    // the picture's 400.5 x 200.5.
    EXPECT_EQ(made.anchorMin(), glm::vec2(0.0f));
    EXPECT_EQ(made.anchorMax(), glm::vec2(1.0f));
    EXPECT_EQ(made.rect().width, 400.5f);
    EXPECT_EQ(made.rect().height, 200.5f);
}

// The stored removal state outranks the phone: status 2 is handled as 0, giving the bare picture,
// the result -1 and no native view.
TEST_F(AdsFeedTest, RemovedAdvertsDrawNoFeedAdvert) {
    AddOutlets();
    Status(2);
    sdk::CashDataUtility::SDKCashData().RemoveAdsState = 1;
    EXPECT_EQ(ads->ShowInformationFlowNew(*root), -1);
    EXPECT_TRUE(Logged("Ads:去除广告，信息流状态设置成0"));
    EXPECT_TRUE(Logged("Ads:信息流状态=====0"));
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(CallCount("showAdsStatic"), 0u);
}

TEST_F(AdsFeedTest, WithoutTheSdkNoNativeViewIsAskedFor) {
    AddOutlets();
    framework::AppSetting::IsIgnoreSDK = true;
    Status(2);
    EXPECT_EQ(ads->ShowInformationFlowNew(*root), -1);
    // The empty log also rules out the status query, so the phone is not contacted at all.
    EXPECT_TRUE(device().callLog().empty());
    // The flag is static and this fixture's TearDown does not reset it. The checks above are
    // EXPECTs, which let the test run on to this line even when they fail.
    framework::AppSetting::IsIgnoreSDK = false;
}

TEST_F(AdsFeedTest, RemovalTakesTheStoredAdvertAndOnlyOnce) {
    Status(1);
    const std::int32_t id = ads->ShowInformationFlow(*root);
    ASSERT_GE(id, 0);
    // With a stored id of 4, for example, 9 is passed in and 4 still goes to the phone.
    ads->RemoveInformationFlow(id + 5);  // the index given only gates the call
    const auto removed = device().CallsTo("removeAdsWidgetStatic");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].arguments, (std::vector<std::string>{std::to_string(id)}));
    EXPECT_EQ(ads->currInformationFlowId, -1);
    EXPECT_TRUE(Logged("Ads:InformationFlow====移除信息流[" + std::to_string(id) + "]"));
    // The first removal set the stored index to -1, so there is nothing left to remove and the
    // native count stays at 1.
    ads->RemoveInformationFlow(-1);
    EXPECT_EQ(CallCount("removeAdsWidgetStatic"), 1u);
}

// Sends three results through the same callback. "1" and a text that is no number leave the native
// view alone; 3 ends the advert and brings back the parts as status 0 shows them.
TEST_F(AdsFeedTest, AFinishedBigAdvertGivesTheScreenItsPictureBackAndRemovesTheView) {
    AddOutlets();
    Status(2);
    const std::int32_t id = ads->ShowInformationFlowNew(*root);
    // Showing the advert switched the snowflake off, so it is switched on again to prove that the
    // callback hides it.
    snowflake->SetActive(true);
    device().InjectCallback("requestGameOverBigAdsCallback", R"({"result":"1"})");
    RunFrames(2);
    EXPECT_FALSE(snowflake->activeSelf());
    device().InjectCallback("requestGameOverBigAdsCallback", R"({"result":"3 of 4"})");  // no number
    RunFrames(2);
    EXPECT_EQ(CallCount("removeAdsWidgetStatic"), 0u);

    ads->RequestGameOverBigAdsStatic();  // the phone answers 3 after its delay
    RunSeconds(0.6);
    EXPECT_TRUE(Logged("Ads:requestGameOverBigAdsCallback{\"result\":3}"));
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_FALSE(footer->activeSelf());
    EXPECT_FALSE(afterAd->activeSelf());
    const auto removed = device().CallsTo("removeAdsWidgetStatic");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].arguments, (std::vector<std::string>{std::to_string(id)}));
    // Unlike RemoveInformationFlow, which sets the index to -1, this path removes the view and
    // leaves the index as it was.
    EXPECT_EQ(ads->currInformationFlowId, id) << "the index is kept";
}

// Sends the same result 3 after ShowInformationFlow. The callback names no layout, so the manager
// goes by the one shown last and restores Image components and text alpha rather than object
// switches.
TEST_F(AdsFeedTest, AFinishedBigAdvertInTheOlderLayoutSwitchesTheImagesBack) {
    Status(2);
    ads->ShowInformationFlow(*root);
    ASSERT_FALSE(ImageOn(picture));
    device().InjectCallback("requestGameOverBigAdsCallback", R"({"result":3})");
    RunFrames(2);
    EXPECT_TRUE(ImageOn(picture));
    EXPECT_FALSE(ImageOn(footer));
    EXPECT_FALSE(MaskOfPicture()->activeSelf());
    EXPECT_EQ(text->color().a, 0.0f);
    EXPECT_EQ(CallCount("removeAdsWidgetStatic"), 1u);
}

// The wait lies between 0.1 s and 0.3 s after the notice. The size sent equals the current one, so
// the notice itself triggers the redraw, not a comparison of sizes. The phone still answers status
// 1, without which no new view would be drawn.
TEST_F(AdsFeedTest, AScreenSizeChangeRedrawsTheAdvertInTheOlderLayoutAfterAShortWait) {
    AddOutlets();
    Status(1);
    const std::int32_t first = ads->ShowInformationFlowNew(*root);
    device().ClearCallLog();
    device().InjectCallback("notifyScreenSizeChanged", "720x1280");
    RunSeconds(0.1);
    EXPECT_EQ(CallCount("removeAdsWidgetStatic"), 0u);
    RunSeconds(0.2);
    EXPECT_TRUE(
        Logged("Ads:InformationFlow====屏幕分辨率发生变化,关闭信息流。重新打开一次 Screen.height[1280] "
               "Screen.width[720]"));
    const auto removed = device().CallsTo("removeAdsWidgetStatic");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].arguments, (std::vector<std::string>{std::to_string(first)}));
    EXPECT_EQ(CallCount("showAdsStatic"), 1u);
    // The advert was first shown through the outlet layout; the redraw goes through the older one
    // and clears the flag.
    EXPECT_FALSE(ads->isUseNewInfoFlow);
    EXPECT_GE(ads->currInformationFlowId, 0);
    EXPECT_NE(ads->currInformationFlowId, first);
}

TEST_F(AdsFeedTest, ARectangleDestroyedBeforeTheRedrawOnlyLosesItsAdvert) {
    Status(1);
    ads->ShowInformationFlow(*root);
    device().ClearCallLog();
    ads->NotifyScreenSizeChanged();
    // Destroys the rectangle during the wait, while the redraw is still pending. From here on root
    // must not be used, so the checks look at the call log and the manager alone.
    platform::DestroyImmediate(&root->gameObject());
    RunSeconds(0.3);
    EXPECT_EQ(CallCount("removeAdsWidgetStatic"), 1u);
    EXPECT_EQ(CallCount("showAdsStatic"), 0u);
    // The old view is removed and its index cleared, but with no rectangle left nothing is drawn
    // in its place.
    EXPECT_EQ(ads->currInformationFlowId, -1);
}

}  // namespace
}  // namespace sdk_tests
