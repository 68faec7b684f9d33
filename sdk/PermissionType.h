#pragma once

#include <cstdint>
#include <string>

namespace sdk {

enum class PermissionType : std::int32_t { Push = 0, IDFA = 1 };

// The type's name; the number for a value outside the enumeration.
std::string EnumName(PermissionType type);

struct PermissionPriority {
    static constexpr int PushPriority = 10;
    static constexpr int IDFAPriority = 20;
};

}  // namespace sdk
