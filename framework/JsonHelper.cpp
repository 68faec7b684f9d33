/*
 * Parses JSON text by recursive descent with one character of look-ahead, current_, shared by all
 * the parse methods. GetJsonData reads the first token and picks the object or array parser;
 * ParseValue and ParseArray then choose by the token for each nested value. A parser starts with
 * its first character already in current_, and nested objects and arrays leave the step past their
 * closing bracket to the caller. A null pointer stands for a JSON null.
 */
#include "framework/JsonHelper.h"

#include <stdexcept>
#include <vector>

#include "framework/InvariantNumber.h"
#include "framework/TextEncoding.h"
#include "platform/AsciiText.h"

namespace framework {
namespace {

// Returns -1 for anything but a hexadecimal digit, which ReadEscape uses to reject an escape.
int HexValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Leaves the depth counter of a nested parse on every way out.
struct DepthGuard {
    int& depth;
    ~DepthGuard() { --depth; }
};

}  // namespace

// The text is held as a view, so its storage must outlive the call. Parsing ends with the root's
// closing bracket; whatever follows is not looked at.
std::unique_ptr<JsonData> JsonHelper::GetJsonData(std::string_view text) {
    text_ = text;
    position_ = 0;
    depth_ = 0;
    current_ = ReadToken();
    if (current_ == '{') return ParseObject();
    if (current_ == '[') return ParseArray();
    return nullptr;
}

int JsonHelper::ReadChar() {
    while (position_ < text_.size()) {
        // The unsigned cast keeps bytes from 0x80 up positive; a signed 0xFF would equal kEnd and
        // end the text early.
        const auto c = static_cast<unsigned char>(text_[position_++]);
        if (c != '\r' && c != '\n') return c;
    }
    return kEnd;
}

int JsonHelper::ReadToken() {
    int c;
    do c = ReadChar();
    while (c == ' ');
    return c;
}

void JsonHelper::Enter() {
    // Depth 512 still passes and 513 throws. Callers create their DepthGuard after this call, so a
    // throw here leaves the counter raised until GetJsonData resets it.
    if (++depth_ > kMaxDepth) throw std::invalid_argument("JSON nesting too deep");
}

std::unique_ptr<JsonData> JsonHelper::ParseObject() {
    Enter();
    DepthGuard guard{depth_};
    auto node = std::make_unique<JsonData>();
    node->SetType("object");
    // On the first pass current_ is still the opening "{", which ReadKey drops. In {"a":1} the key
    // is read up to ":", the value stops before "}", and the ReadToken below then picks up that
    // "}" and ends the loop.
    while (current_ != '}' && position_ < text_.size()) {
        if (current_ == kEnd) break;
        if (current_ != ',') {
            const std::string key(platform::TrimAscii(ReadKey(), " "));
            // An empty object ends here: ReadKey has consumed its "}" and returned no text.
            if (key.empty()) break;
            // A repeated key keeps its first position but takes the later value, and a null value
            // still records the key.
            node->SetValue(JsonData::Key(key), ParseValue());
        }
        current_ = ReadToken();
    }
    return node;
}

// Starts from current_, because the caller has already consumed that character as a token. Plain
// quotes are dropped, while an escaped quote goes through ReadEscape and stays in the key. A ":"
// ends the key even between quotes.
std::string JsonHelper::ReadKey() {
    std::string key;
    for (int c = current_; c != kEnd; c = ReadChar()) {
        if (c == ':' || c == '}') break;
        if (c == '\\') {
            ReadEscape(key);
            continue;
        }
        if (c != '"' && c != '{') key.push_back(static_cast<char>(c));
    }
    return key;
}

std::unique_ptr<JsonData> JsonHelper::ParseValue() {
    current_ = ReadToken();
    if (current_ == '{') return ParseObject();
    if (current_ == '[') return ParseArray();
    return ParseScalar();
}

std::unique_ptr<JsonData> JsonHelper::ParseArray() {
    Enter();
    DepthGuard guard{depth_};
    std::vector<std::unique_ptr<JsonData>> elements;
    while (true) {
        current_ = ReadToken();
        if (current_ == ']' || current_ == kEnd) break;
        // Needed after strings, objects and arrays; number and literal words have already consumed
        // their comma in ReadWord.
        if (current_ == ',') continue;
        std::unique_ptr<JsonData> element;
        const std::size_t after = position_;
        if (current_ == '{')
            element = ParseObject();
        else if (current_ == '[')
            element = ParseArray();
        else
            element = ParseScalar();
        // Nulls are left out and later elements move up: [1,null,2] gives a Count of 2, with 2 at
        // index 1.
        if (element) elements.push_back(std::move(element));
        // A stray "}" is stepped back onto for an enclosing object; inside an array it would be read again
        // for ever, so it is passed over.
        else if (position_ < after)
            position_ = after;
    }
    auto node = std::make_unique<JsonData>();
    node->SetValue(std::move(elements));
    return node;
}

std::unique_ptr<JsonData> JsonHelper::ParseScalar() {
    const int c = current_;
    JsonData::Scalar value;
    if (c == '"') {
        value = ReadString();
    } else if (c == 't' || c == 'f' || c == 'T' || c == 'F') {
        value = platform::LowerAscii(static_cast<char>(c) + ReadWord()) == "true";
    } else if (c == 'n' || c == 'N') {
        // The first letter alone decides for null; the rest of the word is read just to move past
        // it.
        ReadWord();
        return nullptr;
    } else {
        // The first character was consumed as a token, so it is put back in front; at the end of
        // the text there is none to add.
        const std::string word =
            (c == kEnd ? std::string() : std::string(1, static_cast<char>(c))) + ReadWord();
        if (platform::LowerAscii(word) == "null") return nullptr;
        if (word == "}" || word == "]") {
            // In {"a":} the bracket was taken as the value's first character. Stepping back lets
            // ParseObject read it again as its own end, with a stored as null.
            --position_;
            return nullptr;
        }
        // A word runs up to the next delimiter and so includes blanks, as in "12 " before a "}";
        // they are trimmed before parsing.
        value = InvariantNumber::ParseDouble(std::string(platform::TrimAscii(word, " ")));
    }
    auto node = std::make_unique<JsonData>();
    node->SetValue(std::move(value));
    return node;
}

// The opening quote has already been consumed. A string without a closing quote yields everything
// up to the end of the text.
std::string JsonHelper::ReadString() {
    std::string text;
    for (int c = ReadChar(); c != kEnd && c != '"'; c = ReadChar()) {
        if (c == '\\')
            ReadEscape(text);
        else
            text.push_back(static_cast<char>(c));
    }
    return text;
}

void JsonHelper::ReadEscape(std::string& out) {
    // Remembers the place right after the backslash, so that an unknown escape can be read again
    // as ordinary text.
    const std::size_t start = position_;
    const int c = ReadChar();
    switch (c) {
        case '"':
            out.push_back('"');
            return;
        case '\\':
            out.push_back('\\');
            return;
        case '/':
            out.push_back('/');
            return;
        case 'b':
            out.push_back('\b');
            return;
        case 'f':
            out.push_back('\f');
            return;
        case 'n':
            out.push_back('\n');
            return;
        case 'r':
            out.push_back('\r');
            return;
        case 't':
            out.push_back('\t');
            return;
        default:
            break;
    }
    // The length test must come first, since the digits are read straight from text_ by index
    // rather than through ReadChar.
    if (c == 'u' && position_ + 4 <= text_.size()) {
        char16_t unit = 0;
        bool hex = true;
        for (std::size_t i = 0; i < 4 && hex; ++i) {
            const int digit = HexValue(static_cast<unsigned char>(text_[position_ + i]));
            hex = digit >= 0;
            // Each digit shifts the earlier ones up by four bits: 00e9 builds 0, 0, 0xE and then
            // 0xE9.
            unit = static_cast<char16_t>((unit << 4) | (digit & 0xF));
        }
        if (hex) {
            position_ += 4;
            std::u16string units(1, unit);
            // A high surrogate followed by an escaped low one is one character.
            if (unit >= 0xD800 && unit <= 0xDBFF && text_.substr(position_, 2) == "\\u" &&
                position_ + 6 <= text_.size()) {
                char16_t low = 0;
                bool lowHex = true;
                for (std::size_t i = 2; i < 6 && lowHex; ++i) {
                    const int digit = HexValue(static_cast<unsigned char>(text_[position_ + i]));
                    lowHex = digit >= 0;
                    low = static_cast<char16_t>((low << 4) | (digit & 0xF));
                }
                if (lowHex && low >= 0xDC00 && low <= 0xDFFF) {
                    units.push_back(low);
                    position_ += 6;
                }
            }
            out += FromUtf16(units);
            return;
        }
    }
    // Not an escape the writer makes: keep the backslash and read on after it.
    out.push_back('\\');
    position_ = start;
}

// Consumes a closing comma or quote but steps back before "}" or "]", because the enclosing parser
// must see its bracket.
std::string JsonHelper::ReadWord() {
    std::string word;
    for (int c = ReadChar(); c != kEnd; c = ReadChar()) {
        if (c == '"' || c == ',') break;
        if (c == '}' || c == ']') {
            --position_;
            break;
        }
        word.push_back(static_cast<char>(c));
    }
    return word;
}

}  // namespace framework
