/*
 * Builds a complete player or bot on a spawned network object, spread over several engine
 * callbacks. Awake fills links and references, Start reads the spawn data and enters Loading, and
 * a later Update attaches the character and then runs either AssemblePlayer or AssembleBot. The
 * bot and ownership flags read at the start decide which parts are added. The work ends in
 * Assembled or Failed, and neither phase is left again.
 */
#include "match/player/configurator/PlayerConfigurator.h"

#include "combat/CombatFields.h"
#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/animation/PlayerAnimationEventsReceiver.h"
#include "match/player/control/MyLocalPlayerEntity.h"
#include "match/player/control/PlayerAttackCycle.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/player/network/PlayerNetworkEntity.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BaseShootWeapon.h"
#include "match/room/RealtimePlayerProperties.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/UpdateIdle.h"
#include "platform/engine/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "match/player/control/IJoystickInput.h"

namespace Quillory::Match {

namespace {

// Positions in the view's instantiation data. The highest is 5, so a bot's data needs at least six
// entries.
constexpr size_t kBotFlag = 0;
constexpr size_t kBotCharacter = 4;
constexpr size_t kBotSkin = 5;

// The character collider as the copies use it: a trigger of the configured radius.
void EnableCharacterCollider(Engine::Collider* collider, bool on) {
    if (!collider) return;
    collider->SetEnabled(on);
    // Switching off leaves the trigger flag and the radius as they were.
    if (!on) return;
    collider->SetIsTrigger(true);
    // Capsules and spheres get the configured radius; a collider of another shape keeps its own
    // size.
    if (auto* c = dynamic_cast<Engine::CapsuleCollider*>(collider))
        c->SetRadius(PlayerConfigurator::kCharacterColliderRadius);
    if (auto* s = dynamic_cast<Engine::SphereCollider*>(collider))
        s->SetRadius(PlayerConfigurator::kCharacterColliderRadius);
}

}  // namespace

PlayerConfigurator::Statics& PlayerConfigurator::S() {
    return Engine::World::Current().Statics<PlayerConfigurator>();
}

void PlayerConfigurator::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::Fields<PlayerConfigurator>(registry, "PlayerConfigurator")
        .Ref("playerEntity", &PlayerConfigurator::playerEntity)
        .Ref("networkController", &PlayerConfigurator::networkController)
        .Ref("characterController", &PlayerConfigurator::characterController);
}

void PlayerConfigurator::Awake() {
    // Fills only the links this object has not set itself, from the world's shared defaults. A
    // member added to Links must be named here too, or its default is never taken up.
    Engine::TakeUnset(links, S().defaults, &Links::currentMode, &Links::knownCharacter, &Links::setLocalPlayer,
                      &Links::setLocalPlayerController, &Links::joystick, &Links::wireCharacter,
                      &Links::wireAbilities, &Links::addBotController, &Links::addBotLocalEntity,
                      &Links::registerBot);
    // References set through the registered fields win; the search on this object is only a
    // fallback.
    if (!playerEntity) playerEntity = GetComponent<PlayerBaseEntity>();
    if (!networkController) networkController = GetComponent<PlayerNetworkController>();
    if (!characterController) characterController = GetComponent<Engine::CharacterController>();
}

std::string PlayerConfigurator::SafeCharacter(const std::string& requested) const {
    // The name comes from another client and becomes part of a resource path.
    const bool pathSafe = !requested.empty() && requested.find('/') == std::string::npos &&
                          requested.find('\\') == std::string::npos &&
                          requested.find("..") == std::string::npos;
    // Without a knownCharacter link the path check alone decides. For example, "../Bomber"
    // contains a slash, so it is refused before the link is asked, and the default name is
    // returned.
    if (pathSafe && (!links.knownCharacter || links.knownCharacter(requested))) return requested;
    Engine::Debug::LogWarning("[PlayerConfigurator] unknown character \"" + requested + "\": loading " +
                              kDefaultCharacter);
    return kDefaultCharacter;
}

