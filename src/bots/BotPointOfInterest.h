#pragma once
#include <glm/glm.hpp>

namespace BotAI {

enum class PointOfInterestType : int32_t { Control = 0, Attack = 1, Defence = 2, Grass = 3, CamperSpot = 4 };

// A designer-placed place of the map for bots. Its position is read scaled by the world's depth
// scale, cached for the scale it was computed for.
class BotPointOfInterest {
  public:
    glm::vec3 position{0.0f};
    bool isBusy = false;

    // Without a world controller, the placed position.
    glm::vec3 Position();

  private:
    glm::vec3 scaledPosition_{0.0f};
    float scaledPositonScale_ = 0.0f;
};

}  // namespace BotAI
