#pragma once

#include <string>

namespace sdk {

// Base of the attribution records: written whole by the platform's JSON writer (every declared field, att
// among them), so a derived record declares its fields with QUELLMOOR_FIELDS, att included.
class AFReportBaseData {
public:
    virtual ~AFReportBaseData() = default;
    virtual std::string GetEventKey() const = 0;

    bool att = false;
};

}  // namespace sdk
