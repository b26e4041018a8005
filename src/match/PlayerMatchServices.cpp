/*
 * Gives player entities one point of access to match state that lives elsewhere. Buff calls go to
 * the current world's manager, balance rows come from remote configuration, and local-player calls
 * go through the match controller or components on the player's own object. Nothing is cached
 * between calls, so answers follow the current world and match. Missing optional parts give an
 * empty answer or make the call do nothing.
 */
#include "match/PlayerMatchServices.h"

#include "abilities/BuffsManager.h"
#include "match/controls/joystick/JoystickInput.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "match/scene/IMatchSession.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/config/CharactersBalanceConfig.h"

namespace Quillory::Match {

namespace {
// The manager is fetched anew for each call, so no handle to an earlier world's buffs is kept.
Abilities::BuffsManager Buffs() { return Abilities::BuffsManager::Of(Engine::World::Current()); }
}  // namespace

GameMode PlayerMatchServices::CurrentMode() {
    return Engine::Services::Of(Engine::World::Current()).Get<IMatchSession>().CurrentMode();
}

// The character's balance row for its level, from the remote configuration.
std::optional<CatStatsRow> PlayerMatchServices::StatsRow(const std::string& character, int32_t level) {
    // The search narrows from table to character to level, and a miss at any step gives no row; no
    // neighbouring level is tried.
    const auto* balance = RemoteConfigs::CharactersBalance<CharactersBalanceConfig>();
    const auto* levels = balance ? balance->Find(character) : nullptr;
    const auto* row = levels ? levels->Find(level) : nullptr;
    if (!row) return std::nullopt;
    // The row is returned by value, so the caller holds no pointer into the configuration.
    return *row;
}

// The event is reached without asking for a controller instance, so a player can subscribe before
// one exists.
Engine::Event<>* PlayerMatchServices::MatchStartedEvent() { return &GameController::S().matchStarted; }

float PlayerMatchServices::BuffMultiplier(const std::string& receiverId, BuffType type) {
    return Buffs().GetMultiplier(receiverId, type);
}
// The slot returned here is what the slot-based multiplier calls below take in place of the
// receiver's id.
int32_t PlayerMatchServices::BuffSlot(const std::string& receiverId) { return Buffs().ReceiverSlot(receiverId); }
float PlayerMatchServices::BuffMultiplierAt(int32_t slot, BuffType type) { return Buffs().GetMultiplierAt(slot, type); }
std::pair<float, float> PlayerMatchServices::BuffMultipliersAt(int32_t slot, BuffType a, BuffType b) {
    return Buffs().GetMultipliersAt(slot, a, b);
}
std::array<float, 4> PlayerMatchServices::FourMultipliersAt(int32_t slot, const std::array<BuffType, 4>& types) {
    return Buffs().GetMultipliersAt(slot, types);
}
// The manager is given the receiver's address, while removal works by id, so the id must still
// identify the same receiver then.
void PlayerMatchServices::RegisterBuffReceiver(Abilities::IBuffReceiver& receiver) {
    Buffs().RegisterReceiver(&receiver);
}
void PlayerMatchServices::RemoveBuffReceiver(const std::string& receiverId) { Buffs().UnregisterReceiver(receiverId); }
void PlayerMatchServices::DropBuffsAtDeath(const std::string& receiverId) {
    Buffs().ClearReceiverBuffs(receiverId, false);
}

// Only the local player has a finder, on its own object.
void PlayerMatchServices::SetInMyTarget(PlayerBaseEntity& local, const std::string& playerId, bool on) {
    // On a player without a finder the call does nothing.
    if (auto* finder = local.GetComponent<PlayerTargetFindController>())
        finder->SetTargetFlag(TargetRelation::InMyTarget, on, playerId);
}

PlayerBaseEntity* PlayerMatchServices::LocalPlayer() {
    auto* c = GameController::Instance();
    return c ? c->LocalPlayer() : nullptr;
}

std::optional<int32_t> PlayerMatchServices::LocalClientTeam() {
    auto& client = Realtime::RealtimeClient::Of(Engine::World::Current());
    // The team is read from the room properties of this client's actor, not from the player
    // entity.
    return RealtimePlayerProperties::GetTeam(client.Player(client.LocalActor()));
}

bool PlayerMatchServices::JoystickHeld() {
    const auto* stick = JoystickInput::Instance();
    // A stick that does not exist counts as not held.
    return stick && stick->IsHeld();
}
void PlayerMatchServices::ResetJoystick() {
    if (auto* stick = JoystickInput::Instance()) stick->Joystick().ResetInput();
}

void PlayerMatchServices::SetControllerTargetRotation(PlayerBaseEntity& local, glm::quat rotation) {
    // The rotation goes to the controller as a target, and an entity without that component is
    // left as it is.
    if (auto* controller = local.GetComponent<PlayerController>()) controller->SetTargetRotation(rotation);
}

}  // namespace Quillory::Match
