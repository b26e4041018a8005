#include "modes/hud/WatchModeController.h"

#include <algorithm>
#include <exception>

#include "match/room/SenderRules.h"
#include "matchbase/RealtimeRpcCode.h"
#include "modes/hud/LikeShower.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"

namespace Quillory::Hud {

using Match::RealtimeRpcCode;
using Match::SynchColorKind;

namespace {
constexpr const char* kWho = "SpectatorController";
}  // namespace

SpectatorController* SpectatorController::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<SpectatorController>().instance.Get() : nullptr;
}

void SpectatorController::Awake() {
    if (!photonView) photonView = gameObject()->GetComponent<Realtime::RealtimeView>();
    world()->Statics<SpectatorController>().instance = this;
}

void SpectatorController::OnDestroy() {
    auto& s = world()->Statics<SpectatorController>();
    if (s.instance == this) s.instance = nullptr;
}

void SpectatorController::SendSpectating(const std::string& newTargetId, const std::string& previousTargetId) {
    if (photonView) {
        photonView->SendCall(Code(RealtimeRpcCode::SpectatePlayer), Realtime::RealtimeTarget::All,
                             {newTargetId, previousTargetId});
    }
}

void SpectatorController::SendLike(const std::string& playerId) {
    if (playerId.empty()) return;
    const int32_t me = Realtime::RealtimeClient::Of(*world()).LocalActor();
    if (!LikeAllowed(me)) return;
    if (auto* shower = LikeShower::Instance()) shower->ShowLike();
    if (photonView) {
        photonView->SendCall(Code(RealtimeRpcCode::SynchColorRPC), Realtime::RealtimeTarget::Others,
                             {static_cast<int32_t>(SynchColorKind::LikePlayer), playerId});
    }
}

bool SpectatorController::LikeAllowed(int32_t sender) {
    const double now = Engine::Time::unscaledTime();
    const auto it = lastLike_.find(sender);
    if (it != lastLike_.end() && now - it->second < kLikeSpacingSeconds) return false;
    lastLike_[sender] = now;
    return true;
}

void SpectatorController::ApplySpectateChange(const std::string& newId, const std::string& previousId) {
    if (!newId.empty()) {
        const int32_t n = ++counts_[newId];
        countChanged_.Raise(newId, n);
    }
    if (!previousId.empty()) {
        // A peer's stray previous id would take a count below zero: it stops at 0.
        auto& n = counts_[previousId];
        n = std::max(n - 1, 0);
        countChanged_.Raise(previousId, n);
    }
}

int32_t SpectatorController::GetSpectatorsCount(const std::string& playerId) const {
    const auto it = counts_.find(playerId);
    return it == counts_.end() ? 0 : it->second;
}

bool SpectatorController::OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) {
    const auto c = static_cast<RealtimeRpcCode>(code);
    if (c != RealtimeRpcCode::SynchColorRPC && c != RealtimeRpcCode::SpectatePlayer) return false;
    try {
        if (c == RealtimeRpcCode::SynchColorRPC) {
            if (args.Int32(0) != static_cast<int32_t>(SynchColorKind::LikePlayer)) return true;
            if (!LikeAllowed(args.Sender())) return true;
            likeReceived_.Raise(args.String(1));
            return true;
        }
        ApplySpectateChange(args.String(0), args.Count() > 1 ? args.String(1) : std::string());
    } catch (const std::exception& e) {
        Match::SenderRules::LogDropped(kWho, code, args, e.what());
    }
    return true;
}

void SpectatorController::AddLikeReceivedHandler(const Engine::EventKey& key, std::function<void(const std::string&)> fn) {
    likeReceived_.Add(key, std::move(fn));
}
void SpectatorController::RemoveLikeReceivedHandler(const Engine::EventKey& key) { likeReceived_.Remove(key); }
void SpectatorController::AddSpectatorsCountChangedHandler(const Engine::EventKey& key,
                                                           std::function<void(const std::string&, int32_t)> fn) {
    countChanged_.Add(key, std::move(fn));
}
void SpectatorController::RemoveSpectatorsCountChangedHandler(const Engine::EventKey& key) { countChanged_.Remove(key); }

void SpectatorController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SpectatorController>("SpectatorController").Reference("photonView", &SpectatorController::photonView);
}

}  // namespace Quillory::Hud
