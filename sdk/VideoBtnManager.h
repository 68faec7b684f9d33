#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "sdk/VideoBtnData.h"

namespace sdk {

// The video-button table, read from the configuration package on first use and kept until the next SDK
// initialisation invalidates it.
class VideoBtnManager {
public:
    using Table = std::map<std::int32_t, VideoBtnData>;

    // The row of the id, or none; the table is read first when it is not loaded.
    static std::optional<VideoBtnData> GetVideoBtnData(std::int32_t id);
    static void SetVideoBtnData(Table table);
    // The next lookup reads the table again.
    static void InvalidateVideoBtnData() { isLoaded_ = false; }
    static bool IsLoaded() { return isLoaded_; }

private:
    static void LoadVideoBtnData();

    static inline bool isLoaded_ = false;
    static inline Table table_;
};

}  // namespace sdk
