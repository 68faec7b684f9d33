/*
 * Carries payment traffic both ways between the registered procedure and the Java side. Outward,
 * each static method asks NativeSdk::Ignored() first and calls IapAndroid only when the setting is
 * off. Inward, Awake binds one handler to each native message, and the handler takes its fields
 * out of the text and passes them to IapProcedure. That pointer may be null, so the callbacks and
 * the tick test it before use.
 */
#include "sdk/IapManager.h"

#include "framework/CLog.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "sdk/IIap.h"
#include "sdk/IapAndroid.h"
#include "sdk/NativeSdk.h"
#include "sdk/SecretMask.h"
#include "sdk/Util.h"

QUELLMOOR_COMPONENT("sdk.IapManager", sdk::IapManager, platform::Behaviour)

namespace sdk {
namespace {

std::string Bool(bool value) {
    return value ? "True" : "False";
}

// Adds the common prefix of the forwarding log lines. The callers run it whether or not the Java
// call was made, so a line alone does not prove that Java was reached.
void AgentLine(const std::string& text) {
    framework::CLog::LogCode("调用代理层" + text);
}

}  // namespace

void IapManager::Awake() {
    instance_ = this;
    // Each name has to match the native message letter for letter, since it is what ties the
    // message to its handler. The lambdas capture this, so they may run only while the component
    // lives.
    RegisterMessageHandler("startNewOrderCallback",
                           [this](const std::string& data) { startNewOrderCallback(data); });
    RegisterMessageHandler("platSucceedCallback",
                           [this](const std::string& data) { platSucceedCallback(data); });
    RegisterMessageHandler("payFailedCallback", [this](const std::string& data) { payFailedCallback(data); });
    RegisterMessageHandler("getFailedOrdersByPlatCallback",
                           [this](const std::string& data) { getFailedOrdersByPlatCallback(data); });
    RegisterMessageHandler("getFixOrdersByPlatCallback",
                           [this](const std::string& data) { getFixOrdersByPlatCallback(data); });
    RegisterMessageHandler("startRestoreStaticCallback",
                           [this](const std::string& data) { startRestoreStaticCallback(data); });
    RegisterMessageHandler("getSubscriptionResultCallBack",
                           [this](const std::string& data) { getSubscriptionResultCallBack(data); });
}

void IapManager::Update() {
    // The pointer is null until a procedure has registered, and again after CloseIapProcedure, so
    // those frames tick nothing.
    if (IapProcedure) IapProcedure->UpdateOrders();
}

// Forwarding operations.

bool IapManager::IsSupportPayStatic() {
    // The setting is tested first, so && stops before the Java call when it is on; the result is
    // then false, and the log line shows that false.
    const bool result = !NativeSdk::Ignored() && IapAndroid::IsSupportPayStatic();
    AgentLine("isSupportPayStatic: 结果为:[" + Bool(result) + "]");
    return result;
}

bool IapManager::HasUnFinishOrderStatic(const std::string& productID) {
    const bool result = !NativeSdk::Ignored() && IapAndroid::HasUnFinishOrderStatic(productID);
    AgentLine("hasUnFinishOrderStatic:productID[" + productID + "] 结果为:[" + Bool(result) + "]");
    return result;
}

void IapManager::NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext) {
    if (!NativeSdk::Ignored()) IapAndroid::NewOrderInfoByGameStatic(productID, ext);
    AgentLine("newOrderInfoByGameStatic:productID[" + productID + "]ext[" + ext + "]");
}

void IapManager::BuySuccessCallBackFormUserStatic(const std::string& orderId) {
    if (!NativeSdk::Ignored()) IapAndroid::BuySuccessCallBackFormUserStatic(orderId);
    AgentLine("buySuccessCallBackFormUserStatic:orderId[" + orderId + "]");
}

void IapManager::GetFailedOrdersByPlatStatic() {
    // No agent line here or in the next method, because the polls repeat every few seconds and
    // would fill the log.
    if (!NativeSdk::Ignored()) IapAndroid::GetFailedOrdersByPlatStatic();
}

void IapManager::GetFixOrdersByPlatStatic() {
    if (!NativeSdk::Ignored()) IapAndroid::GetFixOrdersByPlatStatic();
}

void IapManager::FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats,
                                            const std::string& msg) {
    if (!NativeSdk::Ignored()) IapAndroid::FixOrderResultByPlatStatic(orderId, orderStats, msg);
    AgentLine("fixOrderResultByPlatStatic:orderId[" + orderId + "]orderStats[" + orderStats + "]msg[" + msg +
              "]");
}

bool IapManager::IsNeedResotreStatic() {
    const bool result = !NativeSdk::Ignored() && IapAndroid::IsNeedResotreStatic();
    AgentLine("isNeedResotreStatic: 结果为:[" + Bool(result) + "]");
    return result;
}

