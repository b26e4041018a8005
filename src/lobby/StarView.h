/*
 * Declares a star that reports clicks by event and so needs no knowledge of its owner.
 */
#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Hollwyke {

// One star of the per-mode rating panel.
class StarView : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> _foregroundObject;
    // Carries no argument, so a listener that serves several stars has to know which one it
    // subscribed to.
    Engine::Event<> Clicked;

    void SetLit(bool lit);
    bool InvokeClick(std::string_view method) override;
};

}  // namespace Hollwyke
