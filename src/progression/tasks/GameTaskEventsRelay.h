#pragma once
#include <cstdint>

#include "platform/engine/Event.h"

namespace Quillory {
namespace Match {
class PlayerBaseEntity;
class PickableItem;
}  // namespace Match

// The match-wide events narrowed to what the local player did or suffered. Subscribed once per
// world at start-up; never unsubscribed.
class GameTaskEventsRelay {
public:
    struct Statics {
        Engine::Event<> EnemyKilled;
        Engine::Event<> LocalPlayerKilled;
        Engine::Event<Match::PlayerBaseEntity*, float> EnemyDamaged;
        Engine::Event<Match::PlayerBaseEntity*, float> LocalPlayerDamaged;
        Engine::Event<Match::PickableItem*> PickableCollected;
        Engine::Event<int32_t> AbilityUsed;
        bool initialized = false;
    };
    static Statics& S();

    static void Init();

    static Engine::Event<>& EnemyKilled() { return S().EnemyKilled; }
    static Engine::Event<>& LocalPlayerKilled() { return S().LocalPlayerKilled; }
    static Engine::Event<Match::PlayerBaseEntity*, float>& EnemyDamaged() { return S().EnemyDamaged; }
    static Engine::Event<Match::PlayerBaseEntity*, float>& LocalPlayerDamaged() { return S().LocalPlayerDamaged; }
    static Engine::Event<Match::PickableItem*>& PickableCollected() { return S().PickableCollected; }
    static Engine::Event<int32_t>& AbilityUsed() { return S().AbilityUsed; }

    // The match controller's player entity; none outside a match.
    static Match::PlayerBaseEntity* LocalPlayer();
};

}  // namespace Quillory
