/*
 * Registers ProbeBeacon under its class name and binds signal as its serialised field.
 */
#include "tests/src/bootstrap/probes/beacon/ProbeBeacon.h"

#include "platform/engine/ComponentRegistry.h"

namespace ModuleProbes {

void ProbeBeacon::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ProbeBeacon>("ProbeBeacon").Field("signal", &ProbeBeacon::signal);
}

}  // namespace ModuleProbes
