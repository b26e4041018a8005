/*
 * Moves room ownership and bots away from a client whose application pauses while it is in a room.
 * On pause, an owner with company passes the role on. On resume, its bots are released at once if
 * it is no longer the owner; otherwise waiting_ defers the release to Update until ownership has
 * moved.
 */
#include "match/room/PhotonOnApplicationPauseChecker.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeRoom.h"

namespace Quillory::Match {

namespace {
// The player after the local one in actor order, wrapping; -1 when alone.
int32_t NextPlayer(const Realtime::RealtimeClient& c) {
    const auto* room = c.CurrentRoom();
    if (!room) return -1;
    int32_t first = -1, next = -1;
    // One pass finds both candidates whatever the iteration order. With local actor 3 and others
    // 1, 2 and 5, next is 5; without 5, next stays -1 and the lowest, 1, is returned.
    for (const auto& [actor, player] : room->players) {
        if (actor == c.LocalActor()) continue;
        if (first < 0 || actor < first) first = actor;
        if (actor > c.LocalActor() && (next < 0 || actor < next)) next = actor;
    }
    return next >= 0 ? next : first;
}
}  // namespace

PhotonOnApplicationPauseChecker::Statics& PhotonOnApplicationPauseChecker::S() {
    return Engine::World::Current().Statics<PhotonOnApplicationPauseChecker>();
}

void PhotonOnApplicationPauseChecker::Awake() {
    const Statics& d = world()->Statics<PhotonOnApplicationPauseChecker>();
    // Links are copied once, here: one set on the component beforehand wins, and one added to the
    // statics after Awake does not reach this checker.
    if (!matchControllerExists) matchControllerExists = d.matchControllerExists;
    if (!botCount) botCount = d.botCount;
    if (!releaseOwnedBots) releaseOwnedBots = d.releaseOwnedBots;
}

void PhotonOnApplicationPauseChecker::OnApplicationPause(bool paused) {
    auto& c = Realtime::RealtimeClient::Of(*world());
    if (!c.IsConnected() || !c.InRoom()) return;
    if (paused) {
        // A new pause cancels a release still pending from the previous resume.
        waiting_ = false;
        if (!c.IsRoomOwner() || c.CurrentRoom()->PlayerCount() <= 1) return;
        const int32_t next = NextPlayer(c);
        if (next >= 0) c.SetRoomOwner(next);
        // Sent now because a paused application may not run another frame to send the owner
        // change.
        c.SendOutgoingNow();
        return;
    }
    if (!matchControllerExists || !matchControllerExists() || c.CurrentRoom()->PlayerCount() <= 1) return;
    if (!botCount || botCount() < 1) return;
    if (c.IsRoomOwner()) {
        waiting_ = true;
    } else if (releaseOwnedBots) {
        releaseOwnedBots();
    }
}

void PhotonOnApplicationPauseChecker::Update() {
    if (!waiting_) return;
    auto& c = Realtime::RealtimeClient::Of(*world());
    // Returning here leaves waiting_ set, so the release is postponed rather than dropped.
    if (!c.IsConnected() || !c.InRoom() || !matchControllerExists || !matchControllerExists()) return;
    if (c.IsRoomOwner()) return;
    waiting_ = false;
    if (releaseOwnedBots) releaseOwnedBots();
}

void PhotonOnApplicationPauseChecker::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PhotonOnApplicationPauseChecker>("PhotonOnApplicationPauseChecker");
}

}  // namespace Quillory::Match
