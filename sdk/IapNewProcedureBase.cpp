/*
 * Keeps the list of owned non-consumable products and subscriptions for a store procedure, and
 * uses it to decide which purchases and restores to start. Paid, repaired and restored products
 * all pass through ReceiveProduct, which finds the table row and acts on its type. A subscription
 * is only queried there; it becomes owned when the answer reaches OnSubscriptionResult. The list
 * does not exist until LoadProductConfig or a first AddCommodity makes it, and adding, renewing or
 * removing a record saves the whole list.
 */
#include "sdk/IapNewProcedureBase.h"

#include <algorithm>

#include "framework/CLog.h"
#include "sdk/FrameworkLangText.h"
#include "sdk/IapDefine.h"
#include "sdk/IapManager.h"
#include "sdk/SDKExtension.h"
#include "sdk/SDKToolManager.h"
#include "sdk/Util.h"
#include "ui/GameFrameWorkLang.h"

namespace sdk {
namespace {

// The owned record of a key in the list, or none.
template <class List>
auto* FindIn(List& list, const std::string& gameKey) {
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const Commodity& c) { return c.GameKey == gameKey; });
    // A pointer into the vector, which holds only until the list is next added to, erased from or
    // reloaded.
    return it == list.end() ? nullptr : &*it;
}

std::string RowText(const ProductData& row) {
    return "GameKey=" + row.GameKey + ",productID=" + row.productID + ",productType=" + row.productType +
           ",GameName=" + row.GameName;
}

}  // namespace

void IapNewProcedureBase::LoadProductConfig(const std::optional<std::string>& bytes) {
    IIap::LoadProductConfig(bytes);
    // emplace() drops what was in the list and leaves it present even when nothing was stored,
    // which ends the warning in HaveCommodity.
    localCommodities.emplace();
    for (auto& commodity : Util::ReadCommodityInfo()) {
        // The first record of a key wins: of two stored records for one key with states 2 and 1 in
        // that order, state 2 stays.
        if (FindCommodity(commodity.GameKey)) {
            framework::CLog::Warning("IAP:本地非消耗性道具存储异常，重复的商品GameKey：[" +
                                     commodity.GameKey + "]");
            continue;
        }
        localCommodities->push_back(std::move(commodity));
    }
    isDesignMode = !framework::SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false);
}

// Buying and restoring.

void IapNewProcedureBase::RequestBuyProduct(const std::string& gameKey, const std::string& ext,
                                            bool testIsSucceed, bool /*hasUnFinishOrder*/) {
    const ProductData* row = FindProductByGameKey(gameKey);
    if (!row) {
        framework::CLog::Log("IAP:请检查商品配置表，商品配置表未包含GameKey=[" + gameKey + "]");
        return;
    }
    // Outside design mode a product that is not consumable can be bought only while unowned: type
    // "0" with an owned key goes to the toast, while type "1" goes on to StartBuyProduct every
    // time.
    if (isDesignMode || row->productType == IapDefine::Consumable || !HaveCommodity(gameKey)) {
        // The copy keeps the strings valid during StartBuyProduct, which takes them by reference,
        // even if the table changes meanwhile.
        const ProductData product = *row;
        StartBuyProduct(product.productID, product.productType, ext, testIsSucceed);
        return;
    }
    SDKToolManager::ShowToast(FrameworkLangText("Iap.AlreadyBuy"));
}

void IapNewProcedureBase::RequestRestoreBuy() {
    if (isDesignMode) {
        StartRestore();
        return;
    }
    // One own-game row that is unowned and not consumable is enough to start the platform restore,
    // and the return keeps it to one start. Consumables are passed over because no grant here puts
    // them in the owned list.
    for (const auto& row : dicProductConfigs) {
        if (row.productType == IapDefine::Consumable || !IsOwnGame(row)) continue;
        if (!HaveCommodity(row.GameKey)) {
            StartRestore();
            return;
        }
    }
    SDKToolManager::ShowToast(
        ui::GameFrameWorkLang::Get(ui::GameFrameWorkLang::GameFrameWorkLangKey::IapRestoreSuc));
}

void IapNewProcedureBase::RequestCheckAllSubscription() {
    if (!localCommodities) return;
    // The keys are copied out before the first query, so a change to localCommodities during a
    // query cannot break the loop.
    std::vector<std::string> subscriptions;
    for (const auto& commodity : *localCommodities)
        if (commodity.productType == IapDefine::subscription) subscriptions.push_back(commodity.GameKey);
    for (const auto& gameKey : subscriptions) QuerySubscription(gameKey);
}

// Granting.

bool IapNewProcedureBase::TrySendProduct(const std::string& productID) {
    return ReceiveProduct(productID, CommdityChannel::Buy);
}

IIap::GrantFailures IapNewProcedureBase::OnFixOrders(const std::vector<std::string>& productIds) {
    return ReceiveProducts(productIds, CommdityChannel::FixOrders);
}

IIap::GrantFailures IapNewProcedureBase::OnFailedOrders(const std::vector<std::string>& productIds) {
    return ReceiveProducts(productIds, CommdityChannel::FailedOrders);
}

void IapNewProcedureBase::OnRestoreOrders(const std::vector<std::string>& productIds) {
    ReceiveProducts(productIds, CommdityChannel::RestoreOrders);
}

