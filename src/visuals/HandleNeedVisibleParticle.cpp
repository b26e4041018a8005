/*
 * Applies a player's visibility to a particle system in one of three ways, chosen in Bind by
 * hideByLayer_ and the system's loop flag. The first two subscribe through the base class, whose
 * change handler calls the Refresh override here. One-shot systems go through PlayOnce and
 * subscribe to nothing.
 */
#include "visuals/HandleNeedVisibleParticle.h"

#include <functional>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/LayerMask.h"

namespace Quillory::CharacterVisualManager {

namespace {

void SetLayerRecursively(Engine::GameObject* o, int32_t layer) {
    o->SetLayer(layer);
    Engine::Transform* t = o->transform();
    for (int32_t i = 0; i < t->childCount(); ++i) SetLayerRecursively(t->GetChild(i)->gameObject(), layer);
}

}  // namespace

HandleNeedVisibleParticle::HandleNeedVisibleParticle(Particles::ParticleSystem* particle, bool hideByLayer)
    : HandleNeedVisibleGameObject(particle ? particle->gameObject() : nullptr),
      particle_(particle),
      hideByLayer_(hideByLayer),
      invisibleLayer_(Engine::LayerMask::NameToLayer("Invisible")),
      initialLayer_(particle ? particle->gameObject()->layer() : -1) {}

void HandleNeedVisibleParticle::Bind(CombatConstructionSystem::CombatUnit* unit) {
    Particles::ParticleSystem* p = particle_.Get();
    if (!p) return;
    auto* player = dynamic_cast<Match::PlayerBaseEntity*>(unit);
    if (hideByLayer_) {
        // Started even for a hidden player: in this mode only the layer changes afterwards, so the
        // system is already running when the player reappears.
        p->Play();
        bound_ = true;
        if (player) Follow(player);
        RefreshLayer();
        return;
    }
    if (p->main.loop) {
        Leave();
        owner_ = nullptr;
        bound_ = true;
        if (player) {
            Follow(player);
        } else {
            // Refresh returns early without an owner, so a looping system bound to something other
            // than a player has to be started here.
            p->Play();
        }
        Refresh();
        return;
    }
    PlayOnce(unit);
}

void HandleNeedVisibleParticle::RefreshLayer() {
    if (!owner_) return;
    Particles::ParticleSystem* p = particle_.Get();
    if (!p) return;
    // A negative invisible layer means there is none to move to, so the particles then stay on
    // their initial layer even while the player is hidden.
    const int32_t layer = ShouldBeShown() || invisibleLayer_ < 0 ? initialLayer_ : invisibleLayer_;
    for (Particles::ParticleSystem* s : p->gameObject()->GetComponentsInChildren<Particles::ParticleSystem>(true))
        SetLayerRecursively(s->gameObject(), layer);
}

void HandleNeedVisibleParticle::Refresh() {
    if (hideByLayer_) {
        RefreshLayer();
        return;
    }
    if (!owner_ || !bound_) return;
    Particles::ParticleSystem* p = particle_.Get();
    if (ShouldBeShown()) {
        if (p) {
            p->Play();
        } else {
            Engine::Debug::Log("Particle == null. Fix me!!!");
        }
    } else {
        StopParticle();
    }
}

void HandleNeedVisibleParticle::StopParticle() {
    if (Particles::ParticleSystem* p = particle_.Get()) {
        // Clearing as well as stopping removes particles already emitted, which would otherwise
        // linger and give away the hidden player.
        p->Stop(true, Particles::ParticleSystemStopBehavior::StopEmittingAndClear);
        p->Clear(true);
    }
}

// The argument is ignored: stopping always clears the particles, whichever value is passed.
void HandleNeedVisibleParticle::Stop(bool) {
    Leave();
    owner_ = nullptr;
    bound_ = false;
    StopParticle();
}

void HandleNeedVisibleParticle::PlayOnce(CombatConstructionSystem::CombatUnit* unit) {
    auto* player = dynamic_cast<Match::PlayerBaseEntity*>(unit);
    if (player) {
        Match::PlayerCharacterView* v = player->characterView.Get();
        Match::VisibilityState* s = v ? v->Visibility() : nullptr;
        // Visibility is checked only at this moment. A skipped effect is not played later when the
        // player appears.
        if (s && !s->IsVisible()) return;
    }
    if (Particles::ParticleSystem* p = particle_.Get()) p->Play();
}

}  // namespace Quillory::CharacterVisualManager
