#include "sdk/FrameworkLangText.h"

#include "ui/GameFrameWorkLang.h"

namespace sdk {

std::string FrameworkLangText(const std::string& key) {
    return ui::GameFrameWorkLang::Get(key).value_or(std::string());
}

}  // namespace sdk
