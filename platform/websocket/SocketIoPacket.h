#pragma once
#include <cstdint>
#include <span>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Json.h"

namespace Engine {

enum class SocketIoPacketType : int32_t {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

// One Socket.IO (protocol 5) packet, carried in an Engine.IO message.
// Text form: <type>[<attachments>-][<namespace>,][<ack id>][<JSON data>].
struct SocketIoPacket {
    SocketIoPacketType type = SocketIoPacketType::Event;
    std::string nsp = "/";
    std::optional<int64_t> id;
    Json data;                    // null when absent
    int32_t attachmentCount = 0;  // binary frames that follow the text packet
    std::vector<std::vector<uint8_t>> attachments;
    bool acknowledged = false;  // an answer to the peer's acknowledgement request has been sent

    static constexpr int32_t kMaxAttachments = 64;

    // Strict: refuses anything that is not a well-formed packet, with the reason in `error`.
    // A lone UTF-16 surrogate escape in a text (which JavaScript peers may send) becomes U+FFFD.
    static std::optional<SocketIoPacket> Parse(std::string_view text, std::string& error);
    std::string Encode() const;

    // Appends the text form of a packet whose data is the array of `items` and, when given, one
    // trailing binary item. Binary values at any depth become placeholders, numbered in order, and
    // their bytes are appended to `attachments` (one binary frame each); the type is then made
    // binary. The JSON is written straight into `out`, without building the array.
    static void AppendArrayPacket(std::string& out, SocketIoPacketType type, std::string_view nsp,
                                  std::optional<int64_t> id, std::span<const Json* const> items,
                                  const std::vector<uint8_t>* trailing, std::vector<std::string>& attachments);

    // For events: the event name (first element of the data array).
    std::string EventName() const;
    // For events: the arguments after the name; for acks: every element.
    Json Arguments() const;
    // The same, moved out of the packet (its data is left without them).
    Json TakeArguments();
    // Replaces each {"_placeholder":true,"num":n} in the data with attachment n as JSON binary.
    // False when a placeholder names a missing attachment.
    bool ReconstructBinary(std::string& error);
};

}  // namespace Engine
