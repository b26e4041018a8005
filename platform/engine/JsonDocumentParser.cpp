#include "platform/engine/JsonDocumentParser.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <unordered_set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/JsonText.h"

namespace Engine {

namespace {

// Objects up to this many members look for a repeated key by walking them; larger ones keep a set.
constexpr std::size_t kLinearKeys = 16;

// The bytes a string takes as they are: not a control character, quote, backslash or part of a
// multi-byte sequence.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// The four bytes the grammar takes as white space between tokens.
constexpr std::array<bool, 256> kSpace = [] {
    std::array<bool, 256> space{};
    for (const char c : {' ', '\n', '\r', '\t'}) space[static_cast<unsigned char>(c)] = true;
    return space;
}();

class Reader {
public:
    explicit Reader(std::string_view text)
        : p_(text.data()), end_(text.data() + text.size()), decimalPoint_(DecimalPoint()) {}

    bool Document(Json& out) {
        if (end_ - p_ >= 1 && static_cast<unsigned char>(*p_) == 0xEF) {
            if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF)
                return false;
            p_ += 3;
        }
        SkipSpace();
        if (!Value(out)) return false;
        SkipSpace();
        // The library's reader takes a null character after the document as the end of its text.
        return p_ == end_ || *p_ == '\0';
    }

    // What follows the document (from its null character on), once Document has accepted it.
    std::string_view Rest() const { return std::string_view(p_, static_cast<std::size_t>(end_ - p_)); }

private:
    // The library writes numbers with the C library's decimal point before converting them.
    static char DecimalPoint() {
        const std::lconv* loc = std::localeconv();
        return loc && loc->decimal_point && *loc->decimal_point ? *loc->decimal_point : '.';
    }

    void SkipSpace() {
        while (p_ != end_ && kSpace[static_cast<unsigned char>(*p_)]) ++p_;
    }

    bool Literal(const char* word, std::size_t n) {
        if (static_cast<std::size_t>(end_ - p_) < n) return false;
        for (std::size_t i = 0; i < n; ++i) {
            if (p_[i] != word[i]) return false;
        }
        p_ += n;
        return true;
    }

