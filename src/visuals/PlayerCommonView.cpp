/*
 * Runs a player's floor marker, target mark and step dust, and switches its colliders off between
 * death and respawn. Awake listens for spawns of any player; OnPlayerSpawned binds to the one this
 * view sits under, drops that subscription and listens for its death and respawn instead. Marker
 * colour changes go through MarkerMaterial, which makes a private copy of the material on first
 * use, while baseColor_ holds the colour that blinks return to. LateUpdate does nothing until a
 * player is bound.
 */
#include "visuals/PlayerCommonView.h"

#include <cmath>

#include "core/pools/PoolManager.h"
#include "match/player/entity/IPlayerRules.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Services.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenScale.h"
#include "visuals/PlayerGrassVisualController.h"

namespace Quillory {

using Match::PlayerBaseEntity;

void PlayerCommonView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerCommonView>("PlayerCommonView")
        .Reference("targetMarkObj", &PlayerCommonView::targetMarkObj)
        .Reference("targetMarkTriangle", &PlayerCommonView::targetMarkTriangle)
        .Reference("playerMarkerRenderer", &PlayerCommonView::playerMarkerRenderer)
        .Field("myMarkerColor", &PlayerCommonView::myMarkerColor)
        .Field("teammateMarkerColor", &PlayerCommonView::teammateMarkerColor)
        .Field("enemyMarkerColor", &PlayerCommonView::enemyMarkerColor)
        .Setter("stepDustParticlePoolItem",
                [](PlayerCommonView& c, const Engine::Json& j) { Core::from_json(j, c.stepDustParticlePoolItem); })
        .Field("stepParticlesDelay", &PlayerCommonView::stepParticlesDelay)
        .Field("stepPaticlesPositionOffset", &PlayerCommonView::stepPaticlesPositionOffset);
}

PlayerCommonView* PlayerCommonView::Of(PlayerBaseEntity& player) {
    return player.GetComponentInChildren<PlayerCommonView>(true);
}

void PlayerCommonView::Awake() {
    if (!spawnSubscribed_) {
        spawnSubscribed_ = true;
        // The handler captures this and is detached, so it is removed by key, in OnPlayerSpawned
        // or Unsubscribe.
        PlayerBaseEntity::S().AnyPlayerSpawned.Add(Engine::EventKey::Of(this),
                                                   [this](PlayerBaseEntity* p) { OnPlayerSpawned(p); }).Detach();
    }
    if (Engine::Services::Of(*world()).Get<Match::IPlayerRules>().CurrentMode() ==
            Match::GameMode::BattleRoyaleTraining &&
        !zonePointer_) {
        auto& resources = Engine::Resources::Current();
        auto tpl = resources.LoadTemplate(kCenterZonePointer);
        Engine::GameObject* pointer = tpl ? resources.Instantiate(*tpl, transform()) : nullptr;
        if (!pointer) {
            Engine::Debug::LogError("[PlayerCommonView] can't create \"CenterZonePointer\"", this);
        } else {
            pointer->transform()->SetLocalScale(glm::vec3(2, 2, 2));
            pointer->transform()->SetLocalPosition(glm::vec3(0, 7, 0));
            zonePointer_ = pointer;
        }
    }
}

// Covers both stages: before the bind the spawn handler is removed, after it the handlers on the
// player, if that still exists.
void PlayerCommonView::Unsubscribe() {
    const auto key = Engine::EventKey::Of(this);
    if (spawnSubscribed_) {
        PlayerBaseEntity::S().AnyPlayerSpawned.Remove(key);
        spawnSubscribed_ = false;
    }
    if (PlayerBaseEntity* p = player_.Get()) {
        p->Killed.Remove(key);
        p->Respawned.Remove(key);
    }
}

void PlayerCommonView::OnDestroy() { Unsubscribe(); }

// Binds once. The event comes for any player, so the spawned one is compared with the player above
// this view in the hierarchy.
void PlayerCommonView::OnPlayerSpawned(PlayerBaseEntity* player) {
    if (initialised_ || !player || player != GetComponentInParent<PlayerBaseEntity>()) return;
    initialised_ = true;
    player_ = player;
    if (spawnSubscribed_) {
        PlayerBaseEntity::S().AnyPlayerSpawned.Remove(Engine::EventKey::Of(this));
        spawnSubscribed_ = false;
    }
    const auto key = Engine::EventKey::Of(this);
    player->Killed.Add(key, [this](const std::string&) { OnKilled(); }).Detach();
    player->Respawned.Add(key, [this] { OnRespawned(); }).Detach();
    // player_ is already set here, which the first MarkerMaterial call needs to pick the right
    // side's colour.
    MarkerMaterial();
    SetMarkerShown(true);
    ShowTargetMark(false);
}

