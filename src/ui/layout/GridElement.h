#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Grid.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Makes its grid lay out again when this element is shown or hidden.
class GridElement : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Grid> grid;

    void OnEnable() override { Request(); }
    void OnDisable() override { Request(); }

private:
    void Request() {
        if (!grid && !searched_) {
            searched_ = true;
            grid = gameObject()->GetComponentInParent<Gui::Grid>();
        }
        if (auto* g = grid.Get()) g->repositionNow = true;
    }
    bool searched_ = false;
};

}  // namespace Quillory::UI
