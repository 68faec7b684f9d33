/*
 * Looks up the row for a key in LangModule and hands its first two strings to
 * UIExtension::SetSprite for the Image on the same object. Awake and Refresh go through
 * SetSpriteOfAtlas, which skips a row whose second string is empty, while SetKey goes straight to
 * SetSprite.
 */
#include "ui/MLangImage.h"

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "platform/Color.h"
#include "platform/ComponentRegistry.h"
#include "ui/LangModule.h"
#include "ui/UIExtension.h"

QUELLMOOR_COMPONENT("Quellmoor.MLangImage", ui::MLangImage, platform::Behaviour)

namespace ui {

void MLangImage::Awake() {
    target_ = GetComponent<platform::Image>();
    SetSpriteOfAtlas(Entry(key));
}

void MLangImage::SetKey(const std::string& newKey) {
    if (newKey == key) return;
    key = newKey;
    // Until Awake or Target has found the image, only the key is stored; Awake then looks up
    // whatever key is current.
    if (target_) SetSprite(Entry(key));
}

void MLangImage::Refresh() {
    const auto& entry = Entry(key);
    framework::CLog::LogByColor(platform::Color::Red(),
                                "str0:" + (entry.empty() ? std::string() : entry[0]) +
                                    " str1:" + (entry.size() < 2 ? std::string() : entry[1]));
    SetSpriteOfAtlas(entry);
}

platform::Image* MLangImage::Target() {
    if (!target_) target_ = GetComponent<platform::Image>();
    return target_.get();
}

const std::vector<std::string>& MLangImage::Entry(const std::string& imageKey) {
    return framework::GameFrameEntry::GetModule<LangModule>().GetImageData(imageKey);
}

void MLangImage::SetSpriteOfAtlas(const std::vector<std::string>& entry) {
    // The size test comes first, so entry[1] is not read from a shorter row; a skipped row leaves
    // the current sprite showing.
    if (entry.size() >= 2 && !entry[1].empty()) SetSprite(entry);
}

void MLangImage::SetSprite(const std::vector<std::string>& entry) {
    // A row of fewer than two names (a malformed table) names no sprite.
    if (!target_ || entry.size() < 2) return;
    UIExtension::SetSprite(target_.get(), entry[0], entry[1], autoSetSize);
}

}  // namespace ui
