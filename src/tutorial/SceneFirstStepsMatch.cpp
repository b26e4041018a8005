/*
 * Carries out the first-steps tutorial's orders on the live match by forwarding them to the
 * scene's singletons, the tag registry and the local player's components. It holds no state of its
 * own: scene objects are looked up again on each call, so a call made before they exist or after
 * they are gone does nothing, or answers false or 0. A damage effect that can't be added is the
 * one failure it logs. The small helpers at the top share the lookups and the buff setup.
 */
#include "tutorial/SceneFirstStepsMatch.h"

#include "abilities/Buff.h"
#include "abilities/BuffsManager.h"
#include "abilities/OneAbillityBRInGameAbilitiesUI.h"
#include "abilities/OneAbillityBRInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "abilities/PlayerAbility.h"
#include "bots/BaseBotAIController.h"
#include "bots/InGameBotsManager.h"
#include "combat/CombatParameterModifiers.h"
#include "combat/CombatParametersEffectsStorage.h"
#include "match/controls/joystick/JoystickInput.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/world/traps/DoorActiveSceneTrap.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "mobs/MobBaseController.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progress/player/MyPlayerInfo.h"
#include "tutorial/CompoundTagBehaviour.h"
#include "tutorial/CompoundTagRegistry.h"
#include "tutorial/FirstStepsTutorialGameModeController.h"
#include "tutorial/FirstStepsTutorialUI.h"
#include "tutorial/JoystickTapHintService.h"
#include "tutorial/TrainerTipsController.h"
#include "tutorial/TutorialColorBlinkOnEnable.h"
#include "tutorial/TutorialGeniusPlayerHandler.h"
#include "tutorial/WrongEnemyTapChecker.h"

