/*
 * Declares the stateless calls into Java that stand behind IapManager's static methods of the same
 * names. A method that returns a value gives Java's answer at once; the poll, restore and
 * subscription requests return nothing and are answered by a callback message to IapManager.
 */
#pragma once

#include <cstdint>
#include <string>

namespace sdk {

// One static wrapper per Java method that the purchase manager forwards to.
class IapAndroid {
public:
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
};

}  // namespace sdk
