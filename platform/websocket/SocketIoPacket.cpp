/*
 * Converts Socket.IO packets between their text form and a JSON value with separate binary
 * attachments. Outgoing packets are written by AppendArrayPacket, which puts numbered placeholders
 * where binary values stood and collects their bytes in the same order. Incoming text goes through
 * Parse, which checks the shape that each packet type needs; a binary packet still holds its
 * placeholders then. Once its attachments have been filled in, ReconstructBinary puts the bytes
 * back into the data. Encode writes a packet from its fields as they stand.
 */
#include "platform/websocket/SocketIoPacket.h"

#include <cstring>

#include "platform/websocket/JsonReader.h"

namespace Engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exactly two members are required, so an object that merely happens to contain "_placeholder"
// beside other fields stays ordinary data.
bool IsPlaceholder(const Json& j) {
    if (!j.is_object() || j.size() != 2) return false;
    auto p = j.find("_placeholder");
    auto n = j.find("num");
    return p != j.end() && p->is_boolean() && p->get<bool>() && n != j.end() && n->is_number_integer();
}

// Walks the value depth first and replaces placeholders in place. A failure part way leaves the
// earlier replacements made, so the data is not usable after false.
bool Reconstruct(Json& j, const std::vector<std::vector<uint8_t>>& att, int depth, std::string& error) {
    if (depth > 64) {
        error = "packet data nested too deeply";
        return false;
    }
    if (IsPlaceholder(j)) {
        // A number that yields no int64_t counts as -1 and fails the range check. With two
        // attachments, 0 and 1 are accepted and 2 is refused.
        const int64_t n = IntegerOf<int64_t>(j["num"]).value_or(-1);
        if (n < 0 || n >= static_cast<int64_t>(att.size())) {
            error = "placeholder names a missing attachment";
            return false;
        }
        // The bytes are copied, so two placeholders may name the same attachment.
        j = Json::binary(att[static_cast<size_t>(n)]);
        return true;
    }
    if (j.is_array() || j.is_object()) {
        for (auto& e : j) {
            if (!Reconstruct(e, att, depth + 1, error)) return false;
        }
    }
    return true;
}

using Serializer = nlohmann::detail::serializer<Json>;

// The frame states its attachment count ahead of the JSON, so the binaries are counted in a pass
// of their own before anything is written. This walk must reach the same values as AppendValue, or
// the count and the attachments disagree.
size_t CountBinary(const Json& j) {
    if (j.is_binary()) return 1;
    size_t n = 0;
    if (j.is_array() || j.is_object()) {
        for (const auto& e : j) n += CountBinary(e);
    }
    return n;
}

// Text that JSON carries as it stands: printable ASCII without quotes or backslashes. Written as a
// flag accumulation so that the compiler can scan many bytes at a time.
bool PlainText(std::string_view s) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    // Nonzero exactly when some byte of w is zero. A borrow can also flag a byte above a real
    // zero, which does no harm because only "any or none" is asked.
    auto zero = [](uint64_t w) { return (w - kOnes) & ~w & kHigh; };
    const char* p = s.data();
    const char* end = p + s.size();
    uint64_t bad = 0;
    // Eight bytes at a time: high bit, below 0x20, quote or backslash in any byte.
    for (; end - p >= 8; p += 8) {
        uint64_t w;
        // Copying with memcpy allows a read from any alignment. In the test below, a byte of 0x1F
        // minus 0x20 wraps to 0xFF and sets the high bit, while 0x20 gives 0 and passes; the xor
        // turns a quote or backslash into a zero byte.
        std::memcpy(&w, p, 8);
        bad |= (w & kHigh) | ((w - kOnes * 0x20) & ~w & kHigh) | zero(w ^ (kOnes * '"')) | zero(w ^ (kOnes * '\\'));
    }
    for (; p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        bad |= static_cast<unsigned>(c < 0x20) | static_cast<unsigned>(c >= 0x80) | static_cast<unsigned>(c == '"') |
               static_cast<unsigned>(c == '\\');
    }
    return bad == 0;
}

// The serializer must be bound to this same `out`, since the slow path writes through it and the
// fast path appends directly; with two different strings the pieces would end up apart.
void AppendString(Serializer& ser, std::string& out, const std::string& text) {
    if (!PlainText(text)) {
        // Escapes, and invalid UTF-8 replaced.
        ser.dump(Json(text), false, false, 0);
        return;
    }
    // Room for what usually follows a large text, so that closing the packet does not move it again.
    if (text.size() > 4096) out.reserve(out.size() + text.size() + 256);
    out += '"';
    out += text;
    out += '"';
}

