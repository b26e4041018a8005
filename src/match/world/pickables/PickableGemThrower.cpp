/*
 * Hands each gem throw to the pickable manager; with no manager the throw is dropped.
 */
#include "match/world/pickables/PickableGemThrower.h"

#include "match/world/pickables/PickableManager.h"

namespace Quillory::Match {

void PickableGemThrower::ThrowGem(glm::vec3 from, glm::vec3 to) {
    if (auto* m = PickableManager::Instance()) m->ThrowPickable(PickableType::Gem, from, to);
}

}  // namespace Quillory::Match
