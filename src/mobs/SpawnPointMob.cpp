/*
 * Binds a spawn point's map data to its fields and takes its direction marker out of sight, either
 * by layer when the point wakes or by deactivating it on request.
 */
#include "mobs/SpawnPointMob.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/LayerMask.h"

namespace Quillory::Mobs {

void SpawnPointMob::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SpawnPointMob>("SpawnPointMob")
        .Reference("directionSpawnMobTexture", &SpawnPointMob::directionSpawnMobTexture)
        .Field("keepDirectionSpawnMarker", &SpawnPointMob::keepDirectionSpawnMarker)
        .Setter("TypeMob",
                [](SpawnPointMob& p, const Engine::Json& j) {
                    // The cast checks nothing itself, so the range test comes first: a 2 throws
                    // here and TypeMob keeps its earlier value.
                    const int32_t v = j.get<int32_t>();
                    if (v != 0 && v != 1) throw std::out_of_range("TypeMob is 0 or 1");
                    p.TypeMob = static_cast<Quillory::Mobs::TypeMob>(v);
                })
        .Field("selectedMob", &SpawnPointMob::selectedMob)
        .Field("RevivingMob", &SpawnPointMob::RevivingMob)
        .Field("RevivingMobTime", &SpawnPointMob::RevivingMobTime)
        .Field("forBotsMobEndZoneConnection", &SpawnPointMob::forBotsMobEndZoneConnection)
        .Field("hiddenOnSpawn", &SpawnPointMob::hiddenOnSpawn);
}

void SpawnPointMob::Awake() {
    if (keepDirectionSpawnMarker || !directionSpawnMobTexture) return;
    // The marker only shows in the editor's view of the map.
    const int32_t invisible = Engine::LayerMask::NameToLayer("Invisible");
    // A negative index is not a usable layer, so the marker then stays on the layer it had.
    if (invisible >= 0) directionSpawnMobTexture->SetLayer(invisible);
}

void SpawnPointMob::HideDirectionMarker() {
    if (directionSpawnMobTexture) directionSpawnMobTexture->SetActive(false);
}

}  // namespace Quillory::Mobs
