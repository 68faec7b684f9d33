#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Record.h"

namespace sdk {

// How often the reports of one guide were sent.
struct GuideCashData {
    std::int32_t guideId = 0;
    std::int32_t count = 0;

    QUELLMOOR_FIELDS(GuideCashData, guideId, count)
};

// The bridge's own state for one game: guide counters and the remove-ads state (1: adverts removed).
struct CashData {
    std::vector<GuideCashData> StartguideCount;
    // Completed and skipped guides count here alike.
    std::vector<GuideCashData> CompleteguideCount;
    std::vector<std::string> OnceReportKeys;
    std::int32_t RemoveAdsState = 0;

    QUELLMOOR_FIELDS(CashData, StartguideCount, CompleteguideCount, OnceReportKeys, RemoveAdsState)

    // The counter of the guide in the list, appended with count 0 when the list has none; none without a
    // list.
    static GuideCashData* GetGuideCashData(std::int32_t guideId, std::vector<GuideCashData>* list);
};

// What all games of a collection share: the games played on this device, each once in the order first
// played, and the one that started last.
struct GlobalCashData {
    std::vector<std::string> GameIsplayed;
    std::string lastGameName;

    QUELLMOOR_FIELDS(GlobalCashData, GameIsplayed, lastGameName)
};

}  // namespace sdk
