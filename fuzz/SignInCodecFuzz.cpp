// The sign-in body codec: a decode succeeds or throws its own error, every decoded text is valid
// UTF-8, and the decoded pairs encode (with the body's shift) and decode to the same pairs.
#include <span>

#include "FuzzSupport.h"
#include "net/SignInCodec.h"

using Quillory::SignInCodec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Json decoded;
    try {
        decoded = SignInCodec::Decode(std::span<const uint8_t>(data, size));
    } catch (const Quillory::SignInCodecError&) {
        return 0;
    }
    FUZZ_CHECK(decoded.is_object());
    SignInCodec::Fields fields;
    for (const auto& [key, value] : decoded.items()) {
        FUZZ_CHECK(value.is_string());
        FUZZ_CHECK(Fuzz::IsValidUtf8(key));
        FUZZ_CHECK(Fuzz::IsValidUtf8(value.get_ref<const std::string&>()));
        fields.emplace_back(key, value.get<std::string>());
    }
    if (fields.empty()) return 0;
    const int32_t shift = size >= 2 ? data[size - 2] % 255 : 0;
    std::vector<uint8_t> body;
    try {
        body = SignInCodec::EncodeOrdered(fields, shift);
    } catch (const Quillory::SignInCodecError&) {
        return 0;  // a text that the decode's lone surrogates widened past the 16-bit lengths
    }
    FUZZ_CHECK(SignInCodec::Decode(body) == decoded);
    return 0;
}
