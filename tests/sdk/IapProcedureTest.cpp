/*
 * Follows purchases through the procedure against a fake store: request, native order id, payment
 * result, grant, and confirmation to the platform. The tests set the store's behaviour first, then
 * call Start, which creates a fresh procedure, loads the product table and empties the call log.
 * From there simulated time drives everything, since native answers, the two order polls and the
 * wait's time-out all arrive while frames run. Owned products are kept in saved records that a new
 * procedure reads at its start, so records and switches have to be prepared before Start.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "platform/Time.h"
#include "sdk/SDKExtension.h"
#include "tests/sdk/IapFixture.h"

namespace sdk_tests {
namespace {

using sdk::Commodity;
using Strings = std::vector<std::string>;

// All four rows count, the one for game H included, because loading does not filter by game. Rows
// keep the table's order, so index 2 is the third row.
TEST_F(IapTest, TheTableIsLoadedAndTheProcedureRegistersWithTheManager) {
    Start();
    EXPECT_EQ(sdk::IapManager::IapProcedure, procedure.get());
    EXPECT_TRUE(procedure->isSupportPay);
    EXPECT_EQ(procedure->productKey, "sub-key");
    ASSERT_EQ(procedure->dicProductConfigs.size(), 4u);
    EXPECT_EQ(procedure->dicProductConfigs[2], (sdk::ProductData{"vip", "store.vip", "2", "G"}));
    EXPECT_TRUE(Logged("加载商品配置表=" + TablePath()));
    EXPECT_TRUE(Logged("IAP:内购初始化完成"));
    EXPECT_TRUE(procedure->localCommodities.has_value());
    EXPECT_FALSE(procedure->isDesignMode);
}

// Each kind of product, bought and paid, reaches the game its own way; the order is confirmed once granted.
TEST_F(IapTest, APaidOrderIsGrantedByProductTypeAndConfirmed) {
    // Buying a subscription is completed by a subscription query, so the store needs its answer
    // before the purchase.
    ASSERT_TRUE(device().Apply(
        {{"subscriptions", {{"store.vip", {{"iStatue", "1"}, {"expiresDate", "2027-01-01"}}}}}}));
    struct Case {
        std::string gameKey;
        Strings grants;
        Strings refreshed;
        std::vector<Commodity> saved;
    };
    // A consumable is handed over as a grant and leaves no record. A non-consumable and a
    // subscription call both refresh overloads instead, first with the key and then with state 1,
    // and are saved: noads as type "0" with state 2, vip as type "2" with state 1 and its expiry.
    const std::vector<Case> cases = {
        {"coins", {"Buy:coins"}, {}, {}},
        {"noads", {}, {"noads", "noads:1"}, {{"noads", "0", 2, ""}}},
        {"vip", {}, {"vip", "vip:1"}, {{"vip", "2", 1, "2027-01-01"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameKey);
        // Must come before Start, which reads the saved records. Otherwise the record of one case
        // would show up in the next.
        sdk::Util::DeleteCommodityInfo();
        Start();
        procedure->RequestBuyProduct(c.gameKey, "ext-1", true, false);
        const std::string productId = "store." + c.gameKey;
        EXPECT_EQ(procedure->currProductId, productId);
        EXPECT_TRUE(procedure->isWaitingPay);
        EXPECT_EQ(procedure->waitShown, 1);
        EXPECT_EQ(Arguments("hasUnFinishOrderStatic"), Strings{productId});
        EXPECT_EQ(Arguments("newOrderInfoByGameStatic"), Strings{productId + "|ext-1"});
        EXPECT_TRUE(LoggedLine("调用安卓newOrderInfoByGameStatic: productID[" + productId + "]ext[ext-1]"));
        EXPECT_TRUE(Logged("调用代理层newOrderInfoByGameStatic:productID[" + productId + "]ext[ext-1]"));
        // After 0.6 s the order id is there but the payment is not. The next 1.6 s bring the
        // payment, the grant and the confirmation.
        RunSeconds(0.6);
        EXPECT_FALSE(procedure->currOrderId.empty()) << "the native order id arrived";
        EXPECT_TRUE(procedure->buyOver.empty());
        RunSeconds(1.6);
        EXPECT_EQ(procedure->grants, c.grants);
        EXPECT_EQ(procedure->buyOver, std::vector<bool>{true});
        EXPECT_EQ(Arguments("buySuccessCallBackFormUserStatic").size(), 1u);
        EXPECT_FALSE(procedure->isWaitingPay);
        EXPECT_EQ(procedure->waitClosed, 1);
        EXPECT_TRUE(procedure->currOrderId.empty());
        EXPECT_EQ(CallCount("showToast"), 1u) << "the purchase-success toast";
        // Refreshes and records are checked a little later than the confirmation, since a
        // subscription is only recorded once its query has been answered.
        RunSeconds(0.5);
        EXPECT_EQ(procedure->refreshed, c.refreshed);
        EXPECT_EQ(Saved(), c.saved);
        EXPECT_EQ(procedure->localCommodities, c.saved);
        // Longer than the five-second poll interval, so an order left unconfirmed would be offered
        // again here.
        RunSeconds(6.0);
        EXPECT_EQ(procedure->grants, c.grants) << "a confirmed order is not offered again";
    }
}

// A failed payment tells the game false, while an order that never starts reports no result at
// all. Both must close the wait and clear the product and order ids, so that the next purchase
// starts clean.
TEST_F(IapTest, AFailedOrAbsentOrderGrantsNothingAndEndsTheWait) {
    struct Case {
        const char* name;
        nlohmann::ordered_json order;
        std::vector<bool> buyOver;
    };
    const std::vector<Case> cases = {
        {"payment failed", {{"starts", true}, {"outcome", "fail"}}, {false}},
        {"order never started", {{"starts", false}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round gets a new procedure, so its counters start at zero.
        Order(c.order);
        Start();
        procedure->RequestBuyProduct("coins", "", true, false);
        RunSeconds(2.5);
        EXPECT_TRUE(procedure->grants.empty());
        EXPECT_EQ(procedure->buyOver, c.buyOver);
        EXPECT_FALSE(procedure->isWaitingPay);
        EXPECT_EQ(procedure->waitClosed, 1);
        EXPECT_TRUE(procedure->currProductId.empty());
        EXPECT_TRUE(procedure->currOrderId.empty());
        EXPECT_EQ(CallCount("buySuccessCallBackFormUserStatic"), 0u);
    }
    // The log is not cleared between the rounds, so both lines can be checked here: the first
    // comes from the failed payment, the second from the order that never started.
    EXPECT_TRUE(Logged("SDK回调payFailedCallback orderId[order-1] errorMsg[payment cancelled]"));
    EXPECT_TRUE(Logged("订单为空"));
}

// The lookup goes by GameKey only: "coins" would be found, its store id "store.coins" is not. The
// request then ends before any native call or wait.
TEST_F(IapTest, AProductThatIsNotInTheTableStartsNoOrder) {
    Start();
    procedure->RequestBuyProduct("store.coins", "", true, false);  // a store id is not a game key
    procedure->RequestBuyProduct("", "", true, false);
    EXPECT_TRUE(Logged("IAP:请检查商品配置表，商品配置表未包含GameKey=[store.coins]"));
    EXPECT_TRUE(Logged("IAP:请检查商品配置表，商品配置表未包含GameKey=[]"));
    EXPECT_EQ(CallCount("newOrderInfoByGameStatic"), 0u);
    EXPECT_FALSE(procedure->isWaitingPay);
}

TEST_F(IapTest, AnOwnedNonConsumableIsBoughtAgainOnlyInDesignMode) {
    // Saved before Start, because the procedure takes its local records from storage when it
    // loads.
    sdk::Util::SaveCommodityInfo({{"noads", "0", 2, ""}});
    Start();
    procedure->RequestBuyProduct("noads", "", true, false);
    EXPECT_EQ(CallCount("newOrderInfoByGameStatic"), 0u);
    EXPECT_EQ(Arguments("showToast"), Strings{"Iap.AlreadyBuy"});
    procedure->RequestBuyProduct("coins", "", true, false);
    EXPECT_EQ(CallCount("newOrderInfoByGameStatic"), 1u) << "a consumable is always sold";

    // Design mode is switched on before the second Start, and the new procedure then sells the
    // product again although its record is still there.
    Answer("getDesignModeStatic", 1);
    framework::SDKExtension::IsOpen(sdk::SDKOpenFunction::DesignMode, true);
    Start();
    EXPECT_TRUE(procedure->isDesignMode);
    procedure->RequestBuyProduct("noads", "", true, false);
    // Start emptied the call log, so only the design-mode order is listed. Nothing follows the bar
    // because the extra text was empty.
    EXPECT_EQ(Arguments("newOrderInfoByGameStatic"), Strings{"store.noads|"});
}

TEST_F(IapTest, APaymentForAnotherOrderIsIgnoredAndTheWaitGoesOn) {
    // The order starts and gets its id, but the store never sends a result, which leaves the
    // payment callbacks to the test.
    Order({{"outcome", "none"}});
    Start();
    procedure->RequestBuyProduct("coins", "", true, false);
    RunSeconds(0.6);
    ASSERT_EQ(procedure->currOrderId, "order-1");
    for (const char* text : {R"({"orderId":"order-9"})", R"({"orderId":""})", "{}"})
        device().InjectCallback("platSucceedCallback", text);
    RunFrames(2);
    EXPECT_TRUE(Logged("订单号异常:orderId=[order-9]  currOrderId=[order-1]"));
    // An empty order id and a missing one read the same, so the last two texts give this line
    // twice. No mismatch may touch the running order, which could still be paid.
    EXPECT_EQ(CountLogged("订单号异常:orderId=[]  currOrderId=[order-1]"), 2);
    EXPECT_TRUE(procedure->grants.empty());
    EXPECT_TRUE(procedure->isWaitingPay);
    EXPECT_EQ(CallCount("buySuccessCallBackFormUserStatic"), 0u);
}

// Orders paid earlier and never delivered come back from the platform at the first poll.
TEST_F(IapTest, LateOrdersAreRepairedAtStart) {
    // L1 and L2 have platStatus "1" and are delivered whatever their clientStatus. L3 has
    // platStatus "0" and is neither granted nor confirmed. The fix orders carry no status and are
    // delivered as they are.
    Order(
        {{"failedOrders",
          {{{"orderNo", "L1"}, {"prodId", "store.coins"}, {"platStatus", "1"}, {"clientStatus", "0"}},
           {{"orderNo", "L2"}, {"prodId", "store.noads"}, {"platStatus", "1"}, {"clientStatus", "1"}},
           {{"orderNo", "L3"}, {"prodId", "store.coins"}, {"platStatus", "0"}, {"clientStatus", "0"}}}},
         {"fixOrders",
          {{{"orderNo", "F1"}, {"prodId", "store.coins"}}, {{"orderNo", "F2"}, {"prodId", "store.noads"}}}}});
    Start();
    RunSeconds(0.5);
    // Repaired orders come in through their own channels, and the fix orders are handled first. F2
    // and L2 both name noads, but the product is refreshed and saved only once, while both orders
    // are still reported back.
    EXPECT_EQ(procedure->grants, (Strings{"FixOrders:coins", "FailedOrders:coins"}));
    EXPECT_EQ(procedure->refreshed, (Strings{"noads", "noads:1"}));
    EXPECT_EQ(Saved(), (std::vector<Commodity>{{"noads", "0", 2, ""}}));
    EXPECT_EQ(Arguments("buySuccessCallBackFormUserStatic"), (Strings{"L1", "L2"}));
    // The joined arguments are the order id, status 1 for a successful repair and an empty
    // message.
    EXPECT_EQ(Arguments("fixOrderResultByPlatStatic"), (Strings{"F1|1|", "F2|1|"}));
    EXPECT_TRUE(LoggedLine("调用安卓fixOrderResultByPlatStatic: orderId[F1]orderStats[1]msg[]"));
    EXPECT_TRUE(Logged("IAP:异常订单处理：isFixOrders=True 订单个数=2"));
    // The count covers the whole list received, so the unpaid L3 is in it.
    EXPECT_TRUE(Logged("IAP:异常订单处理：isFixOrders=False 订单个数=3"));

    // Together with the first half second this makes 31 s. Fix polls at about 0 and 30 s give
    // exactly two, and failed-order polls every 5 s give about seven, with six accepted as the
    // lower limit.
    RunSeconds(30.5);
    EXPECT_GE(CallCount("getFailedOrdersByPlatStatic"), 6u) << "every 5 s";
    EXPECT_EQ(CallCount("getFixOrdersByPlatStatic"), 2u) << "every 30 s";
    EXPECT_EQ(procedure->grants.size(), 2u) << "confirmed orders are not offered again";
    EXPECT_TRUE(Logged("IAP:没有需要处理的订单"));
}

// A paid order whose product cannot be granted stays unconfirmed, so that it is not lost.
TEST_F(IapTest, AnOrderWhoseGrantFailsStaysUnconfirmedAndComesBack) {
    // store.gone is not in the table, so U1 and F9 cannot be matched to a game key. U2 stands
    // behind U1 in the list to show that one failure does not stop the orders after it.
    Order({{"failedOrders",
            {{{"orderNo", "U1"}, {"prodId", "store.gone"}, {"platStatus", "1"}, {"clientStatus", "0"}},
             {{"orderNo", "U2"}, {"prodId", "store.coins"}, {"platStatus", "1"}, {"clientStatus", "0"}}}},
           {"fixOrders", {{{"orderNo", "F9"}, {"prodId", "store.gone"}}}}});
    Start();
    RunSeconds(0.5);
    EXPECT_EQ(procedure->grants, (Strings{"FailedOrders:coins"}));
    EXPECT_EQ(Arguments("buySuccessCallBackFormUserStatic"), Strings{"U2"});
    // A fix order that could not be delivered is not reported as repaired either.
    EXPECT_EQ(CallCount("fixOrderResultByPlatStatic"), 0u);
    EXPECT_TRUE(
        Logged("IAP:购买失败。请检查内购配置表，productID=[store.gone] 未找到相应的Gameky "
               "commdityChannel=[FailedOrders]"));
    // Brings the time to 5.7 s, just past the second poll. U1 comes back and fails again, while U2
    // was confirmed the first time and is not delivered twice.
    RunSeconds(5.2);
    EXPECT_EQ(CountLogged("commdityChannel=[FailedOrders]"), 2) << "offered again at the next poll";
    EXPECT_EQ(Arguments("buySuccessCallBackFormUserStatic"), Strings{"U2"});
}

// Whether a restore is sent to the store depends on what is still missing. After noads and vip are
// recorded, only the product of game H is left, which is enough to ask again. In a collection that
// row no longer counts, so the request ends with a toast. Consumables such as coins are never
// recorded and do not count as missing.
TEST_F(IapTest, RestoringGrantsTheNonConsumablesTheStoreReturns) {
    Order({{"restoreOrders", {{{"orderNo", "R1"}, {"prodId", "store.noads"}}}}});
    Start();
    procedure->RequestRestoreBuy();
    EXPECT_EQ(CallCount("startRestoreStatic"), 1u);
    EXPECT_TRUE(procedure->isWaitingPay);
    RunSeconds(0.5);
    EXPECT_TRUE(Logged("IAP: 恢复商品:data=[store.noads]"));
    EXPECT_EQ(procedure->refreshed, (Strings{"noads", "noads:1"}));
    EXPECT_EQ(Saved(), (std::vector<Commodity>{{"noads", "0", 2, ""}}));
    EXPECT_FALSE(procedure->isWaitingPay);
    EXPECT_EQ(CallCount("showToast"), 1u);

    ASSERT_TRUE(device().Apply(
        {{"subscriptions", {{"store.vip", {{"iStatue", "1"}, {"expiresDate", "2027-01-01"}}}}}}));
    // Gives vip its record, so that afterwards no restorable product of game G is missing.
    procedure->RequestCheckSubscription("vip");
    RunSeconds(0.5);
    device().ClearCallLog();
    procedure->RequestRestoreBuy();
    EXPECT_EQ(CallCount("startRestoreStatic"), 1u) << "another game's product is still missing";
    framework::AppSetting::SetIsGameColletion(true);
    device().ClearCallLog();
    procedure->RequestRestoreBuy();
    EXPECT_EQ(CallCount("startRestoreStatic"), 0u) << "in a collection only this game's products count";
    EXPECT_EQ(CallCount("showToast"), 1u) << "restored already";
}

// An empty answer still has to end the wait, but with nothing restored there is no refresh and no
// toast.
TEST_F(IapTest, AnEmptyRestoreOnlyEndsTheWait) {
    Start();
    procedure->RequestRestoreBuy();
    RunSeconds(0.5);
    EXPECT_FALSE(procedure->isWaitingPay);
    EXPECT_TRUE(procedure->refreshed.empty());
    EXPECT_EQ(CallCount("showToast"), 0u);
}

TEST_F(IapTest, SubscriptionsAreQueriedAndRecordedFromTheAnswer) {
    // Changes only what the store will answer. The procedure learns of it at its next subscription
    // query. The lambda returns nothing because ASSERT_TRUE needs a void function.
    const auto subscription = [](const char* status, const char* expires) {
        ASSERT_TRUE(device().Apply(
            {{"subscriptions", {{"store.vip", {{"iStatue", status}, {"expiresDate", expires}}}}}}));
    };
    Start();
    subscription("1", "2027-01-01");
    procedure->RequestCheckSubscription("vip");
    // The second argument is the ProductKey attribute from the root of the product table.
    EXPECT_EQ(Arguments("getSubscriptionResultStatic"), Strings{"store.vip|sub-key"});
    RunSeconds(0.5);
    EXPECT_EQ(Saved(), (std::vector<Commodity>{{"vip", "2", 1, "2027-01-01"}}));

    // The renewal replaces the record under the same key, so there is still one entry, now with
    // the later expiry.
    subscription("1", "2027-02-01");
    procedure->RequestCheckAllSubscription();
    RunSeconds(0.5);
    EXPECT_EQ(Saved(), (std::vector<Commodity>{{"vip", "2", 1, "2027-02-01"}})) << "renewed";

    // Status "3" is neither active nor expired. The two refresh pairs come from the two answers
    // before it, and the record stays, so an unclear answer takes nothing away from the player.
    subscription("3", "");
    procedure->RequestCheckAllSubscription();
    RunSeconds(0.5);
    EXPECT_EQ(procedure->refreshed, (Strings{"vip", "vip:1", "vip", "vip:1"}))
        << "an unknown status changes nothing";
    EXPECT_EQ(Saved().size(), 1u);

    // Status "2" removes the record and passes state 2 to the game.
    subscription("2", "");
    procedure->RequestCheckAllSubscription();
    RunSeconds(0.5);
    EXPECT_TRUE(Saved().empty()) << "expired";
    EXPECT_EQ(procedure->refreshed.back(), "vip:2");

    device().ClearCallLog();
    // Type "1" and an unknown key are both turned away before the native call, each with its own
    // log line.
    procedure->RequestCheckSubscription("coins");
    procedure->RequestCheckSubscription("nothing");
    EXPECT_TRUE(Logged("IAP:该商品不是订阅类型：GameKey=[coins]"));
    EXPECT_TRUE(Logged("IAP:未找到对应商品配置：GameKey=[nothing]"));
    EXPECT_EQ(CallCount("getSubscriptionResultStatic"), 0u);
}

// Whatever text the native side sends, nothing crashes: an order that cannot be read fails or waits.
TEST_F(IapTest, MalformedCallbacksAreLoggedAndFailTheOrder) {
    // Covers empty and cut-off text, valid JSON of the wrong shape, an object where a string is
    // expected, and arrays nested 600 deep, which a parser must get through without crashing.
    const Strings texts = {"",
                           "not json",
                           "{\"orderId\":",
                           "[1,2",
                           "null",
                           "[]",
                           "42",
                           "{\"orderId\":{\"a\":1}}",
                           std::string(600, '[') + std::string(600, ']')};
    Order({{"outcome", "none"}});
    Start();
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        // One procedure serves all the texts, so its records are emptied before each new order.
        procedure->grants.clear();
        procedure->buyOver.clear();
        procedure->RequestBuyProduct("coins", "", true, false);
        // Lets the order id arrive, so the broken callbacks meet an order that is really waiting.
        RunSeconds(0.6);
        for (const char* method :
             {"platSucceedCallback", "getFailedOrdersByPlatCallback", "getFixOrdersByPlatCallback",
              "startRestoreStaticCallback", "getSubscriptionResultCallBack"})
            device().InjectCallback(method, text);
        RunFrames(2);
        EXPECT_TRUE(procedure->grants.empty());
        EXPECT_TRUE(procedure->buyOver.empty()) << "no answer that could be read";
        // A success that cannot be read must not be taken as paid and leaves the order waiting. A
        // failure callback ends the order whatever its text says, so the player is not left
        // waiting.
        device().InjectCallback("payFailedCallback", text);
        RunFrames(2);
        EXPECT_EQ(procedure->buyOver, std::vector<bool>{false});
        EXPECT_FALSE(procedure->isWaitingPay);
    }
    procedure->RequestBuyProduct("coins", "", true, false);
    // The delay of 0.7 s puts the broken start after the real order id, which arrives within 0.6
    // s, and still inside the 0.8 s that run next.
    device().InjectCallback("startNewOrderCallback", "garbage", 0.7);
    RunSeconds(0.8);
    EXPECT_FALSE(procedure->isWaitingPay) << "an order start that cannot be read ends the wait";
    // Comes from the unreadable subscription answers, whose product id reads as empty.
    EXPECT_TRUE(Logged("IAP:订阅查询失败。请检查内购配置表，productID=[] 未找到相应的Gameky"));
    EXPECT_TRUE(Logged("IAP:没有需要处理的订单"));
}

TEST_F(IapTest, AnUnreadableTableLeavesTheProcedureWithoutProducts) {
    // An empty file, plain text, a cut-off element, a wrong root element and an undefined entity.
    // Each must still let loading finish, because Start waits for isInitialized and would fail
    // otherwise.
    const Strings tables = {"", "not xml", "<Products><Product GameKey=\"coins\"",
                            "<Shop><Product GameKey=\"coins\"/></Shop>", "<Products>&bogus;</Products>"};
    for (const auto& table : tables) {
        SCOPED_TRACE(table);
        WriteTable(table);
        // Every table expects the same lines, so the log of the one before must not count.
        logLines.clear();
        Start();
        EXPECT_TRUE(procedure->dicProductConfigs.empty());
        EXPECT_TRUE(Logged("IAP:内购初始化完成"));
        procedure->RequestBuyProduct("coins", "", true, false);
        EXPECT_TRUE(Logged("IAP:请检查商品配置表，商品配置表未包含GameKey=[coins]"));
        EXPECT_EQ(CallCount("newOrderInfoByGameStatic"), 0u);
    }
    // A missing file takes a path of its own with its own messages, yet the procedure still ends
    // up initialized and without products.
    std::filesystem::remove(TablePath());
    logLines.clear();
    Start();
    EXPECT_TRUE(Logged("加载商品配置表发生错误="));
    EXPECT_TRUE(Logged("本地不存在内购配置文件"));
    EXPECT_TRUE(procedure->dicProductConfigs.empty());
    EXPECT_TRUE(procedure->isInitialized);
}

// Rows are recognised whatever their element name, and the XML comment between them is skipped.
// The second "k" is dropped with a log line, which leaves "bare" at index 1, and its missing
// attributes read as empty text.
TEST_F(IapTest, RepeatedKeysKeepTheFirstRowAndAMissingQueryKeyIsWarned) {
    WriteTable(R"(<Products><A GameKey="k" productID="first"/><!-- note --><B GameKey="k" productID="second"/>
        <C GameKey="bare"/></Products>)");
    Start();
    ASSERT_EQ(procedure->dicProductConfigs.size(), 2u);
    EXPECT_EQ(procedure->FindProductByGameKey("k")->productID, "first");
    EXPECT_EQ(procedure->dicProductConfigs[1], (sdk::ProductData{"bare", "", "", ""}));
    EXPECT_TRUE(Logged("初始化商品列表错误，存在相同的商品ID[k]"));
    EXPECT_TRUE(Logged("未找到订阅商品的查询ProductKey"));
    EXPECT_EQ(procedure->productKey, "");
}

TEST_F(IapTest, TheWaitTimesOutAfterThirtySecondsOfRealTimeAlsoWhilePaused) {
    Order({{"outcome", "none"}});
    Start();
    procedure->RequestBuyProduct("coins", "", true, false);
    // Scale 0 stops scaled time, so only a wait that counts unscaled time can still run out.
    platform::Time::SetTimeScale(0.0f);
    // Checks either side of the limit: still waiting at 29.5 s, over at 30.5 s. Nothing is mounted
    // in this fixture, so the request for the dialog shows up as a resource that was not found.
    RunSeconds(29.5);
    EXPECT_TRUE(procedure->isWaitingPay);
    EXPECT_FALSE(Logged("内置资源[UI/ConfirmUI]未找到"));
    RunSeconds(1.0);
    // The time scale is global and would slow every later test if it stayed at 0.
    platform::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(procedure->isWaitingPay);
    EXPECT_EQ(CountLogged("内置资源[UI/ConfirmUI]未找到"), 1) << "the time-out dialog was asked for once";
}

// A subscription paid more than three seconds after it was ordered has lost its product id; the failed-orders
// poll grants it later.
TEST_F(IapTest, ALateSubscriptionPaymentIsGrantedByTheFailedOrdersPoll) {
    ASSERT_TRUE(device().Apply(
        {{"subscriptions", {{"store.vip", {{"iStatue", "1"}, {"expiresDate", "2027-01-01"}}}}}}));
    // With a payment delay of 3 s on top of the order start, the result comes after the product id
    // is gone, so the direct grant fails and the order must stay unconfirmed.
    Order({{"payDelay", 3.0}});
    Start();
    procedure->RequestBuyProduct("vip", "", true, false);
    RunSeconds(3.7);
    EXPECT_TRUE(Logged("发送道具失败:"));
    EXPECT_EQ(CallCount("buySuccessCallBackFormUserStatic"), 0u);
    // Reaches 9.2 s in total, which takes in the poll at 5 s that finds the paid order and
    // delivers it.
    RunSeconds(5.5);
    EXPECT_EQ(CallCount("buySuccessCallBackFormUserStatic"), 1u);
    EXPECT_EQ(Saved(), (std::vector<Commodity>{{"vip", "2", 1, "2027-01-01"}}));
}

TEST_F(IapTest, AtTheGameExitTheProcedureStopsTickingAndForgetsItsTable) {
    Start();
    RunSeconds(0.5);
    // The message is handled within the call, so the state can be checked without running a frame.
    framework::MsgDispatcher::SendMessage(framework::GlobalEventType::MineGameExitLogic);
    EXPECT_FALSE(procedure->isInitialized);
    EXPECT_TRUE(procedure->dicProductConfigs.empty());
    device().ClearCallLog();
    // Longer than one poll interval, so a procedure that still ticked would show up in the call
    // log.
    RunSeconds(6.0);
    EXPECT_EQ(CallCount("getFailedOrdersByPlatStatic"), 0u);
    procedure->RequestBuyProduct("coins", "", true, false);
    EXPECT_EQ(CallCount("newOrderInfoByGameStatic"), 0u);
    // Leaving no pointer in the manager matters because the fixture owns the procedure and
    // destroys it in TearDown.
    sdk::IapManager::CloseIapProcedure();
    EXPECT_EQ(sdk::IapManager::IapProcedure, nullptr);
}

// The product is still looked up and logged, but the request ends before the buying step. Six
// seconds pass so that a poll would have had time to run.
TEST_F(IapTest, WithoutPaymentsNoOrderStartsAndNoRestore) {
    Answer("isSupportPayStatic", false);
    Start();
    EXPECT_FALSE(procedure->isSupportPay);
    procedure->RequestBuyProduct("coins", "", true, false);
    procedure->RequestRestoreBuy();
    RunSeconds(6.0);
    EXPECT_TRUE(Logged("IAP:RequestBuyProduct：productID=[store.coins]"));
    EXPECT_FALSE(Logged("IAP:StartBuyProduct"));
    EXPECT_EQ(CallCount("newOrderInfoByGameStatic") + CallCount("startRestoreStatic"), 0u);
    EXPECT_EQ(CallCount("getFailedOrdersByPlatStatic"), 0u) << "no polls either";
}

// Keys are reported in the order given, each translated to its store id. One unknown key is logged
// and skipped without stopping the rest, and a null list is only logged.
TEST_F(IapTest, OfferedProductsAreReportedByStoreId) {
    Start();
    const Strings keys = {"coins", "nothing", "noads"};
    procedure->ReportPayShow(&keys);
    EXPECT_EQ(JsonOf("pay_show"), (std::vector<std::string>{R"({"sku":"store.coins","game_name":"G"})",
                                                            R"({"sku":"store.noads","game_name":"G"})"}));
    EXPECT_TRUE(Logged("IAP:Payshow上报时,商品配置表未包含GameKey=[nothing]"));
    procedure->ReportPayShow(nullptr);
    EXPECT_TRUE(Logged("IAP:Payshow上报时，Gamekey集合为null"));
}

// Ties the shipped product table to the shop configuration, so that renaming a product id in only
// one of them fails here and not in a player's purchase.
TEST_F(IapTest, TheShippedTableSellsTheRemoveAdsProductOnce) {
    WriteTable(Slurp(std::string(QUELLMOOR_SOURCE_DIR) + "/content/streaming/ProductConfigs.xml"));
    // The game name and the collection flag are set before Start, so the table is loaded under the
    // settings of a collection.
    framework::AppSetting::SetMineGameName("Quellmoor");
    framework::AppSetting::SetIsGameColletion(true);
    Start();
    const sdk::ProductData* removeAds = procedure->FindProductByProductId("orvandel.removeads");
    ASSERT_NE(removeAds, nullptr);
    EXPECT_EQ(removeAds->GameKey, "orvandel.removeads");
    // Type "0" is a non-consumable, which is what makes the product sell only once.
    EXPECT_EQ(removeAds->productType, "0");
    EXPECT_GT(procedure->dicProductConfigs.size(), 1u);
    EXPECT_FALSE(Logged("未找到订阅商品的查询ProductKey"));
    // Every shop pack sold for money is a consumable product of the table.
    const auto shop = nlohmann::json::parse(
        Slurp(std::string(QUELLMOOR_SOURCE_DIR) + "/content/packages/Data/Config/ShopMessageConfig.json"));
    for (const auto& row : shop.at("Datas")) {
        // Packs with no Money value, or an empty one, are not sold for money and need no row in
        // the product table.
        if (row.value("Money", "").empty()) continue;
        const sdk::ProductData* pack =
            procedure->FindProductByProductId(row.at("productID").get<std::string>());
        ASSERT_NE(pack, nullptr) << row.at("productID");
        // A pack of any other type would be recorded as owned after the first purchase and could
        // not be bought again.
        EXPECT_EQ(pack->productType, "1") << row.at("productID");
    }
}

}  // namespace
}  // namespace sdk_tests
