/*
 * Connects the match's systems by binding services to a world and filling other classes' hooks
 * with small lambdas. Wire binds the services first, then sets up networking and player hooks,
 * statistics subscriptions and ability pickups. Most hooks look up the match controller, camera or
 * connection manager when they are called, since these may not exist during wiring and may be
 * replaced between matches. Each hook therefore chooses its own answer for a missing object, and
 * those answers differ on purpose of use: some block an action, others let it through.
 */
#include "match/MatchModule.h"

#include <nlohmann/json.hpp>
#include <memory>

#include "abilities/BuffsManager.h"
#include "match/EffectMarksRelay.h"
#include "match/MatchRandomDraw.h"
#include "match/MatchSessionService.h"
#include "match/PlayerMatchServices.h"
#include "abilities/PlayerAbilitiesController.h"
#include "combat/CombatLinks.h"
#include "core/scene/SceneLoader.h"
#include "core/tools/RandomSource.h"
#include "match/controls/joystick/JoystickInput.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BaseWeapon.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerSynchStream.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "match/BadConnectionEffects.h"
#include "match/GroundDepthStretch.h"
#include "match/room/BadConnectionControllerUI.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "net/SignInNeighbours.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/render/Camera.h"
#include "platform/render/GeometryUtility.h"
#include "platform/render/Renderer.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/config/CharactersBalanceConfig.h"
#include "progress/config/CharactersInfoConfig.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/items/CatItem.h"
#include "abilities/AbilitiesManager.h"
#include "abilities/OneAbillityBRInGameAbilitiesUI.h"
#include "match/world/pickables/AbilityPickableItem.h"
#include "platform/ui/UITexture.h"
#include "ui/signin/InterruptReconnectButton.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Match {

