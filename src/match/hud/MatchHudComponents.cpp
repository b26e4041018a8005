/*
 * Adds the pre-shoot visual container to the registry it is given.
 */
#include "match/hud/MatchHudComponents.h"

#include "match/hud/PreShootVisualContainer.h"

namespace Quillory::Match {

void MatchHudComponents::Register(Engine::ComponentRegistry& registry) {
    PreShootVisualContainer::Register(registry);
}

}  // namespace Quillory::Match
