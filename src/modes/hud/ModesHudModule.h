#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Hud {

class ModesHudModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Hud
