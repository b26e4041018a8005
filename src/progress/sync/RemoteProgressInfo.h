#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

namespace Quillory {

// Asks the server which slots it holds for a player ("get_progress_slots") and for a player's slot
// data ("get_progress"). Per world, set up on first use; main thread only.
class RemoteProgressInfo {
public:
    using SlotIds = std::set<std::string>;
    struct Statics {
        bool initialized = false;
        std::map<std::string, Engine::Json> progressByPlayer;
        std::map<int32_t, Engine::TaskCompletionSource<Engine::Json>> pendingFetches;
        std::optional<Engine::TaskCompletionSource<SlotIds>> pendingSlotIds;
        Engine::Event<> ProgressReceived;
        WebSocketCallback progressHandler;
        WebSocketCallback slotIdsHandler;
    };

    static void EnsureInitialized();
    // A later query replaces the pending one; a query that could not be sent is cancelled at once.
    static Engine::Task<SlotIds> RequestSlotIds(const std::string& playerId);
    static Engine::Task<Engine::Json> RequestProgress(const std::string& playerId);
    static Engine::Task<Engine::Json> RequestProgress(const std::string& playerId, const std::vector<int32_t>& slotIds);
    static const std::map<std::string, Engine::Json>& ProgressByPlayer();
    static Engine::Event<>& ProgressReceived();
    static void CancelPending();

    static void OnProgressReply(const Engine::Json* reply, const SocketPayload& request);
    static void OnSlotIdsReply(const Engine::Json* reply);

private:
    static Statics& S();
    static Engine::Task<Engine::Json> Fetch(SocketPayload payload);
};

}  // namespace Quillory
