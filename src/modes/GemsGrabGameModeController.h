#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "modes/BaseGameModeController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quillory::Match {
class PickableItem;
}

namespace Quillory::Modes {

class IGemsGrabUI;

// The gems-grab mode on every client: counts gems and points for the display, throws a dead
// player's gems back into the world, respawns this client's players at a reserved point, heals
// the local player out of combat and follows the room plugin's game states to the final scores.
// The rules that decide the match run in the plugin.
class GemsGrabGameModeController : public BaseGameModeController {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kUiTemplate = "GameModesResources/GemsGrabUI";
    static constexpr float kGemScatterRadius = 2.0f;
    static constexpr float kRegenerationDelay = 8.0f;
    static constexpr float kRegenerationStep = 2.0f;
    static constexpr float kRegenerationShare = 0.15f;
    static constexpr int32_t kGemPoints = 10;
    static constexpr int32_t kKillAbilityPoints = 40;
    static constexpr int32_t kKillScore = 40;
    static constexpr int32_t kDeathScore = 60;

    // The neighbours the mode calls; an unset link does nothing.
    struct Links {
        std::function<Engine::Transform*()> gameModeUiParent;  // InGameUI.parentForGameModeUI
        // A uniform draw in [0, 1).
        std::function<float()> random01;
        // Asks the room plugin to throw a gem from start to landing.
        std::function<void(glm::vec3 start, glm::vec3 landing)> throwGem;
    };
    struct Statics {
        Engine::Event<Match::PickableItem*, PlayerBaseEntity*> GemPicked;
        Links defaults;
    };
    static Statics& GgS();
    static GemsGrabGameModeController* GgInstance();

    Links ggLinks;

    IGemsGrabUI* Ui() const;
    // The display this mode drives (Initialize makes it from the template when none is set).
    void AttachUi(Engine::GameObject* ui) { ui_ = ui; }
    Engine::GameObject* UiObject() const { return ui_.Get(); }
    bool IsRegenerating() const { return regenerationRoutine_.IsRunning(); }
    bool ArePlayerEventsSubscribed() const { return ggSubscribed_; }

    void OnPickableCollected(Match::PickableItem* item, PlayerBaseEntity* player);
    void OnAnyPlayerDamaged(PlayerBaseEntity* entity, float amount, IDamageDealer* dealer);

    void Awake() override;
    void OnPlayerKilled(PlayerBaseEntity* victim, IDamageDealer* killer) override;
    void SubscribePlayerEvents() override;
    void UnsubscribePlayerEvents() override;
    void Initialize(bool afterReconnect) override;
    void RequestRespawn(PlayerBaseEntity* player) override;
    void OnGameStateChanged(const Realtime::RealtimeArgs& args) override;
    Engine::Routine PrepareRoutine(bool afterReconnect) override;
    void OnPlayerReconnected(const std::string& playerId) override;
    void HandlePlayerEvent(PlayerBaseEntity* player) override;
    void ApplyReconnectInfo(const Realtime::RealtimeArgs& args) override;

    // Seconds from now to a server stamp in milliseconds; the stamps wrap at 32 bits.
    static float SecondsUntil(int32_t stamp, int32_t now);

private:
    Engine::Routine SpawnLocalPlayerRoutine(Engine::Ref<PlayerBaseEntity> player);
    Engine::Routine RegenerationRoutine(Engine::Ref<PlayerBaseEntity> player);
    Engine::Routine RoundStartRoutine(float seconds);
    int32_t ServerNow() const;

    Engine::RoutineHandle regenerationRoutine_;
    Engine::Ref<Engine::GameObject> ui_;
    bool ggSubscribed_ = false;
};

}  // namespace Quillory::Modes
