/*
 * Gives one player entity its sounds by subscribing to the events it raises. Init must come first:
 * it binds the entity, prepares the reusable instances and adds the handlers that suit any entity.
 * OnInitialized adds the rest once the entity is ready, because they depend on who controls it.
 * Most sounds are attached to the entity's object through AttachAndStart, and Entity guards
 * against an entity destroyed before this component.
 */
#include "core/sounds/PlayerSoundsController.h"

#include "core/sounds/AudioParameters.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Core {

using Audio::AudioSystem;
using Audio::PlaybackState;

void PlayerSoundsController::Register(Engine::ComponentRegistry& registry) {
    using C = PlayerSoundsController;
    registry.Register<C>("PlayerSoundsController")
        .Field("footStepEventPath", &C::footStepEventPath)
        .Field("shootEventPath", &C::shootEventPath)
        .Field("loopShootEventPath", &C::loopShootEventPath)
        .Field("deadEventPath", &C::deadEventPath)
        .Field("grassEnterEventPath", &C::grassEnterEventPath)
        .Field("activateUltimateEventPath", &C::activateUltimateEventPath)
        .Field("deactivateUltimateEventPath", &C::deactivateUltimateEventPath)
        .Field("reloadEventPath", &C::reloadEventPath)
        .Field("shootWithNoAmmoEventPath", &C::shootWithNoAmmoEventPath)
        .Field("targetMarkAppearEventPath", &C::targetMarkAppearEventPath)
        .Field("regenerationEventPath", &C::regenerationEventPath);
}

Audio::EventInstance PlayerSoundsController::Make(const std::string& path, bool withParameter) const {
    auto instance = AudioSystem::Current().CreateInstance(path);
    // The character's number lets one shared event vary by character; it is set before the
    // instance is started.
    if (withParameter) instance.SetParameterByName(CharactersParameter, characterValue_);
    return instance;
}

Engine::GameObject* PlayerSoundsController::Anchor() const {
    ISoundEntity* e = Entity();
    Engine::Transform* t = e ? e->mainTransform() : nullptr;
    return t ? t->gameObject() : nullptr;
}

glm::vec3 PlayerSoundsController::EntityPosition() const {
    Engine::GameObject* go = Anchor();
    // Without a live entity or a main transform the sound falls back to the world origin.
    return go ? go->transform()->position() : glm::vec3(0.0f);
}

void PlayerSoundsController::AttachAndStart(const Audio::EventInstance& instance) const {
    // Attached before starting, so the sound is placed at the entity from its first moment.
    instance.AttachTo(Anchor());
    instance.Start();
}

// Meant to run once per component: a second call would add its handlers on top of the earlier
// ones.
void PlayerSoundsController::Init(const std::string& characterName, ISoundEntity* entity) {
    if (!entity) {
        Engine::Debug::LogError("[PlayerSoundsController] Init without an entity", this);
        return;
    }
    entity_ = entity;
    entityRef_ = dynamic_cast<Engine::Component*>(entity);
    characterName_ = characterName;
    // Looked up before the instances below are made, since Make copies it into each of them. A
    // character that is not listed gets 0.
    characterValue_ = AudioParameters::Instance().GetValue(characterName);

    // These instances are kept and started again for each sound, which avoids creating one per
    // step or reload.
    footstep_ = Make(footStepEventPath, true);
    shoot_ = Make(shootEventPath, true);
    ultimateOn_ = Make(activateUltimateEventPath, true);
    ultimateOff_ = Make(deactivateUltimateEventPath, true);
    reload_ = Make(reloadEventPath, true);
    shootNoAmmo_ = Make(shootWithNoAmmoEventPath, true);
    death_ = Make(deadEventPath, false);

    auto& ev = entity->SoundEvents();
    subscriptions_.Add(ev.animationSound, [this](const std::string& s) { OnAnimationSound(s); });
    subscriptions_.Add(ev.animationShoot, [this](ShootSoundType t) { OnAnimationShoot(t); });
    subscriptions_.Add(ev.killed, [this](const std::string&) { AttachAndStart(death_); });
    subscriptions_.Add(ev.grassStateChanged,
                       [this](int32_t) { AudioSystem::Current().PlayOneShot(grassEnterEventPath, EntityPosition()); });
    subscriptions_.Add(ev.endShootAtTarget, [this] { StopLoop(); });

    if (entity->IsInitialized()) {
        OnInitialized();
    } else {
        // The entity may be bound before it is ready. This handler then runs once: it removes
        // itself and zeroes the token, so OnDestroy knows that nothing is pending.
        initializedToken_ = ev.initialized.Add([this] {
            if (ISoundEntity* e = Entity()) e->SoundEvents().initialized.Remove(initializedToken_);
            initializedToken_ = 0;
            OnInitialized();
        }).Detach();
    }
}

