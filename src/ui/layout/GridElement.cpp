/*
 * Registers the element with its grid link, which a template may set or leave out.
 */
#include "ui/layout/GridElement.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void GridElement::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GridElement>("GridElement")
        .Reference("grid", &GridElement::grid);
}

}  // namespace Quillory::UI
