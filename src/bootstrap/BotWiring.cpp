/*
 * Connects the bots to the match by filling callback slots on the bots manager, the controllers,
 * the brain, the player configurator and the pause checker. WireBots also binds the spawn service
 * under its match interface and runs the other bot wiring, so it needs a current world. During a
 * match the configurator's slots carry a bot through its set-up: the controller is added and
 * initialised, the local entity is linked to it, and registration starts the spawn placement on
 * the owner's side.
 */
#include <memory>

#include "abilities/BaseInGameAbilitiesUI.h"
#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "abilities/PlayerAbility.h"
#include "bootstrap/BotBehaviorsWiring.h"
#include "bootstrap/BotSpawnService.h"
#include "bootstrap/BotFoundationsWiring.h"
#include "bootstrap/BotWiring.h"
#include "bootstrap/TutorialBotWiring.h"

#include "modes/hud/SpawnSideSelector.h"
#include "bots/BaseBotAIController.h"
#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/GemsGrabBotAIController.h"
#include "bots/InGameBotsManager.h"
#include "bots/NavMeshAgentController.h"
#include "bots/TutorialBotAIController.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "bots/brains/TutorialBotBrain.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/network/PlayerNetworkEntity.h"
#include "match/player/weapons/AmmoController.h"
#include "match/room/PhotonOnApplicationPauseChecker.h"
#include "match/scene/GameController.h"
#include "match/scene/IMatchSession.h"
#include "match/stats/PlayerStatistics.h"
#include "match/world/traps/DoorActiveSceneTrap.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "platform/engine/Transform.h"

