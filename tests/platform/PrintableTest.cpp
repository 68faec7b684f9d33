#include <string>

#include <gtest/gtest.h>

#include "platform/Printable.h"

namespace {

TEST(Printable, EscapesWhatIsNotPrintableAndCutsLongTexts) {
    struct Case {
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {"plain text | 1.0", "plain text | 1.0"},
        {"中文名字", "中文名字"},
        {std::string("name\0.ab", 8), "name\\x00.ab"},
        {"line\r\nnext\tx\x7F", "line\\x0D\\x0Anext\\x09x\\x7F"},
        {"back\\slash", "back\\\\slash"},
        {"\xFF\xFE\x80", "\\xFF\\xFE\\x80"},  // no UTF-8
        {"\xE4\xB8", "\\xE4\\xB8"},           // a cut sequence
        {"\xC0\xAF", "\\xC0\\xAF"},           // an overlong "/"
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
        {std::string(130, 'a'), std::string(120, 'a') + "...(130 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::Printable(c.bytes), c.expected) << c.bytes;
    EXPECT_EQ(platform::Printable("abcdef", 3), "abc...(6 bytes)");
}

}  // namespace
