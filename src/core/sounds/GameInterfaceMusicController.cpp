/*
 * Starts and stops match music by forwarding each request to one of seven PlaySound components
 * held as references. The active scene's name decides which of three battle tracks plays, while
 * every other cue has a single sound. Awake publishes the component in its world's statics, where
 * Instance finds it; OnDestroy stops all seven sounds and withdraws it.
 */
#include "core/sounds/GameInterfaceMusicController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace Core {

GameInterfaceMusicController* GameInterfaceMusicController::Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<GameInterfaceMusicController>().instance.Get() : nullptr;
}

void GameInterfaceMusicController::Register(Engine::ComponentRegistry& registry) {
    using C = GameInterfaceMusicController;
    registry.Register<C>("GameInterfaceMusicController")
        .Reference("playBattleMusic", &C::playBattleMusic)
        .Reference("playBattleMusicAeroship", &C::playBattleMusicAeroship)
        .Reference("playBattleMusicResort", &C::playBattleMusicResort)
        .Reference("playOnStartMatch", &C::playOnStartMatch)
        .Reference("playOnEndMatchVictory", &C::playOnEndMatchVictory)
        .Reference("playOnEndMatchDefeat", &C::playOnEndMatchDefeat)
        .Reference("playResultMatch", &C::playResultMatch);
}

void GameInterfaceMusicController::Awake() { world()->Statics<GameInterfaceMusicController>().instance = this; }

void GameInterfaceMusicController::PlayIfAlive(const Engine::Ref<PlaySound>& s) {
    if (PlaySound* p = s.Get()) p->Play();
}

void GameInterfaceMusicController::StopIfAlive(const Engine::Ref<PlaySound>& s) {
    if (PlaySound* p = s.Get()) p->Stop();
}

void GameInterfaceMusicController::PlayStartMatch() { PlayIfAlive(playOnStartMatch); }

void GameInterfaceMusicController::PlayBattleMusic() {
    // The location is found by a case-sensitive substring search, with "Aeroship" tested first: a
    // scene called "Aeroship_2" gets the aeroship track, and a name with neither word gets the
    // general one. Renaming a scene can therefore change its music.
    const std::string scene = world()->Scenes().GetActiveScene().name;
    if (scene.find("Aeroship") != std::string::npos) {
        PlayIfAlive(playBattleMusicAeroship);
    } else if (scene.find("Resort") != std::string::npos) {
        PlayIfAlive(playBattleMusicResort);
    } else {
        PlayIfAlive(playBattleMusic);
    }
}

// Which track was started is not recorded, so all three are stopped; this also holds if the active
// scene has changed since.
void GameInterfaceMusicController::StopBattleMusic() {
    StopIfAlive(playBattleMusic);
    StopIfAlive(playBattleMusicAeroship);
    StopIfAlive(playBattleMusicResort);
}

void GameInterfaceMusicController::PlayVictory() { PlayIfAlive(playOnEndMatchVictory); }
void GameInterfaceMusicController::PlayDefeat() { PlayIfAlive(playOnEndMatchDefeat); }
void GameInterfaceMusicController::PlayResult() { PlayIfAlive(playResultMatch); }

void GameInterfaceMusicController::OnDestroy() {
    StopBattleMusic();
    StopIfAlive(playOnStartMatch);
    StopIfAlive(playOnEndMatchVictory);
    StopIfAlive(playOnEndMatchDefeat);
    StopIfAlive(playResultMatch);
    auto& slot = world()->Statics<GameInterfaceMusicController>().instance;
    // A newer controller may have taken the slot in its own Awake, so it is cleared just when it
    // still points here.
    if (slot == this) slot.Reset();
}

}  // namespace Core
