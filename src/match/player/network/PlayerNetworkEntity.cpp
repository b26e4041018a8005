#include "match/player/network/PlayerNetworkEntity.h"

#include "match/player/network/INetworkPlayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void PlayerNetworkEntity::Bind() {
    if (!controller || !unbind_.empty()) return;
    PlayerNetworkController* c = controller.Get();
    auto t1 = c->ShootReceived.Add([this](int32_t w) {
        if (applyRemote_ && apply.playAttackEffect) apply.playAttackEffect(w);
    });
    auto t2 = c->LaunchReceived.Add([this](int32_t w, glm::vec3 s, glm::vec3 a) {
        if (applyRemote_ && apply.shoot) apply.shoot(w, s, a);
    });
    auto t3 = c->BulletHitReceived.Add([this](PlayerNetworkController::Bullet b, ITargetable* t) {
        if (applyRemote_ && apply.stopBulletOnHit) apply.stopBulletOnHit(b, t);
    });
    auto t4 = c->HealthReceived.Add([this](float h) {
        if (applyRemote_ && apply.setCurrentHealth) apply.setCurrentHealth(h);
    });
    Engine::Ref<PlayerNetworkController> ref(c);
    unbind_.push_back([ref, t1, t2, t3, t4] {
        if (!ref) return;
        ref->ShootReceived.Remove(t1);
        ref->LaunchReceived.Remove(t2);
        ref->BulletHitReceived.Remove(t3);
        ref->HealthReceived.Remove(t4);
    });
    if (entity) {
        auto t5 = entity->PositionSetEvent().Add(
            [this](glm::vec3 p, glm::quat r) { OnPositionSet(p, r); });
        // The entity may go first when the object is destroyed.
        auto* object = dynamic_cast<Engine::Component*>(entity);
        Engine::Ref<Engine::Component> alive(object);
        const bool isObject = object != nullptr;
        INetworkPlayer* e = entity;
        unbind_.push_back([alive, isObject, e, t5] {
            if (!isObject || alive) e->PositionSetEvent().Remove(t5);
        });
    }
}

void PlayerNetworkEntity::OnPositionSet(glm::vec3 position, glm::quat rotation) {
    if (!applyRemote_) return;
    Engine::Transform* t = entity && entity->mainTransform() ? entity->mainTransform() : transform();
    t->SetPosition(position);
    t->SetRotation(rotation);
}

void PlayerNetworkEntity::OnDestroy() {
    for (auto& f : unbind_) f();
    unbind_.clear();
}

}  // namespace Quillory::Match
