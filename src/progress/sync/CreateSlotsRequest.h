#pragma once
#include <cstdint>
#include <optional>

#include "net/WebSocketCallback.h"
#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

namespace Quillory {

// Creates on the server the slots it lacks ("create_slots"). The task yields the reply's error
// code (0 on success); a request that could not be sent is cancelled at once.
class CreateSlotsRequest {
public:
    // The result of a reply whose "err_code" is not a number.
    static constexpr int32_t kMalformedCode = -1;
    struct Statics {
        std::optional<Engine::TaskCompletionSource<int32_t>> completion;
        WebSocketCallback handler;
    };

    static Engine::Task<int32_t> Send(const Engine::Json& slotsData);
    static void OnReply(const Engine::Json* reply);

private:
    static Statics& S();
};

}  // namespace Quillory
