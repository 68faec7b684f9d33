#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::android {

class Device;

// The store payments as the phone's SDK runs them. An order starts ("startNewOrderCallback"), then is paid or
// fails; a paid order stays on the platform's list of unconfirmed orders until the game confirms delivery,
// and that list answers the failed-orders poll. Repaired orders, restorable purchases and subscription
// states come from the settings; the restorable purchases answer a restore request and, when the settings
// say so, are also pushed once unasked.
class PaymentService {
public:
    explicit PaymentService(Device& device);
    void Reset();

private:
    struct Order {
        nlohmann::ordered_json fields;  // "orderNo", "prodId", "platStatus", "clientStatus"
        double visibleAt = 0.0;         // unscaled time from which the platform lists it (once paid)
    };

    void NewOrder(const std::string& productId);
    void ConfirmDelivery(const std::string& orderId);
    void AnswerFailedOrders();
    void AnswerFixOrders();
    void ConfirmFix(const std::string& orderId);
    bool SupportsPay();
    void AnswerRestore();
    void PostRestore(double delaySeconds);
    void AnswerSubscription(const std::string& productId);
    bool HasUnfinishedOrder(const std::string& productId);
    std::vector<Order>& Unconfirmed();
    std::vector<nlohmann::ordered_json>& Fixes();

    Device& device_;
    // Taken from the settings at first use, so that a device file loaded before then is honoured.
    std::optional<std::vector<Order>> unconfirmed_;
    std::optional<std::vector<nlohmann::ordered_json>> fixes_;
    int nextOrder_ = 1;
    bool restorePushed_ = false;
};

}  // namespace platform::android