// Sets bot_, mine_, character_ and skin_, on which the later phases depend. On false some of them
// may already be set, but Start then fails the assembly and they go unused.
bool PlayerConfigurator::ReadSpawnData() {
    auto* view = GetComponent<Realtime::RealtimeView>();
    if (!view || !playerEntity) return false;
    const auto& data = view->InstantiationData();
    try {
        // Empty data means a human player; the size test comes first so that index 0 is not read
        // from an empty list.
        bot_ = !data.empty() && data[kBotFlag].AsBool();
        mine_ = view->IsMine();
        std::string character;
        if (bot_) {
            // Both bot names must be present: with five entries the last index is 4 and the skin
            // is missing, so the read fails; six are enough.
            if (data.size() <= kBotSkin) return false;
            character = data[kBotCharacter].AsString();
            skin_ = data[kBotSkin].AsString();
        } else {
            // A human's character and skin come from the owner's realtime properties, not from the
            // spawn data.
            auto& client = Realtime::RealtimeClient::Of(*gameObject()->world());
            const Realtime::RealtimePlayer* owner = client.Player(view->OwnerActor());
            character = RealtimePlayerProperties::GetCharacter(owner);
            skin_ = RealtimePlayerProperties::GetSkin(owner);
        }
        character_ = SafeCharacter(character);
    } catch (const std::exception& e) {
        // An exception while reading the values becomes an ordinary failed read, so it does not
        // escape from Start.
        Engine::Debug::LogError(std::string("[PlayerConfigurator] malformed spawn data: ") + e.what(), this);
        return false;
    }
    return true;
}

void PlayerConfigurator::Start() {
    // A repeated Start must not restart an assembly that is under way, finished or failed.
    if (phase_ != Phase::NotStarted) return;
    if (!ReadSpawnData()) {
        Fail("no spawn data or entity");
        return;
    }
    if (networkController) networkController->entity = playerEntity.Get();
    // The template is taken up on the next frame: nothing of the entity runs before then.
    phase_ = Phase::Loading;
    Engine::SetUpdateIdle(*this, false);
}

// Its Update only loads: out of the Update pass in any other phase.
void PlayerConfigurator::Update() {
    // Reached on the Update after assembly has succeeded or failed, which then takes the component
    // out of the pass.
    if (phase_ != Phase::Loading) {
        Engine::SetUpdateIdle(*this, true);
        return;
    }
    // On false the phase is already Failed, so the load is not tried again next frame.
    if (!AttachCharacter()) return;
    if (bot_) {
        AssembleBot();
    } else {
        AssemblePlayer();
    }
}

void PlayerConfigurator::Fail(const std::string& why) {
    // Only marks and logs the failure: whatever was instantiated or added before it stays on the
    // object.
    phase_ = Phase::Failed;
    Engine::Debug::LogError("[PlayerConfigurator] " + why + ": player not assembled", this);
}

