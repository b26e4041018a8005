/*
 * Connects the match scene to the engine: RegisterTypes makes GameController known to the
 * component registry, and Wire binds LocalPlayerPlacement as the world's ILocalPlayerPlacement
 * service.
 */
#include "match/scene/MatchSceneModule.h"

#include <memory>

#include "match/scene/GameController.h"
#include "match/scene/LocalPlayerPlacement.h"
#include "platform/engine/Services.h"

namespace Quillory::Match {

void MatchSceneModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    GameController::Register(registry);
}

void MatchSceneModule::Wire(Engine::World& world) {
    Engine::Services::Of(world).Bind<ILocalPlayerPlacement>(std::make_shared<LocalPlayerPlacement>());
}

}  // namespace Quillory::Match
