#include "match/player/companions/PlayerInsideColliderChecker.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void PlayerInsideColliderChecker::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerInsideColliderChecker>("PlayerInsideColliderChecker");
}

namespace {
PlayerBaseEntity* PlayerOf(Engine::Collider* c) {
    InGameTargets* t = InGameTargets::Instance();
    return t ? dynamic_cast<PlayerBaseEntity*>(t->GetDamageableByCollider(c)) : nullptr;
}
}  // namespace

void PlayerInsideColliderChecker::OnTriggerEnter(Engine::Collider* other) {
    if (PlayerBaseEntity* p = PlayerOf(other)) {
        for (auto* l : listeners_) l->AddPlayer(p);
    }
}

void PlayerInsideColliderChecker::OnTriggerExit(Engine::Collider* other) {
    if (PlayerBaseEntity* p = PlayerOf(other)) {
        for (auto* l : listeners_) l->RemovePlayer(p);
    }
}

}  // namespace Quillory::Match
