/*
 * Passes the purchase callbacks straight on to the game's virtual methods and records nothing of
 * what was granted. Orders and restores go on as whole lists, and since those methods return
 * nothing, the answer to the caller is that no grant failed. The two lookups at the end match a
 * game key to its store id through dicProductConfigs.
 */
#include "sdk/IapProcedureBase.h"

#include "framework/CLog.h"
#include "sdk/IapDefine.h"

namespace sdk {

// The product id goes on as given, without a lookup in the table, so a caller that holds a game
// key has to translate it first, for example with GetCurrProductId.
void IapProcedureBase::RequestBuyProduct(const std::string& productID, bool isSubscription,
                                         const std::string& ext, bool testIsSucceed,
                                         bool /*hasUnFinishOrder*/) {
    StartBuyProduct(productID, isSubscription ? IapDefine::subscription : IapDefine::Consumable, ext,
                    testIsSucceed);
}

// The game's grant cannot fail as far as this procedure knows.
bool IapProcedureBase::TrySendProduct(const std::string& productID) {
    SendProduct(productID);
    return true;
}

IIap::GrantFailures IapProcedureBase::OnFixOrders(const std::vector<std::string>& productIds) {
    SendFixOrdersProduct(productIds);
    return {};
}

IIap::GrantFailures IapProcedureBase::OnFailedOrders(const std::vector<std::string>& productIds) {
    SendFailedOrdersProduct(productIds);
    return {};
}

void IapProcedureBase::OnRestoreOrders(const std::vector<std::string>& productIds) {
    SendRestoreOrdersProduct(productIds);
}

void IapProcedureBase::OnSubscriptionResult(const std::string& productID, int status,
                                            const std::string& expiresDate) {
    SubscriptionResult(productID, status, expiresDate);
}

bool IapProcedureBase::CheckProductId(const std::string& gameKey, const std::string& productID) const {
    // Without a table the answer is a silent false, while a missing row is also logged; neither
    // can be told from a real mismatch by the result.
    if (dicProductConfigs.empty()) return false;
    const ProductData* row = FindProductByGameKey(gameKey);
    if (!row) {
        framework::CLog::Log("CheckProductId错误,未找到GameKey[" + gameKey + "]");
        return false;
    }
    return row->productID == productID;
}

std::string IapProcedureBase::GetCurrProductId(const std::string& gameKey) {
    if (dicProductConfigs.empty()) return "";
    const ProductData* row = FindProductByGameKey(gameKey);
    if (!row) {
        framework::CLog::Log("GetCurrProductId错误,未找到GameKey[" + gameKey + "]");
        return "";
    }
    return row->productID;
}

}  // namespace sdk
