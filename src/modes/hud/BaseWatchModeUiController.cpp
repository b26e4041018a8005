/*
 * Runs spectating from the kill and respawn events of all players. The local player's death
 * collects the living others and, after a delay, picks one; the choice ends in SpectateTarget,
 * which moves the camera, tells the spectator controller and raises TargetChanged. Further deaths
 * and respawns edit the target list and may start a new choice, until the local player's respawn
 * hands the camera back. At most one delayed choice is pending, held in pending_.
 */
#include "modes/hud/BaseWatchModeUiController.h"

#include <algorithm>

#include "core/singletons/CoroutineRunner.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/hud/LikeShower.h"
#include "modes/hud/WatchModeController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory::Hud {

using Match::PlayerBaseEntity;

BaseSpectatorUiController::Statics& BaseSpectatorUiController::S() {
    return Engine::World::Current().Statics<BaseSpectatorUiController>();
}

// Null when there is no current world or no controller in it, whereas S() needs a current world.
BaseSpectatorUiController* BaseSpectatorUiController::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<BaseSpectatorUiController>().instance.Get() : nullptr;
}

void BaseSpectatorUiController::Awake() {
    world()->Statics<BaseSpectatorUiController>().instance = this;
}

void BaseSpectatorUiController::OnDestroy() {
    OnDestroyed();
    auto& s = world()->Statics<BaseSpectatorUiController>();
    // A controller that has registered itself since then keeps its place.
    if (s.instance == this) s.instance = nullptr;
}

void BaseSpectatorUiController::OnDestroyed() {
    // Both the pending routine and the event listeners use this object, so they must be gone
    // before it is.
    StopPending();
    if (!subscribed_) return;
    subscribed_ = false;
    auto& s = PlayerBaseEntity::S();
    // The keys must be the same as those in Init, or the listeners would stay on the events.
    s.AnyPlayerKilled.Remove(Engine::EventKey::Of(this, &BaseSpectatorUiController::OnAnyPlayerKilled));
    s.AnyPlayerRespawned.Remove(Engine::EventKey::Of(this, &BaseSpectatorUiController::OnAnyPlayerRespawned));
}

PlayerBaseEntity* BaseSpectatorUiController::LikeableTarget() const {
    return spectating_ && !IsInvalidTarget(current_.Get()) ? current_.Get() : nullptr;
}

bool BaseSpectatorUiController::IsInvalidTarget(const PlayerBaseEntity* entity) {
    // A target must exist, be alive and have a main transform, since the camera follows that
    // transform.
    return !entity || entity->IsKilled() || !entity->mainTransform();
}

// With 3 targets, 3 becomes 0 and -1 becomes 2. An empty list also gives 0, so callers check for
// emptiness before they index.
int32_t BaseSpectatorUiController::WrapIndex(int32_t i, int32_t count) {
    if (i >= 0 && i < count) return i;
    if (i >= count) return 0;
    return std::max(count - 1, 0);
}

bool BaseSpectatorUiController::Glides(glm::vec3 followed, glm::vec3 target) {
    const glm::vec3 d = target - followed;
    // Compares squares to spare the root: the limit of 400 is 20 units, so an offset of (12, 0,
    // 16) still glides.
    return glm::dot(d, d) <= kGlideSquaredDistance;
}

void BaseSpectatorUiController::AddUnique(Targets_t& set, PlayerBaseEntity* entity) {
    if (entity && IndexOf(set, entity) < 0) set.emplace_back(entity);
}

void BaseSpectatorUiController::RemoveFrom(Targets_t& set, PlayerBaseEntity* entity) {
    // References whose object has gone are dropped along with the entity.
    set.erase(std::remove_if(set.begin(), set.end(), [entity](const auto& r) { return r.Get() == entity || !r; }),
              set.end());
}

int32_t BaseSpectatorUiController::IndexOf(const Targets_t& set, const PlayerBaseEntity* entity) {
    // Without this a null entity would match a reference whose object has gone.
    if (!entity) return -1;
    for (size_t i = 0; i < set.size(); ++i) {
        if (set[i].Get() == entity) return static_cast<int32_t>(i);
    }
    return -1;
}

