#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Json.h"

namespace Testing {

// What the progress stream holds to send: every command in order, a batch's inner ones in place of
// the batch.
class SentCommands {
public:
    static std::vector<Engine::Json> All();
    static std::vector<int32_t> Ids();
};

}  // namespace Testing
