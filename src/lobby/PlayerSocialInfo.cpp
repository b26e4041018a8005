/*
 * Sends profile requests over the web socket and matches the replies to the waiting tasks. Request
 * registers the reply handler on first use, sends the message and files a task source under the
 * message id. OnReply finds that source by req_id, caches the profile under the player id of the
 * original request, completes the task and raises the changed event. Request does not consult the
 * cache, so callers who want a cached profile read Cache first.
 */
#include "lobby/PlayerSocialInfo.h"

#include "net/AuthorizationState.h"
#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "platform/engine/World.h"

namespace Quillory::Lobby {

PlayerSocialInfo::Statics& PlayerSocialInfo::S() { return Engine::World::Current().Statics<PlayerSocialInfo>(); }
const std::map<std::string, Engine::Json>& PlayerSocialInfo::Cache() { return S().cache; }
size_t PlayerSocialInfo::PendingCount() { return S().pending.size(); }
Engine::Connection PlayerSocialInfo::AddChanged(std::function<void()> fn) { return S().changed.Add(std::move(fn)); }
void PlayerSocialInfo::RemoveChanged(Engine::Event<>::Token token) { S().changed.Remove(token); }

// The flag keeps repeated requests from adding the callback and the sign-out handler again.
void PlayerSocialInfo::EnsureRegistered() {
    auto& s = S();
    if (s.registered) return;
    s.registered = true;
    s.handler = WebSocketCallback([](const Engine::Json* data, const SocketPayload& request, const SocketAttachments&) {
        OnReply(data, request);
    });
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::GetPlayerSocialInfo), s.handler);
    // Sign-out cancels what is still waiting; the cache stays.
    AuthorizationState::Current().Deauthorized.Add([] {
        // Moved out first, so that a continuation calling Request adds to the live map and not to
        // the one being walked.
        auto pending = std::move(S().pending);
        S().pending.clear();
        for (auto& [id, source] : pending) source.TrySetCanceled();
    }).Detach();
}

Engine::Task<Engine::Json> PlayerSocialInfo::Request(const std::string& playerId) {
    EnsureRegistered();
    Engine::TaskCompletionSource<Engine::Json> source;
    auto* socket = WebSocketManager::Instance();
    const int32_t id = socket ? socket->Send(std::string(ServerEvents::GetPlayerSocialInfo),
                                             std::make_shared<Engine::Json>(Engine::Json{{"player_id", playerId}}))
                              : 0;
    // Ids below 1 mean that nothing was sent, so no reply will come; the caller gets an already
    // cancelled task.
    if (id < 1) {
        source.TrySetCanceled();
        return source.GetTask();
    }
    S().pending.emplace(id, source);
    return source.GetTask();
}

void PlayerSocialInfo::OnReply(const Engine::Json* data, const SocketPayload& request) {
    auto& s = S();
    // A reply without an info object yields an empty object, which is cached and handed to the
    // task like any other.
    Engine::Json info = Engine::Json::object();
    if (data && data->is_object()) {
        if (auto it = data->find("info"); it != data->end() && it->is_object()) info = *it;
    }
    std::optional<Engine::TaskCompletionSource<Engine::Json>> source;
    if (data && data->is_object()) {
        if (auto it = data->find("req_id"); it != data->end()) {
            if (auto reqId = Engine::IntegerOf<int32_t>(*it)) {
                if (auto p = s.pending.find(*reqId); p != s.pending.end()) {
                    source = p->second;
                    // Taken out before completion, so a second reply with the same id finds no
                    // task to complete.
                    s.pending.erase(p);
                }
            }
        }
    }
    if (request && request->is_object()) {
        if (auto it = request->find("player_id"); it != request->end() && it->is_string()) s.cache[it->get<std::string>()] = info;
    }
    // Completed after the cache is written, so code resumed by the task finds the profile there.
    if (source) source->TrySetResult(info);
    s.changed.Raise();
}

}  // namespace Quillory::Lobby
