/*
 * Joins the game modes to the rest of the match: it registers the mode components, binds the mode
 * services to a world and fills the callback tables of the match, ability, analytics and room
 * classes. Wire binds the services first and then runs four wiring steps, which store lambdas and
 * event handlers for later use. Lambdas that need a controller look it up at call time, so the
 * wiring can run before a match exists, and they fall back to null, false or 0 when there is none.
 * Handlers bound to one player hold Engine::Ref handles and are added per player, when the
 * configurator calls WireAbilities.
 */
#include "modes/PlayerAbilitiesService.h"
#include "modes/ModesModule.h"

#include <memory>

#include "modes/BattleRoyaleModeServices.h"
#include "modes/BotAbilitiesService.h"
#include "modes/MatchModeDriver.h"
#include "modes/MatchModeState.h"
#include "match/scene/IMatchSession.h"

#include <array>
#include "abilities/AbilitiesManager.h"
#include "abilities/BaseInGameAbilitiesUI.h"
#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "abilities/BattleRoyaleInGameAbilitiesUI.h"
#include "abilities/GadgetChargesCountUI.h"
#include "abilities/InGameActivateAbilityButton.h"
#include "abilities/OneAbillityBRInGameAbilitiesUI.h"
#include "abilities/OneAbillityBRInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "combat/CombatExecution.h"
#include "core/settings/Settings.h"
#include "core/sounds/InGameInterfaceSoundsController.h"
#include "core/sounds/SoundTriggers.h"
#include "platform/engine/Transform.h"
#include "progress/config/InGameAbilitiesConfig.h"
#include "progress/config/AbilityParametersTable.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/AbilityItem.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/room/BadConnectionControllerUI.h"
#include "platform/engine/Debug.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/config/AbilitiesBelongingToCatsConfig.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include "core/scene/SceneLoader.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/world/SpawnSystemController.h"
#include "match/world/WorldController.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "match/world/volumes/StartGameDamageBotCollider.h"
#include "matchbase/InGameTargets.h"
#include "modes/ModeTokensRewardsConfig.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/SceneManager.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressSyncManager.h"

#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"

#include "core/platform/TapticImpacter.h"
#include "core/pools/PoolManager.h"
#include "core/settings/Defs.h"
#include "core/tools/RandomSource.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/BattleRoyaleAreaDamageController.h"
#include "match/world/pickables/AbilityPickableItem.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "matchbase/BattleRoyaleZone.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

#include "modes/BaseGameModeCondition.h"
#include "modes/BaseGameModeController.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GameModeConditionsController.h"
#include "modes/GemsGrabGameModeController.h"
#include "modes/GameModeHealthRegeneration.h"
#include "modes/LogicGMCondition.h"
#include "modes/TimerGMCondition.h"

namespace Quillory::Modes {

// Each class registers itself through its own static Register. Nothing here reads a world or a
// service, so the call does not depend on Wire having run.
void ModesModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    BaseGameModeController::Register(registry);
    BattleRoyaleGameModeController::Register(registry);
    GemsGrabGameModeController::Register(registry);
    BaseGameModeCondition::Register(registry);
    TimerGMCondition::Register(registry);
    LogicGMCondition::Register(registry);
    GameModeConditionsController::Register(registry);
    GameModeHealthRegeneration::Register(registry);
}

namespace {

// The match's mode, as the match session answers it.
Match::GameMode MatchMode() {
    // Asks the world that is current at the time of the call, so a stored pointer to this function
    // follows a change of world. It needs an IMatchSession service bound there.
    return Engine::Services::Of(Engine::World::Current()).Get<Match::IMatchSession>().CurrentMode();
}

using Quillory::Modes::BattleRoyaleGameModeController;
using Quillory::Modes::GlobalGameModeInfo;

// Subscribes once to the shared AnyPicked event instead of to each mode controller, so the handler
// itself has to find out whether a battle-royale mode is running.
void WireBattleRoyaleMode() {
    // Every pickable picked in the match reaches the mode while it follows the players' events.
    Quillory::Match::PickableManager::S().AnyPicked.Add(
        [](Quillory::Match::PickableItem* item, Quillory::Match::PlayerBaseEntity* picker) {
            // The instance is looked up on each pick. It is null outside battle royale, and the
            // pick is then dropped, as it is while the mode does not follow player events.
            auto* mode = BattleRoyaleGameModeController::BrInstance();
            if (!mode || !item || !mode->ArePlayerEventsSubscribed()) return;
            // Rarity is read from ability pickables only. An item of another class makes the cast
            // null and is reported with rarity 0, so pickableType has to tell the kinds apart.
            const auto* ability = dynamic_cast<Quillory::Match::AbilityPickableItem*>(item);
            mode->OnPickableCollected(item->pickableType, ability ? static_cast<int32_t>(ability->rarity) : 0, picker);
        }).Detach();
}

}  // namespace

