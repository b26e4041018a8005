#pragma once
#include <glm/glm.hpp>
#include <set>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The shrinking battle-royale zone: who is outside, and whose damage routine runs.
class BattleRoyaleZone : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<BattleRoyaleZone> instance;
    };
    static BattleRoyaleZone* Instance() {
        return Engine::World::Current().Statics<BattleRoyaleZone>().instance.Get();
    }

    glm::vec3 center{0};
    float currentRadius = 0;

    void Awake() override { world()->Statics<BattleRoyaleZone>().instance = this; }
    void OnDestroy() override {
        auto& s = world()->Statics<BattleRoyaleZone>();
        if (s.instance == this) s.instance = nullptr;
    }

    bool IsOutside(glm::vec3 position) const {
        const glm::vec3 d = position - center;
        return glm::dot(d, d) > currentRadius * currentRadius;
    }
    // With true, starts the player's damage routine unless one runs; with false, stops it.
    void SetPlayerOutside(bool outside, const std::string& playerId) {
        if (outside) {
            damaged.insert(playerId);
        } else {
            damaged.erase(playerId);
        }
    }
    bool IsDamaging(const std::string& playerId) const { return damaged.count(playerId) != 0; }

private:
    std::set<std::string> damaged;
};

}  // namespace Quillory::Match
