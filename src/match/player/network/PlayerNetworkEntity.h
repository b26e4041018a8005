#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "match/player/network/PlayerNetworkController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Connection.h"
#include "platform/engine/RefTo.h"

namespace Quillory::Match {

class INetworkPlayer;

// Applies a network controller's events to a player copy that another client drives (and to
// every bot); while its apply flag is off (a bot this client owns) it ignores them.
class PlayerNetworkEntity : public Engine::Behaviour {
public:
    // What applying means on the entity and its weapons (filled by the configurator).
    struct Apply {
        std::function<void(int32_t weaponId)> playAttackEffect;
        std::function<void(int32_t weaponId, glm::vec3 start, glm::vec3 aim)> shoot;
        std::function<void(PlayerNetworkController::Bullet, ITargetable*)> stopBulletOnHit;
        std::function<void(float health)> setCurrentHealth;
    };

    Engine::Ref<PlayerNetworkController> controller;
    Engine::RefTo<INetworkPlayer> entity;
    Apply apply;

    void SetApplyRemote(bool on) { applyRemote_ = on; }
    bool ApplyRemote() const { return applyRemote_; }
    // Subscribes to the controller's shoot, launch, bullet-hit and health events and to the
    // entity's PositionSet; once.
    void Bind();
    bool IsBound() const { return !connections_.empty(); }
    void OnPositionSet(glm::vec3 position, glm::quat rotation);
    void OnDestroy() override;

private:
    bool applyRemote_ = true;
    std::vector<Engine::Connection> connections_;
};

}  // namespace Quillory::Match
