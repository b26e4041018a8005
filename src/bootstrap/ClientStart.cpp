/*
 * Starts a client in a fixed order: the world is set up, made current, and then adjusted by the
 * start options. LoadFirstScene is a separate step for the caller to run afterwards.
 */
#include "bootstrap/ClientStart.h"

#include <system_error>

#include "bootstrap/AutopilotControls.h"
#include "bootstrap/Bootstrap.h"
#include "match/controls/joystick/AutopilotJoystickInput.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "core/settings/Defs.h"
#include "core/tools/SeededRandom.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"

namespace Bootstrap {

void UseAutopilot() {
    using Quillory::Match::AutopilotJoystickInput;
    Quillory::Match::PlayerConfigurator::S().defaults.joystick = []() -> Quillory::Match::IJoystickInput* {
        return AutopilotJoystickInput::EnsureInstance();
    };
    auto& services = Engine::Services::Of(Engine::World::Current());
    // The existing controls are fetched before Bind replaces them, so the autopilot wraps them.
    // They therefore have to be bound before this runs, which is why StartClient sets the world up
    // first.
    services.Bind<Quillory::Match::IPlayerControls>(
        std::make_shared<AutopilotControls>(services.Shared<Quillory::Match::IPlayerControls>()));
}

// Nobody answers on the discard port.
constexpr const char* kOfflineServer = "http://127.0.0.1:9";

void StartClient(Engine::World& world, const ClientStart& start) {
    SetUpWorld(world, start.dataRoot, start.dataFolder);
    // UseAutopilot works on World::Current(), so the new world must be current from here on.
    Engine::World::Scope scope(world);
    if (start.seed) world.Get<Core::SeededRandom>() = Core::SeededRandom(*start.seed);
    Core::SeededRandom::FollowScenes(world);
    Core::Defs::SetIsDemoBuild(start.demo);
    if (start.autopilot) UseAutopilot();
    // Offline wins over a given server address.
    if (start.offline) UseGameServer(kOfflineServer);
    else if (!start.server.empty()) UseGameServer(start.server);
    if (!start.realtime.empty()) Realtime::RealtimeClient::Of(world).SetServiceAddress(start.realtime);
    if (start.platformSignIn.empty()) return;
    std::error_code ec;
    // With an error code exists() does not throw; a path that cannot be checked is treated as
    // missing.
    if (!std::filesystem::exists(start.platformSignIn, ec)) {
        Engine::Debug::LogError("[Bootstrap] no platform sign-in settings at " + start.platformSignIn.string());
        return;
    }
    ConfigurePlatformSignIn(start.platformSignIn);
}

bool LoadFirstScene(Engine::World& world, const std::string& scene) {
    const std::string first = scene.empty() ? FirstSceneName(world) : scene;
    // An empty name, given when the build lists no scene, returns false without trying to load.
    return !first.empty() && world.Scenes().LoadSceneImmediate(first);
}

}  // namespace Bootstrap
