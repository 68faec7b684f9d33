// The shop and the store's purchases in the quellmoor executable, headless on a debug phone whose payment
// answers each case sets. The player taps the main screen's shop button, the shop's tabs, packs and saviour
// cards; the saves show what a purchase, a video or a card action left behind, also for the next run.
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/EncryptedFileStore.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/LogEntries.h"
#include "tests/support/TempFolder.h"

namespace {

using app_tests::Count;
using app_tests::Entries;
using nlohmann::json;
using testing_support::ReadText;
using testing_support::WriteText;

// Points of the 720 x 1280 screen, origin bottom left, as the layouts place the buttons.
struct Point {
    int x;
    int y;
};
constexpr Point kShopButton{80, 400};
constexpr Point kPacksTab{520, 1050};
// The slots of the pack tab: the store's packs in the first row, the free ones in the second.
constexpr Point BuyButton(int slot) {
    return {148 + 212 * slot, 738};
}
constexpr Point VideoButton(int slot) {
    return {148 + 212 * slot, 424};
}
// The first saviour card: its video button and the button that promotes or levels up.
constexpr Point kCardVideo{340, 802};
constexpr Point kCardAction{530, 802};

using Taps = std::vector<std::pair<double, Point>>;

constexpr int kNewPlayerGold = 1500;
constexpr const char* kRemoveAds = "orvandel.removeads";
constexpr const char* kGranted = "IAP:获得商品";

// A platform order for the product, paid and not confirmed by the game: undelivered, or to be restored.
json PaidOrder(const std::string& product) {
    return {{"orderNo", "paid-0"}, {"prodId", product}, {"platStatus", "1"}, {"clientStatus", "0"}};
}

class Shop : public app_tests::HeadlessGame {
protected:
    // A run of that many frames on a debug phone (the game's own log stays on) changed by the patch, the
    // player tapping the points at their times.
    app_tests::Result Play(int frames, const Taps& taps, const json& phone = json::object()) {
        return Run(Arguments(frames, taps, phone));
    }
    std::vector<std::string> Arguments(int frames, const Taps& taps, const json& phone) {
        json device = {{"answers", {{"isDebugVersion", true}}}};
        device.merge_patch(phone);
        WriteText(folder / "phone.json", device.dump());
        std::ostringstream script;
        for (const auto& [at, point] : taps)
            script << "at " << at << " tap " << point.x << " " << point.y << "\n";
        WriteText(folder / "input.txt", script.str());
        return {"--frames", std::to_string(frames), "--device", folder / "phone.json",
                "--input",  folder / "input.txt"};
    }

