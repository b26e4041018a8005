#pragma once
#include <glm/glm.hpp>

#include "core/pools/PoolItemDealer.h"
#include "match/world/traps/BaseActiveSceneTrap.h"

namespace Quillory::Match {

class BaseBullet;

// A gun turret that fires pooled bullets while switched on. Only the client that controls the
// arming entity commands the shots; every client fires its own copy from its own shoot point.
class TurretActivationSceneTrap : public BaseActiveSceneTrap {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kShotLength = 10.0f;

    Engine::Ref<Engine::Transform> shootPoint;
    Core::PoolItemDealer bulletItem;
    float damage = 100.0f;
    float bulletSpeed = 8.0f;
    float attackDistance = 15.0f;
    Engine::Ref<Particles::ParticleSystem> shootParticle;
    float delayStartShoot = 0.0f;
    float delayBetweenShoots = 1.0f;

    std::string GetDealerId() const override { return "TurretActivationSceneTrap"; }
    void PrepareTrap() override { RegisterAsDealer(); }
    [[nodiscard]] bool Activate(PlayerBaseEntity* entity) override;
    void Deactivate() override;
    // The bullet fired, or none when the pool gave none.
    BaseBullet* Fire(glm::vec3 start, glm::vec3 end);
    void TestShoot();
    void Collect();
    Engine::Transform* ShootPoint() const { return shootPoint.Get(); }
    bool Shooting() const { return shoot_.IsRunning(); }

    void OnDestroy() override;

private:
    Engine::Routine ShootRoutine();
    Engine::RoutineHandle shoot_;
};

}  // namespace Quillory::Match
