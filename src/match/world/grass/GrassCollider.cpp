/*
 * Tracks who stands in a patch of grass and fades its meshes between an opaque and a see-through
 * material. Trigger events keep the occupant list and lead to UpdateTransparency, which decides
 * from the occupants whether this patch and its neighbours open. That decision only sets flags,
 * and patches write each other's flags directly. ReleaseLockAndApply must run afterwards to turn a
 * changed flag into a Fade.
 */
#include "match/world/grass/GrassCollider.h"

#include <algorithm>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/grass/GrassGroup.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "ui/RefList.h"

namespace Quillory::Match {

namespace {
constexpr std::string_view kColor = "_Color";

std::shared_ptr<Render::Material> LoadMaterial(const Engine::Json& j) {
    return j.is_string() ? Render::MaterialLibrary::Load(j.get<std::string>()) : nullptr;
}
}  // namespace

GrassCollider::Statics& GrassCollider::S() {
    return Engine::World::Current().Statics<GrassCollider>();
}

void GrassCollider::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GrassCollider>("GrassCollider")
        .Reference("trigger", &GrassCollider::trigger)
        .Setter("grassMesh", Quillory::UI::RefList(&GrassCollider::grassMesh))
        .Setter("listNearbyGrass", Quillory::UI::RefList(&GrassCollider::listNearbyGrass))
        .Reference("grassGroup", &GrassCollider::grassGroup)
        .Setter("OriginalMaterial", [](GrassCollider& g, const Engine::Json& j) { g.OriginalMaterial = LoadMaterial(j); })
        .Setter("TransparentMaterial",
                [](GrassCollider& g, const Engine::Json& j) { g.TransparentMaterial = LoadMaterial(j); });
}

void GrassCollider::Awake() {
    const Links& d = world()->Statics<GrassCollider>().defaults;
    Engine::TakeUnset(links, d, &Links::botEntered, &Links::botLeft, &Links::isRevealed, &Links::recheckTarget);
    botVisibility_.clear();
    world()->Statics<GrassCollider>().woken.emplace_back(this);
}

// Destroyed patches are pruned here, since OnDestroy leaves their entries in the list. The result
// holds raw pointers, so it should not be kept beyond the patches' lifetime.
std::vector<GrassCollider*> GrassCollider::ActivePatches(Engine::World& world) {
    auto& woken = world.Statics<GrassCollider>().woken;
    std::erase_if(woken, [](const Engine::Ref<GrassCollider>& r) { return !r; });
    std::vector<GrassCollider*> out;
    for (const auto& r : woken) {
        if (r->gameObject()->activeInHierarchy()) out.push_back(r.Get());
    }
    return out;
}

void GrassCollider::OnDestroy() {
    StopCoroutine(fade_);
}

std::vector<PlayerBaseEntity*> GrassCollider::Occupants() const {
    std::vector<PlayerBaseEntity*> out;
    for (const auto& r : occupants_) {
        if (auto* p = r.Get()) out.push_back(p);
    }
    return out;
}

// Null when the collider belongs to nothing damageable or to something other than a player entity;
// both trigger handlers then ignore it.
PlayerBaseEntity* GrassCollider::EntityOf(Engine::Collider* other) const {
    auto* targets = InGameTargets::Of(*world());
    if (!targets || !other) return nullptr;
    return dynamic_cast<PlayerBaseEntity*>(targets->GetDamageableByCollider(other));
}

bool GrassCollider::Revealed(PlayerBaseEntity& p) const {
    return links.isRevealed && links.isRevealed(p);
}

void GrassCollider::Recheck(PlayerBaseEntity& p) {
    if (links.recheckTarget) links.recheckTarget(p);
}

// Only a real change to transparent takes the lock. A patch already open from an earlier frame
// returns early without locking, so it can still be closed.
void GrassCollider::SetGrassTransparent(bool on) {
    // A patch made see-through stays so for the rest of the frame; making it opaque never locks.
    if (lock_ || isTransparent == on) return;
    isTransparent = on;
    lock_ = on;
}

