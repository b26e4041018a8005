#pragma once
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "ui/WindowComponent.h"

namespace Quillory::UI {

// The points of a window where obtained items fly to, collected by the reward screens.
class WindowComponentItemsObtainingIndication : public WindowComponent {
public:
    const std::vector<Engine::Ref<Engine::Transform>>& IndicationPoints() const { return indicationPoints; }
    std::vector<Engine::Ref<Engine::Transform>> indicationPoints;
};

}  // namespace Quillory::UI
