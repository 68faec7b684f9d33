#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Record.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "ui/IUILang.h"

namespace ui {

// An image element's localised sprite: the image table names, per language, a sprite and its atlas for the
// key; the sprite is set when the object first becomes active, at every refresh and when the key changes.
class MLangImage : public platform::Behaviour, public IUILang {
public:
    std::string key;
    // Resize the image element to the sprite's own size once it is set.
    bool autoSetSize = true;
    QUELLMOOR_FIELDS(MLangImage, key, autoSetSize)

    void Awake() override;

    std::string Key() const override { return key; }
    // A different key sets its sprite at once, even with an empty atlas name; the current key changes
    // nothing.
    void SetKey(const std::string& newKey) override;
    // Its own storage; nothing reads it.
    std::string Value() const override { return value_; }
    void SetValue(const std::string& value) override { value_ = value; }
    void Refresh() override;

    // The image element, looked up (and kept) while still unknown.
    platform::Image* Target();

private:
    static const std::vector<std::string>& Entry(const std::string& imageKey);
    // The sprite of the entry, when it names one with its atlas.
    void SetSpriteOfAtlas(const std::vector<std::string>& entry);
    void SetSprite(const std::vector<std::string>& entry);

    platform::Ref<platform::Image> target_;
    std::string value_;
};

}  // namespace ui
