#include "match/controls/joystick/AutopilotJoystickInput.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "abilities/BaseInGameAbilitiesUI.h"
#include "abilities/InGameActivateAbilityButton.h"
#include "abilities/PlayerAbilitiesController.h"
#include "match/controls/JoyctickBlockWindow.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/player/weapons/AmmoController.h"
#include "match/scene/GameController.h"
#include "match/scene/IMatchSession.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/Services.h"
#include "platform/navigation/NavMesh.h"

namespace Quillory::Match {

namespace {

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(Flat(a - b)); }

glm::vec3 PositionOf(ITargetable* t) {
    auto* d = t ? t->Damageable() : nullptr;
    Engine::Transform* tr = d ? d->mainTransform() : nullptr;
    return tr ? tr->position() : glm::vec3(0.0f);
}

float HealthShare(const PlayerBaseEntity& p) {
    const float max = p.MaxHealth();
    return max > 0.0f ? std::clamp(p.CurrentHealth() / max, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void AutopilotJoystickInput::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AutopilotJoystickInput>("AutopilotJoystickInput");
}

AutopilotJoystickInput::Statics& AutopilotJoystickInput::S() {
    return Engine::World::Current().Statics<AutopilotJoystickInput>();
}

AutopilotJoystickInput* AutopilotJoystickInput::EnsureInstance() {
    if (AutopilotJoystickInput* a = Instance()) return a;
    return Engine::World::Current().CreateGameObject("Autopilot")->AddComponent<AutopilotJoystickInput>();
}

void AutopilotJoystickInput::Awake() {
    if (!Instance()) S().instance = this;
}

void AutopilotJoystickInput::OnDestroy() {
    if (Instance() == this) S().instance = nullptr;
}

void AutopilotJoystickInput::Release() {
    moving_ = false;
    value_ = glm::vec2(0.0f);
    hasPath_ = false;
}

AutopilotJoystickInput::Intent AutopilotJoystickInput::Decide(PlayerBaseEntity& me, glm::vec3& goal) {
    const glm::vec3 position = me.transform()->position();
    if (const BattleRoyaleZone* zone = BattleRoyaleZone::Instance()) {
        const glm::vec3 centre = zone->CurrentCenter();
        if (zone->Radius() - FlatDistance(position, centre) < kZoneMargin) {
            goal = centre;
            return Intent::Zone;
        }
    }
    const GameController* gc = GameController::Instance();
    PlayerController* pc = gc ? gc->LocalPlayerController() : nullptr;
    PlayerTargetFindController* finder = pc ? pc->targetFinder.Get() : nullptr;
    ITargetable* target = me.CurrentTarget();
    const AmmoController* ammo = pc ? pc->ammo.Get() : nullptr;
    const bool canShoot = ammo && ammo->CanShoot();
    // A retreat to reload runs its course: the aim drops its target as soon as the player moves.
    if (intent_ == Intent::Reload && !canShoot && reloadLeft_ > 0.0f) {
        reloadLeft_ -= Engine::Time::deltaTime();
        goal = retreatGoal_;
        return Intent::Reload;
    }
    if (target && finder && finder->IsValidTarget(target)) {
        // A target at the edge of the range is closed in on first: shots fired from there fall short.
        const float range = me.ShootingRange();
        if (canShoot && range > 0.0f && FlatDistance(position, PositionOf(target)) > range * kShootReach) {
            goal = PositionOf(target);
            return Intent::Approach;
        }
        if (canShoot) return Intent::Shoot;
        // Out of ammunition before a weakened opponent: stay on it, so the next shot is ours
        // rather than leaving the kill to the others or the time to heal.
        auto* enemy = dynamic_cast<PlayerBaseEntity*>(target->Damageable());
        if (enemy && !enemy->IsKilled() && HealthShare(*enemy) <= kFinishShare &&
            HealthShare(*enemy) <= HealthShare(me)) {
            goal = PositionOf(target);
            return Intent::Approach;
        }
        glm::vec3 away = Flat(position - PositionOf(target));
        if (glm::length(away) < 1e-3f) away = Flat(me.transform()->forward());
        retreatGoal_ = goal = position + glm::normalize(away) * kRetreatDistance;
        reloadLeft_ = kReloadRetreatTime;
        return Intent::Reload;
    }
    // Gems grab is won by holding gems: with nobody in the sights, the nearest lying gem is fetched.
    if (Engine::Services::Of(*world()).Get<IMatchSession>().CurrentMode() == GameMode::GemsGrab) {
        if (const PickableManager* pickables = PickableManager::Instance()) {
            float nearest = std::numeric_limits<float>::infinity();
            for (const auto& [id, ref] : pickables->Pickables()) {
                const PickableItem* item = ref.Get();
                if (!item || item->pickableType != PickableType::Gem || !item->gameObject()->activeInHierarchy()) continue;
                const float d = FlatDistance(position, item->transform()->position());
                if (d < nearest) {
                    nearest = d;
                    goal = item->transform()->position();
                }
            }
            if (std::isfinite(nearest)) return Intent::Gem;
        }
    }
    const InGameTargets* targets = InGameTargets::Instance();
    if (!targets) return Intent::Idle;
    float best = std::numeric_limits<float>::infinity();
    for (IRegisteredPlayer* p : targets->AlivePlayers()) {
        auto* other = dynamic_cast<PlayerBaseEntity*>(p);
        if (!other || other == &me || other->IsKilled() || other->IsSameTeam(me)) continue;
        const glm::vec3 at = other->transform()->position();
        // A wounded enemy counts as nearer: the nearest one to finish off is chosen.
        const float d = FlatDistance(position, at) * (0.5f + HealthShare(*other));
        if (d < best) {
            best = d;
            goal = at;
        }
    }
    return std::isfinite(best) ? Intent::Approach : Intent::Idle;
}

glm::vec3 AutopilotJoystickInput::Steer(glm::vec3 position, glm::vec3 goal, float dt) {
    sinceRepath_ += dt;
    if (!hasPath_ || sinceRepath_ >= kRepathPeriod || FlatDistance(goal, pathGoal_) > kRepathDistance) {
        sinceRepath_ = 0.0f;
        pathGoal_ = goal;
        hasPath_ = Engine::AI::NavMesh::CalculatePath(position, goal, Engine::AI::NavMesh::AllAreas, path_) &&
                   path_.corners().size() >= 2;
        corner_ = 1;
    }
    glm::vec3 next = goal;
    if (hasPath_) {
        const auto& corners = path_.corners();
        while (corner_ + 1 < corners.size() && FlatDistance(position, corners[corner_]) < kCornerReached) ++corner_;
        next = corners[corner_];
    }
    glm::vec3 dir = Flat(next - position);
    if (glm::length(dir) < 1e-4f) dir = Flat(goal - position);
    if (glm::length(dir) < 1e-4f) return glm::vec3(0.0f);
    dir = glm::normalize(dir);

    // Pressed against something: a short step to the side, alternating sides.
    windowTime_ += dt;
    if (windowTime_ >= kStuckWindow) {
        if (FlatDistance(position, windowStart_) < kStuckDistance && sideStep_ <= 0.0f) {
            sideStep_ = kSideStepTime;
            sideSign_ = -sideSign_;
        }
        windowStart_ = position;
        windowTime_ = 0.0f;
    }
    if (sideStep_ > 0.0f) {
        sideStep_ -= dt;
        dir = glm::normalize(dir * 0.3f + glm::vec3(-dir.z, 0.0f, dir.x) * sideSign_);
    }
    return dir;
}

void AutopilotJoystickInput::Push(glm::vec3 worldDirection) {
    // The controller turns the stick by the camera: undo it (the world's aspect changes only the
    // speed along a direction, never the direction).
    const GameController* gc = GameController::Instance();
    const PlayerController* pc = gc ? gc->LocalPlayerController() : nullptr;
    const auto& links = pc ? pc->links : PlayerController::S().defaults;
    glm::vec3 local = worldDirection;
    if (links.cameraRotation) local = glm::inverse(links.cameraRotation()) * local;
    glm::vec2 v(local.x, local.z);
    if (glm::length(v) < 1e-4f) {
        Release();
        return;
    }
    value_ = glm::normalize(v);
    moving_ = true;
}

void AutopilotJoystickInput::TapReadyAbility(PlayerBaseEntity& me, float dt) {
    using Abilities::InGameActivateAbilityButton;
    // Only the button of an ability the character holds: the others stand for abilities this mode
    // does not make, and a tap on them does nothing.
    const auto* abilities = me.GetComponent<Abilities::PlayerAbilitiesController>();
    if (!abilities) return;
    sinceButtonSearch_ += dt;
    InGameActivateAbilityButton* button = button_.Get();
    if ((!button || !button->gameObject()->activeInHierarchy()) && sinceButtonSearch_ >= kButtonSearchPeriod) {
        sinceButtonSearch_ = 0.0f;
        button_.Reset();
        button = nullptr;
        const auto& roots = world()->RootObjects();
        if (buttonsByRoot_.size() < roots.size()) buttonsByRoot_.resize(roots.size());
        for (size_t i = 0; i < roots.size(); ++i) {
            // The same buttons, in the same order, as a walk of the active objects finds.
            for (InGameActivateAbilityButton* b : buttonsByRoot_[i].Of(*roots[i])) {
                if (b->gameObject()->activeInHierarchy() && !b->AbilityId().empty() && abilities->Find(b->AbilityId())) {
                    button = b;
                    break;
                }
            }
            if (button) break;
        }
        button_ = button;
    }
    if (!button || !button->gameObject()->activeInHierarchy()) return;
    // A lit button: ready by its own flag, or, under the battle-royale interface that lights its
    // buttons without setting the flag, charged for the receiver and accepted by the interface.
    if (!button->IsReady()) {
        auto* ui = button->gameObject()->GetComponentInParent<Abilities::BaseInGameAbilitiesUI>();
        if (!ui) return;
        const auto& positions = ui->ButtonsById();
        const auto at = positions.find(button->AbilityId());
        if (at == positions.end()) return;
        if (!abilities->CanActivateAbility(button->AbilityId(), static_cast<int32_t>(at->second))) return;
        if (!ui->CanActivateAbility(button->AbilityId())) return;
    }
    ++abilityTaps_;
    button->OnClick();
}

bool AutopilotJoystickInput::IsEnabled() const {
    const GameController* gc = GameController::Instance();
    return gc && gc->IsMatchStarted();
}

void AutopilotJoystickInput::Update() {
    const GameController* gc = GameController::Instance();
    PlayerBaseEntity* me = gc ? gc->LocalPlayer() : nullptr;
    // A window over the stick (the spawn-zone choice, say) holds it as it holds a player's finger.
    if (!me || me->IsKilled() || !gc->IsMatchRunning() || !gc->IsMatchStarted() || JoyctickBlockWindow::IsAnyOpen()) {
        intent_ = Intent::Idle;
        Release();
        return;
    }
    glm::vec3 goal(0.0f);
    intent_ = Decide(*me, goal);
    seconds_[static_cast<size_t>(intent_)] += Engine::Time::deltaTime();
    if (intent_ == Intent::Shoot) TapReadyAbility(*me, Engine::Time::deltaTime());
    if (intent_ == Intent::Idle || intent_ == Intent::Shoot) {
        moving_ = false;
        value_ = glm::vec2(0.0f);
        return;
    }
    const glm::vec3 dir = Steer(me->transform()->position(), goal, Engine::Time::deltaTime());
    if (glm::length(dir) < 1e-4f) {
        moving_ = false;
        return;
    }
    Push(dir);
}

}  // namespace Quillory::Match
