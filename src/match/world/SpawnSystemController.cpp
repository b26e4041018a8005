/*
 * Hands out spawn points to players and bots over the room's events. A client either asks the
 * plugin, applies an index it was given, or asks the room owner, who draws a free point of the
 * side and answers with its index. Each client then resolves that index in its own list for the
 * player's key. Reservations run beside this: a client draws a point itself and announces it, and
 * the receivers record it per team. All of it relies on a point's uniqueID being its position in
 * the authored list.
 */
#include "match/world/SpawnSystemController.h"

#include <algorithm>

#include "core/tools/RandomSource.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/room/SenderRules.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeRoom.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Match {

using Realtime::RealtimeArgs;
using Realtime::RealtimeTarget;
using Realtime::ValueType;

namespace {
constexpr const char* kWho = "SpawnSystemController";

// The first value of a spawn request is read as text whatever its type.
std::string AsText(const Realtime::RealtimeValue& v) {
    // Keys are compared as text, so a number 42 and the string "42" name the same player.
    switch (v.Type()) {
        case ValueType::String: return v.AsString();
        case ValueType::Byte:
        case ValueType::Int16:
        case ValueType::Int32:
        case ValueType::Int64: return std::to_string(v.AsInt64());
        case ValueType::Bool: return v.AsBool() ? "True" : "False";
        default: return v.Describe();
    }
}
}  // namespace

SpawnSystemController::Statics& SpawnSystemController::S() { return Engine::World::Current().Statics<SpawnSystemController>(); }
SpawnSystemController* SpawnSystemController::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    // Unlike S(), this may be called when there is no current world and then gives null.
    return w ? w->Statics<SpawnSystemController>().instance.Get() : nullptr;
}

void SpawnSystemController::Awake() {
    auto& s = world()->Statics<SpawnSystemController>();
    // Links already set on the component win; the world's defaults fill only the empty ones.
    if (!links.currentMode) links.currentMode = s.defaults.currentMode;
    if (!links.randomIndex) links.randomIndex = s.defaults.randomIndex;
    if (!view) view = gameObject()->GetComponent<Realtime::RealtimeView>();
    s.instance = this;
    sideSpawnLists_.clear();
}

void SpawnSystemController::OnDestroy() {
    auto& s = world()->Statics<SpawnSystemController>();
    // Cleared only if it still points here, so destroying an older controller does not unset a
    // newer one.
    if (s.instance == this) s.instance = nullptr;
}

int32_t SpawnSystemController::Draw(int32_t count) const {
    // A count of 0 still returns 0, which is no valid index, so callers check for an empty list
    // before they index with the result.
    if (count <= 0) return 0;
    const int32_t i = links.randomIndex ? links.randomIndex(count) : Core::RandomSource::Shared().Next(count);
    // The clamp keeps an injected source within the list: with a count of 5, an answer of 5
    // becomes 4.
    return std::clamp(i, 0, count - 1);
}

// ---- queries ----

bool SpawnSystemController::HasAssignedSpawnPoint(const std::string& key) const {
    const auto it = assignedFlags_.find(key);
    return it != assignedFlags_.end() && it->second;
}

// Also returns points taken through ReserveSpawnPoint. HasAssignedSpawnPoint reads separate flags,
// which only ApplyAssignedSpawnPoint sets, so a reserved point alone does not make it true.
SpawnSystemController::PointPtr SpawnSystemController::GetAssignedSpawnPoint(const std::string& key, int32_t) const {
    const auto it = assignedPoints_.find(key);
    return it == assignedPoints_.end() ? nullptr : it->second;
}

SpawnSystemController::PointPtr SpawnSystemController::GetSpawnPointByIndex(int32_t index) const {
    // The index refers to the Common list alone, and nothing is found until BuildTeamSpawnLists
    // has filled it.
    const auto it = sideSpawnLists_.find(static_cast<int32_t>(SpawnPointsType::Common));
    if (it == sideSpawnLists_.end() || index < 0 || static_cast<size_t>(index) >= it->second->size()) return nullptr;
    return (*it->second)[static_cast<size_t>(index)];
}

