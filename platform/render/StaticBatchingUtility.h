#pragma once
#include <vector>

namespace Engine {
class GameObject;
}

namespace Render {

// Batches objects for drawing together under a root; the world's RenderRecord lists what was combined.
class StaticBatchingUtility {
public:
    static void Combine(const std::vector<Engine::GameObject*>& objects, Engine::GameObject* root);
};

}  // namespace Render
