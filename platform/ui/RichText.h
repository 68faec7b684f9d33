#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Color32.h"

namespace platform {

// A stretch of text in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    int size = 0;                  // 0: the text's own size
    std::optional<Color32> color;  // none: the text's own colour

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Rich-text markup: <b>, <i>, <size=N> and <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>, closed by
// </b>, </i>, </size>, </color> and nested in any depth. A tag that is not one of these, a value that does
// not parse, an opening tag never closed and a closing tag that does not close the innermost open tag are
// shown as text.
class RichText {
public:
    // Runs in order; adjacent runs differ in style. Without rich text the whole text is one run.
    static std::vector<TextRun> Parse(const std::string& text, bool rich = true);
    // The text without its markup.
    static std::string Strip(const std::string& text);
    // "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
    static std::optional<Color32> ParseColor(const std::string& value);
};

}  // namespace platform
