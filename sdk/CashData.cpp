/*
 * Finds a guide's counter by linear search and appends a zero one on a miss, so the caller can
 * count through the returned pointer.
 */
#include "sdk/CashData.h"

#include <algorithm>

namespace sdk {

GuideCashData* CashData::GetGuideCashData(std::int32_t guideId, std::vector<GuideCashData>* list) {
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(),
                           [&](const GuideCashData& g) { return g.guideId == guideId; });
    if (it != list->end()) return &*it;
    list->push_back({guideId, 0});
    // An append may move the elements, so pointers from earlier calls must not be kept across it.
    return &list->back();
}

}  // namespace sdk
