/*
 * Registers the zone's two tunable values by name and prepares a zone for use; Setup overwrites
 * the position and dealer each time it runs.
 */
#include "matchbase/DamageZoneController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void DamageZoneController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DamageZoneController>("DamageZoneController")
        .Field("damage", &DamageZoneController::damage)
        .Field("lifeTime", &DamageZoneController::lifeTime);
}

void DamageZoneController::Setup(glm::vec3 position, const std::string& dealerId, float newDamage, float newLifeTime) {
    transform()->SetPosition(position);
    dealerId_ = dealerId;
    // Zero counts as a real value: damage 0 with life time -1 sets damage to 0 and leaves lifeTime
    // alone.
    if (newDamage >= 0) damage = newDamage;
    if (newLifeTime >= 0) lifeTime = newLifeTime;
    setUp_ = true;
    gameObject()->SetActive(true);
}

}  // namespace Quillory::Match
