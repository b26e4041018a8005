#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}
namespace CombatConstructionSystem {
class IDamageable;
}

namespace Quillory::Match {

class PlayerBaseEntity;

// The shield of a player whose abilities give one: the bar shows the shield at once, a trailing
// bar follows a loss at its own speed.
class ShieldBarUI : public Engine::Behaviour {
  public:
    // The player's shield and its capacity; unset: read from the player's abilities.
    struct Statics {
        std::function<float(const PlayerBaseEntity&)> currentShield;
        std::function<float(const PlayerBaseEntity&)> maxShield;
    };
    Engine::Ref<Engine::GameObject> containerGO;
    Engine::Ref<Gui::UITexture> ShieldBar;
    Engine::Ref<Gui::UITexture> damageBar;
    float damageBarLerpSpeed = 0.5f;  // of the full bar per second

    void Bind(CombatConstructionSystem::IDamageable* damageable);
    void Update() override;

    bool IsBound() const { return bound_; }
    bool IsLocalPlayer() const { return localPlayer_; }
    float LastShield() const { return lastShield_; }

    static void Register(Engine::ComponentRegistry& registry);

  private:
    float Capacity() const;
    float Current() const;

    Engine::Ref<PlayerBaseEntity> player_;
    float lastShield_ = 0.0f;
    bool bound_ = false;
    bool localPlayer_ = false;
};

}  // namespace Quillory::Match
