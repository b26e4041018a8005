/*
 * Gives match code one access point per world for its music cues. Callers fetch the controller
 * through Instance, which can return null, and call a Play method; the PlaySound slots behind
 * these are bound by name in Register.
 */
#pragma once
#include "core/sounds/PlaySound.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// Match music by location, and the start and end-of-match jingles.
class GameInterfaceMusicController : public Engine::Behaviour {
public:
    struct Statics {
        Engine::Ref<GameInterfaceMusicController> instance;
    };
    static GameInterfaceMusicController* Instance();
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<PlaySound> playBattleMusic;
    Engine::Ref<PlaySound> playBattleMusicAeroship;
    Engine::Ref<PlaySound> playBattleMusicResort;
    Engine::Ref<PlaySound> playOnStartMatch;
    Engine::Ref<PlaySound> playOnEndMatchVictory;
    Engine::Ref<PlaySound> playOnEndMatchDefeat;
    Engine::Ref<PlaySound> playResultMatch;

    void PlayStartMatch();
    void PlayBattleMusic();
    void StopBattleMusic();
    void PlayVictory();
    void PlayDefeat();
    void PlayResult();

    void Awake() override;
    void OnDestroy() override;

private:
    // An empty reference, or one whose target is gone, is skipped without an error, so a scene may
    // leave slots unassigned.
    static void PlayIfAlive(const Engine::Ref<PlaySound>& s);
    static void StopIfAlive(const Engine::Ref<PlaySound>& s);
};

}  // namespace Core