void BaseSpectatorUiController::Init(PlayerBaseEntity* localPlayer) {
    local_ = localPlayer;
    SetActive(likeButton.Get(), false);
    SetActive(buttons.Get(), false);
    SetActive(container.Get(), false);
    // A repeated call changes the local player and hides the controls again but does not add the
    // listeners twice.
    if (subscribed_) return;
    subscribed_ = true;
    auto& s = PlayerBaseEntity::S();
    s.AnyPlayerKilled.Add(Engine::EventKey::Of(this, &BaseSpectatorUiController::OnAnyPlayerKilled),
                          [this](PlayerBaseEntity* e, CombatConstructionSystem::IDamageDealer* k) { OnAnyPlayerKilled(e, k); }).Detach();
    s.AnyPlayerRespawned.Add(Engine::EventKey::Of(this, &BaseSpectatorUiController::OnAnyPlayerRespawned),
                             [this](PlayerBaseEntity* e) { OnAnyPlayerRespawned(e); }).Detach();
}

void BaseSpectatorUiController::OnAnyPlayerKilled(PlayerBaseEntity* entity,
                                                  CombatConstructionSystem::IDamageDealer* killer) {
    if (!entity) return;
    // Null when the killer is not a player, or when there is none.
    auto* killerPlayer = dynamic_cast<PlayerBaseEntity*>(killer);
    if (entity->IsLocalPlayer() && !spectating_) {
        killer_ = killerPlayer;
        // In GemsGrab the killer is still remembered, but the death does not open the spectator
        // mode.
        if (Modes::GlobalGameModeInfo::CurrentGameMode() != Match::GameMode::GemsGrab) EnterSpectatorMode();
        return;
    }
    // Removed before the new choice, so the search for the nearest target does not find the dead
    // player in targets_.
    RemoveFrom(targets_, entity);
    if (spectating_ && (entity == current_.Get() || IsInvalidTarget(current_.Get()))) {
        // The killer of the watched player is next; without a killing player the nearest target is
        // taken.
        SelectTargetToSpectateWithDelay(false, killerPlayer);
    }
    UpdateButtons();
}

void BaseSpectatorUiController::EnterSpectatorMode() {
    SetActive(container.Get(), true);
    // Set before the refresh, because UpdateButtons does nothing while not spectating.
    spectating_ = true;
    SetActive(likeButton.Get(), false);
    RefreshTargets();
    index_ = 0;
    SelectTargetToSpectateWithDelay(true, killer_.Get());
}

void BaseSpectatorUiController::RefreshTargets() {
    targets_.clear();
    if (const auto* registry = Match::InGameTargets::Instance()) {
        for (const auto& [id, p] : registry->Players()) {
            auto* e = dynamic_cast<PlayerBaseEntity*>(p);
            // The local player is left out both by reference and by its own flag, and so are dead
            // players. Without a registry the list stays empty.
            if (!e || e == local_.Get() || e->IsLocalPlayer() || IsInvalidTarget(e)) continue;
            AddUnique(targets_, e);
        }
    }
    UpdateButtons();
}

void BaseSpectatorUiController::StopPending() {
    if (pending_.IsRunning()) {
        Core::CoroutineRunner::Stop(pending_);
        // Still running after the shared runner's stop means it was started on this component, so
        // it is stopped here too.
        if (pending_.IsRunning()) StopCoroutine(pending_);
    }
    pending_ = {};
}

void BaseSpectatorUiController::SelectTargetToSpectateWithDelay(bool, PlayerBaseEntity* target) {
    StopPending();
    // Without a given target, the one nearest to the player last watched is sought. If none is
    // found the target stays null and the routine moves to the next player instead.
    if (!target && current_) {
        const glm::vec3 from = current_->mainTransform() ? current_->mainTransform()->position() : glm::vec3(0);
        // A squared distance, so targets beyond about 3162 units are not picked by this search.
        float best = 9999999.0f;
        for (const auto& r : Targets()) {
            if (!r || !r->mainTransform()) continue;
            const glm::vec3 d = r->mainTransform()->position() - from;
            const float sq = glm::dot(d, d);
            if (sq < best) {
                best = sq;
                target = r.Get();
            }
        }
    }
    // On the shared runner, so the selection survives the interface being hidden (on this
    // component when there is no runner).
    if (Core::CoroutineRunner::Instance()) {
        pending_ = Core::CoroutineRunner::Start(SelectTargetRoutine(target));
    } else {
        pending_ = StartCoroutine(SelectTargetRoutine(target));
    }
}

Engine::Routine BaseSpectatorUiController::SelectTargetRoutine(Engine::Ref<PlayerBaseEntity> target) {
    co_await Engine::WaitForSeconds{delayToSelectFirstTarget};
    // Looked up only after the wait, since the list may have changed meanwhile. The target is held
    // as a reference, so one destroyed during the wait reads as null and gives -1.
    const int32_t at = IndexOf(Targets(), target.Get());
    if (Targets().empty()) co_return;
    if (at >= 0) {
        SelectTargetByIndex(at);
    } else {
        NextPlayer();
    }
}

