#pragma once
#include <LinearMath/btVector3.h>

class btCollisionShape;

namespace Engine {

// A sphere, capsule or box shape as the library's distance queries see it: a core (a point, a
// segment along one local axis, or a box) grown by a margin. Coordinates are the shape's own.
class RoundedShape {
public:
    enum class Core { Point, Segment, Box };

    // False for shapes of other kinds.
    static bool Describe(const btCollisionShape& shape, RoundedShape& out);

    // Signed distance from a point to the rounded surface and the unit direction from the core's
    // nearest point; false when the point lies on the core itself, where no direction exists.
    bool DistanceTo(const btVector3& point, btScalar& distance, btVector3& away) const;
    // The core's nearest point.
    btVector3 NearestOnCore(const btVector3& point) const;

    Core core = Core::Point;
    // Half extents of the core: the segment's half length on its axis, the box's half sizes.
    btVector3 half{0, 0, 0};
    int axis = 1;
    btScalar margin = 0;
};

}  // namespace Engine
