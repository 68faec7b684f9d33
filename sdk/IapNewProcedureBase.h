#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/Commodity.h"
#include "sdk/IIap.h"

namespace sdk {

// The purchase procedure a game derives from: it keeps the non-consumables and subscriptions the player owns
// in the purchase file and grants each paid, repaired, late-paid or restored product by its kind: a
// consumable goes to the game, a non-consumable is recorded once and refreshed, a subscription is queried and
// recorded from the answer.
class IapNewProcedureBase : public IIap {
public:
    // The owned products, read from the purchase file when the table is loaded; none before.
    std::optional<std::vector<Commodity>> localCommodities;
    // The native SDK reports the review design mode (the switch DesignMode is closed).
    bool isDesignMode = false;

    bool TrySendProduct(const std::string& productID) override;
    GrantFailures OnFixOrders(const std::vector<std::string>& productIds) override;
    GrantFailures OnFailedOrders(const std::vector<std::string>& productIds) override;
    void OnRestoreOrders(const std::vector<std::string>& productIds) override;
    void OnSubscriptionResult(const std::string& productID, int status,
                              const std::string& expiresDate) override;

    // The game grants consumables.
    virtual void ReceiveConsumableCommodity(CommdityChannel commdityChannel,
                                            const std::vector<std::string>& GameKey) = 0;
    // The game refreshes a non-consumable or subscription it owns.
    virtual void ReshNonConsumableState(const std::string& gameKey) = 0;
    virtual void ReshNonConsumableState(const std::string& gameKey, int state);

    // Buys by the game's key; an owned non-consumable is not bought again outside the design mode.
    void RequestBuyProduct(const std::string& gameKey, const std::string& ext, bool testIsSucceed,
                           bool hasUnFinishOrder);
    void RequestRestoreBuy();
    void RequestCheckSubscription(const std::string& gameKey) { QuerySubscription(gameKey); }
    void RequestCheckAllSubscription();
    bool HaveCommodity(const std::string& gameKey) const;
    bool TryGetCommodity(const std::string& gameKey, Commodity& commodity) const;

protected:
    void LoadProductConfig(const std::optional<std::string>& bytes) override;
    // Grants the product of the store id through the channel; false when the table has no row for it.
    bool ReceiveProduct(const std::string& productID, CommdityChannel channel);
    void AddCommodity(const std::string& gameKey, const std::string& productType, int state,
                      const std::string& time);
    void RemoveCommodity(const std::string& gameKey);

private:
    GrantFailures ReceiveProducts(const std::vector<std::string>& productIds, CommdityChannel channel);
    Commodity* FindCommodity(const std::string& gameKey);
    const Commodity* FindCommodity(const std::string& gameKey) const;
    void SaveCommodities() const;
};

}  // namespace sdk