void BaseSpectatorUiController::NextPlayer() {
    // A choice made by hand cancels the delayed one, which would otherwise move the camera away
    // again a moment later.
    StopPending();
    index_ = WrapIndex(index_ + 1);
    if (!Targets().empty()) SpectateTarget(Targets()[static_cast<size_t>(index_)].Get());
}

void BaseSpectatorUiController::PreviousPlayer() {
    StopPending();
    index_ = WrapIndex(index_ - 1);
    if (!Targets().empty()) SpectateTarget(Targets()[static_cast<size_t>(index_)].Get());
}

void BaseSpectatorUiController::SelectTargetByIndex(int32_t i) {
    index_ = WrapIndex(i);
    if (!Targets().empty()) SpectateTarget(Targets()[static_cast<size_t>(index_)].Get());
}

void BaseSpectatorUiController::SpectateTarget(PlayerBaseEntity* target) {
    auto* camera = Match::PlayerCameraController::instance();
    // Leaves the current target as it is when the camera cannot follow the new one.
    if (Targets().empty() || !camera || !target || !target->mainTransform()) return;
    Engine::Transform* follow = camera->FollowTarget();
    // A near target is reached from the transform the camera follows now; a far one, or the first
    // when nothing is followed, is set directly.
    if (follow && Glides(follow->position(), target->mainTransform()->position())) {
        camera->SetSpectatorTarget(follow, target->mainTransform(), false);
    } else {
        camera->SetTarget(target->mainTransform());
    }
    // Kept before current_ is overwritten: the message names both players, and the comparison
    // below needs the old one.
    previous_ = current_;
    current_ = target;
    if (auto* spectators = SpectatorController::Instance()) {
        // The first watch sends an empty previous id.
        spectators->SendSpectating(target->PlayerId(), previous_ ? previous_->PlayerId() : std::string());
    } else {
        Engine::Debug::LogError("[BaseSpectatorUiController] no spectator controller: the watch is not told", this);
    }
    UpdateLikeButton();
    // Choosing the same player again tells the spectator controller again but raises no change.
    if (previous_.Get() != current_.Get()) world()->Statics<BaseSpectatorUiController>().TargetChanged.Raise();
    UpdateButtons();
}

void BaseSpectatorUiController::UpdateLikeButton() {
    if (!likeButton || !current_ || !local_ || !local_->mainTransform()) return;
    SetActive(likeButton.Get(), current_.Get() != local_.Get());
}

void BaseSpectatorUiController::UpdateButtons() {
    if (!spectating_) return;
    // Next and previous have a use only with two or more targets.
    SetActive(buttons.Get(), Targets().size() > 1);
    SetActive(likeButton.Get(), !Targets().empty());
}

void BaseSpectatorUiController::OnAnyPlayerRespawned(PlayerBaseEntity* entity) {
    if (!entity) return;
    const bool local = entity->IsLocalPlayer() || entity == local_.Get();
    // Added even while not spectating; AddUnique keeps a player already listed from appearing
    // twice.
    if (!local) AddUnique(targets_, entity);
    if (!spectating_) return;
    if (local) {
        ExitSpectatorMode();
        return;
    }
    // When the watched player is dead or gone, a respawn gives the camera someone to follow again.
    if (IsInvalidTarget(current_.Get()) && !Targets().empty()) NextPlayer();
    UpdateButtons();
}

void BaseSpectatorUiController::ExitSpectatorMode() {
    SetActive(container.Get(), false);
    world()->Statics<BaseSpectatorUiController>().TargetChanged.Raise();
    // A choice still waiting would otherwise take the camera from the respawned player.
    StopPending();
    spectating_ = false;
    SetActive(buttons.Get(), false);
    auto* camera = Match::PlayerCameraController::instance();
    if (camera && local_ && local_->mainTransform()) camera->SetTarget(local_->mainTransform());
    UpdateButtons();
}

bool BaseSpectatorUiController::InvokeClick(std::string_view method) {
    if (method == "NextPlayer") {
        NextPlayer();
        return true;
    }
    if (method == "PreviousPlayer") {
        PreviousPlayer();
        return true;
    }
    // False tells the caller that the name is not handled here.
    return false;
}

void BaseSpectatorUiController::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<BaseSpectatorUiController>("BaseSpectatorUiController");
    BindFields(b);
}

}  // namespace Quillory::Hud
