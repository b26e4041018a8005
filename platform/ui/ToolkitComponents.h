#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Gui {

// The toolkit's widget types and their serialised fields, for templates and scenes.
void RegisterToolkitComponents(Engine::ComponentRegistry& registry);

}  // namespace Gui