namespace {

using Quillory::Match::GameController;
using Quillory::Match::GameMode;

namespace {
// Answers false when no mode controller exists, so the zone and the area strikes, which share this
// function, see no round in progress between matches.
bool RoundInProgress() {
    const auto* mode = Quillory::Modes::BaseGameModeController::Instance();
    return mode && mode->currentGameState == Quillory::Modes::CurrentGameState::RoundInProgress;
}
}  // namespace

// Fills the links through which the world objects (zone, area strikes, traps, bot zone) ask about
// the match. Fields are set one by one on shared defaults, so links set elsewhere on the same
// tables are kept.
void WireMatchWorld() {
    auto& zone = Quillory::Match::BattleRoyaleZone::S().defaults;
    zone.isOfflineMode = [] {
        const auto* gc = GameController::Instance();
        return gc && gc->isOfflineMode;
    };
    zone.currentMode = &MatchMode;
    zone.roundInProgress = &RoundInProgress;
    // The zone knows players only as IRegisteredPlayer. An object that is not a PlayerBaseEntity
    // fails the cast and counts as not local.
    zone.isLocalPlayer = [](const Quillory::Match::IRegisteredPlayer& player) {
        const auto* entity = dynamic_cast<const Quillory::Match::PlayerBaseEntity*>(&player);
        return entity && entity->IsLocalPlayer();
    };
    // The zone warning of the battle-royale display and the training arrow are not built yet:
    // their links stay unset and the zone shows nothing through them.

    auto& strikes = Quillory::Match::BattleRoyaleAreaDamageController::S().defaults;
    // Copies the link the zone holds at this moment, so zone.currentMode must already be set.
    // Moving this line above that assignment would give the strikes whatever the zone held before.
    strikes.currentMode = zone.currentMode;
    strikes.roundInProgress = &RoundInProgress;
    // Counts ranked battles only, unlike matchesCount and the ability interface's battlesCount
    // below, which read the total of all battles.
    strikes.battlesCount = [] {
        return Quillory::Match::PlayerStatistics::Get(Quillory::Match::PlayerStatistics::RankedBattles);
    };
    strikes.localPlayer = []() -> Quillory::Match::IRegisteredPlayer* {
        const auto* gc = GameController::Instance();
        return gc ? gc->LocalPlayer() : nullptr;
    };

    // The mode starts the scene's traps with the match, on every client.
    Quillory::Modes::BaseGameModeController::S().defaults.startTraps = [] {
        // A scene without a trap system has no instance, and the call then does nothing.
        if (auto* s = Quillory::Match::SceneTrapSystem::Instance()) s->StartTraps();
    };
    // The start-of-match bot zone hears the current mode's match start; the local player deals it.
    using Quillory::Match::StartGameDamageBotCollider;
    auto& botZone = StartGameDamageBotCollider::S().defaults;
    // The result tells the collider whether it was subscribed: false means no mode controller
    // exists yet and no handler was added.
    botZone.subscribeMatchStarted = [](StartGameDamageBotCollider& c) {
        auto* mode = Quillory::Modes::BaseGameModeController::Instance();
        if (!mode) return false;
        // The handler keeps a Ref instead of the plain pointer and tests it when the event fires,
        // because the collider can be gone by the time the match starts.
        Engine::Ref<StartGameDamageBotCollider> ref(&c);
        mode->MatchStarted.Add(Engine::EventKey::Of(&c), [ref] {
            if (auto* z = ref.Get()) z->OnMatchStarted();
        }).Detach();
        return true;
    };
    // Removes by the same key, made from the collider, that the subscription used. If the mode
    // controller is already gone, there is no event left to remove from.
    botZone.unsubscribeMatchStarted = [](StartGameDamageBotCollider& c) {
        if (auto* mode = Quillory::Modes::BaseGameModeController::Instance()) {
            mode->MatchStarted.Remove(Engine::EventKey::Of(&c));
        }
    };
    botZone.localPlayer = []() -> CombatConstructionSystem::IDamageDealer* {
        const auto* gc = GameController::Instance();
        return gc ? gc->LocalPlayer() : nullptr;
    };
}

}  // namespace