namespace Bootstrap {

using namespace BotAI;
using Quillory::Match::BotControllerKind;
using Quillory::Match::GameController;
using Quillory::Match::GameMode;
using Quillory::Match::PlayerBaseEntity;

namespace {

// Every kind is returned as the base type, which is also how the later configurator steps find it
// again on the object. A kind without a case gets the plain base controller, so a bot is not left
// without one.
BaseBotAIController* AddController(BotControllerKind kind, Engine::GameObject& go) {
    switch (kind) {
        case BotControllerKind::GemsGrab:
            return go.AddComponent<GemsGrabBotAIController>();
        case BotControllerKind::BattleRoyale:
            return go.AddComponent<BattleRoyaleBotAIController>();
        case BotControllerKind::Tutorial:
            return go.AddComponent<TutorialBotAIController>();
        default:
            return go.AddComponent<BaseBotAIController>();
    }
}

}  // namespace

// Most steps replace a slot, but WireBotFoundations adds a detached scene-loaded handler. A second
// call in the same world would add that handler again, and a map with bot points would have its
// mesh built twice per load.
void WireBots() {
    // Bots take the zones left over after the choice; without one they ask the spawn system.
    BotAI::InGameBotsManager::S().defaults.takeSpecificSpawnPoint = [](glm::vec3& position, glm::quat& rotation) {
        auto* s = Quillory::Hud::SpecificSpawnSelector::Instance();
        const auto point = s ? s->TakeNextSpawnPoint() : nullptr;
        // On false the position and rotation are left untouched, so the caller must not read them
        // as a result.
        if (!point) return false;
        position = point->Position();
        rotation = point->rotation;
        return true;
    };
    auto& manager = InGameBotsManager::S().defaults;
    manager.battlesCount = [] {
        return Quillory::Match::PlayerStatistics::Get(Quillory::Match::PlayerStatistics::RankedBattles);
    };
    auto& controller = BaseBotAIController::S().defaults;
    // The session is looked up at each call, so it has to be bound by the time a bot first asks
    // for the mode, not when this wiring runs.
    controller.currentMode = [] {
        return Engine::Services::Of(Engine::World::Current()).Get<Quillory::Match::IMatchSession>().CurrentMode();
    };
    controller.isNewbie = [] { return InGameBotsManager::EnsureInstance().IsNewbie(); };
    // The bot's abilities controller, added by the abilities wiring.
    controller.ammoSlotsBonus = [](PlayerBaseEntity& e) {
        const auto* c = e.GetComponent<Quillory::Abilities::PlayerAbilitiesController>();
        // A bot without an abilities controller simply has no bonus slots.
        return c ? c->AmmoSlotsBonus() : 0;
    };
    controller.mainAbilityActive = [](PlayerBaseEntity& e) {
        const auto* c = e.GetComponent<Quillory::Abilities::PlayerAbilitiesController>();
        const auto* main = c ? c->MainAbility() : nullptr;
        // Inactive is also the answer when the abilities controller or the main ability is
        // missing.
        return main && main->IsActive();
    };

    // The mode's brain: battle royale and its training think with the battle-royale brain, the
    // first-steps tutorial with its own; gem-grab bots run on their controller alone.
    controller.createBrain = [](BaseBotAIController& c, GameMode mode) -> std::unique_ptr<BotBrain> {
        // The mode and the controller's class must both match. A first-steps bot with another
        // controller is not refused here but goes on to the tests below.
        if (mode == GameMode::FirstStepsTutorial && dynamic_cast<TutorialBotAIController*>(&c))
            return std::make_unique<TutorialBotBrain>(c);
        if (!Quillory::Match::IsBattleRoyaleFamily(mode)) return nullptr;
        // The mode alone is not enough: in a battle-royale match, a bot that got the base
        // controller from AddController's default case ends here with null and runs without a
        // brain.
        if (!dynamic_cast<BattleRoyaleBotAIController*>(&c)) return nullptr;
        return std::make_unique<BattleRoyaleBotBrain>(c);
    };
    // The zone escape's doors: the scene's closed door traps, with the way each faces.
    BattleRoyaleBotBrain::S().defaults.doors = [] {
        std::vector<std::pair<glm::vec3, glm::vec3>> doors;
        for (Quillory::Match::DoorActiveSceneTrap* door : Quillory::Match::SceneTrapSystem::Doors()) {
            // Null entries and doors without a main transform are skipped, so the list can be
            // shorter than the scene's. Each pair holds the position first and the facing second.
            if (Engine::Transform* t = door ? door->mainTransform() : nullptr)
                doors.emplace_back(t->position(), t->forward());
        }
        return doors;
    };

    // One record per equipped ability: its item name, the catalogue's icons and the configured price
    // (as the in-match ability buttons build theirs).
    controller.abilityInfos = [](PlayerBaseEntity& e) {
        std::vector<Quillory::Abilities::AbbilityInfo> infos;
        const auto* c = e.GetComponent<Quillory::Abilities::PlayerAbilitiesController>();
        if (!c) return infos;
        // The entity's own world supplies the statics, not whichever world is current at the time
        // of the call.
        Engine::World& w = *e.world();
        const auto& base = w.Statics<Quillory::Abilities::BaseInGameAbiltiesReceiving>();
        const auto& icons = w.Statics<Quillory::Abilities::BaseInGameAbilitiesUI>().abilityIcons;
        for (int32_t id : c->EquippedAbilityIds()) {
            Quillory::Abilities::AbbilityInfo info;
            info.ID = c->AbilityItemName(id);
            // The pair is unpacked in order, the plain icon first and the charged one second.
            // Without an icon callback both keep their initial values.
            if (icons) std::tie(info.abilitiIcon, info.abilitiIconCharged) = icons(id);
            // The price is looked up by item name, not by the numeric id, so info.ID must be
            // filled before this line. Without a value callback the price is 0.
            info.price = base.abilityValue ? base.abilityValue(info.ID, "Price") : 0;
            infos.push_back(std::move(info));
        }
        return infos;
    };

    // The player configurator's bot steps: the mode's controller (prepared at once), the local
    // entity linked both ways, and after initialisation the registration that starts the owner's bot.
    auto& configurator = Quillory::Match::PlayerConfigurator::S().defaults;
    configurator.addBotController = [](BotControllerKind kind, PlayerBaseEntity& e) {
        BaseBotAIController* c = AddController(kind, *e.gameObject());
        // The entity is set before Init, so that Init already has it to work with.
        c->SetEntity(&e);
        c->Init();
    };
    configurator.addBotLocalEntity = [](PlayerBaseEntity& e, Quillory::Match::AmmoController& ammo) {
        // This relies on addBotController having run first. Without a controller the local entity
        // is still created and gets its entity and ammo, but SetController receives null and the
        // link back is skipped.
        auto* c = e.GetComponent<BaseBotAIController>();
        auto* local = e.gameObject()->AddComponent<BotLocalPlayerEntity>();
        local->entity = &e;
        local->ammo = &ammo;
        local->SetController(c);
        if (c) c->SetBotLocalPlayer(local);
    };
    configurator.registerBot = [](PlayerBaseEntity& e, Quillory::Match::PlayerNetworkEntity& follower,
                                  bool mine) {
        auto* c = e.GetComponent<BaseBotAIController>();
        if (!c) return;
        // The network entity is set before the manager gets the controller, so whatever Register
        // does can already reach it.
        c->SetNetworkEntity(&follower);
        InGameBotsManager& bots = InGameBotsManager::EnsureInstance();
        bots.Register(*c);
        // A bot that belongs to another client is registered here as well, but its spawn placement
        // is not started on this one.
        if (!mine) return;
        // The choice follows the controller's own mode, and exactly one of the two placements is
        // started.
        if (c->Mode() == GameMode::FirstStepsTutorial) {
            bots.StartTutorialSpawnPlacement(*c);
        } else {
            bots.StartSpawnPlacement(*c);
        }
    };
    // A client that resumes without the room-owner role gives up the bots it ran.
    auto& pause = Quillory::Match::PhotonOnApplicationPauseChecker::S();
    pause.matchControllerExists = [] { return GameController::Instance() != nullptr; };
    // Instance is used here instead of EnsureInstance, so merely asking for the count does not
    // bring a manager into being; with none, the count is 0.
    pause.botCount = [] {
        const InGameBotsManager* bots = InGameBotsManager::Instance();
        return bots ? static_cast<int>(bots->BotCount()) : 0;
    };
    pause.releaseOwnedBots = [] {
        if (InGameBotsManager* bots = InGameBotsManager::Instance()) bots->ReleaseOwnedBots();
    };
    // Code that asks the world's services for IMatchBots gets this object, and its requests end at
    // the bots manager.
    Engine::Services::Of(Engine::World::Current()).Bind<Quillory::Match::IMatchBots>(std::make_shared<BotSpawnService>());
    WireBotFoundations();
    WireBotBehaviors();
    WireTutorialBots();
}

}  // namespace Bootstrap
