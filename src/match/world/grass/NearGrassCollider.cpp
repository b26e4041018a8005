/*
 * Tracks the player entities in a trigger beside the grass and opens the nearby patches or marks
 * them visible to bots. Enter and exit change the occupant list and report to the group's
 * occupancy, and the group calls UpdateNear each frame while anyone is present. Leaving first
 * withdraws what the entity had opened, then UpdateNear grants again what the remaining occupants
 * need.
 */
#include "match/world/grass/NearGrassCollider.h"

#include <algorithm>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/grass/GrassCollider.h"
#include "match/world/grass/GrassGroup.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "ui/RefList.h"

namespace Quillory::Match {

void NearGrassCollider::Register(Engine::ComponentRegistry& registry) {
    registry.Register<NearGrassCollider>("NearGrassCollider")
        .Reference("trigger", &NearGrassCollider::trigger)
        .Reference("grassGroup", &NearGrassCollider::grassGroup)
        .Setter("listNearbyGrass", Quillory::UI::RefList(&NearGrassCollider::listNearbyGrass));
}

std::vector<PlayerBaseEntity*> NearGrassCollider::Occupants() const {
    std::vector<PlayerBaseEntity*> out;
    for (const auto& r : occupants_) {
        if (auto* p = r.Get()) out.push_back(p);
    }
    return out;
}

// Gives null without a targets object, without a collider, or when the collider belongs to
// something other than a player entity.
PlayerBaseEntity* NearGrassCollider::EntityOf(Engine::Collider* other) const {
    auto* targets = InGameTargets::Of(*world());
    if (!targets || !other) return nullptr;
    return dynamic_cast<PlayerBaseEntity*>(targets->GetDamageableByCollider(other));
}

// The reference points into a patch or the world's statics, so fetch it anew instead of storing
// it.
const GrassCollider::Links& NearGrassCollider::VisualLinks() const {
    for (const auto& g : listNearbyGrass) {
        if (const GrassCollider* c = g.Get()) return c->links;
    }
    return world()->Statics<GrassCollider>().defaults;
}

void NearGrassCollider::OpenAll() {
    for (const auto& g : listNearbyGrass) {
        if (GrassCollider* c = g.Get()) c->SetGrassTransparent(true);
    }
}

void NearGrassCollider::OnTriggerEnter(Engine::Collider* other) {
    PlayerBaseEntity* p = EntityOf(other);
    if (!p) return;
    for (const auto& r : occupants_) {
        // An entity already listed is not counted again, so it raises the group's presence once
        // per trigger.
        if (r.Get() == p) return;
    }
    occupants_.emplace_back(p);
    if (p->IsLocalPlayer()) local_ = p;
    UpdateNear();
    if (GrassGroup* g = grassGroup.Get()) g->SetOccupancy(true, *p);
}

void NearGrassCollider::OnTriggerExit(Engine::Collider* other) {
    RemoveOccupant(EntityOf(other));
}

void NearGrassCollider::RemoveOccupant(PlayerBaseEntity* p) {
    auto it = std::find_if(occupants_.begin(), occupants_.end(), [p](const auto& r) { return r.Get() == p; });
    // A destroyed occupant also reads as null, so a null p could match its entry; testing p keeps
    // that entry from being erased here.
    if (!p || it == occupants_.end()) return;
    occupants_.erase(it);
    if (p->IsLocalPlayer()) local_ = nullptr;
    for (const auto& g : listNearbyGrass) {
        GrassCollider* c = g.Get();
        if (!c) continue;
        // A bot gives up just its own id; anyone else closes the patches.
        if (p->IsBot()) {
            c->RemoveBotVisibility(p->PlayerId());
        } else {
            c->SetGrassTransparent(false);
        }
    }
    if (GrassGroup* g = grassGroup.Get()) g->SetOccupancy(false, *p);
    // With two team mates inside, one leaving closes the patches and this call opens them again
    // for the other. The entry is already erased, so the mutual calls with UpdateNear come to an
    // end.
    UpdateNear();
    // The local player looks again at whoever left, also beside a trigger with no live patch.
    if (const auto& recheck = VisualLinks().recheckTarget) recheck(*p);
}

void NearGrassCollider::UpdateNear() {
    // Destroyed entities go without a call to SetOccupancy, as the group drops their presence
    // itself.
    occupants_.erase(std::remove_if(occupants_.begin(), occupants_.end(), [](const auto& r) { return !r.Get(); }),
                     occupants_.end());
    for (size_t i = occupants_.size(); i-- > 0;) {
        // RemoveOccupant calls UpdateNear again, which may shorten the list by more than one, so
        // the index is checked anew.
        if (i >= occupants_.size()) continue;
        PlayerBaseEntity* p = occupants_[i].Get();
        if (p && p->IsKilled()) RemoveOccupant(p);
    }
    for (PlayerBaseEntity* p : Occupants()) {
        const auto& isRevealed = VisualLinks().isRevealed;
        const bool revealed = isRevealed && isRevealed(*p);
        // The order matters: a bot on the local team or revealed opens the patches and does not
        // reach the bot branch. A hidden human opponent changes nothing.
        if (p->IsLocalPlayer() || p->IsLocalTeam() || revealed) {
            OpenAll();
        } else if (p->IsBot()) {
            for (const auto& g : listNearbyGrass) {
                if (GrassCollider* c = g.Get()) c->AddBotVisibility(p->PlayerId());
            }
        }
    }
    if (local_) OpenAll();
}

}  // namespace Quillory::Match
