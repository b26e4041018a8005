/*
 * Relays the realtime client's callbacks into a per-world set of events with the same slots. The
 * first live handler in a world subscribes one forwarder for each slot, and the last one destroyed
 * removes them again. The live count and the list of removal closures sit in the world's statics,
 * so the handler that cleans up need not be the one that subscribed.
 */
#include "match/room/PhotonEventsHandler.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"

namespace Quillory::Match {

PhotonEventsHandler::Events& PhotonEventsHandler::Get() { return Of(Engine::World::Current()); }

PhotonEventsHandler::Events& PhotonEventsHandler::Of(Engine::World& world) {
    return world.Statics<PhotonEventsHandler>().events;
}

template <class... A>
void PhotonEventsHandler::Forward(Engine::Event<A...> Events::*slot) {
    Engine::World* w = world();
    auto& source = Realtime::RealtimeClient::Of(*w).callbacks.*slot;
    // The target events are looked up on each raise, and the arguments pass through unchanged. The
    // token is kept for the removal closure below.
    auto token = source.Add([w, slot](A... args) { (Of(*w).*slot).Raise(args...); }).Detach();
    w->Statics<PhotonEventsHandler>().unsubscribe.push_back([w, slot, token] {
        // The client may already be gone when the last handler is destroyed; then there is nothing
        // to remove the token from.
        if (auto* c = w->Find<Realtime::RealtimeClient>()) (c->callbacks.*slot).Remove(token);
    });
}

void PhotonEventsHandler::Awake() {
    // A second Awake on the same component would count it twice, and its single OnDestroy could
    // then never bring live back to zero.
    if (counted_) return;
    counted_ = true;
    if (++world()->Statics<PhotonEventsHandler>().live > 1) return;
    Forward(&Events::connectedToService);
    Forward(&Events::connectedToMaster);
    Forward(&Events::connectionFailed);
    Forward(&Events::roomCreated);
    Forward(&Events::customAuthenticationFailed);
    Forward(&Events::customAuthenticationResponse);
    Forward(&Events::disconnected);
    Forward(&Events::failedToConnect);
    Forward(&Events::joinedLobby);
    Forward(&Events::joinedRoom);
    Forward(&Events::leftLobby);
    Forward(&Events::leftRoom);
    Forward(&Events::lobbyStatisticsUpdated);
    Forward(&Events::roomOwnerSwitched);
    Forward(&Events::ownershipRequested);
    Forward(&Events::ownershipTransferred);
    Forward(&Events::roomCreationFailed);
    Forward(&Events::roomPropertiesChanged);
    Forward(&Events::networkObjectInstantiated);
    Forward(&Events::roomJoinFailed);
    Forward(&Events::userLimitReached);
    Forward(&Events::playerActivityChanged);
    Forward(&Events::playerEntered);
    Forward(&Events::playerLeft);
    Forward(&Events::playerPropertiesChanged);
    Forward(&Events::randomJoinFailed);
    Forward(&Events::streamSerialised);
    Forward(&Events::roomListUpdated);
    Forward(&Events::friendListUpdated);
    Forward(&Events::webCallResponse);
}

// The forwarders hold the world, not the component: they go with the world's last handler.
void PhotonEventsHandler::OnDestroy() {
    // A component that never woke did not raise live, so it must not lower it.
    if (!counted_) return;
    counted_ = false;
    auto& s = world()->Statics<PhotonEventsHandler>();
    // With two handlers, destroying the first takes live from 2 to 1 and leaves the forwarders in
    // place, even if that handler added them.
    if (--s.live > 0) return;
    for (auto& f : s.unsubscribe) f();
    // Emptied so that a handler waking later in this world starts a new list instead of running
    // old removals again.
    s.unsubscribe.clear();
}

void PhotonEventsHandler::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PhotonEventsHandler>("PhotonEventsHandler");
}

}  // namespace Quillory::Match
