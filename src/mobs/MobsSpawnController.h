#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Quillory::Mobs {

class SpawnPointMob;

struct GroupMobSpawnPoints {
    std::vector<Engine::Ref<SpawnPointMob>> spawnPoints;
};

// Places one randomly chosen group of mobs at match start, on the room owner, as room objects.
class MobsSpawnController : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<MobsSpawnController> instance;
        // An index in [0, count); unset: the engine's random range.
        std::function<int32_t(int32_t count)> randomIndex;
    };
    static MobsSpawnController* Instance();

    bool showOnSpawn = true;
    std::vector<GroupMobSpawnPoints> spawnPointsGroups;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SpawnAll();
    void SpawnGroup();
    Engine::GameObject* SpawnMob(SpawnPointMob& point, int32_t groupIndex);
    Engine::GameObject* SpawnAtPoint(SpawnPointMob& point) { return SpawnMob(point, currentGroupIndex_); }
    std::vector<SpawnPointMob*> CurrentGroupPoints() const;
    // The point of a group by its index there; none when either is out of range.
    SpawnPointMob* FindPoint(int32_t groupIndex, int32_t pointIndex) const;
    int32_t CurrentGroupIndex() const { return currentGroupIndex_; }
    // A copy set up from its owner's data tells the group the owner drew, so that this client
    // revives mobs in that group once it owns them (a room owner that leaves hands the mobs on).
    void AdoptGroup(int32_t groupIndex);
    Engine::GameObject* MobsRoot() const { return root_.Get(); }

  private:
    // Each point's index in its group (references resolve once the map is built).
    void IndexPoints() const;
    Engine::Ref<Engine::GameObject> root_;
    int32_t currentGroupIndex_ = -1;
};

}  // namespace Quillory::Mobs
