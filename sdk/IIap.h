#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "platform/Routine.h"
#include "sdk/CommdityChannel.h"
#include "sdk/PlatformOrder.h"
#include "sdk/ProductData.h"
#include "sdk/ServerOrderInfo.h"

namespace sdk {

// The store logic of one game: it loads the product table, starts an order for a product and waits for the
// payment with a time-out, grants the product when the payment succeeds, confirms delivery to the native
// side, repairs orders that were paid but not delivered, restores purchases and checks subscriptions. It
// talks to the native SDK only through the purchase manager, which also ticks it and hands it the callbacks.
class IIap {
public:
    // The store product ids whose grant failed; their orders stay unconfirmed, so the platform offers them
    // again at a later poll.
    using GrantFailures = std::set<std::string>;

    static constexpr const char* kProductTableFile = "ProductConfigs.xml";
    static constexpr float kPayTimeoutSeconds = 30.0f;
    static constexpr float kSubscriptionClearSeconds = 3.0f;
    static constexpr int kServerOrderPrice = 10;

    IIap();
    virtual ~IIap();
    IIap(const IIap&) = delete;
    IIap& operator=(const IIap&) = delete;

    bool isSupportPay = true;
    bool isInitialized = false;
    bool useFrameworkLoading = false;
    bool initFlag = false;
    // The product table in file order; the GameKey is the key of a row.
    std::vector<ProductData> dicProductConfigs;
    // Sent with subscription queries.
    std::string productKey;
    float UpdateFixOrdersTimes = 30.0f;
    float UpdateFailedOrdersTimes = 5.0f;
    float lastFixOrdersTime = 0.0f;
    float lastFailedOrdersTime = 0.0f;
    std::string currProductId;
    std::string currOrderId;
    // Verify each paid order on the game's server before granting.
    bool IsUserServer = false;
    bool testIsSucceed = true;
    bool isWaitingPay = false;
    float payWaitStartTime = 0.0f;

    // Loads the product table from the streaming assets, then registers with the purchase manager.
    virtual void InitIap(bool useFrameworkLoading, bool initFlag);
    virtual void SendOrderServer(const ServerOrderInfo& info);
    // Grants a paid product; true when it was granted.
    virtual bool TrySendProduct(const std::string& productID);
    virtual void ProductBuyOver(bool success);
    // The per-frame tick: the order polls and the payment time-out.
    virtual void UpdateOrders();
    virtual GrantFailures OnFixOrders(const std::vector<std::string>& productIds);
    virtual GrantFailures OnFailedOrders(const std::vector<std::string>& productIds);
    virtual void OnRestoreOrders(const std::vector<std::string>& productIds);
    virtual void OnSubscriptionResult(const std::string& productID, int status,
                                      const std::string& expiresDate);
    virtual void ShowUnFinishOrderTips(std::function<void(int)> result) = 0;
    virtual void ShowWaitLodingUI() = 0;
    virtual void CloseWaitLodingUI() = 0;

    // The server's verdict on an order handed to SendOrderServer: 0 finishes the purchase.
    void ReceiveServerBuyResult(const std::string& orderId, CommdityChannel channel, int code);
    // Reports that the products of the keys were offered; null reports nothing.
    void ReportPayShow(const std::vector<std::string>* gameKeys);

    // The purchase manager's entries.
    void OnOrderStarted(const std::string& orderId);
    void OnOrderStartFailed();
    void OnPlatformPaySucceeded(const std::string& orderId);
    void OnPlatformPayFailed(const std::string& orderId, const std::string& errorMsg);
    void HandleAbnormalOrders(bool isFixOrders, std::vector<PlatformOrder> orders);
    void RestoreProducts(const std::vector<PlatformOrder>& orders);
    void OnSubscriptionStatus(const std::string& productID, const std::string& status,
                              const std::string& expiresDate);

    // The row of a key, or none.
    const ProductData* FindProductByGameKey(const std::string& gameKey) const;
    // The first row with the store id; in a game collection only the running game's rows count.
    const ProductData* FindProductByProductId(const std::string& productID) const;

protected:
    // Reads the table from the file's bytes; none, or a text that is not a product table, leaves it empty.
    virtual void LoadProductConfig(const std::optional<std::string>& bytes);
    void StartBuyProduct(const std::string& productID, const std::string& productType, const std::string& ext,
                         bool testIsSucceed);
    // Starts the platform restore, when payments work and the table is loaded.
    void StartRestore();
    void QuerySubscription(const std::string& gameKey);
    // Whether the row belongs to the running game (always, outside a game collection).
    static bool IsOwnGame(const ProductData& row);

private:
    platform::Routine LoadProductTable();
    void OnProductConfigLoaded(const std::optional<std::string>& bytes);
    void OnGameExit(const framework::MsgArgs& args);
    void PlaceOrder(const std::string& productID, const std::string& productType, const std::string& ext);
    platform::Routine ClearProductLater();
    void BeginPayWait();
    void StartPayTimeout();
    void EndPayWait();
    void FinishPurchase(const std::string& orderId);
    void ClearOrder();

    platform::RoutineHandle loadRoutine_;
    // One per subscription order placed, each clearing the product id three seconds after its order.
    std::vector<platform::RoutineHandle> clearRoutines_;
    // Held by the callbacks of the time-out dialog, which may outlive this procedure.
    std::shared_ptr<IIap*> self_;
};

}  // namespace sdk
