#pragma once
#include <vector>

#include "match/world/traps/BaseActiveSceneTrap.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Quillory::Match {

// Spikes that come out of the floor while switched on and take a share of each locally
// controlled entity's maximum health once a second.
class SpikesActiveSceneTrap : public BaseActiveSceneTrap, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kSwitchOffWait = 0.4f;

    std::vector<Engine::Ref<Engine::GameObject>> activeMesh;
    std::vector<Engine::Ref<Particles::ParticleSystem>> activeParticles;
    float damageMulti = 0.17f;
    float timeBeforeActivation = 0.0f;
    std::vector<Engine::Ref<Particles::ParticleSystem>> particlesOnActivation;
    std::vector<Engine::Ref<Tweening::UITweener>> tweenersOnActivateion;
    std::vector<Engine::Ref<BaseSceneTrap>> trapsForSound;

    std::string GetDealerId() const override { return "SpikesActiveSceneTrap"; }
    void OnFirstFrame() override;
    void PrepareTrap() override { RegisterAsDealer(); }
    [[nodiscard]] bool Activate(PlayerBaseEntity* entity) override;
    void Deactivate() override;
    Engine::Routine DamagePlayerRoutine() override { return ActiveDamageTick(); }
    // Authoring: the spikes' meshes and fire particles among the children.
    void Collect();

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnDestroy() override;

protected:
    float DamageShare() const override { return damageMulti; }
    void OnHit(PlayerBaseEntity& victim) override;

private:
    Engine::Routine SwitchOn();
    Engine::Routine SwitchOff();
    void ShowMesh(bool on);

    Engine::RoutineHandle switch_;
};

}  // namespace Quillory::Match
