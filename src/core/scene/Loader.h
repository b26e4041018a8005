#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// The boot scene's component: brings the client's services up in four steps, then has the scene
// loader load the sign-in scene, whose arrival initialises the game's managers.
// The steps' contents belong to later subsystems, whose modules register them; each entry takes its
// place in the start-up's fixed order, whatever the order of registration.
class Loader : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Entry {
        std::string name;
        std::function<void()> run;
        bool guarded = false;  // an error is logged and the boot goes on
    };
    struct Statics {
        std::array<std::vector<Entry>, 4> steps;
        std::vector<Entry> managers;
        std::function<Engine::Routine()> drawCallWarmUp;
    };

    // step is 1..4.
    static void AddBootStep(int step, std::string name, std::function<void()> run, bool guarded = false);
    static void AddManagerInitializer(std::string name, std::function<void()> run);
    static void SetDrawCallWarmUp(std::function<Engine::Routine()> warmUp);
    static const Statics& Registered();

    // Switches the engine's own logger off (the sign-in scene switches it on again).
    static void DisableEngineLog();
    // The scene-loaded callback for "AuthorizationScene": the managers in their fixed order, unguarded.
    static void InitializeManagers();

    void Start() override;

private:
    static void RunStep(const std::vector<Entry>& entries);
    Engine::Routine Boot();
};

}  // namespace Core