// ---- lists ----

std::vector<SpawnPointsType> SpawnSystemController::SpawnPointTypesForMode() const {
    // Decides which sides get a list in BuildTeamSpawnLists. A mode that falls to the default gets
    // none, and AssignSpawnPoint then logs an error and sends no answer.
    switch (Mode()) {
        case GameMode::Deathmatch:
        case GameMode::BattleRoyale:
        case GameMode::BattleRoyaleTraining: return {SpawnPointsType::Common};
        case GameMode::TeamDeathmatch:
        case GameMode::GemsGrab: return {SpawnPointsType::FirstTeam, SpawnPointsType::SecondTeam};
        case GameMode::FirstStepsTutorial: return {SpawnPointsType::Common, SpawnPointsType::FirstTeam};
        default: return {};
    }
}

SpawnSystemController::ListPtr SpawnSystemController::GetSpawnPointsOfType(SpawnPointsType type) const {
    const GameMode mode = Mode();
    for (const auto& entry : _spawnPoints) {
        if (entry.gameMode != mode) continue;
        for (const auto& special : entry.specialSpawnPoints) {
            // Returns the authored list itself, not a copy, so callers must not add, remove or
            // reorder its points. The first matching side of the current mode wins.
            if (special.spawnPointsType == type && special.spawnPoints) return special.spawnPoints;
        }
    }
    // A new empty list stands in for a missing one, so callers may use the result without a null
    // check.
    return std::make_shared<SpawnPointList>();
}

void SpawnSystemController::BuildTeamSpawnLists() {
    // AssignSpawnPoint calls this for every request. Without the early return, each call would
    // clear the used points and could hand out the same point again.
    if (sideListsBuilt_) return;
    usedPointsBySide_.clear();
    for (const SpawnPointsType type : SpawnPointTypesForMode()) {
        auto list = std::make_shared<SpawnPointList>();
        const ListPtr points = GetSpawnPointsOfType(type);
        // Numbers the points by position, so the third point has uniqueID 2. The points are shared
        // with the authored data, so the number is visible through every list that holds them.
        for (size_t i = 0; i < points->size(); ++i) {
            (*points)[i]->uniqueID = static_cast<int32_t>(i);
            list->push_back((*points)[i]);
        }
        sideSpawnLists_[static_cast<int32_t>(type)] = std::move(list);
    }
    sideListsBuilt_ = true;
}

void SpawnSystemController::BuildSpawnList(const std::string& key, int32_t team) {
    ListPtr points = GetSpawnPointsOfType(SideOfTeam(team));
    // The same numbering as in BuildTeamSpawnLists, which is why an id drawn by the room owner
    // from a side's list can serve as an index into a key's list.
    for (size_t i = 0; i < points->size(); ++i) (*points)[i]->uniqueID = static_cast<int32_t>(i);
    keySpawnLists_[key] = std::move(points);
}

std::vector<int32_t> SpawnSystemController::GetFreeSpawnPointIds(int32_t side) const {
    std::vector<int32_t> free;
    const auto list = sideSpawnLists_.find(side);
    // An unknown side gives the same empty result as a side whose points are all used;
    // AssignSpawnPoint tells the two apart by looking up the list first.
    if (list == sideSpawnLists_.end()) return free;
    const auto used = usedPointsBySide_.find(side);
    for (const auto& p : *list->second) {
        if (used != usedPointsBySide_.end() &&
            std::find(used->second.begin(), used->second.end(), p->uniqueID) != used->second.end()) {
            continue;
        }
        free.push_back(p->uniqueID);
    }
    return free;
}