namespace {

using Quillory::Match::BadConnectionControllerUI;
using Quillory::Match::GameController;
using Quillory::Match::GameMode;
using CM = Quillory::Match::PhotonConnectionManager;

namespace {

// The in-house analytics event of the match's highest bad-connection level.

std::optional<Core::GameModeSelectionView> CurrentSelection() {
    // The selections hook is a pointer that may be unset; that case and an empty selection both
    // come back as no value.
    auto* sel = Core::SceneLoader::Hooks().selections;
    return sel ? sel->CurrentSelection() : std::nullopt;
}

// The "BadConnection" document as a text-to-integer table, its "parameters" as every configuration
// table keeps them; none when absent or not an object.
std::optional<std::map<std::string, int32_t>> BadConnectionTable() {
    const auto doc = Engine::JsonText::Parse<nlohmann::json>(Quillory::ConfigSystem::GetConfigJson(Quillory::ConfigId::BadConnection),
                                           nullptr, false);
    // Text that yields no JSON object ends here as no table, which the caller can tell apart from
    // an object without integer entries, which gives an empty table.
    if (!doc.is_object()) return std::nullopt;
    const auto p = doc.find("parameters");
    // A document without a nested parameters object is read as the table itself. For example,
    // {"parameters":{"a":3}} and {"a":3} both give a = 3.
    const nlohmann::json& values = p != doc.end() && p->is_object() ? *p : doc;
    std::map<std::string, int32_t> table;
    for (const auto& [key, value] : values.items()) {
        // Only integer values are taken: 3 is kept, while 2.5, "3" and nested objects are skipped
        // without rejecting the rest of the table.
        if (value.is_number_integer()) table[key] = value.get<int32_t>();
    }
    return table;
}

void ForceLoadLobby() {
    if (auto* sl = Core::SceneLoader::Instance()) sl->ForceLoadLobby();
}

}  // namespace

// Fills the hooks through references to the shared link and default objects, so each assignment
// here changes what the owning class will call. The connection links come first because the
// movement stream later copies one of them. The lambdas capture no match objects and look them up
// on each call instead.
void WireMatchNetworking() {
    auto& l = CM::S().links;
    l.loadLobby = &ForceLoadLobby;
    l.loadMatchScene = [] {
        if (auto* sl = Core::SceneLoader::Instance()) sl->LoadMatchScene(false);
    };
    // Without a match controller the match counts as not started, so whatever waits on this answer
    // keeps waiting.
    l.matchStarted = [] {
        const auto* gc = GameController::Instance();
        return gc && gc->IsMatchStarted();
    };
    l.modeSelection = [] {
        // With no current selection the caller receives a default-constructed ModeSelection, not
        // an error.
        CM::ModeSelection m;
        if (auto s = CurrentSelection()) {
            m.gameMode = s->gameMode;
            m.map = s->map;
            m.teamSize = s->teamSize;
        }
        return m;
    };
    // What the room learns of the local player: who it is and the cat it plays.
    l.localPlayer = [] {
        using Info = Quillory::Player::MyPlayerInfo;
        CM::LocalPlayerInfo me;
        me.playerId = Info::PlayerId();
        me.nickname = Info::Nickname();
        me.character = Info::SelectedCharacter();
        me.skin = Info::CurrentSkin();
        // The level and the equipped abilities come from the selected cat item. When there is
        // none, both keep their defaults while the identity, character and skin above are still
        // filled in.
        if (auto cat = Info::SelectedCatItem()) {
            me.characterLevel = cat->Level();
            me.abilities = Quillory::AbilitiesManager::GetEquippedAbilityList(cat->Id());
        }
        return me;
    };

    auto disconnect = [] {
        if (auto* cm = CM::Instance()) cm->Disconnect();
    };
    Quillory::UI::InterruptReconnectButton::GetHooks().abandonRealtime = disconnect;
    // Unlike the reconnect button's hook, this one reports whether a connection manager existed to
    // be disconnected. True does not say that a connection was open.
    Core::SceneLoader::Hooks().disconnectRealtime = [] {
        auto* cm = CM::Instance();
        if (cm) cm->Disconnect();
        return cm != nullptr;
    };
    auto& neighbours = Quillory::SignInNeighbours::Current();
    // Being in a match means only that a match controller exists; it may be one whose match has
    // not started yet.
    neighbours.inMatch = [] { return GameController::Instance() != nullptr; };
    neighbours.realtimeRoomExists = [] { return Realtime::RealtimeClient::Instance().InRoom(); };

    // The match's mode, as the match session answers it.
    const auto currentMode = [] {
        // The session is resolved on each call through the world current at that moment, so the
        // answer needs IMatchSession to be bound there, which Wire does before this function runs.
        return Engine::Services::Of(Engine::World::Current()).Get<IMatchSession>().CurrentMode();
    };

    // These defaults are filled in several places below, all through this one reference.
    auto& configurator = Quillory::Match::PlayerConfigurator::S().defaults;
    configurator.currentMode = currentMode;
    // The match controller holds this client's own player and its controller.
    configurator.setLocalPlayer = [](Quillory::Match::PlayerBaseEntity& e) {
        if (auto* c = GameController::Instance()) c->SetLocalPlayer(&e);
    };
    configurator.setLocalPlayerController = [](Quillory::Match::PlayerController& pc) {
        if (auto* c = GameController::Instance()) c->SetLocalPlayerController(&pc);
    };
    // The combat kit's local player is the match controller's.
    CombatConstructionSystem::CombatLinks::Hooks().localPlayerEntity =
        []() -> CombatConstructionSystem::ICombatPlayerEntity* {
        auto* c = GameController::Instance();
        // The conditional converts the player entity to its combat interface, and a missing
        // controller gives null, as does a controller that has no local player.
        return c ? c->LocalPlayer() : nullptr;
    };
    // The local player's controller reads the match's on-screen stick.
    configurator.joystick = []() -> Quillory::Match::IJoystickInput* {
        return Quillory::Match::JoystickInput::EnsureInstance();
    };
    Quillory::Match::JoystickInput::S().defaults.currentMode = currentMode;
    // The first-steps tutorial allows auto-run only after two matches.
    Quillory::Match::JoystickInput::S().defaults.battlesCount = [] {
        return Quillory::Match::PlayerStatistics::Get(Quillory::Match::PlayerStatistics::AllBattles);
    };
    // The local controller turns the stick by the match camera and stops outside a running match.
    auto& controller = Quillory::Match::PlayerController::S().defaults;
    // A missing controller counts as running here, the opposite of matchStarted above: the player
    // controller is stopped only by a match controller that says the match is not running.
    controller.isMatchRunning = [] {
        const auto* c = GameController::Instance();
        return !c || c->IsMatchRunning();
    };
    controller.cameraRotation = [] {
        const auto* rig = Quillory::Match::PlayerCameraController::instance();
        // Without a camera rig the identity rotation is used, so the stick direction passes
        // through unturned. The glm constructor takes w first, hence the leading 1.
        return rig ? rig->Rotation() : glm::quat(1, 0, 0, 0);
    };
    // The local player aims only at what its camera shows: a player's first main renderer inside
    // the camera's view (other targetables have no such test).
    Quillory::Match::PlayerTargetFindController::S().defaults.isInCameraView = [](Quillory::Match::ITargetable* t) {
        const auto* rig = Quillory::Match::PlayerCameraController::instance();
        // Each step of this chain tolerates a null from the one before, so a target that is null,
        // has no damageable or is not a player ends with no renderer instead of a null
        // dereference.
        const Render::Camera* camera = rig ? rig->camera.Get() : nullptr;
        auto* d = t ? t->Damageable() : nullptr;
        const auto* player = d ? d->PlayerEntity() : nullptr;
        const auto* view = player ? player->characterView.Get() : nullptr;
        const Render::Renderer* shown =
            view && !view->playerMainRenderers.empty() ? view->playerMainRenderers.front().Get() : nullptr;
        // The test can only exclude a target when both the camera and the renderer are known. A
        // targetable without a player entity, for example, has no renderer here and so counts as
        // in view.
        return !camera || !shown || Render::GeometryUtility::IsVisibleFrom(*shown, *camera);
    };
    // A bullet's end effects: the local player's area bullet shakes the camera; the napalm ability
    // hides the ground effects of its owner's bullets.
    auto& bullets = Quillory::Match::BaseBullet::S().links;
    bullets.shakeCamera = [] {
        if (auto* rig = Quillory::Match::PlayerCameraController::instance()) rig->Shake();
    };
    bullets.isAbilityActive = [](CombatConstructionSystem::IDamageDealer& owner, const std::string& name) {
        Engine::Transform* t = owner.mainTransform();
        // The abilities are looked up on the object of the dealer's main transform; a dealer
        // without that transform or component counts as having no active ability.
        const auto* abilities = t ? t->gameObject()->GetComponent<Quillory::Abilities::PlayerAbilitiesController>() : nullptr;
        return abilities && abilities->IsAbilityActive(name);
    };
    // A character name from another client is loaded only when the characters table knows it.
    configurator.knownCharacter = [](const std::string& character) {
        const auto* info = Quillory::RemoteConfigs::CharactersInfo<Quillory::CharactersInfoConfig>();
        // Until the characters table is available every name is accepted; once it is, a name must
        // have an entry.
        return !info || info->Find(character) != nullptr;
    };

    // Every player's movement stream flows once play has started, in this client's room.
    auto& stream = Quillory::Match::PlayerSynchStream::S().defaults;
    // This copies the function assigned to the links earlier, so that assignment must stay above
    // this line. A later change to the link would not reach the stream.
    stream.playStarted = l.matchStarted;
    stream.roomPlayerCount = [] {
        const auto* room = Realtime::RealtimeClient::Instance().CurrentRoom();
        // Outside a room the count is 0, so callers need no separate check for the missing room.
        return room ? static_cast<int32_t>(room->PlayerCount()) : 0;
    };
    stream.findTargetable = [](const std::string& id) -> Quillory::Match::ITargetable* {
        const auto* targets = Quillory::Match::InGameTargets::Instance();
        return targets ? targets->GetTargetableAsTargetById(id) : nullptr;
    };

    auto& bad = BadConnectionControllerUI::GetDefaults();
    // The table is handed over as a function, so the configuration is parsed when the function is
    // called and not during wiring.
    bad.readConfig = &BadConnectionTable;
    bad.reportMaximum = [](int32_t maximum) {
        Quillory::Analytics::AnalyticsEvents::SendBadConnection(Quillory::Analytics::InhouseAnalytics::Instance(), maximum);
    };

    Quillory::Match::PlayerStatistics::UseProgress();
}

// The local player's lifetime statistics follow the kills of every match and the cat it selects.
void WirePlayerStatistics() {
    using Quillory::Match::PlayerStatistics;
    using Info = Quillory::Player::MyPlayerInfo;
    // The handles returned by Add are not stored in either subscription, so nothing here can
    // remove them later.
    Quillory::Match::PlayerBaseEntity::S().AnyPlayerKilled.Add(
        [](Quillory::Match::PlayerBaseEntity* victim, CombatConstructionSystem::IDamageDealer* killer) {
            // The killer may be a damage dealer that is no player, and then the cast gives null.
            // If such a dealer kills the local player, the three flags are false, false and true.
            const auto* by = dynamic_cast<Quillory::Match::PlayerBaseEntity*>(killer);
            PlayerStatistics::OnPlayerKilled(by != nullptr, by && by->IsLocalPlayer(), victim && victim->IsLocalPlayer());
        }).Detach();
    Info::SelectedCharacterChanged().Add([] { PlayerStatistics::OnSelectedCharacterChanged(Info::SelectedCharacter()); })
        .Detach();
}

// An ability pickup shows the local player's side and the rarity's skill icon.
void WireAbilityPickables(Engine::World& world) {
    // The pickup defaults belong to the world passed in, so another world's pickups need their own
    // wiring.
    auto& ability = world.Statics<Quillory::Match::AbilityPickableItem>().defaults;
    ability.localPlayer = []() -> Quillory::Match::PlayerBaseEntity* {
        auto* c = GameController::Instance();
        return c ? c->LocalPlayer() : nullptr;
    };
    ability.skillTexture = [](Quillory::Match::AbilityRarity rarity) -> std::string {
        const auto* ui = Quillory::AbilitySystem::UI::OneAbillityBRInGameAbilitiesUI::Instance();
        // The rarity's numeric value is used directly as the texture index, so the enum order and
        // the interface's texture order must agree.
        const auto* texture = ui ? ui->GetSkillTexture(static_cast<size_t>(rarity)) : nullptr;
        // The result is the main texture's name, or an empty string when the interface, the skill
        // texture or its main texture is missing.
        return texture && texture->mainTexture() ? texture->mainTexture()->name : std::string();
    };
}

}  // namespace

// Services are bound before the hooks are filled, because the mode hooks resolve IMatchSession
// from the services.
void MatchModule::Wire(Engine::World& world) {
    auto& services = Engine::Services::Of(world);
    services.Bind<IMatchSession>(std::make_shared<MatchSessionService>());
    services.Bind<IRandomDraw>(std::make_shared<MatchRandomDraw>());
    services.Bind<IEffectMarksRelay>(std::make_shared<EffectMarksRelay>());
    services.Bind<IBadConnectionEffects>(std::make_shared<BadConnectionEffects>());
    services.Bind<IGroundDepthStretch>(std::make_shared<GroundDepthStretch>());
    // One object stands behind all six player interfaces, and the shared pointer copies keep it
    // alive for as long as a binding holds it.
    auto players = std::make_shared<PlayerMatchServices>();
    services.Bind<IPlayerRules>(players);
    services.Bind<IPlayerBalance>(players);
    services.Bind<IPlayerBuffs>(players);
    services.Bind<IPlayerTargetRelations>(players);
    services.Bind<ILocalPlayerSource>(players);
    services.Bind<IPlayerControls>(players);
    WireMatchNetworking();
    WirePlayerStatistics();
    WireAbilityPickables(world);
}

}  // namespace Quillory::Match
