/*
 * Gathers the registration of the map volume components into one call; each class describes its
 * own fields in its Register, so a new volume type needs one more line here.
 */
#include "match/world/volumes/MatchVolumesModule.h"

#include "match/world/volumes/FloorLabelToggle.h"
#include "match/world/volumes/PushCharacterControllerFromInCollider.h"
#include "match/world/volumes/StartGameDamageBotCollider.h"
#include "match/world/volumes/StartRoundCameraPoints.h"
#include "match/world/volumes/WaterSlowDownCollider.h"

namespace Quillory::Match {

void MatchVolumesModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    WaterSlowDownCollider::Register(registry);
    PushCharacterControllerFromInCollider::Register(registry);
    FloorLabelToggle::Register(registry);
    StartGameDamageBotCollider::Register(registry);
    StartRoundCameraPoints::Register(registry);
}

}  // namespace Quillory::Match
