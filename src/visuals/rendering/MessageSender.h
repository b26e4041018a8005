/*
 * Maps life-cycle callbacks to one configurable trigger. Each callback passes its own event to On,
 * which compares it with runtimeEvent and calls Send on a match, so a sender reacts to a single
 * kind of moment.
 */
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Templates store these numbers, and the setter in Register checks the range 0 to 6, so a new
// value must raise that bound too.
enum class RuntimeEvents : int32_t {
    Created = 0,
    Started = 1,
    Enabled = 2,
    Disabled = 3,
    Destroyed = 4,
    BecameVisible = 5,
    BecameInvisible = 6,
};

// Runs every active receiver of its address when the chosen moment of its own life comes.
class MessageSender : public Engine::Behaviour {
public:
    RuntimeEvents runtimeEvent = RuntimeEvents::Started;
    std::string address;

    static void Register(Engine::ComponentRegistry& registry);
    void Awake() override { On(RuntimeEvents::Created); }
    void Start() override { On(RuntimeEvents::Started); }
    void OnEnable() override { On(RuntimeEvents::Enabled); }
    void OnDisable() override { On(RuntimeEvents::Disabled); }
    void OnDestroy() override { On(RuntimeEvents::Destroyed); }
    void OnBecameVisible() { On(RuntimeEvents::BecameVisible); }
    void OnBecameInvisible() { On(RuntimeEvents::BecameInvisible); }
    void Send();

private:
    void On(RuntimeEvents e) {
        if (e == runtimeEvent) Send();
    }
};

}  // namespace Quillory
