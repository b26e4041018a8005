#pragma once
#include <functional>

#include "platform/engine/Event.h"

namespace CombatConstructionSystem {

// The two events of a player entity that a listener turns into a combat event; the player
// entity implements it.
class ICombatPlayerEvents {
public:
    virtual ~ICombatPlayerEvents() = default;
    virtual void AddSpawned(const Engine::EventKey& key, std::function<void()> handler) = 0;
    virtual void RemoveSpawned(const Engine::EventKey& key) = 0;
    virtual void AddKilled(const Engine::EventKey& key, std::function<void(const std::string&)> handler) = 0;
    virtual void RemoveKilled(const Engine::EventKey& key) = 0;
};

}  // namespace CombatConstructionSystem