void SpawnSystemController::MarkSpawnPointUsed(int32_t side, int32_t id) {
    auto& used = usedPointsBySide_[side];
    // An id is entered once at most; a repeat is logged and leaves the list as it was.
    if (std::find(used.begin(), used.end(), id) != used.end()) {
        Engine::Debug::LogError("SOMETHING WRONG!");
        return;
    }
    used.push_back(id);
}

// ---- the three roads ----

void SpawnSystemController::RequestSpawnFromPlugin(const std::string& key, int32_t team) {
    // Battle-royale modes draw every team from the Common list, side 0, while the message still
    // carries the real team.
    const int32_t side = IsBattleRoyaleFamily(Mode()) ? 0 : team;
    const auto list = sideSpawnLists_.find(side);
    if (list == sideSpawnLists_.end()) {
        Engine::Debug::LogError("[SpawnSystemController] spawn lists not built before a request to the plugin", this);
    }
    // Without a list the request is still sent, with a count of 0.
    const int32_t count = list == sideSpawnLists_.end() ? 0 : static_cast<int32_t>(list->second->size());
    if (view) {
        view->SendCall(Code(RealtimeRpcCode::DataFromPlugin), RealtimeTarget::Plugin,
                       {kPlayerAskForFirstRespawnOnMap, key, team, count});
    }
}

void SpawnSystemController::SelectSpawnPoint(const std::string& key, int32_t team, int32_t index) {
    if (IsBattleRoyaleFamily(Mode())) team = 0;
    // Applied locally without any message; the caller supplies the index.
    ApplyAssignedSpawnPoint(key, team, index);
}

void SpawnSystemController::RequestSpawnPointFromMaster(const std::string& key, int32_t actorNumber, int32_t team) {
    if (view) {
        // The trailing 0 is not read by the handler. It brings the request to four values, which
        // is how OnEventFired tells it from a three-value answer under the same code.
        view->SendCall(Code(RealtimeRpcCode::GetSpawnPointFromMasterRPC), RealtimeTarget::AllKept,
                       {key, actorNumber, team, 0});
    }
}

void SpawnSystemController::AssignSpawnPoint(const std::string& key, int32_t actorNumber, int32_t team) {
    auto& client = Realtime::RealtimeClient::Of(*world());
    // The request reaches every client, but only the room owner may answer, since the used points
    // and team picks that count are kept there.
    if (!client.IsRoomOwner()) return;
    BuildTeamSpawnLists();
    const bool battleRoyale = IsBattleRoyaleFamily(Mode());
    const int32_t side = battleRoyale ? 0 : team;
    const auto list = sideSpawnLists_.find(side);
    if (list == sideSpawnLists_.end()) {
        Engine::Debug::LogError("There is no spawn points for team " + std::to_string(side));
        return;
    }
    const auto* room = client.CurrentRoom();
    // The player may have left since asking; leaving now avoids using up a point for nobody.
    if (!room || room->players.find(actorNumber) == room->players.end()) return;
    int32_t picked = 0;
    const auto known = teamSpawnIndex_.find(team);
    // In battle royale a team lands together. If the first member of team 7 draws point 4, later
    // members also get 4, without a new draw or a second mark as used.
    if (battleRoyale && known != teamSpawnIndex_.end()) {
        picked = known->second;
    } else {
        const auto free = GetFreeSpawnPointIds(side);
        if (free.empty()) {
            // Every point of the side is taken: reuse one rather than leave the player waiting.
            if (list->second->empty()) {
                Engine::Debug::LogError("There is no spawn points for team " + std::to_string(side));
                return;
            }
            picked = (*list->second)[static_cast<size_t>(Draw(static_cast<int32_t>(list->second->size())))]->uniqueID;
            Engine::Debug::LogWarning("[SpawnSystemController] no free spawn point left on side " +
                                      std::to_string(side) + ": point " + std::to_string(picked) + " reused");
        } else {
            picked = free[static_cast<size_t>(Draw(static_cast<int32_t>(free.size())))];
            MarkSpawnPointUsed(side, picked);
        }
        // Remembered by team and not by side, because all battle-royale teams share side 0.
        if (battleRoyale) teamSpawnIndex_[team] = picked;
    }
    if (view) {
        // Sent to the asking actor alone. It carries the side and not the team, so the receiver
        // builds its list from the same points the index was drawn from.
        view->SendCall(Code(RealtimeRpcCode::GetSpawnPointFromMasterRPC), actorNumber, {key, side, picked});
    }
}

