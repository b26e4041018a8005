/*
 * Passes a radius to the circle material's "_Radius" property; a missing renderer or material
 * makes the call do nothing.
 */
#include "visuals/rendering/CircleDrawer.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void CircleDrawer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CircleDrawer>("CircleDrawer").Reference("circleMesh", &CircleDrawer::circleMesh);
}

void CircleDrawer::SetRadius(float radius) {
    if (!circleMesh) return;
    if (auto m = circleMesh->material()) m->SetFloat(std::string_view("_Radius"), radius);
}

}  // namespace Quillory