namespace {

using Quillory::Match::GameController;
using Quillory::Match::SpawnSystemController;
using Quillory::Match::WorldController;
using Quillory::Modes::BaseGameModeController;
using Quillory::Modes::GlobalGameModeInfo;

namespace {

// The analytics' mode name and map of the current selection.
std::pair<std::string, std::string> ModeSelection() {
    // The selection is fetched once, so the name and the map come from the same one. With no
    // selection both strings are empty.
    const auto s = GlobalGameModeInfo::Selection();
    return {s ? Quillory::Match::GameModeName(s->GameMode) : std::string(), s ? s->Map : std::string()};
}

}  // namespace

// Supplies the mode controller, the room connection, analytics, the world and the spawn system
// with the current mode selection and with each other's data, so that these classes need not call
// one another directly.
void WireGameModes() {
    // Stores an address, not a copy, so the scene loader sees later changes of the selection
    // through this pointer.
    Core::SceneLoader::Hooks().selections = &GlobalGameModeInfo::Current();
    // The lobby's own choice applies again in the lobby (the lobby controller's creation clears
    // the common selection; the lobby has no controller object yet, so its loading does).
    Core::SceneLoader::Hooks().lobbyLoading.Add([] { GlobalGameModeInfo::SetCommonSelection(nullptr); }).Detach();
    Quillory::RemoteConfigs::SetValueType<Quillory::Modes::ModeTokensRewardsConfig>(
        Quillory::RemoteConfigs::Row::BattleRewardTokens);

    // The room plugin's parameters come from the whole selection, its extra option included.
    Quillory::Match::PhotonConnectionManager::S().links.modeSelection = [] {
        // Without a selection the struct goes back with its default values, so the caller gets an
        // answer either way.
        Quillory::Match::PhotonConnectionManager::ModeSelection m;
        if (const auto s = GlobalGameModeInfo::Selection()) {
            m.gameMode = static_cast<int32_t>(s->GameMode);
            m.map = s->Map;
            m.additionalOption = s->AdditionalGameModeOption;
            m.teamSize = s->TeamSize;
        }
        return m;
    };

    // The room's mode is remembered with the room, and a rejoin into a gem-grab match restores it.
    Quillory::Match::PhotonConnectionManager::S().links.currentModeInfo = []() -> std::optional<std::string> {
        // The text is the whole GameModeSlotInfo as JSON, the form that setGemsGrabSelection
        // parses below. A change to its JSON conversion must keep both directions in step. No
        // selection gives nullopt, not an empty text.
        const auto s = GlobalGameModeInfo::Selection();
        if (!s) return std::nullopt;
        return Engine::Json(*s).dump();
    };
    Quillory::Match::PhotonConnectionManager::S().links.setGemsGrabSelection = [](const std::string& text) {
        // Both the parsing and the conversion to GameModeSlotInfo can throw. The selection is set
        // only after both succeed, so unreadable text is logged and leaves the earlier selection
        // as it was.
        try {
            const auto info = Engine::JsonText::Parse<Engine::Json>(text).get<Quillory::Modes::GameModeSlotInfo>();
            GlobalGameModeInfo::SetGemsGrabSelection(std::make_shared<const Quillory::Modes::GameModeSlotInfo>(info));
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("[PhotonConnectionManager] stored mode information unreadable: ") + e.what());
        }
    };

    // These are the same defaults that received startTraps in WireMatchWorld. Assigning single
    // fields keeps that link, while replacing the whole struct would drop it.
    auto& mode = BaseGameModeController::S().defaults;
    // The signal goes to the GameController that exists at that moment. If there is none it is
    // dropped, not kept for later.
    mode.matchMayStart = [] {
        if (auto* c = GameController::Instance()) c->SetReadyToStart();
    };
    mode.localPlayerId = [] { return Quillory::MyPlayerInfo::PlayerId(); };
    mode.beginBatch = [](Quillory::ProgressOperation op) { Quillory::ProgressSyncManager::Instance().BeginChanges(op); };
    mode.endBatch = [] { Quillory::ProgressSyncManager::Instance().EndChanges(); };
    mode.matchesCount = [] {
        return Quillory::Match::PlayerStatistics::Get(Quillory::Match::PlayerStatistics::AllBattles);
    };
    mode.activeSceneName = [] { return Engine::SceneManager::Current().GetActiveScene().name; };
    using Quillory::Analytics::AnalyticsEvents;
    using Quillory::Analytics::InhouseAnalytics;
    mode.sendEvent10 = [](int32_t number, const std::string& text1, const std::string& text2) {
        AnalyticsEvents::SendEvent10(InhouseAnalytics::Instance(), number, text1, text2);
    };
    mode.sendMatchStarted = [] { AnalyticsEvents::SendMatchStart(InhouseAnalytics::Instance(), {}); };
    mode.sendMatchDuration = [](int32_t seconds) { AnalyticsEvents::SendMatchEnd(InhouseAnalytics::Instance(), seconds); };
    // The catalogue's mode text and match averages come from the selection and the mode controller.
    auto& events = AnalyticsEvents::GetHooks();
    events.modeSelection = [] { return ModeSelection(); };
    events.matchCounters = []() -> std::optional<AnalyticsEvents::MatchCounters> {
        const auto* m = BaseGameModeController::Instance();
        // No mode controller gives nullopt, which differs from a controller that has no samples
        // yet: that one yields counters of -1.
        if (!m) return std::nullopt;
        // Marks a counter without samples as -1, so it cannot be mistaken for a measured 0. With
        // no ping samples both ping values are -1, and after one sample of 40 both are 40. The
        // value v is computed before the count is tested, so the counter's methods are also called
        // on an empty counter.
        const auto orNone = [](const Core::AverageCounter& c, float v) { return c.Count() == 0 ? -1.0f : v; };
        // The fields are filled by position, so the order must match MatchCounters. Ping sends its
        // maximum and frame rate its minimum, because a high ping and a low frame rate are the bad
        // ends.
        return AnalyticsEvents::MatchCounters{orNone(m->PingAverage, m->PingAverage.Average()),
                                              orNone(m->PingAverage, m->PingAverage.Max()),
                                              orNone(m->FrameRateAverage, m->FrameRateAverage.Average()),
                                              orNone(m->FrameRateAverage, m->FrameRateAverage.Min())};
    };
    // The team is read from the realtime client's player properties and not from the player
    // entity, so it can be answered before the entity has spawned.
    mode.localTeam = [] {
        const auto& client = Realtime::RealtimeClient::Instance();
        return Quillory::Match::RealtimePlayerProperties::GetTeam(client.LocalPlayer());
    };
    mode.localPlayer = []() -> Quillory::Match::PlayerBaseEntity* {
        auto* c = GameController::Instance();
        return c ? c->LocalPlayer() : nullptr;
    };
    // Answers false both for an unknown id and while no target registry exists.
    mode.isRegisteredPlayer = [](const std::string& id) {
        const auto* targets = Quillory::Match::InGameTargets::Instance();
        return targets && targets->GetPlayerById(id) != nullptr;
    };

