/*
 * Polls two ids from two routines and sends the server a question when an id differs from the one
 * last answered. A step sends the request and clears the old answer; the reply handler later
 * stores the new one together with the id it was asked for. Reset() clears both sides and raises
 * generation_, which makes replies to older requests be ignored. Callbacks find the object through
 * InstanceOrNull(), so one arriving after it is gone does nothing.
 */
#include "net/social/SocialAccountBinding.h"

#include "core/singletons/CoroutineRunner.h"
#include "core/singletons/RuntimeEventManager.h"
#include "core/time/WaitForRealSeconds.h"
#include "net/AuthorizationState.h"
#include "net/ServerEvents.h"
#include "net/SignInNeighbours.h"
#include "net/WebSocketManager.h"
#include "net/social/SocialAuthenticator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {

// Overwrites a secret before dropping it, so it does not linger in freed memory.
void Forget(std::optional<std::string>& secret) {
    if (secret) {
        // Writing through a volatile pointer keeps the compiler from removing the zeroing as a
        // store nobody reads before reset() drops the text.
        volatile char* p = secret->data();
        for (size_t i = 0; i < secret->size(); ++i) p[i] = 0;
    }
    secret.reset();
}

// A null value, a missing key and a non-object all give nullopt; a value that is not text is
// dumped, so 42 becomes "42".
std::optional<std::string> TextOf(const Engine::Json* obj, const char* key) {
    if (!obj || !obj->is_object()) return std::nullopt;
    auto it = obj->find(key);
    if (it == obj->end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

bool HasKey(const Engine::Json* obj, const char* key) { return obj && obj->is_object() && obj->contains(key); }

// The reply's value as an integer, as the server's loose typing allows (number or numeric text).
bool IsOne(const Engine::Json& v) {
    if (v.is_number_integer()) return v.get<int64_t>() == 1;
    if (v.is_number_float()) return v.get<double>() == 1.0;
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_string()) return v.get<std::string>() == "1";
    return false;
}

}  // namespace

SocialAccountBinding& SocialAccountBinding::Instance() {
    auto& s = Engine::World::Current().Statics<SocialAccountBinding>();
    if (!s.instance) {
        // Stored before Create() runs, so that code reached from there already finds the instance
        // through InstanceOrNull().
        s.instance.reset(new SocialAccountBinding());
        s.instance->Create();
    }
    return *s.instance;
}

SocialAccountBinding* SocialAccountBinding::InstanceOrNull() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<SocialAccountBinding>().instance.get() : nullptr;
}

void SocialAccountBinding::SetLocalPlayerIdSource(std::function<std::optional<std::string>()> source) {
    Engine::World::Current().Statics<SocialAccountBinding>().localPlayerId = std::move(source);
}

SocialAccountBinding::~SocialAccountBinding() { Forget(bindedHash_); }

void SocialAccountBinding::SetBindedHash(std::optional<std::string> v) {
    // A plain assignment would drop the old secret without overwriting it.
    Forget(bindedHash_);
    bindedHash_ = std::move(v);
}

void SocialAccountBinding::Create() {
    playerWatcher_ = Core::CoroutineRunner::Start(PlayerWatcher());
    socialWatcher_ = Core::CoroutineRunner::Start(SocialWatcher());
    AuthorizationState::Current().Deauthorized.Add([] {
        if (auto* b = InstanceOrNull()) b->Reset();
    }).Detach();
    auto* events = RuntimeEventManager::Instance();
    if (!events) events = Engine::GameObject::Create("RuntimeEventManager")->AddComponent<RuntimeEventManager>();
    // The flag is ignored: pausing and resuming both reset, so both ids are asked about again.
    events->AddPauseHandler([](bool) {
        if (auto* b = InstanceOrNull()) b->Reset();
    });
}

void SocialAccountBinding::MarkIdUnused(const std::string& playerId) {
    auto* socket = WebSocketManager::Instance();
    if (!socket) return;
    socket->Send(std::string(ServerEvents::MarkIdUnused), std::make_shared<Engine::Json>(Engine::Json{{"player_id", playerId}}));
}

void SocialAccountBinding::Reset() {
    socialCheckPending_ = false;
    playerCheckPending_ = false;
    lastAnsweredPlayerId_.reset();
    lastAnsweredSocialId_.reset();
    socialId_.reset();
    bindedId_.reset();
    Forget(bindedHash_);
    // A request sent at generation 4 carries 4; once this makes it 5, both reply handlers drop its
    // reply. The pending flags must be cleared above, because a dropped reply does not clear them.
    ++generation_;
}

// generation_ stays the same here, so a reply already on its way is still accepted, unlike after
// Reset().
void SocialAccountBinding::ResetSocialCheck() {
    socialCheckPending_ = false;
    lastAnsweredSocialId_.reset();
    bindedId_.reset();
    Forget(bindedHash_);
}

void SocialAccountBinding::ResetPlayerCheck() {
    playerCheckPending_ = false;
    socialId_.reset();
    lastAnsweredPlayerId_.reset();
}

