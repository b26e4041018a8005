/*
 * Binds the JSON fields shared by pickable items to a component builder, so that a concrete item
 * type T can register the whole set with one call. Single values and references go straight to the
 * builder, while object lists go through BindObjectList, which sizes the list at once and fills it
 * later, when the deferred paths are resolved.
 */
#pragma once
#include <string>
#include <vector>

#include "core/pools/PoolItemDealer.h"
#include "match/movers/BaseObjectMover.h"
#include "match/world/pickables/PickableItem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/physics/Collider.h"

namespace Quillory::Match {

// A list of object paths of the template, each resolved like a single reference.
template <class T>
void BindObjectList(Engine::ComponentRegistry::Builder<T>& b, const char* name,
                    std::vector<Engine::Ref<Engine::GameObject>> T::*member) {
    b.Setter(name, [member](T& c, const Engine::Json& j) {
        if (!j.is_array()) return;
        (c.*member).assign(j.size(), nullptr);
        for (size_t i = 0; i < j.size(); ++i) {
            // A non-string entry keeps its null slot, so positions still match the JSON: ["a", 5,
            // "b"] gives three slots with the middle one null.
            if (!j[i].is_string()) continue;
            // The callback carries the member and the index, not an element's address, so it finds
            // the slot through the owner when it runs; the list must not have become shorter by
            // then.
            Engine::Resources::Current().DeferReference(
                &c, j[i].get<std::string>(),
                [member, i](Engine::Component& owner, Engine::Object* target) {
                    (static_cast<T&>(owner).*member)[i] = dynamic_cast<Engine::GameObject*>(target);
                },
                Engine::ReferenceKind<Engine::GameObject>());
        }
    });
}

// The serialised fields every kind of pickable item shares, in their order.
template <class T>
void BindPickableItemFields(Engine::ComponentRegistry::Builder<T>& b) {
    using P = PickableItem;
    // The number is cast without a range check, so one outside the enum is stored as it is.
    b.Setter("pickableType", [](T& c, const Engine::Json& j) { c.pickableType = static_cast<PickableType>(j.get<int32_t>()); });
    // The casts turn a pointer to a PickableItem member into one to the same member of T, which
    // requires T to derive from PickableItem.
    BindObjectList<T>(b, "visualVariants", static_cast<std::vector<Engine::Ref<Engine::GameObject>> T::*>(&P::visualVariants));
    b.Reference("trowMover", static_cast<Engine::Ref<BaseObjectMover> T::*>(&P::trowMover));
    b.Reference("pickupMover", static_cast<Engine::Ref<BaseObjectMover> T::*>(&P::pickupMover));
    b.Reference("pickupTrigger", static_cast<Engine::Ref<Engine::Collider> T::*>(&P::pickupTrigger));
    b.Field("particleOnPickUp", static_cast<Core::PoolItemDealer T::*>(&P::particleOnPickUp));
    b.Field("particleAfterPickUp", static_cast<Core::PoolItemDealer T::*>(&P::particleAfterPickUp));
    b.Field("playerParticleAfterPickUp", static_cast<Core::PoolItemDealer T::*>(&P::playerParticleAfterPickUp));
    b.Field("blinkPlayerMarker", static_cast<bool T::*>(&P::blinkPlayerMarker));
    b.Field("blinkPlayerMarkerColor", static_cast<Render::Color T::*>(&P::blinkPlayerMarkerColor));
    b.Field("blinkPlayerMarkerTime", static_cast<float T::*>(&P::blinkPlayerMarkerTime));
    b.Field("blinkPlayerMarkerStayTime", static_cast<float T::*>(&P::blinkPlayerMarkerStayTime));
    b.Field("throwSelf", static_cast<bool T::*>(&P::throwSelf));
    BindObjectList<T>(b, "trails", static_cast<std::vector<Engine::Ref<Engine::GameObject>> T::*>(&P::trails));
}

}  // namespace Quillory::Match
