#pragma once
#include <cstdint>
#include <string>

#include "mobs/MobTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Quillory::Mobs {

// Where a mob stands, which template it uses and whether a new one replaces it after death.
class SpawnPointMob : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> directionSpawnMobTexture;
    bool keepDirectionSpawnMarker = true;
    Quillory::Mobs::TypeMob TypeMob = Quillory::Mobs::TypeMob::Melee;
    // The template is "Mobs/" + this name.
    std::string selectedMob;
    bool RevivingMob = false;
    float RevivingMobTime = 0;
    int32_t forBotsMobEndZoneConnection = -1;
    // The mob of this point starts inactive even where the spawner shows its mobs on spawn: a wave
    // the map reveals later stands in the same group as the one that meets the player.
    bool hiddenOnSpawn = false;
    // Its index in its group, set by the spawner.
    int32_t spawnPointIndex = 0;

    void Awake() override;
    void HideDirectionMarker();
};

}  // namespace Quillory::Mobs