    bool Value(Json& out) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return Object(out);
            case '[': return Array(out);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = Json(std::move(s));
                return true;
            }
            case 't':
                if (!Literal("true", 4)) return false;
                out = Json(Json::value_t::boolean);
                out.get_ref<Json::boolean_t&>() = true;
                return true;
            case 'f':
                if (!Literal("false", 5)) return false;
                out = Json(Json::value_t::boolean);
                return true;
            case 'n':
                if (!Literal("null", 4)) return false;
                out = Json(nullptr);
                return true;
            default: return Number(out);
        }
    }

    // Counts the open arrays and objects; one past the limit stops the reader before its recursion grows.
    class Level {
    public:
        explicit Level(std::size_t& depth) : depth_(depth) { ++depth_; }
        ~Level() { --depth_; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        bool Within() const { return depth_ <= JsonText::kMaxDepth; }

    private:
        std::size_t& depth_;
    };

    // An object's members as read, before they go into its map. Its keys are not const, so the
    // list moves its members when it grows; the map's would copy them, subtrees and all.
    using Members = std::vector<std::pair<std::string, Json>>;

    bool Object(Json& out) {
        const Level level(depth_);
        if (!level.Within()) return false;
        ++p_;  // '{'
        out = Json(Json::value_t::object);
        SkipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        // One list per open level, kept for the next object at that level (a deque: the lists of
        // deeper levels are added without moving this one).
        if (scratch_.size() < depth_) scratch_.resize(depth_);
        Members& read = scratch_[depth_ - 1];
        read.clear();
        // A repeated key keeps its first place and takes the last value, as the library's reader does.
        struct KeyHash {
            const Members* m;
            std::size_t operator()(std::size_t i) const { return std::hash<std::string_view>()((*m)[i].first); }
        };
        struct KeyEq {
            const Members* m;
            bool operator()(std::size_t a, std::size_t b) const { return (*m)[a].first == (*m)[b].first; }
        };
        std::unordered_set<std::size_t, KeyHash, KeyEq> keys(0, KeyHash{&read}, KeyEq{&read});
        for (;;) {
            if (p_ == end_ || *p_ != '"') return false;
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            Json value;
            if (!Value(value)) return false;
            Place(read, keys, std::move(key), std::move(value));
            const After after = Separator('}');
            if (after == After::Next) continue;
            if (after != After::Closed) return false;
            auto& members = out.get_ref<Json::object_t&>();
            members.reserve(read.size());
            for (auto& [k, v] : read) members.emplace_back(std::move(k), std::move(v));
            read.clear();
            return true;
        }
    }

    enum class After { Next, Closed, Bad };
    // After an item: a comma goes on to the next one, the closing bracket ends the list.
    After Separator(char close) {
        SkipSpace();
        if (p_ == end_) return After::Bad;
        if (*p_ == ',') {
            ++p_;
            SkipSpace();
            return After::Next;
        }
        if (*p_ != close) return After::Bad;
        ++p_;
        return After::Closed;
    }

    template <class Keys>
    static void Place(Members& members, Keys& keys, std::string&& key, Json&& value) {
        if (members.size() < kLinearKeys) {
            for (auto& m : members) {
                if (m.first == key) {
                    m.second = std::move(value);
                    return;
                }
            }
            members.emplace_back(std::move(key), std::move(value));
            if (members.size() == kLinearKeys) {
                for (std::size_t i = 0; i < members.size(); ++i) keys.insert(i);
            }
            return;
        }
        members.emplace_back(std::move(key), std::move(value));
        const auto [it, fresh] = keys.insert(members.size() - 1);
        if (!fresh) {
            members.begin()[*it].second = std::move(members.back().second);
            members.pop_back();
        }
    }

    bool Array(Json& out) {
        const Level level(depth_);
        if (!level.Within()) return false;
        ++p_;  // '['
        out = Json(Json::value_t::array);
        auto& items = out.get_ref<Json::array_t&>();
        SkipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            items.emplace_back();
            if (!Value(items.back())) return false;
            const After after = Separator(']');
            if (after == After::Next) continue;
            return after == After::Closed;
        }
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    bool Number(Json& out) {
        const char* start = p_;
        bool negative = false, whole = true;
        if (*p_ == '-') {
            negative = true;
            ++p_;
        }
        if (p_ == end_ || !Digit(*p_)) return false;
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ == end_ || !Digit(*p_)) return false;
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !Digit(*p_)) return false;
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        if (whole) {
            // Digits read in place: the value the C library's conversion gives, without a copy of
            // the token; a whole number out of the integer ranges is read as a fraction is.
            std::uint64_t magnitude = 0;
            bool fits = true;
            for (const char* d = negative ? start + 1 : start; d != p_; ++d) {
                const auto digit = static_cast<std::uint64_t>(*d - '0');
                if (magnitude > (UINT64_MAX - digit) / 10) {
                    fits = false;
                    break;
                }
                magnitude = magnitude * 10 + digit;
            }
            constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;  // the magnitude of INT64_MIN
            if (fits && !negative) {
                out = Json(Json::value_t::number_unsigned);
                out.get_ref<Json::number_unsigned_t&>() = static_cast<Json::number_unsigned_t>(magnitude);
                return true;
            }
            if (fits && magnitude <= kMostNegative) {
                out = Json(Json::value_t::number_integer);
                out.get_ref<Json::number_integer_t&>() =
                    magnitude == kMostNegative ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
                return true;
            }
        }
        // Both conversions round correctly, so one that reads the text in place gives the C
        // library's value; a value it cannot give (past the range, or lost below it) is left to
        // the C library as before.
        double fast = 0;
        if (const auto [end, error] = std::from_chars(start, p_, fast); error == std::errc() && end == p_) {
            if (!std::isfinite(fast)) return false;
            out = Json(Json::value_t::number_float);
            out.get_ref<Json::number_float_t&>() = fast;
            return true;
        }
        token_.assign(start, p_);
        if (!whole && decimalPoint_ != '.') {
            for (char& c : token_) {
                if (c == '.') c = decimalPoint_;
            }
        }
        // Fractions, exponents and whole numbers out of the integer ranges; an infinite one is refused.
        char* endptr = nullptr;
        const double d = std::strtod(token_.c_str(), &endptr);
        if (!std::isfinite(d)) return false;
        out = Json(Json::value_t::number_float);
        out.get_ref<Json::number_float_t&>() = d;
        return true;
    }

    static bool Continuation(unsigned char c, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return c >= lo && c <= hi;
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool CodeUnit(int& unit) {
        if (end_ - p_ < 4) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = Hex(p_[i]);
            if (h < 0) return false;
            unit = unit * 16 + h;
        }
        p_ += 4;
        return true;
    }

    static void AppendUtf8(std::string& s, int cp) {
        if (cp < 0x80) {
            s.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    // Well-formed UTF-8 only (no overlong forms, surrogates or code points past U+10FFFF).
    bool Utf8Sequence() {
        const auto b = [this](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const unsigned char c = b(0);
        const std::ptrdiff_t left = end_ - p_;
        int n = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
        } else if (c == 0xE0) {
            n = 3, lo = 0xA0;
        } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
            n = 3;
        } else if (c == 0xED) {
            n = 3, hi = 0x9F;
        } else if (c == 0xF0) {
            n = 4, lo = 0x90;
        } else if (c >= 0xF1 && c <= 0xF3) {
            n = 4;
        } else if (c == 0xF4) {
            n = 4, hi = 0x8F;
        } else {
            return false;
        }
        if (left < n || !Continuation(b(1), lo, hi)) return false;
        for (int i = 2; i < n; ++i) {
            if (!Continuation(b(i))) return false;
        }
        p_ += n;
        return true;
    }

    bool String(std::string& s) {
        ++p_;  // '"'
        for (;;) {
            const char* run = p_;
            while (p_ != end_ && kPlain[static_cast<unsigned char>(*p_)]) ++p_;
            s.append(run, p_);
            if (p_ == end_) return false;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                const char* seq = p_;
                if (!Utf8Sequence()) return false;
                s.append(seq, p_);
                continue;
            }
            // An escape.
            ++p_;
            if (p_ == end_) return false;
            const char e = *p_++;
            switch (e) {
                case '"': s.push_back('"'); break;
                case '\\': s.push_back('\\'); break;
                case '/': s.push_back('/'); break;
                case 'b': s.push_back('\b'); break;
                case 'f': s.push_back('\f'); break;
                case 'n': s.push_back('\n'); break;
                case 'r': s.push_back('\r'); break;
                case 't': s.push_back('\t'); break;
                case 'u': {
                    int unit = 0;
                    if (!CodeUnit(unit)) return false;
                    if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
                    if (unit >= 0xD800 && unit <= 0xDBFF) {
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                        p_ += 2;
                        int low = 0;
                        if (!CodeUnit(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(s, unit);
                    break;
                }
                default: return false;
            }
        }
    }

    const char* p_;
    const char* end_;
    const char decimalPoint_;
    std::string token_;
    std::size_t depth_ = 0;
    std::deque<Members> scratch_;
};

}  // namespace

Json JsonDocumentParser::Parse(std::string_view text) {
    // The reader keeps its own depth within the limit; a refused text, and whatever follows an
    // accepted document, is judged over all of it as before, so that too deep text is reported.
    const auto tooDeep = [] {
        Debug::LogError("[Json] text nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels refused");
        return Json(Json::value_t::discarded);
    };
    Json out;
    Reader reader(text);
    if (!reader.Document(out)) return JsonText::WithinDepth(text) ? Json(Json::value_t::discarded) : tooDeep();
    if (const std::string_view rest = reader.Rest(); !rest.empty() && !JsonText::WithinDepth(rest)) return tooDeep();
    return out;
}

Json JsonDocumentParser::Parse(std::istream& in) { return Parse(JsonText::ReadAll(in)); }

}  // namespace Engine