    std::string UserData(const std::string& file) const { return DataDir() + "/LocalFile/UserData/" + file; }
    // The bridge's remove-ads state, kept in its plain per-game cash data; 0 without the file.
    int RemoveAdsState() const {
        const std::string text = ReadText(UserData("QuellmoorCashData.txt"));
        return text.empty() ? 0 : json::parse(text).value("RemoveAdsState", 0);
    }
    // The game keys of the non-consumables the purchase procedure recorded as owned.
    std::vector<std::string> OwnedProducts() const {
        const std::string path = UserData("QuellmoorIapCommodity.txt");
        std::vector<std::string> keys;
        if (!std::filesystem::exists(path)) return keys;
        for (const auto& c : json::parse(framework::EncryptedFileStore::ReadFilByEncrypt(path)))
            keys.push_back(c.at("GameKey"));
        return keys;
    }
};

const Taps kBuyGoldPack = {{3.0, kShopButton}, {3.5, kPacksTab}, {4.0, BuyButton(0)}};

// The gold pack holds 5000 coins; the run goes on for three more polls of undelivered orders.
TEST_F(Shop, APackBoughtInTheStoreIsGrantedOnceAndFoundByTheNextRun) {
    const auto first = Play(1200, kBuyGoldPack);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto log = Entries(Log());
    EXPECT_EQ(Count(log, std::string(kGranted) + ",productID=[quellmoor.goldpack]"), 1);
    EXPECT_EQ(Count(log, "调用安卓buySuccessCallBackFormUserStatic: orderId[order-1]"), 1);
    EXPECT_EQ(Count(log, "[Error]"), 0);
    EXPECT_EQ(SavedModel()["gold"], kNewPlayerGold + 5000);

    const auto second = Play(300, {});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(Count(Entries(Log()), kGranted), 0);
    EXPECT_EQ(SavedModel()["gold"], kNewPlayerGold + 5000);
}

// The game is killed right after the store's payment was delivered: the goods are already in the save.
TEST_F(Shop, APaidPacksGoodsAreSavedBeforeTheGameCanBeKilled) {
    app_tests::Quellmoor game(RunArguments(Arguments(3000, kBuyGoldPack, json::object())));
    ASSERT_TRUE(game.WaitFor("调用代理层buySuccessCallBackFormUserStatic:orderId[order-1]")) << game.output;
    game.Signal(SIGKILL);
    game.Wait();
    EXPECT_EQ(SavedModel()["gold"], kNewPlayerGold + 5000);
}

// A pack paid while the game was gone (killed between the payment and the grant) is granted by the next run's
// poll of undelivered orders, once: the confirmation takes it off the platform's list before the next poll.
TEST_F(Shop, APackPaidButNeverDeliveredIsGrantedOnceByThePoll) {
    const auto result = Play(1200, {}, {{"order", {{"failedOrders", {PaidOrder("quellmoor.goldpack")}}}}});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto log = Entries(Log());
    EXPECT_EQ(Count(log, std::string(kGranted) + ",productID=[quellmoor.goldpack]"), 1);
    EXPECT_EQ(Count(log, "调用安卓buySuccessCallBackFormUserStatic: orderId[paid-0]"), 1);
    EXPECT_EQ(SavedModel()["gold"], kNewPlayerGold + 5000);
}

struct FailedOrder {
    const char* name;
    json order;
    const char* logged;
};

void PrintTo(const FailedOrder& f, std::ostream* out) {
    *out << f.name;
}

class ShopFailedOrders : public Shop, public ::testing::WithParamInterface<FailedOrder> {};

// Each run also taps the pack again once the first attempt is over: an order that ended leaves the shop
// usable, and the second attempt ends the same way.
TEST_P(ShopFailedOrders, AnOrderThatIsNotPaidGrantsNothing) {
    Taps taps = kBuyGoldPack;
    taps.emplace_back(8.0, BuyButton(0));
    const auto result = Play(900, taps, {{"order", GetParam().order}});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto log = Entries(Log());
    EXPECT_EQ(Count(log, "IAP:StartBuyProduct:productID[quellmoor.goldpack]"), 2);
    EXPECT_EQ(Count(log, GetParam().logged), 2);
    EXPECT_EQ(Count(log, kGranted), 0);
    EXPECT_EQ(Count(log, "buySuccessCallBackFormUserStatic"), 0);
    EXPECT_EQ(SavedModel()["gold"], kNewPlayerGold);
}

INSTANTIATE_TEST_SUITE_P(
    Shop, ShopFailedOrders,
    ::testing::Values(FailedOrder{"Cancelled",
                                  {{"outcome", "fail"}, {"errorMsg", "payment cancelled"}},
                                  "errorMsg[payment cancelled]"},
                      FailedOrder{"Declined",
                                  {{"outcome", "fail"}, {"errorMsg", "card declined"}},
                                  "errorMsg[card declined]"},
                      FailedOrder{"NotStarted", {{"starts", false}}, "订单为空"}),
    [](const ::testing::TestParamInfo<FailedOrder>& info) { return std::string(info.param.name); });

// Nothing on the screens buys remove-ads; a payment for it that was not delivered (the game closed during the
// payment) comes through the game's poll of undelivered orders while the main screen shows.
TEST_F(Shop, RemoveAdsPaidEarlierArrivesSwitchesAdvertsOffAndTheyStayOffAfterARestart) {
    const auto first = Play(600, {}, {{"order", {{"failedOrders", {PaidOrder(kRemoveAds)}}}}});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto log = Entries(Log());
    EXPECT_EQ(Count(log, std::string("IAP:新增非消耗性道具：") + kRemoveAds), 1);
    EXPECT_EQ(Count(log, "调用安卓buySuccessCallBackFormUserStatic: orderId[paid-0]"), 1);
    EXPECT_EQ(OwnedProducts(), std::vector<std::string>{kRemoveAds});
    EXPECT_EQ(RemoveAdsState(), 1);
    EXPECT_EQ(SavedModel()["gold"], kNewPlayerGold) << "remove-ads grants no goods";

    const auto second = Play(300, {});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(RemoveAdsState(), 1);
    EXPECT_EQ(OwnedProducts(), std::vector<std::string>{kRemoveAds});
}

// A remove-ads purchase that reached the purchase record while no screen listened (the bridge's state lost,
// as an earlier version left it) switches adverts off when the main screen next opens.
TEST_F(Shop, TheMainScreenSwitchesAdvertsOffForARemoveAdsPurchaseItWasNotToldOf) {
    ASSERT_EQ(Play(600, {}, {{"order", {{"failedOrders", {PaidOrder(kRemoveAds)}}}}}).exitCode, 0);
    ASSERT_EQ(OwnedProducts(), std::vector<std::string>{kRemoveAds});
    std::filesystem::remove(UserData("QuellmoorCashData.txt"));
    ASSERT_EQ(RemoveAdsState(), 0);

    const auto result = Play(300, {});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(RemoveAdsState(), 1);
}

// After a reinstall the store pushes what it can restore; nothing is granted for an empty list.
TEST_F(Shop, ARestoredRemoveAdsPurchaseSwitchesAdvertsOffAndIsRecorded) {
    struct Case {
        const char* name;
        json restorable;
        std::vector<std::string> owned;
        int removeAdsState;
    };
    const std::vector<Case> cases = {
        {"remove-ads", json::array({PaidOrder(kRemoveAds)}), {kRemoveAds}, 1},
        {"nothing", json::array(), {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(DataDir());
        const auto result =
            Play(400, {}, {{"order", {{"pushesRestore", true}, {"restoreOrders", c.restorable}}}});
        ASSERT_EQ(result.exitCode, 0) << result.output;
        const auto log = Entries(Log());
        EXPECT_EQ(Count(log, "IAP: 恢复购买的回调"), 1);
        EXPECT_EQ(Count(log, kGranted), static_cast<int>(c.owned.size()));
        EXPECT_EQ(OwnedProducts(), c.owned);
        EXPECT_EQ(RemoveAdsState(), c.removeAdsState);
    }
}

// Free gold (500 coins) and free stones (50) alternate, a video every 6 s (after a video every video button
// waits 5 s); the fourth video of the day is refused although its slot was not masked yet, and on the next
// run the same day every free pack is masked.
TEST_F(Shop, FreePacksForVideosStopAtThreeADay) {
    const Taps taps = {{3.0, kShopButton},     {3.5, kPacksTab},       {4.0, VideoButton(0)},
                       {10.0, VideoButton(1)}, {16.0, VideoButton(0)}, {22.0, VideoButton(1)}};
    const auto first = Play(1560, taps);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto log = Entries(Log());
    EXPECT_EQ(Count(log, "调用安卓showVideoStatic"), 4);
    EXPECT_EQ(Count(log, "今日免费礼包次数已用完:free_stone"), 1);
    auto saved = SavedModel();
    EXPECT_EQ(saved["gold"], kNewPlayerGold + 2 * 500);
    EXPECT_EQ(saved["stone"], 50);
    EXPECT_EQ(saved["Shop_LookADS_Count"], 3);

    const auto second = Play(600, {{3.0, kShopButton}, {3.5, kPacksTab}, {4.0, VideoButton(2)}});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(Count(Entries(Log()), "调用安卓showVideoStatic"), 0) << "the mask takes the tap";
    saved = SavedModel();
    EXPECT_EQ(saved["Shop_LookADS_Count"], 3);
    EXPECT_EQ(saved["gold"], kNewPlayerGold + 2 * 500);
    for (const auto& saviour : saved["saviourList"]) EXPECT_EQ(saviour["Saviour_fragment"], 0);
}

// The first saviour unlocks at level 5 and its first star needs 10 fragments; the save is given both, and 100
// stones for the first level-up (20).
TEST_F(Shop, ASaviourIsRecruitedPromotedAndLevelledUpInTheSaveOnly) {
    ASSERT_EQ(Play(200, {}).exitCode, 0);
    json saved = SavedModel();
    ASSERT_TRUE(saved["saviourList"].is_array());
    const json untouched = saved["saviourList"];
    saved["level"] = 5;
    saved["show_Level"] = 5;
    saved["stone"] = 100;
    saved["saviourList"][0]["Saviour_fragment"] = 10;
    Save(saved);

    const auto result =
        Play(600, {{3.0, kShopButton}, {3.5, kCardVideo}, {6.0, kCardAction}, {7.0, kCardAction}});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    saved = SavedModel();
    const json& first = saved["saviourList"][0];
    EXPECT_EQ(first["Is_Own"], 1);
    EXPECT_EQ(first["Star_level"], 2);
    EXPECT_EQ(first["Normal_level"], 2);
    EXPECT_EQ(first["Saviour_fragment"], 0);
    // Star 2 (ATTACK 15, HP 100) and level 1 (0, 0) over the base of 100.
    EXPECT_EQ(first["Attack"], 115);
    EXPECT_EQ(first["HP"], 200);
    EXPECT_EQ(saved["stone"], 80);
    for (std::size_t i = 1; i < untouched.size(); ++i) EXPECT_EQ(saved["saviourList"][i], untouched[i]);
}

}  // namespace
