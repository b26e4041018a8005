/*
 * Registers the HUD component types and connects the HUD to the running match. Wire binds two
 * services to the world it receives, then fills in the callbacks through which the map, pointers,
 * notifications, ability buttons, shield bar and zone warning reach game state. The callbacks look
 * up players, cameras and controllers at the moment of the call instead of storing pointers to
 * them, and answer null, false or empty, or do nothing, when the object is absent. RegisterTypes
 * is separate from this and passes the registry on to each component type.
 */
#include "modes/hud/ModesHudModule.h"

#include <memory>

#include "modes/hud/BattleRoyaleDisplayService.h"
#include "modes/hud/SpawnZoneChoiceService.h"

#include "core/settings/Defs.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/world/SpawnSystemController.h"
#include "matchbase/BattleRoyaleZone.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenComponents.h"

#include "abilities/AbilitiesInfoStorage.h"
#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "abilities/BattleRoyaleInGameAbilitiesUI.h"
#include "abilities/InGameActivateAbilityButton.h"
#include "abilities/OneAbillityBRInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "match/interface/NotificationManager.h"
#include "match/interface/ShieldBarUI.h"
#include "match/interface/UIMap.h"
#include "match/interface/UIPointerBase.h"
#include "match/interface/UIPointerTeammate.h"
#include "match/interface/UIPointersController.h"
#include "match/player/camera/CameraMover.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/world/pickables/AbilityPickableItem.h"
#include "matchbase/InGameTargets.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "match/world/volumes/StartRoundCameraPoints.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "platform/ui/UICamera.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"

#include "modes/hud/BaseRoundStartUI.h"
#include "modes/hud/BaseWatchModeUiController.h"
#include "modes/hud/BattleRoyaleRoundStartUI.h"
#include "modes/hud/BattleRoyaleWatchModeUiController.h"
#include "modes/hud/BattleRoyaleUI.h"
#include "modes/hud/GemCounterUI.h"
#include "modes/hud/GemsGrabInGameAbilitiesUI.h"
#include "modes/hud/GemsGrabMatchResultsUI.h"
#include "modes/hud/GemsGrabRoundStartUI.h"
#include "modes/hud/GemsGrabUI.h"
#include "modes/hud/InGameUI.h"
#include "modes/hud/LikeShower.h"
#include "modes/hud/LikeUI.h"
#include "modes/hud/SpawnZoneButton.h"
#include "modes/hud/SpawnSideSelector.h"
#include "modes/hud/WatchModeController.h"
#include "modes/hud/StatsTableController.h"
#include "modes/hud/StatsTableItem.h"

namespace Quillory::Hud {

// Each component describes its own fields in its Register; a new HUD component needs a line here
// to be registered through this module.
void ModesHudModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    InGameUI::Register(registry);
    BattleRoyaleUI::Register(registry);
    BaseRoundStartUI::Register(registry);
    BattleRoyaleRoundStartUI::Register(registry);
    BaseSpectatorUiController::Register(registry);
    BattleRoyaleSpectatorUiController::Register(registry);
    SpectatorController::Register(registry);
    LikeShower::Register(registry);
    LikeUI::Register(registry);
    SpecificSpawnSelector::Register(registry);
    SpawnZoneButton::Register(registry);
    GemsGrabUI::Register(registry);
    GemsGrabRoundStartUI::Register(registry);
    GemsGrabMatchResultsUI::Register(registry);
    GemsGrabInGameAbilitiesUI::Register(registry);
    GemCounterUI::Register(registry);
    StatsTableController::Register(registry);
    StatsTableItem::Register(registry);
}

