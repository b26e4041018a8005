/*
 * Adds to the active trap a delayed switching sequence, a burn on each hit and its own trigger
 * handling. The base class supplies the damage tick and asks this class for the share and the
 * extra effect through DamageShare and OnHit.
 */
#pragma once
#include <memory>
#include <vector>

#include "abilities/DotsController.h"
#include "match/world/traps/BaseActiveSceneTrap.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Animation {
class Animator;
}

namespace Quillory::Match {

// A flame turret: while switched on it burns the locally controlled entities in its volume and
// sets them on fire; at its switch-off everyone is dropped from its list.
class FlameTurretActiveSceneTrap : public BaseActiveSceneTrap, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Seconds between the change to the active look and the first moment damage is allowed.
    static constexpr float kArmingStep = 0.4f;
    static constexpr float kSwitchOffStep = 0.4f;

    Engine::Ref<Animation::Animator> activeAnimator;
    Quillory::Abilities::Dot flameDot;
    // Share of maximum health per tick: 0.1 takes 100 from an entity with 1000.
    float damageMulti = 0.1f;
    float timeBeforeActivation = 0.8f;
    std::vector<Engine::Ref<Tweening::UITweener>> scaleTweener;
    Engine::Ref<Render::Renderer> mainRenderer;
    std::shared_ptr<Render::Material> defaultMaterial;
    std::shared_ptr<Render::Material> activeMaterial;
    std::vector<Engine::Ref<Particles::ParticleSystem>> idleParticles;
    std::vector<Engine::Ref<Particles::ParticleSystem>> activeParticles;

    // One constant id for all turrets instead of one per identifier, so the first turret
    // registered answers for it.
    std::string GetDealerId() const override { return "FlameTurretActiveSceneTrap"; }
    void OnFirstFrame() override;
    // Registers before any activation, so the dealer id can be resolved by the time damage names
    // it.
    void PrepareTrap() override { RegisterAsDealer(); }
    [[nodiscard]] bool Activate(PlayerBaseEntity* entity) override;
    void Deactivate() override;
    Engine::Routine DamagePlayerRoutine() override { return ActiveDamageTick(); }

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnDestroy() override;

protected:
    float DamageShare() const override { return damageMulti; }
    void OnHit(PlayerBaseEntity& victim) override;

private:
    Engine::Routine SwitchOn();
    Engine::Routine SwitchOff();
    void SetTube(bool on);
    void SetMaterial(const std::shared_ptr<Render::Material>& m);
    static void PlayAll(const std::vector<Engine::Ref<Particles::ParticleSystem>>& list, bool on);
    // Holds whichever of the two sequences was started last; both Activate and Deactivate stop it
    // before starting their own.
    Engine::RoutineHandle switch_;
};

}  // namespace Quillory::Match
