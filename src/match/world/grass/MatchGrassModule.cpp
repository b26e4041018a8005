/*
 * Single entry point that registers the grass components by calling the Register method of each
 * type in turn.
 */
#include "match/world/grass/MatchGrassModule.h"

#include "match/world/grass/GrassCollider.h"
#include "match/world/grass/GrassController.h"
#include "match/world/grass/GrassCutterController.h"
#include "platform/render/Camera.h"
#include "match/world/grass/GrassCutterManager.h"
#include "match/world/grass/GrassSortController.h"
#include "platform/render/Camera.h"
#include "match/world/grass/GrassGroup.h"
#include "match/world/grass/NearGrassCollider.h"

namespace Quillory::Match {

// A new grass component needs its own Register and a call here, or this entry point leaves it
// unknown to the registry.
void MatchGrassModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    GrassCollider::Register(registry);
    NearGrassCollider::Register(registry);
    GrassGroup::Register(registry);
    GrassController::Register(registry);
    GrassCutterController::Register(registry);
    GrassCutterManager::Register(registry);
    GrassSortController::Register(registry);
}

}  // namespace Quillory::Match
