#include "visuals/VisualsComponents.h"

#include "visuals/Rotator.h"
#include "visuals/SkinLinks.h"

namespace Quillory {

void VisualsComponents::Register(Engine::ComponentRegistry& registry) {
    SkinLinks::Register(registry);
    Rotator::Register(registry);
}

}  // namespace Quillory
