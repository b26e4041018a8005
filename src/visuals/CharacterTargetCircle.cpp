/*
 * Sizes and shows a floor circle from the squared targeting distance of the local player's finder.
 * Bind subscribes to the player's death, respawn and spawn events, Follow subscribes to the
 * finder, and both kinds of update end in ApplyDistanceSqr. One event key made from this component
 * is used for all subscriptions, which lets Leave remove them again on disable or before a new
 * Bind.
 */
#include "visuals/CharacterTargetCircle.h"

#include <cmath>

#include "combat/CombatFields.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"

namespace Quillory {

void CharacterTargetCircle::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::Fields<CharacterTargetCircle>(registry, "CharacterTargetCircle")
        .Ref("circle", &CharacterTargetCircle::circle)
        .Ref("circleRenderer", &CharacterTargetCircle::circleRenderer)
        .Value("distanceForHide", &CharacterTargetCircle::distanceForHide)
        .Value("defaultColor", &CharacterTargetCircle::defaultColor)
        .Value("tutorialColor", &CharacterTargetCircle::tutorialColor);
}

bool CharacterTargetCircle::IsShown() const {
    const Engine::Transform* c = circle.Get();
    return c && c->gameObject()->activeSelf();
}

void CharacterTargetCircle::Bind(Match::PlayerBaseEntity& player, Match::GameMode mode) {
    if (!player.IsLocalPlayer()) return;
    // Drops the subscriptions of an earlier Bind first, so binding twice does not leave handlers
    // on the previous player.
    Leave();
    player_ = &player;
    if (Engine::Transform* c = circle.Get()) c->gameObject()->SetActive(true);
    const auto key = Engine::EventKey::Of(this);
    player.Killed.Add(key, [this](const std::string&) {
        if (Engine::Transform* c = circle.Get()) c->gameObject()->SetActive(false);
    }).Detach();
    // The last known distance brings the circle back even when no finder is available; a finder
    // then overrides it with its current value.
    player.Respawned.Add(key, [this] {
        ApplyDistanceSqr(lastSqr_);
        ApplyFromFinder();
    }).Detach();
    Match::PlayerBaseEntity::S().AnyPlayerSpawned.Add(key, [this](Match::PlayerBaseEntity* e) {
        // The spawn event is raised for any player, so the others are filtered out here.
        if (e && e == player_.Get()) ApplyFromFinder();
    }).Detach();
    if (Render::Renderer* r = circleRenderer.Get(); r && r->material())
        r->material()->SetColor(mode == Match::GameMode::FirstStepsTutorial ? tutorialColor : defaultColor);
}

void CharacterTargetCircle::ApplyDistanceSqr(float distanceSqr) {
    // Stored before the early returns, so a respawn can redraw from it even if this call drew
    // nothing.
    lastSqr_ = distanceSqr;
    // The clamp keeps a negative input from turning into NaN. With the default hide distance of
    // 10, an input of 25 gives r = 5 and a scale of 10 by 10, while 100 gives r = 10 and hides the
    // circle.
    const float r = std::sqrt(std::max(0.0f, distanceSqr));
    Engine::Transform* c = circle.Get();
    if (!c) return;
    if (r >= distanceForHide) {
        c->gameObject()->SetActive(false);
        return;
    }
    c->gameObject()->SetActive(true);
    transform()->SetLocalScale(glm::vec3(2 * r, 2 * r, 1));
}

void CharacterTargetCircle::Follow(Match::PlayerTargetFindController* finder) {
    const auto key = Engine::EventKey::Of(this);
    // The old finder must lose its handler before the reference is replaced; afterwards it could
    // no longer be reached. Passing null just ends the following.
    if (Match::PlayerTargetFindController* old = finder_.Get()) old->TargetingDistanceChanged.Remove(key);
    finder_ = finder;
    if (!finder) return;
    finder->TargetingDistanceChanged.Add(key, [this] {
        if (Match::PlayerTargetFindController* f = finder_.Get()) ApplyDistanceSqr(f->TargetFindDistanceSqr());
    }).Detach();
}

void CharacterTargetCircle::ApplyFromFinder() {
    Match::PlayerBaseEntity* p = player_.Get();
    if (!finder_.Get() && p) Follow(p->GetComponent<Match::PlayerTargetFindController>());
    // The cached distance is valid when the event is raised, so this raises nothing again.
    if (Match::PlayerTargetFindController* f = finder_.Get()) ApplyDistanceSqr(f->TargetFindDistanceSqr());
}

void CharacterTargetCircle::Leave() {
    const auto key = Engine::EventKey::Of(this);
    if (Match::PlayerTargetFindController* f = finder_.Get()) f->TargetingDistanceChanged.Remove(key);
    finder_ = nullptr;
    // The finder and the shared spawn event are released ahead of the player check, so they are
    // cleaned up even when the player reference is already empty.
    Match::PlayerBaseEntity::S().AnyPlayerSpawned.Remove(key);
    Match::PlayerBaseEntity* p = player_.Get();
    if (!p) return;
    p->Killed.Remove(key);
    p->Respawned.Remove(key);
    player_ = nullptr;
}

void CharacterTargetCircle::OnDisable() {
    Leave();
}

}  // namespace Quillory
