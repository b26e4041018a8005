/*
 * Declares the sign-in scene's view, with template-filled references on one side and world-level
 * events on the other. Listeners subscribe through the static accessors, while the scene's logic
 * calls the Show methods and HideAll on the instance. The private sprite record ties repeated
 * ShowProblem calls together, so greyed offline buttons can get their own look back.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The visible side of the sign-in scene: the account-blocked, reconnect, connection-problem and
// maintenance windows, the offline buttons greyed out when offline play is not offered, and the
// player's presses turned into events for the sign-in scene.
class AuthInterfaceController : public Engine::Behaviour, public Gui::ClickTarget {
public:
    enum class ProblemKind : int32_t { None = 0, NoNetworkConnection = 1, NoSocketConnection = 2, ServerMaintenance = 3 };

    // One set per engine world, reached through S(), so the events do not belong to any single
    // controller.
    struct Statics {
        Engine::Event<> GoOfflineRequested;
        Engine::Event<> ReconnectRequested;
        Engine::Event<> StartAsNewPlayerRequested;
        Engine::Event<> CallSupportRequested;
    };

    Engine::Ref<Gui::Label> BuildIdLabel;
    Engine::Ref<Gui::Label> statusLabel;
    Engine::Ref<Engine::GameObject> clearButtonsContainer;
    Engine::Ref<Engine::Transform> UpdateBannerPoint;
    Engine::Ref<Engine::GameObject> _bannedGO;
    Engine::Ref<Engine::GameObject> _reconnectWindow;
    Engine::Ref<Engine::GameObject> _reconnectOrOfflineWindow;
    Engine::Ref<Engine::GameObject> _reconnectOrOfflineWindowSocket;
    Engine::Ref<Engine::GameObject> _maintenanceOfflineWindowServer;
    // Entries may be null. Keep the order unchanged after the first ShowProblem, since the
    // recorded sprites are matched by index.
    std::vector<Engine::Ref<Engine::GameObject>> _offlineButtonsForRealtimeDisabling;
    std::string _inactiveButtonSpriteName;
    std::vector<Engine::Ref<Engine::GameObject>> devObjects;

    static void Register(Engine::ComponentRegistry& registry);
    static Statics& S();
    static Engine::Event<>& GoOfflineRequested() { return S().GoOfflineRequested; }
    static Engine::Event<>& ReconnectRequested() { return S().ReconnectRequested; }
    static Engine::Event<>& StartAsNewPlayerRequested() { return S().StartAsNewPlayerRequested; }
    static Engine::Event<>& CallSupportRequested() { return S().CallSupportRequested; }

    void HideAll();
    void ShowAccountBlocked();
    void ShowProblem(ProblemKind kind);
    void ShowReconnect();

    void OnGoOfflineClick();
    void OnReconnectClick();
    void OnStartAsNewPlayerClick();
    void OnCallSupportClick();
    bool InvokeClick(std::string_view method) override;

    void Start() override;

private:
    void UpdateOfflineButtons();

    // One name per offline button, empty where the entry has no object or no sprite.
    std::vector<std::string> offlineSprites_;
    // Set by the first UpdateOfflineButtons and not cleared again, so the first recorded names
    // serve for the object's life.
    bool spritesRecorded_ = false;
};

}  // namespace Quillory::UI
