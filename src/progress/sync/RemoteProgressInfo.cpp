/*
 * Sends two kinds of query about a player's stored progress and turns the socket replies into
 * tasks. Slot data fetches can overlap: each waits in pendingFetches under the id its send
 * returned, and the reply finds it by "req_id". The slot id query has a single place,
 * pendingSlotIds, completed by the next reply of that kind. Slot data is also kept per player, and
 * ProgressReceived is raised after each such reply. De-authorisation cancels the waiting fetches.
 */
#include "progress/sync/RemoteProgressInfo.h"

#include "net/AuthorizationState.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Quillory {

using Engine::Json;

namespace {

// Gives the request id, or -1 when there is no socket; callers treat anything below 1 as not sent.
int32_t SendMessage(const std::string& eventName, SocketPayload payload) {
    auto* socket = WebSocketManager::Instance();
    return socket ? socket->Send(eventName, std::move(payload)) : -1;
}

// Brings ids to one text form: the number 12 and the string "12" both become 12 without quotes.
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

RemoteProgressInfo::Statics& RemoteProgressInfo::S() { return Engine::World::Current().Statics<RemoteProgressInfo>(); }

void RemoteProgressInfo::EnsureInitialized() {
    auto& s = S();
    if (s.initialized) return;
    s.initialized = true;
    s.progressHandler = WebSocketCallback(
        [](const Json* d, const SocketPayload& r, const SocketAttachments&) { OnProgressReply(d, r); });
    s.slotIdsHandler =
        WebSocketCallback([](const Json* d, const SocketPayload&, const SocketAttachments&) { OnSlotIdsReply(d); });
    WebSocketCallbacks::AddCallback("get_progress", s.progressHandler);
    WebSocketCallbacks::AddCallback("get_progress_slots", s.slotIdsHandler);
    AuthorizationState::Current().Deauthorized.Add([] { CancelPending(); }).Detach();
}

Engine::Task<RemoteProgressInfo::SlotIds> RemoteProgressInfo::RequestSlotIds(const std::string& playerId) {
    EnsureInitialized();
    auto& s = S();
    s.pendingSlotIds.emplace();
    // Taken before the send, because the branch for a failed send empties pendingSlotIds and the
    // caller still needs the cancelled task.
    auto task = s.pendingSlotIds->GetTask();
    auto payload = std::make_shared<Json>(Json{{"player_id", playerId}});
    if (SendMessage("get_progress_slots", payload) < 1) {
        // Nothing was sent, so no reply will ever complete it.
        Engine::Debug::LogWarning("[RemoteProgressInfo] get_progress_slots not sent");
        auto& pending = S().pendingSlotIds;
        if (pending) pending->TrySetCanceled();
        pending.reset();
    }
    return task;
}

Engine::Task<Json> RemoteProgressInfo::RequestProgress(const std::string& playerId) {
    return Fetch(std::make_shared<Json>(Json{{"player_id", playerId}}));
}

Engine::Task<Json> RemoteProgressInfo::RequestProgress(const std::string& playerId,
                                                       const std::vector<int32_t>& slotIds) {
    Json slots = Json::array();
    for (int32_t id : slotIds) slots.push_back(id);
    return Fetch(std::make_shared<Json>(Json{{"player_id", playerId}, {"slots", std::move(slots)}}));
}

// The returned id is the key for the reply: if Send gives 7, the task waits in pendingFetches[7]
// until a reply with "req_id" 7 arrives. An id below 1 is never stored, as no reply would remove
// it.
Engine::Task<Json> RemoteProgressInfo::Fetch(SocketPayload payload) {
    EnsureInitialized();
    const int32_t id = SendMessage("get_progress", std::move(payload));
    if (id < 1) return Engine::Task<Json>::FromCanceled();
    Engine::TaskCompletionSource<Json> completion;
    auto task = completion.GetTask();
    S().pendingFetches[id] = std::move(completion);
    return task;
}

const std::map<std::string, Json>& RemoteProgressInfo::ProgressByPlayer() { return S().progressByPlayer; }

Engine::Event<>& RemoteProgressInfo::ProgressReceived() { return S().ProgressReceived; }

void RemoteProgressInfo::CancelPending() {
    // The map is emptied before anything is cancelled, so a fetch started in reaction to a
    // cancellation lands in the fresh map and neither disturbs this loop nor gets cancelled by it.
    auto pending = std::move(S().pendingFetches);
    S().pendingFetches.clear();
    for (auto& [id, completion] : pending) completion.TrySetCanceled();
}

void RemoteProgressInfo::OnProgressReply(const Json* reply, const SocketPayload& request) {
    auto& s = S();
    // Stays an empty object when the reply is null or has no "slots" object; the waiting task then
    // still completes, with that empty object as its result.
    Json slots = Json::object();
    std::optional<int32_t> requestId;
    if (reply && reply->is_object()) {
        auto it = reply->find("slots");
        if (it != reply->end() && it->is_object()) slots = *it;
        if (auto r = reply->find("req_id"); r != reply->end()) requestId = Engine::IntegerOf<int32_t>(*r);
    }
    std::optional<Engine::TaskCompletionSource<Json>> completion;
    if (requestId) {
        auto found = s.pendingFetches.find(*requestId);
        if (found != s.pendingFetches.end()) {
            completion = std::move(found->second);
            s.pendingFetches.erase(found);
        }
    }
    // The player is read from the request that was sent, not from the reply. This also stores data
    // for a reply whose "req_id" matches no waiting fetch.
    if (request && request->is_object()) {
        auto player = request->find("player_id");
        if (player != request->end() && !player->is_null()) s.progressByPlayer[TextOf(*player)] = slots;
    }
    // Completed after the cache is written, so code resumed by the task already finds the new data
    // in ProgressByPlayer(). The event comes last for the same reason.
    if (completion) completion->TrySetResult(slots);
    S().ProgressReceived.Raise();
}

void RemoteProgressInfo::OnSlotIdsReply(const Json* reply) {
    SlotIds ids;
    if (reply && reply->is_object()) {
        auto it = reply->find("slots");
        if (it != reply->end()) {
            if (it->is_array()) {
                for (const auto& e : *it) ids.insert(TextOf(e));
            } else {
                Engine::Debug::LogError("[RemoteProgressInfo] get_progress_slots reply: \"slots\" is not a list");
            }
        }
    }
    // Moved out and cleared before completion, so a new query made by the resumed code is not
    // wiped. A reply without a "slots" list completes the task with an empty set.
    auto pending = std::move(S().pendingSlotIds);
    S().pendingSlotIds.reset();
    if (pending) pending->TrySetResult(std::move(ids));
}

}  // namespace Quillory
