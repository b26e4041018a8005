#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
class World;
}

namespace Engine::AI {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 0.5f / 3.0f;
    float cellHeight = 0.1f;
    // Islands smaller than this many cells are dropped.
    int32_t minRegionCells = 64;
};

// Level geometry as world-space triangles, gathered from boxes and meshes.
class NavMeshBuilder {
public:
    void AddBox(glm::vec3 center, glm::vec3 size, glm::quat rotation = glm::quat(1, 0, 0, 0));
    // Triangles are turned to face up, so either winding walks.
    void AddMesh(const std::vector<glm::vec3>& vertices, const std::vector<int32_t>& triangles,
                 const glm::mat4& localToWorld = glm::mat4(1.0f));
    // The solid box and mesh colliders of the world's active objects on the mask's layers.
    void CollectSources(World& world, int32_t layerMask = -1);

    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int32_t>& triangles() const { return triangles_; }
    bool empty() const { return triangles_.empty(); }

private:
    int32_t AddVertex(glm::vec3 v);
    std::vector<float> vertices_;
    std::vector<int32_t> triangles_;
};

}  // namespace Engine::AI