void SpawnSystemController::ApplyAssignedSpawnPoint(const std::string& key, int32_t side, int32_t index) {
    // A key's list is built on first use and then kept; a later call with another side does not
    // replace it.
    if (keySpawnLists_.find(key) == keySpawnLists_.end()) BuildSpawnList(key, side);
    const ListPtr& list = keySpawnLists_[key];
    // The index comes from outside this method, so it is checked before use. A list of 8 points
    // accepts 0 to 7; anything else leaves the earlier assignment in place.
    if (index < 0 || static_cast<size_t>(index) >= list->size()) {
        Engine::Debug::LogError("[SpawnSystemController] spawn point " + std::to_string(index) + " of " + key +
                                    " is out of range: ignored",
                                this);
        return;
    }
    assignedPoints_[key] = (*list)[static_cast<size_t>(index)];
    assignedFlags_[key] = true;
}

SpawnSystemController::PointPtr SpawnSystemController::ReserveSpawnPoint(const std::string& key, int32_t team) {
    // A player that never had an assignment draws from its team's side.
    if (keySpawnLists_.find(key) == keySpawnLists_.end()) BuildSpawnList(key, team);
    const ListPtr& all = keySpawnLists_[key];
    if (all->empty()) {
        Engine::Debug::LogError("There is no spawn points for team " + std::to_string(team));
        return nullptr;
    }
    // A copy of the pointers, so that filtering does not remove points from the shared authored
    // list.
    SpawnPointList candidates = *all;
    const auto reserved = reservedPointsByTeam_.find(team);
    if (reserved != reservedPointsByTeam_.end() && !reserved->second.empty()) {
        // With points 0 to 3 and 1 and 3 reserved by the team, the draw is between 0 and 2.
        std::erase_if(candidates, [&](const PointPtr& p) {
            return std::find(reserved->second.begin(), reserved->second.end(), p->uniqueID) != reserved->second.end();
        });
        // When the whole list is reserved, the draw goes back to all points, so a non-empty list
        // always yields one.
        if (candidates.empty()) candidates = *all;
    }
    PointPtr point = candidates[static_cast<size_t>(Draw(static_cast<int32_t>(candidates.size())))];
    // The point is taken locally at once, but the team's reservations are not touched here:
    // OnReserveSpawnPoint records them when the announcement arrives.
    assignedPoints_[key] = point;
    if (view) {
        view->SendCall(Code(RealtimeRpcCode::ReserveSpawnPointRPC), RealtimeTarget::AllViaServer,
                       {team, point->uniqueID, true});
    }
    return point;
}

void SpawnSystemController::OnReserveSpawnPoint(int32_t team, int32_t id, bool reserve) {
    auto& list = reservedPointsByTeam_[team];
    const auto it = std::find(list.begin(), list.end(), id);
    // Releasing an id that is not reserved does nothing, whereas reserving one twice is logged and
    // ignored.
    if (!reserve) {
        if (it != list.end()) list.erase(it);
        return;
    }
    if (it != list.end()) {
        Engine::Debug::LogError("SOMETHING WRONG!");
        return;
    }
    list.push_back(id);
}

