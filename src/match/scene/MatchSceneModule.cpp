#include "match/scene/MatchSceneModule.h"

#include "match/scene/GameController.h"

namespace Quillory::Match {

void MatchSceneModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    GameController::Register(registry);
}

}  // namespace Quillory::Match
