#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class EngineIoPacketType : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6',
};

// One Engine.IO (protocol 4) text packet: a type digit and its data, a view into the frame.
struct EngineIoPacket {
    EngineIoPacketType type = EngineIoPacketType::Noop;
    std::string_view data;

    // Strict: an empty frame or an unknown type is refused with the reason in `error`.
    static std::optional<EngineIoPacket> Parse(std::string_view frame, std::string& error);
    std::string Encode() const;
};

// The handshake of the open packet.
struct EngineIoHandshake {
    std::string sid;
    int64_t pingInterval = 25000;  // ms
    int64_t pingTimeout = 20000;   // ms
    int64_t maxPayload = 1000000;

    static std::optional<EngineIoHandshake> Parse(std::string_view json, std::string& error);
};

}  // namespace Engine
