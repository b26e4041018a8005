#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

namespace Quillory::Match {

class ITargetable;

// Warning visuals a mob shows before it attacks, optionally placed on its target.
class PreShootVisualContainer : public Engine::Behaviour {
  public:
    std::vector<Engine::Ref<Engine::GameObject>> objectsVisualPreShoot;
    bool showOnTarget = false;

    void Show(ITargetable* target);
    void Hide();
};

}  // namespace Quillory::Match
