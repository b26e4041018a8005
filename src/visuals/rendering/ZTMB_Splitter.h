#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Fieldhaven::Brackwise::TechArt {

// Cuts the meshes of chosen objects into pieces along a grid's x and z lines, one piece per cell
// column and row; run on request by the level author, never by the game loop.
class ZTMB_Splitter : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> objectsToSplit;
    glm::vec3 minBounds{0};
    glm::vec3 maxBounds{0};
    float gridSize = 150;
    std::vector<Engine::Ref<Engine::GameObject>> splitted;

    static void Register(Engine::ComponentRegistry& registry);
    void RunSplit();
    void Split(Engine::GameObject* object, float g);
    void Restore();
    void OnDrawGizmosSelected() const;

private:
    // Each listed piece once, though a piece may be listed twice.
    void DestroyListed(std::vector<Engine::Ref<Engine::GameObject>>& pieces);
};

}  // namespace Fieldhaven::Brackwise::TechArt
