#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace BotAI {

// A path a bot brain walks point by point.
struct BotPath {
    std::vector<glm::vec3> Points;
    int32_t CurrentIndex = 0;
    bool IsFinished = false;

    void Clear() {
        Points.clear();
        CurrentIndex = 0;
    }
};

}  // namespace BotAI
