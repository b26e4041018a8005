/*
 * Flattens the pending progress commands into one list, so tests need not care which of them were
 * batched.
 */
#include "support/SentCommands.h"

#include "progress/sync/ProgressSyncManager.h"

namespace Testing {

namespace {
constexpr int32_t kBatch = 63;
}

std::vector<Engine::Json> SentCommands::All() {
    std::vector<Engine::Json> out;
    for (const auto& entry : Quillory::ProgressSyncManager::Instance().PendingCommands()) {
        const auto& m = *entry.message;
        // Pending ids 5, 63 (holding 7 and 8), 9 come out as 5, 7, 8, 9. One level is opened.
        if (m["id"] == kBatch) {
            for (const auto& inner : m["p"]["c"]) out.push_back(inner);
        } else {
            out.push_back(m);
        }
    }
    return out;
}

std::vector<int32_t> SentCommands::Ids() {
    std::vector<int32_t> ids;
    for (const auto& m : All()) ids.push_back(m["id"].get<int32_t>());
    return ids;
}

}  // namespace Testing
