#pragma once
#include <memory>

#include <glm/glm.hpp>

namespace BotAI {

// A place a bot may go, with a flag that says whether it is still free.
struct NavigationPoint {
    glm::vec3 position{0.0f};
    bool available = true;

    static std::shared_ptr<NavigationPoint> Create(glm::vec3 position, bool available) {
        auto p = std::make_shared<NavigationPoint>();
        p->position = position;
        p->available = available;
        return p;
    }
};

}  // namespace BotAI
