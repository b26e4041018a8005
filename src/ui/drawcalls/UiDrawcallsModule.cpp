/*
 * Registers the material pool with the given registry and keeps no state.
 */
#include "ui/drawcalls/UiDrawcallsModule.h"

#include "ui/drawcalls/DrawCallMaterialPool.h"

namespace Quillory::UI {

void UiDrawcallsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    DrawCallMaterialPool::Register(registry);
}

}  // namespace Quillory::UI