namespace Quillory {

namespace {
using Match::PlayerBaseEntity;

PlayerBaseEntity* LocalPlayer() {
    auto* gc = Match::GameController::Instance();
    return gc ? gc->LocalPlayer() : nullptr;
}

// The checker exists only with a match joystick; none is made for the call.
WrongEnemyTapChecker* Checker() { return Match::JoystickInput::Instance() ? JoystickTapHintService::Checker() : nullptr; }

// The buffs go in as non-temporary, whatever the caller set. The loop takes each buff by value
// because the elements of an initializer_list are const and the flag has to be changed. A null
// entity is skipped.
void ApplyBuffs(PlayerBaseEntity* entity, std::initializer_list<Abilities::Buff> buffs) {
    if (!entity) return;
    auto manager = Abilities::BuffsManager::Of(Engine::World::Current());
    for (auto buff : buffs) {
        buff.isTemporary = false;
        manager.ApplyBuff(entity, buff);
    }
}

Abilities::Buff MakeBuff(Abilities::BuffType type, float multiplier, const char* id) {
    Abilities::Buff b;
    b.buffType = type;
    b.multiplier = multiplier;
    b.buffID = id;
    return b;
}

Abilities::PlayerAbilitiesController* AbilitiesOf(PlayerBaseEntity* entity) {
    return entity ? entity->GetComponent<Abilities::PlayerAbilitiesController>() : nullptr;
}
}  // namespace

void SceneFirstStepsMatch::SelectCharacter(const std::string& name) { Player::MyPlayerInfo::SetSelectedCharacter(name); }

bool SceneFirstStepsMatch::HasTargets() const { return Match::InGameTargets::Instance() != nullptr; }

// 0 stands for both no target registry and no mobs; HasTargets() tells the two apart.
int32_t SceneFirstStepsMatch::MobCount() const {
    auto* targets = Match::InGameTargets::Instance();
    return targets ? static_cast<int32_t>(targets->Mobs().size()) : 0;
}

void SceneFirstStepsMatch::ShowTip(const std::string& key) {
    if (auto* tips = TrainerTipsController::Instance()) tips->ShowTip(Localisation::Localization::Get(key));
}

// Uses Existing(), so that hiding a tip doesn't create a banner just to hide it.
void SceneFirstStepsMatch::HideTip() {
    if (auto* tips = TrainerTipsController::Existing()) tips->Hide(false);
}

void SceneFirstStepsMatch::EnableJoystickHint(float delay) {
    if (auto* screen = FirstStepsTutorialUI::Instance()) screen->EnableJoystickHint(delay);
}

void SceneFirstStepsMatch::DisableJoystickHint() {
    if (auto* screen = FirstStepsTutorialUI::Instance()) screen->DisableJoystickHint();
}

void SceneFirstStepsMatch::SetShootingReminder(bool on) {
    if (auto* checker = Checker()) checker->SetChecking(on);
}

void SceneFirstStepsMatch::SetAbilityStepMessage(bool on) {
    if (auto* checker = Checker()) checker->abilityStepMessage = on;
}

void SceneFirstStepsMatch::SetBlinking(bool on) {
    if (auto* blink = TutorialColorBlinkOnEnable::Instance()) blink->SetBlinking(on);
}

void SceneFirstStepsMatch::SetGeniusHandlerEnabled(bool on) {
    if (auto* handler = TutorialGeniusPlayerHandler::Instance()) handler->SetEnabled(on);
}

void SceneFirstStepsMatch::PrepareSecondWave() {
    if (auto* handler = TutorialGeniusPlayerHandler::Instance()) handler->PrepareSecondWave();
}

// Works on ContentObject() of the tagged behaviour; an unknown tag or one without content changes
// nothing.
void SceneFirstStepsMatch::ShowUnique(const std::string& tag, bool on) {
    auto* tagged = CompoundTagRegistry::Instance().GetUnique(tag);
    if (auto* content = tagged ? tagged->ContentObject() : nullptr) content->SetActive(on);
}

void SceneFirstStepsMatch::ShowAll(const std::string& tag, bool on) {
    const auto* all = CompoundTagRegistry::Instance().GetAll(tag);
    if (!all) return;
    // Copied: activating an object may register or drop tags.
    const auto objects = *all;
    for (const auto& tagged : objects)
        if (auto* content = tagged ? tagged->ContentObject() : nullptr) content->SetActive(on);
}

void SceneFirstStepsMatch::DeactivateDoor(const std::string& trap) {
    auto* traps = Match::SceneTrapSystem::Instance();
    // The cast limits this to door traps: an unknown name or a trap of another type gives null and
    // nothing is deactivated.
    if (auto* door = traps ? dynamic_cast<Match::DoorActiveSceneTrap*>(traps->GetTrap(trap)) : nullptr) door->Deactivate();
}

// The index is a position in the current mob list. With 3 mobs, 0 to 2 are accepted; -1 and 3 are
// ignored. Negative values need their own test, because -1 would pass the upper bound and then
// turn into a huge size_t.
void SceneFirstStepsMatch::ActivateMob(int32_t index) {
    auto* targets = Match::InGameTargets::Instance();
    if (!targets || index < 0) return;
    const auto mobs = targets->Mobs();
    if (index >= static_cast<int32_t>(mobs.size())) return;
    if (auto* mob = dynamic_cast<Mobs::MobBaseController*>(mobs[static_cast<size_t>(index)])) mob->gameObject()->SetActive(true);
}

// Both buffs stay on the player, since ApplyBuffs marks them as non-temporary; nothing in this
// class removes them.
void SceneFirstStepsMatch::ApplyPlayerDebuffs() {
    using Abilities::BuffType;
    ApplyBuffs(LocalPlayer(), {MakeBuff(BuffType::FireRate, 0.9f, "tutorial_firerate_debuff"),
                               MakeBuff(BuffType::Damage, 0.9969789f, "tutorial_damage_debuff")});
}

bool SceneFirstStepsMatch::LocalPlayerHasTarget() const {
    auto* me = LocalPlayer();
    return me && me->CurrentTarget();
}

void SceneFirstStepsMatch::FocusCameraOnTrainer() {
    if (auto* mode = FirstStepsTutorialGameModeController::Current()) mode->FocusCameraOnTrainer();
}

void SceneFirstStepsMatch::HealLocalPlayer(float amount) {
    if (auto* me = LocalPlayer()) me->Heal(amount);
}

bool SceneFirstStepsMatch::IsAbilityActive() const {
    auto* abilities = AbilitiesOf(LocalPlayer());
    auto* ability = abilities ? abilities->MainAbility() : nullptr;
    return ability && ability->IsActive();
}

// Three independent parts: the charge, the ability UI and the finger hints. Each is tried on its
// own, so a missing receiver doesn't stop the container and the objects tagged
// tutorial_ability_finger from being switched on.
void SceneFirstStepsMatch::GrantAbility() {
    auto* abilities = AbilitiesOf(LocalPlayer());
    if (auto* receiver = abilities ? dynamic_cast<AbilitySystem::OneAbillityBRInGameAbiltiesReceiving*>(abilities->Receiver()) : nullptr)
        receiver->AddCharge(999999, AbilitySystem::ChargeReason::Passive);
    if (auto* ui = AbilitySystem::UI::OneAbillityBRInGameAbilitiesUI::Instance()) ui->SetChooseContainerActive(true);
    ShowAll("tutorial_ability_finger", true);
}

void SceneFirstStepsMatch::AddAbilityDamageEffect() {
    auto* me = LocalPlayer();
    auto* storage = CombatConstructionSystem::CombatParametersEffectsStorage::Instance();
    const auto* effect = storage ? storage->Get(kAbilityDamageEffect) : nullptr;
    auto* modifiers = me ? me->ParameterModifiers() : nullptr;
    // Either side can be missing: the effect when the storage or its entry is absent, the
    // modifiers when there is no local player. One message serves both cases, so look at the
    // player as well as the effect's data when it appears.
    if (!effect || !modifiers) {
        Engine::Debug::LogError(std::string("[Tutorial] no parameter effect \"") + kAbilityDamageEffect + "\" for the local player");
        return;
    }
    modifiers->AddEffect(effect, 0.9f, -1.0f, -1);
}

bool SceneFirstStepsMatch::AnyBotHurt() const {
    auto* targets = Match::InGameTargets::Instance();
    if (!targets) return false;
    for (Match::IRegisteredPlayer* p : targets->PlayersList()) {
        auto* e = dynamic_cast<PlayerBaseEntity*>(p);
        // Strictly below the maximum, so a bot at 99 of 100 counts and one at 100 of 100 doesn't.
        // The cast passes over list members that aren't a PlayerBaseEntity, and IsBot() leaves out
        // the human players.
        if (e && e->IsBot() && e->CurrentHealth() < e->MaxHealth()) return true;
    }
    return false;
}

void SceneFirstStepsMatch::ActivateWeakenedBots() {
    auto* manager = BotAI::InGameBotsManager::Instance();
    if (!manager) return;
    using Abilities::BuffType;
    // Copied: activating a bot may change the list.
    const auto bots = manager->Bots();
    for (const auto& [id, bot] : bots) {
        if (!bot) continue;
        bot->ActivateBot();
        // Each bot gets three buffs under different ids. Entity() is read after ActivateBot(), so
        // an entity that appears only during activation is still covered, and a null one is
        // skipped by ApplyBuffs.
        ApplyBuffs(bot->Entity(), {MakeBuff(BuffType::Damage, 0.5f, "trainer_debuff"),
                                   MakeBuff(BuffType::BulletSpeed, 0.6f, "trainer_debuff2"),
                                   MakeBuff(BuffType::FireRate, 0.4f, "trainer_debuff3")});
    }
}

}  // namespace Quillory
