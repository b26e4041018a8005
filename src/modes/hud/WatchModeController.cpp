/*
 * Keeps each client's count of watchers per player and passes likes on. SendSpectating and
 * SendLike send remote calls; OnEventFired receives them, and ApplySpectateChange moves a watcher
 * from one count to another and raises the change. watching_ remembers each watcher's present
 * target, and counts_ must change together with it. Leaving players go through the same method
 * with an empty target, so their watch ends too.
 */
#include "modes/hud/WatchModeController.h"

#include <algorithm>
#include <exception>

#include "match/room/SenderRules.h"
#include "matchbase/RealtimeRpcCode.h"
#include "modes/hud/LikeShower.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RaiseFor.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"

namespace Quillory::Hud {

using Match::RealtimeRpcCode;
using Match::SynchColorKind;

namespace {
constexpr const char* kWho = "SpectatorController";
}  // namespace

// Null when there is no current world or no live controller in it.
SpectatorController* SpectatorController::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<SpectatorController>().instance.Get() : nullptr;
}

void SpectatorController::Awake() {
    // A view that is already referenced is kept; only an unset one is looked up on this object.
    if (!photonView) photonView = gameObject()->GetComponent<Realtime::RealtimeView>();
    world()->Statics<SpectatorController>().instance = this;
    // A watcher who leaves the room watches nobody any more.
    if (auto* client = world()->Find<Realtime::RealtimeClient>()) {
        // The subscription is detached from its handle, so OnDestroy has to remove it by the same
        // key. The captured reference lets the handler do nothing once the controller has gone.
        client->callbacks.playerLeft.Add(Engine::EventKey::Of(this), [self = Engine::Ref<SpectatorController>(this)](
                                                                         const Realtime::RealtimePlayer& p) {
            if (self) self->ApplySpectateChange(p.actorNumber, std::string());
        }).Detach();
    }
}

void SpectatorController::OnDestroy() {
    auto& s = world()->Statics<SpectatorController>();
    // Cleared only if it still points here, so a controller that has since taken the place keeps
    // it.
    if (s.instance == this) s.instance = nullptr;
    if (auto* client = world()->Find<Realtime::RealtimeClient>()) client->callbacks.playerLeft.Remove(Engine::EventKey::Of(this));
}

// Changes no count itself; counts move when the call is received and reaches ApplySpectateChange.
void SpectatorController::SendSpectating(const std::string& newTargetId, const std::string& previousTargetId) {
    if (photonView) {
        photonView->SendCall(Code(RealtimeRpcCode::SpectatePlayer), Realtime::RealtimeTarget::All,
                             {newTargetId, previousTargetId});
    }
}

void SpectatorController::SendLike(const std::string& playerId) {
    if (playerId.empty()) return;
    const int32_t me = Realtime::RealtimeClient::Of(*world()).LocalActor();
    // The local player's own likes pass the same limit as received ones, before anything is shown
    // or sent.
    if (!LikeAllowed(me)) return;
    // The like goes to the others only, so the sender's own display is started here.
    if (auto* shower = LikeShower::Instance()) shower->ShowLike();
    if (photonView) {
        photonView->SendCall(Code(RealtimeRpcCode::SynchColorRPC), Realtime::RealtimeTarget::Others,
                             {static_cast<int32_t>(SynchColorKind::LikePlayer), playerId});
    }
}

// Only an accepted like updates the time, so spacing is measured from the last accepted one. Likes
// at 10.0, 10.1 and 10.25 seconds give accepted, dropped, accepted. Unscaled time keeps the limit
// independent of the game's time scale.
bool SpectatorController::LikeAllowed(int32_t sender) {
    const double now = Engine::Time::unscaledTime();
    const auto it = lastLike_.find(sender);
    if (it != lastLike_.end() && now - it->second < kLikeSpacingSeconds) return false;
    lastLike_[sender] = now;
    return true;
}

void SpectatorController::ApplySpectateChange(int32_t watcher, const std::string& newId) {
    // The watcher's earlier watch is the one this client counted for it, never one the call names:
    // a sender moves its own watch only, and a repeated target changes nothing.
    const auto it = watching_.find(watcher);
    // A copy is needed, because the map entry is erased or overwritten before the old target's
    // count is lowered.
    const std::string previousId = it == watching_.end() ? std::string() : it->second;
    // Also ends the call for a leaving player who watched nobody, as both ids are empty.
    if (previousId == newId) return;
    if (newId.empty()) {
        watching_.erase(watcher);
    } else {
        watching_[watcher] = newId;
    }
    // A count handler may end the screen at once: each raise stops there.
    if (!newId.empty()) {
        // If watcher 7 moves from "A" to "B", B's count rises and is raised first, then A's falls.
        // A false result returns at once, without touching the members again.
        const int32_t n = ++counts_[newId];
        if (!Engine::RaiseFor(*this, countChanged_, newId, n)) return;
    }
    if (!previousId.empty()) {
        auto& n = counts_[previousId];
        // The count never falls below 0. An entry that reaches 0 stays in the map and reads the
        // same as a missing one.
        n = std::max(n - 1, 0);
        (void)Engine::RaiseFor(*this, countChanged_, previousId, n);
    }
}

int32_t SpectatorController::GetSpectatorsCount(const std::string& playerId) const {
    // Looks up without operator[], so asking about an unknown player adds no entry.
    const auto it = counts_.find(playerId);
    return it == counts_.end() ? 0 : it->second;
}

bool SpectatorController::OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) {
    const auto c = static_cast<RealtimeRpcCode>(code);
    // False leaves other codes to other receivers. Both codes handled here return true, even when
    // the call is dropped.
    if (c != RealtimeRpcCode::SynchColorRPC && c != RealtimeRpcCode::SpectatePlayer) return false;
    try {
        if (c == RealtimeRpcCode::SynchColorRPC) {
            // This code carries several kinds of message, told apart by the first argument; only
            // likes are acted on here.
            if (args.Int32(0) != static_cast<int32_t>(SynchColorKind::LikePlayer)) return true;
            if (!LikeAllowed(args.Sender())) return true;
            (void)Engine::RaiseFor(*this, likeReceived_, args.String(1));
            return true;
        }
        // The sender is the watcher; the previous target it names is not taken on its word.
        ApplySpectateChange(args.Sender(), args.String(0));
    } catch (const std::exception& e) {
        // Arguments that cannot be read throw before ApplySpectateChange starts, so such a call is
        // logged and changes no count.
        Match::SenderRules::LogDropped(kWho, code, args, e.what());
    }
    return true;
}

void SpectatorController::AddLikeReceivedHandler(const Engine::EventKey& key, std::function<void(const std::string&)> fn) {
    likeReceived_.Add(key, std::move(fn)).Detach();
}
void SpectatorController::RemoveLikeReceivedHandler(const Engine::EventKey& key) { likeReceived_.Remove(key); }
void SpectatorController::AddSpectatorsCountChangedHandler(const Engine::EventKey& key,
                                                           std::function<void(const std::string&, int32_t)> fn) {
    countChanged_.Add(key, std::move(fn)).Detach();
}
void SpectatorController::RemoveSpectatorsCountChangedHandler(const Engine::EventKey& key) { countChanged_.Remove(key); }

void SpectatorController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SpectatorController>("SpectatorController").Reference("photonView", &SpectatorController::photonView);
}

}  // namespace Quillory::Hud
