/*
 * Pairs directly callable interface sounds with private handlers that trigger some of them from
 * game events. The event paths are registered fields, so they come from component data rather than
 * from code. The remaining state is the full-ultimate flag, the tracked local player and one token
 * per subscription.
 */
#pragma once
#include <string>

#include "core/sounds/SoundTriggers.h"
#include "platform/audio/EventInstance.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Core {

class ISoundEntity;

// The match's interface sounds: ultimate points, the ultimate that is not ready, running out of ammunition.
class InGameInterfaceSoundsController : public Engine::Behaviour {
public:
    struct Statics {
        Engine::Ref<InGameInterfaceSoundsController> instance;
    };
    static InGameInterfaceSoundsController* Instance();
    static void Register(Engine::ComponentRegistry& registry);

    std::string inGameMusicEventPath;
    std::string noAmmoEventPath;
    std::string ultimatePointsAddEventPath;
    std::string ultimateFullEventPath;
    std::string unreadyUltEventPath;

    void PlayUnreadyUltimate();
    void PlayUltimateFull();
    void PlayUltimatePointsAdd();
    void PlayNoAmmo();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnUltimatePoints(float points, float maximum, UltimatePointsReason reason);
    void OnAnyPlayerSpawned(ISoundEntity* entity);
    ISoundEntity* LivePlayer() const;

    Audio::EventInstance music_;
    bool ultimateFullPlayed_ = false;
    // Read this through LivePlayer, which checks playerRef_ first; the pointer itself keeps its
    // value after the entity is destroyed.
    ISoundEntity* player_ = nullptr;
    Engine::Ref<Engine::Component> playerRef_;
    Engine::Event<float, float, UltimatePointsReason>::Token ultimateToken_ = 0;
    // Zero means not subscribed: it is the value before Awake and again once the local player has
    // been found.
    Engine::Event<ISoundEntity*>::Token spawnToken_ = 0;
    Engine::Event<>::Token ammoToken_ = 0;
};

}  // namespace Core
