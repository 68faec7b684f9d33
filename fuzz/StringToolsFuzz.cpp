// The string tools and file-name helpers on any text, and a pattern of the fuzzer's own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/FilePathHelper.h"
#include "framework/StringTools.h"
#include "platform/Regex.h"

// The helpers' results are dropped, so only a crash or an escaping exception counts. The index
// given to SubstringIndexOf follows the size and runs from -1 to 5: 7 bytes give -1, 13 give 5.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using framework::FilePathHelper;
    using framework::StringTools;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)StringTools::SplitStr(text, '|');
    (void)StringTools::SubstringIndexOf(text, '.', static_cast<int>(size % 7) - 1);
    (void)StringTools::Format(text, "a", 1, 2.5);
    (void)StringTools::GetExName(text);
    (void)StringTools::RemoveExName(text);
    (void)StringTools::RemoveReturn(text);
    (void)StringTools::IsNumber(text);
    (void)StringTools::String2Unicodes(text);
    (void)StringTools::ChangePathFormat(text);
    (void)FilePathHelper::GetExName(text);
    (void)FilePathHelper::GetFileName(text);
    (void)FilePathHelper::GetPackName(text);
    (void)FilePathHelper::GetTableName(text);
    (void)FilePathHelper::RemoveExName(text);
    (void)FilePathHelper::IsPlainPathComponent(text);
    // First line: a pattern; the rest: the text it runs on.
    const auto cut = text.find('\n');
    // Without a line break there is no pattern, and the run ends after the plain helpers.
    if (cut == std::string::npos) return 0;
    // A refused pattern is an accepted outcome; the first call that throws skips the ones after
    // it.
    try {
        const std::string pattern = text.substr(0, cut);
        // Later line breaks stay in the subject. A break at the very end gives an empty subject,
        // as cut + 1 then equals the size, which substr allows.
        const std::string subject = text.substr(cut + 1);
        (void)StringTools::GetAllMatchs(subject, pattern);
        (void)StringTools::Split(subject, pattern);
        (void)StringTools::Replace(subject, pattern, std::string("<$0>"));
    } catch (const platform::RegexError&) {
    }
    return 0;
}
