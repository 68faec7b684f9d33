#pragma once

#include <string>

#include "platform/Rect.h"

namespace platform {
class Transform;
}

namespace sdk {

// The health notice the application-user manager creates from the built-in resources and drives.
class IAntiAddiction {
public:
    virtual ~IAntiAddiction() = default;
    virtual void InitAntiAddiction(platform::Transform* parent, const platform::Rect& UIrect, bool isTop,
                                   float OffsetY) = 0;
    virtual void ShowAntiAddiction(const std::string& ContentCorlor, const std::string& txtContent) = 0;
    virtual void CloseAntiAddiction() = 0;
};

}  // namespace sdk
