/*
 * Tests the simulated store: starting an order, its paid or failed answer, the lists of orders
 * awaiting confirmation, restored purchases and subscriptions. Each test calls Java methods by
 * name, moves time forward and compares the recorded callbacks with the expected JSON. PollFailed
 * asks for the open orders and empties the record around the question, so checks on earlier
 * answers have to come before it.
 */
#include <string>
#include <vector>

#include "tests/platform/DeviceFixture.h"

namespace android_tests {
namespace {

using nlohmann::json;

class DevicePaymentTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // The start and pay delays differ so that a test can stop between the two answers. The
        // poll delay must stay at zero because PollFailed waits a single frame.
        ASSERT_TRUE(
            device().Apply({{"order", {{"startDelay", 0.5}, {"payDelay", 1.0}, {"pollDelay", 0.0}}}}));
    }

    // Clearing first makes the poll's answer entry 0; clearing afterwards lets the next Methods()
    // list only what arrives later. If no answer comes within the frame, Payload throws.
    json PollFailed() {
        recorder->received.clear();
        GameActHelper().CallStatic("getFailedOrdersByPlatStatic");
        RunFrames(1);
        const json list = Payload(0);
        recorder->received.clear();
        return list;
    }
};

TEST_F(DevicePaymentTest, PaidOrderWaitsForConfirmationOnThePlatformsList) {
    GameActHelper().CallStatic("newOrderInfoByGameStatic", "orvandel.gold", "ext");
    RunSeconds(0.5);
    ASSERT_EQ(recorder->Methods(), std::vector<std::string>{"startNewOrderCallback"});
    EXPECT_FALSE(GameActHelper().CallStatic<bool>("hasUnFinishOrderStatic", "orvandel.gold"));
    EXPECT_EQ(PollFailed(), json::array());  // not paid yet

    // Now 0.5 s, one frame and another 1.0 s have passed since the order was placed, enough for
    // the pay answer. The start answer is no longer in the record because PollFailed cleared it.
    RunSeconds(1.0);
    ASSERT_EQ(recorder->Methods(), std::vector<std::string>{"platSucceedCallback"});
    EXPECT_EQ(Payload(0), (json{{"orderId", "order-1"}}));
    EXPECT_TRUE(GameActHelper().CallStatic<bool>("hasUnFinishOrderStatic", "orvandel.gold"));
    EXPECT_FALSE(GameActHelper().CallStatic<bool>("hasUnFinishOrderStatic", "orvandel.removeads"));
    // The list calls the id orderNo while the callback calls it orderId, but both hold order-1.
    // The two status values are texts, not numbers.
    EXPECT_EQ(PollFailed(), json::array({{{"orderNo", "order-1"},
                                          {"prodId", "orvandel.gold"},
                                          {"platStatus", "1"},
                                          {"clientStatus", "0"}}}));

    // Confirming by order id takes the order off the list, and with it the product's unfinished
    // state.
    GameActHelper().CallStatic("buySuccessCallBackFormUserStatic", "order-1");
    EXPECT_EQ(PollFailed(), json::array());
    EXPECT_FALSE(GameActHelper().CallStatic<bool>("hasUnFinishOrderStatic", "orvandel.gold"));
}