void PlayerSoundsController::OnInitialized() {
    ISoundEntity* e = Entity();
    if (!e) return;
    isBomber_ = e->CharacterName() == BomberName;
    auto& ev = e->SoundEvents();
    // An entity controlled elsewhere reports its ultimate through remotePlayerEvent, whereas one
    // controlled here raises the ability events below. The early return keeps the two sets apart,
    // so one activation is not handled twice.
    if (!e->IsMine()) {
        subscriptions_.Add(ev.remotePlayerEvent, [this](const std::string&, bool on) { OnUltimate(on); });
        subscriptions_.Add(ev.weaponReset, [this] { StopLoop(); });
        subscriptions_.Add(ev.targetMarkShown,
                           [this] { AudioSystem::Current().PlayOneShot(targetMarkAppearEventPath, EntityPosition()); });
        return;
    }
    subscriptions_.Add(ev.abilityActivated, [this](const std::string&) { OnUltimate(true); });
    subscriptions_.Add(ev.abilityDeactivated, [this](const std::string&) { OnUltimate(false); });
    subscriptions_.Add(ev.ammoDepleted, [this] { StopLoop(); });
    // Being controlled by this client is not enough here: reload and healing sounds are for the
    // local player's own ears, and the healing one is played without a position.
    if (e->IsLocalPlayer()) {
        subscriptions_.Add(ev.slotReloaded, [this] { reload_.Start(); });
        subscriptions_.Add(ev.healed, [this](float) { AudioSystem::Current().PlayOneShot(regenerationEventPath); });
    }
}

void PlayerSoundsController::OnAnimationSound(const std::string& name) {
    if (name == "Step") AttachAndStart(footstep_);
}

void PlayerSoundsController::OnAnimationShoot(ShootSoundType type) {
    switch (type) {
        case ShootSoundType::LoopShoot:
            PlayLoop();
            break;
        case ShootSoundType::Shoot: {
            ISoundEntity* e = Entity();
            // An animation event can arrive after shooting has ended, in which case the shot is
            // dropped.
            if (!e || !e->IsShooting()) break;
            // Each shot gets its own instance, so quick shots can overlap instead of restarting
            // one another. It is released once started, as no later call needs it.
            auto shot = Make(shootEventPath, true);
            AttachAndStart(shot);
            shot.Release();
            break;
        }
        case ShootSoundType::None:
            break;
    }
}

void PlayerSoundsController::PlayLoop() {
    PlaybackState state = loop_.GetPlaybackState();
    // Repeated animation events must not stack loops. Stopping counts as busy too, so a loop that
    // is fading out has to finish before a new one can begin.
    if (state == PlaybackState::Playing || state == PlaybackState::Starting || state == PlaybackState::Stopping) return;
    // Loops are separate events per character rather than one event with a parameter: for "Bomber"
    // the path is loopShootEventPath followed by "Bomber".
    loop_ = AudioSystem::Current().CreateInstance(loopShootEventPath + characterName_);
    AttachAndStart(loop_);
    loop_.Release();
}

void PlayerSoundsController::StopLoop() {
    // Several events can ask for a stop, such as the end of shooting and then empty ammunition; a
    // loop that is not playing is left alone.
    if (loop_.GetPlaybackState() != PlaybackState::Playing) return;
    loop_.Stop(Audio::StopMode::AllowFadeout);
    loop_.Release();
}

void PlayerSoundsController::OnUltimate(bool on) {
    if (on) {
        AttachAndStart(ultimateOn_);
        return;
    }
    ISoundEntity* e = Entity();
    // Switching off has a sound just for the bomber, and not when the ultimate ends because the
    // bomber was killed.
    if (isBomber_ && e && !e->IsKilled()) AttachAndStart(ultimateOff_);
}

void PlayerSoundsController::OnDestroy() {
    footstep_.Release();
    shoot_.Release();
    death_.Release();
    ultimateOn_.Release();
    reload_.Release();
    shootNoAmmo_.Release();
    // The handlers must not outlive this component; the entity's events go with the entity.
    if (Entity()) {
        // Still nonzero if the entity never finished initializing; this token is kept outside
        // subscriptions_, so it needs its own removal.
        if (initializedToken_) entity_->SoundEvents().initialized.Remove(initializedToken_);
        subscriptions_.RemoveAll();
    } else {
        subscriptions_.Forget();
    }
}

}  // namespace Core