bool SpawnSystemController::ControlsEntityOfTeam(int32_t sender, int32_t team) const {
    auto& client = Realtime::RealtimeClient::Of(*world());
    // A sender may always act for its own team. The room owner may also act for a team that has a
    // bot, which is what the loop below looks for.
    if (RealtimePlayerProperties::GetTeam(client.Player(sender)) == team) return true;
    if (sender != client.RoomOwnerActor()) return false;
    const auto* targets = InGameTargets::Of(*world());
    if (!targets) return false;
    for (const auto& [id, entry] : targets->Players()) {
        // The cast gives null for players that are not a PlayerBaseEntity, and those are passed
        // over.
        const auto* entity = dynamic_cast<const PlayerBaseEntity*>(entry);
        if (entity && entity->IsBot() && entity->CurrentTeam() == team) return true;
    }
    return false;
}

bool SpawnSystemController::OnEventFired(uint8_t code, const RealtimeArgs& args) {
    const auto c = static_cast<RealtimeRpcCode>(code);
    // False leaves the event to other receivers. From here on the result is true even for a
    // dropped message, because the code belongs to this class.
    if (c != RealtimeRpcCode::GetSpawnPointFromMasterRPC && c != RealtimeRpcCode::ReserveSpawnPointRPC) return false;
    const auto& client = Realtime::RealtimeClient::Of(*world());
    // The value readers throw RealtimeValueError on malformed arguments. It is caught here, so a
    // bad message is logged and dropped and does not break event delivery.
    try {
        if (c == RealtimeRpcCode::ReserveSpawnPointRPC) {
            // All three values are read before anything is changed, so a message with a bad later
            // value leaves no partial reservation.
            const int32_t team = args.Int32(0);
            const int32_t id = args.Int32(1);
            const bool reserve = args.Bool(2);
            if (!ControlsEntityOfTeam(args.Sender(), team)) {
                SenderRules::LogDropped(kWho, code, args, "a reservation for a team the sender runs no entity of");
                return true;
            }
            OnReserveSpawnPoint(team, id, reserve);
            return true;
        }
        // Three values are an answer (key, side, index) and four a request (key, actor, team,
        // unused). Besides the room owner, the plugin may also answer.
        if (args.Count() == 3) {
            // Answers are the room owner's to give.
            if (args.Sender() != client.RoomOwnerActor() && !SenderRules::FromPlugin(client, args)) {
                SenderRules::LogDropped(kWho, code, args, "a spawn answer not from the room owner");
                return true;
            }
            ApplyAssignedSpawnPoint(AsText(args.At(0)), args.Int32(1), args.Int32(2));
            return true;
        }
        if (args.Count() != 4) throw Realtime::RealtimeValueError("a spawn request has 3 or 4 values");
        AssignSpawnPoint(AsText(args.At(0)), args.Int32(1), args.Int32(2));
    } catch (const Realtime::RealtimeValueError& e) {
        SenderRules::LogDropped(kWho, code, args, e.what());
    }
    return true;
}

void SpawnSystemController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SpawnSystemController>("SpawnSystemController")
        .Reference("view", &SpawnSystemController::view)
        .Field("_spawnPoints", &SpawnSystemController::_spawnPoints)
        .Reference("spawnPointVisual", &SpawnSystemController::spawnPointVisual)
        .Setter("listTeammatesSpawns", [](SpawnSystemController& c, const Engine::Json& j) {
            // Every slot is created up front, since the references are resolved separately and
            // each one writes to its own index.
            c.listTeammatesSpawns.assign(j.size(), {});
            for (size_t i = 0; i < j.size(); ++i) {
                Engine::Resources::Current().DeferReference(
                    &c, j[i].get<std::string>(),
                    [i](Engine::Component& owner, Engine::Object* target) {
                        auto& self = static_cast<SpawnSystemController&>(owner);
                        // The callback captures the index and not an address, and checks it again,
                        // because the list may have been assigned anew with fewer entries by then.
                        if (i < self.listTeammatesSpawns.size()) {
                            // A target that is not a Transform leaves the slot null.
                            self.listTeammatesSpawns[i] = dynamic_cast<Engine::Transform*>(target);
                        }
                    },
                    Engine::ReferenceKind<Engine::Transform>());
            }
        });
}

}  // namespace Quillory::Match
