/*
 * Checks the static purchase calls and the callbacks of the manager, mostly without a purchase
 * procedure behind them. A call goes from the manager to the native side, and each layer writes
 * its own log line, so the tests can tell whether a call stopped in the manager or reached the
 * device. Answers from the device come back as text through injected callbacks and need frames to
 * arrive. With no procedure registered, those callbacks end in the log.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "sdk/SDKExtension.h"
#include "tests/sdk/IapFixture.h"

namespace sdk_tests {
namespace {

using sdk::IapManager;
using sdk::PlatformOrder;
using sdk::SDKOpenFunction;

// LoggedLine checks the native layer's line and Logged the manager's, so a forwarded call is
// confirmed on both levels.
TEST_F(IapTest, TheManagerIsAnSdkComponentThatForwardsToTheNativeSide) {
    ASSERT_NE(IapManager::Instance(), nullptr);
    EXPECT_EQ(&IapManager::Instance()->gameObject(), platform::SceneObject::Find("VexoSDKManager"));

    EXPECT_TRUE(IapManager::IsSupportPayStatic());
    EXPECT_TRUE(LoggedLine("调用安卓isSupportPayStatic::  返回值为：[True]"));
    EXPECT_TRUE(Logged("调用代理层isSupportPayStatic: 结果为:[True]"));
    EXPECT_FALSE(IapManager::HasUnFinishOrderStatic("p1"));
    EXPECT_TRUE(LoggedLine("调用安卓hasUnFinishOrderStatic:: productID[p1] 返回值为：[False]"));
    EXPECT_TRUE(Logged("调用代理层hasUnFinishOrderStatic:productID[p1] 结果为:[False]"));
    IapManager::GetSubscriptionResultStatic("p2", "key");
    // The class name is part of the contract with the native side: the call has to reach this Java
    // class. If no call was recorded, at(0) throws and the test fails.
    EXPECT_EQ(device().CallsTo("getSubscriptionResultStatic").at(0).className,
              "com.tirvane.ad.PayManagerTemplate");
    EXPECT_TRUE(LoggedLine("调用安卓getSubscriptionResultStatic: pProductID[p2]pProductKey[key]"));
    Answer("getMarketType", 3);
    EXPECT_EQ(IapManager::GetMarketType_Override(), 3);
    Answer("getZhifuCheckIntervalStatic", 7);
    EXPECT_EQ(IapManager::GetZhifuCheckIntervalStatic(), 7);
    EXPECT_TRUE(Logged("调用代理层getZhifuCheckIntervalStatic: 结果为:[7]"));
    IapManager::StartRestoreStatic();
    EXPECT_TRUE(LoggedLine("调用安卓startRestoreStatic: "));
    EXPECT_TRUE(Logged("调用代理层startRestoreStatic:"));

    // The procedure polls these two every few seconds, so they are expected to add calls but no
    // native lines.
    const std::size_t lines = NativeLines().size();
    IapManager::GetFailedOrdersByPlatStatic();
    IapManager::GetFixOrdersByPlatStatic();
    EXPECT_EQ(CallCount("getFailedOrdersByPlatStatic") + CallCount("getFixOrdersByPlatStatic"), 2u);
    EXPECT_EQ(NativeLines().size(), lines) << "the polls write no line";
}

// The ignore flag stops calls below the manager: queries answer false or 0 and orders vanish, yet
// the manager still logs them.
TEST_F(IapTest, WithTheSdkIgnoredPaymentsAreUnsupportedAndNothingIsCalled) {
    framework::AppSetting::IsIgnoreSDK = true;
    EXPECT_FALSE(IapManager::IsSupportPayStatic());
    EXPECT_FALSE(IapManager::IsNeedResotreStatic());
    EXPECT_EQ(IapManager::GetMarketType(), 0);
    IapManager::NewOrderInfoByGameStatic("p", "e");
    IapManager::BuySuccessCallBackFormUserStatic("o");
    EXPECT_TRUE(device().callLog().empty());
    EXPECT_TRUE(NativeLines().empty());
    EXPECT_TRUE(Logged("调用代理层isSupportPayStatic: 结果为:[False]")) << "the manager's own line stays";
    EXPECT_TRUE(Logged("调用代理层newOrderInfoByGameStatic:productID[p]ext[e]"));

    // Start empties the call log after loading the table, so the last check covers the purchase
    // request alone.
    Start();
    EXPECT_FALSE(procedure->isSupportPay);
    procedure->RequestBuyProduct("coins", "", true, false);
    EXPECT_TRUE(device().callLog().empty());
}

// The answer flips from true to false within one round, so a switch value kept from the first
// question would fail the second check.
TEST_F(IapTest, ThePurchaseSwitchesAskTheNativeSide) {
    for (const auto& [function, method] :
         {std::pair{SDKOpenFunction::isSupportIap, "isSupportPayStatic"},
          std::pair{SDKOpenFunction::isNeedResotre, "isNeedResotreStatic"}}) {
        SCOPED_TRACE(method);
        Answer(method, true);
        EXPECT_TRUE(framework::SDKExtension::IsOpen(function, true));
        Answer(method, false);
        EXPECT_FALSE(framework::SDKExtension::IsOpen(function, true));
    }
}

// The expected fields are order number, product id, platform status and client status, with a
// fifth field that stays empty here. Of the five elements in the second list, only the two objects
// become orders, and {} becomes one with empty fields. Broken text and a top-level value that is
// not an array give an empty list, not an error.
TEST_F(IapTest, OrderListsAreReadElementByElement) {
    EXPECT_EQ(
        IapManager::DataParesOrders(R"([{"orderNo":"A1","prodId":"orvandel.removeads","platStatus":"1"}])"),
        (std::vector<PlatformOrder>{{"A1", "orvandel.removeads", "1", "", ""}}));
    EXPECT_EQ(IapManager::DataParesOrders(
                  R"([{"orderNo":"A","prodId":"p","platStatus":1,"clientStatus":"0"}, 5, "x", null, {}])"),
              (std::vector<PlatformOrder>{{"A", "p", "1", "0", ""}, {"", "", "", "", ""}}))
        << "elements that are not objects are skipped; numbers read as their text";
    for (const char* text : {"", "[", "{}", "\"[]\"", "[]"})
        EXPECT_TRUE(IapManager::DataParesOrders(text).empty());
}

TEST_F(IapTest, CallbacksWithoutAProcedureOnlyLog) {
    // Holds because this test never calls Start, which is what registers a procedure.
    ASSERT_EQ(IapManager::IapProcedure, nullptr);
    device().InjectCallback("startNewOrderCallback", R"({"orderId":"X1"})");
    device().InjectCallback("payFailedCallback", R"({"orderId":"X1","errorMsg":"no"})");
    device().InjectCallback("getSubscriptionResultCallBack", R"({"pProductID":"p","iStatue":"1"})");
    device().InjectCallback("startRestoreStaticCallback", "[]");
    // Injected callbacks are handled during frames, so the log is read only after some have run.
    RunFrames(2);
    EXPECT_TRUE(Logged("SDK回调startNewOrderCallback orderId[X1]"));
    EXPECT_TRUE(Logged("SDK回调payFailedCallback orderId[X1] errorMsg[no]"));
    EXPECT_TRUE(Logged("SDK回调getSubscriptionResultCallBack pProductID[p] iStatue[1]  expiresDate[]"));
    EXPECT_TRUE(Logged("IAP: 恢复购买的回调:data=[[]]"));
    // This line belongs to a procedure handling an order that never started, so it must not appear
    // without one.
    EXPECT_FALSE(Logged("订单为空"));
}

TEST_F(IapTest, TheRestoreSwitchButtonStartsThePlatformRestore) {
    RunFrames(1);  // the switches get their click actions at the end of the first frame
    ASSERT_TRUE(sdk::VexoSDKManager::Instance().HasClickAction(SDKOpenFunction::isNeedResotre));
    device().ClearCallLog();
    auto* object = platform::SceneObject::Create("RestoreButton");
    // Declared before the button, whose callback fills it by reference.
    std::vector<sdk::VexoSDKManager::ClickAction> actions;
    sdk::VexoSDKManager::FunctionButton button{
        platform::Ref<platform::Component>(object->AddComponent<platform::Button>()),
        [&](const auto& action) { actions.push_back(action); }};
    // The answer must be set before binding, because binding decides from it whether the button
    // object shows. Binding only hands over the click action, and the restore starts when that
    // action is run.
    Answer("isNeedResotreStatic", true);
    framework::SDKExtension::BindFunctionBtn(SDKOpenFunction::isNeedResotre, button);
    EXPECT_TRUE(object->activeSelf());
    ASSERT_EQ(actions.size(), 1u);
    actions[0]();
    EXPECT_EQ(CallCount("startRestoreStatic"), 1u);
}

}  // namespace
}  // namespace sdk_tests
