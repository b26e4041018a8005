#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "signin/AuthSceneState.h"
#include "signin/ISignInSlotExchange.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}

namespace Quillory {

class InternetReachabilityProbe;
namespace UI {
class AuthInterfaceController;
enum class LoadingStage : int32_t;
}  // namespace UI

// The sign-in scene's controller: walks the player from signed out to progress synchronised, then
// loads the lobby. Its static flags say whether the progress is ready and survive scene reloads.
class AuthSceneController : public Engine::Behaviour {
public:
    struct Statics {
        Engine::Ref<AuthSceneController> instance;
        AuthSceneState state = AuthSceneState::None;
        bool isProgressSynchronized = false;
        bool wasCreated = false;
        bool socketTimedOut = false;
        Engine::Event<> ProgressSynchronized;
        Engine::Event<> SceneCreated;
        // Every state change, for the run's report.
        Engine::Event<AuthSceneState> StateChanged;
        std::unique_ptr<ISignInSlotExchange> exchange;
        // The address of the connectivity probe (the game's own by default).
        std::string probeUrl;
        std::optional<std::set<std::string>> keptSlotNames;
        Engine::RoutineHandle syncRoutine;
        // Shows the developer log window; the composition root points it there.
        std::function<void()> showLogWindow;
    };
    static constexpr float kNoNetworkDelay = 1.5f;
    static constexpr float kSwitchDelay = 1.0f;
    static constexpr int32_t kErrorServerNeedsNewerApp = 1504;

    Engine::Ref<UI::AuthInterfaceController> AuthInterface;

    static void Register(Engine::ComponentRegistry& registry);
    static Statics& S();
    static AuthSceneController* Instance() { return S().instance.Get(); }
    static AuthSceneState State() { return S().state; }
    static bool IsProgressSynchronized() { return S().isProgressSynchronized; }
    static bool WasCreated() { return S().wasCreated; }
    static bool SocketTimedOut() { return S().socketTimedOut; }
    static Engine::Event<>& ProgressSynchronized() { return S().ProgressSynchronized; }
    static Engine::Event<>& SceneCreated() { return S().SceneCreated; }
    static Engine::Event<AuthSceneState>& StateChanged() { return S().StateChanged; }
    // The slot exchange of the walk; the slots-in-place default until another is set.
    static ISignInSlotExchange& Exchange();
    static void SetExchange(std::unique_ptr<ISignInSlotExchange> exchange);
    static void SetProbeUrl(const std::string& url) { S().probeUrl = url; }
    // The session reset: pause the sign-in, clear its socket address, close the socket.
    static void ResetSession();

    // Steps, public for the buttons and tests.
    void OnAuthorized();
    void OnAccountBlocked();
    void OnTimedOut();
    void BeginAuthorizing();
    void TechnicalWorks();
    void VersionGate();
    void U_Reconnect();
    void U_GoOffline();
    void U_StartAsNewPlayer();
    void U_CallSupport();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetState(AuthSceneState state);
    void SetStage(UI::LoadingStage stage);
    void ShowLoading();
    void HideLoading();
    Engine::Transform* BannerPoint() const;
    std::function<void()> Alive(std::function<void(AuthSceneController&)> action);
    void InitialWithoutAuthorizeOnStart();
    void ForcedVersionGate();
    void Complete();

    Engine::Routine NetworkCheck();
    Engine::Routine Synchronization();
    Engine::Routine DeviceCheck();
    Engine::Routine CachedCommands();
    void SlotSynchronization();
    Engine::Routine SlotSynchronizationRoutine();
    Engine::Routine SlotCreation();
    Engine::Routine IdentityCheck();
    Engine::Routine SwitchToBoundAccount(std::string id, std::string hash, float delay);
    Engine::Routine StartNewGameChoice();
    void ChooseProgressOfOtherDevice();
    Engine::Routine UploadLocalProgress();
    void OnPendingCommandsEmptied();

    std::unique_ptr<InternetReachabilityProbe> probe_;
    Engine::RoutineHandle networkCheck_;
    Engine::Event<>::Token authorizedToken_ = 0;
    Engine::Event<>::Token blockedToken_ = 0;
    Engine::Event<>::Token offlineToken_ = 0;
    Engine::Event<>::Token reconnectToken_ = 0;
    Engine::Event<>::Token newPlayerToken_ = 0;
    Engine::Event<>::Token supportToken_ = 0;
    Engine::Event<>::Token emptiedToken_ = 0;
    Engine::Event<>::Token versionListToken_ = 0;
    uint64_t timedOutToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace Quillory
