/*
 * Converts realtime values, tables and event contents to and from tagged json, and unpacks
 * players, rooms and single fields from it. Value and Table call each other for nested data, so a
 * read recurses as deep as the data nests; ServiceConnection therefore runs WithinDepth over a
 * frame's raw msgpack before decoding it and reading it through these methods. Reads check the
 * shape before taking a payload and report a mismatch through Fail, which throws. TableBase64
 * chains Table, msgpack and Base64 for tables that travel inside JSON text. No state is kept
 * between calls.
 */
#include "platform/realtime/ServiceCodec.h"

#include <array>
#include <limits>

namespace Realtime {

using nlohmann::json;

namespace {

// Being noreturn, it lets a function such as the reading Value end in a Fail call with no return
// after it.
[[noreturn]] void Fail(const std::string& what) { throw RealtimeValueError("service value: " + what); }

// Reads an integer from lo to hi, both included. The json library keeps signed and unsigned
// integers as separate kinds, and its msgpack reader yields unsigned for positive numbers, so both
// are handled. The unsigned branch tests only hi because callers pass an lo of zero or less.
int64_t IntOf(const json& j, int64_t lo, int64_t hi, const char* what) {
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        // Compared as uint64_t before the cast: 2^63 would otherwise become a negative int64_t and
        // pass as below hi.
        if (u > static_cast<uint64_t>(hi)) Fail(std::string(what) + " out of range");
        return static_cast<int64_t>(u);
    }
    if (!j.is_number_integer()) Fail(std::string(what) + " is not an integer");
    const int64_t v = j.get<int64_t>();
    if (v < lo || v > hi) Fail(std::string(what) + " out of range");
    return v;
}

// Integers pass too, since is_number covers them: a 2.0 that was re-encoded as 2 still reads as
// 2.0.
double NumberOf(const json& j, const char* what) {
    if (!j.is_number()) Fail(std::string(what) + " is not a number");
    return j.get<double>();
}

// The count is checked up front, so callers may index the result up to n - 1.
std::vector<float> Floats(const json& j, size_t n, const char* what) {
    if (!j.is_array() || j.size() != n) Fail(std::string(what) + " is not " + std::to_string(n) + " numbers");
    std::vector<float> out;
    for (const auto& e : j) out.push_back(static_cast<float>(NumberOf(e, what)));
    return out;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

// Writes the enum's number as the tag and the payload in the json kind that the reading overload
// tests for. Elements of lists and tables go through here again, so each carries its own tag.
json ServiceCodec::Value(const RealtimeValue& v) {
    const int tag = static_cast<int>(v.Type());
    switch (v.Type()) {
        case ValueType::Null: return json::array({tag});
        case ValueType::Bool: return json::array({tag, v.AsBool()});
        case ValueType::Byte: return json::array({tag, v.AsByte()});
        case ValueType::Int16: return json::array({tag, v.AsInt16()});
        case ValueType::Int32: return json::array({tag, v.AsInt32()});
        case ValueType::Int64: return json::array({tag, v.AsInt64()});
        // Float to double is exact, so narrowing on the read gives the same float back.
        case ValueType::Float: return json::array({tag, static_cast<double>(v.AsFloat())});
        case ValueType::Double: return json::array({tag, v.AsDouble()});
        case ValueType::String: return json::array({tag, v.AsString()});
        case ValueType::Vector3: {
            const glm::vec3 p = v.AsVector3();
            return json::array({tag, json::array({p.x, p.y, p.z})});
        }
        case ValueType::Quaternion: {
            const glm::quat q = v.AsQuaternion();
            return json::array({tag, json::array({q.x, q.y, q.z, q.w})});
        }
        // The binary kind maps to msgpack's bin type. JSON text has no such type, so a value
        // holding bytes has to travel as msgpack or as base64 of it.
        case ValueType::Bytes: return json::array({tag, json::binary(v.AsBytes())});
        case ValueType::List: {
            json items = json::array();
            for (const auto& e : v.AsList()) items.push_back(Value(e));
            return json::array({tag, std::move(items)});
        }
        case ValueType::Table: return json::array({tag, Table(v.AsTable())});
    }
    return json::array({0});
}

RealtimeValue ServiceCodec::Value(const json& j) {
    if (!j.is_array() || j.empty() || j.size() > 2) Fail("not [tag, payload]");
    // The range is checked before the value is used as an enum. A tag within the range that has no
    // case below still ends at the Fail after the switch.
    const auto tag = static_cast<ValueType>(IntOf(j[0], 0, 13, "tag"));
    if (tag == ValueType::Null) {
        // Null is the one tag without a payload, so [tag] and [tag, payload] are each accepted
        // only where they belong.
        if (j.size() != 1) Fail("a null with a payload");
        return RealtimeValue();
    }
    if (j.size() != 2) Fail("a value without its payload");
    const json& p = j[1];
    switch (tag) {
        case ValueType::Bool:
            if (!p.is_boolean()) Fail("a bool that is not one");
            return RealtimeValue(p.get<bool>());
        // IntOf has already bounded the number, so the cast loses nothing: 255 passes, 256 throws
        // instead of wrapping to 0.
        case ValueType::Byte: return RealtimeValue(static_cast<uint8_t>(IntOf(p, 0, 255, "a byte")));
        case ValueType::Int16: return RealtimeValue(static_cast<int16_t>(IntOf(p, INT16_MIN, INT16_MAX, "an int16")));
        case ValueType::Int32: return RealtimeValue(static_cast<int32_t>(IntOf(p, INT32_MIN, INT32_MAX, "an int32")));
        case ValueType::Int64:
            return RealtimeValue(IntOf(p, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), "an int64"));
        case ValueType::Float: return RealtimeValue(static_cast<float>(NumberOf(p, "a float")));
        case ValueType::Double: return RealtimeValue(NumberOf(p, "a double"));
        case ValueType::String:
            if (!p.is_string()) Fail("a string that is not one");
            return RealtimeValue(p.get<std::string>());
        case ValueType::Vector3: {
            auto f = Floats(p, 3, "a vector3");
            return RealtimeValue(glm::vec3(f[0], f[1], f[2]));
        }
        case ValueType::Quaternion: {
            auto f = Floats(p, 4, "a quaternion");
            // The wire order is x, y, z, w while glm's constructor takes w first, hence f[3] in
            // front: [0, 0, 0, 1] gives the identity rotation.
            return RealtimeValue(glm::quat(f[3], f[0], f[1], f[2]));
        }
        case ValueType::Bytes:
            if (!p.is_binary()) Fail("bytes that are not binary");
            return RealtimeValue(ByteArray(p.get_binary().begin(), p.get_binary().end()));
        case ValueType::List: {
            if (!p.is_array()) Fail("a list that is not one");
            RealtimeList items;
            items.reserve(p.size());
            // One malformed element throws out of the whole read, so no partly filled list is
            // returned.
            for (const auto& e : p) items.push_back(Value(e));
            return RealtimeValue(std::move(items));
        }
        case ValueType::Table: return RealtimeValue(Table(p));
        default: break;
    }
    Fail("unknown tag");
}

json ServiceCodec::Table(const RealtimeTable& t) {
    json out = json::array();
    for (const auto& [k, v] : t) out.push_back(json::array({k, Value(v)}));
    return out;
}

// An empty list gives an empty table. Keys must be strings here, unlike the numeric keys of
// Content.
RealtimeTable ServiceCodec::Table(const json& j) {
    if (!j.is_array()) Fail("a table that is not a list of [key, value]");
    RealtimeTable t;
    for (const auto& e : j) {
        if (!e.is_array() || e.size() != 2 || !e[0].is_string()) Fail("a table entry that is not [key, value]");
        t.Set(e[0].get<std::string>(), Value(e[1]));
    }
    return t;
}

// Keys are numbers, which a json object cannot have as keys; a list of pairs keeps them as
// numbers.
json ServiceCodec::Content(const EventContent& c) {
    json out = json::array();
    for (const auto& [k, v] : c) out.push_back(json::array({k, Value(v)}));
    return out;
}

EventContent ServiceCodec::Content(const json& j) {
    if (!j.is_array()) Fail("a content that is not a list of [key, value]");
    EventContent c;
    for (const auto& e : j) {
        if (!e.is_array() || e.size() != 2) Fail("a content entry that is not [key, value]");
        c.Set(static_cast<uint8_t>(IntOf(e[0], 0, 255, "a content key")), Value(e[1]));
    }
    return c;
}

// The cast to int32_t is lossless because Int rejects numbers outside that range.
RealtimePlayer ServiceCodec::Player(const json& j) {
    RealtimePlayer p;
    p.actorNumber = static_cast<int32_t>(Int(j, "a"));
    p.nickName = Text(j, "n");
    p.userId = Text(j, "u");
    p.properties = Table(Field(j, "p"));
    return p;
}

// Fills a room from one map, where each field read is required. The "p" table becomes the room's
// current properties and "ip" goes into its options; the two are kept apart.
RealtimeRoom ServiceCodec::Room(const json& j) {
    RealtimeRoom r;
    r.name = Text(j, "name");
    const json& open = Field(j, "open");
    const json& visible = Field(j, "visible");
    if (!open.is_boolean() || !visible.is_boolean()) Fail("room flags");
    r.options.isOpen = open.get<bool>();
    r.options.isVisible = visible.get<bool>();
    r.options.maxPlayers = static_cast<int32_t>(Int(j, "max"));
    r.options.pluginOptions = Text(j, "plugin");
    r.properties = Table(Field(j, "p"));
    r.options.properties = Table(Field(j, "ip"));
    r.ownerActor = static_cast<int32_t>(Int(j, "o"));
    const json& players = Field(j, "players");
    if (!players.is_array()) Fail("room players");
    for (const auto& p : players) {
        RealtimePlayer player = Player(p);
        // std::move is only a cast here, so the key is read from an intact player before the
        // assignment moves it.
        r.players[player.actorNumber] = std::move(player);
    }
    return r;
}

// Walks the msgpack by its lead bytes with a stack of remaining item counts. For 81 a1 61 90, the
// map pushes 2 items, a1 61 is a one-letter string, and 90 is an empty array that pushes nothing;
// the map's count is then 0, it is popped, and all four bytes are used, so the result is true.
bool ServiceCodec::WithinDepth(std::string_view bytes, int maxDepth) {
    size_t at = 0;
    auto take = [&](size_t n) -> bool {
        // at never passes bytes.size(), so the subtraction cannot wrap; testing the remainder also
        // avoids an overflow in at + n.
        if (bytes.size() - at < n) return false;
        at += n;
        return true;
    };
    // Reads an n-byte length, high byte first as msgpack stores it: 01 02 gives 258.
    auto be = [&](size_t n, uint64_t& out) -> bool {
        if (bytes.size() - at < n) return false;
        out = 0;
        for (size_t i = 0; i < n; ++i) out = (out << 8) | static_cast<uint8_t>(bytes[at + i]);
        at += n;
        return true;
    };
    std::vector<uint64_t> open;  // items left in each open container
    // The input must hold exactly one top-level value, treated as an outer container with one
    // item.
    uint64_t roots = 1;
    while (roots > 0 || !open.empty()) {
        // This reference may dangle once open grows, so it must not be used after the push_back
        // below.
        uint64_t& left = open.empty() ? roots : open.back();
        if (left == 0) {
            open.pop_back();
            continue;
        }
        // An item is counted when it begins, so a nested container is already taken off its
        // parent's count when it is pushed.
        --left;
        if (at >= bytes.size()) return false;
        const auto b = static_cast<uint8_t>(bytes[at++]);
        uint64_t n = 0;
        uint64_t items = 0;
        bool container = false;
        // Small integers, nil, false and true are complete in their lead byte.
        if (b <= 0x7f || b >= 0xe0 || b == 0xc0 || b == 0xc2 || b == 0xc3) continue;
        // A map holds a key and a value per entry, so its item count is doubled here and in the
        // 0xde and 0xdf cases.
        if (b >= 0x80 && b <= 0x8f) { items = 2u * (b & 0x0f); container = true; }
        else if (b >= 0x90 && b <= 0x9f) { items = b & 0x0f; container = true; }
        else if (b >= 0xa0 && b <= 0xbf) { if (!take(b & 0x1f)) return false; continue; }
        else {
            switch (b) {
                case 0xc4: case 0xd9: if (!be(1, n) || !take(n)) return false; continue;
                case 0xc5: case 0xda: if (!be(2, n) || !take(n)) return false; continue;
                case 0xc6: case 0xdb: if (!be(4, n) || !take(n)) return false; continue;
                // Extension data has a type byte after its length, hence n + 1. The fixed sizes
                // from 0xd4 to 0xd8 include that byte too: 1 + 16 gives 17.
                case 0xc7: if (!be(1, n) || !take(n + 1)) return false; continue;
                case 0xc8: if (!be(2, n) || !take(n + 1)) return false; continue;
                case 0xc9: if (!be(4, n) || !take(n + 1)) return false; continue;
                case 0xca: case 0xce: case 0xd2: if (!take(4)) return false; continue;
                case 0xcb: case 0xcf: case 0xd3: if (!take(8)) return false; continue;
                case 0xcc: case 0xd0: if (!take(1)) return false; continue;
                case 0xcd: case 0xd1: if (!take(2)) return false; continue;
                case 0xd4: if (!take(2)) return false; continue;
                case 0xd5: if (!take(3)) return false; continue;
                case 0xd6: if (!take(5)) return false; continue;
                case 0xd7: if (!take(9)) return false; continue;
                case 0xd8: if (!take(17)) return false; continue;
                case 0xdc: if (!be(2, items)) return false; container = true; break;
                case 0xdd: if (!be(4, items)) return false; container = true; break;
                case 0xde: if (!be(2, items)) return false; items *= 2; container = true; break;
                case 0xdf: if (!be(4, items)) return false; items *= 2; container = true; break;
                default: return false;  // 0xc1 is never used
            }
        }
        if (container && items > 0) {
            // Each item takes at least a byte: a count beyond what is left is not msgpack.
            if (items > bytes.size() - at) return false;
            // With maxDepth 1, 91 01 passes, but 91 91 01 fails at the second array because one
            // container is already open. Empty containers are not counted, as they are never
            // pushed.
            if (static_cast<int>(open.size()) >= maxDepth) return false;
            open.push_back(items);
        }
    }
    // Bytes left after the top-level value make the input invalid.
    return at == bytes.size();
}

std::string ServiceCodec::TableBase64(const RealtimeTable& t) { return Base64(json::to_msgpack(Table(t))); }

// Packs three bytes into 24 bits and writes them as four 6-bit letters, with '=' where input bytes
// are lacking: 4D 61 6E gives TWFu, and 4D alone gives TQ==.
std::string ServiceCodec::Base64(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes need (4 + 2) / 3 * 4 = 8 letters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const uint32_t n = (uint32_t(bytes[i]) << 16) | (i + 1 < bytes.size() ? uint32_t(bytes[i + 1]) << 8 : 0u) |
                           (i + 2 < bytes.size() ? uint32_t(bytes[i + 2]) : 0u);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

// Collects 6 bits per letter and emits a byte whenever 8 are ready. For TQ==, T is 19 and Q is 16,
// so acc is 19 * 64 + 16 = 1232 with 12 bits; shifted right by 4 that gives 77, or 4D. Reading
// stops at the first '=', and leftover bits are dropped.
std::vector<uint8_t> ServiceCodec::FromBase64(const std::string& text) {
    std::array<int, 256> rev{};
    rev.fill(-1);
    for (int i = 0; i < 64; ++i) rev[static_cast<uint8_t>(kAlphabet[i])] = i;
    std::vector<uint8_t> out;
    uint32_t acc = 0;
    int bits = 0;
    for (char ch : text) {
        if (ch == '=') break;
        const int v = rev[static_cast<uint8_t>(ch)];
        if (v < 0) Fail("not base64");
        // Old bits fall off the top of the unsigned acc harmlessly, since fewer than 8 unread bits
        // remain between letters.
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xff));
        }
    }
    return out;
}

// The reference points into map, so it is valid only while map lives and is not changed.
const json& ServiceCodec::Field(const json& map, const char* key) {
    if (!map.is_object()) Fail("not a map");
    auto it = map.find(key);
    if (it == map.end()) Fail(std::string("field \"") + key + "\" missing");
    return *it;
}

// Bounded to 32 bits, which is what lets callers cast the result to int32_t.
int64_t ServiceCodec::Int(const json& map, const char* key) {
    return IntOf(Field(map, key), INT32_MIN, INT32_MAX, key);
}

double ServiceCodec::Number(const json& map, const char* key) { return NumberOf(Field(map, key), key); }

std::string ServiceCodec::Text(const json& map, const char* key) {
    const json& v = Field(map, key);
    if (!v.is_string()) Fail(std::string("field \"") + key + "\" is not text");
    return v.get<std::string>();
}

}  // namespace Realtime
