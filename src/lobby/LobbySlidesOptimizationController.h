#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/input/SlideType.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// Keeps only the current slide's heavy content and that of its carousel neighbours active.
class LobbySlidesOptimizationController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> shopSlide;
    Engine::Ref<Engine::GameObject> galerySlide;
    Engine::Ref<Engine::GameObject> lobbySlide;
    Engine::Ref<Engine::GameObject> battlePassSlide;
    Engine::Ref<Engine::GameObject> questsPassSlide;

    void Apply(UI::SlideType type);

    void Awake() override;
};

}  // namespace Quillory::Lobby