// Walks the neighbour lists depth first, kRingLevels deep, without remembering visits. If A and B
// list each other, two levels from A reach B and then A again, so the callback must tolerate
// repeats. The number of calls multiplies with each level.
void GrassCollider::ForRings(const std::function<void(GrassCollider&)>& fn) {
    std::function<void(GrassCollider&, int)> walk = [&](GrassCollider& g, int level) {
        if (level == 0) return;
        for (const auto& n : g.listNearbyGrass) {
            if (GrassCollider* c = n.Get()) {
                fn(*c);
                walk(*c, level - 1);
            }
        }
    };
    walk(*this, kRingLevels);
}

void GrassCollider::OpenWithRings() {
    SetGrassTransparent(true);
    ForRings([](GrassCollider& g) { g.SetGrassTransparent(true); });
}

void GrassCollider::CloseWithRings() {
    SetGrassTransparent(false);
    ForRings([](GrassCollider& g) { g.SetGrassTransparent(false); });
}

void GrassCollider::OnTriggerEnter(Engine::Collider* other) {
    PlayerBaseEntity* p = EntityOf(other);
    if (!p) return;
    // An entity already listed is ignored, so it never holds two entries.
    for (const auto& r : occupants_) {
        if (r.Get() == p) return;
    }
    // Called before the bot joins occupants_, so the callback does not yet find it among
    // Occupants.
    if (p->IsBot() && links.botEntered) links.botEntered(*p, *this);
    occupants_.emplace_back(p);
    if (p->IsLocalPlayer()) local_ = p;
    if (GrassGroup* g = grassGroup.Get()) g->PlayerEnteredGrass(*p);
    UpdateTransparency();
    // Comes last, when the occupant list and the flags already reflect the entry.
    Recheck(*p);
}

void GrassCollider::OnTriggerExit(Engine::Collider* other) {
    PlayerBaseEntity* p = EntityOf(other);
    if (!p) return;
    RemoveOccupant(p);
    // Runs even if RemoveOccupant found nothing, as when the bot was killed and dropped earlier.
    if (p->IsBot() && links.botLeft) links.botLeft(*p, *this);
}

void GrassCollider::RemoveOccupant(PlayerBaseEntity* p) {
    auto it = std::find_if(occupants_.begin(), occupants_.end(), [p](const auto& r) { return r.Get() == p; });
    // The test for null p matters even after a match, because a null p would match an entry whose
    // entity is gone.
    if (!p || it == occupants_.end()) return;
    // Erased before UpdateTransparency runs below. The two methods call each other, and the
    // shrinking list is what ends the recursion.
    occupants_.erase(it);
    // Must be cleared before UpdateTransparency, which would otherwise reopen the grass for a
    // player who has left.
    if (p->IsLocalPlayer()) local_ = nullptr;
    if (GrassGroup* g = grassGroup.Get()) g->PlayerLeftGrass(*p);
    if (p->IsBot()) {
        const std::string id = p->PlayerId();
        RemoveBotVisibility(id);
        ForRings([&id](GrassCollider& g) { g.RemoveBotVisibility(id); });
    }
    // Closes first and lets UpdateTransparency reopen for those who remain. Closing takes no lock,
    // so the reopening goes through.
    CloseWithRings();
    UpdateTransparency();
    Recheck(*p);
}

