/*
 * Publishes the points object in its world's Statics on Awake and takes it back on OnDestroy, so
 * that Instance() finds it in the current world, or gives null, and PointsOf can pick a team's
 * list from it.
 */
#include "match/world/volumes/StartRoundCameraPoints.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "ui/RefList.h"

namespace Quillory::Match {

void StartRoundCameraPoints::Register(Engine::ComponentRegistry& registry) {
    registry.Register<StartRoundCameraPoints>("StartRoundCameraPoints")
        .Setter("firstTeamPoints", Quillory::UI::RefList(&StartRoundCameraPoints::firstTeamPoints))
        .Setter("secondTeamPoints", Quillory::UI::RefList(&StartRoundCameraPoints::secondTeamPoints));
}

StartRoundCameraPoints* StartRoundCameraPoints::Instance() {
    return Engine::World::Current().Statics<StartRoundCameraPoints>().instance.Get();
}

const std::vector<Engine::Ref<Engine::Transform>>& StartRoundCameraPoints::PointsOf(int32_t team) const {
    return team == 2 ? secondTeamPoints : firstTeamPoints;
}

void StartRoundCameraPoints::Awake() {
    world()->Statics<StartRoundCameraPoints>().instance = this;
}

void StartRoundCameraPoints::OnDestroy() {
    auto& s = world()->Statics<StartRoundCameraPoints>();
    // Another object may have taken the slot in its own Awake by now; clearing it regardless would
    // lose that one.
    if (s.instance.Get() == this) s.instance = nullptr;
}

}  // namespace Quillory::Match
