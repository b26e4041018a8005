/*
 * Routes a controller's received events to the callbacks in `apply`, and the entity's position
 * event to a transform, testing the apply flag as each event arrives so that switching it needs no
 * rebinding.
 */
#include "match/player/network/PlayerNetworkEntity.h"

#include "match/player/network/INetworkPlayer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void PlayerNetworkEntity::Bind() {
    // Held connections mark the binding as done, so a second call cannot make one shot play twice.
    if (!controller || !connections_.empty()) return;
    PlayerNetworkController* c = controller.Get();
    connections_.push_back(c->ShootReceived.Add([this](int32_t w) {
        if (applyRemote_ && apply.playAttackEffect) apply.playAttackEffect(w);
    }));
    connections_.push_back(c->LaunchReceived.Add([this](int32_t w, glm::vec3 s, glm::vec3 a) {
        if (applyRemote_ && apply.shoot) apply.shoot(w, s, a);
    }));
    connections_.push_back(c->BulletHitReceived.Add([this](PlayerNetworkController::Bullet b, ITargetable* t) {
        if (applyRemote_ && apply.stopBulletOnHit) apply.stopBulletOnHit(b, t);
    }));
    connections_.push_back(c->HealthReceived.Add([this](float h) {
        if (applyRemote_ && apply.setCurrentHealth) apply.setCurrentHealth(h);
    }));
    // The entity may go first when the object is destroyed: its event goes with it.
    if (INetworkPlayer* e = entity.Get()) {
        connections_.push_back(e->PositionSetEvent().Add([this](glm::vec3 p, glm::quat r) { OnPositionSet(p, r); }));
    }
}

void PlayerNetworkEntity::OnPositionSet(glm::vec3 position, glm::quat rotation) {
    if (!applyRemote_) return;
    // Without an entity or its main transform, the pose goes to this component's own transform.
    Engine::Transform* t = entity && entity->mainTransform() ? entity->mainTransform() : transform();
    t->SetPosition(position);
    t->SetRotation(rotation);
}

// The handlers capture `this`, so their connections must not outlive the object.
void PlayerNetworkEntity::OnDestroy() { connections_.clear(); }

}  // namespace Quillory::Match
