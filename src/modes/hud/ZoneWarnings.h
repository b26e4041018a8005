#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace Quillory::Hud {

enum class ScreenEdge { Down = 0, Left = 1, Up = 2, Right = 3 };

// The screen-edge warnings while the zone moves: at most one per spacing, on the edge the move
// points to; the first of the match plays the edge's first tween, every later one its second.
class ZoneWarnings {
public:
    struct Warning {
        ScreenEdge edge;
        bool first;
    };

    float spacing = 5.0f;

    // Nothing before the next check time; otherwise the edge, and the next check is spaced.
    std::optional<Warning> Check(double now, glm::vec3 zoneCentre, glm::vec3 targetCentre, float screenWidth,
                                 float screenHeight);

    // Signed angle about the world up axis from world forward to the move, in degrees, 0 to 360.
    static float MoveAngle(glm::vec3 from, glm::vec3 to);
    // The angle of the screen diagonal, in degrees.
    static float DiagonalAngle(float width, float height);
    static ScreenEdge EdgeFor(float angle, float diagonal);

private:
    double nextCheck_ = 0;
    bool warned_ = false;
};

}  // namespace Quillory::Hud
