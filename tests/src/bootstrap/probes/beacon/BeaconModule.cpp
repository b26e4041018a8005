/*
 * Registers the probe's template class with a component registry and counts each wiring in the
 * world it is given.
 */
#include "tests/src/bootstrap/probes/beacon/BeaconModule.h"

#include "platform/engine/World.h"
#include "tests/src/bootstrap/probes/beacon/ProbeBeacon.h"

namespace ModuleProbes {

void BeaconModule::RegisterTypes(Engine::ComponentRegistry& registry) { ProbeBeacon::Register(registry); }

void BeaconModule::Wire(Engine::World& world) { ++world.Get<Wirings>().count; }

}  // namespace ModuleProbes
