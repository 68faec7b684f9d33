#pragma once

#include <string>

#include "sdk/CashData.h"

namespace sdk {

// Keeps the bridge's two records as plain JSON files in the user-data folder: one per game, named after the
// running game, and one shared by every game of the collection.
class CashDataUtility {
public:
    static constexpr const char* CashDataFileName = "CashData.txt";
    static constexpr const char* GlobalCashDataFileName = "GlobalCashData.txt";

    static CashData& SDKCashData() { return cashData_; }
    static GlobalCashData& SDKGlobalCashData() { return globalCashData_; }

    // Replaces each record whose file exists by the file's content; a file that holds no JSON object reads
    // as an empty record, and one that does not parse is kept aside as "<name>.corrupt" first.
    static void LoadCashData();
    static void SaveCashData();
    static void SaveGlobalCashData();

    // "" when the running game's name cannot be part of a file name (it came from outside).
    static std::string CashDataPath();
    static std::string GlobalCashDataPath();

    // Both records empty again (tests, a fresh process).
    static void Reset();

private:
    static inline CashData cashData_;
    static inline GlobalCashData globalCashData_;
};

}  // namespace sdk
