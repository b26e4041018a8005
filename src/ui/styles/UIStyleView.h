#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "ui/styles/UIStyle.h"
#include "ui/styles/UIStyleComponent.h"

namespace Engine {
class ComponentRegistry;
}

namespace UIStyleSystem {

// Applies a style to its styled components; those the style does not name go back to their look.
class UIStyleView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<Engine::Ref<UIStyleComponent>> components;

    void Apply(const UIStyle* style);
    void ResetAll();
};

}  // namespace UIStyleSystem