TEST_F(DevicePaymentTest, ConfiguredOutcomes) {
    struct Case {
        const char* outcome;
        // When false, startNewOrderCallback still arrives but no pay answer follows, even though
        // the outcome of that case is success.
        bool starts;
        std::vector<std::pair<std::string, json>> expected;
    };
    // The order of the rows matters: the device is not reset between them, so order numbers go on
    // and the second row expects order-2.
    const std::vector<Case> cases = {
        {"fail",
         true,
         {{"startNewOrderCallback", {{"orderId", "order-1"}}},
          {"payFailedCallback", {{"orderId", "order-1"}, {"errorMsg", "payment cancelled"}}}}},
        {"none", true, {{"startNewOrderCallback", {{"orderId", "order-2"}}}}},
        {"success", false, {{"startNewOrderCallback", {{"orderId", ""}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        ASSERT_TRUE(device().Apply({{"order", {{"outcome", c.outcome}, {"starts", c.starts}}}}));
        recorder->received.clear();
        GameActHelper().CallStatic("newOrderInfoByGameStatic", "orvandel.gold", "");
        // Twice the 1.5 s that the start and pay delays add up to, so an unwanted pay answer in
        // the second or third case would have arrived by now.
        RunSeconds(3.0);
        // Must be fatal, since the loop below indexes received by the expected count.
        ASSERT_EQ(recorder->received.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(recorder->received[i].method, c.expected[i].first);
            EXPECT_EQ(Payload(i), c.expected[i].second);
        }
        EXPECT_EQ(PollFailed(), json::array());
    }
}

TEST_F(DevicePaymentTest, ListsFromTheDeviceFileUntilConfirmed) {
    ASSERT_TRUE(device().Apply(nlohmann::ordered_json::parse(R"({"order": {
        "failedOrders": [{"orderNo": "A1", "prodId": "p1", "platStatus": "1", "clientStatus": "0"},
                         {"orderNo": "A2", "prodId": "p2", "platStatus": "1", "clientStatus": "1"},
                         {"orderNo": "A3", "prodId": "p3", "platStatus": "0", "clientStatus": "0"}],
        "fixOrders": [{"orderNo": "F1", "prodId": "p4", "platStatus": "1", "clientStatus": "0"}],
        "restoreOrders": [{"orderNo": "R1", "prodId": "orvandel.removeads", "platStatus": "1"}]}})")));
    // All three orders are listed whatever their statuses are; only a confirmation removes one.
    ASSERT_EQ(PollFailed().size(), 3u);
    GameActHelper().CallStatic("buySuccessCallBackFormUserStatic", "A1");
    GameActHelper().CallStatic("buySuccessCallBackFormUserStatic", "A2");
    const json left = PollFailed();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]["orderNo"], "A3");

    // Each answer holds the list as it was when asked for: the first still has F1, the second,
    // asked after F1 was settled, has none. Nothing is delivered before the next frame, so
    // clearing the record after the calls loses no answer. Four calls give three answers, because
    // fixOrderResultByPlatStatic sends none.
    GameActHelper().CallStatic("getFixOrdersByPlatStatic");
    GameActHelper().CallStatic("fixOrderResultByPlatStatic", "F1", "1", "");
    GameActHelper().CallStatic("getFixOrdersByPlatStatic");
    GameActHelper().CallStatic("startRestoreStatic");
    recorder->received.clear();
    RunFrames(1);
    ASSERT_EQ(recorder->received.size(), 3u);
    EXPECT_EQ(Payload(0).size(), 1u);
    EXPECT_EQ(Payload(1), json::array());
    EXPECT_EQ(Payload(2),
              json::array({{{"orderNo", "R1"}, {"prodId", "orvandel.removeads"}, {"platStatus", "1"}}}));
}

// A store that pushes restorable purchases does so once, after the game's first question whether it can pay.
TEST_F(DevicePaymentTest, RestorablePurchasesArePushedOnceWhenTheStoreDoesSo) {
    const json restorable = json::array({{{"orderNo", "R1"}, {"prodId", "orvandel.removeads"}}});
    for (const bool pushes : {false, true}) {
        SCOPED_TRACE(pushes);
        // Starts the second round as a device that has not been asked yet. It also drops the
        // default file and the delays from SetUp.
        device().Reset();
        ASSERT_TRUE(device().Apply(
            {{"answers", {{"isSupportPayStatic", true}}},
             {"order",
              {{"pushesRestore", pushes}, {"restorePushDelay", 1.0}, {"restoreOrders", restorable}}}}));
        recorder->received.clear();
        EXPECT_TRUE(GameActHelper().CallStatic<bool>("isSupportPayStatic"));
        // The push is due 1.0 s after the first question, so at 0.9 s the record is still empty.
        // The second question must not add another push: after 3.9 s there is exactly one.
        RunSeconds(0.9);
        EXPECT_TRUE(recorder->received.empty());
        EXPECT_TRUE(GameActHelper().CallStatic<bool>("isSupportPayStatic"));
        RunSeconds(3.0);
        if (!pushes) {
            EXPECT_TRUE(recorder->received.empty());
            continue;
        }
        ASSERT_EQ(recorder->Methods(), std::vector<std::string>{"startRestoreStaticCallback"});
        EXPECT_EQ(Payload(0), restorable);
    }
}

TEST_F(DevicePaymentTest, SubscriptionStateComesFromTheDeviceFile) {
    ASSERT_TRUE(device().Apply(
        {{"subscriptions", {{"sub.month", {{"iStatue", "1"}, {"expiresDate", "2030-01-01"}}}}}}));
    // The answer is the entry stored for the product, with the product's id added as pProductID.
    Class(platform::android::kPayManagerTemplate)
        .CallStatic("getSubscriptionResultStatic", "sub.month", "key");
    RunFrames(1);
    EXPECT_EQ(Payload(0),
              (json{{"pProductID", "sub.month"}, {"iStatue", "1"}, {"expiresDate", "2030-01-01"}}));
}

}  // namespace
}  // namespace android_tests
