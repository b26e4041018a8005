/*
 * Reads loosely typed JSON fields into plain C++ types and holds shared helpers for random
 * numbers, time, hex, shifted text, long logs and scene objects. Each TryGetValue clears its
 * output, looks the key up through Find and converts by the stored JSON type, so a false result
 * leaves the output cleared. The integer overloads share ToInteger, which hands floats to
 * RoundToInteger and texts to ParsePlainInteger. The random engine is kept per engine world.
 */
#include "net/SocketDataUtils.h"

#include "platform/engine/NumberConvert.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {

using Engine::Json;

// A key holding JSON null gives a non-null pointer, unlike an absent key. The pointer looks into
// the dictionary and is good only while that entry stays in place.
const Json* Find(const Json* dict, std::string_view key) {
    if (!dict || !dict->is_object()) return nullptr;
    auto it = dict->find(key);
    return it == dict->end() ? nullptr : &*it;
}

// Integer parse as the runtime's invariant integer conversion does it: optional white space and sign.
template <class I>
bool ParsePlainInteger(std::string_view s, I& out) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    if (b == e) return false;
    bool neg = false;
    if (s[b] == '+' || s[b] == '-') {
        neg = s[b] == '-';
        ++b;
    }
    // A lone sign has no digits and fails here instead of parsing as 0.
    if (b == e) return false;
    // Accumulate negatively so the minimum value parses without overflow.
    I v = 0;
    for (size_t i = b; i < e; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        const I d = static_cast<I>(s[i] - '0');
        // For int32_t and the digit 8 the limit is (-2147483648 + 8) / 10 = -214748364, so
        // -2147483648 still parses. The digit 9 makes it -214748363, which stops the next step
        // before it overflows.
        if (v < (std::numeric_limits<I>::min() + d) / 10) return false;
        v = static_cast<I>(v * 10 - d);
    }
    if (!neg) {
        // The minimum has no positive counterpart, so 2147483648 without a minus fails for
        // int32_t.
        if (v == std::numeric_limits<I>::min()) return false;
        v = static_cast<I>(-v);
    }
    out = v;
    return true;
}

// A double to an integer type, rounding half to even; false when out of range or not finite.
template <class I>
bool RoundToInteger(double d, I& out) {
    if (!std::isfinite(d)) return false;
    const double r = std::nearbyint(d);
    // Compare in double against exact powers of two so the bounds are never rounded inward.
    const double lo = static_cast<double>(std::numeric_limits<I>::min());
    const double hi = -lo;  // 2^(bits-1)
    // For int32_t, 2147483647.4 rounds to 2147483647 and passes, while 2147483647.5 rounds to
    // 2147483648 and fails. This must precede the cast, which is undefined for a value out of
    // range.
    if (r < lo || r >= hi) return false;
    out = static_cast<I>(r);
    return true;
}

// Leaves out untouched on failure. The number 12.5 rounds to 12, but the text "12.5" fails because
// a dot is no digit; null, arrays and objects fail too.
template <class I>
bool ToInteger(const Json& v, I& out) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            const auto u = v.get<uint64_t>();
            // Compared as unsigned, since a value above the int64_t maximum would turn negative if
            // read as int64_t.
            if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
            out = static_cast<I>(u);
            return true;
        }
        const auto i = v.get<int64_t>();
        if (i < std::numeric_limits<I>::min() || i > std::numeric_limits<I>::max()) return false;
        out = static_cast<I>(i);
        return true;
    }
    if (v.is_number_float()) return RoundToInteger(v.get<double>(), out);
    if (v.is_boolean()) {
        out = v.get<bool>() ? 1 : 0;
        return true;
    }
    if (v.is_string()) return ParsePlainInteger(v.get_ref<const std::string&>(), out);
    return false;
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The cast is needed because tolower is undefined for most negative char values.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

struct RandomStatics {
    std::mt19937 engine{std::random_device{}()};
};

}  // namespace

// Any nonzero number is true. A text must be true or false, in any letter case and with outer
// white space ignored, so the text "1" fails although the number 1 works.
bool SocketDataUtils::TryGetValue(const Json* dict, std::string_view key, bool& out) {
    out = false;
    const Json* v = Find(dict, key);
    if (!v) return false;
    if (v->is_boolean()) {
        out = v->get<bool>();
        return true;
    }
    if (v->is_number_integer()) {
        out = v->is_number_unsigned() ? v->get<uint64_t>() != 0 : v->get<int64_t>() != 0;
        return true;
    }
    if (v->is_number_float()) {
        out = v->get<double>() != 0.0;
        return true;
    }
    if (v->is_string()) {
        const std::string t = Trim(v->get_ref<const std::string&>());
        if (EqualsIgnoreCase(t, "true")) return out = true, true;
        // The reset at the top already made out false, so only success is reported.
        if (EqualsIgnoreCase(t, "false")) return true;
    }
    return false;
}

bool SocketDataUtils::TryGetValue(const Json* dict, std::string_view key, int32_t& out) {
    out = 0;
    const Json* v = Find(dict, key);
    int32_t r = 0;
    if (!v || !ToInteger(*v, r)) return false;
    out = r;
    return true;
}

