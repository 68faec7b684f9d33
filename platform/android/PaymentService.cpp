/*
 * Simulates the store behind the game's payment calls. The constructor registers handlers with the
 * device; most of them change or read the order lists and answer later through Device::Post, with
 * delays taken from the settings. NewOrder adds a paid order to the unconfirmed list, the
 * failed-orders poll reports it once its payment time has come, and ConfirmDelivery removes it.
 * The handlers capture this, so the service must live as long as they can be called.
 */
#include "platform/android/PaymentService.h"

#include <algorithm>
#include <cstdint>

#include "platform/Time.h"
#include "platform/android/Device.h"
#include "platform/android/NativeClasses.h"

namespace platform::android {
namespace {

using nlohmann::ordered_json;

// Copies the elements, so erasing from the result leaves the settings as they are. A JSON null
// gives an empty vector.
std::vector<ordered_json> OrdersOf(const ordered_json& list) {
    return {list.begin(), list.end()};
}

std::string OrderNo(const ordered_json& order) {
    return order.value("orderNo", std::string());
}

// The small margin keeps rounding in the sum behind visibleAt from hiding an order at the very
// moment its payment is due.
double Now() {
    return Time::unscaledTimeAsDouble() + 1e-9;
}

}  // namespace

PaymentService::PaymentService(Device& device) : device_(device) {
    const char* const g = kGameActHelper;
    device.DeclareAnswer<bool>("isSupportPayStatic");
    // This question has its own handler because it may also push the restorable purchases;
    // SupportsPay still takes the answer itself from the settings.
    device.Define<bool()>(g, "isSupportPayStatic", [this] { return SupportsPay(); });
    device.DefineAnswer<bool>(g, "isNeedResotreStatic");
    device.DefineAnswer<std::int32_t>(g, "getZhifuCheckIntervalStatic");
    device.Define<bool(std::string)>(g, "hasUnFinishOrderStatic", [this](const std::string& productId) {
        return HasUnfinishedOrder(productId);
    });
    device.Define<void(std::string, std::string)>(
        g, "newOrderInfoByGameStatic",
        [this](const std::string& productId, const std::string&) { NewOrder(productId); });
    device.Define<void(std::string)>(g, "buySuccessCallBackFormUserStatic",
                                     [this](const std::string& orderId) { ConfirmDelivery(orderId); });
    device.Define<void()>(g, "getFailedOrdersByPlatStatic", [this] { AnswerFailedOrders(); });
    device.Define<void()>(g, "getFixOrdersByPlatStatic", [this] { AnswerFixOrders(); });
    device.Define<void(std::string, std::string, std::string)>(
        g, "fixOrderResultByPlatStatic",
        [this](const std::string& orderId, const std::string&, const std::string&) { ConfirmFix(orderId); });
    device.Define<void()>(g, "startRestoreStatic", [this] { AnswerRestore(); });

    device.Define<void(std::string, std::string)>(
        kPayManagerTemplate, "getSubscriptionResultStatic",
        [this](const std::string& productId, const std::string&) { AnswerSubscription(productId); });
    device.DefineAnswer<std::int32_t>(kPayManagerTemplate, "getMarketType");
}

// Emptying the optionals makes the next use read the settings again, so orders confirmed earlier
// come back if the settings list them.
void PaymentService::Reset() {
    unconfirmed_.reset();
    fixes_.reset();
    nextOrder_ = 1;
    restorePushed_ = false;
}

std::vector<PaymentService::Order>& PaymentService::Unconfirmed() {
    // Tests for "not yet read", not for "empty": once all orders are confirmed, the list stays
    // empty instead of being filled again. NewOrder also goes through here, so its order joins
    // those from the settings.
    if (!unconfirmed_) {
        unconfirmed_.emplace();
        for (auto& o : OrdersOf(device_.settings().Value("order", "failedOrders")))
            unconfirmed_->push_back({o, 0.0});
    }
    return *unconfirmed_;
}

std::vector<ordered_json>& PaymentService::Fixes() {
    if (!fixes_) fixes_ = OrdersOf(device_.settings().Value("order", "fixOrders"));
    return *fixes_;
}

void PaymentService::NewOrder(const std::string& productId) {
    const auto& s = device_.settings();
    const double started = s.Seconds("order", "startDelay");
    if (!s.Flag("order", "starts")) {
        // An empty orderId tells the game that no order was started; no number is used up.
        device_.Post("startNewOrderCallback", {{"orderId", ""}}, started);
        return;
    }
    const std::string orderId = "order-" + std::to_string(nextOrder_++);
    device_.Post("startNewOrderCallback", {{"orderId", orderId}}, started);
    const std::string outcome = s.Text("order", "outcome");
    // Both delays count from the request: with startDelay 1 and payDelay 2, the start is posted
    // after 1 second and the payment result after 3.
    const double paid = started + s.Seconds("order", "payDelay");
    if (outcome == "success") {
        ordered_json fields = {
            {"orderNo", orderId}, {"prodId", productId}, {"platStatus", "1"}, {"clientStatus", "0"}};
        // Stored at once but hidden until the payment is due, the same delay as the success
        // callback below. A failed order is never stored, and an outcome other than "success" or
        // "fail" posts nothing after the start.
        Unconfirmed().push_back({std::move(fields), Time::unscaledTimeAsDouble() + paid});
        device_.Post("platSucceedCallback", {{"orderId", orderId}}, paid);
    } else if (outcome == "fail") {
        device_.Post("payFailedCallback", {{"orderId", orderId}, {"errorMsg", s.Text("order", "errorMsg")}},
                     paid);
    }
}

// Removes the order whether or not it is visible yet; an unknown id changes nothing. Callbacks
// already posted are not withdrawn here.
void PaymentService::ConfirmDelivery(const std::string& orderId) {
    std::erase_if(Unconfirmed(), [&](const Order& o) { return OrderNo(o.fields) == orderId; });
}

bool PaymentService::HasUnfinishedOrder(const std::string& productId) {
    const double now = Now();
    return std::any_of(Unconfirmed().begin(), Unconfirmed().end(), [&](const Order& o) {
        return o.visibleAt <= now && o.fields.value("prodId", std::string()) == productId;
    });
}

void PaymentService::AnswerFailedOrders() {
    // Starting from an array makes an empty answer [] instead of null. The list is drawn up when
    // the game asks, so an order that becomes due during pollDelay appears only in a later poll.
    ordered_json list = ordered_json::array();
    const double now = Now();
    for (const auto& o : Unconfirmed())
        if (o.visibleAt <= now) list.push_back(o.fields);
    device_.Post("getFailedOrdersByPlatCallback", list, device_.settings().Seconds("order", "pollDelay"));
}

// These orders have no visible time: each poll reports all that ConfirmFix has not yet removed.
void PaymentService::AnswerFixOrders() {
    ordered_json list = ordered_json::array();
    for (const auto& o : Fixes()) list.push_back(o);
    device_.Post("getFixOrdersByPlatCallback", list, device_.settings().Seconds("order", "pollDelay"));
}

void PaymentService::ConfirmFix(const std::string& orderId) {
    std::erase_if(Fixes(), [&](const ordered_json& o) { return OrderNo(o) == orderId; });
}

// The game asks this when its purchase flow starts; a store that pushes restorable purchases (as after a
// reinstall) does it once, that long after the first question.
bool PaymentService::SupportsPay() {
    const auto& s = device_.settings();
    if (!restorePushed_ && s.Flag("order", "pushesRestore")) {
        // Set only when a push is made, so if the setting is off at the first question, a later
        // one can still push. Reset allows another push.
        restorePushed_ = true;
        PostRestore(s.Seconds("order", "restorePushDelay"));
    }
    return s.Answer<bool>("isSupportPayStatic");
}

void PaymentService::AnswerRestore() {
    PostRestore(device_.settings().Seconds("order", "pollDelay"));
}

// Serves both the game's request and the unasked push. The list is read from the settings each
// time and nothing is removed, so repeated restores report the same purchases while the settings
// stay unchanged.
void PaymentService::PostRestore(double delaySeconds) {
    ordered_json list = ordered_json::array();
    for (const auto& o : OrdersOf(device_.settings().Value("order", "restoreOrders"))) list.push_back(o);
    device_.Post("startRestoreStaticCallback", list, delaySeconds);
}

void PaymentService::AnswerSubscription(const std::string& productId) {
    const auto& s = device_.settings();
    const auto& subscriptions = s.root().at("subscriptions");
    // An unknown product gets an empty object, so the defaults below apply: iStatue "0" and an
    // empty expiresDate.
    const ordered_json state =
        subscriptions.contains(productId) ? subscriptions.at(productId) : ordered_json::object();
    device_.Post("getSubscriptionResultCallBack",
                 {{"pProductID", productId},
                  {"iStatue", state.value("iStatue", std::string("0"))},
                  {"expiresDate", state.value("expiresDate", std::string())}},
                 s.Seconds("order", "pollDelay"));
}

}  // namespace platform::android
