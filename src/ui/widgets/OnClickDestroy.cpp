/*
 * Destroys a networked object on a click, either straight through the realtime client or by a
 * remote call that is acted on when it arrives. OnEventFired checks the sender of such a call
 * before it destroys anything.
 */
#include "ui/widgets/OnClickDestroy.h"

#include <string>

#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::UI {

namespace {

constexpr uint8_t kDestroyCode = static_cast<uint8_t>(Match::RealtimeRpcCode::DestroyRPC);

}  // namespace

void OnClickDestroy::OnClick() {
    // Both ways of destroying go through the view, so a click without one is only logged.
    auto* view = GetComponent<Realtime::RealtimeView>();
    if (!view) {
        Engine::Debug::LogError("[OnClickDestroy] no networked view on " + gameObject()->name(), this);
        return;
    }
    if (!DestroyByRpc) {
        Realtime::RealtimeClient::Instance().Destroy(*view);
        return;
    }
    // Nothing is destroyed at this point; the object goes when OnEventFired receives the call.
    view->SendCall(kDestroyCode, Realtime::RealtimeTarget::AllKept);
}

bool OnClickDestroy::OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) {
    // False leaves codes other than the destroy code unclaimed.
    if (code != kDestroyCode) return false;
    auto* view = GetComponent<Realtime::RealtimeView>();
    auto& client = Realtime::RealtimeClient::Instance();
    const int32_t sender = args.Sender();
    // Actor numbers start at 1; anything else is no player.
    const bool fromOwner = sender > 0 && view && view->EffectiveOwner() == sender;
    const bool fromRoomOwner = sender > 0 && client.InRoom() && client.RoomOwnerActor() == sender;
    // With object owner 2 and room owner 3, calls from actors 2 and 3 pass and one from 4 is
    // refused. A sender of 0 is refused even if an owner also reads 0.
    if (!fromOwner && !fromRoomOwner) {
        Engine::Debug::LogWarning("[OnClickDestroy] destroy call from actor " + std::to_string(sender) +
                                      " refused: neither the object's owner nor the room owner",
                                  this);
        // A refused call still counts as handled, because the code belongs to this component.
        return true;
    }
    // The view releases its id as it is destroyed.
    Engine::World::Current().Destroy(gameObject());
    return true;
}

void OnClickDestroy::Register(Engine::ComponentRegistry& registry) {
    registry.Register<OnClickDestroy>("OnClickDestroy").Field("DestroyByRpc", &OnClickDestroy::DestroyByRpc);
}

}  // namespace Quillory::UI
