/*
 * Turns bytes into padded Base64 text and back. Both directions rest on one alphabet string:
 * encoding indexes it, and decoding looks characters up in a reverse table built from it at
 * compile time. Decoding is all or nothing, so a failure leaves the output vector empty.
 */
#include "platform/crypto/Base64.h"

#include <array>

namespace Crypto {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes outside the alphabet map to -1. That includes '=', so a misplaced pad sign is rejected
// like an unknown character.
constexpr std::array<int8_t, 256> MakeTable() {
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr auto kTable = MakeTable();
}  // namespace

std::string Base64::Encode(std::span<const uint8_t> data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    // One leftover byte gives two characters and "==", two give three and "=". The byte 0x4D alone
    // becomes "TQ==".
    const size_t rest = data.size() - i;
    if (rest > 0) {
        uint32_t v = uint32_t{data[i]} << 16;
        if (rest == 2) v |= uint32_t{data[i + 1]} << 8;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

bool Base64::TryDecode(std::string_view text, std::vector<uint8_t>& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        // A '=' in third place counts as padding only when the fourth is '=' too, so "AB=C" fails
        // at the table lookup.
        if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        uint32_t v = 0;
        for (size_t j = 0; j < 4; ++j) {
            // Pad places shift in zero bits, which keeps the decoded bytes at the same positions
            // in v as in a full group.
            if (j >= 4 - static_cast<size_t>(pad)) {
                v <<= 6;
                continue;
            }
            const int8_t d = kTable[static_cast<uint8_t>(text[i + j])];
            if (d < 0) {
                out.clear();
                return false;
            }
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        // Unused bits of a padded group must be zero, so every text has one decoding.
        if ((pad == 1 && (v & 0xFF) != 0) || (pad == 2 && (v & 0xFFFF) != 0)) {
            out.clear();
            return false;
        }
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(v >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(v));
    }
    return true;
}

}  // namespace Crypto
