/*
 * Declares a view of four optional labels that Redraw refills from the selected cat, with Awake
 * making the subscriptions that call it, so outside code seldom needs to.
 */
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The selected character's name, level, rank and trophies.
class LobbyCatStatsView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> nameLabel;
    Engine::Ref<Gui::Label> levelLabel;
    Engine::Ref<Gui::Label> rankLabel;
    Engine::Ref<Gui::Label> trophiesLabel;

    void Redraw();

    void Awake() override;
};

}  // namespace Quillory::Lobby