// The wider range matters for large values: 3000000000 is read here and refused by the int32_t
// overload.
bool SocketDataUtils::TryGetValue(const Json* dict, std::string_view key, int64_t& out) {
    out = 0;
    const Json* v = Find(dict, key);
    int64_t r = 0;
    if (!v || !ToInteger(*v, r)) return false;
    out = r;
    return true;
}

bool SocketDataUtils::TryGetValue(const Json* dict, std::string_view key, double& out) {
    out = 0.0;
    const Json* v = Find(dict, key);
    if (!v) return false;
    if (v->is_number()) {
        out = v->get<double>();
        return true;
    }
    if (v->is_boolean()) {
        out = v->get<bool>() ? 1.0 : 0.0;
        return true;
    }
    if (v->is_string()) {
        const std::string t = Trim(v->get_ref<const std::string&>());
        // Without this, an empty text would pass the end check below and be read as 0.
        if (t.empty()) return false;
        char* end = nullptr;
        const double d = std::strtod(t.c_str(), &end);
        // The whole text must be used up, so "12abc" fails, as do infinity and NaN.
        if (end != t.c_str() + t.size() || !std::isfinite(d)) return false;
        out = d;
        return true;
    }
    return false;
}

bool SocketDataUtils::TryGetValue(const Json* dict, std::string_view key, std::optional<std::string>& out) {
    out.reset();
    const Json* v = Find(dict, key);
    if (!v) return false;
    // Null succeeds with out empty, while a missing key fails with out empty; only the result
    // tells them apart.
    if (v->is_null()) return true;
    if (v->is_string()) {
        out = v->get<std::string>();
    } else if (v->is_boolean()) {
        out = Engine::ToInvariant(v->get<bool>());
    } else if (v->is_number_float()) {
        out = Engine::ToInvariant(v->get<double>());
    } else if (v->is_number_unsigned()) {
        out = std::to_string(v->get<uint64_t>());
    } else if (v->is_number_integer()) {
        out = std::to_string(v->get<int64_t>());
    } else {
        return false;
    }
    return true;
}

// Lends a pointer into dict, not a copy. A stored null returns true with out null, so callers must
// test out before using it.
bool SocketDataUtils::TryGetValue(const Json* dict, std::string_view key, const Json*& out) {
    out = nullptr;
    const Json* v = Find(dict, key);
    if (!v) return false;
    if (v->is_null()) return true;
    if (!v->is_object()) return false;
    out = v;
    return true;
}

// Failure also sets out to 0, so only the result tells it from a parsed 0.
bool SocketDataUtils::TryParseInt(std::string_view text, int32_t& out) {
    const auto v = Engine::ParseIntegerAnyStyle<int32_t>(text);
    out = v.value_or(0);
    return v.has_value();
}

// Copies the top-level entries, so changing the result leaves dict alone. A null or non-object
// input gives an empty object.
Json SocketDataUtils::ToObjectKeyDictionary(const Json* dict) {
    Json out = Json::object();
    if (!dict || !dict->is_object()) return out;
    for (auto it = dict->begin(); it != dict->end(); ++it) out[it.key()] = it.value();
    return out;
}

std::mt19937& SocketDataUtils::Random() { return Engine::World::Current().Get<RandomStatics>().engine; }

// The bound is exclusive: 6 gives 0 to 5. At 1 or below no number is drawn, which also keeps the
// distribution's range valid.
int32_t SocketDataUtils::NextRandom(int32_t maxExclusive) {
    if (maxExclusive <= 1) return 0;
    std::uniform_int_distribution<int32_t> d(0, maxExclusive - 1);
    return d(Random());
}

int64_t SocketDataUtils::UnixNowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SocketDataUtils::TotalSeconds(const std::tm& utc) {
    // Days from the civil date (proleptic Gregorian), independent of the local time zone.
    int64_t y = static_cast<int64_t>(utc.tm_year) + 1900;
    const int64_t m = utc.tm_mon + 1;
    // Years are counted from March, so January and February belong to the year before and the leap
    // day comes last.
    y -= m <= 2;
    // Division rounds towards zero, so negative years are lowered by 399 first: -1 gives era -1,
    // not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Counts days from 1 March: 1 January gives (153 * 10 + 2) / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + utc.tm_mday - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Moves day 0 to 1 January 1970. For that date era is 4, yoe 369 and doe 135080, so 584388 +
    // 135080 - 719468 = 0.
    const int64_t days = era * 146097 + doe - 719468;
    return days * 86400 + utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec;
}