// Writes `j` as JSON; binary values become placeholders and their bytes attachments.
void AppendValue(Serializer& ser, std::string& out, const Json& j, std::vector<std::string>& attachments) {
    switch (j.type()) {
        case Json::value_t::binary: {
            out += R"({"_placeholder":true,"num":)";
            // The number is taken before the bytes are added, so it equals their index in
            // `attachments`. The list has to start empty for the numbers to begin at 0.
            out += std::to_string(attachments.size());
            out += '}';
            const auto& bytes = j.get_binary();
            attachments.emplace_back(bytes.begin(), bytes.end());
            return;
        }
        case Json::value_t::string:
            return AppendString(ser, out, j.get_ref<const std::string&>());
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& e : j) {
                if (!first) out += ',';
                first = false;
                AppendValue(ser, out, e, attachments);
            }
            out += ']';
            return;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (!first) out += ',';
                first = false;
                AppendString(ser, out, it.key());
                out += ':';
                AppendValue(ser, out, it.value(), attachments);
            }
            out += '}';
            return;
        }
        default:
            ser.dump(j, false, false, 0);
            return;
    }
}

}  // namespace

void SocketIoPacket::AppendArrayPacket(std::string& out, SocketIoPacketType type, std::string_view nsp,
                                       std::optional<int64_t> id, std::span<const Json* const> items,
                                       const std::vector<uint8_t>* trailing, std::vector<std::string>& attachments) {
    // An event "img" with id 3 and a trailing attachment on the root namespace is written as
    // 51-3["img",{"_placeholder":true,"num":0}]: type 5, one attachment, no namespace, then the
    // id.
    size_t binaries = trailing ? 1 : 0;
    for (const Json* j : items) binaries += CountBinary(*j);
    if (binaries > 0) {
        if (type == SocketIoPacketType::Event) type = SocketIoPacketType::BinaryEvent;
        if (type == SocketIoPacketType::Ack) type = SocketIoPacketType::BinaryAck;
    }
    out += static_cast<char>('0' + static_cast<int32_t>(type));
    if (binaries > 0) {
        out += std::to_string(binaries);
        out += '-';
    }
    if (nsp != "/") {
        out += nsp;
        out += ',';
    }
    if (id) out += std::to_string(*id);
    Serializer ser(nlohmann::detail::output_adapter<char>(out), ' ', Json::error_handler_t::replace);
    out += '[';
    bool first = true;
    for (const Json* j : items) {
        if (!first) out += ',';
        first = false;
        AppendValue(ser, out, *j, attachments);
    }
    if (trailing) {
        if (!first) out += ',';
        out += R"({"_placeholder":true,"num":)";
        out += std::to_string(attachments.size());
        out += '}';
        attachments.emplace_back(trailing->begin(), trailing->end());
    }
    out += ']';
}

