#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/JsonData.h"

namespace framework {

// The framework's lenient JSON reader: walks the text character by character into a JsonData tree. Line
// breaks are skipped everywhere, keys are read up to their ":" without quotes, words starting with t or f are
// booleans and every number is a 64-bit float. Texts may carry the escapes the writer produces; an unknown
// escape is kept as it stands. One helper serves one parse.
class JsonHelper {
public:
    // Deeper nesting than this fails the parse instead of exhausting the stack.
    static constexpr int kMaxDepth = 512;

    // The tree, or null when the first non-blank character is neither "{" nor "["; raises
    // std::invalid_argument for a number word that does not parse or nesting beyond kMaxDepth.
    std::unique_ptr<JsonData> GetJsonData(std::string_view text);

private:
    static constexpr int kEnd = -1;

    int ReadChar();
    int ReadToken();
    std::unique_ptr<JsonData> ParseObject();
    std::unique_ptr<JsonData> ParseArray();
    std::unique_ptr<JsonData> ParseValue();
    std::unique_ptr<JsonData> ParseScalar();
    std::string ReadKey();
    std::string ReadString();
    std::string ReadWord();
    void ReadEscape(std::string& out);
    void Enter();

    std::string_view text_;
    std::size_t position_ = 0;
    int current_ = kEnd;
    int depth_ = 0;
};

}  // namespace framework