// The offset must name an existing byte, so an empty vector throws even for length 0. The high
// half comes first: 0xAF becomes "af".
std::string SocketDataUtils::ToHex(const std::vector<uint8_t>* bytes, int32_t offset, int32_t length) {
    if (!bytes) throw std::invalid_argument("array");
    const auto size = static_cast<int64_t>(bytes->size());
    if (offset < 0 || offset >= size) throw std::out_of_range("offset");
    // The sum is made in 64 bits so that a large offset and length cannot overflow.
    if (length < 0 || static_cast<int64_t>(offset) + length > size) throw std::out_of_range("length");
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(static_cast<size_t>(length) * 2);
    for (int32_t i = 0; i < length; ++i) {
        const uint8_t b = (*bytes)[static_cast<size_t>(offset + i)];
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
    return out;
}

// Shifts code units after the conversion, so both halves of a surrogate pair are shifted
// separately. With shift 0 it is a plain conversion, as SignInCodec::ToUtf16 uses it. An absent
// text throws, while an empty one gives an empty result.
std::u16string SocketDataUtils::CaesarShift(const std::optional<std::string>& text, int32_t shift) {
    if (!text) throw std::invalid_argument("[CaesarShift] string in null");
    // UTF-8 to UTF-16 code units; an invalid byte becomes U+FFFD.
    std::u16string units;
    const std::string& s = *text;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0xFFFD;
        // Stays 1 unless a sequence fits in the text, so a lead byte cut off by the end gives
        // U+FFFD and the scan goes on at the next byte.
        size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3F);
            n = 2;
        } else if ((c >> 4) == 14 && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            n = 3;
        } else if ((c >> 3) == 30 && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            n = 4;
        }
        i += n;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into 0xD83D and 0xDE00.
            cp -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (cp >> 10));
            units += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            units += static_cast<char16_t>(cp);
        }
    }
    // The cast back to 16 bits wraps: 0xFFFF shifted by 2 becomes 0x0001.
    for (auto& u : units) u = static_cast<char16_t>(static_cast<uint16_t>(u) + shift);
    return units;
}

void SocketDataUtils::LogChunks(std::string_view text, Level level) {
    auto write = [level](std::string_view line) {
        switch (level) {
            case Level::Log:
                Engine::Debug::Log(line);
                break;
            case Level::Warning:
                Engine::Debug::LogWarning(line);
                break;
            case Level::Error:
                Engine::Debug::LogError(line);
                break;
        }
    };
    constexpr size_t kChunk = 1000;
    // An empty text counts as zero chunks and would log nothing, so it is written directly.
    if (text.empty()) {
        write(text);
        return;
    }
    // Rounds up: 2500 bytes give chunks of 1000, 1000 and 500, marked [1/3] to [3/3].
    const size_t n = (text.size() + kChunk - 1) / kChunk;
    for (size_t i = 0; i < n; ++i) {
        write(Engine::Format("{0} [{1}/{2}]", std::string(text.substr(i * kChunk, kChunk)), i + 1, n));
    }
}

void SocketDataUtils::LogLong(std::string_view text) { LogChunks(text, Level::Log); }
void SocketDataUtils::LogLongWarning(std::string_view text) { LogChunks(text, Level::Warning); }
void SocketDataUtils::LogLongError(std::string_view text) { LogChunks(text, Level::Error); }

void SocketDataUtils::SetActive(Engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}
void SocketDataUtils::SetActiveOfTransform(Engine::Transform* t, bool active) {
    if (t) SetActive(t->gameObject(), active);
}
void SocketDataUtils::SetActiveOf(Engine::Component* c, bool active) {
    if (c) SetActive(c->gameObject(), active);
}

// Walks the whole subtree. An object on the excepted layer keeps it, but its children are still
// visited.
void SocketDataUtils::SetLayer(Engine::GameObject* go, int32_t layer, std::optional<int32_t> excepted) {
    if (!go) return;
    if (!excepted || go->layer() != *excepted) go->SetLayer(layer);
    for (Engine::Transform* child : go->transform()->children()) SetLayer(child->gameObject(), layer, excepted);
}

Engine::GameObject* SocketDataUtils::InstantiateTemplate(const std::string& path, Engine::Transform* parent,
                                                         bool takeParentLayer, std::optional<int32_t> excepted) {
    auto& resources = Engine::Resources::Current();
    // LoadTemplate is called only for a path that exists; an unknown path and a null template both
    // end in the error below.
    std::shared_ptr<const Engine::Template> t = resources.Exists(path) ? resources.LoadTemplate(path) : nullptr;
    if (!t) {
        Engine::Debug::LogError(Engine::Format("prefab '{0}' not found", path));
        return nullptr;
    }
    Engine::GameObject* go = resources.Instantiate(*t, parent);
    if (!go) return nullptr;
    // Replaces the template's own local placement, so the object sits at its parent's origin,
    // unrotated and at scale 1. The quaternion takes w first.
    go->transform()->SetLocalPosition(glm::vec3(0.0f));
    go->transform()->SetLocalScale(glm::vec3(1.0f));
    go->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Runs after creation so that the children get the layer too; without a parent the layers stay
    // as they are.
    if (takeParentLayer && parent) SetLayer(go, parent->gameObject()->layer(), excepted);
    return go;
}

void SocketDataUtils::LogMissingComponent(const std::string& path, const std::string& type) {
    Engine::Debug::LogError(Engine::Format("prefab '{0}' not contains '{1}' component", path, type));
}

// Keeps what follows the last dot: "A.B" gives "B", and a name without a dot comes back whole.
std::string SocketDataUtils::ComponentTypeName(const std::type_info& t) {
    const std::string full = Engine::DemangledName(t);
    const auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace Quillory
