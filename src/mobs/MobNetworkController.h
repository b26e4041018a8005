#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>

#include "matchbase/DamageParams.h"
#include "mobs/MobTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "platform/realtime/IStreamObserver.h"

namespace Engine {
class ComponentRegistry;
class Object;
}  // namespace Engine
namespace Realtime {
class RealtimeView;
}
namespace CombatConstructionSystem {
class IDamageable;
class IDamageDealer;
}  // namespace CombatConstructionSystem
namespace Quillory::Match {
class BaseBullet;
class BaseWeapon;
class ITargetable;
}  // namespace Quillory::Match

namespace Quillory::Mobs {

class MobBaseController;

// The last state the owner's stream gave: pose, animation state and target.
struct MobSyncState {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    MobAnimState animState = MobAnimState::Idle;
    std::string targetId;
};

// Ties the copies of one mob together: the owner's copy streams pose, animation state and target,
// the others glide toward it; damage is mirrored by call, the death reported once to the plugin.
class MobNetworkController : public Engine::Behaviour,
                             public Realtime::IRemoteCallReceiver,
                             public Realtime::IStreamObserver {
  public:
    static constexpr float kSmoothing = 5.0f;
    static constexpr float kLaunchLead = 0.8f;

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Realtime::RealtimeView> view;

    Engine::Event<float, std::string> RemoteDamage;
    Engine::Event<int32_t> RemoteShot;
    Engine::Event<int32_t, glm::vec3, glm::vec3> RemoteLaunch;
    Engine::Event<Match::BaseBullet*, Match::ITargetable*> RemoteBulletHit;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Initialize(MobBaseController& mob);
    int32_t RegisterWeapon(Match::BaseWeapon& weapon);
    bool Initialized() const { return initialized_; }
    const MobSyncState& SyncedState() const { return syncedState_; }
    // The streamed target, resolved through the target registry; none when it is gone.
    Match::ITargetable* SyncedTarget() const;
    int32_t RecordedBullets() const { return static_cast<int32_t>(bulletsById_.size()); }

    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;
    void OnSerializeView(Realtime::RealtimeStream& stream, const Realtime::MessageInfo& info) override;

  private:
    void SendDamage(float amount, const std::string& dealerId, const CombatConstructionSystem::DamageParams* params);
    void SendKill(glm::vec3 position, bool big);
    void OnRemoteLaunch(const Realtime::RealtimeArgs& args);
    void OnRemoteBulletHit(const Realtime::RealtimeArgs& args);
    void OnAnyBulletHit(Engine::Object* bullet, CombatConstructionSystem::IDamageable* hit);
    void OnShotFired(int32_t weaponId, Match::BaseBullet* bullet, glm::vec3 start, glm::vec3 aim);
    // Damage from a client that does not control the named dealer is refused.
    bool DamageSenderControlsDealer(const Realtime::RealtimeArgs& args) const;
    bool IsOwner() const;

    Engine::Ref<MobBaseController> mob_;
    bool initialized_ = false;
    MobSyncState syncedState_;
    std::map<int32_t, Engine::Ref<Match::BaseWeapon>> weapons_;
    int32_t weaponCounter_ = 0;
    int32_t bulletCounter_ = -1;
    std::map<int32_t, Engine::Ref<Match::BaseBullet>> bulletsById_;
    std::map<int64_t, int32_t> idsByBullet_;  // by the bullet's instance id
    int32_t launchingBulletId_ = -1;
};

}  // namespace Quillory::Mobs
