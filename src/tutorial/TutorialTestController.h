#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The source of the Test start trigger, kept across scene loads. Nothing in the game raises it;
// tests and the developer tools do, through RequestTest.
class TutorialTestController : public Engine::Behaviour {
public:
    struct Statics {
        Engine::Ref<TutorialTestController> instance;
        Engine::Event<> TestRequested;
    };
    static void Register(Engine::ComponentRegistry& registry);

    // The existing controller, or a new object "TutorialTestController" carrying one.
    static TutorialTestController* Instance();
    static Engine::Event<>& TestRequested();
    static void RequestTest() { TestRequested().Raise(); }

    void Awake() override;
};

}  // namespace Quillory
