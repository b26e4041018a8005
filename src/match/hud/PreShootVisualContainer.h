#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}

namespace Quillory::Match {

class ITargetable;

// Warning visuals a mob shows before it attacks, optionally placed on its target.
class PreShootVisualContainer : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<Engine::Ref<Engine::GameObject>> objectsVisualPreShoot;
    bool showOnTarget = false;

    void Show(ITargetable* target);
    void Hide();
};

}  // namespace Quillory::Match
