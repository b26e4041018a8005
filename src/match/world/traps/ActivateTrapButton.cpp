/*
 * Runs a plate from a press to renewed readiness. A trigger callback finds the entity and calls
 * Press, which sends an activation for each trap through SceneTrapSystem; the button's own state
 * changes when a trap it was added to calls SetTrapActive. Switching on starts LifetimeRoutine,
 * which sends the closing request, and switching off starts CooldownRoutine, which ends by
 * pressing again for a tracked player. The cooldown_ handle is the lock: while its routine runs,
 * Press does nothing.
 */
#include "match/world/traps/ActivateTrapButton.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/traps/BaseActiveSceneTrap.h"
#include "match/world/traps/BoxTriggerBounds.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "matchbase/InGameTargets.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/UITweener.h"
#include "ui/RefList.h"
#include "ui/progressindication/ProgressIndication.h"

namespace Quillory::Match {

ActivateTrapButton::Statics& ActivateTrapButton::Events() {
    return Engine::World::Current().Statics<ActivateTrapButton>();
}

void ActivateTrapButton::Register(Engine::ComponentRegistry& registry) {
    using B = ActivateTrapButton;
    using Quillory::UI::RefList;
    registry.Register<B>("ActivateTrapButton")
        .Field("hasActivatedSound", &B::hasActivatedSound)
        .Field("activateEventPath", &B::activateEventPath)
        .Field("hasDeactivatedSound", &B::hasDeactivatedSound)
        .Field("deactivateEventPath", &B::deactivateEventPath)
        .Setter("traps", RefList(&B::traps))
        .Field("waitBeforeDeactivate", &B::waitBeforeDeactivate)
        .Field("cooldownTimer", &B::cooldownTimer)
        .Field("lifeTime", &B::lifeTime)
        .Field("selfActivatingTrap", &B::selfActivatingTrap)
        .Field("typeTag", &B::typeTag)
        .Field("synchLifeTime", &B::synchLifeTime)
        .Reference("tweenPos", &B::tweenPos)
        .Reference("tweenRot", &B::tweenRot)
        .Field("checkCenterInCollider", &B::checkCenterInCollider)
        .Reference("buttonCanBePushedObject", &B::buttonCanBePushedObject)
        .Reference("cooldownProgress", &B::cooldownProgress)
        .Reference("cooldownBackgoundProgress", &B::cooldownBackgoundProgress)
        .Reference("particleOnActivateButton", &B::particleOnActivateButton)
        .Reference("particleOnEndCooldown", &B::particleOnEndCooldown)
        .Setter("activateButtonTweeners", RefList(&B::activateButtonTweeners))
        .Setter("startCooldownTweeners", RefList(&B::startCooldownTweeners))
        .Setter("cooldownEndedTweeners", RefList(&B::cooldownEndedTweeners))
        .Field("ignoreBotsCollision", &B::ignoreBotsCollision);
}

void ActivateTrapButton::Awake() {
    playerLayer_ = Engine::LayerMask::NameToLayer("Player");
    box_ = GetComponent<Engine::BoxCollider>();
}

void ActivateTrapButton::Start() {
    if (auto* o = buttonCanBePushedObject.Get()) o->SetActive(true);
    ShowProgress(0.0f);
    // Only the first trap reports its switching to this button.
    if (!traps.empty()) {
        if (BaseActiveSceneTrap* first = traps.front().Get()) first->AddButton(*this);
    }
    if (synchLifeTime) {
        // The button's lifeTime overwrites that of each linked trap, so both sides hold the same
        // number.
        for (const auto& t : traps) {
            if (auto* trap = t.Get()) {
                trap->LifeTimeFromButton = true;
                trap->LifeTime = lifeTime;
            }
        }
    }
}

void ActivateTrapButton::OnDestroy() {
    StopCoroutine(lifetime_);
    Untrack();
}

PlayerBaseEntity* ActivateTrapButton::EntityOf(Engine::Collider* other) const {
    auto* targets = InGameTargets::Of(*world());
    if (!targets || !other) return nullptr;
    return dynamic_cast<PlayerBaseEntity*>(targets->GetDamageableByCollider(other));
}

void ActivateTrapButton::OnTriggerEnter(Engine::Collider* other) {
    // This path serves plates that react to the first touch, and OnTriggerStay those that wait for
    // the entity's centre. One flag picks between them, so a plate does not use both at once.
    if (checkCenterInCollider || IsActive()) return;
    if (PlayerBaseEntity* e = EntityOf(other)) Press(e);
}

void ActivateTrapButton::OnTriggerStay(Engine::Collider* other) {
    // A tracked presser closes this path until it leaves or is killed. An entity other than the
    // local player is never tracked, so its calls keep coming and are held back by the send
    // interval in Press.
    if (!checkCenterInCollider || !other || IsActive() || presser_) return;
    if (other->gameObject()->layer() != playerLayer_) return;
    PlayerBaseEntity* e = EntityOf(other);
    if (!e || !e->IsMine()) return;
    Engine::Transform* t = e->mainTransform();
    if (!t || !BoxTriggerBounds::Over(box_.Get(), t->position())) return;
    Press(e);
}

void ActivateTrapButton::OnTriggerExit(Engine::Collider* other) {
    PlayerBaseEntity* e = EntityOf(other);
    if (e && e->IsLocalPlayer() && presser_.Get() == e) Untrack();
}

// Remembers the local player so that CooldownRoutine can press again for someone who has not left
// the plate. The killed handler is keyed by this button, which lets Untrack remove it.
void ActivateTrapButton::Track(PlayerBaseEntity* entity) {
    presser_ = entity;
    entity->AddKilled(Engine::EventKey::Of(this), [this](const std::string&) { OnPresserKilled(); });
}

void ActivateTrapButton::Untrack() {
    if (PlayerBaseEntity* e = presser_.Get()) e->RemoveKilled(Engine::EventKey::Of(this));
    presser_ = nullptr;
}

void ActivateTrapButton::OnPresserKilled() {
    Untrack();
}

void ActivateTrapButton::Press(PlayerBaseEntity* entity) {
    if (!entity || IsActive()) return;
    if (ignoreBotsCollision && entity->IsBot()) return;
    if (entity->IsMine()) {
        // One trap that already has an activating player blocks the sending for the whole button,
        // even if its other traps are free.
        bool maySwitch = true;
        for (const auto& t : traps) {
            if (BaseActiveSceneTrap* trap = t.Get(); trap && trap->ActivatingPlayer()) maySwitch = false;
        }
        // Tracking happens even if nothing is sent, so a player who stepped on while a trap was
        // busy still gets the automatic press after the cooldown.
        if (entity->IsLocalPlayer() && !presser_) Track(entity);
        const float now = Engine::Time::time();
        // With the hold at 1 second, a send at 10.0 blocks a press at 10.5 and lets one at 11.0
        // through; lastSent_ starts far in the past, so the first press is not held.
        if (maySwitch && now - lastSent_ >= kPendingActivationHold) {
            lastSent_ = now;
            if (SceneTrapSystem* s = SceneTrapSystem::Instance()) {
                for (const auto& t : traps) {
                    if (BaseActiveSceneTrap* trap = t.Get()) s->SendActivation(trap->trapID, entity->PlayerId());
                }
            }
            world()->Statics<ActivateTrapButton>().ButtonPressed.Raise(this, entity);
        }
    }
    if (hasActivatedSound && !trapOn_) PlaySound(activateEventPath);
}

void ActivateTrapButton::SetTrapActive(bool on) {
    if (on) {
        if (auto* o = buttonCanBePushedObject.Get()) o->SetActive(false);
        if (auto* p = particleOnActivateButton.Get()) p->Play(true);
        Restart(activateButtonTweeners);
        // A new activation restarts the lifetime from zero; with a lifeTime of 0 or less this
        // button does not send the closing request itself.
        if (lifeTime > 0.0f) {
            StopCoroutine(lifetime_);
            lifetime_ = StartCoroutine(LifetimeRoutine());
        }
        trapOn_ = true;
        return;
    }
    // Later deactivations (one arrives from every client) leave a running cooldown alone.
    if (IsActive()) return;
    trapOn_ = false;
    Restart(startCooldownTweeners);
    cooldown_ = StartCoroutine(CooldownRoutine());
}

Engine::Routine ActivateTrapButton::LifetimeRoutine() {
    // Without waitBeforeDeactivate the request goes out as soon as the routine runs.
    if (waitBeforeDeactivate) co_await Engine::WaitForSeconds(lifeTime);
    if (SceneTrapSystem* s = SceneTrapSystem::Instance()) {
        for (const auto& t : traps) {
            if (BaseActiveSceneTrap* trap = t.Get()) s->SendActivation(trap->trapID, std::string());
        }
    }
    if (hasDeactivatedSound) PlaySound(deactivateEventPath);
}

Engine::Routine ActivateTrapButton::CooldownRoutine() {
    progress_ = 0.0f;
    // Progress grows by the frame's share of the timer: with 8 seconds and frames of 0.02 seconds
    // that is 0.0025 a step, about 400 frames. A timer of 0 adds 2.0, which ends the loop after
    // one frame.
    while (progress_ <= 1.0f) {
        progress_ += cooldownTimer > 0.0f ? Engine::Time::deltaTime() / cooldownTimer : 2.0f;
        ShowProgress(progress_);
        co_await Engine::NextFrame{};
    }
    // The handle must be cleared before the Press below, since IsActive() would otherwise still
    // see this routine running and the press would be ignored.
    cooldown_ = {};
    progress_ = 0.0f;
    ShowProgress(0.0f);
    if (auto* o = buttonCanBePushedObject.Get()) o->SetActive(true);
    if (auto* p = particleOnEndCooldown.Get()) p->Play(true);
    Restart(cooldownEndedTweeners);
    // The local player still on the plate presses it again at once.
    if (PlayerBaseEntity* e = presser_.Get()) Press(e);
}

void ActivateTrapButton::PlayPressedVisuals() {
    if (auto* t = tweenPos.Get()) {
        t->ResetToBeginning();
        t->PlayForward();
    } else if (auto* r = tweenRot.Get()) {
        r->ResetToBeginning();
        r->PlayForward();
    }
    if (hasActivatedSound) PlaySound(activateEventPath);
}

void ActivateTrapButton::PlayReleasedVisuals() {
    if (auto* t = tweenPos.Get()) {
        t->FinishAtEnd();
    } else if (auto* r = tweenRot.Get()) {
        r->FinishAtEnd();
        r->ResetToBeginning();
    }
    if (hasDeactivatedSound) PlaySound(deactivateEventPath);
}

void ActivateTrapButton::PlaySound(const std::string& path) {
    auto instance = Audio::AudioSystem::Of(*world()).CreateInstance(path);
    instance.AttachTo(gameObject());
    instance.Start();
    instance.Release();
}

void ActivateTrapButton::ShowProgress(float value) {
    auto* main = cooldownProgress.Get();
    // The background bar follows the main one, so without a main bar it is not updated either.
    // Values above 1 can arrive, because the last step of the cooldown may overshoot.
    if (!main) return;
    main->SetProgress(value);
    if (auto* back = cooldownBackgoundProgress.Get()) back->SetProgress(value);
}

void ActivateTrapButton::Restart(const std::vector<Engine::Ref<Tweening::UITweener>>& list) {
    for (const auto& t : list) {
        if (auto* tw = t.Get()) {
            // Rewinding first makes a tween that is already running or finished play from its
            // start.
            tw->ResetToBeginning();
            tw->PlayForward();
        }
    }
}

}  // namespace Quillory::Match
