#pragma once
#include <cstdint>
#include <memory>

#include "match/world/traps/BaseActiveSceneTrap.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Quillory::Match {

enum class SawStartSide : int32_t { Left = 0, Right = 1 };

// A saw that runs once from its resting end to the other and back while switched on, and hurts
// the locally controlled entities it touches.
class SawActiveSceneTrap : public BaseActiveSceneTrap, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kArmingStep = 0.2f;
    static constexpr float kSwitchOffStep = 0.2f;

    SawStartSide startSide = SawStartSide::Left;
    Engine::Ref<Engine::Behaviour> sawRotator;
    Engine::Ref<Tweening::UITweener> movingLeftTweener;
    Engine::Ref<Tweening::UITweener> movingRightTweener;
    Engine::Ref<Particles::ParticleSystem> movingLeftParticles;
    Engine::Ref<Particles::ParticleSystem> movingRightParticles;
    float damageMulti = 0.17f;
    float timeBeforeActivation = 0.0f;
    Engine::Ref<Render::Renderer> mainRenderer;
    std::shared_ptr<Render::Material> defaultMaterial;
    std::shared_ptr<Render::Material> activeMaterial;

    std::string GetDealerId() const override { return "SawActiveSceneTrap"; }
    void OnFirstFrame() override;
    void PrepareTrap() override { RegisterAsDealer(); }
    [[nodiscard]] bool Activate(PlayerBaseEntity* entity) override;
    void Deactivate() override;
    Engine::Routine DamagePlayerRoutine() override { return ActiveDamageTick(); }
    void OnLeftSideFinished();
    void OnRightSideFinished();

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnDestroy() override;

protected:
    float DamageShare() const override { return damageMulti; }
    void OnHit(PlayerBaseEntity& victim) override;

private:
    Engine::Routine SwitchOn();
    Engine::Routine SwitchOff();
    static void Run(Tweening::UITweener* t);
    // The rotator's x turn made +|x| (true) or -|x| (false): the blade spins with its run.
    void SpinTowards(bool right);
    void SetMaterial(const std::shared_ptr<Render::Material>& m);
    Engine::RoutineHandle switch_;
};

}  // namespace Quillory::Match
