/*
 * Hands the registry on to the material pool, the one component registered here.
 */
#include "ui/drawcalls/UiDrawcallsComponents.h"

#include "ui/drawcalls/DrawCallMaterialPool.h"

namespace Quillory::UI {

void UiDrawcallsComponents::Register(Engine::ComponentRegistry& registry) {
    DrawCallMaterialPool::Register(registry);
}

}  // namespace Quillory::UI
