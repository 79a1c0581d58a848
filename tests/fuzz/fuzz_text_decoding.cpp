#include "language/Encoding.h"
#include "language/Text.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// Any bytes read as a script, a compiled line or a log come out as UTF-8; case mapping keeps
// every byte position; cuts never split a character.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const qv::DecodedText text = qv::DecodeTextFile(bytes);
    if (!qv::IsValidUtf8(text.text) || !qv::IsValidUtf8(qv::Utf8Line(bytes)) ||
        !qv::IsValidUtf8(qv::DecodeTextByLine(bytes)))
        std::abort();
    if (!text.converted && text.text.size() > bytes.size())
        std::abort();
    for (const std::string& mapped : {qv::UpperCase(bytes), qv::LowerCase(bytes)})
        if (mapped.size() != bytes.size() || qv::IsValidUtf8(mapped) != qv::IsValidUtf8(bytes))
            std::abort();
    const std::string upper = qv::UpperCase(text.text);
    for (std::size_t cut = 0; cut <= text.text.size(); cut += 1 + cut / 3)
        if (!qv::IsValidUtf8(qv::Utf8Prefix(text.text, cut)) ||
            !qv::IsValidUtf8(qv::Utf8FirstCharacters(text.text, cut)))
            std::abort();
    if (!qv::IsValidUtf8(upper))
        std::abort();
    return 0;
}
