#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Json.h"

namespace Quillory {

// A field that does not fit the codec's 16-bit lengths, or a body that is not in the codec.
class SignInCodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The body of the HTTP sign-in, both ways: UTF-16LE texts with every code unit shifted by k, per
// pair a 16-bit little-endian key byte length and value byte length (2 more on the last pair), the
// key and the value; after the last pair k and a 0 byte.
class SignInCodec {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // Code units of one text; the last value has one unit less (the shift unit shares its length).
    static constexpr size_t MaxUnits = 32767;

    // A shift from the secure random generator, the pairs shuffled on the shared random source.
    // Throws SignInCodecError for a text that does not fit.
    static std::vector<uint8_t> Encode(const Fields& fields);
    // With a given shift (0..254) and the pairs in the given order.
    static std::vector<uint8_t> EncodeOrdered(const Fields& fields, int32_t shift);
    // A text-keyed object of texts (a later equal key replaces an earlier one). Throws
    // SignInCodecError for a body whose lengths do not fit it.
    static Engine::Json Decode(std::span<const uint8_t> body);

    static std::u16string ToUtf16(const std::string& text);
    static std::string ToUtf8(const std::u16string& units);
};

}  // namespace Quillory
