/*
 * Scatters another getter's point inside a box. Point draws each axis between two corners, rotates
 * the result into the space getter's frame, scales it and adds it to the base point. Two reads in
 * a row can differ, so a caller that needs one stable position must keep the result.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include "combat/CombatTransformPointGetter.h"
#include "core/tools/RandomSource.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Another getter's point plus a random offset drawn afresh on every read.
class CombatTransformPointRandomOffsetGetter : public CombatTransformPointGetter {
public:
    Engine::Ref<CombatTransformPointGetter> basePoint;
    Engine::Ref<CombatTransformPointGetter> spacePoint;
    glm::vec3 fromOffset{0};
    glm::vec3 toOffset{0};
    float offsetMultiplier = 1;

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override { return basePoint ? basePoint->PointNode() : nullptr; }
    glm::vec3 Point() override {
        if (!basePoint) return glm::vec3(0);
        glm::vec3 o;
        for (int i = 0; i < 3; ++i) {
            // Sorting the bounds lets the corners be given in either order on each axis: 3 and -1
            // become lo -1 and hi 3, and a draw halfway through the range gives 1.
            const float lo = std::min(fromOffset[i], toOffset[i]), hi = std::max(fromOffset[i], toOffset[i]);
            // An axis with equal bounds takes no draw, so widening it shifts the numbers that
            // later users of the shared source receive.
            if (lo == hi) {
                o[i] = lo;
                continue;
            }
            // The world's seeded source, so a seeded match replays its offsets.
            o[i] = lo + (hi - lo) * static_cast<float>(Core::RandomSource::Shared().Next(1 << 24)) / float(1 << 24);
        }
        const glm::quat space = spacePoint ? spacePoint->Rotation() : glm::quat(1, 0, 0, 0);
        return basePoint->Point() + (space * o) * offsetMultiplier;
    }
    glm::quat Rotation() override { return basePoint ? basePoint->Rotation() : glm::quat(1, 0, 0, 0); }
};

}  // namespace CombatConstructionSystem
