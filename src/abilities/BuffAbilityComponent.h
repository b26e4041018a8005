#pragma once
#include <cstdint>
#include <vector>

#include "abilities/AbilityParameter.h"
#include "abilities/BaseAbilityComponent.h"
#include "abilities/BuffType.h"
#include "platform/engine/Json.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// Buffs the ability's owner while the ability is active (on the owner's client; the others hear
// of the buffs through the buffs manager).
class BuffAbilityComponent : public BaseAbilityComponent {
  public:
    struct AbilityBuffInfo {
        BuffType buffType = BuffType::None;
        AbilityParameter buffParameter;
        float buffTime = -1;
    };
    std::vector<int32_t> BuffIds;
    std::vector<AbilityBuffInfo> buffsType;

    void OnInit(const std::string&) override { BuffIds.clear(); }
    void Activate() override;
    void Deactivate() override;
    static void Register(Engine::ComponentRegistry& registry);
};

void from_json(const Engine::Json& j, BuffAbilityComponent::AbilityBuffInfo& info);

}  // namespace Quillory::Abilities
