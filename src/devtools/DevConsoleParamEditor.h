#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

// The base of the developer console's parameter controls: the name of the parameter it edits.
class DevConsoleParamEditor : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    std::string paramName;

protected:
    template <class T>
    static void RegisterParam(Engine::ComponentRegistry& registry, const char* name) {
        registry.Register<T>(name).Field("paramName", static_cast<std::string T::*>(&T::paramName));
    }
};

}  // namespace Quillory
