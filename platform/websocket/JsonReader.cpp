/*
 * Parses a JSON document by recursive descent over the caller's buffer and builds the value in
 * place. Document reads one value and demands that nothing but white space follows; Value picks
 * the routine by the first character, and Array and Object call back into Value one level deeper.
 * All routines share the cursor p_, which moves forward only, and return false at the first error,
 * which ends the whole parse. On failure the output may hold a partly built value, so callers must
 * look at the result first.
 */
#include "platform/websocket/JsonReader.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/engine/Utf8.h"

namespace Engine {

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHigh = 0x8080808080808080ull;

// High bit set in each byte of `w` that is zero (exact for the lowest such byte).
constexpr uint64_t ZeroBytes(uint64_t w) { return (w - kOnes) & ~w & kHigh; }

// Offset of the first byte in [p, end) that ends a plain run of text: a quote, a backslash, a
// control character or a non-ASCII byte.
const char* SkipPlain(const char* p, const char* end) {
    // The word trick needs the first byte of text in the lowest bits, so other byte orders use the
    // plain loop below.
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            // Marks bytes that are non-ASCII, below 0x20, a quote or a backslash. Borrows in the
            // subtractions can mark wrong bytes only above a true match, so just the lowest mark
            // may be trusted.
            const uint64_t special = (w & kHigh) | ((w - kOnes * 0x20) & ~w & kHigh) |
                                     ZeroBytes(w ^ (kOnes * '"')) | ZeroBytes(w ^ (kOnes * '\\'));
            // Each mark is bit 7 of its byte. For a quote at offset 6 the lowest set bit is 55,
            // and 55 >> 3 gives 6.
            if (special) return p + (std::countr_zero(special) >> 3);
            p += 8;
        }
    }
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return p;
        ++p;
    }
    return p;
}