bool PlayerConfigurator::AttachCharacter() {
    auto& resources = Engine::Resources::Current();
    auto tpl = resources.LoadTemplate(kCharactersPath + character_);
    // A name can pass SafeCharacter and still have no template. Then the default is tried once:
    // "Foo" leads to PlayerCharacters/Foo and next to PlayerCharacters/Bomber. character_ is
    // changed as well, so that Init and Character() report what was really loaded. If the default
    // itself is missing there is no second try.
    if (!tpl && character_ != kDefaultCharacter) {
        character_ = kDefaultCharacter;
        tpl = resources.LoadTemplate(kCharactersPath + character_);
    }
    if (!tpl) {
        Fail("character template \"" + character_ + "\" missing");
        return false;
    }
    // Ownership and the local player mark are set before the character is instantiated, so code
    // run by its creation can already rely on them.
    playerEntity->SetIsMine(mine_);
    if (bot_) gameObject()->SetName("Bot");
    if (!bot_ && mine_) {
        playerEntity->MarkLocalPlayer(true);
        if (links.setLocalPlayer) links.setLocalPlayer(*playerEntity);
    }
    Engine::GameObject* character = resources.Instantiate(*tpl, transform());
    if (!character) {
        Fail("character template \"" + character_ + "\" did not build");
        return false;
    }
    // Cancels any offset, turn or scale stored in the template, so the character sits exactly on
    // the player object.
    character->transform()->SetLocalPosition(glm::vec3(0));
    character->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    character->transform()->SetLocalScale(glm::vec3(1));
    // The view may sit on a child of the template's root. Without one there is nothing to wire, so
    // the assembly fails.
    view_ = character->GetComponentInChildren<PlayerCharacterView>();
    if (!view_) {
        Fail("character \"" + character_ + "\" has no character view");
        return false;
    }
    if (PlayerAnimationController* animation = view_->animationController.Get()) {
        animation->entity = playerEntity.Get();
        // The controller's own animator reference comes first, then a search among its children.
        // If neither gives one, no events receiver is added.
        Animation::Animator* machine = animation->animator
                                           ? animation->animator.Get()
                                           : animation->GetComponentInChildren<Animation::Animator>();
        // The receiver goes on the animator's object, which need not be the controller's.
        if (machine)
            machine->gameObject()->AddComponent<PlayerAnimationEventsReceiver>()->controller = animation;
        // The view's moments are what the entity and its local half listen to.
        PlayerCharacterView* view = view_.Get();
        const auto key = Engine::EventKey::Of(this);
        animation->PreShootMoment.Add(key, [view] { view->PreShootMoment.Raise(); }).Detach();
        animation->ShootMoment.Add(key, [view] { view->ShootMoment.Raise(); }).Detach();
        animation->ShootEnded.Add(key, [view] { view->ShootEnded.Raise(); }).Detach();
        animation->CameraShake.Add(key, [view] { view->CameraShakeMoment.Raise(); }).Detach();
    }
    // The entity gets its view and controllers before the links below run, since those are handed
    // the entity and may look for them there.
    playerEntity->characterView = view_;
    playerEntity->networkController = networkController;
    playerEntity->characterController = characterController;
    if (links.wireCharacter) links.wireCharacter(*playerEntity, *view_, skin_);
    if (links.wireAbilities) links.wireAbilities(*playerEntity);
    return true;
}

// The copy's follower applies the shooter's attacks, bullets and hits and the owner's health; a
// replayed bullet deals no damage here (the shooter's client decides).
PlayerNetworkEntity* PlayerConfigurator::AddNetworkEntity() {
    PlayerBaseEntity& e = *playerEntity;
    auto* follower = gameObject()->AddComponent<PlayerNetworkEntity>();
    follower->controller = networkController;
    follower->entity = &e;
    // The handlers hold a Ref and test it, so a network message applied after the entity is gone
    // does nothing.
    Engine::Ref<PlayerBaseEntity> entity(&e);
    follower->apply.playAttackEffect = [entity](int32_t weaponId) {
        if (BaseWeapon* w = entity ? entity->RegisteredWeapon(weaponId) : nullptr) w->PlayAttackEffect();
    };
    follower->apply.shoot = [entity](int32_t weaponId, glm::vec3 start, glm::vec3 aim) {
        // The cast makes a shot for an unknown weapon id, or for a weapon that does not shoot, a
        // no-op.
        auto* w = dynamic_cast<BaseShootWeapon*>(entity ? entity->RegisteredWeapon(weaponId) : nullptr);
        if (w) w->Shoot(start, aim, nullptr);
    };
    follower->apply.stopBulletOnHit = [](PlayerNetworkController::Bullet bullet, ITargetable* target) {
        if (auto* b = dynamic_cast<BaseBullet*>(bullet)) b->StopOnHit(target);
    };
    follower->apply.setCurrentHealth = [entity](float health) {
        if (entity) entity->SetCurrentHealth(health);
    };
    const auto key = Engine::EventKey::Of(follower);
    Engine::Ref<PlayerNetworkEntity> bindable(follower);
    // Bind waits for the entity's Initialized event, and the handler then removes itself so that
    // it runs once. Both callers therefore add the follower before they call Initialize.
    e.Initialized.Add(key, [bindable, entity, key] {
        if (bindable) bindable->Bind();
        if (entity) entity->Initialized.Remove(key);
    }).Detach();
    return follower;
}

