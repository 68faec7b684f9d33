/*
 * Drives purchases, late paid orders and restores from the request to the granted goods, with the
 * fixture's phone giving the answers. A test that needs a special answer passes it to Order before
 * Start, then makes its request and runs the game long enough for the answer to arrive. The
 * results are read from the collected messages, the gold or stone, the saved game and the calls
 * the phone received.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/GlobalEventType.h"
#include "sdk/AdsManager.h"
#include "tests/game/screens/IapFixture.h"

namespace {

using game::IapNewControl;
using Strings = std::vector<std::string>;

class IapNewControlTest : public game_tests::IapGameTest {};

// Without the procedure every purchase would find no product and a restore would report success at once.
TEST_F(IapNewControlTest, TheGamesStartUpLoadsTheProductTableOnceBeforeAnyPurchase) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto& control = IapNewControl::Instance();
    EXPECT_EQ(sdk::IapManager::IapProcedure, &control);
    EXPECT_TRUE(control.useFrameworkLoading);
    ASSERT_TRUE(control.GetProductByGameKey(IapNewControl::kRemoveAdsKey));
    EXPECT_EQ(control.GetProductByGameKey(IapNewControl::kRemoveAdsKey)->productID, "orvandel.removeads");
    EXPECT_EQ(control.GetProductByGameKey("quellmoor.goldpack")->productType, "1");
    EXPECT_FALSE(control.GetProductByGameKey("nothing"));
    // The table is already loaded here, so Init must leave it alone. The log is counted over the
    // whole test, which is why the second start below takes the count from 1 to 2.
    control.Init();
    RunFrames(5);
    EXPECT_EQ(CountLogged("加载商品配置表="), 1) << "a loaded table is not loaded again";

    // Leaving the game forgets the table; the next start of the game brings it back.
    framework::MsgDispatcher::SendMessage(framework::GlobalEventType::MineGameExitLogic);
    EXPECT_FALSE(control.isInitialized);
    Release();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(CountLogged("加载商品配置表="), 2);
    EXPECT_TRUE(control.GetProductByGameKey("quellmoor.goldpack"));
}

// The test never asks for a save itself, so the purchase path has to write it. With 200 gold at
// the start, both the running game and the save must show 5200.
TEST_F(IapNewControlTest, APaidPackIsGrantedAndInTheSaveAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const int gold = Game().Gold();
    Iap().RequestBuyProduct("quellmoor.goldpack", "", true, false);
    RunSeconds(2.5);
    EXPECT_EQ(messages, Strings{"BUY_PRODUCT_SUCCESS:quellmoor.goldpack"});
    EXPECT_EQ(Game().Gold(), gold + 5000);
    EXPECT_EQ(SavedGame()["gold"], gold + 5000) << "saved before anything else could go wrong";
    EXPECT_EQ(Phone().CallsTo("buySuccessCallBackFormUserStatic").size(), 1u);
}

TEST_F(IapNewControlTest, RemoveAdsSendsItsMessageAndGrantsNoGoods) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const int gold = Game().Gold();
    Iap().RequestBuyProduct(IapNewControl::kRemoveAdsKey, "", true, false);
    RunSeconds(2.5);
    EXPECT_EQ(messages, Strings{"IAP_BUY_SUCESS:orvandel.removeads"});
    EXPECT_EQ(Game().Gold(), gold);

    // The first purchase's message is cleared so that only the second request is judged. The order
    // count still includes the first purchase: staying at 1 means that the second request created
    // no order.
    messages.clear();
    Iap().RequestBuyProduct(IapNewControl::kRemoveAdsKey, "", true, false);
    RunSeconds(2.5);
    EXPECT_TRUE(messages.empty()) << "an owned non-consumable is not bought again";
    EXPECT_EQ(Phone().CallsTo("newOrderInfoByGameStatic").size(), 1u);
}

TEST_F(IapNewControlTest, AFailedOrUnstartedOrderGrantsNothing) {
    for (const auto& order :
         {nlohmann::ordered_json{{"outcome", "fail"}}, nlohmann::ordered_json{{"starts", false}}}) {
        SCOPED_TRACE(order.dump());
        Order(order);
        ASSERT_NO_FATAL_FAILURE(Start());
        const int gold = Game().Gold();
        Iap().RequestBuyProduct("quellmoor.goldpack", "", true, false);
        RunSeconds(2.5);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(Game().Gold(), gold);
        Release();
    }
}

// A paid order the game never confirmed comes back through the failed-orders poll and is granted like a
// purchase.
TEST_F(IapNewControlTest, ALatePaidPackIsGrantedThroughTheFailedOrders) {
    Order({{"failedOrders",
            {{{"orderNo", "L1"},
              {"prodId", "quellmoor.stonepack"},
              {"platStatus", "1"},
              {"clientStatus", "0"}}}}});
    // No purchase is requested here, so the stone can come only from the scripted order. The
    // comparison with a plain 500 relies on a new player having no stone.
    ASSERT_NO_FATAL_FAILURE(Start());
    RunSeconds(0.5);
    EXPECT_EQ(messages, Strings{"BUY_PRODUCT_SUCCESS:quellmoor.stonepack"});
    EXPECT_EQ(Game().Stone(), 500);
    EXPECT_EQ(SavedGame()["stone"], 500);
}

TEST_F(IapNewControlTest, ARestoreGivesRemoveAdsBack) {
    Order({{"restoreOrders", {{{"orderNo", "R1"}, {"prodId", "orvandel.removeads"}}}}});
    ASSERT_NO_FATAL_FAILURE(Start());
    Iap().RequestRestore();
    RunSeconds(1.0);
    EXPECT_EQ(Phone().CallsTo("startRestoreStatic").size(), 1u);
    // A restored product is announced by the same message as a bought one.
    EXPECT_EQ(messages, Strings{"IAP_BUY_SUCESS:orvandel.removeads"});
}

}  // namespace
