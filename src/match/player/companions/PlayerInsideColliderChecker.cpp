/*
 * Turns trigger entries and exits of player colliders into AddPlayer and RemovePlayer calls on the
 * registered storages. Both handlers resolve the collider to a player, then walk a pruned copy of
 * the listener list. The checker does not remember who is inside, so a storage added late is not
 * told of players who entered before it.
 */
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
    // The cast gives null for a damageable that is not a player and for a collider with no
    // damageable, so both are ignored like a missing target list.
    return t ? dynamic_cast<PlayerBaseEntity*>(t->GetDamageableByCollider(c)) : nullptr;
}
}  // namespace

void PlayerInsideColliderChecker::AddStorage(IInsideColliderPlayersStorage* listener) {
    if (!listener) return;
    for (const auto& l : listeners_) {
        // A storage listed twice would be told twice of each entry and exit.
        if (l.Get() == listener) return;
    }
    listeners_.emplace_back(listener);
}

void PlayerInsideColliderChecker::RemoveStorage(IInsideColliderPlayersStorage* listener) {
    std::erase_if(listeners_, [listener](const auto& l) { return l.Identity() == listener; });
}

std::vector<Engine::RefTo<IInsideColliderPlayersStorage>> PlayerInsideColliderChecker::LiveListeners() {
    std::erase_if(listeners_, [](const auto& l) { return !l.Get(); });
    return listeners_;  // a copy: a storage's answer may destroy another
}

void PlayerInsideColliderChecker::OnTriggerEnter(Engine::Collider* other) {
    if (PlayerBaseEntity* p = PlayerOf(other)) {
        for (const auto& l : LiveListeners()) {
            // Checked again because an earlier storage's answer in this same loop may have
            // destroyed this one after the copy was made.
            if (auto* live = l.Get()) live->AddPlayer(p);
        }
    }
}

void PlayerInsideColliderChecker::OnTriggerExit(Engine::Collider* other) {
    if (PlayerBaseEntity* p = PlayerOf(other)) {
        for (const auto& l : LiveListeners()) {
            if (auto* live = l.Get()) live->RemovePlayer(p);
        }
    }
}

}  // namespace Quillory::Match
