#include "sdk/FrameworkLangText.h"

namespace sdk {

std::string FrameworkLangText(const std::string& key) {
    return key;
}

}  // namespace sdk
