#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "abilities/BaseAbilityComponent.h"
#include "abilities/DotsController.h"
#include "core/pools/PoolItemDealer.h"

namespace CombatConstructionSystem {
struct CombatBulletHitInfo;
}
namespace Engine {
class ComponentRegistry;
struct RaycastHit;
}  // namespace Engine

namespace Quillory::Abilities {

class DamageZoneController;

// While its ability is active, every hit of the owner's bullets leaves a pooled damage zone on the
// ground under the hit (on every client: the zone itself deals damage only where the owner is
// controlled). It listens from its creation to its destruction; the ability only gates it.
class DamageZoneAbilityComponent : public BaseAbilityComponent {
public:
    // The zone goes back to its pool this long after it is dropped, whatever its life time.
    static constexpr float kReturnDelay = 4.0f;

    std::vector<Dot> dots;
    Core::PoolItemDealer damageZoneItem;

    static void Register(Engine::ComponentRegistry& registry);
    // The ground point for a hit: the hit itself when it has no collider or a "Ground" one, else
    // the first "Ground" hit of a ray cast from 1 unit above it 10 units down; none without one.
    static std::optional<glm::vec3> GroundPoint(glm::vec3 position, const Engine::RaycastHit* hit);

    void Awake() override;
    void OnDestroy() override;
    void OnBulletHit(const CombatConstructionSystem::CombatBulletHitInfo& hit);
    DamageZoneController* SpawnZone(glm::vec3 point);

private:
    bool subscribed_ = false;
};

}  // namespace Quillory::Abilities