IIap::GrantFailures IapNewProcedureBase::ReceiveProducts(const std::vector<std::string>& productIds,
                                                         CommdityChannel channel) {
    GrantFailures failures;
    // One failure does not stop the rest. An id listed twice is tried twice but appears at most
    // once in the set.
    for (const auto& productId : productIds)
        if (!ReceiveProduct(productId, channel)) failures.insert(productId);
    return failures;
}

bool IapNewProcedureBase::ReceiveProduct(const std::string& productID, CommdityChannel channel) {
    const std::string channelName(EnumName(channel));
    if (productID.empty())
        framework::CLog::Log("IAP:异常。productID为空 commdityChannel=[" + channelName + "]");
    const ProductData* found = FindProductByProductId(productID);
    if (!found) {
        framework::CLog::Log("IAP:购买失败。请检查内购配置表，productID=[" + productID +
                             "] 未找到相应的Gameky commdityChannel=[" + channelName + "]");
        return false;
    }
    // A copy: the game's grant may change the table (a game exit empties it).
    const ProductData row = *found;
    framework::CLog::Log("IAP:获得商品,productID=[" + productID + "] productData=[" + RowText(row) + "]");
    framework::CLog::Log("IAP: productType:" + row.productType + " GameKey:" + row.GameKey);
    if (row.productType == IapDefine::Consumable) {
        ReceiveConsumableCommodity(channel, {row.GameKey});
    } else if (row.productType == IapDefine::NoConsumable) {
        // An owned key is not added again, yet both state calls below still run, so a repeated
        // grant reports the state again.
        if (!HaveCommodity(row.GameKey)) {
            framework::CLog::Log("IAP:新增非消耗性道具：" + row.GameKey);
            AddCommodity(row.GameKey, IapDefine::NoConsumable, 2, "");
        }
        ReshNonConsumableState(row.GameKey);
        ReshNonConsumableState(row.GameKey, 1);
    } else if (row.productType == IapDefine::subscription) {
        // Nothing is recorded yet, as the expiry date comes only with the answer to this query.
        // The true returned below means that the row was found, not that the subscription is
        // active.
        IapManager::GetSubscriptionResultStatic(productID, productKey);
    }
    return true;
}

void IapNewProcedureBase::ReshNonConsumableState(const std::string& /*gameKey*/, int /*state*/) {}

// Subscriptions.

void IapNewProcedureBase::OnSubscriptionResult(const std::string& productID, int status,
                                               const std::string& expiresDate) {
    const ProductData* found = FindProductByProductId(productID);
    if (!found) {
        framework::CLog::Log("IAP:订阅查询失败。请检查内购配置表，productID=[" + productID +
                             "] 未找到相应的Gameky");
        return;
    }
    // Copied because found points into the product table, which may change during the calls below.
    const std::string gameKey = found->GameKey;
    // Status 1 for an unowned key adds a record with type "2", state 1 and the expiry date; for an
    // owned key it renews state and date in place. A later status 2 removes the record, and any
    // other status changes and reports nothing.
    if (status == 1) {
        if (Commodity* owned = FindCommodity(gameKey)) {
            owned->state = 1;
            owned->dataTime = expiresDate;
            SaveCommodities();
        } else {
            AddCommodity(gameKey, IapDefine::subscription, 1, expiresDate);
        }
    } else if (status == 2) {
        RemoveCommodity(gameKey);
    } else {
        return;
    }
    ReshNonConsumableState(gameKey);
    ReshNonConsumableState(gameKey, status);
}

// The owned products.

bool IapNewProcedureBase::HaveCommodity(const std::string& gameKey) const {
    if (!localCommodities) {
        framework::CLog::Warning("IAP:本地非消耗性道具集合为null");
        return false;
    }
    return FindCommodity(gameKey) != nullptr;
}

bool IapNewProcedureBase::TryGetCommodity(const std::string& gameKey, Commodity& commodity) const {
    const Commodity* owned = FindCommodity(gameKey);
    if (!owned) return false;
    commodity = *owned;
    return true;
}

void IapNewProcedureBase::AddCommodity(const std::string& gameKey, const std::string& productType, int state,
                                       const std::string& time) {
    if (!localCommodities) localCommodities.emplace();
    // A duplicate add keeps the stored state and time, so a renewal has to edit the record itself,
    // as OnSubscriptionResult does.
    if (FindCommodity(gameKey)) {
        framework::CLog::Warning("IAP:非消耗性道具重复添加GameKey：[" + gameKey + "]");
        return;
    }
    localCommodities->push_back({gameKey, productType, state, time});
    SaveCommodities();
}

void IapNewProcedureBase::RemoveCommodity(const std::string& gameKey) {
    // A null result also covers a missing list, so the dereference below needs no check of its
    // own, and an absent key causes no save.
    if (!FindCommodity(gameKey)) return;
    std::erase_if(*localCommodities, [&](const Commodity& c) { return c.GameKey == gameKey; });
    SaveCommodities();
}

Commodity* IapNewProcedureBase::FindCommodity(const std::string& gameKey) {
    return localCommodities ? FindIn(*localCommodities, gameKey) : nullptr;
}

const Commodity* IapNewProcedureBase::FindCommodity(const std::string& gameKey) const {
    return localCommodities ? FindIn(*localCommodities, gameKey) : nullptr;
}

void IapNewProcedureBase::SaveCommodities() const {
    // The whole list is written each time, and a missing list is written as an empty one.
    Util::SaveCommodityInfo(localCommodities.value_or(std::vector<Commodity>{}));
}

}  // namespace sdk
