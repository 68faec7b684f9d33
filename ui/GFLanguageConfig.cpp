/*
 * Fills one text-table row from a JSON object, keeping an absent language apart from an empty
 * text.
 */
#include "ui/GFLanguageConfig.h"

#include <nlohmann/json.hpp>

namespace ui {
namespace {

void ReadText(const nlohmann::json& json, const char* name, std::optional<std::string>& text) {
    const auto it = json.find(name);
    // Leaves the field unset, whereas "" is stored as a text that is present but empty.
    if (it == json.end() || it->is_null()) return;
    text = it->get<std::string>();
}

}  // namespace

void from_json(const nlohmann::json& json, GFLanguageConfig& row) {
    // A missing id becomes the empty string, but an id written as null raises, because value()
    // falls back only for absent names.
    row.id = json.value("id", std::string());
    ReadText(json, "zh_cn", row.zh_cn);
    ReadText(json, "zh_tw", row.zh_tw);
    ReadText(json, "en", row.en);
    ReadText(json, "ja", row.ja);
    ReadText(json, "ko", row.ko);
    ReadText(json, "ru", row.ru);
    ReadText(json, "sp", row.sp);
    ReadText(json, "fr", row.fr);
    ReadText(json, "po", row.po);
    ReadText(json, "ge", row.ge);
    ReadText(json, "ar", row.ar);
    ReadText(json, "it", row.it);
    ReadText(json, "ma", row.ma);
    ReadText(json, "vi", row.vi);
    ReadText(json, "In", row.In);
}

}  // namespace ui
