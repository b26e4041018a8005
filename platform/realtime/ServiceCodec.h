#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/realtime/EventContent.h"
#include "platform/realtime/RealtimePlayer.h"
#include "platform/realtime/RealtimeRoom.h"
#include "platform/realtime/RealtimeTable.h"
#include "platform/realtime/RealtimeValue.h"

namespace Realtime {

// The realtime service's tagged encoding of values (tools/realtime-server/PROTOCOL.md §3): every value
// is [tag] or [tag, payload], so its type survives a service that decodes and re-encodes it. Reads
// throw RealtimeValueError for anything of the wrong shape.
struct ServiceCodec {
    static nlohmann::json Value(const RealtimeValue& v);
    static RealtimeValue Value(const nlohmann::json& j);
    static nlohmann::json Table(const RealtimeTable& t);
    static RealtimeTable Table(const nlohmann::json& j);
    static nlohmann::json Content(const EventContent& c);
    static EventContent Content(const nlohmann::json& j);
    static RealtimePlayer Player(const nlohmann::json& j);
    static RealtimeRoom Room(const nlohmann::json& j);

    // Whether msgpack `bytes` nest no deeper than `maxDepth` containers, read without recursion (the
    // msgpack reader recurses per level: a hostile nesting would exhaust the stack). False for bytes
    // that are not msgpack.
    static bool WithinDepth(std::string_view bytes, int maxDepth);

    // A table as base64 of its msgpack (the join request's fields).
    static std::string TableBase64(const RealtimeTable& t);
    static std::string Base64(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> FromBase64(const std::string& text);

    // Field reads of a decoded map; a missing or mistyped field throws RealtimeValueError.
    static const nlohmann::json& Field(const nlohmann::json& map, const char* key);
    static int64_t Int(const nlohmann::json& map, const char* key);
    static double Number(const nlohmann::json& map, const char* key);
    static std::string Text(const nlohmann::json& map, const char* key);
};

}  // namespace Realtime
