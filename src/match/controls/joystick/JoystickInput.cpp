/*
 * Binds a JoystickController to the running match. Awake builds it with hooks through which it
 * asks about touch zones, settings, the player and the match; Start lays it out and waits for the
 * local player to spawn, after which match start, death and respawn are forwarded to it. Update
 * then hands it the touches of each frame. The handlers on outside events share one key derived
 * from this object, and Unsubscribe removes them by that key.
 */
#include "match/controls/joystick/JoystickInput.h"

#include <optional>

#include "core/platform/TapticImpacter.h"
#include "core/settings/Settings.h"
#include "match/controls/joystick/IJoystickTapHint.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/scene/GameController.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "ui/touchzones/UITouchManager.h"

namespace Quillory::Match {

void JoystickInput::Register(Engine::ComponentRegistry& registry) {
    registry.Register<JoystickInput>("JoystickInput")
        .Field("substrateWidthUi", &JoystickInput::substrateWidthUi);
}

JoystickInput::Statics& JoystickInput::S() {
    return Engine::World::Current().Statics<JoystickInput>();
}

// A newly added component becomes Instance() through its Awake, not here.
JoystickInput* JoystickInput::EnsureInstance() {
    if (JoystickInput* j = Instance()) return j;
    return Engine::World::Current().CreateGameObject("Joystick")->AddComponent<JoystickInput>();
}

JoystickController::Hooks JoystickInput::MakeHooks() {
    JoystickController::Hooks h;
    h.isOnInterfaceZone = [](glm::vec2 p) {
        const UI::UITouchManager* zones = UI::UITouchManager::Instance();
        // Without a touch manager no point counts as interface, so the stick may take touches
        // anywhere.
        return zones && !zones->IsTouchFree(p.x, p.y);
    };
    h.registerMobTap = [](glm::vec2 p) { return IJoystickTapHint::Current().RegisterMobTap(p); };
    h.registerTap = [](glm::vec2 p) { IJoystickTapHint::Current().RegisterTap(p); };
    h.setTapsWithoutTarget = [](bool on) { IJoystickTapHint::Current().SetEmptyGroundTap(on); };
    h.clearTaps = [] { IJoystickTapHint::Current().ResetTaps(); };
    h.haptic = [](int32_t strength) { ::Core::TapticImpacter::TapticHit(strength); };
    h.autorunSetting = [] { return ::Core::Settings::AutorunEnabled().Value(); };
    h.markAutoRunUsed = [] {
        // The link is looked up at each call, not copied in Awake, so one supplied later still
        // takes effect; an empty one is skipped.
        if (const auto& mark = S().defaults.markAutoRunUsed) mark();
    };
    // Capturing this is sound because joystick_, which holds the hooks, is owned by this object.
    // The answer is false until a local player has been bound.
    h.localPlayerAlive = [this] {
        const PlayerBaseEntity* e = local_.Get();
        return e && !e->IsKilled();
    };
    h.matchRunning = []() -> std::optional<bool> {
        const GameController* gc = GameController::Instance();
        // No controller at all is reported as nullopt, distinct from false for a match that exists
        // but is not running.
        if (!gc) return std::nullopt;
        return gc->IsMatchRunning();
    };
    // A target standing under the stick on screen fades it.
    h.anyTargetUnder = [](glm::vec2 basePx, float radiusPx) {
        const PlayerCameraController* rig = PlayerCameraController::instance();
        const InGameTargets* targets = InGameTargets::Instance();
        if (!rig || !rig->camera || !targets) return false;
        for (const ITargetable* t : targets->DamageablesList()) {
            const CombatConstructionSystem::IDamageable* d = t ? t->Damageable() : nullptr;
            const Engine::Transform* node = d ? d->mainTransform() : nullptr;
            if (!node) continue;
            const glm::vec3 p = rig->camera->WorldToScreenPoint(node->position());
            // Behind a perspective camera the projection mirrors; an orthographic one has no behind.
            const bool inFront = rig->camera->orthographic() || p.z > 0;
            // The distance is in screen pixels and the rim counts: with the base at (200, 200) and
            // radius 100, a target at (260, 280) is exactly 100 away and matches.
            if (inFront && glm::distance(glm::vec2(p), basePx) <= radiusPx) return true;
        }
        return false;
    };
    return h;
}

void JoystickInput::Awake() {
    S().instance = this;
    // Must precede Start, Update and the inline getters, which dereference joystick_ unchecked.
    joystick_ = std::make_unique<JoystickController>(MakeHooks());
}

void JoystickInput::Start() {
    const Links& d = S().defaults;
    // Unset links fall back to GameMode::None here and to zero battles below.
    const GameMode mode = d.currentMode ? d.currentMode() : GameMode::None;
    joystick_->Start(JoystickController::Layout::FromSettings(1.0f, substrateWidthUi),
                     mode == GameMode::FirstStepsTutorial, d.battlesCount ? d.battlesCount() : 0);
    const auto key = Engine::EventKey::Of(this);
    // Subscribed before the check for an existing player: OnAnyPlayerSpawned removes this handler
    // once it binds one, and in the reverse order the subscription would outlive that removal.
    PlayerBaseEntity::S().AnyPlayerSpawned.Add(key, [this](PlayerBaseEntity* e) { OnAnyPlayerSpawned(e); }).Detach();
    // A local player that spawned before the joystick existed.
    if (const GameController* gc = GameController::Instance()) {
        PlayerBaseEntity* me = gc->LocalPlayer();
        if (me && me->IsInitialized()) OnAnyPlayerSpawned(me);
    }
    joystick_->Swiped.Add(key, [](float) {
        const GameController* gc = GameController::Instance();
        PlayerController* pc = gc ? gc->LocalPlayerController() : nullptr;
        if (pc && pc->targetFinder) pc->ChangeTarget(pc->targetFinder->FindTarget(true), false, false);
    }).Detach();
}

void JoystickInput::OnAnyPlayerSpawned(PlayerBaseEntity* e) {
    // Other players' spawns leave the subscription in place, so the wait goes on until the local
    // one appears; a player already bound is not wired twice.
    if (!e || !e->IsLocalPlayer() || local_.Get() == e) return;
    const auto key = Engine::EventKey::Of(this);
    PlayerBaseEntity::S().AnyPlayerSpawned.Remove(key);
    local_ = e;
    GameController::S().matchStarted.Add(key, [this] { joystick_->OnMatchStarted(); }).Detach();
    e->Killed.Add(key, [this](const std::string&) { joystick_->OnKilled(); }).Detach();
    e->Respawned.Add(key, [this] { joystick_->OnRespawned(); }).Detach();
    // The spawn is reported before a possible match start below, the same order as when the match
    // starts later.
    joystick_->OnLocalPlayerSpawned();
    // The match may already be under way (a late joystick, a reconnection).
    const GameController* gc = GameController::Instance();
    if (gc && gc->IsMatchStarted()) joystick_->OnMatchStarted();
}

void JoystickInput::Update() {
    joystick_->Update(Platform::Input::Current().touches(), Engine::Time::time(), Engine::Time::deltaTime());
}

void JoystickInput::OnDisable() {
    joystick_->ResetInput();
}

void JoystickInput::Unsubscribe() {
    const auto key = Engine::EventKey::Of(this);
    PlayerBaseEntity::S().AnyPlayerSpawned.Remove(key);
    GameController::S().matchStarted.Remove(key);
    // The player may be gone before the joystick, in which case only the static events need
    // clearing.
    if (PlayerBaseEntity* e = local_.Get()) {
        e->Killed.Remove(key);
        e->Respawned.Remove(key);
    }
}

void JoystickInput::OnDestroy() {
    // The handlers capture this, so they have to go before the object does.
    Unsubscribe();
    // A later joystick's Awake may have taken the slot; if B replaced A, destroying A leaves B
    // registered.
    if (S().instance == this) S().instance = nullptr;
}

}  // namespace Quillory::Match
