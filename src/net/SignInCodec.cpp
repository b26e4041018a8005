/*
 * Builds and reads the sign-in body. Encode draws a shift, shuffles the pairs and hands both to
 * EncodeOrdered, which writes the lengths and shifted texts; Decode takes the shift from the end
 * of the body first, because each text needs it. With shift 1, the single pair "a", "b" becomes 02
 * 00 04 00 62 00 63 00 01 00.
 */
#include "net/SignInCodec.h"

#include <array>

#include "net/SocketDataUtils.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/Utf8.h"

namespace Quillory {

namespace {

void PutLength(std::vector<uint8_t>& out, size_t bytes) {
    out.push_back(static_cast<uint8_t>(bytes & 0xFF));
    out.push_back(static_cast<uint8_t>((bytes >> 8) & 0xFF));
}

void PutUnits(std::vector<uint8_t>& out, const std::u16string& units) {
    for (char16_t u : units) {
        out.push_back(static_cast<uint8_t>(u & 0xFF));
        out.push_back(static_cast<uint8_t>(u >> 8));
    }
}

// Adding 0x10000 keeps the difference positive before masking: unit 5 with k = 10 gives 65531,
// which undoes the wrap made by CaesarShift. Surrogates are joined only after this, since shifted
// halves need not look like surrogates.
std::string Unshift(std::span<const uint8_t> bytes, int32_t k) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const int32_t u = bytes[i] | (bytes[i + 1] << 8);
        units.push_back(static_cast<char16_t>((u - k + 0x10000) & 0xFFFF));
    }
    return SignInCodec::ToUtf8(units);
}

}  // namespace

std::vector<uint8_t> SignInCodec::Encode(const Fields& fields) {
    std::array<uint8_t, 1> draw{};
    do {
        Crypto::SecureRandom::Fill(draw);
    } while (draw[0] == 255);  // 0..254, unbiased
    return EncodeOrdered(SocketDataUtils::Shuffle(fields), draw[0]);
}

std::vector<uint8_t> SignInCodec::EncodeOrdered(const Fields& fields, int32_t shift) {
    if (shift < 0 || shift > 254) throw SignInCodecError("shift out of range");
    std::vector<uint8_t> out;
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto key = SocketDataUtils::CaesarShift(fields[i].first, shift);
        const auto value = SocketDataUtils::CaesarShift(fields[i].second, shift);
        const bool last = i + 1 == fields.size();
        // 32767 units make 65534 bytes, which fits 16 bits. The last value stops at 32766 units
        // because its length also counts the shift unit.
        if (key.size() > MaxUnits || value.size() > MaxUnits - (last ? 1 : 0))
            throw SignInCodecError("field too long: " + fields[i].first.substr(0, 32));
        PutLength(out, key.size() * 2);
        PutLength(out, value.size() * 2 + (last ? 2 : 0));
        PutUnits(out, key);
        PutUnits(out, value);
    }
    out.push_back(static_cast<uint8_t>(shift));
    out.push_back(0);
    return out;
}

Engine::Json SignInCodec::Decode(std::span<const uint8_t> body) {
    Engine::Json result = Engine::Json::object();
    if (body.empty()) return result;
    if (body.size() < 2) throw SignInCodecError("body too short");
    const size_t n = body.size();
    const int32_t k = body[n - 2];
    size_t pos = 0;
    // Stops when only the shift unit is left, so a body of just two bytes gives an empty object.
    while (pos + 2 < n) {
        if (pos + 4 > n) throw SignInCodecError("truncated lengths");
        const size_t keyLength = body[pos] | (body[pos + 1] << 8);
        size_t valueLength = body[pos + 2] | (body[pos + 3] << 8);
        const size_t keyStart = pos + 4;
        const size_t valueStart = keyStart + keyLength;
        // Only the last pair's stated length reaches the end of the body. In the ten-byte example
        // valueStart is 6 and the length 4, so 2 is taken off and one unit remains.
        if (valueStart + valueLength >= n) {
            if (valueLength < 2) throw SignInCodecError("bad value length");
            valueLength -= 2;  // the trailing shift unit is not part of the last value
        }
        // Must pass before the subspan calls below, which do no bounds check of their own.
        if (keyLength % 2 != 0 || valueLength % 2 != 0 || valueStart + valueLength > n - 2)
            throw SignInCodecError("bad lengths");
        result[Unshift(body.subspan(keyStart, keyLength), k)] = Unshift(body.subspan(valueStart, valueLength), k);
        pos = valueStart + valueLength;
    }
    return result;
}

std::u16string SignInCodec::ToUtf16(const std::string& text) { return SocketDataUtils::CaesarShift(text, 0); }

std::string SignInCodec::ToUtf8(const std::u16string& units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t cp = units[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // Rejoins a pair: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;  // a lone surrogate
        }
        Engine::Utf8::Append(out, cp);
    }
    return out;
}

}  // namespace Quillory
