#pragma once

#include <string>
#include <vector>

#include "sdk/IIap.h"

namespace sdk {

// The older, leaner purchase procedure: it buys by store id and leaves every grant, repair, restore and
// subscription answer to the game.
class IapProcedureBase : public IIap {
public:
    // Buys by store id: a subscription when isSubscription, else a consumable.
    void RequestBuyProduct(const std::string& productID, bool isSubscription, const std::string& ext,
                           bool testIsSucceed, bool hasUnFinishOrder);
    void RequestRestore() { StartRestore(); }
    void CheckSubscriptionResult(const std::string& gameKey) { QuerySubscription(gameKey); }

    bool TrySendProduct(const std::string& productID) override;
    GrantFailures OnFixOrders(const std::vector<std::string>& productIds) override;
    GrantFailures OnFailedOrders(const std::vector<std::string>& productIds) override;
    void OnRestoreOrders(const std::vector<std::string>& productIds) override;
    void OnSubscriptionResult(const std::string& productID, int status,
                              const std::string& expiresDate) override;

    // The store id of the key's row; the empty text without a table or a row.
    virtual std::string GetCurrProductId(const std::string& gameKey);
    virtual void SendProduct(const std::string& productID) = 0;
    virtual void SubscriptionResult(const std::string& productID, int status,
                                    const std::string& expiresDate) = 0;
    virtual void SendRestoreOrdersProduct(const std::vector<std::string>& productIds) = 0;
    virtual void SendFixOrdersProduct(const std::vector<std::string>& productIds) = 0;
    virtual void SendFailedOrdersProduct(const std::vector<std::string>& productIds) = 0;

protected:
    // Whether the key's row has that store id; false without a table or a row.
    bool CheckProductId(const std::string& gameKey, const std::string& productID) const;
};

}  // namespace sdk
