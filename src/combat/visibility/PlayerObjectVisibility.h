#pragma once
#include <memory>

#include "combat/ICombatVisualHandle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatUnit;

// An object of a player that is shown only while the player is visible to this client; the
// character visuals may derive their own. Following goes through the registered visibility handle.
class PlayerObjectVisibility : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> mainObject;

    Engine::GameObject* MainObject() const { return mainObject ? mainObject.Get() : gameObject(); }
    virtual void Follow(CombatUnit* unit);
    // Stops following and sets the object's visibility.
    virtual void SetVisible(bool visible);
    bool IsFollowing() const { return handle != nullptr; }

    static void Register(Engine::ComponentRegistry& registry);

private:
    std::unique_ptr<ICombatVisualHandle> handle;
};

}  // namespace CombatConstructionSystem
