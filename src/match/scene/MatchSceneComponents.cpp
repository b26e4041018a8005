/*
 * Adds the match scene's one template class, GameController, to the given registry.
 */
#include "match/scene/MatchSceneComponents.h"

#include "match/scene/GameController.h"

namespace Quillory::Match {

void MatchSceneComponents::Register(Engine::ComponentRegistry& registry) {
    GameController::Register(registry);
}

}  // namespace Quillory::Match
