#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace ModuleProbes {

// A template class of the probe library, with one serialised field.
class ProbeBeacon : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string signal;
};

}  // namespace ModuleProbes
