#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/WXSdkManager.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using sdk::WXSdkHandler;
using sdk::WXSdkManager;
using testing::_;
using testing::ElementsAre;
using testing::Field;
using testing::Return;

class MockHandler : public WXSdkHandler {
public:
    MOCK_METHOD(void, Update, (), (override));
    MOCK_METHOD(void, CreateBanner, (const std::vector<sdk::WXCreateBannerAdParam>&), (override));
    MOCK_METHOD(void, CreateInterstitial, (const std::vector<sdk::WXCreateInterstitialAdParam>&), (override));
    MOCK_METHOD(void, CreateVideo, (const std::vector<sdk::WXCreateRewardedVideoAdParam>&), (override));
    MOCK_METHOD(void, ShowBanner, (), (override));
    MOCK_METHOD(void, HideBanner, (), (override));
    MOCK_METHOD(void, ShowInterstitial, (), (override));
    MOCK_METHOD(void, ShowVideo, (VideoCallback), (override));
    MOCK_METHOD(bool, AdsIsReady, (), (override));
    MOCK_METHOD(void, ReportEventNow, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, ReportEventCount, (const std::string&, const std::string&, sdk::WxReportType),
                (override));
};

class WXSdkManagerTest : public testing_support::HeadlessWorld {};

TEST_F(WXSdkManagerTest, BeforeInitEveryCallIsANoOpAndNoAdvertIsReady) {
    WXSdkManager manager;
    manager.CreateBanner({{"banner", 30, 100, {0, 0, 300, 100}}});
    manager.ShowBanner();
    manager.HideBanner();
    manager.ShowInterstitial();
    bool called = false;
    manager.ShowVideo([&](const std::string&, bool) { called = true; });
    manager.Update();
    manager.ReportEventNow("e", "l");
    EXPECT_FALSE(manager.AdsIsReady());
    EXPECT_TRUE(Logged("微信广告实例未初始化"));
    EXPECT_FALSE(called);
}

TEST_F(WXSdkManagerTest, AfterInitEveryCallReachesTheHandlerUnchanged) {
    auto handler = std::make_shared<testing::StrictMock<MockHandler>>();
    WXSdkManager manager;
    manager.Init(handler);
    EXPECT_CALL(*handler, CreateBanner(ElementsAre(Field(&sdk::WXCreateBannerAdParam::adUnitId, "banner"))));
    EXPECT_CALL(*handler,
                CreateInterstitial(ElementsAre(Field(&sdk::WXCreateInterstitialAdParam::adUnitId, "i"))));
    EXPECT_CALL(*handler,
                CreateVideo(ElementsAre(Field(&sdk::WXCreateRewardedVideoAdParam::multiton, true))));
    EXPECT_CALL(*handler, ShowBanner());
    EXPECT_CALL(*handler, HideBanner());
    EXPECT_CALL(*handler, ShowInterstitial());
    EXPECT_CALL(*handler, Update());
    EXPECT_CALL(*handler, AdsIsReady()).WillOnce(Return(true));
    EXPECT_CALL(*handler, ReportEventNow("level", "3"));
    EXPECT_CALL(*handler, ReportEventCount("play", "t", sdk::WxReportType::Time));
    std::string reward;
    EXPECT_CALL(*handler, ShowVideo(_)).WillOnce([](const WXSdkHandler::VideoCallback& done) {
        done("ok", true);
    });

    manager.CreateBanner({{"banner", 30, 100, {0, 0, 300, 100}}});
    manager.CreateInterstitial({{"i"}});
    manager.CreateVideo({{"v", true}});
    manager.ShowBanner();
    manager.HideBanner();
    manager.ShowInterstitial();
    manager.Update();
    EXPECT_TRUE(manager.AdsIsReady());
    manager.ReportEventNow("level", "3");
    manager.ReportEventCount("play", "t", sdk::WxReportType::Time);
    manager.ShowVideo([&](const std::string& text, bool ok) { reward = text + (ok ? "+" : "-"); });
    EXPECT_EQ(reward, "ok+");
}

}  // namespace
