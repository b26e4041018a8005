#pragma once
#include <algorithm>
#include <cmath>
#include <random>

#include "combat/CombatTransformPointGetter.h"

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
            const float lo = std::min(fromOffset[i], toOffset[i]), hi = std::max(fromOffset[i], toOffset[i]);
            o[i] = lo == hi ? lo : std::uniform_real_distribution<float>(lo, std::nextafter(hi, hi + 1))(rng);
        }
        const glm::quat space = spacePoint ? spacePoint->Rotation() : glm::quat(1, 0, 0, 0);
        return basePoint->Point() + (space * o) * offsetMultiplier;
    }
    glm::quat Rotation() override { return basePoint ? basePoint->Rotation() : glm::quat(1, 0, 0, 0); }

private:
    std::mt19937 rng{std::random_device{}()};
};

}  // namespace CombatConstructionSystem
