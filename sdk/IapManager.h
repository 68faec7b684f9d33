#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "sdk/PlatformOrder.h"

namespace sdk {

class IIap;

// The bridge between the purchase procedure and the native payment service: it ticks the one registered
// procedure every frame, forwards the procedure's requests to the Java side and hands it the parsed payment
// callbacks. A component of the SDK manager's object, where the native answers arrive; while the ignore-SDK
// setting is on nothing is asked and payments read as unsupported.
class IapManager : public platform::Behaviour {
public:
    static IapManager* Instance() { return instance_.get(); }
    // The procedure that receives the callbacks and ticks; a procedure registers itself once its product
    // table is loaded. It is not owned here.
    static inline IIap* IapProcedure = nullptr;
    static void CloseIapProcedure() { IapProcedure = nullptr; }

    void Awake() override;
    void Update() override;

    static bool IsSupportPayStatic();
    static bool HasUnFinishOrderStatic(const std::string& productID);
    static void NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext);
    static void BuySuccessCallBackFormUserStatic(const std::string& orderId);
    static void GetFailedOrdersByPlatStatic();
    static void GetFixOrdersByPlatStatic();
    static void FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats,
                                           const std::string& msg);
    static bool IsNeedResotreStatic();
    static void StartRestoreStatic();
    static std::int32_t GetZhifuCheckIntervalStatic();
    static void GetSubscriptionResultStatic(const std::string& pProductID, const std::string& pProductKey);
    static std::int32_t GetMarketType();
    static std::int32_t GetMarketType_Override() { return GetMarketType(); }

    // The native SDK's payment answers.
    void startNewOrderCallback(const std::string& data);
    void platSucceedCallback(const std::string& data);
    void payFailedCallback(const std::string& data);
    void getFailedOrdersByPlatCallback(const std::string& data);
    void getFixOrdersByPlatCallback(const std::string& data);
    void startRestoreStaticCallback(const std::string& data);
    void getSubscriptionResultCallBack(const std::string& data);

    // One order per object of a JSON array, in its order; other elements are skipped, and a text that is not
    // an array gives none.
    static std::vector<PlatformOrder> DataParesOrders(const std::string& data);

private:
    static inline platform::Ref<IapManager> instance_;
};

}  // namespace sdk
