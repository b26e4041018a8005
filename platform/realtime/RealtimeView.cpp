/*
 * Ties a scene component to its world's client: it registers under its view id, answers who owns
 * it and forwards calls and ownership changes. Awake registers the view if it already has an id;
 * SetViewID does so for one assigned later, and registered_ records whether the client accepted
 * it. Sends return false without a client. Receivers and Observers cache the interface pointers of
 * sibling components beside Refs, which tell whether a component is still alive.
 */
#include "platform/realtime/RealtimeView.h"

#include "platform/engine/Cast.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyChanges.h"
#include "platform/engine/World.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "platform/realtime/IStreamObserver.h"
#include "platform/realtime/RealtimeClient.h"

namespace Realtime {

void RealtimeView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RealtimeView>("RealtimeView")
        .Field("viewID", &RealtimeView::viewID_)
        .Setter("ownershipTransfer", [](RealtimeView& v, const Engine::Json& j) {
            // The number is cast without a range check, so the data must hold one of the
            // OwnershipOption values.
            v.ownershipOption_ = static_cast<OwnershipOption>(j.get<int32_t>());
        });
}

RealtimeClient* RealtimeView::Client() const {
    // Every view asks for its client each frame, some more often: it is looked up once.
    if (client_) return client_;
    // The object is tested before world() is asked for; a failed lookup is not cached, so a later
    // call tries again.
    Engine::World* w = gameObject() ? world() : nullptr;
    if (!w) return nullptr;
    client_ = &RealtimeClient::Of(*w);
    return client_;
}

void RealtimeView::Awake() {
    if (RealtimeClient* c = Client()) {
        // A prefix set before Awake is kept; 0 counts as unset and takes the client's level
        // prefix.
        if (prefix_ == 0) prefix_ = c->LevelPrefix();
        if (viewID_ != 0) registered_ = c->RegisterView(*this);
    }
}

void RealtimeView::OnDestroy() {
    if (!registered_ || !world()) return;
    // Asks the world for its client instead of using client_, and does nothing if it has none.
    if (auto* c = world()->Find<RealtimeClient>()) c->UnregisterView(*this);
    registered_ = false;
}

void RealtimeView::SetViewID(int32_t id) {
    RealtimeClient* c = Client();
    // Must run before viewID_ changes: RealtimeViewRegistry::Remove finds the entry through
    // ViewID(), so with the new id it would miss the old one.
    if (registered_ && c) c->UnregisterView(*this);
    registered_ = false;
    viewID_ = id;
    // A refused registration leaves the view with its new id but registered_ false, so OnDestroy
    // will not unregister it.
    if (id != 0 && c) registered_ = c->RegisterView(*this);
}

void RealtimeView::SetNetworkState(int32_t owner, int32_t creator, bool roomObject, bool instantiated,
                                   RealtimeList data) {
    ownerActor_ = owner;
    creatorActor_ = creator;
    roomObject_ = roomObject;
    instantiated_ = instantiated;
    instantiationData_ = std::move(data);
}

int32_t RealtimeView::EffectiveOwner() const {
    if (ownerActor_ != 0) return ownerActor_;
    RealtimeClient* c = Client();
    return c ? c->RoomOwnerActor() : 0;
}

bool RealtimeView::IsMine() const {
    RealtimeClient* c = Client();
    if (!c || !c->InRoom()) return true;  // no room: everything is local
    // With local actor 2, a view with owner 2 is ours, one with owner 3 is not, and one with owner
    // 0 is ours only while we are the room owner.
    return ownerActor_ == 0 ? c->IsRoomOwner() : ownerActor_ == c->LocalActor();
}

bool RealtimeView::SendCall(uint8_t code, RealtimeTarget target, RealtimeList args) {
    RealtimeClient* c = Client();
    return c && c->SendCall(*this, code, target, std::move(args));
}

bool RealtimeView::SendCall(uint8_t code, int32_t actor, RealtimeList args) {
    RealtimeClient* c = Client();
    return c && c->SendCallTo(*this, code, actor, std::move(args));
}

bool RealtimeView::TransferOwnership(int32_t actor) {
    RealtimeClient* c = Client();
    return c && c->TransferOwnership(*this, actor);
}

bool RealtimeView::RequestOwnership() {
    RealtimeClient* c = Client();
    return c && c->RequestOwnership(*this);
}

const std::vector<std::pair<Engine::Ref<Engine::Component>, IRemoteCallReceiver*>>& RealtimeView::Receivers() {
    // Dead components go first, because their raw interface pointers must not be handed out; if
    // none remain, the object is scanned again.
    std::erase_if(receivers_, [](const auto& r) { return !r.first.Get(); });
    if (receivers_.empty() && gameObject()) {
        for (const auto& comp : gameObject()->components()) {
            if (auto* r = Engine::Cast<IRemoteCallReceiver>(comp.get())) receivers_.emplace_back(comp.get(), r);
        }
    }
    return receivers_;
}

std::vector<IStreamObserver*> RealtimeView::Observers() const {
    std::vector<IStreamObserver*> out;
    Observers(out);
    return out;
}

void RealtimeView::Observers(std::vector<IStreamObserver*>& out) const {
    out.clear();
    Engine::GameObject* go = gameObject();
    if (!go) return;
    auto& changes = go->world()->Get<Engine::HierarchyChanges>();
    // The flag tells a list never gathered from one gathered and found empty, so objects without
    // observers are not rescanned on each call.
    if (!observersRead_ || changes.ChangedSince(*go, observersMark_)) {
        observers_.clear();
        for (const auto& comp : go->components()) {
            if (auto* o = Engine::Cast<IStreamObserver>(comp.get())) observers_.emplace_back(comp.get(), o);
        }
        observersRead_ = true;
        // Later calls compare against this mark, so only changes after this scan cause another.
        observersMark_ = changes.Now();
    }
    out.reserve(observers_.size());
    // Checks each Ref even when the cache is current, so a component that has died is left out.
    for (const auto& [comp, o] : observers_)
        if (comp.Get()) out.push_back(o);
}

}  // namespace Realtime
