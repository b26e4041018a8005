/*
 * Follows a player's killed, respawned and grass events and reduces them to one visibility kind.
 * The constructor subscribes, each handler goes through SetState so that Changed is raised, and
 * Dispose unsubscribes. Until the first event the state is None, which counts as visible.
 */
#include "match/player/companions/PlayerVisibilityState.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"

namespace Quillory::Match {

PlayerVisibilityState::PlayerVisibilityState(PlayerBaseEntity* entity) : entity_(entity) {
    if (!entity) return;
    // One key made from this object serves all the subscriptions, so Dispose can rebuild it and
    // needs no stored tokens.
    const auto key = Engine::EventKey::Of(this);
    entity->Killed.Add(key, [this](const std::string&) { SetState(VisibilityStateKind::Killed); }).Detach();
    entity->Respawned.Add(key, [this] { SetState(VisibilityStateKind::NormalState); }).Detach();
    // The view is read once, here: one attached to the entity later is not followed.
    if (entity->characterView) {
        entity->characterView->GrassVisibilityChanged.Add(key, [this](bool visible) {
            // Grass changes must not bring a killed player back into view; of these handlers only
            // Respawned ends the killed state.
            if (state_ == VisibilityStateKind::Killed) return;
            SetState(visible ? VisibilityStateKind::NormalState : VisibilityStateKind::InGrass);
        }).Detach();
    }
    subscribed_ = true;
}

PlayerVisibilityState::~PlayerVisibilityState() {
    Dispose();
}

bool PlayerVisibilityState::IsVisible() {
    if (state_ == VisibilityStateKind::Killed) return false;
    if (state_ == VisibilityStateKind::InGrass) {
        PlayerBaseEntity* e = entity_.Get();
        // A player in grass is still shown to the local team; if the entity is gone the answer is
        // hidden.
        return e && e->IsLocalTeam();
    }
    return true;
}

void PlayerVisibilityState::Dispose() {
    // Makes a second call harmless, as when Dispose is called by hand and then again by the
    // destructor.
    if (!subscribed_) return;
    subscribed_ = false;
    PlayerBaseEntity* e = entity_.Get();
    if (!e) return;
    const auto key = Engine::EventKey::Of(this);
    e->Killed.Remove(key);
    e->Respawned.Remove(key);
    if (e->characterView) e->characterView->GrassVisibilityChanged.Remove(key);
}

}  // namespace Quillory::Match
