/*
 * Turns Engine.IO text frames into typed packets and back, and reads the settings carried by the
 * open packet. Both parsers signal a refusal with an empty result and put the reason in the error
 * string. A parsed packet's data points into the caller's frame, so the frame must outlive it.
 */
#include "platform/websocket/EngineIoPacket.h"

#include <cstdint>

#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"

namespace Engine {

std::optional<EngineIoPacket> EngineIoPacket::Parse(std::string_view frame, std::string& error) {
    if (frame.empty()) {
        error = "empty Engine.IO packet";
        return std::nullopt;
    }
    const char t = frame.front();
    // The accepted digits are exactly the enum's values, so the cast below cannot yield an unnamed
    // type.
    if (t < '0' || t > '6') {
        error = "unknown Engine.IO packet type";
        return std::nullopt;
    }
    EngineIoPacket p;
    p.type = static_cast<EngineIoPacketType>(t);
    p.data = frame.substr(1);
    return p;
}

std::string EngineIoPacket::Encode() const {
    std::string out(1, static_cast<char>(type));
    out += data;
    return out;
}

std::optional<EngineIoHandshake> EngineIoHandshake::Parse(std::string_view json, std::string& error) {
    const Json j = Engine::JsonText::Parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "Engine.IO open packet is not a JSON object";
        return std::nullopt;
    }
    auto sid = j.find("sid");
    if (sid == j.end() || !sid->is_string() || sid->get_ref<const std::string&>().empty()) {
        error = "Engine.IO open packet has no session id";
        return std::nullopt;
    }
    EngineIoHandshake h;
    h.sid = sid->get<std::string>();
    // A missing key keeps its default; a present one must be 1 to 3600000, so 0 or 3600001 refuses
    // the whole handshake.
    auto number = [&](const char* key, int64_t& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        const auto v = IntegerOf<int64_t>(*it);
        if (!v || *v <= 0 || *v > 3600000) return false;
        out = *v;
        return true;
    };
    if (!number("pingInterval", h.pingInterval) || !number("pingTimeout", h.pingTimeout)) {
        error = "Engine.IO open packet has a bad ping setting";
        return std::nullopt;
    }
    auto mp = j.find("maxPayload");
    if (mp != j.end()) {
        // Unlike the ping settings, an unusable limit is ignored and the default stays.
        if (const auto v = IntegerOf<int64_t>(*mp); v && *v > 0) h.maxPayload = *v;
    }
    return h;
}

}  // namespace Engine