namespace {

namespace {

using Quillory::Abilities::BattleRoyaleInGameAbilitiesUI;
using Quillory::Match::GameController;
using Quillory::Match::PlayerBaseEntity;
using Quillory::Modes::BattleRoyaleGameModeController;

// Null while no game controller exists. The controller may also have no player to give, so callers
// test the result.
PlayerBaseEntity* LocalPlayer() {
    auto* gc = GameController::Instance();
    return gc ? gc->LocalPlayer() : nullptr;
}

// The teammate beside the player on the round-start map: team battle royale only.
PlayerBaseEntity* MapTeammate() {
    const auto* mode = BattleRoyaleGameModeController::BrInstance();
    PlayerBaseEntity* me = LocalPlayer();
    const auto* targets = Quillory::Match::InGameTargets::Instance();
    // A team match alone is not enough: the current game mode must be battle royale too. A missing
    // controller, player or target list also ends in null.
    if (!mode || !me || !targets || !mode->IsTeamMatch() ||
        Quillory::Modes::GlobalGameModeInfo::CurrentGameMode() != Quillory::Match::GameMode::BattleRoyale)
        return nullptr;
    const auto it = mode->TeamPlayers().find(me->PlayerTeam());
    if (it == mode->TeamPlayers().end()) return nullptr;
    for (const std::string& id : it->second) {
        // Takes the first id that is not the player's own and looks no further. With ids a, b, c
        // and a as the local player the answer is b's entity, or null if b is not found or is not
        // a PlayerBaseEntity; c is not tried.
        if (id == me->PlayerId()) continue;
        return dynamic_cast<PlayerBaseEntity*>(targets->GetPlayerById(id));
    }
    return nullptr;
}

// The resource path is the map prefix followed by the active scene's name. It is built on each
// call, so a call after a scene change asks for the new scene's map. Existence is checked first,
// so a scene without map data gives null and no load is attempted.
std::shared_ptr<const Quillory::UI::MapUIData> ActiveSceneMapData() {
    auto& world = Engine::World::Current();
    const std::string path = Quillory::UI::UIMap::kMapDataPrefix + world.Scenes().GetActiveScene().name;
    auto& resources = Engine::Resources::Current();
    return resources.Exists(path) ? resources.Load<Quillory::UI::MapUIData>(path) : nullptr;
}

void WireMap() {
    auto& map = Quillory::UI::UIMap::S();
    // The function is stored here, not its result, so nothing is loaded until the map asks.
    map.mapData = &ActiveSceneMapData;
    // An empty name stands for no selected cat.
    map.selectedCharacter = [] {
        const auto cat = Quillory::Player::MyPlayerInfo::SelectedCatItem();
        return cat ? cat->Name() : std::string();
    };
    map.teammate = &MapTeammate;
    map.localPlayer = &LocalPlayer;
    map.startCameraZoom = [] {
        auto* camera = Quillory::Match::PlayerCameraController::instance();
        // Without a camera controller, or without a CameraMover on its object, the zoom is
        // skipped.
        if (auto* mover = camera ? camera->GetComponent<Quillory::Match::CameraMover>() : nullptr) mover->StartZoom();
    };

    // The round-start screen presents its map through the map's own presentation.
    auto& screen = Engine::World::Current().Statics<Quillory::Hud::BattleRoyaleRoundStartUI>().defaults;
    // True means that Show was called. False means that the object is null or carries no UIMap, so
    // nothing was presented.
    screen.showMap = [](Engine::GameObject* go) {
        auto* ui = go ? go->GetComponent<Quillory::UI::UIMap>() : nullptr;
        if (!ui) return false;
        ui->Show();
        return true;
    };
    // A missing object or map reads as not finished, the same as a map that is still playing;
    // showMap's result tells the two apart.
    screen.mapFinished = [](Engine::GameObject* go) {
        const auto* ui = go ? go->GetComponent<Quillory::UI::UIMap>() : nullptr;
        return ui && ui->IsFinished();
    };
    // The camera's round-start flight runs between the map's first-team points.
    screen.firstTeamCameraPoints = [] {
        std::vector<glm::vec3> points;
        const auto* holder = Quillory::Match::StartRoundCameraPoints::Instance();
        if (!holder) return points;
        // References that no longer lead to a transform are skipped, so the list can be shorter
        // than the holder's. The positions are copied, and later movement of the points does not
        // change a list already returned.
        for (const auto& t : holder->PointsOf(1)) {
            if (const Engine::Transform* p = t.Get()) points.push_back(p->position());
        }
        return points;
    };
}

void WirePointers() {
    auto& pointers = Quillory::Match::UIPointerBase::S();
    // Null both when there is no camera controller and when its camera reference is empty.
    pointers.matchCamera = []() -> Render::Camera* {
        auto* rig = Quillory::Match::PlayerCameraController::instance();
        return rig ? rig->camera.Get() : nullptr;
    };
    pointers.uiScreenToWorld = [](glm::vec3 screen) -> std::optional<glm::vec3> {
        const auto* root = Quillory::Hud::InGameUI::Instance();
        // The interface root's own camera is preferred; the current UI camera stands in when there
        // is no root or the root has no camera set.
        const Gui::UICamera* camera = root && root->uiCamera ? root->uiCamera.Get() : Gui::UICamera::Current();
        if (!camera) return std::nullopt;
        // Only x and y of the screen point are used; its z is dropped.
        return camera->ScreenToWorld(glm::vec2(screen));
    };
    pointers.matchRunning = [] {
        // No controller counts as no running match.
        const auto* gc = GameController::Instance();
        return gc && gc->IsMatchRunning();
    };
    Engine::World::Current().Statics<Quillory::Match::UIPointerTeammate>().characterIcon =
        [](const std::string& character) {
            // The icon is found in two steps: the catalog turns the character's name into a cat
            // item id, and the inventory gives the item for that id. No item gives an empty icon
            // name.
            const int32_t id = Quillory::ItemCatalog::Instance().GetId(Quillory::ItemType::Cat, character);
            const auto cat = Quillory::InventoryManager::Instance().GetById<Quillory::CatItem>(id);
            return cat ? cat->Icon() : std::string();
        };
}

void WireNotifications() {
    auto& banner = Quillory::Match::NotificationManager::S();
    banner.localPlayer = &LocalPlayer;
    banner.matchRunning = [] {
        const auto* gc = GameController::Instance();
        return gc && gc->IsMatchRunning();
    };
    // Empty when the storage is absent or has no entry for the ability.
    banner.abilityDescription = [](const std::string& ability) {
        const auto* storage = Quillory::Abilities::AbilitiesInfoStorage::Instance();
        const auto* info = storage ? storage->GetAbilityInfo(ability) : nullptr;
        return info ? info->description : std::string();
    };
    // A completed charge of the one-ability rule announces its ability.
    auto& charge = Quillory::AbilitySystem::OneAbillityBRInGameAbiltiesReceiving::S();
    // The handler captures nothing and goes through a static call, so it does not hold on to a
    // banner that may be gone when a charge completes.
    charge.ChargeCompleted.Add(Engine::EventKey::Of(&charge), [](const std::string& name) {
        Quillory::Match::NotificationManager::ShowAbilityReceived(name);
    }).Detach();
    // The ability button's description on a long press is a banner entry.
    Quillory::Abilities::InGameActivateAbilityButton::S().showNotification = [](const std::string& text, float seconds) {
        auto* banner = Quillory::Match::NotificationManager::Instance();
        // With no banner in place the description is dropped, not kept for later.
        if (!banner) return;
        Quillory::Match::InGameNotification record;
        record.text = text;
        record.duration = seconds;
        banner->Enqueue(std::move(record));
    };
}

void WireAbilityButtons() {
    // The pickup receivers count the battle-royale buttons when the one-ability interface is absent.
    auto& r = Quillory::Abilities::BaseInGameAbiltiesReceiving::S();
    // The hook already installed is captured by value before it is replaced, so it must be read
    // here and not inside the lambda, which would then call itself. It is asked first, and true
    // from it ends the search. Running this wiring again on the same hook adds another layer
    // around the earlier one.
    r.buttonKeys = [before = r.buttonKeys](std::vector<std::string>& keys) {
        if (before && before(keys)) return true;
        const auto* ui = BattleRoyaleInGameAbilitiesUI::Instance();
        // False means that no ability interface was found, which differs from true with no keys
        // added: an interface without buttons.
        if (!ui) return false;
        for (const auto& [name, index] : ui->ButtonsById()) keys.push_back(name);
        return true;
    };
    auto& pickable = Engine::World::Current().Statics<Quillory::Match::AbilityPickableItem>().defaults;
    // Chained in the same way: an earlier hook wins if it returns a non-empty texture name, and
    // the battle-royale interface is asked otherwise.
    pickable.skillTexture = [before = pickable.skillTexture](Quillory::Match::AbilityRarity rarity) -> std::string {
        std::string texture = before ? before(rarity) : std::string();
        if (!texture.empty()) return texture;
        const auto* ui = BattleRoyaleInGameAbilitiesUI::Instance();
        // The rarity's numeric value is the index of the skill texture, so the order of the enum
        // has to match the order of the interface's textures.
        const auto* t = ui ? ui->GetSkillTexture(static_cast<size_t>(rarity)) : nullptr;
        return t && t->mainTexture() ? t->mainTexture()->name : std::string();
    };
}

// The shield bar and the ability buttons of the match interface follow the local player,
// whichever comes first: the player's spawn or the interface.
void WireShieldBar() {
    // Spawns of other players are ignored, so the bar is never bound to an enemy or a teammate
    // from here. The search runs once per spawn of the local player, and nothing is bound if it
    // finds no bar.
    PlayerBaseEntity::S().AnyPlayerSpawned.Add([](PlayerBaseEntity* e) {
        if (!e || !e->IsLocalPlayer()) return;
        // Asked once per world, across the whole scene: no answer is kept on every object it passes.
        if (auto* bar = Engine::World::Current().FindObjectOfType<Quillory::Match::ShieldBarUI>(true)) bar->Bind(e);
    }).Detach();
}

}  // namespace

// Each step fills its own hooks and reads nothing that the other steps set.
void WireMatchInterface() {
    WireMap();
    WirePointers();
    WireNotifications();
    WireAbilityButtons();
    WireShieldBar();
}

}  // namespace

