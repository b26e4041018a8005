#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/pools/PoolItemDealer.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/ValueTween.h"

namespace Engine {
class ComponentRegistry;
class Collider;
}  // namespace Engine
namespace Render {
class Material;
class MeshRenderer;
}  // namespace Render

namespace Quillory::Match {

// A destructible scene prop: it counts blows from players instead of health, plays a hit animation
// for each one and breaks on the last. The client whose attack lands applies the blow and sends it
// on through the props controller.
class PropEntity : public Engine::Behaviour, public CombatConstructionSystem::IDamageable {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        // The prop's id, each time a prop breaks (also a second time, see Hit).
        Engine::Event<const std::string&> PropDestroyed;
    };
    static Statics& S();

    bool isMapBorder = false;
    Engine::Ref<Engine::Collider> myCollider;
    Engine::Ref<Engine::Transform> effectDestroySpawnPoint;
    Core::PoolItemDealer effectDestroy;
    int32_t blowsToDestruction = 5;
    int32_t _currentBlowsToDestruction = 5;
    float animTime = 0.05f;
    // Objects hidden when the prop breaks.
    std::vector<Engine::Ref<Engine::Transform>> listTransforms;
    // Given by the props controller: "prop-{index}".
    std::string Id;

    // Prop id, hit point, force: raised by a local blow, which the props controller sends on.
    Engine::Event<const std::string&, glm::vec3, glm::vec3> Damaged;

    // Stored before ApplyDamage by whatever lands the blow.
    void SetHitData(glm::vec3 point, glm::vec3 force) {
        hitPoint_ = point;
        force_ = force;
    }
    glm::vec3 HitPoint() const { return hitPoint_; }
    glm::vec3 HitForce() const { return force_; }

    // A blow, local or remote.
    void Hit(glm::vec3 point, glm::vec3 force);
    // Breaks at once.
    void Kill();
    // Fills listTransforms with every transform below the prop, inactive ones included.
    void CollectTransforms();

    int32_t BlowsLeft() const { return _currentBlowsToDestruction; }
    bool IsRegistered() const { return registered_; }
    bool IsHitAnimationRunning() const { return hitAnimation_.IsRunning(); }
    const std::vector<Engine::Ref<Render::MeshRenderer>>& MeshRenderers() const { return _meshRenderers; }

    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return _currentBlowsToDestruction <= 0; }
    std::string DamagableId() const override { return "prop-damagable-" + Id; }
    CombatConstructionSystem::DamageableParameters Parameters() const override { return parameters_; }
    bool IsCanBeDamaged(CombatConstructionSystem::IDamageDealer* dealer) const override;
    // The amount does not matter: a player's hit is one blow.
    void ApplyDamage(float amount, CombatConstructionSystem::IDamageDealer* dealer,
                     const CombatConstructionSystem::DamageParams* parameters) override;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine RegisterTargetRoutine();
    Engine::Routine HitAnimationRoutine(glm::vec3 force);
    void Validate();
    void PlayHit(glm::vec3 point, glm::vec3 force);
    void DestroyProp();
    void StopHitAnimation();

    std::vector<Engine::Ref<Render::MeshRenderer>> _meshRenderers;
    CombatConstructionSystem::DamageableParameters parameters_;
    glm::vec3 hitPoint_{0.0f};
    glm::vec3 force_{0.0f};
    std::shared_ptr<Render::Material> hitMaterial_;
    Engine::RoutineHandle hitAnimation_;
    Tweening::ValueTween::Handle forceTween_;
    bool registered_ = false;
};

}  // namespace Quillory::Match
