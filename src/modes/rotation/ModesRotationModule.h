#pragma once

namespace Engine {
class World;
}

namespace Quillory::GameModesSelection {

// The modes' rotation: its slots controller starts with the managers.
class ModesRotationModule {
public:
    static void Wire(Engine::World& world);
};

}  // namespace Quillory::GameModesSelection
