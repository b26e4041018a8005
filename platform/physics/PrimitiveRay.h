#pragma once
#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace Engine {

// A ray against a sphere, capsule or box shape without the library's general convex cast. It takes
// the same steps as that cast (advance by the distance to the rounded shape until within a
// millimetre of it, at most 32 steps), each step in closed form, so hits, fractions and normals
// are the ones the general cast gives. Other shapes, and rays that start on or within the shape
// (where the library's answer depends on how its search breaks down), are left to the library.
class PrimitiveRay {
public:
    // Library: ask the library's own test instead.
    enum class Answer { Library, Miss, Hit };

    // The ray from `from` to `to` against the shape placed at `pose`: on a hit, the fraction of
    // the way and the world normal.
    static Answer Cast(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                       const btVector3& to, btScalar& fraction, btVector3& normal);
};

}  // namespace Engine