void GrassCollider::UpdateTransparency() {
    // Gone entities leave quietly; killed ones leave as if they walked out.
    occupants_.erase(std::remove_if(occupants_.begin(), occupants_.end(), [](const auto& r) { return !r.Get(); }),
                     occupants_.end());
    for (size_t i = occupants_.size(); i-- > 0;) {
        // RemoveOccupant re-enters this method and can remove several entries at once. With A
        // killed and B alive in [A, B], removing C from the end of [A, B, C] also removes A, so
        // index 1 no longer exists.
        if (i >= occupants_.size()) continue;
        PlayerBaseEntity* p = occupants_[i].Get();
        if (p && p->IsKilled()) RemoveOccupant(p);
    }
    // Loops over a snapshot of the occupants. The local player and teammates open all rings, while
    // a revealed opponent opens just this patch and its direct neighbours. An opponent who is not
    // revealed closes those again if reveal_ is still set.
    for (PlayerBaseEntity* p : Occupants()) {
        if (p->IsLocalPlayer() || p->IsLocalTeam()) {
            OpenWithRings();
        } else if (Revealed(*p)) {
            reveal_ = true;
            SetGrassTransparent(true);
            for (const auto& n : listNearbyGrass) {
                if (GrassCollider* c = n.Get()) c->SetGrassTransparent(true);
            }
        } else if (reveal_) {
            SetGrassTransparent(false);
            for (const auto& n : listNearbyGrass) {
                if (GrassCollider* c = n.Get()) c->SetGrassTransparent(false);
            }
            reveal_ = false;
        }
        if (p->IsBot()) {
            const std::string id = p->PlayerId();
            AddBotVisibility(id);
            ForRings([&id](GrassCollider& g) { g.AddBotVisibility(id); });
        }
    }
    // An opponent later in the loop may have closed a patch that was open since an earlier frame,
    // so the local player's view is restored at the end.
    if (local_) OpenWithRings();
}

void GrassCollider::ReleaseLockAndApply() {
    lock_ = false;
    ApplyTransparency(isTransparent);
}

void GrassCollider::ApplyTransparency(bool on) {
    // Compares with the state last applied, so a flag that closed and reopened in between starts
    // no fade.
    if (applied_ == on) return;
    applied_ = on;
    // Stops the running fade first, so that two never recolour the same meshes.
    StopCoroutine(fade_);
    fade_ = StartCoroutine(Fade(on));
}

Engine::Routine GrassCollider::Fade(bool on) {
    const float fadeTime = grassGroup ? grassGroup->FadeTime() : GrassGroup::kFadeTime;
    const Render::Material* endSource = on ? TransparentMaterial.get() : OriginalMaterial.get();
    const Render::Color end = endSource ? endSource->GetColor(kColor) : Render::Color{};
    std::vector<Engine::Ref<Render::MeshRenderer>> meshes;
    std::vector<std::shared_ptr<Render::Material>> mine;
    std::vector<Render::Color> starts;
    for (const auto& m : grassMesh) {
        Render::MeshRenderer* r = m.Get();
        if (!r || !TransparentMaterial) continue;
        // Each mesh gets its own copy, which keeps the fade from tinting the shared material. Both
        // directions fade on the see-through material; opening starts from the original's colour.
        // Without a TransparentMaterial the meshes are left alone.
        auto copy = std::make_shared<Render::Material>(*TransparentMaterial);
        if (on && OriginalMaterial) copy->SetColor(kColor, OriginalMaterial->GetColor(kColor));
        r->SetSharedMaterial(copy);
        copies_.push_back(copy);
        meshes.emplace_back(r);
        mine.push_back(copy);
        starts.push_back(copy->GetColor(kColor));
    }
    // The colour runs linearly to its end over the fade time, alongside the wait below.
    co_await Engine::EndOfFrame{};
    // The loop lasts twice the fade time and holds the end colour for the second half: at 0.5
    // seconds, t is 0.5 after 0.25, reaches 1 after 0.5 and stays there until 1.0. A fade time of
    // 0 skips the loop.
    const float wait = 2.0f * fadeTime;
    float waited = 0.0f;
    while (waited < wait) {
        const float t = fadeTime > 0.0f ? std::min(1.0f, waited / fadeTime) : 1.0f;
        for (size_t i = 0; i < mine.size(); ++i) mine[i]->SetColor(kColor, Render::Color::Lerp(starts[i], end, t));
        co_await Engine::NextFrame{};
        waited += Engine::Time::deltaTime();
    }
    for (size_t i = 0; i < mine.size(); ++i) mine[i]->SetColor(kColor, end);
    // The shared material replaces the copies once the colours match.
    const auto shared = on ? TransparentMaterial : OriginalMaterial;
    for (const auto& m : meshes) {
        // A mesh destroyed meanwhile is skipped.
        if (Render::MeshRenderer* r = m.Get(); r && shared) r->SetSharedMaterial(shared);
    }
    if (!on) copies_.clear();
}

}  // namespace Quillory::Match
