#include "progress/slots/base/SlotHasher.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/crypto/Digest.h"
#include "platform/engine/NumberConvert.h"
#include "platform/engine/Text.h"

namespace Quillory {

namespace {

// The next code point of UTF-8 text; an invalid byte reads as U+FFFD and is skipped alone.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<uint8_t>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(len);
    return cp;
}

// The code point's first UTF-16 unit: the high surrogate for a supplementary character. Two texts
// differ first either in a unit pair that this decides, or in the low surrogates of equal highs.
void Units(char32_t cp, uint16_t& first, uint16_t& second) {
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
        const char32_t v = cp - 0x10000;
        first = static_cast<uint16_t>(0xD800 + (v >> 10));
        second = static_cast<uint16_t>(0xDC00 + (v & 0x3FF));
    } else {
        first = static_cast<uint16_t>(cp > 0xFFFF ? 0xFFFD : cp);
        second = 0;
    }
}

}  // namespace

int SlotHasher::CompareKeyAsString(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        uint16_t a1, a2, b1, b2;
        Units(NextCodePoint(a, i), a1, a2);
        Units(NextCodePoint(b, j), b1, b2);
        if (a1 != b1) return a1 < b1 ? -1 : 1;
        // Equal first units: both single units (equal) or both pairs.
        if (a2 != b2) {
            if (a2 == 0 || b2 == 0) return a2 == 0 ? -1 : 1;  // not reached for valid text
            return a2 < b2 ? -1 : 1;
        }
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

void SlotHasher::Walk(const Engine::Json& value, std::string& out) {
    switch (value.type()) {
        case Engine::Json::value_t::object: {
            // Entries by pointer: a lookup by key would be linear in an ordered dictionary.
            std::vector<std::pair<const std::string*, const Engine::Json*>> entries;
            entries.reserve(value.size());
            for (auto it = value.begin(); it != value.end(); ++it) entries.emplace_back(&it.key(), &it.value());
            std::sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) {
                return CompareKeyAsString(*x.first, *y.first) < 0;
            });
            for (const auto& [key, child] : entries) {
                out += *key;
                Walk(*child, out);
            }
            break;
        }
        case Engine::Json::value_t::array:
            for (const auto& e : value) Walk(e, out);
            break;
        case Engine::Json::value_t::string:
            out += value.get_ref<const std::string&>();
            break;
        case Engine::Json::value_t::boolean:
            out += Engine::ToInvariant(value.get<bool>());
            break;
        case Engine::Json::value_t::number_integer:
            out += std::to_string(value.get<int64_t>());
            break;
        case Engine::Json::value_t::number_unsigned:
            out += std::to_string(value.get<uint64_t>());
            break;
        case Engine::Json::value_t::number_float:
            out += Engine::ToInvariant(value.get<double>());
            break;
        default:  // null, binary, discarded: nothing
            break;
    }
}

std::string SlotHasher::CanonicalText(const Engine::Json& value) {
    std::string out;
    Walk(value, out);
    return out;
}

std::string SlotHasher::Hash(std::string_view text) {
    const auto digest = Crypto::Digest::Md5(text);
    return Crypto::Digest::ToHex(digest);
}

Engine::Json SlotHasher::FloatValue(float f) {
    const auto d = Engine::ParseDoubleInvariant(Engine::ToInvariant(f));
    return d ? Engine::Json(*d) : Engine::Json(static_cast<double>(f));
}

}  // namespace Quillory
