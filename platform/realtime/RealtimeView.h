#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/realtime/RealtimeTarget.h"
#include "platform/realtime/RealtimeValue.h"

namespace Engine {
class ComponentRegistry;
}

namespace Realtime {

class IRemoteCallReceiver;
class IStreamObserver;
class RealtimeClient;

// How a view's ownership may change hands on request.
enum class OwnershipOption : int32_t { Fixed = 0, Takeover = 1, Request = 2 };

// A networked view: the id calls and streams are addressed to, its owner actor and the data it
// was instantiated with. Calls reach the receiver components of its object, in component order.
class RealtimeView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    int32_t ViewID() const { return viewID_; }
    // Changes the id under which the view is registered (0: not networked).
    void SetViewID(int32_t id);
    // Owner actor; 0 means the room owner (scene views and room objects).
    int32_t OwnerActor() const { return ownerActor_; }
    int32_t CreatorActor() const { return creatorActor_; }
    int32_t EffectiveOwner() const;
    bool IsMine() const;
    bool IsRoomObject() const { return roomObject_; }
    bool IsSceneView() const { return !instantiated_; }
    int16_t Prefix() const { return prefix_; }
    void SetPrefix(int16_t p) { prefix_ = p; }
    const RealtimeList& InstantiationData() const { return instantiationData_; }
    OwnershipOption Ownership() const { return ownershipOption_; }
    void SetOwnership(OwnershipOption o) { ownershipOption_ = o; }

    bool SendCall(uint8_t code, RealtimeTarget target, RealtimeList args = {});
    bool SendCall(uint8_t code, int32_t actor, RealtimeList args = {});
    bool TransferOwnership(int32_t actor);
    bool RequestOwnership();

    // The receiver components of the object, cached on first use and again while empty.
    const std::vector<std::pair<Engine::Ref<Engine::Component>, IRemoteCallReceiver*>>& Receivers();
    // The stream observer components of the object, gathered again only after its components change.
    std::vector<IStreamObserver*> Observers() const;
    // The same into `out` (cleared first), so a caller that keeps a list allocates none per stream.
    void Observers(std::vector<IStreamObserver*>& out) const;

    void Awake() override;
    void OnDestroy() override;

    // Set by the client when it builds or updates networked views.
    void SetNetworkState(int32_t owner, int32_t creator, bool roomObject, bool instantiated, RealtimeList data);
    void SetOwnerActor(int32_t owner) { ownerActor_ = owner; }

private:
    RealtimeClient* Client() const;

    int32_t viewID_ = 0;
    int32_t ownerActor_ = 0;
    // The world's client, once found: it outlives every object of its world. Beside the owner:
    // the ownership test reads both, for many views every frame.
    mutable RealtimeClient* client_ = nullptr;
    int32_t creatorActor_ = 0;
    int16_t prefix_ = 0;
    bool roomObject_ = false;
    bool instantiated_ = false;
    bool registered_ = false;
    OwnershipOption ownershipOption_ = OwnershipOption::Fixed;
    RealtimeList instantiationData_;
    std::vector<std::pair<Engine::Ref<Engine::Component>, IRemoteCallReceiver*>> receivers_;
    // Every stream write and read asks for the observers.
    mutable std::vector<std::pair<Engine::Ref<Engine::Component>, IStreamObserver*>> observers_;
    mutable uint64_t observersMark_ = 0;
    mutable bool observersRead_ = false;
};

}  // namespace Realtime