namespace {

using Quillory::Hud::BattleRoyaleRoundStartUI;
using Quillory::Hud::BattleRoyaleUI;
using Quillory::Hud::InGameUI;
using Quillory::Modes::BattleRoyaleGameModeController;

namespace {

// The display of the live battle-royale mode.
BattleRoyaleUI* Hud() {
    // Resolved on each call through the mode controller, so the result follows the live mode. Null
    // if the mode, its interface object or the BattleRoyaleUI component on it is missing.
    auto* mode = BattleRoyaleGameModeController::BrInstance();
    auto* ui = mode ? mode->Ui() : nullptr;
    return ui ? ui->GetComponent<BattleRoyaleUI>() : nullptr;
}

// The spawn-zone choice's entry as a new game.
void WireSpawnZoneChoice() {
    using Quillory::Hud::SpecificSpawnSelector;
    auto& selector = Engine::World::Current().Statics<SpecificSpawnSelector>().defaults;
    // Becomes the default that SpecificSpawnSelector::Awake copies into a selector without a hook
    // of its own, so it has to be set before the selector awakes. No connection manager counts as
    // not a new game.
    selector.enteredAsNewGame = [] {
        const auto* manager = Quillory::Match::PhotonConnectionManager::Instance();
        return manager && manager->Mode() == Quillory::Match::PhotonConnectionManager::ConnectionMode::NewGame;
    };
}

}  // namespace

void WireBattleRoyaleHud() {
    // The zone reports its start and target here without knowing the HUD. A warning raised while
    // no battle-royale HUD is live is lost.
    Quillory::Match::BattleRoyaleZone::S().defaults.showZoneWarning = [](glm::vec3 start, glm::vec3 target) {
        if (auto* hud = Hud()) hud->ShowZoneWarning(start, target);
    };
    WireSpawnZoneChoice();
}

}  // namespace

// The services go to the given world, while several of the hooks below are written to the statics
// of World::Current(). The given world therefore has to be the current one when this runs, or the
// wiring is split between two worlds.
void ModesHudModule::Wire(Engine::World& world) {
    auto& services = Engine::Services::Of(world);
    services.Bind<Modes::IBattleRoyaleDisplay>(std::make_shared<BattleRoyaleDisplayService>());
    services.Bind<Match::ISpawnZoneChoice>(std::make_shared<SpawnZoneChoiceService>());
    WireMatchInterface();
    WireBattleRoyaleHud();
}

}  // namespace Quillory::Hud
