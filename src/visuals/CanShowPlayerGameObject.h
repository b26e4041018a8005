#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "visuals/HandleNeedVisibleGameObject.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Quillory::CharacterVisualManager {

// On a template: its main object follows the player it is bound to (a new handler per bind).
class CanShowPlayerGameObject final : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> mainObject;

    void Bind(CombatConstructionSystem::CombatUnit* unit);
    void Unbind();
    // The object stops following its player and takes this state.
    void SetVisible(bool shown);
    HandleNeedVisibleGameObject* Handler() const { return handler_.get(); }

    void OnDestroy() override;

private:
    std::unique_ptr<HandleNeedVisibleGameObject> handler_;
};

}  // namespace Quillory::CharacterVisualManager