// Reads the fields strictly from left to right, each optional part being recognised by its first
// character. For 2/sio,7["a"] that gives type 2, namespace "/sio", id 7 and the array as data.
std::optional<SocketIoPacket> SocketIoPacket::Parse(std::string_view s, std::string& error) {
    SocketIoPacket p;
    size_t i = 0;
    if (s.empty() || s[0] < '0' || s[0] > '6') {
        error = "unknown Socket.IO packet type";
        return std::nullopt;
    }
    p.type = static_cast<SocketIoPacketType>(s[0] - '0');
    i = 1;
    const bool binary = p.type == SocketIoPacketType::BinaryEvent || p.type == SocketIoPacketType::BinaryAck;
    if (binary) {
        int64_t n = 0;
        const size_t start = i;
        while (i < s.size() && IsDigit(s[i]) && i - start < 4) n = n * 10 + (s[i++] - '0');
        // The loop above stops after four digits, so in a longer count the next character is a
        // digit instead of '-' and the packet is refused here.
        if (i == start || i >= s.size() || s[i] != '-') {
            error = "binary packet without an attachment count";
            return std::nullopt;
        }
        ++i;
        if (n < 1 || n > kMaxAttachments) {
            error = "binary packet with a bad attachment count";
            return std::nullopt;
        }
        p.attachmentCount = static_cast<int32_t>(n);
    }
    if (i < s.size() && s[i] == '/') {
        // The comma may be missing when nothing follows: 1/sio is a complete disconnect packet.
        const size_t comma = s.find(',', i);
        const size_t end = comma == std::string_view::npos ? s.size() : comma;
        p.nsp = std::string(s.substr(i, end - i));
        for (char c : p.nsp) {
            // Catches a forgotten comma: in 2/sio["a",1] the text up to the first comma is
            // /sio["a", which the bracket gives away.
            if (static_cast<unsigned char>(c) < 0x21 || c == '"' || c == '[' || c == '{') {
                error = "bad namespace";
                return std::nullopt;
            }
        }
        i = comma == std::string_view::npos ? s.size() : comma + 1;
    }
    if (i < s.size() && IsDigit(s[i])) {
        int64_t id = 0;
        const size_t start = i;
        while (i < s.size() && IsDigit(s[i])) {
            // Fifteen digits at most, so the sum cannot overflow int64_t; a sixteenth digit is an
            // error.
            if (i - start >= 15) {
                error = "ack id too large";
                return std::nullopt;
            }
            id = id * 10 + (s[i++] - '0');
        }
        p.id = id;
    }
    // Without a body, data stays null, which the checks below take as "absent".
    if (i < s.size()) {
        const std::string_view body = s.substr(i);
        switch (JsonReader::Read(body, 64, p.data)) {
            case JsonReader::Result::Ok:
                break;
            case JsonReader::Result::TooDeep:
                error = "packet data nested too deeply";
                return std::nullopt;
            case JsonReader::Result::NotJson:
                error = "packet data is not JSON";
                return std::nullopt;
        }
    }
    // Later code leans on these shapes: an event that passes has a text as its first element, and
    // an acknowledgement has an id to look up.
    switch (p.type) {
        case SocketIoPacketType::Event:
        case SocketIoPacketType::BinaryEvent:
            if (!p.data.is_array() || p.data.empty() || !p.data.front().is_string()) {
                error = "event packet without an event name";
                return std::nullopt;
            }
            break;
        case SocketIoPacketType::Ack:
        case SocketIoPacketType::BinaryAck:
            if (!p.data.is_array() || !p.id) {
                error = "ack packet without an id or argument list";
                return std::nullopt;
            }
            break;
        case SocketIoPacketType::Connect:
            if (!p.data.is_null() && !p.data.is_object()) {
                error = "connect packet data is not an object";
                return std::nullopt;
            }
            break;
        case SocketIoPacketType::Disconnect:
            if (!p.data.is_null()) {
                error = "disconnect packet with data";
                return std::nullopt;
            }
            break;
        case SocketIoPacketType::ConnectError:
            // An object (protocol 5) or a text (protocol 4). A number would run into the ack id
            // when encoded: "4" + "2" + " 2" reads back as id 22.
            if (!p.data.is_null() && !p.data.is_object() && !p.data.is_string()) {
                error = "connect error data is not an object or a text";
                return std::nullopt;
            }
            break;
    }
    return p;
}

// Writes attachmentCount as it is set and does not derive it from the data. A disconnect from
// "/sio" gives "1/sio,".
std::string SocketIoPacket::Encode() const {
    std::string out(1, static_cast<char>('0' + static_cast<int32_t>(type)));
    if (attachmentCount > 0) out += std::to_string(attachmentCount) + "-";
    if (nsp != "/") out += nsp + ",";
    if (id) out += std::to_string(*id);
    if (!data.is_null()) out += data.dump(-1, ' ', false, Json::error_handler_t::replace);
    return out;
}

std::string SocketIoPacket::EventName() const {
    if (data.is_array() && !data.empty() && data.front().is_string()) return data.front().get<std::string>();
    return {};
}

Json SocketIoPacket::Arguments() const {
    Json args = Json::array();
    if (!data.is_array()) return args;
    // Events skip element 0, the name: ["move",1,2] yields [1,2], whereas an acknowledgement [1,2]
    // yields both elements.
    const bool event = type == SocketIoPacketType::Event || type == SocketIoPacketType::BinaryEvent;
    for (size_t k = event ? 1 : 0; k < data.size(); ++k) args.push_back(data[k]);
    return args;
}

Json SocketIoPacket::TakeArguments() {
    Json args = Json::array();
    if (!data.is_array()) return args;
    const bool event = type == SocketIoPacketType::Event || type == SocketIoPacketType::BinaryEvent;
    // A moved-out element stays in the array as null, so the size and the event name remain, but a
    // second call would return nulls.
    for (size_t k = event ? 1 : 0; k < data.size(); ++k) args.push_back(std::move(data[k]));
    return args;
}

bool SocketIoPacket::ReconstructBinary(std::string& error) {
    // Call this after the last attachment has arrived; too few or too many fail before the data is
    // touched.
    if (static_cast<int32_t>(attachments.size()) != attachmentCount) {
        error = "attachment count does not match";
        return false;
    }
    return Reconstruct(data, attachments, 0, error);
}

}  // namespace Engine
