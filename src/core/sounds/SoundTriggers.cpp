/*
 * Finds the shared event set through the current world and calls the registered local-player
 * finder, giving null while none is registered.
 */
#include "core/sounds/SoundTriggers.h"

#include "platform/engine/World.h"

namespace Core {

SoundTriggers::Statics& SoundTriggers::Get() { return Engine::World::Current().Statics<SoundTriggers>(); }

ISoundEntity* SoundTriggers::LocalPlayer() {
    auto& f = Get().localPlayer;
    return f ? f() : nullptr;
}

}  // namespace Core
