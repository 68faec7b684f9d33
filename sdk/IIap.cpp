#include "sdk/IIap.h"

#include <algorithm>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/EngineFolders.h"
#include "framework/GlobalEventType.h"
#include "framework/UpdateManager.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Value.h"
#include "platform/XmlDocument.h"
#include "platform/net/WebRequest.h"
#include "sdk/IapDefine.h"
#include "sdk/IapManager.h"
#include "sdk/ReportManager.h"
#include "sdk/SDKToolManager.h"
#include "ui/ConfirmTips.h"
#include "ui/GameFrameWorkLang.h"

namespace sdk {
namespace {

using LangKey = ui::GameFrameWorkLang::GameFrameWorkLangKey;

std::string RequestError(const platform::net::WebRequest& request) {
    if (!request.error().empty()) return request.error();
    return "HTTP " + std::to_string(request.responseCode());
}

std::string Text(const platform::XmlElement& element, const char* name) {
    return element.Attribute(name).value_or(std::string());
}

}  // namespace

IIap::IIap() : self_(std::make_shared<IIap*>(this)) {}

IIap::~IIap() {
    loadRoutine_.Stop();
    for (auto& routine : clearRoutines_) routine.Stop();
    framework::MsgDispatcher::RemoveEventListener(
        framework::GlobalEventType::MineGameExitLogic,
        framework::MsgDispatcher::EventHandler::Bind(this, &IIap::OnGameExit));
    if (IapManager::IapProcedure == this) IapManager::CloseIapProcedure();
}

// Initialisation.

void IIap::InitIap(bool useFrameworkLoading, bool initFlag) {
    const auto onExit = framework::MsgDispatcher::EventHandler::Bind(this, &IIap::OnGameExit);
    framework::MsgDispatcher::RemoveEventListener(framework::GlobalEventType::MineGameExitLogic, onExit);
    framework::MsgDispatcher::AddEventListener(framework::GlobalEventType::MineGameExitLogic, onExit);
    isSupportPay = IapManager::IsSupportPayStatic();
    loadRoutine_.Stop();
    loadRoutine_ = platform::StartRoutine(&framework::UpdateManager::Instance(), LoadProductTable());
    this->useFrameworkLoading = useFrameworkLoading;
    this->initFlag = initFlag;
}

platform::Routine IIap::LoadProductTable() {
    const std::string path =
        framework::EngineFolders::Current().streamingAssetsPath + "/" + kProductTableFile;
    framework::CLog::Log("加载商品配置表=" + path);
    platform::net::WebRequest request(path);
    const auto sent = request.Send();
    co_await sent;
    std::optional<std::string> bytes;
    if (request.isNetworkError() || request.isHttpError()) {
        framework::CLog::Error("加载商品配置表发生错误=" + RequestError(request));
        SDKToolManager::ShowToast("商品表读取错误，请添加正确的商品表");
    } else {
        bytes = request.downloadHandler().text();
    }
    OnProductConfigLoaded(bytes);
}

void IIap::OnProductConfigLoaded(const std::optional<std::string>& bytes) {
    LoadProductConfig(bytes);
    const float now = platform::Time::time();
    lastFixOrdersTime = now - UpdateFixOrdersTimes;
    lastFailedOrdersTime = now - UpdateFailedOrdersTimes;
    isInitialized = true;
    IapManager::IapProcedure = this;
    framework::CLog::Log("IAP:内购初始化完成");
}

// A table that cannot be read leaves the procedure without products: every purchase then logs the missing
// key and starts nothing.
void IIap::LoadProductConfig(const std::optional<std::string>& bytes) {
    if (!bytes) {
        framework::CLog::Error("本地不存在内购配置文件");
        return;
    }
    dicProductConfigs.clear();
    platform::XmlDocument document;
    if (!document.Load(*bytes)) {
        framework::CLog::Error("商品配置表不是正确的XML：" + document.error());
        return;
    }
    const platform::XmlElement products = document.Element("Products");
    if (!products) {
        framework::CLog::Error("商品配置表缺少Products节点");
        return;
    }
    const auto key = products.Attribute("ProductKey");
    if (!key) framework::CLog::Warning("未找到订阅商品的查询ProductKey");
    productKey = key.value_or(std::string());
    framework::CLog::Log("ProductKey=" + productKey);
    for (const platform::XmlElement& element : products.Children()) {
        ProductData row{Text(element, "GameKey"), Text(element, "productID"), Text(element, "productType"),
                        Text(element, "GameName")};
        if (FindProductByGameKey(row.GameKey)) {
            framework::CLog::Error("初始化商品列表错误，存在相同的商品ID[" + row.GameKey + "]");
            continue;
        }
        dicProductConfigs.push_back(std::move(row));
    }
}

void IIap::OnGameExit(const framework::MsgArgs& /*args*/) {
    isInitialized = false;
    dicProductConfigs.clear();
}

const ProductData* IIap::FindProductByGameKey(const std::string& gameKey) const {
    const auto it = std::find_if(dicProductConfigs.begin(), dicProductConfigs.end(),
                                 [&](const ProductData& row) { return row.GameKey == gameKey; });
    return it == dicProductConfigs.end() ? nullptr : &*it;
}

const ProductData* IIap::FindProductByProductId(const std::string& productID) const {
    const auto it =
        std::find_if(dicProductConfigs.begin(), dicProductConfigs.end(),
                     [&](const ProductData& row) { return row.productID == productID && IsOwnGame(row); });
    return it == dicProductConfigs.end() ? nullptr : &*it;
}

bool IIap::IsOwnGame(const ProductData& row) {
    return !framework::AppSetting::IsGameColletion() || row.GameName == framework::AppSetting::MineGameName();
}

// Overridable defaults.

void IIap::SendOrderServer(const ServerOrderInfo& /*info*/) {}

bool IIap::TrySendProduct(const std::string& /*productID*/) {
    return false;
}

void IIap::ProductBuyOver(bool /*success*/) {}

IIap::GrantFailures IIap::OnFixOrders(const std::vector<std::string>& /*productIds*/) {
    return {};
}

IIap::GrantFailures IIap::OnFailedOrders(const std::vector<std::string>& /*productIds*/) {
    return {};
}

void IIap::OnRestoreOrders(const std::vector<std::string>& /*productIds*/) {}

void IIap::OnSubscriptionResult(const std::string& /*productID*/, int /*status*/,
                                const std::string& /*expiresDate*/) {}

// Buying.

void IIap::StartBuyProduct(const std::string& productID, const std::string& productType,
                           const std::string& ext, bool testIsSucceed) {
    framework::CLog::Log("IAP:RequestBuyProduct：productID=[" + productID + "]");
    this->testIsSucceed = testIsSucceed;
    if (!isSupportPay || !isInitialized) return;
    framework::CLog::Log("IAP:StartBuyProduct:productID[" + productID + "]");
    currProductId = productID;
    IapManager::HasUnFinishOrderStatic(productID);
    PlaceOrder(productID, productType, ext);
}

void IIap::PlaceOrder(const std::string& productID, const std::string& productType, const std::string& ext) {
    framework::CLog::Log("IAP:BugProduct:productID[" + productID + "]");
    if (productID.empty()) return;
    if (productType == IapDefine::subscription) {
        std::erase_if(clearRoutines_,
                      [](const platform::RoutineHandle& routine) { return routine.isDone(); });
        clearRoutines_.push_back(
            platform::StartRoutine(&framework::UpdateManager::Instance(), ClearProductLater()));
    }
    BeginPayWait();
    IapManager::NewOrderInfoByGameStatic(productID, ext);
}

platform::Routine IIap::ClearProductLater() {
    co_await platform::WaitForSecondsRealtime{kSubscriptionClearSeconds};
    currProductId.clear();
}

void IIap::BeginPayWait() {
    if (useFrameworkLoading)
        ui::ConfirmTips::ShowLoadingUI();
    else
        ShowWaitLodingUI();
    StartPayTimeout();
}

void IIap::StartPayTimeout() {
    isWaitingPay = true;
    payWaitStartTime = platform::Time::unscaledTime();
    platform::Log::Info("开始检测超时：True");
    platform::Log::Info("weekTime：" + platform::Value(payWaitStartTime).ToString());
}

void IIap::EndPayWait() {
    if (useFrameworkLoading)
        ui::ConfirmTips::CloseLoadingUI();
    else
        CloseWaitLodingUI();
    isWaitingPay = false;
    ui::ConfirmTips::CloseConfirm();
}

void IIap::ClearOrder() {
    currProductId.clear();
    currOrderId.clear();
}

// Payment answers.

void IIap::OnOrderStarted(const std::string& orderId) {
    currOrderId = orderId;
}

void IIap::OnOrderStartFailed() {
    EndPayWait();
    ClearOrder();
}

void IIap::OnPlatformPaySucceeded(const std::string& orderId) {
    if (orderId.empty() || orderId != currOrderId) {
        platform::Log::Info("订单号异常:orderId=[" + orderId + "]  currOrderId=[" + currOrderId + "]");
        return;
    }
    if (IsUserServer) {
        ServerOrderInfo info;
        info.orderNo = orderId;
        info.gameId = std::to_string(framework::AppSetting::GameId);
        info.gameChannel = IapManager::GetMarketType();
        info.productId = currProductId;
        info.productPrice = kServerOrderPrice;
        info.commdityChannel = static_cast<std::int32_t>(CommdityChannel::Buy);
        SendOrderServer(info);
        return;
    }
    EndPayWait();
    if (TrySendProduct(currProductId))
        FinishPurchase(orderId);
    else
        framework::CLog::Error("发送道具失败:" + currProductId);
}

void IIap::FinishPurchase(const std::string& orderId) {
    SDKToolManager::ShowToast(ui::GameFrameWorkLang::Get(LangKey::IapBuySuc));
    IapManager::BuySuccessCallBackFormUserStatic(orderId);
    ClearOrder();
    ProductBuyOver(true);
}

void IIap::OnPlatformPayFailed(const std::string& /*orderId*/, const std::string& /*errorMsg*/) {
    EndPayWait();
    ClearOrder();
    ProductBuyOver(false);
}

void IIap::ReceiveServerBuyResult(const std::string& orderId, CommdityChannel /*channel*/, int code) {
    EndPayWait();
    if (code == 0)
        FinishPurchase(orderId);
    else
        framework::CLog::Log("服务器验单失败，道具未发送");
}

// The tick.

void IIap::UpdateOrders() {
    if (!isSupportPay || !isInitialized) return;
    const float now = platform::Time::time();
    if (now - lastFixOrdersTime > UpdateFixOrdersTimes) {
        lastFixOrdersTime = now;
        IapManager::GetFixOrdersByPlatStatic();
    }
    if (now - lastFailedOrdersTime > UpdateFailedOrdersTimes) {
        lastFailedOrdersTime = now;
        IapManager::GetFailedOrdersByPlatStatic();
    }
    if (!isWaitingPay || platform::Time::unscaledTime() - payWaitStartTime < kPayTimeoutSeconds) return;
    isWaitingPay = false;
    const std::weak_ptr<IIap*> self = self_;
    ui::ConfirmTips::ShowConfirm(
        ui::GameFrameWorkLang::Get(LangKey::TimeOutTipes),
        [self] {
            if (const auto procedure = self.lock()) (*procedure)->StartPayTimeout();
        },
        [self] {
            if (const auto procedure = self.lock()) (*procedure)->EndPayWait();
        });
}

// Abnormal orders: the native side repaired them (fix orders) or never heard that they were delivered
// (failed orders). An order is confirmed only once its product is granted, so that a paid order whose grant
// failed comes back at the next poll instead of being lost.
void IIap::HandleAbnormalOrders(bool isFixOrders, std::vector<PlatformOrder> orders) {
    if (framework::AppSetting::IsGameColletion()) {
        std::erase_if(orders, [this](const PlatformOrder& order) {
            if (FindProductByProductId(order.productID)) return false;
            framework::CLog::Log("IAP:不需要本玩法处理：productID=" + order.productID + " ");
            framework::CLog::Log("IAP:移除非本玩法处理的订单：productID=" + order.productID + " ");
            return true;
        });
    }
    if (orders.empty()) {
        framework::CLog::Log("IAP:没有需要处理的订单");
        return;
    }
    framework::CLog::Log("IAP:异常订单处理：isFixOrders=" + std::string(isFixOrders ? "True" : "False") +
                         " 订单个数=" + std::to_string(orders.size()));
    const auto owesProduct = [isFixOrders](const PlatformOrder& order) {
        return isFixOrders || (order.orderStats == "1" && order.clientStatus == "0");
    };
    std::vector<std::string> productIds;
    for (const auto& order : orders)
        if (owesProduct(order)) productIds.push_back(order.productID);
    GrantFailures failures;
    if (!productIds.empty()) failures = isFixOrders ? OnFixOrders(productIds) : OnFailedOrders(productIds);
    for (const auto& order : orders) {
        if (owesProduct(order) && failures.contains(order.productID)) {
            framework::CLog::Error("IAP:道具发放失败，订单暂不确认：orderId=[" + order.orderId +
                                   "] productID=[" + order.productID + "]");
            continue;
        }
        if (isFixOrders)
            IapManager::FixOrderResultByPlatStatic(order.orderId, "1", "");
        else if (order.orderStats == "1")
            IapManager::BuySuccessCallBackFormUserStatic(order.orderId);
    }
}

// Restores.

void IIap::RestoreProducts(const std::vector<PlatformOrder>& orders) {
    EndPayWait();
    if (orders.empty()) return;
    std::vector<std::string> productIds;
    for (const auto& order : orders) {
        framework::CLog::Log("IAP: 恢复商品:data=[" + order.productID + "]");
        productIds.push_back(order.productID);
    }
    OnRestoreOrders(productIds);
    SDKToolManager::ShowToast(ui::GameFrameWorkLang::Get(LangKey::IapRestoreSuc));
}

void IIap::StartRestore() {
    if (!isSupportPay || !isInitialized) return;
    IapManager::StartRestoreStatic();
    BeginPayWait();
}

// Subscriptions.

void IIap::QuerySubscription(const std::string& gameKey) {
    if (!isInitialized) return;
    framework::CLog::Log("IAP:发起订阅商品查询：GameKey=[" + gameKey + "]");
    const ProductData* row = FindProductByGameKey(gameKey);
    if (!row) {
        framework::CLog::Log("IAP:未找到对应商品配置：GameKey=[" + gameKey + "]");
        return;
    }
    if (row->productType != IapDefine::subscription) {
        framework::CLog::Log("IAP:该商品不是订阅类型：GameKey=[" + gameKey + "]");
        return;
    }
    IapManager::GetSubscriptionResultStatic(row->productID, productKey);
}

void IIap::OnSubscriptionStatus(const std::string& productID, const std::string& status,
                                const std::string& expiresDate) {
    const int state = status == "1" ? 1 : status == "2" ? 2 : 0;
    OnSubscriptionResult(productID, state, expiresDate);
}

// Reporting.

void IIap::ReportPayShow(const std::vector<std::string>* gameKeys) {
    if (!gameKeys) {
        framework::CLog::Log("IAP:Payshow上报时，Gamekey集合为null");
        return;
    }
    std::vector<std::string> productIds;
    for (const auto& key : *gameKeys) {
        framework::CLog::Log("IAP:PayShow检查Gamekeys[" + key + "]");
        if (const ProductData* row = FindProductByGameKey(key))
            productIds.push_back(row->productID);
        else
            framework::CLog::Log("IAP:Payshow上报时,商品配置表未包含GameKey=[" + key + "]");
    }
    ReportManager* report = ReportManager::Instance();
    ReportManager::Records records;
    for (const auto& id : productIds) {
        framework::CLog::Log("IAP:准备上报[" + id + "]");
        // A new record per product, from the manager, so that each carries the game's name.
        auto record =
            report ? report->GetNewReportJsonData<pay_show>(true, true) : std::make_shared<pay_show>();
        record->sku = id;
        records.push_back(std::move(record));
    }
    if (report) report->NewReportPayShow(&records);
}

}  // namespace sdk