// Returns null without a renderer. The copy keeps one player's colour from spreading to others
// that share the source material. The side's colour is chosen only when the copy is made, and with
// no player bound it is the enemy's; lasting changes after that go through SetTeamColour.
Render::Material* PlayerCommonView::MarkerMaterial() {
    if (markerMaterial_) return markerMaterial_.get();
    Render::Renderer* r = playerMarkerRenderer.Get();
    if (!r) return nullptr;
    auto source = r->sharedMaterial();
    markerMaterial_ = source ? std::make_shared<Render::Material>(*source) : std::make_shared<Render::Material>();
    PlayerBaseEntity* p = player_.Get();
    const Render::Color c = p && p->IsLocalPlayer() ? myMarkerColor
                            : p && p->IsLocalTeam() ? teammateMarkerColor
                                                    : enemyMarkerColor;
    markerMaterial_->SetColor(c);
    r->SetSharedMaterial(markerMaterial_);
    baseColor_ = c;
    return markerMaterial_.get();
}

Render::Color PlayerCommonView::MarkerColor() const {
    return markerMaterial_ ? markerMaterial_->color() : Render::Color::White();
}

// Each collider's state is read before it is switched off, as OnRespawned relies on it to decide
// what to switch on again.
void PlayerCommonView::OnKilled() {
    PlayerBaseEntity* p = player_.Get();
    if (p && p->characterController) {
        controllerWasOn_ = p->characterController->enabled();
        p->characterController->SetEnabled(false);
    }
    SetMarkerShown(false);
    Match::PlayerCharacterView* view = p ? p->characterView.Get() : nullptr;
    if (view && view->characterCollider) {
        characterColliderWasOn_ = view->characterCollider->enabled();
        view->characterCollider->SetEnabled(false);
    }
}

// A collider that was on before the death is switched on again; one that was off (a copy's
// movement collider, an own bot's hit collider) stays off, so that respawn does not change how the
// client drives the player.
void PlayerCommonView::OnRespawned() {
    PlayerBaseEntity* p = player_.Get();
    if (p && p->characterController && controllerWasOn_) p->characterController->SetEnabled(true);
    SetMarkerShown(true);
    Match::PlayerCharacterView* view = p ? p->characterView.Get() : nullptr;
    // The local player's character collider comes on whatever its state at death; for others the
    // saved state decides.
    if (view && view->characterCollider && (p->IsLocalPlayer() || characterColliderWasOn_))
        view->characterCollider->SetEnabled(true);
}

void PlayerCommonView::SetMarkerShown(bool shown) {
    Render::Renderer* r = playerMarkerRenderer.Get();
    if (!r) return;
    Engine::GameObject* go = r->gameObject();
    if (go->activeSelf() == shown) return;
    go->SetActive(shown);
    if (shown) StopBlink();
}

// A blink cut short by a disable (its routine stopped with the component) leaves the base colour.
void PlayerCommonView::OnEnable() {
    if (!blinking_) return;
    StopBlink();
    if (Render::Material* m = MarkerMaterial()) m->SetColor(baseColor_);
}

void PlayerCommonView::SetMarkerAlpha(Render::Color color) {
    Render::Material* m = MarkerMaterial();
    if (!m) return;
    Render::Color c = m->color();
    c.a = color.a;
    m->SetColor(c);
}

// Leaves baseColor_ alone, so the colour lasts only until the next blink, which starts from the
// base and returns to it.
void PlayerCommonView::SetMarkerColor(Render::Color color) {
    Render::Material* m = MarkerMaterial();
    if (!m) return;
    m->SetColor(color);
    SetMarkerAlpha(color);
}

void PlayerCommonView::SetTeamColour(Render::Color color) {
    Render::Material* m = MarkerMaterial();
    if (!m) return;
    baseColor_ = color;
    // During a blink only the base changes; the return fade reads it when it starts and so heads
    // for the new colour.
    if (!blinking_) m->SetColor(color);
}

void PlayerCommonView::StopBlink() {
    if (blink_) StopCoroutine(blink_);
    blink_ = Engine::RoutineHandle();
    blinking_ = false;
}

