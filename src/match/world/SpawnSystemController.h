#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "match/world/SpawnPoint.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/realtime/IRemoteCallReceiver.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
class Transform;
}  // namespace Engine

namespace Realtime {
class RealtimeView;
}

namespace Quillory::Match {

// The scene's spawn points by mode and side, and the three roads that give every player and bot
// a point: the room plugin's answer, the room owner's draw on request, and a team-wide
// reservation for respawns.
class SpawnSystemController : public Engine::Behaviour, public Realtime::IRemoteCallReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using PointPtr = std::shared_ptr<SpawnPoint>;
    using ListPtr = std::shared_ptr<SpawnPointList>;

    struct Links {
        std::function<GameMode()> currentMode;
        // A uniform draw in [0, count).
        std::function<int32_t(int32_t count)> randomIndex;
    };
    struct Statics {
        Engine::Ref<SpawnSystemController> instance;
        Links defaults;
    };
    static Statics& S();
    static SpawnSystemController* Instance();

    static constexpr int32_t kPlayerAskForFirstRespawnOnMap = 3;

    std::vector<Engine::Ref<Engine::Transform>> listTeammatesSpawns;
    Engine::Ref<Realtime::RealtimeView> view;
    std::vector<SpawnPointsByGameMode> _spawnPoints;
    Engine::Ref<Engine::GameObject> spawnPointVisual;
    Links links;

    const std::vector<SpawnPointsByGameMode>& SpawnPoints() const { return _spawnPoints; }

    bool HasAssignedSpawnPoint(const std::string& key) const;
    // None for a key without an assignment.
    PointPtr GetAssignedSpawnPoint(const std::string& key, int32_t team) const;
    PointPtr GetSpawnPointByIndex(int32_t index) const;

    void BuildTeamSpawnLists();
    void BuildSpawnList(const std::string& key, int32_t team);
    std::vector<SpawnPointsType> SpawnPointTypesForMode() const;
    ListPtr GetSpawnPointsOfType(SpawnPointsType type) const;
    std::vector<int32_t> GetFreeSpawnPointIds(int32_t side) const;
    void MarkSpawnPointUsed(int32_t side, int32_t id);

    void RequestSpawnFromPlugin(const std::string& key, int32_t team);
    void SelectSpawnPoint(const std::string& key, int32_t team, int32_t index);
    void RequestSpawnPointFromMaster(const std::string& key, int32_t actorNumber, int32_t team);
    // The point drawn, or none when the player's side has no point.
    PointPtr ReserveSpawnPoint(const std::string& key, int32_t team);

    void AssignSpawnPoint(const std::string& key, int32_t actorNumber, int32_t team);
    void ApplyAssignedSpawnPoint(const std::string& key, int32_t side, int32_t index);
    void OnReserveSpawnPoint(int32_t team, int32_t id, bool reserve);

    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;

    void Awake() override;
    void OnDestroy() override;

    const std::map<int32_t, ListPtr>& SideSpawnLists() const { return sideSpawnLists_; }
    const std::map<int32_t, std::vector<int32_t>>& ReservedPointsByTeam() const { return reservedPointsByTeam_; }

private:
    GameMode Mode() const { return links.currentMode ? links.currentMode() : GameMode::None; }
    int32_t Draw(int32_t count) const;
    // The sender's own player is of that team, or the sender is the room owner running a bot of it.
    bool ControlsEntityOfTeam(int32_t senderActor, int32_t team) const;

    std::map<int32_t, ListPtr> sideSpawnLists_;
    std::map<int32_t, int32_t> teamSpawnIndex_;
    tsl::ordered_map<std::string, ListPtr> keySpawnLists_;
    std::map<int32_t, std::vector<int32_t>> reservedPointsByTeam_;
    std::map<int32_t, std::vector<int32_t>> usedPointsBySide_;
    tsl::ordered_map<std::string, PointPtr> assignedPoints_;
    tsl::ordered_map<std::string, bool> assignedFlags_;
    bool sideListsBuilt_ = false;
};

}  // namespace Quillory::Match