void IapManager::StartRestoreStatic() {
    if (!NativeSdk::Ignored()) IapAndroid::StartRestoreStatic();
    AgentLine("startRestoreStatic:");
}

std::int32_t IapManager::GetZhifuCheckIntervalStatic() {
    // 0 stands in for the interval when Java is not asked, and it is logged like a real answer.
    const std::int32_t result = NativeSdk::Ignored() ? 0 : IapAndroid::GetZhifuCheckIntervalStatic();
    AgentLine("getZhifuCheckIntervalStatic: 结果为:[" + std::to_string(result) + "]");
    return result;
}

void IapManager::GetSubscriptionResultStatic(const std::string& pProductID, const std::string& pProductKey) {
    if (!NativeSdk::Ignored()) IapAndroid::GetSubscriptionResultStatic(pProductID, pProductKey);
    AgentLine("getSubscriptionResultStatic:pProductID[" + pProductID + "]pProductKey[" + pProductKey + "]");
}

std::int32_t IapManager::GetMarketType() {
    return NativeSdk::Ignored() ? 0 : IapAndroid::GetMarketType();
}

// Native callbacks.

void IapManager::startNewOrderCallback(const std::string& data) {
    const std::string orderId = Util::Value(Util::DataParse(data), "orderId");
    platform::Log::Info("SDK回调startNewOrderCallback orderId[" + orderId + "]");
    if (!IapProcedure) return;
    // An empty id means that no order was opened. The procedure hears of it as a failed start, so
    // OnOrderStarted never receives an empty id from here.
    if (orderId.empty()) {
        platform::Log::Info("订单为空");
        IapProcedure->OnOrderStartFailed();
        return;
    }
    IapProcedure->OnOrderStarted(orderId);
}

void IapManager::platSucceedCallback(const std::string& data) {
    const std::string orderId = Util::Value(Util::DataParse(data), "orderId");
    platform::Log::Info("SDK回调platSucceedCallback orderId[" + orderId + "]");
    if (IapProcedure) IapProcedure->OnPlatformPaySucceeded(orderId);
}

void IapManager::payFailedCallback(const std::string& data) {
    const auto parsed = Util::DataParse(data);
    const std::string orderId = Util::Value(parsed, "orderId");
    const std::string errorMsg = Util::Value(parsed, "errorMsg");
    platform::Log::Info("SDK回调payFailedCallback orderId[" + orderId + "] errorMsg[" + errorMsg + "]");
    if (IapProcedure) IapProcedure->OnPlatformPayFailed(orderId, errorMsg);
}

void IapManager::getFailedOrdersByPlatCallback(const std::string& data) {
    // The flag tells the procedure which poll answered: false for failed orders, true for fix
    // orders in the next callback.
    if (IapProcedure) IapProcedure->HandleAbnormalOrders(false, DataParesOrders(data));
}

void IapManager::getFixOrdersByPlatCallback(const std::string& data) {
    if (IapProcedure) IapProcedure->HandleAbnormalOrders(true, DataParesOrders(data));
}

void IapManager::startRestoreStaticCallback(const std::string& data) {
    // Only the logged copy goes through the mask; DataParesOrders gets the raw text.
    platform::Log::Info("IAP: 恢复购买的回调:data=[" + SecretMask::CallbackText(data) + "]");
    if (IapProcedure) IapProcedure->RestoreProducts(DataParesOrders(data));
}

void IapManager::getSubscriptionResultCallBack(const std::string& data) {
    platform::Log::Info("IAP: getSubscriptionResultCallBack:data=[" + SecretMask::CallbackText(data) + "]");
    const auto parsed = Util::DataParse(data);
    const std::string productId = Util::Value(parsed, "pProductID");
    const std::string status = Util::Value(parsed, "iStatue");
    const std::string expiresDate = Util::Value(parsed, "expiresDate");
    platform::Log::Info("SDK回调getSubscriptionResultCallBack pProductID[" + productId + "] iStatue[" +
                        status + "]  expiresDate[" + expiresDate + "]");
    if (IapProcedure) IapProcedure->OnSubscriptionStatus(productId, status, expiresDate);
}

std::vector<PlatformOrder> IapManager::DataParesOrders(const std::string& data) {
    std::vector<PlatformOrder> orders;
    for (const auto& element : Util::DataParses(data)) {
        // An element that is not an object comes out empty and is passed over, so an array of an
        // object, a number and an object gives two orders.
        if (!element) continue;
        // The values fill the order's fields by position, so this list has to follow the field
        // order of PlatformOrder. The fifth field gets nothing from the callback and starts empty.
        orders.push_back({Util::Value(element, "orderNo"), Util::Value(element, "prodId"),
                          Util::Value(element, "platStatus"), Util::Value(element, "clientStatus"), ""});
    }
    return orders;
}

}  // namespace sdk
