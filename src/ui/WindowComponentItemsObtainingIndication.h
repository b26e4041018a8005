#pragma once
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "ui/WindowComponent.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The points of a window where obtained items fly to, collected by the reward screens.
class WindowComponentItemsObtainingIndication : public WindowComponent {
public:
    static void Register(Engine::ComponentRegistry& registry);

    const std::vector<Engine::Ref<Engine::Transform>>& IndicationPoints() const { return indicationPoints; }
    std::vector<Engine::Ref<Engine::Transform>> indicationPoints;
};

}  // namespace Quillory::UI
