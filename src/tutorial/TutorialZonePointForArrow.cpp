/*
 * Publishes the arrow's way points through a per-world reference, held by the component that awoke
 * last; without one, Instance returns null.
 */
#include "tutorial/TutorialZonePointForArrow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "ui/RefList.h"

namespace Quillory {

namespace {
struct Statics {
    Engine::Ref<TutorialZonePointForArrow> instance;
};
Statics& S() { return Engine::World::Current().Get<Statics>(); }
}  // namespace

void TutorialZonePointForArrow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialZonePointForArrow>("TutorialZonePointForArrow")
        .Setter("pointsToGOBeforeZone", UI::RefList(&TutorialZonePointForArrow::pointsToGOBeforeZone));
}

TutorialZonePointForArrow* TutorialZonePointForArrow::Instance() { return S().instance.Get(); }

void TutorialZonePointForArrow::Awake() { S().instance = this; }

void TutorialZonePointForArrow::OnDestroy() {
    // An older component destroyed after a newer one awoke must not wipe the newer one's entry.
    if (S().instance.Get() == this) S().instance = nullptr;
}

}  // namespace Quillory
