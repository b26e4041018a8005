#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "abilities/DotsController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Engine {
class ComponentRegistry;
}
namespace CombatConstructionSystem {
class IDamageable;
class IDamageDealer;
}  // namespace CombatConstructionSystem

namespace Quillory::Abilities {

// A pooled area (left by toxic bullets and by damage-zone abilities) that damages everything
// standing in it every damageTimeOut seconds of network time until lifeTime, and may add dots.
// Only the client that controls the zone's owner registers targets and deals damage.
class DamageZoneController : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<Dot> dots;
    bool applyDotsForceAfterEntered = false;
    float damage = 200;
    float startDelay = 0;
    float damageTimeOut = 1;
    float lifeTime = 3;

    // A damage of -1 keeps the zone's own, a life time of -1 or less too; dots replace the zone's
    // only when given and not empty.
    void Setup(glm::vec3 position, const std::string& ownerId, float newDamage, float newLifeTime,
               const std::vector<Dot>* newDots = nullptr);
    const std::string& DealerId() const { return ownerId_; }
    bool IsSetUp() const { return setUp_; }
    double StartTime() const { return startTime_; }
    // The targets inside, as this client counts them.
    size_t TargetCount() const { return lastHitTimes_.size(); }

    void Update() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    // A target is held by handle, so a destroyed one is dropped, not touched.
    struct Entry {
        Engine::RefTo<CombatConstructionSystem::IDamageable> target;
        double lastHit = 0;
        bool Alive() const { return target.Get() != nullptr; }
    };
    double NetworkTime() const;
    CombatConstructionSystem::IDamageDealer* Owner() const;
    CombatConstructionSystem::IDamageable* TargetOf(Engine::Collider* collider) const;
    Entry* Find(CombatConstructionSystem::IDamageable* target);
    void TryDamage(CombatConstructionSystem::IDamageable* target, CombatConstructionSystem::IDamageDealer* owner,
                   double lastTime, bool entering);

    std::vector<Entry> lastHitTimes_;
    std::string ownerId_;
    double startTime_ = 0;
    bool setUp_ = false;
};

}  // namespace Quillory::Abilities
