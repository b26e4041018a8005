#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "social/friends/OnlineStatus.h"

namespace Quillory::Friends {

// The player's own presence sent to the server (a full update, then only what changed since the
// server confirmed it) and the presence of the players the screens watch. One per world.
class OnlineStatusService {
public:
    static constexpr const char* kTopic = "player_online";
    static constexpr float kDelaySeconds = 3.0f;

    struct Statics {
        std::unique_ptr<OnlineStatusService> instance;
        Engine::Event<> StatusesUpdated;
    };
    static OnlineStatusService& Instance();
    static OnlineStatusService& Init() { return Instance(); }
    static OnlineStatusService* Existing();
    static Engine::Event<>& StatusesUpdated();
    static const char* StatusKey(OnlineStatus status);
    static std::string StatusText(OnlineStatus status);

    OnlineStatusService();
    void Start();

    OnlineStatus StatusOf(const std::string& id) const;
    OnlineStatus Own() const { return own_; }
    void Watch(const std::vector<std::string>& ids);
    void Unwatch(const std::vector<std::string>& ids);
    void UnwatchAll();
    void SetStatus(OnlineStatus status, bool delayed);
    // Advances the delayed change by scaled time.
    void Tick(float dt);
    const tsl::ordered_set<std::string>& Watched() const { return watched_; }

    Engine::Json BuildUpdate() const;
    void OnAuthorized();
    void OnPlayerOnline(const Engine::Json* data);
    void OnUpdateReply(const Engine::Json* data);

private:
    static Statics& S();
    void SendUpdate();
    void SendFull();
    void SendPayload(Engine::Json payload);
    Engine::Json Difference() const;
    void Fresh();

    tsl::ordered_map<std::string, Engine::Json> statuses_;
    tsl::ordered_set<std::string> watched_;
    OnlineStatus own_ = OnlineStatus::None;
    Engine::Json acknowledged_ = Engine::Json::object();
    std::map<int32_t, Engine::Json> pending_;  // by request id: the order sent
    bool needFull_ = false;
    std::optional<std::pair<OnlineStatus, float>> delayed_;
    std::vector<std::pair<std::string, WebSocketCallback>> callbacks_;
};

}  // namespace Quillory::Friends
