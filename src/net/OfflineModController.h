#pragma once
#include <cstdint>
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The panel shown while the client plays offline, and the rule that decides whether offline play is
// offered at all.
class OfflineModController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr int32_t MinItemCount = 2;

    // What the panel reads of other subsystems; the composition wires these.
    struct Statics {
        Engine::Ref<OfflineModController> instance;
        std::function<int32_t()> playerLevel;        // owned count of the player-level item
        std::function<bool()> isOfflineMode;         // the build's offline flag
        std::function<void(bool, bool)> restartSession;  // (reset the session, authorise at once)
    };

    static OfflineModController* Instance();
    static Statics& Hooks();
    static bool IsOfflineAvailable();

    Engine::Ref<Engine::GameObject> offlineWindowHolder;
    Engine::Ref<Engine::GameObject> offlineButtonHolder;

    // Button handlers (open window, close window, go online).
    void U_OpenWindow();
    void U_CloseWindow();
    void U_GoOnline();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quillory
