#include "websocket/SocketIoPacket.h"

#include <cctype>

namespace Engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Nesting depth of JSON text, strings skipped; deep documents are refused before they are built,
// since copying and printing them recurse.
bool NestingWithin(std::string_view s, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

bool IsPlaceholder(const Json& j) {
    if (!j.is_object() || j.size() != 2) return false;
    auto p = j.find("_placeholder");
    auto n = j.find("num");
    return p != j.end() && p->is_boolean() && p->get<bool>() && n != j.end() && n->is_number_integer();
}

bool Reconstruct(Json& j, const std::vector<std::vector<uint8_t>>& att, int depth, std::string& error) {
    if (depth > 64) {
        error = "packet data nested too deeply";
        return false;
    }
    if (IsPlaceholder(j)) {
        const int64_t n = IntegerOf<int64_t>(j["num"]).value_or(-1);
        if (n < 0 || n >= static_cast<int64_t>(att.size())) {
            error = "placeholder names a missing attachment";
            return false;
        }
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

}  // namespace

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
        const size_t comma = s.find(',', i);
        const size_t end = comma == std::string_view::npos ? s.size() : comma;
        p.nsp = std::string(s.substr(i, end - i));
        for (char c : p.nsp) {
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
            if (i - start >= 15) {
                error = "ack id too large";
                return std::nullopt;
            }
            id = id * 10 + (s[i++] - '0');
        }
        p.id = id;
    }
    if (i < s.size()) {
        const std::string_view body = s.substr(i);
        if (!NestingWithin(body, 64)) {
            error = "packet data nested too deeply";
            return std::nullopt;
        }
        p.data = Json::parse(body.begin(), body.end(), nullptr, false);
        if (p.data.is_discarded()) {
            error = "packet data is not JSON";
            return std::nullopt;
        }
    }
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
    const bool event = type == SocketIoPacketType::Event || type == SocketIoPacketType::BinaryEvent;
    for (size_t k = event ? 1 : 0; k < data.size(); ++k) args.push_back(data[k]);
    return args;
}

bool SocketIoPacket::ReconstructBinary(std::string& error) {
    if (static_cast<int32_t>(attachments.size()) != attachmentCount) {
        error = "attachment count does not match";
        return false;
    }
    return Reconstruct(data, attachments, 0, error);
}

}  // namespace Engine
