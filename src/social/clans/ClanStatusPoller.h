#pragma once
#include <memory>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "social/clans/ClanStatus.h"

namespace Quillory::Clans {

// Notices the server's "clans switched off" codes on any clan message, tells the player, and then
// asks the server at an interval whether clans are back. One per world, kept for the whole run.
class ClanStatusPoller {
public:
    struct Statics {
        std::unique_ptr<ClanStatusPoller> instance;
    };
    static constexpr int32_t kAllOffCode = 1720;
    static constexpr int32_t kWarCode = 2400;
    static constexpr float kDayInterval = 86400.0f;
    static constexpr float kDefaultWait = 120.0f;

    static ClanStatusPoller& Instance();
    static bool Exists();

    ClanStatusPoller();
    ~ClanStatusPoller();
    ClanStatusPoller(const ClanStatusPoller&) = delete;
    ClanStatusPoller& operator=(const ClanStatusPoller&) = delete;

    void SetStatus(ClanStatus status, float interval = -1.0f);
    ClanStatus Status() const { return status_; }
    float UpdateInterval() const { return interval_; }
    double NextUpdateTime() const { return nextUpdate_; }

    Engine::Event<> Available;
    Engine::Event<> Unavailable;
    Engine::Event<> UnavailableAfter;

    void Tick();
    void CheckError(const Engine::Json* reply);
    void OnStatusReply(const Engine::Json* reply);

private:
    void RequestStatus();

    float interval_ = -1.0f;
    double nextUpdate_ = -1.0;
    ClanStatus status_ = ClanStatus::None;
    Engine::Event<>::Token frameToken_ = 0;
    WebSocketCallback errorCheck_;
    WebSocketCallback statusReply_;
};

}  // namespace Quillory::Clans
