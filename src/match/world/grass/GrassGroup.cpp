/*
 * Keeps two tallies per player entity: inside_ for patches entered, which decides hiding, and
 * presence_ for patches and near triggers together, which decides whether the group works at all.
 * occupied_ sums up the second as the number of entities present. While it is above zero, Update
 * drives the patches and then the near triggers; LateUpdate then lets the patches' materials
 * follow.
 */
#include "match/world/grass/GrassGroup.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/world/grass/GrassCollider.h"
#include "match/world/grass/NearGrassCollider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Renderer.h"
#include "ui/RefList.h"

namespace Quillory::Match {

GrassGroup::Statics& GrassGroup::S() {
    return Engine::World::Current().Statics<GrassGroup>();
}

void GrassGroup::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GrassGroup>("GrassGroup")
        .Reference("centerGrassPoint", &GrassGroup::centerGrassPoint)
        .Field("groupNumber", &GrassGroup::groupNumber)
        .Field("delayToInvis", &GrassGroup::delayToInvis)
        .Setter("grassColliders", Quillory::UI::RefList(&GrassGroup::grassColliders))
        .Setter("nearGrassColliders", Quillory::UI::RefList(&GrassGroup::nearGrassColliders))
        .Setter("substrateRenderers", Quillory::UI::RefList(&GrassGroup::substrateRenderers));
}

void GrassGroup::Awake() {
    Engine::TakeUnset(links, world()->Statics<GrassGroup>().defaults, &Links::setHiddenInGrass);
    for (const auto& g : grassColliders) {
        // Gives each live patch its way back to this group.
        if (GrassCollider* c = g.Get()) c->grassGroup = this;
    }
}

// The pointer goes into the vector and is void once an entry is added or erased, so use it at
// once.
int32_t* GrassGroup::Find(Counts& counts, const PlayerBaseEntity& p) {
    for (auto& [ref, n] : counts) {
        if (ref.Get() == &p) return &n;
    }
    return nullptr;
}

int32_t GrassGroup::Read(const Counts& counts, const PlayerBaseEntity& p) {
    for (const auto& [ref, n] : counts) {
        if (ref.Get() == &p) return n;
    }
    return 0;
}

int32_t GrassGroup::InsideCount(const PlayerBaseEntity& p) const {
    return Read(inside_, p);
}

int32_t GrassGroup::Presence(const PlayerBaseEntity& p) const {
    return Read(presence_, p);
}

void GrassGroup::SetHidden(PlayerBaseEntity& p, bool hidden) {
    if (links.setHiddenInGrass) {
        // The link takes "hidden" while the view's event takes "visible", hence the negation in
        // the other branch.
        links.setHiddenInGrass(p, hidden, delayToInvis, groupNumber);
    } else if (PlayerCharacterView* v = p.characterView.Get()) {
        v->GrassVisibilityChanged.Raise(!hidden);
    }
}

void GrassGroup::PlayerEnteredGrass(PlayerBaseEntity& p) {
    if (int32_t* n = Find(inside_, p)) {
        ++*n;
    } else {
        inside_.emplace_back(&p, 1);
    }
    SetOccupancy(true, p);
    // Told on every patch entered, also when crossing from one patch of the group to the next.
    SetHidden(p, true);
}

void GrassGroup::PlayerLeftGrass(PlayerBaseEntity& p) {
    if (int32_t* n = Find(inside_, p)) {
        --*n;
        // Crossing from patch A to B counts 1, 2, 1, so the player stays hidden when leaving A and
        // is shown when B brings the count to 0.
        if (*n < 1) {
            *n = 0;
            SetHidden(p, false);
        }
    }
    SetOccupancy(false, p);
}

void GrassGroup::SetOccupancy(bool entered, PlayerBaseEntity& p) {
    int32_t* n = Find(presence_, p);
    if (entered) {
        // Counts entities, not entries: a player in a patch and a near trigger has presence 2 but
        // adds 1 here. An entry left at 0 is used again on return.
        if (!n || *n == 0) ++occupied_;
        if (n) {
            ++*n;
        } else {
            presence_.emplace_back(&p, 1);
        }
        return;
    }
    if (!n) return;
    --*n;
    if (*n <= 0) {
        *n = 0;
        --occupied_;
    }
}

void GrassGroup::Update() {
    // Entities destroyed while present no longer hold the group awake.
    for (auto it = presence_.begin(); it != presence_.end();) {
        if (!it->first.Get()) {
            // An entry at 0 was already taken off when its player left.
            if (it->second > 0) --occupied_;
            it = presence_.erase(it);
        } else {
            ++it;
        }
    }
    if (occupied_ <= 0) return;
    for (const auto& g : grassColliders) {
        if (GrassCollider* c = g.Get()) c->UpdateTransparency();
    }
    // The near triggers come second, so what they open acts after the patches' own update in this
    // frame.
    for (const auto& n : nearGrassColliders) {
        if (NearGrassCollider* c = n.Get()) c->UpdateNear();
    }
}

void GrassGroup::LateUpdate() {
    // Runs without the occupancy check, so patches still release their lock and fade back after
    // the last player has left.
    for (const auto& g : grassColliders) {
        if (GrassCollider* c = g.Get()) c->ReleaseLockAndApply();
    }
}

}  // namespace Quillory::Match