    auto& world = WorldController::S().defaults;
    // Side 0 stands in while no mode controller exists.
    world.cameraSide = [] {
        auto* m = BaseGameModeController::Instance();
        return m ? m->CameraSide() : 0;
    };
    // The event lives in the class's shared state and not in an instance, so the world can
    // subscribe before any mode controller has been created.
    world.modeCreatedEvent = [] { return &BaseGameModeController::S().Created; };

    auto& spawn = SpawnSystemController::S().defaults;
    spawn.currentMode = [] { return GlobalGameModeInfo::CurrentGameMode(); };
    spawn.randomIndex = [](int32_t count) { return Core::RandomSource::Shared().Next(count); };
}

}  // namespace

namespace {

namespace {

using Quillory::Abilities::AbilityKeyWithAnimation;
using Quillory::Abilities::PlayerAbilitiesController;
using Quillory::Abilities::PlayerAbility;
using Quillory::Match::PlayerAnimationController;
using Quillory::Match::PlayerBaseEntity;

// The cat whose tutorial ability is the cone shot.
constexpr int32_t kTutorialConeCat = 9002;

// The override clip an ability animation key replaces is named after the key.
constexpr std::array<const char*, 8> kAnimationKeyNames = {
    "AbilityIdleUpLayer", "AbilityShootUpLayer",   "AbilityTurnLeftUpLayer", "AbilityTurnRightUpLayer",
    "AbilityWalkUpLayer", "AbilityPreWalkUpLayer", "AbilityActivateUpLayer", "AbilityDeactivateUpLayer"};

// Takes a snapshot of the flags, so the animation side holds no pointer to the ability. The copy
// does not follow later changes and has to be taken again after each one. A flag added to the
// animation's Ability struct must be copied here as well.
PlayerAnimationController::Ability FlagsOf(const PlayerAbility& a) {
    PlayerAnimationController::Ability f;
    f.active = a.IsActive();
    f.lockInIdleState = a.lockInIdleState;
    f.haveActivateAbilityAnimation = a.haveActivateAbilityAnimation;
    f.haveDeactivateAbilityAnimation = a.haveDeactivateAbilityAnimation;
    f.blockShootWithActiveAbility = a.blockShootWithActiveAbility;
    return f;
}

// An unknown id, or the id of an item that is not an ability, gives an empty name and no error.
std::string AbilityItemName(int32_t id) {
    const auto key = Quillory::ItemCatalog::Instance().GetItemKey(id);
    return key && key->Type == Quillory::ItemType::Ability ? key->Name : std::string();
}

// A bot takes the default (first) ability of every level of its cat, in the table's order.
// The local player's selected cat's equipped abilities, repaired to the defaults when they do
// not fit the abilities table.
std::vector<int32_t> LocalPlayerAbilityIds() {
    // With no selected cat the list is empty, and the player information filled from it then
    // carries no abilities.
    auto cat = Quillory::Player::MyPlayerInfo::SelectedCatItem();
    return cat ? Quillory::AbilitiesManager::GetEquippedAbilityList(cat->Id()) : std::vector<int32_t>{};
}

// The mode is tested first, so the realtime client and the catalogue are consulted only in the
// tutorial. The cat comes from the character in the local player's realtime properties, not from
// the cat selected in the inventory.
bool TutorialCone(Quillory::Match::GameMode mode) {
    if (mode != Quillory::Match::GameMode::FirstStepsTutorial) return false;
    auto& client = Realtime::RealtimeClient::Of(Engine::World::Current());
    const std::string cat = Quillory::Match::RealtimePlayerProperties::GetCharacter(client.LocalPlayer());
    return Quillory::ItemCatalog::Instance().GetId(Quillory::ItemType::Cat, cat) == kTutorialConeCat;
}

// Links the two controllers both ways: the animation asks for ability flags, and the abilities
// push clips and lock releases. The character view and its animation controller must exist by now,
// as nothing here tries again later.
void WireAnimation(PlayerBaseEntity& e, PlayerAbilitiesController& c) {
    PlayerAnimationController* animation = e.characterView ? e.characterView->animationController.Get() : nullptr;
    if (!animation) return;
    Engine::Ref<PlayerAbilitiesController> ctrl(&c);
    Engine::Ref<PlayerAnimationController> anim(animation);
    // No main ability gives nullopt, which is distinct from an ability that exists but is idle:
    // that one comes back with active set to false.
    animation->links.currentAbility = [ctrl]() -> std::optional<PlayerAnimationController::Ability> {
        const PlayerAbility* main = ctrl ? ctrl->MainAbility() : nullptr;
        if (!main) return std::nullopt;
        return FlagsOf(*main);
    };
    animation->links.abilityByName =
        [ctrl](const std::string& name) -> std::optional<PlayerAnimationController::Ability> {
        const PlayerAbility* a = ctrl ? ctrl->Find(name) : nullptr;
        if (!a) return std::nullopt;
        return FlagsOf(*a);
    };
    c.links.releaseIdleLock = [anim] {
        if (anim) anim->ReleaseIdleLock();
    };
    c.links.applyAnimations = [anim](const std::vector<AbilityKeyWithAnimation>& list) {
        if (!anim) return;
        for (const auto& entry : list) {
            // The key is an index into kAnimationKeyNames, so the table's order must match the key
            // values. Key 2 replaces the clip named AbilityTurnLeftUpLayer, while -1 or 8 lies
            // outside the eight names and only that entry is skipped.
            if (entry.key < 0 || static_cast<size_t>(entry.key) >= kAnimationKeyNames.size()) continue;
            anim->ApplyAbilityAnimations(kAnimationKeyNames[static_cast<size_t>(entry.key)],
                                         {entry.animationClip});
        }
    };
    // A copy's animation follows the state its owner sends; the owner's follows its controller.
    if (!e.IsMine()) return;
    // The key is made from the animation controller, which keeps these handlers apart from the
    // network handlers that WireAbilities adds to the same two events under the ability
    // controller's key.
    const auto key = Engine::EventKey::Of(animation);
    // The event carries only a name. The ability is looked up when the event fires, so the flags
    // passed on show its state at that moment.
    c.AbilityActivated.Add(key, [ctrl, anim](const std::string& name) {
        const PlayerAbility* a = ctrl ? ctrl->Find(name) : nullptr;
        if (anim && a) anim->OnAbilityActivated(FlagsOf(*a));
    }).Detach();
    c.AbilityDeactivated.Add(key, [ctrl, anim](const std::string& name) {
        const PlayerAbility* a = ctrl ? ctrl->Find(name) : nullptr;
        if (anim && a) anim->OnAbilityDeactivated(FlagsOf(*a));
    }).Detach();
}

// Runs per player entity, through the configurator's wireAbilities link. It sets the owner and the
// links before it subscribes to events, so no handler added here can run on a controller without
// its owner.
void WireAbilities(PlayerBaseEntity& e) {
    // The player template carries the controller; a template without one plays without abilities.
    auto* c = e.GetComponent<PlayerAbilitiesController>();
    if (!c) {
        Engine::Debug::LogError("[PlayerAbilitiesController] the player's template has no abilities controller", &e);
        return;
    }
    c->owner = &e;
    Engine::Ref<PlayerBaseEntity> entity(&e);
    Engine::Ref<PlayerAbilitiesController> ctrl(c);
    // The links hold Refs, since the controller may ask after its owner is gone. The state
    // questions then answer false and the base damage is 0.
    c->links.ownerCombatBanned = [entity] { return entity && entity->IsCombatBanned(); };
    c->links.ownerDead = [entity] { return entity && entity->IsKilled(); };
    c->links.ownerIsLocalPlayer = [entity] { return entity && entity->IsLocalPlayer(); };
    c->links.ownerStunned = [entity] { return entity && entity->IsStunned(); };
    c->links.ownerBaseDamage = [entity] { return entity ? entity->BaseDamage() : 0.0f; };
    // The IsMine test lets only the owning client send the reveal, so the copies of this player on
    // other clients do not repeat it.
    c->links.revealOwner = [entity] {
        auto* net = entity ? entity->networkController.Get() : nullptr;
        if (net && entity->IsMine()) net->SendRevealFromGrass();
    };
    c->links.ownerScaleTarget = [entity](bool onlyVisual) -> Engine::Transform* {
        // The character view is the owner's visual object.
        if (!entity) return nullptr;
        // With onlyVisual the scaling touches the view and not the entity's own transform. An
        // entity without a view falls back to the whole entity.
        if (onlyVisual && entity->characterView) return entity->characterView->transform();
        return entity->transform();
    };
    c->links.setOwnerIgnoresObstacles = [entity](bool on) {
        if (entity) entity->SetIgnoreObstacles(on);
    };
    // An entity without a PlayerController has no ammunition to set up, and the call passes
    // without effect.
    c->links.reapplyAmmo = [entity](bool keepFill) {
        auto* pc = entity ? entity->GetComponent<Quillory::Match::PlayerController>() : nullptr;
        if (pc) pc->SetupAmmo(keepFill);
    };
    const auto key = Engine::EventKey::Of(c);
    e.Killed.Add(key, [ctrl](const std::string& killer) {
        if (ctrl) ctrl->NotifyOwnerKilled(killer);
    }).Detach();
    if (Quillory::Match::PlayerNetworkController* net = e.networkController.Get()) {
        // Received activations are applied on any entity with a network controller, but the
        // sending handlers below go only on the player's own entity. A copy that applies a
        // received state therefore does not send it out again.
        net->AbilityActivationReceived.Add(key, [ctrl](const std::string& name, bool on) {
            if (ctrl) ctrl->SetAbilityState(name, on);
        }).Detach();
        if (e.IsMine()) {
            Engine::Ref<Quillory::Match::PlayerNetworkController> sender(net);
            c->AbilityActivated.Add(key, [sender](const std::string& name) {
                if (sender) sender->OnAbilityToggled(name, true);
            }).Detach();
            c->AbilityDeactivated.Add(key, [sender](const std::string& name) {
                if (sender) sender->OnAbilityToggled(name, false);
            }).Detach();
        }
    }
    WireAnimation(e, *c);
}


// Null in gives null out, and an entity without the component gives null too, so callers can pass
// on an unchecked player.
PlayerAbilitiesController* ControllerOf(PlayerBaseEntity* e) {
    return e ? e->GetComponent<PlayerAbilitiesController>() : nullptr;
}

// What the ability receivers, the interface and the button read of the match.
void WireAbilityInterface() {
    using Quillory::Abilities::BaseInGameAbilitiesUI;
    using Quillory::Abilities::BaseInGameAbiltiesReceiving;
    using Quillory::Abilities::InGameActivateAbilityButton;
    using Quillory::AbilitySystem::OneAbillityBRInGameAbiltiesReceiving;
    using Quillory::AbilitySystem::UI::OneAbillityBRInGameAbilitiesUI;
    using Quillory::Match::GameController;
    using Quillory::Match::GameMode;

    // The table is fetched on each lookup, so a newly loaded configuration is used from then on.
    // Without a table the result is false and v is left untouched.
    Quillory::Abilities::AbilityParameter::S().lookup = [](const std::string& ability, int32_t index, float& v) {
        const auto* table = Quillory::RemoteConfigs::AbilitiesParameters<Quillory::AbilityParametersTable>();
        return table && table->TryGet(ability, index, v);
    };
    // Deactivation stops the ability's combat executions, except the excluded ones.
    Quillory::Abilities::PlayerAbility::S().resetExecutions = [](PlayerAbility& a) {
        for (auto* ex : a.gameObject()->GetComponentsInChildren<CombatConstructionSystem::CombatExecution>(true)) {
            bool excluded = false;
            // Exclusion goes by object identity. A reference whose target is gone is null and
            // matches no execution, and an empty list stops them all.
            for (const auto& ref : a.excludedExecutions) excluded = excluded || ref.Get() == ex;
            if (!excluded) ex->Stop();
        }
    };

    auto& r = BaseInGameAbiltiesReceiving::S();
    // The event belongs to the shared state, so receivers can subscribe before a GameController
    // exists.
    r.matchStartedEvent = [] { return &GameController::S().matchStarted; };
    r.matchStarted = [] {
        const auto* gc = GameController::Instance();
        return gc && gc->IsMatchStarted();
    };
    // A missing table, ability or value name each gives 0, so the caller cannot tell an absent
    // entry from one configured as 0.
    r.abilityValue = [](const std::string& ability, const std::string& value) -> int32_t {
        const auto* table = Quillory::RemoteConfigs::AbilitiesInfo<Quillory::InGameAbilitiesConfig>();
        const auto* row = table ? table->Find(ability) : nullptr;
        if (!row) return 0;
        const auto it = row->find(value);
        return it == row->end() ? 0 : it->second;
    };
    // The team is written only when the result is true. On false the caller's variable keeps its
    // old value.
    r.localPlayerTeam = [](int32_t& team) {
        auto* gc = GameController::Instance();
        PlayerBaseEntity* me = gc ? gc->LocalPlayer() : nullptr;
        if (!me) return false;
        team = me->CurrentTeam();
        return true;
    };
    // The pickup receivers count the three-button battle-royale interface's buttons.
    r.buttonKeys = [](std::vector<std::string>& keys) {
        const auto* ui = Quillory::Abilities::BattleRoyaleInGameAbilitiesUI::Instance();
        if (!ui) return false;
        // Names are appended, not replaced, so keys already in the list stay. False means that the
        // interface does not exist, and the list is then unchanged.
        for (const auto& [name, index] : ui->ButtonsById()) keys.push_back(name);
        return true;
    };
    // Mob damage and ability pickables reach AnyMobDamagedBy and AnyAbilityPicked once the mobs
    // and the pickables are built.
    auto& entities = PlayerBaseEntity::S();
    // One key, made from the receivers' shared state, serves all the player events below. Each
    // event gets one handler under it, so they do not clash.
    const auto key = Engine::EventKey::Of(&r);
    // Only the dealer is passed on, without the victim or the amount. The kill handler below does
    // the reverse: it passes the victim and drops the killer. Both capture r by reference, so it
    // must outlive the subscriptions.
    entities.AnyPlayerDamaged.Add(key, [&r](PlayerBaseEntity*, float, CombatConstructionSystem::IDamageDealer* dealer) {
        r.AnyPlayerDamagedBy.Raise(dealer);
    }).Detach();
    entities.AnyPlayerKilled.Add(key, [&r](PlayerBaseEntity* e, CombatConstructionSystem::IDamageDealer*) {
        r.AnyPlayerKilled.Raise(e);
    }).Detach();
    entities.AnyPlayerRespawned.Add(key, [&r](PlayerBaseEntity* e) { r.AnyPlayerRespawned.Raise(e); }).Detach();
    // The match interface sounds follow the local player's charge.
    OneAbillityBRInGameAbiltiesReceiving::S().ChargeChanged.Add(
        key, [](int32_t charge, int32_t maxCharge, Quillory::AbilitySystem::ChargeReason reason) {
            // The reason is carried over by its number, so ChargeReason and UltimatePointsReason
            // must keep the same values in step. Adding or reordering a reason in one of them
            // alone would report the wrong one.
            Core::SoundTriggers::Get().ultimatePointsChanged.Raise(
                static_cast<float>(charge), static_cast<float>(maxCharge),
                static_cast<Core::UltimatePointsReason>(static_cast<int32_t>(reason)));
        }).Detach();

    auto& ui = BaseInGameAbilitiesUI::S();
    // A spawned player whose template has no abilities controller is still announced, with a null
    // controller, so listeners have to accept null.
    entities.AnyPlayerSpawned.Add(key, [&ui](PlayerBaseEntity* e) {
        if (e) ui.AnyPlayerSpawned.Raise(ControllerOf(e), e->IsLocalPlayer());
    }).Detach();
    ui.localPlayerCombatBanned = [] {
        auto* gc = GameController::Instance();
        PlayerBaseEntity* me = gc ? gc->LocalPlayer() : nullptr;
        return me && me->IsCombatBanned();
    };
    ui.playUnreadySound = [] {
        if (auto* sounds = Core::InGameInterfaceSoundsController::Instance()) sounds->PlayUnreadyUltimate();
    };
    // The pair holds the normal icon first and the charged texture second. An id without an
    // ability item in the inventory gives two empty strings.
    ui.abilityIcons = [](int32_t id) -> std::pair<std::string, std::string> {
        auto item = Quillory::InventoryManager::Instance().GetById<Quillory::AbilityItem>(id);
        if (!item) return {};
        return {item->Icon(), item->GetChargedTexture()};
    };

    auto& one = OneAbillityBRInGameAbilitiesUI::S();
    one.isFirstStepsTutorial = [] { return MatchMode() == GameMode::FirstStepsTutorial; };
    one.battlesCount = [] {
        return Quillory::Match::PlayerStatistics::Get(Quillory::Match::PlayerStatistics::AllBattles);
    };
    // A missing player or a missing zone counts as inside. The answer is false only when a zone
    // exists and the local player stands outside it.
    one.localPlayerInsideZone = [] {
        auto* gc = GameController::Instance();
        PlayerBaseEntity* me = gc ? gc->LocalPlayer() : nullptr;
        const auto* zone = Quillory::Match::BattleRoyaleZone::Instance();
        return !me || !zone || !zone->IsOutside(me->transform()->position());
    };
    // The settings are read on each call, so a changed attack button layout is picked up the next
    // time the interface asks.
    one.buttonLayout = [](float& x, float& y, float& scale) {
        x = Core::Settings::AttackButtonX().Value();
        y = Core::Settings::AttackButtonY().Value();
        scale = Core::Settings::AttackButtonScale().Value();
        return true;
    };
    // The mode controller's match end carries a result the ability layer does not know: relay it.
    Quillory::Modes::BaseGameModeController::S().MatchFinished.Add(
        Engine::EventKey::Of(&one), [&one](Quillory::Match::MatchResult) {
            // The instance is read when the match ends, not at wiring, so an interface created
            // later is still reached and a missing one is skipped.
            if (OneAbillityBRInGameAbilitiesUI* ui = one.instance.Get()) ui->OnMatchFinished();
        }).Detach();
    // So does the bad-connection window, which reports the match's worst level.
    auto& badConnection = Engine::World::Current().Statics<Quillory::Match::BadConnectionControllerUI>();
    // This second handler on MatchFinished has a key of its own, so it stands beside the one for
    // the ability interface.
    Quillory::Modes::BaseGameModeController::S().MatchFinished.Add(
        Engine::EventKey::Of(&badConnection), [&badConnection](Quillory::Match::MatchResult) {
            if (auto* ui = badConnection.instance.Get()) ui->OnMatchFinished();
        }).Detach();
    // Raises true when the new target is a player and false for any other target. A cleared target
    // also gives false, since casting a null pointer yields null.
    entities.AnyTargetChanged.Add(key, [&one](Quillory::Match::ITargetable* target) {
        one.AnyLocalTargetChanged.Raise(dynamic_cast<PlayerBaseEntity*>(target) != nullptr);
    }).Detach();

    auto& button = InGameActivateAbilityButton::S();
    button.matchReady = [] {
        const auto* gc = GameController::Instance();
        return gc && gc->IsLocalPlayerSpawned();
    };
    // The in-match notifications are the match interface's; showNotification stays unset until
    // it is built, and the hold shows nothing meanwhile.

    Quillory::Abilities::GadgetChargesCountUI::S().readyLocalController = []() -> PlayerAbilitiesController* {
        // Three steps must hold in turn: the local player has spawned, its entity exists and it is
        // initialized. Until then the gadget counter gets null.
        auto* gc = GameController::Instance();
        PlayerBaseEntity* me = gc && gc->IsLocalPlayerSpawned() ? gc->LocalPlayer() : nullptr;
        return me && me->IsInitialized() ? ControllerOf(me) : nullptr;
    };
}

// The local player's equipped abilities go with it into every room it joins.
void WireLocalPlayerAbilities() {
    // Wraps a provider of player information in one that adds the abilities. The earlier provider
    // is captured by copy, so the wrapper still calls the old one after it has taken its place in
    // the link.
    auto withAbilities = [](auto inner) {
        return [inner] {
            auto me = inner ? inner() : Quillory::Match::LocalPlayerInfo{};
            // Only an empty list is filled, so abilities supplied by the earlier provider win. The
            // equipped list is read on each call, so a change of cat or equipment shows in the
            // next answer.
            if (me.abilities.empty()) me.abilities = LocalPlayerAbilityIds();
            return me;
        };
    };
    // The match controller asks the connection manager's answer.
    auto& room = Quillory::Match::PhotonConnectionManager::S().links;
    // The right side copies the current link before it is overwritten. A later plain assignment to
    // localPlayer would drop the abilities again.
    room.localPlayer = withAbilities(room.localPlayer);
}

}  // namespace

void WirePlayerAbilities() {
    Quillory::AbilitiesManager::Init();
    WireAbilityInterface();
    WireLocalPlayerAbilities();
    auto& d = PlayerAbilitiesController::S().defaults;
    d.currentMode = &MatchMode;
    d.abilityName = &AbilityItemName;
    // Copies the link just set, so this must come after the assignment of d.currentMode. A later
    // change of that field does not reach tutorialCone.
    auto mode = d.currentMode;
    d.tutorialCone = [mode] { return mode && TutorialCone(mode()); };
    // Hands over the function only. It runs later, when the configurator sets up a player entity.
    Quillory::Match::PlayerConfigurator::S().defaults.wireAbilities = &WireAbilities;
    // Only the local player has a controller: its ammunition slots grow with its active ability.
    Quillory::Match::PlayerController::S().defaults.ammoSlotsBonus = [] {
        // Any missing link in the chain from match to player to abilities controller gives a bonus
        // of 0, which leaves the slot count unchanged.
        auto* gc = Quillory::Match::GameController::Instance();
        PlayerBaseEntity* me = gc ? gc->LocalPlayer() : nullptr;
        auto* c = me ? me->GetComponent<PlayerAbilitiesController>() : nullptr;
        return c ? c->AmmoSlotsBonus() : 0;
    };
}

}  // namespace

