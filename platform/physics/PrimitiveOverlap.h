#pragma once
#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace Engine {

// Whether two placed sphere, capsule or box shapes touch or overlap, in closed form: the distance
// between their cores against the sum of their margins, which is what the library's contact test
// decides with its general search (and a penetration search when the cores overlap). Pairs of two
// boxes, and shapes of other kinds, are left to the library.
class PrimitiveOverlap {
public:
    // Library: ask the library's own pair test instead.
    enum class Answer { Library, Apart, Touching };

    static Answer Test(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                       const btTransform& poseB);
};

}  // namespace Engine