// Nullopt means there is nothing to read, and PlayerWatchStep() then changes nothing; an empty
// text clears the player side. A source that was set takes precedence over the neighbour entry.
std::optional<std::string> SocialAccountBinding::LocalPlayerId() {
    auto& s = Engine::World::Current().Statics<SocialAccountBinding>();
    if (s.localPlayerId) return s.localPlayerId();
    auto& neighbours = SignInNeighbours::Current();
    if (neighbours.localPlayerId) return neighbours.localPlayerId();
    return std::nullopt;
}

bool SocialAccountBinding::SocketReady() {
    auto* socket = WebSocketManager::Instance();
    return socket && socket->IsReady();
}

Engine::Routine SocialAccountBinding::PlayerWatcher() {
    for (;;) {
        PlayerWatchStep();
        co_await Core::WaitForRealSeconds(WatchSeconds);
    }
}

Engine::Routine SocialAccountBinding::SocialWatcher() {
    for (;;) {
        SocialWatchStep();
        co_await Core::WaitForRealSeconds(WatchSeconds);
    }
}

void SocialAccountBinding::SocialWatchStep() {
    const std::string id = SocialAuthenticator::PlayerSocialId();
    if (id.empty()) {
        lastAnsweredSocialId_.reset();
        bindedId_.reset();
        Forget(bindedHash_);
        return;
    }
    // A null last answer never equals id, so the first id is asked about once the socket is ready.
    // If A is pending when the id becomes B, B waits; the reply records A, and the next step sends
    // B.
    if (id == lastAnsweredSocialId_ || socialCheckPending_ || !SocketReady()) return;
    auto payload = std::make_shared<Engine::Json>(Engine::Json{{"social_id", id}, {"allow_bind", 1}, {"with_info", 0}});
    // The platform's credential lets the server check that the id is really this player's.
    const std::string token = SocialAuthenticator::IdentityToken();
    if (!token.empty()) (*payload)[kIdTokenKey] = token;
    const uint64_t generation = generation_;
    WebSocketManager::Instance()->SendWithCallback(
        std::string(ServerEvents::CheckBindedId), payload,
        WebSocketCallback([generation](const Engine::Json* data, const SocketPayload& request, const SocketAttachments&) {
            if (auto* b = InstanceOrNull()) b->OnSocialReply(data, request, generation);
        }));
    socialCheckPending_ = true;
    bindedId_.reset();
    Forget(bindedHash_);
}

void SocialAccountBinding::PlayerWatchStep() {
    const std::optional<std::string> id = LocalPlayerId();
    if (!id) return;
    if (id->empty()) {
        lastAnsweredPlayerId_.reset();
        socialId_.reset();
        return;
    }
    if (id == lastAnsweredPlayerId_ || playerCheckPending_ || !SocketReady()) return;
    const uint64_t generation = generation_;
    WebSocketManager::Instance()->SendWithCallback(
        std::string(ServerEvents::CheckBindedGc), std::make_shared<Engine::Json>(Engine::Json{{"player_id", *id}}),
        WebSocketCallback([generation](const Engine::Json* data, const SocketPayload& request, const SocketAttachments&) {
            if (auto* b = InstanceOrNull()) b->OnPlayerReply(data, request, generation);
        }));
    playerCheckPending_ = true;
    socialId_.reset();
}

void SocialAccountBinding::OnSocialReply(const Engine::Json* data, const SocketPayload& request, uint64_t generation) {
    if (generation != generation_) return;
    // Cleared before the error check, so that after an error the id, still unanswered, is asked
    // about again by a later step.
    socialCheckPending_ = false;
    if (!data || !data->is_object() || data->contains("err_code")) return;
    auto just = data->find("just_binded");
    // The server has just made a binding, so what is known about the player's side is out of date;
    // clearing it makes PlayerWatchStep() ask again.
    if (just != data->end() && IsOne(*just)) {
        playerCheckPending_ = false;
        socialId_.reset();
        lastAnsweredPlayerId_.reset();
    }
    // Taken from the request, since the current id may have changed while the reply was on its
    // way.
    lastAnsweredSocialId_ = TextOf(request.get(), "social_id");
    bindedId_ = TextOf(data, "binded_id").value_or(std::string());
    Forget(bindedHash_);
    bindedHash_ = TextOf(data, "binded_hash").value_or(std::string());
}

void SocialAccountBinding::OnPlayerReply(const Engine::Json* data, const SocketPayload& request, uint64_t generation) {
    if (generation != generation_) return;
    if (!data || !data->is_object() || HasKey(data, "err_code")) return;
    lastAnsweredPlayerId_ = TextOf(request.get(), "player_id");
    // A reply without social_id is stored as empty text, meaning nothing is bound, and not as
    // null, which would mean unknown.
    socialId_ = TextOf(data, "social_id").value_or(std::string());
}

}  // namespace Quillory