// Length of the well-formed UTF-8 sequence at p (its first byte non-ASCII), or 0.
size_t Utf8Sequence(const unsigned char* p, const unsigned char* end) {
    const unsigned c = p[0];
    size_t n = 0;
    // These bounds apply to the second byte only. The narrowed cases below refuse overlong forms
    // (E0, F0), encoded surrogates (ED) and code points above U+10FFFF (F4). C0, C1 and F5 upwards
    // fail as lead bytes.
    unsigned lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (static_cast<size_t>(end - p) < n) return 0;
    if (p[1] < lo || p[1] > hi) return 0;
    for (size_t k = 2; k < n; ++k) {
        if (p[k] < 0x80 || p[k] > 0xBF) return 0;
    }
    return n;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Parser {
public:
    Parser(std::string_view text, int maxDepth) : p_(text.data()), end_(text.data() + text.size()), max_(maxDepth) {}

    JsonReader::Result Document(Json& out) {
        // A leading UTF-8 byte order mark is skipped; anywhere else outside a string it fails as
        // an unknown character.
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
        // A failed parse counts as too deep only if a container set the flag; every other failure,
        // including trailing text, is NotJson.
        if (!Value(out, 0)) return tooDeep_ ? JsonReader::Result::TooDeep : JsonReader::Result::NotJson;
        Space();
        return p_ == end_ ? JsonReader::Result::Ok : JsonReader::Result::NotJson;
    }

private:
    void Space() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool Literal(const char* word, size_t n) {
        if (static_cast<size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return false;
        p_ += n;
        return true;
    }

    bool Value(Json& out, int depth) {
        Space();
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                // The root is read at depth 0 and a container counts itself, so with a limit of 1
                // the text [1] passes and [[1]] is refused.
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                // The value is stored before the word is checked; on a mismatch the false result
                // makes it meaningless.
                out = true;
                return Literal("true", 4);
            case 'f':
                out = false;
                return Literal("false", 5);
            case 'n':
                out = nullptr;
                return Literal("null", 4);
            // Anything unrecognised ends here too, and Number refuses it because it finds no
            // digit.
            default:
                return Number(out);
        }
    }

    bool Array(Json& out, int depth) {
        // Checked before the container is created, so the limit also bounds the recursion on the
        // stack.
        if (depth > max_) return tooDeep_ = true, false;
        ++p_;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        Space();
        if (p_ < end_ && *p_ == ']') return ++p_, true;
        for (;;) {
            items.emplace_back();
            // The element is parsed directly in its slot. The reference stays valid because the
            // vector grows only after the element is complete. In "[1,]" the slot after the comma
            // meets the bracket and fails.
            if (!Value(items.back(), depth)) return false;
            Space();
            if (p_ == end_) return false;
            if (*p_ == ']') return ++p_, true;
            if (*p_++ != ',') return false;
        }
    }

    bool Object(Json& out, int depth) {
        if (depth > max_) return tooDeep_ = true, false;
        ++p_;
        out = Json::object();
        Space();
        if (p_ < end_ && *p_ == '}') return ++p_, true;
        for (;;) {
            Space();
            // This also refuses a trailing comma, since a closing brace is accepted only right
            // after the opening one or after a member.
            if (p_ == end_ || *p_ != '"') return false;
            std::string key;
            if (!String(key)) return false;
            Space();
            if (p_ == end_ || *p_++ != ':') return false;
            // A repeated key keeps its first place and its last value, as the library's parser does.
            Json& slot = out[std::move(key)];
            slot = Json();
            if (!Value(slot, depth)) return false;
            Space();
            if (p_ == end_) return false;
            if (*p_ == '}') return ++p_, true;
            if (*p_++ != ',') return false;
        }
    }

    // The code unit of "\uXXXX" at p_ (at the backslash), or -1.
    int32_t Unit(const char* at) const {
        // Takes a position instead of moving the cursor, so Escape can look ahead for a second
        // unit without consuming it.
        if (end_ - at < 6 || at[0] != '\\' || at[1] != 'u') return -1;
        int32_t v = 0;
        for (int k = 2; k < 6; ++k) {
            const int h = Hex(at[k]);
            if (h < 0) return -1;
            v = v * 16 + h;
        }
        return v;
    }

    bool String(std::string& out) {
        ++p_;  // the opening quote
        // Start of the text not yet copied. Valid UTF-8 sequences extend the run, so only an
        // escape or the closing quote causes a copy.
        const char* run = p_;
        for (;;) {
            p_ = SkipPlain(p_, end_);
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c >= 0x80) {
                const size_t n = Utf8Sequence(reinterpret_cast<const unsigned char*>(p_),
                                              reinterpret_cast<const unsigned char*>(end_));
                if (n == 0) return false;
                p_ += n;
                continue;
            }
            if (c < 0x20) return false;
            out.append(run, static_cast<size_t>(p_ - run));
            if (c == '"') return ++p_, true;
            if (!Escape(out)) return false;
            // The escape has already appended its own text, so the next run begins after it.
            run = p_;
        }
    }

    bool Escape(std::string& out) {
        if (end_ - p_ < 2) return false;
        const char e = p_[1];
        const char* simple = nullptr;
        switch (e) {
            case '"': simple = "\""; break;
            case '\\': simple = "\\"; break;
            case '/': simple = "/"; break;
            case 'b': simple = "\b"; break;
            case 'f': simple = "\f"; break;
            case 'n': simple = "\n"; break;
            case 'r': simple = "\r"; break;
            case 't': simple = "\t"; break;
            case 'u': break;
            default: return false;
        }
        if (simple) {
            out += *simple;
            p_ += 2;
            return true;
        }
        const int32_t unit = Unit(p_);
        if (unit < 0) return false;
        p_ += 6;
        constexpr uint32_t kReplacement = 0xFFFD;
        // A high surrogate needs a low one right behind it: D83D then DE00 gives 0x10000 + (0x3D
        // << 10) + 0x200 = U+1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const int32_t low = Unit(p_);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                p_ += 6;
                Engine::Utf8::Append(out, 0x10000u + ((static_cast<uint32_t>(unit) - 0xD800u) << 10) +
                                    (static_cast<uint32_t>(low) - 0xDC00u));
            } else {
                // Only the first escape has been consumed here, so whatever follows it is read
                // again as ordinary string content.
                Engine::Utf8::Append(out, kReplacement);
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            Engine::Utf8::Append(out, kReplacement);
        } else {
            Engine::Utf8::Append(out, static_cast<uint32_t>(unit));
        }
        return true;
    }

    bool Digits() {
        const char* start = p_;
        while (p_ < end_ && IsDigit(*p_)) ++p_;
        return p_ > start;
    }

    bool Number(Json& out) {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_) return false;
        // A leading zero stands alone: in "012" the number ends after 0, and the caller then fails
        // on the 1.
        if (*p_ == '0') {
            ++p_;
        } else if (!Digits()) {
            return false;
        }
        bool integral = true;
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (!Digits()) return false;
            integral = false;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!Digits()) return false;
            integral = false;
        }
        if (integral) {
            // Too large for an integer: a floating number, as the library reads it.
            if (negative) {
                int64_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) return out = v, true;
            } else {
                // Non-negative integers are stored unsigned, which covers values up to
                // 18446744073709551615; one more falls through to the floating path.
                uint64_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) return out = v, true;
            }
        }
        double d = 0;
        const auto r = std::from_chars(start, p_, d);
        if (r.ec == std::errc::result_out_of_range) {
            // Underflow reads as zero or a subnormal number; overflow is refused.
            d = std::strtod(std::string(start, p_).c_str(), nullptr);
        } else if (r.ec != std::errc()) {
            return false;
        }
        // An overflowing number such as 1e999 comes back from strtod as infinity and is refused
        // here.
        if (!std::isfinite(d)) return false;
        out = d;
        return true;
    }

    const char* p_;
    const char* end_;
    int max_;
    bool tooDeep_ = false;
};

}  // namespace

JsonReader::Result JsonReader::Read(std::string_view text, int maxDepth, Json& out) {
    Parser parser(text, maxDepth);
    return parser.Document(out);
}

}  // namespace Engine
