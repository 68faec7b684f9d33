#pragma once

#include <string>

namespace ui {

// A localised text or image on screen: it holds a key and shows the key's content in the current language.
// The UI module refreshes every such component after a change of language.
class IUILang {
public:
    virtual ~IUILang() = default;

    virtual std::string Key() const = 0;
    virtual void SetKey(const std::string& key) = 0;
    virtual std::string Value() const = 0;
    virtual void SetValue(const std::string& value) = 0;
    // Shows the key's content in the current language again.
    virtual void Refresh() = 0;
};

}  // namespace ui
