#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/realtime/EventContent.h"
#include "platform/realtime/RealtimeValue.h"

namespace Realtime {

// One remote call and its wire form: event 200 with the keys 0 view id, 1 level prefix (only
// when above 0), 2 server stamp, 5 call code and 4 arguments (only when not empty).
struct RemoteCall {
    int32_t viewId = 0;
    int16_t prefix = 0;
    int32_t stamp = 0;
    uint8_t code = 0;
    RealtimeList args;

    EventContent Encode() const;
    // The call in `content`, or nothing with the reason in `error`.
    static std::optional<RemoteCall> Decode(const EventContent& content, std::string& error);
    // The same with `args` left empty: `argsIn` names the list inside `content` (null without one).
    static std::optional<RemoteCall> DecodeInPlace(const EventContent& content, std::string& error,
                                                   const RealtimeList*& argsIn);

    static constexpr uint8_t kViewIdKey = 0;
    static constexpr uint8_t kPrefixKey = 1;
    static constexpr uint8_t kStampKey = 2;
    static constexpr uint8_t kArgsKey = 4;
    static constexpr uint8_t kCodeKey = 5;
};

}  // namespace Realtime
