/*
 * Switches a target object on and off with the visibility of the player it is bound to. Bind picks
 * the player and Follow subscribes to the state held by that player's current character view; each
 * change then calls the virtual Refresh, so derived handlers react in their own way. Leave ends
 * the subscription and must come before following anyone else.
 */
#include "visuals/HandleNeedVisibleGameObject.h"

#include <typeinfo>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "platform/engine/GameObject.h"

namespace Quillory::CharacterVisualManager {

HandleNeedVisibleGameObject::HandleNeedVisibleGameObject(Engine::GameObject* target) : target_(target) {}

HandleNeedVisibleGameObject::~HandleNeedVisibleGameObject() {
    // The change handler captures this, so it must not outlive the object.
    Leave();
}

Match::VisibilityState* HandleNeedVisibleGameObject::State() const {
    Match::PlayerBaseEntity* p = owner_.Get();
    Match::PlayerCharacterView* v = p ? p->characterView.Get() : nullptr;
    return v ? v->Visibility() : nullptr;
}

bool HandleNeedVisibleGameObject::ShouldBeShown() const {
    Match::VisibilityState* s = State();
    // Without a state to ask, the answer is to show.
    return !s || s->IsVisible();
}

void HandleNeedVisibleGameObject::Follow(Match::PlayerBaseEntity* player) {
    Leave();
    owner_ = player;
    Match::PlayerCharacterView* v = player ? player->characterView.Get() : nullptr;
    Match::VisibilityState* s = v ? v->Visibility() : nullptr;
    if (!s) return;
    // The view is remembered beside the token because the player may later get another view, while
    // the token is valid only for this one's state.
    followedView_ = v;
    token_ = s->AddChangedHandler([this] { Refresh(); });
}

bool HandleNeedVisibleGameObject::Follows(const Match::PlayerBaseEntity& player) const {
    // A player whose view was replaced no longer counts as followed, even though the owner is the
    // same.
    return bound_ && token_ && owner_.Get() == &player && followedView_ && followedView_.Get() == player.characterView.Get();
}

bool HandleNeedVisibleGameObject::RefreshIfFollowing(const Engine::GameObject* object,
                                                     const CombatConstructionSystem::CombatUnit& unit) {
    Engine::GameObject* t = target_.Get();
    if (t != object) return false;
    Match::PlayerBaseEntity* player = owner_.Get();
    // The unit is the followed player when it is that player's unit: no cast needed.
    if (!player || static_cast<const CombatConstructionSystem::CombatUnit*>(player) != &unit) return false;
    if (!bound_ || !token_) return false;
    Match::PlayerCharacterView* v = followedView_.Get();
    // The subscription would belong to the old view, so the false answer tells the caller that a
    // full Bind is needed.
    if (!v || v != player->characterView.Get()) return false;
    // A derived handler refreshes in its own way.
    if (typeid(*this) != typeid(HandleNeedVisibleGameObject)) {
        Refresh();
        return true;
    }
    // Refresh with the handles just read: the owner's state is its current view's.
    if (t) {
        Match::VisibilityState* s = v->Visibility();
        t->SetActive(!s || s->IsVisible());
    }
    return true;
}

// The state lives in the view: once the view is gone there is nothing to leave.
void HandleNeedVisibleGameObject::Leave() {
    if (token_) {
        Match::PlayerCharacterView* v = followedView_.Get();
        if (Match::VisibilityState* s = v ? v->Visibility() : nullptr) s->RemoveChangedHandler(*token_);
    }
    token_.reset();
    followedView_ = nullptr;
}

void HandleNeedVisibleGameObject::Bind(CombatConstructionSystem::CombatUnit* unit) {
    Leave();
    owner_ = nullptr;
    // Set before Refresh, which does nothing while unbound.
    bound_ = true;
    if (auto* player = dynamic_cast<Match::PlayerBaseEntity*>(unit)) {
        Follow(player);
        Refresh();
    } else if (Engine::GameObject* t = target_.Get()) {
        t->SetActive(true);
    }
}

void HandleNeedVisibleGameObject::Refresh() {
    if (!bound_) return;
    if (Engine::GameObject* t = target_.Get()) t->SetActive(ShouldBeShown());
}

void HandleNeedVisibleGameObject::Stop(bool show) {
    // Leaving first means no later state change can override the requested visibility.
    Leave();
    owner_ = nullptr;
    bound_ = false;
    if (Engine::GameObject* t = target_.Get()) t->SetActive(show);
}

}  // namespace Quillory::CharacterVisualManager