void PlayerConfigurator::AssemblePlayer() {
    PlayerBaseEntity& e = *playerEntity;
    Engine::GameObject* go = gameObject();
    // The owner gets input, targeting and ammo components; a copy gets only the network follower.
    if (mine_) {
        auto* local = go->AddComponent<MyLocalPlayerEntity>();
        local->entity = &e;
        auto* controller = go->AddComponent<PlayerController>();
        controller->entity = &e;
        controller->localEntity = local;
        local->controller = controller;
        // Only the local player has a finder: one on a copy would take the local player for itself.
        auto* finder = go->AddComponent<PlayerTargetFindController>();
        local->targetFinder = finder;
        controller->targetFinder = finder;
        // A multiplier that is already set is kept. It is filled in before Init so the finder has
        // it from the start.
        if (!finder->links.buffMultiplier) finder->links.buffMultiplier = [&e](BuffType t) { return e.BuffMultiplier(t); };
        finder->Init(&e);
        auto* ammo = go->AddComponent<AmmoController>();
        local->ammo = ammo;
        controller->ammo = ammo;
        controller->joystick = links.joystick ? links.joystick() : nullptr;
        // A character without an animation controller gets its attack moments from a plain cycle.
        if (!view_->animationController) go->AddComponent<PlayerAttackCycle>()->entity = &e;
        // The owner's movement collider is on along with the character trigger. A copy below has
        // the trigger alone, with its movement collider off.
        if (characterController) characterController->SetEnabled(true);
        EnableCharacterCollider(view_->characterCollider.Get(), true);
        if (links.setLocalPlayerController) links.setLocalPlayerController(*controller);
    } else {
        AddNetworkEntity();
        EnableCharacterCollider(view_->characterCollider.Get(), true);
        if (characterController) characterController->SetEnabled(false);
    }
    // Init and Initialize come last, when the components and references they may use are in place.
    e.Init(character_);
    e.Initialize();
    phase_ = Phase::Assembled;
}

void PlayerConfigurator::AssembleBot() {
    PlayerBaseEntity& e = *playerEntity;
    Engine::GameObject* go = gameObject();
    // With no link the mode is None, which BotControllerFor turns into the Base controller.
    const GameMode mode = links.currentMode ? links.currentMode() : GameMode::None;
    if (links.addBotController) links.addBotController(BotControllerFor(mode), e);
    auto* ammo = go->AddComponent<AmmoController>();
    if (links.addBotLocalEntity) links.addBotLocalEntity(e, *ammo);
    // The owner's bot fires at its attack moments too: without an animation controller they come
    // from the plain cycle, as for the local player.
    if (mine_ && !view_->animationController) go->AddComponent<PlayerAttackCycle>()->entity = &e;
    if (characterController) characterController->SetEnabled(true);
    // The trigger starts off for each bot, and only the copy's branch below turns it back on. The
    // owner's bot thus ends with movement on and trigger off, a copy with the reverse.
    EnableCharacterCollider(view_->characterCollider.Get(), false);
    PlayerNetworkEntity* follower = AddNetworkEntity();
    if (mine_) {
        // The owner's bot has a follower too, because registerBot takes one, but it is told not to
        // apply remote updates: this client is the one that drives the bot.
        follower->SetApplyRemote(false);
    } else {
        EnableCharacterCollider(view_->characterCollider.Get(), true);
        if (characterController) characterController->SetEnabled(false);
    }
    e.Init(character_);
    e.Initialize();
    phase_ = Phase::Assembled;
    // Registration follows initialisation because it starts the bot on its owner, which needs a
    // finished entity.
    if (links.registerBot) links.registerBot(e, *follower, mine_);
}

}  // namespace Quillory::Match
