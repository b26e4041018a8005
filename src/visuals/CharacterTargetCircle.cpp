#include "visuals/CharacterTargetCircle.h"

#include <cmath>

#include "combat/CombatFields.h"
#include "match/player/entity/PlayerBaseEntity.h"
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
    Leave();
    player_ = &player;
    if (Engine::Transform* c = circle.Get()) c->gameObject()->SetActive(true);
    const auto key = Engine::EventKey::Of(this);
    player.Killed.Add(key, [this](const std::string&) {
        if (Engine::Transform* c = circle.Get()) c->gameObject()->SetActive(false);
    });
    player.Respawned.Add(key, [this] { ApplyDistanceSqr(lastSqr_); });
    if (Render::Renderer* r = circleRenderer.Get(); r && r->material())
        r->material()->SetColor(mode == Match::GameMode::FirstStepsTutorial ? tutorialColor : defaultColor);
}

void CharacterTargetCircle::ApplyDistanceSqr(float distanceSqr) {
    lastSqr_ = distanceSqr;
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

void CharacterTargetCircle::Leave() {
    Match::PlayerBaseEntity* p = player_.Get();
    if (!p) return;
    const auto key = Engine::EventKey::Of(this);
    p->Killed.Remove(key);
    p->Respawned.Remove(key);
    player_ = nullptr;
}

void CharacterTargetCircle::OnDisable() {
    Leave();
}

}  // namespace Quillory
