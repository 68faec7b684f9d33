/*
 * Turns text with bold, italic, size and colour tags into runs of uniform style. Tokenise splits
 * the text into literals and well-formed tags, Match marks the tags that pair up, and Parse walks
 * the tokens with a stack of open styles. Anything malformed or unpaired is kept as visible text,
 * so raw holds the exact source characters of every token.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace platform {
namespace {

enum class TagKind { Bold, Italic, Size, Color };

struct Token {
    std::string raw;  // what it shows as when it is not a tag
    bool isTag = false;
    bool closing = false;
    TagKind kind = TagKind::Bold;
    int size = 0;
    Color32 color;
    bool matched = false;
};

// Expects text[at] to be the opening bracket and reads up to the next closing one. An empty result
// means the characters are not a tag, and the caller treats the bracket as ordinary text.
std::optional<Token> ReadTag(const std::string& text, std::size_t at) {
    const auto end = text.find('>', at);
    if (end == std::string::npos) return std::nullopt;
    const std::string inside = text.substr(at + 1, end - at - 1);
    Token token;
    token.raw = text.substr(at, end - at + 1);
    token.isTag = true;
    if (!inside.empty() && inside[0] == '/') {
        token.closing = true;
        const std::string name = inside.substr(1);
        if (name == "b")
            token.kind = TagKind::Bold;
        else if (name == "i")
            token.kind = TagKind::Italic;
        else if (name == "size")
            token.kind = TagKind::Size;
        else if (name == "color")
            token.kind = TagKind::Color;
        else
            return std::nullopt;
        return token;
    }
    if (inside == "b") {
        token.kind = TagKind::Bold;
        return token;
    }
    if (inside == "i") {
        token.kind = TagKind::Italic;
        return token;
    }
    const auto equals = inside.find('=');
    if (equals == std::string::npos) return std::nullopt;
    const std::string name = inside.substr(0, equals);
    std::string value = inside.substr(equals + 1);
    // Strips one pair of matching quotes; the length check keeps a lone quote from counting as
    // both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (name == "size") {
        int size = 0;
        const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must fill the whole value and be positive, so "12px", "0" and "-3" all leave
        // the tag as text.
        if (ec != std::errc() || ptr != value.data() + value.size() || size <= 0) return std::nullopt;
        token.kind = TagKind::Size;
        token.size = size;
        return token;
    }
    if (name == "color") {
        const auto colour = RichText::ParseColor(value);
        if (!colour) return std::nullopt;
        token.kind = TagKind::Color;
        token.color = *colour;
        return token;
    }
    return std::nullopt;
}

std::vector<Token> Tokenise(const std::string& text) {
    std::vector<Token> tokens;
    std::string literal;
    // Ends the pending literal before a tag is added, so tokens stay in source order; empty
    // literals produce no token.
    auto flush = [&] {
        if (literal.empty()) return;
        Token token;
        token.raw = std::move(literal);
        tokens.push_back(std::move(token));
        literal.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (auto tag = ReadTag(text, i)) {
                flush();
                i += tag->raw.size();
                tokens.push_back(std::move(*tag));
                continue;
            }
        }
        // A rejected bracket advances by one character only, so a real tag further on is still
        // found: in "a < b <b>x" the first bracket fails on " b <b", yet the later <b> is read.
        literal += text[i++];
    }
    flush();
    return tokens;
}

// Pairs every closing tag with the innermost open tag when they are of one kind; the rest stay text.
void Match(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (!t.isTag) continue;
        if (!t.closing) {
            open.push_back(i);
            continue;
        }
        // A closing tag of another kind does not disturb the stack. In "<b><i>x</b></i>" the </b>
        // meets the open i and stays text, </i> then pairs, and <b> is never matched, so the
        // result is "<b>" followed by an italic "x</b>".
        if (open.empty() || tokens[open.back()].kind != t.kind) continue;
        tokens[open.back()].matched = true;
        t.matched = true;
        open.pop_back();
    }
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Accepts # with six or eight hex digits in either case, or one of the listed names in exact lower
// case. Everything else, the empty string included, gives no colour.
std::optional<Color32> RichText::ParseColor(const std::string& value) {
    if (!value.empty() && value[0] == '#') {
        if (value.size() != 7 && value.size() != 9) return std::nullopt;
        std::uint8_t channels[4] = {0, 0, 0, 255};
        // Runs three or four times depending on length, so six digits keep the alpha of 255:
        // "#ff8000" becomes 255, 128, 0, 255.
        for (std::size_t c = 0; c < (value.size() - 1) / 2; ++c) {
            const int high = Hex(value[1 + 2 * c]);
            const int low = Hex(value[2 + 2 * c]);
            if (high < 0 || low < 0) return std::nullopt;
            channels[c] = static_cast<std::uint8_t>(high * 16 + low);
        }
        return Color32{channels[0], channels[1], channels[2], channels[3]};
    }
    static const std::pair<const char*, Color32> names[] = {
        {"aqua", {0, 255, 255, 255}},        {"black", {0, 0, 0, 255}},      {"blue", {0, 0, 255, 255}},
        {"brown", {165, 42, 42, 255}},       {"cyan", {0, 255, 255, 255}},   {"darkblue", {0, 0, 160, 255}},
        {"fuchsia", {255, 0, 255, 255}},     {"green", {0, 128, 0, 255}},    {"grey", {128, 128, 128, 255}},
        {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},     {"magenta", {255, 0, 255, 255}},
        {"maroon", {128, 0, 0, 255}},        {"navy", {0, 0, 128, 255}},     {"olive", {128, 128, 0, 255}},
        {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}}, {"red", {255, 0, 0, 255}},
        {"silver", {192, 192, 192, 255}},    {"teal", {0, 128, 128, 255}},   {"white", {255, 255, 255, 255}},
        {"yellow", {255, 255, 0, 255}}};
    for (const auto& [name, colour] : names)
        if (value == name) return colour;
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(const std::string& text, bool rich) {
    // With rich off, tags are not interpreted and the whole text becomes one run with default
    // style; empty text gives no runs.
    if (!rich) {
        if (text.empty()) return {};
        TextRun run;
        run.text = text;
        return {run};
    }
    std::vector<Token> tokens = Tokenise(text);
    Match(tokens);
    std::vector<TextRun> runs;
    // These point into tokens, which must therefore not grow or be reordered while the loop below
    // runs.
    std::vector<const Token*> styles;  // the matched open tags in force
    auto style = [&] {
        TextRun run;
        // Goes from the outermost tag to the innermost, so the inner value wins: size 30 inside
        // size 20 yields 30, and 20 returns once the inner tag closes.
        for (const Token* t : styles) {
            switch (t->kind) {
                case TagKind::Bold:
                    run.bold = true;
                    break;
                case TagKind::Italic:
                    run.italic = true;
                    break;
                case TagKind::Size:
                    run.size = t->size;
                    break;
                case TagKind::Color:
                    run.color = t->color;
                    break;
            }
        }
        return run;
    };
    auto append = [&](const std::string& piece) {
        TextRun run = style();
        if (!runs.empty()) {
            TextRun& last = runs.back();
            // Text of equal style joins the previous run, so "a<b></b>c" gives a single run "ac"
            // and an unmatched tag does not split its surroundings.
            if (last.bold == run.bold && last.italic == run.italic && last.size == run.size &&
                last.color == run.color) {
                last.text += piece;
                return;
            }
        }
        run.text = piece;
        runs.push_back(std::move(run));
    };
    for (const Token& t : tokens) {
        if (t.isTag && t.matched) {
            if (t.closing) {
                // Match pairs tags strictly by nesting, so the top of the stack is this closing
                // tag's own partner and the stack cannot be empty here.
                styles.pop_back();
            } else {
                styles.push_back(&t);
            }
            continue;
        }
        append(t.raw);
    }
    return runs;
}

std::string RichText::Strip(const std::string& text) {
    std::string plain;
    // Uses the same runs as Parse, so a tag that found no partner remains in the result as literal
    // characters.
    for (const TextRun& run : Parse(text)) plain += run.text;
    return plain;
}

}  // namespace platform
