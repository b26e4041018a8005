/*
 * Checks text against the UTF-8 rules and copies it across the byte and string forms. SequenceAt
 * judges one sequence at a time; IsValid and Sanitize both step through the input with it, so they
 * agree on what is well formed. Encode and Decode test first and copy valid input whole, and go
 * through Sanitize when the test fails.
 */
#include "net/storage/Utf8Holder.h"

namespace Quillory {

namespace {
// Length of the well-formed sequence at `i`, or 0 with `bad` set to the bytes to replace.
size_t SequenceAt(std::span<const uint8_t> b, size_t i, size_t& bad) {
    const uint8_t c = b[i];
    bad = 1;
    if (c < 0x80) return 1;
    size_t len;
    uint8_t lo = 0x80, hi = 0xBF;
    // Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF reach the last branch and are replaced singly,
    // since `bad` is still 1.
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;  // no overlong forms
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (size_t k = 1; k < len; ++k) {
        if (i + k >= b.size()) return 0;
        const uint8_t t = b[i + k];
        if (t < (k == 1 ? lo : 0x80) || t > (k == 1 ? hi : 0xBF)) return 0;
        // For E2 82 41, 82 passes and `bad` becomes 2, then 41 fails: one U+FFFD replaces E2 82
        // and the scan resumes at 41.
        bad = k + 1;  // a maximal valid prefix is replaced as one character
    }
    return len;
}

template <class Out>
void Sanitize(std::span<const uint8_t> b, Out& out) {
    for (size_t i = 0; i < b.size();) {
        size_t bad = 1;
        const size_t n = SequenceAt(b, i, bad);
        if (n) {
            out.insert(out.end(), b.begin() + static_cast<std::ptrdiff_t>(i),
                       b.begin() + static_cast<std::ptrdiff_t>(i + n));
            i += n;
        } else {
            out.insert(out.end(), {'\xEF', '\xBF', '\xBD'});
            i += bad;
        }
    }
}
}  // namespace

bool Utf8Holder::IsValid(std::span<const uint8_t> bytes) {
    for (size_t i = 0; i < bytes.size();) {
        size_t bad = 1;
        const size_t n = SequenceAt(bytes, i, bad);
        if (!n) return false;
        i += n;
    }
    return true;
}

void Utf8Holder::Encode(std::string_view text, std::vector<uint8_t>& out) {
    const std::span<const uint8_t> b(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // `text` must not view the bytes of `out`, which is emptied before they are copied.
    out.clear();
    if (IsValid(b)) {
        out.assign(b.begin(), b.end());
        return;
    }
    std::vector<char> tmp;
    Sanitize(b, tmp);
    out.assign(tmp.begin(), tmp.end());
}

std::string Utf8Holder::Decode(std::span<const uint8_t> bytes) {
    if (IsValid(bytes)) return std::string(bytes.begin(), bytes.end());
    std::string out;
    Sanitize(bytes, out);
    return out;
}

}  // namespace Quillory
