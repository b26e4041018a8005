/*
 * Lists the scenes and bakes their meshes, each call in its own short-lived world with a manual
 * clock.
 */
#include "bootstrap/NavigationBake.h"

#include <memory>

#include "bootstrap/Bootstrap.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavigationWorld.h"

namespace Bootstrap {

std::vector<std::string> NavigationBake::Scenes(const std::filesystem::path& assets) {
    Engine::World world(std::make_unique<Engine::ManualClock>());
    // Makes the new world the current one; declared after it, the scope ends before the world is
    // destroyed.
    Engine::World::Scope scope(world);
    world.resources().SetDataRoot(assets);
    std::vector<std::string> out;
    const auto index = world.resources().LoadJson("scenes/index");
    // An unreadable index, or one without a scenes array, gives an empty list, and entries that
    // are not strings are skipped.
    if (!index || !index->contains("scenes") || !(*index)["scenes"].is_array()) return out;
    for (const auto& name : (*index)["scenes"]) {
        if (name.is_string()) out.push_back(name.get<std::string>());
    }
    return out;
}

std::optional<Engine::AI::NavMeshBakeFile> NavigationBake::Bake(const std::filesystem::path& assets,
                                                                const std::string& scene) {
    Engine::World world(std::make_unique<Engine::ManualClock>());
    Engine::World::Scope scope(world);
    SetUpWorld(world, assets);
    auto& nav = Engine::AI::NavigationWorld::Of(world);
    // Has to precede the load: the mesh is built while the scene loads, and the bake is collected
    // then.
    nav.KeepBakes();
    if (!world.Scenes().LoadSceneImmediate(scene, Engine::LoadSceneMode::Single)) return std::nullopt;
    if (nav.Bakes().meshes.empty()) return std::nullopt;
    // A rebuild for one of the scene's obstacles switching on where it was placed loads its entry too.
    nav.BuildEachObstacleAlone();
    // Returned as a copy, since the navigation world goes away with the local world.
    return nav.Bakes();
}

}  // namespace Bootstrap
