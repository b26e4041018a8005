#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "matchbase/GameMode.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/ITargetEventSources.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "platform/realtime/RealtimeView.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Quillory::Match {

class IRegisteredPlayer;

// Meteors on battle-royale players: the room owner picks a point near a player at random
// intervals and announces it; every client shows mark, fireball and explosion and hurts the
// entities it controls within the blast.
class BattleRoyaleAreaDamageController : public Engine::Behaviour,
                                         public Realtime::IRemoteCallReceiver,
                                         public CombatConstructionSystem::IDamageDealer,
                                         public IShootAtTargetSource {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kDealerId = "AreaDamage";
    static constexpr int32_t kTeam = 10001;

    // What the strikes ask of the match around them; unset links answer false, 0 or none.
    struct Links {
        std::function<GameMode()> currentMode;
        std::function<bool()> roundInProgress;
        std::function<int32_t()> battlesCount;
        std::function<IRegisteredPlayer*()> localPlayer;
        std::function<float()> random01;  // uniform in [0, 1)
    };
    struct Statics {
        Engine::Ref<BattleRoyaleAreaDamageController> instance;
        Links defaults;
    };
    static Statics& S();
    static BattleRoyaleAreaDamageController* Instance();

    std::string preDamageEventPath = "event:/Environment/Meteor_Mark";
    std::string damageObjectEventPath = "event:/Environment/Meteor_Fireball";
    std::string explosionObjectEventPath = "event:/Environment/Meteor_Explode";
    Engine::Ref<Realtime::RealtimeView> view;
    Engine::Ref<Engine::Transform> particleOnPreDamageObject;
    Engine::Ref<Particles::ParticleSystem> particleOnPreDamage;
    Engine::Ref<Engine::Transform> damageObject;
    Engine::Ref<Particles::ParticleSystem> particleDamageObject;
    Engine::Ref<Engine::Transform> explosionObject;
    Engine::Ref<Particles::ParticleSystem> explosionOnDamage;
    float damageFromMaxHealth = 0.5f;
    int32_t minDelay = 15;
    int32_t maxDelay = 20;
    float damageObjectSpeed = 20;
    float radiusDamage = 5;
    Links links;
    // (strike point, squared blast radius, blast radius), when the fireball shows.
    Engine::Event<glm::vec3, float, float> StrikeIncoming;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartStrikes();
    void StopStrikes();
    bool IsScheduling() const { return scheduleRunning_; }
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;
    void Strike(glm::vec3 point);
    void Test();
    // The owner's strike step: a target and a point near it, or none.
    bool ChooseStrikePoint(glm::vec3& point);

    // IDamageDealer
    std::string idDealer() const override { return kDealerId; }
    int32_t CurrentTeam() const override { return kTeam; }
    bool IsMine() const override { return false; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return transform(); }
    ShotEvent& OnShootAtTarget() override { return shootAtTarget_; }
    ShotEvent& OnPreShootAtTarget() override { return preShootAtTarget_; }

private:
    Engine::Routine RegisterRoutine();
    Engine::Routine ScheduleRoutine();
    Engine::Routine FallRoutine(glm::vec3 point);
    void PlayAttached(const std::string& path);
    void DamageAround(glm::vec3 point);
    glm::vec2 InsideUnitCircle();
    float Random01();

    ShotEvent shootAtTarget_;
    ShotEvent preShootAtTarget_;
    float sqrRadius_ = 25;
    Engine::RoutineHandle schedule_;
    bool scheduleRunning_ = false;
};

}  // namespace Quillory::Match