// A new blink replaces a running one and starts from the base colour, not from where the old one
// stopped. The call is ignored while the marker is hidden or the component is off. With blinkTime
// 0.4 and stayTime 0.1 the marker fades for 0.2 seconds, holds for 0.1 and fades back for 0.2.
void PlayerCommonView::BlinkMarker(Render::Color color, float blinkTime, float stayTime) {
    Render::Renderer* r = playerMarkerRenderer.Get();
    if (!r || !r->gameObject()->activeSelf() || !isActiveAndEnabled()) return;
    StopBlink();
    Render::Material* m = MarkerMaterial();
    if (!m) return;
    m->SetColor(baseColor_);
    blinking_ = true;
    blink_ = StartCoroutine(BlinkRoutine(color, blinkTime / 2, stayTime));
}

// Each frame blends from the current colour, not from the first one, so the fade runs ahead of a
// straight line: over 0.2 seconds in steps of 0.05 it has covered 25, 62.5, about 91 and then 100
// percent. With zero seconds the loop is skipped and the colour stays.
Engine::Routine PlayerCommonView::Fade(Render::Color goal, float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        elapsed += Engine::Time::deltaTime();
        if (Render::Material* m = MarkerMaterial()) m->SetColor(Render::Color::Lerp(m->color(), goal, elapsed / seconds));
        co_await Engine::NextFrame{};
    }
}

Engine::Routine PlayerCommonView::BlinkRoutine(Render::Color color, float half, float stay) {
    co_await Fade(color, half);
    co_await Engine::WaitForSeconds(stay);
    co_await Fade(baseColor_, half);
    blinking_ = false;
    blink_ = Engine::RoutineHandle();
}

void PlayerCommonView::ShowTargetMark(bool shown) {
    Tweening::TweenScale* mark = targetMarkObj.Get();
    if (!mark) return;
    Engine::GameObject* go = mark->gameObject();
    if (!shown) {
        go->SetActive(false);
        return;
    }
    // A mark already visible keeps its tween, and TargetMarkShown is not raised again.
    if (go->activeInHierarchy()) return;
    go->SetActive(true);
    mark->ResetToBeginning();
    mark->PlayForward();
    TargetMarkShown.Raise();
}

void PlayerCommonView::LateUpdate() {
    PlayerBaseEntity* p = player_.Get();
    if (!initialised_ || !p) return;
    const bool walking = p->IsLocalPlayer() ? p->IsMoving() : p->MovingFlag();
    // The timer stands still while the player does, so time left from an earlier walk counts
    // towards the next puff.
    if (!walking) return;
    stepTimer_ += Engine::Time::deltaTime();
    if (stepTimer_ <= stepParticlesDelay) return;
    SpawnDust();
    // Keeps the excess for an even rhythm: with a delay of 0.3, a timer at 0.35 restarts from
    // 0.05. A long frame still gives one puff. A delay of 0 would make fmod return NaN, hence the
    // separate case.
    stepTimer_ = stepParticlesDelay > 0 ? std::fmod(stepTimer_, stepParticlesDelay) : 0.0f;
}

void PlayerCommonView::SpawnDust() {
    PlayerBaseEntity* p = player_.Get();
    if (!p || stepDustParticlePoolItem.IsEmpty()) return;
    // Dust of the local team always shows. An opponent's is held back while grass or invisibility
    // hides it, since the puffs would show where it walks.
    bool show = p->IsLocalTeam();
    if (!show) {
        const PlayerGrassVisualController* grass = PlayerGrassVisualController::Of(*p);
        const Match::PlayerCharacterView* view = p->characterView.Get();
        show = (!grass || grass->IsVisible()) && !(view && view->IsInvisible());
    }
    if (!show) return;
    // No parent is passed, so the puff stays where it was dropped instead of following the player.
    Engine::GameObject* go = stepDustParticlePoolItem.Take(nullptr);
    if (!go) return;
    go->transform()->SetPosition(p->transform()->position() + stepPaticlesPositionOffset);
    go->SetActive(true);
    auto* ps = go->GetComponent<Particles::ParticleSystem>();
    if (ps) ps->Play(true);
    if (Core::PoolManager* m = Core::PoolManager::Instance())
        m->ReturnDelayed(stepDustParticlePoolItem, go, ps ? ps->main.duration : 0.0f);
}

}  // namespace Quillory
