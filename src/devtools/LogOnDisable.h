#pragma once
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Logs an error each time its object is disabled, so the log shows who disabled it.
class LogOnDisable : public Engine::Behaviour {
public:
    static constexpr const char* kSuffix = " -> disabled. You can read callstack bellow";
    static void Register(Engine::ComponentRegistry& registry);
    void OnDisable() override;
};

}  // namespace Quillory
