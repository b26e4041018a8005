#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "ui/markers/MarkerChangedArgs.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Markers {

// A dot or a number for every marker matching its tag; kept up to date only while active.
class MarkerVisualNotification : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string tag;
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Gui::Label> countLabel;

    void OnEnable() override;
    void Start() override { Refresh(); }
    void OnDisable() override;

    void Refresh();

private:
    Engine::Event<const MarkerChangedArgs&>::Token token_ = 0;
};

}  // namespace Quillory::Markers
