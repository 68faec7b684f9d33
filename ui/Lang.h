#pragma once

#include <string>

#include "ui/ELangType.h"

namespace ui {

// One text key, read in the current language when asked.
class Lang {
public:
    Lang() = default;
    explicit Lang(std::string textKey) : key(std::move(textKey)) {}

    std::string key;

    // The key's text with the line-break rule.
    std::string Value() const;
    // The key's text in that language, as stored.
    std::string GetValue(ELangType type) const;
};

}  // namespace ui