void ModesModule::Wire(Engine::World& world) {
    // The services are bound to the given world, while MatchMode and the bad-connection wiring go
    // through World::Current, so the given world has to be the current one.
    Engine::Services::Of(world).Bind<Match::IMatchModeDriver>(std::make_shared<MatchModeDriver>());
    // One object answers for both interfaces, so the mode state and the gem-grab mode share the
    // same data. Binding two separate objects would split it.
    auto modeState = std::make_shared<MatchModeState>();
    Engine::Services::Of(world).Bind<Match::IMatchModeState>(modeState);
    Engine::Services::Of(world).Bind<Match::IGemsGrabMode>(modeState);
    Engine::Services::Of(world).Bind<Match::IPlayerAbilities>(std::make_shared<PlayerAbilitiesService>());
    Engine::Services::Of(world).Bind<Abilities::IBotAbilities>(std::make_shared<BotAbilitiesService>());
    // The same sharing applies here: four interfaces are served by a single object.
    auto services = std::make_shared<BattleRoyaleModeServices>();
    Engine::Services::Of(world).Bind<IModeSelection>(services);
    Engine::Services::Of(world).Bind<ILocalPlayerFocus>(services);
    Engine::Services::Of(world).Bind<IPoolPreparation>(services);
    Engine::Services::Of(world).Bind<Abilities::IAbilityPickupSetting>(services);
    // The steps store callbacks and handlers that find the services and controllers when they are
    // called. WireMatchWorld and WireGameModes both write to the mode controller's defaults, but
    // to different fields, so neither overwrites the other.
    WireBattleRoyaleMode();
    WireMatchWorld();
    WireGameModes();
    WirePlayerAbilities();
}

}  // namespace Quillory::Modes
