#pragma once
#include <cstdint>
#include <functional>

#include "platform/engine/Event.h"

namespace Core {

class ISoundEntity;

// Reasons of an ultimate-points change.
enum class UltimatePointsReason : int32_t { Reduce = 0, Damage = 1, Passive = 2, Respawn = 3 };

// What the interface sound controllers listen to. The later subsystems that own these moments
// raise them (items, battle pass, lobby slides and galleries, abilities, match players) and the
// match controller registers how to find its local player.
class SoundTriggers {
public:
    struct Statics {
        Engine::Event<int32_t> deferredItemChanged;  // the changed item's id
        Engine::Event<> battlePassLevelUp;
        Engine::Event<int32_t> battlePassTokensChanged;  // the visible pass-token count
        Engine::Event<> slidesDragEnd;
        Engine::Event<> catGalleryCatSelected;   // the cat gallery view's select button
        Engine::Event<> catsGalleryCatSelected;  // the cats gallery window
        Engine::Event<float, float, UltimatePointsReason> ultimatePointsChanged;  // points, maximum, reason
        Engine::Event<ISoundEntity*> anyPlayerSpawned;
        // The game controller's local player; null when no match runs or it has none yet.
        std::function<ISoundEntity*()> localPlayer;
    };

    static Statics& Get();
    static ISoundEntity* LocalPlayer();
};

}  // namespace Core
