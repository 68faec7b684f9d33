/*
 * Turns each payment request into a named static call on a Java class through NativeCall. The
 * calls that return a bool or an integer hand Java's answer straight back, while the order, poll,
 * restore and subscription requests return nothing and are answered by messages that IapManager
 * handles. No state is kept and the ignore-SDK setting is not looked at here, so IapManager tests
 * it before it forwards.
 */
#include "sdk/IapAndroid.h"

#include "sdk/AndroidClass.h"
#include "sdk/NativeCall.h"

namespace sdk {
namespace {

platform::android::JavaClass& Helper() {
    // The class is asked for at each call and not kept in a variable here.
    return AndroidClass::GameActHelper();
}

}  // namespace

bool IapAndroid::IsSupportPayStatic() {
    return NativeCall::Call<bool>(Helper(), "isSupportPayStatic", NativeLine::Write, {});
}

bool IapAndroid::HasUnFinishOrderStatic(const std::string& productID) {
    // The names in braces label the arguments after them, one for one and in the same order.
    return NativeCall::Call<bool>(Helper(), "hasUnFinishOrderStatic", NativeLine::Write, {"productID"},
                                  productID);
}

void IapAndroid::NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext) {
    NativeCall::Call(Helper(), "newOrderInfoByGameStatic", NativeLine::Write, {"productID", "ext"}, productID,
                     ext);
}

void IapAndroid::BuySuccessCallBackFormUserStatic(const std::string& orderId) {
    NativeCall::Call(Helper(), "buySuccessCallBackFormUserStatic", NativeLine::Write, {"orderId"}, orderId);
}

// The order polls run every few seconds and write no line.
void IapAndroid::GetFailedOrdersByPlatStatic() {
    NativeCall::Call(Helper(), "getFailedOrdersByPlatStatic", NativeLine::Skip, {});
}

void IapAndroid::GetFixOrdersByPlatStatic() {
    NativeCall::Call(Helper(), "getFixOrdersByPlatStatic", NativeLine::Skip, {});
}

void IapAndroid::FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats,
                                            const std::string& msg) {
    NativeCall::Call(Helper(), "fixOrderResultByPlatStatic", NativeLine::Write,
                     {"orderId", "orderStats", "msg"}, orderId, orderStats, msg);
}

bool IapAndroid::IsNeedResotreStatic() {
    return NativeCall::Call<bool>(Helper(), "isNeedResotreStatic", NativeLine::Write, {});
}

void IapAndroid::StartRestoreStatic() {
    NativeCall::Call(Helper(), "startRestoreStatic", NativeLine::Write, {});
}

std::int32_t IapAndroid::GetZhifuCheckIntervalStatic() {
    return NativeCall::Call<std::int32_t>(Helper(), "getZhifuCheckIntervalStatic", NativeLine::Write, {});
}

void IapAndroid::GetSubscriptionResultStatic(const std::string& pProductID, const std::string& pProductKey) {
    // This call and getMarketType go to PayManagerTemplate, unlike the others, which go to the
    // class from Helper().
    NativeCall::Call(AndroidClass::PayManagerTemplate(), "getSubscriptionResultStatic", NativeLine::Write,
                     {"pProductID", "pProductKey"}, pProductID, pProductKey);
}

std::int32_t IapAndroid::GetMarketType() {
    return NativeCall::Call<std::int32_t>(AndroidClass::PayManagerTemplate(), "getMarketType",
                                          NativeLine::Write, {});
}

}  // namespace sdk
