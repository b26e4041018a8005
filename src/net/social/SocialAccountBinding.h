#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/WebSocketCallback.h"
#include "platform/engine/Routine.h"

namespace Quillory {

// Watches the platform social id and the local player id, and asks the server about each when it
// changes: which player the social id is bound to ("check_binded_id", letting the server bind a
// free one), and which social id the player is bound to ("check_binded_gc"). Null means not known
// yet, the empty text that nothing is bound. Per world, created by the boot routine.
class SocialAccountBinding {
public:
    struct Statics {
        std::unique_ptr<SocialAccountBinding> instance;
        // The local player id; null while there is none to read. By default the sign-in's
        // neighbour entry for the local player.
        std::function<std::optional<std::string>()> localPlayerId;
    };

    static constexpr float WatchSeconds = 0.1f;
    // The request key of the platform's verifiable credential.
    static constexpr const char* kIdTokenKey = "id_token";

    static SocialAccountBinding& Instance();
    static void EnsureCreated() { Instance(); }
    static SocialAccountBinding* InstanceOrNull();
    static void SetLocalPlayerIdSource(std::function<std::optional<std::string>()> source);

    // Sends "mark_id_unused" for the player, without a callback.
    static void MarkIdUnused(const std::string& playerId);

    const std::optional<std::string>& SocialId() const { return socialId_; }
    const std::optional<std::string>& BindedId() const { return bindedId_; }
    // The bound player's session secret: kept in memory only, never logged.
    const std::optional<std::string>& BindedHash() const { return bindedHash_; }
    // Set by the replies; public for readers that restore a known answer (and tests).
    void SetSocialId(std::optional<std::string> v) { socialId_ = std::move(v); }
    void SetBindedId(std::optional<std::string> v) { bindedId_ = std::move(v); }
    void SetBindedHash(std::optional<std::string> v);

    void Reset();
    void ResetSocialCheck();
    void ResetPlayerCheck();

    // One step of each watcher (the routines run them every 0.1 s of real time).
    void SocialWatchStep();
    void PlayerWatchStep();

    ~SocialAccountBinding();
    SocialAccountBinding(const SocialAccountBinding&) = delete;
    SocialAccountBinding& operator=(const SocialAccountBinding&) = delete;

private:
    SocialAccountBinding() = default;
    void Create();
    Engine::Routine PlayerWatcher();
    Engine::Routine SocialWatcher();
    void OnSocialReply(const Engine::Json* data, const SocketPayload& request, uint64_t generation);
    void OnPlayerReply(const Engine::Json* data, const SocketPayload& request, uint64_t generation);
    static std::optional<std::string> LocalPlayerId();
    static bool SocketReady();

    bool socialCheckPending_ = false;
    bool playerCheckPending_ = false;
    std::optional<std::string> lastAnsweredPlayerId_;
    std::optional<std::string> lastAnsweredSocialId_;
    std::optional<std::string> socialId_;
    std::optional<std::string> bindedId_;
    std::optional<std::string> bindedHash_;
    // Replies to requests sent before the last reset belong to a state that has moved on.
    uint64_t generation_ = 0;
    Engine::RoutineHandle playerWatcher_;
    Engine::RoutineHandle socialWatcher_;
};

}  // namespace Quillory
